#pragma once
// The open protocol file and its index: the lines that matter between segment
// blocks (competition, segment and style lines, and the single-TAB line that
// ends a scan), found in one pass over the file when it is opened. Loading a
// segment then walks the index and reads only that segment's block, so a
// segment costs the same wherever it lies in the file.

#include <memory>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>

namespace duv {

struct ProtocolIndexEntry {
    enum Kind { Competition, Segment, Style, Stop };
    qint64 offset = 0;  // where the line begins
    Kind kind = Stop;
    QString field;      // competition: name; segment: code in lower case; style: value
    QString dateText;   // competition: the date field
    QString rest;       // the line's rest after the fields above
};

struct ProtocolFileIndex {
    QString path;
    std::unique_ptr<QFile> file;  // open for reading between two loads
    std::vector<ProtocolIndexEntry> entries;
};

// Lists the index lines of a protocol file's bytes, in file order. A line
// ends at LF, an optional CR before it is dropped; blanks around a line and
// around its first field do not count; keywords are compared ignoring case.
// A UTF-8 byte-order mark before the first line is passed over.
std::vector<ProtocolIndexEntry> IndexProtocolBytes(const QByteArray& bytes);
// The same for a whole file, read from its start in chunks; false when the
// device cannot be read.
bool IndexProtocolFile(QIODevice& device, std::vector<ProtocolIndexEntry>& entries);

// A protocol date: "yyyy-mm-dd hh:mm:ss" (24 h), "m/d/yyyy h:mm:ss AM/PM",
// "d.m.yyyy hh:mm:ss", or one of those dates alone. Days since 1899-12-30.
// Only dates of the years 100 to 9999, which the writer writes back, are read.
std::optional<double> ParseProtocolDate(const QString& text);

}  // namespace duv
