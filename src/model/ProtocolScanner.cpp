#include "model/ProtocolScanner.h"

#include <algorithm>
#include <cstring>

#include "model/ByteFields.h"
#include "model/Numbers.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {


// Whether a line's text ends at p: at its LF, or at a CR just before it.
bool AtLineEnd(const char* p) { return *p == '\n' || (*p == '\r' && p[1] == '\n'); }

const char* SkipBlanks(const char* p) {
    while (*p == ' ') ++p;
    return p;
}

const char* FindLf(const char* p, const char* end) {
    return static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
}

// Case-insensitive comparison of an ASCII keyword with bytes.
bool KeywordIs(const char* b, const char* e, std::string_view keyword) {
    if (static_cast<std::size_t>(e - b) != keyword.size()) return false;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        char c = b[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != keyword[i]) return false;
    }
    return true;
}

}  // namespace

ProtocolScanner::ProtocolScanner(QIODevice& device, qint64 limit, qsizetype window)
    : device_(&device), window_(std::max<qsizetype>(window, 2)), limit_(limit) {}

ProtocolScanner::ProtocolScanner(QByteArrayView bytes) : bytes_(bytes) {
    const char* data = bytes.data();
    const auto* lastLf =
        bytes.isEmpty() ? nullptr : static_cast<const char*>(memrchr(data, '\n', static_cast<std::size_t>(bytes.size())));
    wholeLines_ = lastLf ? lastLf + 1 - data : 0;
    fileEnd_ = bytes.size();
}

// --- the window ---------------------------------------------------------

bool ProtocolScanner::load(qint64 offset) {
    begun_ = false;
    if (!device_) {
        if (offset < 0 || offset > bytes_.size()) return false;
        if (offset < wholeLines_) {
            begin_ = bytes_.data();
            end_ = begin_ + wholeLines_;
            base_ = 0;
            lastWindow_ = wholeLines_ == bytes_.size();
        } else {
            // The bytes after the last LF: a last line, given its LF here.
            buffer_ = QByteArray(bytes_.data() + wholeLines_, bytes_.size() - wholeLines_);
            if (!buffer_.isEmpty()) buffer_ += '\n';
            begin_ = buffer_.constData();
            end_ = begin_ + buffer_.size();
            base_ = wholeLines_;
            lastWindow_ = true;
        }
        pos_ = begin_ + (offset - base_);
        return true;
    }
    if (offset < 0 || !device_->seek(offset)) {
        failed_ = true;
        return false;
    }
    base_ = offset;
    filled_ = 0;
    exhausted_ = false;
    if (!fill()) return false;
    pos_ = begin_;
    return true;
}

// Reads on from filled_ until the buffer holds an LF or the device is done;
// the window then ends after the last LF, or, at the end, after the last
// line, given an LF of its own.
bool ProtocolScanner::fill() {
    if (buffer_.size() < window_) buffer_.resize(window_);
    const char* lastLf = static_cast<const char*>(memrchr(buffer_.constData(), '\n', static_cast<std::size_t>(filled_)));
    while (!lastLf && !exhausted_) {
        if (buffer_.size() - filled_ < window_ / 2) {
            // A line longer than the window: room for what is left of the file.
            qint64 grown = qint64(buffer_.size()) * 2;
            if (const qint64 left = device_->bytesAvailable(); left >= 0) grown = std::min(grown, filled_ + left);
            buffer_.resize(static_cast<qsizetype>(std::max(grown, filled_ + window_ / 2)));
        }
        char* const at = buffer_.data() + filled_;
        const qint64 got = device_->read(at, buffer_.size() - filled_ - 1);  // a byte kept for a last LF
        if (got < 0 || (limit_ >= 0 && base_ + filled_ + got > limit_)) {
            failed_ = true;
            return false;
        }
        if (got == 0) {
            exhausted_ = true;
            break;
        }
        lastLf = static_cast<const char*>(memrchr(at, '\n', static_cast<std::size_t>(got)));
        filled_ += got;
    }
    begin_ = buffer_.constData();
    lastWindow_ = !lastLf;
    if (lastLf) {
        end_ = lastLf + 1;
    } else {
        if (filled_ > 0) buffer_.data()[filled_] = '\n';
        begin_ = buffer_.constData();
        end_ = begin_ + filled_ + (filled_ > 0 ? 1 : 0);
        fileEnd_ = base_ + filled_;
    }
    return true;
}

// The window after this one; false at the end of the file.
bool ProtocolScanner::advanceWindow() {
    if (lastWindow_) return false;
    if (!device_) return load(wholeLines_);
    // The part of a line read after the window's end goes to the front.
    const qsizetype used = end_ - begin_;
    const qsizetype carried = static_cast<qsizetype>(filled_) - used;
    std::memmove(buffer_.data(), buffer_.constData() + used, static_cast<std::size_t>(carried));
    base_ += used;
    filled_ = carried;
    if (!fill()) return false;
    pos_ = begin_;
    return true;
}

// --- lines ---------------------------------------------------------------

