#pragma once
// The open protocol file and its index: the lines that matter between segment
// blocks (competition, segment and style lines, and the single-TAB line that
// ends a scan), found in one pass over the file when it is opened. Loading a
// segment then walks the index and reads only that segment's block, so a
// segment costs the same wherever it lies in the file.
//
// An entry holds only where its line begins and what kind of line it is: the
// fields are read again from the file when they are needed. So the index of
// any file costs a few bytes a line, however long the lines are.

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string_view>

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>

namespace duv {

class ProtocolIndexEntry {
public:
    enum Kind : std::uint8_t { Competition, Segment, Style, Stop };
    ProtocolIndexEntry(qint64 offset, Kind kind) : word_((static_cast<std::uint64_t>(offset) << 2) | kind) {}
    // Where the line begins.
    qint64 offset() const { return static_cast<qint64>(word_ >> 2); }
    Kind kind() const { return static_cast<Kind>(word_ & 3); }

private:
    std::uint64_t word_;
};

// Entries in file order; kept in blocks, so a long index is never copied
// whole to grow.
using ProtocolIndex = std::deque<ProtocolIndexEntry>;

// The fields of an index line (a stop line has none).
struct ProtocolIndexFields {
    QString field;     // competition: name; segment: code in lower case; style: value
    QString dateText;  // competition: the date field
    QString rest;      // the line's rest after the fields above
};

struct ProtocolFileIndex {
    QString path;
    std::unique_ptr<QFile> file;  // open for reading between two loads
    ProtocolIndex entries;
    QStringList competitions;     // the name of each competition entry, in order
};

// The fields of an indexed line, given its text (trimmed, without its line
// end).
ProtocolIndexFields IndexLineFields(std::string_view line, ProtocolIndexEntry::Kind kind);

// A protocol date: "yyyy-mm-dd hh:mm:ss" (24 h), "m/d/yyyy h:mm:ss AM/PM",
// "d.m.yyyy hh:mm:ss", or one of those dates alone. Days since 1899-12-30.
// Only dates of the years 100 to 9999, which the writer writes back, are read.
std::optional<double> ParseProtocolDate(const QString& text);

}  // namespace duv
