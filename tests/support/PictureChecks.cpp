/*
 * Gives GoogleTest assertions over a graph drawing's placed texts, point markers and set colours,
 * each building a readable message that names the faults it found. A second part walks the records
 * of a placeable metafile and keeps a table of which object entries are in use, as a player would.
 * The rectangle checks compare every pair once. The metafile walk reads little-endian fields
 * through U16 and U32, and it stops at the first malformed record, the first deletion of an object
 * that does not exist, or the end record.
 */
#include "support/PictureChecks.h"

#include <algorithm>
#include <cstdint>

#include <QStringList>

#include "platform/GraphControl.h"

namespace duv {

namespace {

// For example, a text "Mean" with rect (10, 20) 30x12 reads as "Mean" at (10, 20) 30x12.
QString Describe(const GraphText& t) {
    return QStringLiteral("\"%1\" at (%2, %3) %4x%5")
        .arg(t.text)
        .arg(t.rect.x())
        .arg(t.rect.y())
        .arg(t.rect.width())
        .arg(t.rect.height());
}

// Little-endian: the bytes 0x34 then 0x12 give 0x1234. The caller must keep at + 1 inside the
// array.
std::uint16_t U16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | (static_cast<std::uint8_t>(b[at + 1]) << 8));
}

// The low 16-bit half comes first, which is how record sizes are stored.
std::uint32_t U32(const QByteArray& b, qsizetype at) { return U16(b, at) | (std::uint32_t{U16(b, at + 2)} << 16); }

bool CreatesObject(std::uint16_t function) {
    switch (function) {
    case 0x00F7:  // CreatePalette
    case 0x0142:  // DibCreatePatternBrush
    case 0x01F9:  // CreatePatternBrush
    case 0x02FA:  // CreatePenIndirect
    case 0x02FB:  // CreateFontIndirect
    case 0x02FC:  // CreateBrushIndirect
    case 0x06FF:  // CreateRegion
        return true;
    default:
        return false;
    }
}

}  // namespace

::testing::AssertionResult TextsReadable(const std::vector<GraphText>& texts, QSize size) {
    const QRect picture(QPoint(0, 0), size);
    QStringList faults;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // An empty rectangle is reported once and not tested for containment; QRect::contains on a
        // rectangle holds only when that rectangle lies wholly inside.
        if (texts[i].rect.isEmpty()) faults << QStringLiteral("%1 covers nothing").arg(Describe(texts[i]));
        else if (!picture.contains(texts[i].rect))
            faults << QStringLiteral("%1 lies outside the picture").arg(Describe(texts[i]));
        // Each pair is tested once, j after i, so n texts make n(n-1)/2 comparisons.
        for (std::size_t j = i + 1; j < texts.size(); ++j)
            if (texts[i].rect.intersects(texts[j].rect))
                faults << QStringLiteral("%1 overprints %2").arg(Describe(texts[i]), Describe(texts[j]));
    }
    if (faults.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.join(QLatin1Char('\n')).toStdString();
}

::testing::AssertionResult TextsReadable(const GraphControl& graph) {
    return TextsReadable(graph.drawing().texts, graph.size());
}

::testing::AssertionResult MarkersUncovered(const GraphDrawing& drawing) {
    QStringList faults;
    for (const GraphText& text : drawing.texts)
        for (const QRect& marker : drawing.markers)
            if (text.rect.intersects(marker))
                faults << QStringLiteral("%1 covers the marker at (%2, %3)")
                              .arg(Describe(text))
                              .arg(marker.center().x())
                              .arg(marker.center().y());
    if (faults.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << faults.join(QLatin1Char('\n')).toStdString();
}

::testing::AssertionResult SetColoursDistinct(const GraphDrawing& drawing) {
    const auto& colours = drawing.setColours;
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (std::size_t j = i + 1; j < colours.size(); ++j)
            if (colours[i] == colours[j])
                return ::testing::AssertionFailure() << "sets " << i + 1 << " and " << j + 1 << " share the colour "
                                                     << colours[i].name().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult MetafileObjectsDeleted(const QByteArray& metafile) {
    constexpr qsizetype Records = 22 + 18;  // after the placeable and the metafile header
    // At least one record header must lie past byte 40: a four-byte size counted in 16-bit words,
    // then a two-byte function.
    if (metafile.size() < Records + 6) return ::testing::AssertionFailure() << "too short for a metafile";
    // The object count the header declares, read 10 bytes into the 18-byte header.
    const int declared = U16(metafile, 22 + 10);
    std::vector<bool> table;
    int peak = 0;
    for (qsizetype at = Records; at + 6 <= metafile.size();) {
        const std::uint32_t words = U32(metafile, at);
        const std::uint16_t function = U16(metafile, at + 4);
        // A record shorter than its own six-byte header (3 words) could not move the walk forward,
        // and a record longer than the remaining data would be read past the end.
        if (words < 3 || at + qsizetype{words} * 2 > metafile.size())
            return ::testing::AssertionFailure() << "a record at byte " << at << " runs past the end";
        // Function 0 ends the walk. Every table entry must be free by then, and the peak must
        // match the declared count, with an empty table counting as one entry.
        if (function == 0x0000) {
            QStringList left;
            for (std::size_t i = 0; i < table.size(); ++i)
                if (table[i]) left << QString::number(i);
            if (!left.isEmpty())
                return ::testing::AssertionFailure()
                       << "objects " << left.join(QStringLiteral(", ")).toStdString() << " are not deleted before the end record";
            if (std::max(peak, 1) != declared)
                return ::testing::AssertionFailure() << "the header declares " << declared << " objects; " << peak
                                                     << " were in use at once (a table of at least one)";
            return ::testing::AssertionSuccess();
        }
        if (CreatesObject(function)) {
            // Takes the lowest free entry, which is how a player fills the table.
            const auto free = std::find(table.begin(), table.end(), false);
            if (free == table.end()) table.push_back(true);
            else *free = true;
            // With the lowest free entry taken each time, the table grows
            // only when every entry is in use.
            peak = static_cast<int>(table.size());
        } else if (function == 0x01F0) {  // DeleteObject
            // The index is the first parameter after the six-byte header, so the record needs at
            // least 4 words.
            if (words < 4) return ::testing::AssertionFailure() << "a DeleteObject record without its index";
            const std::uint16_t index = U16(metafile, at + 6);
            if (index >= table.size() || !table[index])
                return ::testing::AssertionFailure() << "object " << index << " is deleted but does not exist";
            table[index] = false;
        }
        // Sizes count 16-bit words: a 5-word record moves the walk 10 bytes on.
        at += qsizetype{words} * 2;
    }
    // Also reached when fewer than six bytes remain after the last whole record.
    return ::testing::AssertionFailure() << "no end record";
}

}  // namespace duv
