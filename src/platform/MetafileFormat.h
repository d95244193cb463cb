#pragma once
// The parts of the Windows metafile format that the graph pictures use: the
// placeable header, the metafile header and the record functions, shared by
// the writer and the reader.

#include <cstdint>

namespace duv::wmf {

constexpr std::uint32_t PlaceableKey = 0x9AC6CDD7u;
constexpr int PlaceableHeaderBytes = 22;
constexpr int HeaderWords = 9;  // the metafile header after the placeable one
constexpr int RecordHeaderWords = 3;  // size (2 words) and function
constexpr std::uint16_t MetafileVersion = 0x0300;

// Record functions.
constexpr std::uint16_t Eof = 0x0000;
constexpr std::uint16_t SetBkMode = 0x0102;
constexpr std::uint16_t SetMapMode = 0x0103;
constexpr std::uint16_t SetTextAlign = 0x012E;
constexpr std::uint16_t SelectObject = 0x012D;
constexpr std::uint16_t DeleteObject = 0x01F0;
constexpr std::uint16_t SetTextColor = 0x0209;
constexpr std::uint16_t SetWindowOrg = 0x020B;
constexpr std::uint16_t SetWindowExt = 0x020C;
constexpr std::uint16_t LineTo = 0x0213;
constexpr std::uint16_t MoveTo = 0x0214;
constexpr std::uint16_t CreatePenIndirect = 0x02FA;
constexpr std::uint16_t CreateFontIndirect = 0x02FB;
constexpr std::uint16_t CreateBrushIndirect = 0x02FC;
constexpr std::uint16_t Polygon = 0x0324;
constexpr std::uint16_t Polyline = 0x0325;
constexpr std::uint16_t Rectangle = 0x041B;
constexpr std::uint16_t TextOut = 0x0521;
constexpr std::uint16_t ExtTextOut = 0x0A32;

// Values.
constexpr std::uint16_t Transparent = 1;
constexpr std::uint16_t Anisotropic = 8;
constexpr std::uint16_t PenSolid = 0;
constexpr std::uint16_t PenDash = 1;
constexpr std::uint16_t PenDot = 2;
constexpr std::uint16_t PenNull = 5;
constexpr std::uint16_t BrushSolid = 0;
constexpr std::uint16_t BrushNull = 1;
constexpr std::uint16_t FontWeightNormal = 400;
constexpr std::uint16_t FontWeightBold = 700;
constexpr std::uint16_t ExtTextOpaque = 0x0002;
constexpr std::uint16_t ExtTextClipped = 0x0004;
constexpr int FaceNameBytes = 32;

// The placeable header's checksum: the XOR of its first ten little-endian
// words (the 20 bytes before the checksum itself).
inline std::uint16_t PlaceableChecksum(const char* header) {
    std::uint16_t sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= static_cast<std::uint16_t>(static_cast<std::uint8_t>(header[i]) |
                                          (static_cast<std::uint8_t>(header[i + 1]) << 8));
    return sum;
}

}  // namespace duv::wmf
