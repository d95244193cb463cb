#pragma once
// Reading a protocol file's lines and fields in file order, as the readers
// take them (model/ByteFields.h), from a device or from bytes in memory. A
// device is read through a window of whole lines (of the size given, or of
// the longest line) that is used again and again, so a pass over a file of
// any size holds little of it; nothing is made of a field but what the
// caller asks for.
//
// Lines read for the first time can be sorted into the file's index as they
// pass, so that one pass both indexes the file and reads its blocks.

#include <cstdint>
#include <string_view>

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>

#include "model/ByteFields.h"
#include "model/Numbers.h"
#include "model/ProtocolIndex.h"
#include "model/Types.h"

namespace duv {

// The field readers run for every field of a file: inlined into the walks.
#define DUV_HOT [[gnu::always_inline]] inline

class ProtocolScanner {
public:
    // What a window of a device holds: small enough that its memory is used
    // again from one read to the next, large enough that a read is rare.
    static constexpr qsizetype SegmentWindow = qsizetype(16) << 10;  // a segment or two
    static constexpr qsizetype FileWindow = qsizetype(64) << 10;     // a pass over the file

    // A device is read from the offset given to seek(), at most `limit`
    // bytes of it.
    explicit ProtocolScanner(QIODevice& device, qint64 limit = -1, qsizetype window = SegmentWindow);
    explicit ProtocolScanner(QByteArrayView bytes);

    // Whether the device could not be read, or held more than the limit:
    // the scanner then ends as at the end of the file.
    bool failed() const { return failed_; }

    // Every line that is read for the first time from now on and that the
    // index keeps is added to `entries`: a competition, segment or style
    // line by its first field (keywords in any case, blanks around the line
    // and the field passed over, and a UTF-8 byte-order mark before the
    // first line), and a line holding a single TAB.
    void indexInto(ProtocolIndex& entries) { index_ = &entries; }

    // The next line read begins at `offset`; false when it cannot be read.
    bool seek(qint64 offset);
    // Begins the next line, passing over what is left of the current one;
    // false at the end of the file (or when the device cannot be read).
    bool nextLine();
    // Whether a line is begun: nextLine() since the last seek().
    bool begun() const { return begun_; }
    // Where the current line begins, and where the line after it begins.
    qint64 lineOffset() const { return lineOffset_; }
    qint64 nextLineOffset() const;
    // Whether the current line is the last one indexed (or, before any
    // line, whether none is); otherwise toFrontier() goes back to it, begun,
    // so that nextLine() reads the first line not yet indexed.
    bool atFrontier() const;
    bool toFrontier();

    // The current line whole: trimmed, without its line end, and without a
    // byte-order mark that begins the file.
    std::string_view line() const;

    // The fields of the current line in order, each trimmed; an exhausted
    // line gives empty fields. rest() is what follows the last field taken.
    std::string_view field();
    DUV_HOT void skipField() {
        if (!begun_) return;
        const char* p = pos_;
        while (*p != '\t' && *p != '\n') ++p;
        pos_ = *p == '\t' ? p + 1 : p;
    }
    bool fieldEmpty() const;  // the next field is empty
    bool restEmpty() const;
    std::string_view rest() const;

    // The next field as a number: what Val() reads of its text, taken the
    // short way where the field begins with a plain decimal. singleFits() is
    // whether ValSingle() of it has a value; integer() whether ValInteger()
    // of it has one, which it then gives; integerFits() the same without
    // the value.
    DUV_HOT double number() {
        PlainDecimal p;
        return plain<true>(p, MostExactDigits) ? p.value() : ValOfField();
    }
    DUV_HOT bool singleFits() {
        // Fewer than 39 significant digits are below the largest Single.
        PlainDecimal p;
        return plain<false>(p, 38) || SingleFitsField();
    }
    DUV_HOT bool integer(Integer& value) {
        PlainDecimal p;
        if (!plain<true>(p, MostExactDigits)) return IntegerOfField(value);
        if (p.decimals > 0) return RoundToInteger(p.value(), value);
        if (p.digits > (p.negative ? 32768u : 32767u)) return false;
        value = static_cast<Integer>(p.negative ? -static_cast<int>(p.digits) : static_cast<int>(p.digits));
        return true;
    }
    DUV_HOT bool integerFits() {
        // Four significant digits, wherever the point stands, round into range.
        PlainDecimal p;
        Integer value = 0;
        return plain<false>(p, 4) || integer(value);
    }

private:
    // The most digits whose whole number is exact in a Double.
    static constexpr int MostExactDigits = 15;

    // Takes the next field when it begins with a number written plainly, as
    // ValBytes() takes a text (PlainDecimalAt), ended by the field's end or
    // by a character that continues no number (the rest of the field is then
    // not read, as Val() reads it). Otherwise nothing is taken, and false is
    // returned: the long way reads the field.
    template <bool Value>
    DUV_HOT bool plain(PlainDecimal& out, int most) {
        if (!begun_) return false;
        // Every line of the window ends with its LF.
        const char* p = PlainDecimalAt<Value, false>(pos_, end_, out, most);
        if (!p) return false;
        if (*p == '\t') {
            pos_ = p + 1;
            return true;
        }
        if (*p == '\r' && p[1] == '\n') ++p;
        while (*p != '\t' && *p != '\n') ++p;
        pos_ = *p == '\t' ? p + 1 : p;
        return true;
    }
    static bool RoundToInteger(double v, Integer& value);
    // The long ways, for a field that is not plain.
    double ValOfField();
    bool SingleFitsField();
    bool IntegerOfField(Integer& value);

    bool load(qint64 offset);
    bool fill();
    bool advanceWindow();
    void sortLine();
    qint64 offsetOf(const char* p) const { return base_ + (p - begin_); }

    QIODevice* device_ = nullptr;
    QByteArrayView bytes_;     // in memory: the bytes
    qint64 wholeLines_ = 0;    // in memory: where the bytes after the last LF begin
    QByteArray buffer_;        // the window of a device; a last line without LF
    qint64 filled_ = 0;        // bytes of buffer_ read from the device
    bool exhausted_ = false;   // the device has nothing more
    qsizetype window_ = SegmentWindow;
    qint64 limit_ = -1;
    bool failed_ = false;

    const char* begin_ = nullptr;  // the window: whole lines, each ended by an LF
    const char* end_ = nullptr;
    qint64 base_ = 0;              // the file offset of begin_
    bool lastWindow_ = false;
    qint64 fileEnd_ = -1;          // known once the last window is loaded

    const char* pos_ = nullptr;    // where the next field (or line) begins
    bool begun_ = false;           // pos_ lies within a line begun
    qint64 lineOffset_ = -1;
    const char* lineStart_ = nullptr;

    ProtocolIndex* index_ = nullptr;
    qint64 lastIndexed_ = -1;      // the offset of the last line sorted
};

#undef DUV_HOT

}  // namespace duv