bool ProtocolScanner::seek(qint64 offset) {
    if (begin_ && offset >= base_ && offset <= offsetOf(end_)) {
        pos_ = begin_ + (offset - base_);
        begun_ = false;
        return true;
    }
    return load(offset);
}

bool ProtocolScanner::nextLine() {
    if (!begin_ && !load(0)) return false;
    if (begun_) {
        const char* lf = *pos_ == '\n' ? pos_ : FindLf(pos_, end_);
        pos_ = lf + 1;
        begun_ = false;
    }
    while (pos_ == end_) {
        if (!advanceWindow()) return false;
    }
    begun_ = true;
    lineStart_ = pos_;
    lineOffset_ = offsetOf(pos_);
    if (index_ && lineOffset_ > lastIndexed_) sortLine();
    return true;
}

qint64 ProtocolScanner::nextLineOffset() const {
    const char* lf = begun_ ? FindLf(pos_, end_) : nullptr;
    const qint64 next = lf ? offsetOf(lf + 1) : offsetOf(pos_);
    return fileEnd_ >= 0 ? std::min(next, fileEnd_) : next;
}

bool ProtocolScanner::atFrontier() const {
    return begun_ ? lineOffset_ == lastIndexed_ : lastIndexed_ < 0 && begin_ && offsetOf(pos_) == 0;
}

bool ProtocolScanner::toFrontier() {
    if (lastIndexed_ < 0) return seek(0);
    return seek(lastIndexed_) && nextLine();
}

// Sorts the line just begun into the index: a single-TAB line (blanks
// aside) is a stop line; a line whose first field is "competition",
// "segment" or "style" (any case) is one of those; any other is not kept.
void ProtocolScanner::sortLine() {
    lastIndexed_ = lineOffset_;
    const char* p = lineStart_;
    if (lineOffset_ == 0 && StartsWithUtf8Bom(p, end_ - p)) p += Utf8BomSize;
    p = SkipBlanks(p);
    if (*p == '\t') {
        if (AtLineEnd(SkipBlanks(p + 1))) index_->emplace_back(lineOffset_, ProtocolIndexEntry::Stop);
        return;
    }
    const char lower = static_cast<char>(*p | 0x20);
    if (lower != 'c' && lower != 's') return;
    const char* stop = p;
    while (*stop != '\t' && *stop != '\n') ++stop;
    if (*stop == '\n' && stop[-1] == '\r') --stop;
    while (stop > p && stop[-1] == ' ') --stop;
    for (auto [keyword, kind] : {std::pair{std::string_view("competition"), ProtocolIndexEntry::Competition},
                                 std::pair{std::string_view("segment"), ProtocolIndexEntry::Segment},
                                 std::pair{std::string_view("style"), ProtocolIndexEntry::Style}}) {
        if (KeywordIs(p, stop, keyword)) {
            index_->emplace_back(lineOffset_, kind);
            return;
        }
    }
}

std::string_view ProtocolScanner::line() const {
    if (!begun_) return {};
    const char* p = lineStart_;
    if (lineOffset_ == 0 && StartsWithUtf8Bom(p, end_ - p)) p += Utf8BomSize;
    std::string_view text;
    NextLine(p, end_, text);
    return text;
}

// --- fields --------------------------------------------------------------

std::string_view ProtocolScanner::field() {
    if (!begun_) return {};
    const char* start = SkipBlanks(pos_);
    if (AtLineEnd(start)) {
        pos_ = *start == '\n' ? start : start + 1;
        return {};
    }
    const char* stop = start;
    while (*stop != '\t' && *stop != '\n') ++stop;
    if (*stop == '\t') {
        pos_ = stop + 1;
    } else {
        pos_ = stop;
        if (stop[-1] == '\r') --stop;  // the CR of the line end
    }
    while (stop > start && stop[-1] == ' ') --stop;
    return std::string_view(start, static_cast<std::size_t>(stop - start));
}

bool ProtocolScanner::fieldEmpty() const {
    if (!begun_) return true;
    const char* start = SkipBlanks(pos_);
    return *start == '\t' || AtLineEnd(start);
}

bool ProtocolScanner::restEmpty() const { return !begun_ || AtLineEnd(SkipBlanks(pos_)); }

std::string_view ProtocolScanner::rest() const {
    if (!begun_) return {};
    const char* start = SkipBlanks(pos_);
    const char* stop = FindLf(start, end_);
    if (stop > start && stop[-1] == '\r') --stop;
    while (stop > start && stop[-1] == ' ') --stop;
    return std::string_view(start, static_cast<std::size_t>(stop - start));
}


double ProtocolScanner::ValOfField() { return ValBytes(field()); }

bool ProtocolScanner::SingleFitsField() { return ToSingle(ValBytes(field())).has_value(); }

bool ProtocolScanner::IntegerOfField(Integer& value) { return RoundToInteger(ValBytes(field()), value); }

bool ProtocolScanner::RoundToInteger(double v, Integer& value) {
    const auto rounded = duv::RoundToInteger(v);
    if (rounded) value = *rounded;
    return rounded.has_value();
}

}  // namespace duv
