#pragma once
// The lines and fields of a text file's bytes, taken as the text readers take
// them from the decoded text, without decoding: a line ends at LF, one CR
// before it (or at the end of the file) is dropped, and blanks (code 32)
// around the line do not count. In Windows-1252 the bytes below 128 are the
// characters of the same code and every other byte decodes to a character
// beyond ASCII, so blanks, TABs, digits and keywords are found in the bytes
// where they stand in the text.

#include <cstring>
#include <string_view>

#include <QString>

namespace duv {

// The bytes of the line that begins at `begin`, before `end`: `line` is the
// line without its line end, trimmed of blanks; the result is where the next
// line begins.
inline const char* NextLine(const char* begin, const char* end, std::string_view& line) {
    const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', static_cast<std::size_t>(end - begin)));
    const char* stop = lf ? lf : end;
    if (stop > begin && stop[-1] == '\r') --stop;
    while (begin < stop && *begin == ' ') ++begin;
    while (stop > begin && stop[-1] == ' ') --stop;
    line = std::string_view(begin, static_cast<std::size_t>(stop - begin));
    return lf ? lf + 1 : end;
}

// The fields of a trimmed line at TAB, handed out as FieldCursor hands out
// the pieces of the same text: each piece trimmed of blanks, an exhausted
// line giving empty pieces, and rest() what follows the last piece taken,
// without its leading blanks.
class ByteFieldCursor {
public:
    ByteFieldCursor() = default;
    explicit ByteFieldCursor(std::string_view line) : pos_(line.data()), end_(line.data() + line.size()) {}

    std::string_view next() {
        const char* start = restStart();
        if (start == end_) {
            pos_ = end_;
            return {};
        }
        const char* tab = start;
        while (tab != end_ && *tab != '\t') ++tab;
        pos_ = tab == end_ ? end_ : tab + 1;
        const char* stop = tab;
        while (stop > start && stop[-1] == ' ') --stop;
        return std::string_view(start, static_cast<std::size_t>(stop - start));
    }
    bool atEnd() const { return restStart() == end_; }
    std::string_view rest() const {
        const char* start = restStart();
        return std::string_view(start, static_cast<std::size_t>(end_ - start));
    }

private:
    const char* restStart() const {
        const char* at = pos_;
        while (at != end_ && *at == ' ') ++at;
        return at;
    }

    const char* pos_ = nullptr;
    const char* end_ = nullptr;
};

// The text of Windows-1252 bytes, as FromAnsi() decodes them.
QString TextOf(std::string_view bytes);

// Val() of a text given as its Windows-1252 bytes: the same number, read
// straight from the bytes where the text is a plain decimal of at most 15
// significant digits (an optional sign, digits and an optional point with
// digits, ended by the end of the text or a character that continues no
// number), and through Val() of the decoded text otherwise.
double ValBytes(std::string_view bytes);

}  // namespace duv
