#include "model/ModelFiles.h"

#include <memory>

#include <QStringList>

#include "model/Ansi.h"
#include "model/FileIO.h"
#include "model/Numbers.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {

// The lines of a text file one at a time: CR LF or LF ends a line; a last
// line without an end counts; an empty file has no lines. A UTF-8 byte-order
// mark at the start is no part of the first line.
class TextLines {
public:
    explicit TextLines(const QByteArray& bytes)
        : bytes_(bytes), pos_(StartsWithUtf8Bom(bytes.constData(), bytes.size()) ? Utf8BomSize : 0) {}

    bool next(QString& line) {
        if (pos_ >= bytes_.size()) return false;
        qsizetype end = bytes_.indexOf('\n', pos_);
        if (end < 0) end = bytes_.size();
        qsizetype chars = end - pos_;
        if (chars > 0 && bytes_.at(end - 1) == '\r') --chars;
        line = FromAnsi(bytes_.constData() + pos_, chars);
        pos_ = end + 1;
        return true;
    }

private:
    const QByteArray& bytes_;
    qsizetype pos_;
};

// Fields of a data line: split at each TAB, not trimmed; a TAB at the very end
// closes the last field and opens no further one.
QStringList SplitFields(const QString& line) {
    QStringList fields = line.split(QLatin1Char('\t'));
    if (fields.size() > 1 && line.endsWith(QLatin1Char('\t'))) fields.removeLast();
    return fields;
}

bool IsSkipped(const QString& trimmed) {
    return trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';'));
}

ModelFileResult Failure(int rowsStored, const QString& line) {
    return {false, QString::number(rowsStored) + QStringLiteral(" - ") + line};
}

// Reads a model file whole: what it holds, never more than the limit. On
// failure sets the result the reader ends with: no rows and no line, or for
// a file refused for its size or kind the words that name it and why.
bool ReadModelFile(const QString& path, const FileLimit& limit, QByteArray& bytes, ModelFileResult& failure) {
    QString error;
    const PlainFileStatus read = ReadPlainFile(path, limit, bytes, &error);
    if (read == PlainFileStatus::Opened) return true;
    if (RefusedUnread(read))
        failure = {false, error, true};
    else
        failure = Failure(0, QString());
    return false;
}

enum class PointModelType { Isu, Mcop, Duv, Other };

PointModelType TypeOf(const QString& word) {
    if (word == QLatin1String("ISU")) return PointModelType::Isu;
    if (word == QLatin1String("MCOP")) return PointModelType::Mcop;
    if (word == QLatin1String("DUV")) return PointModelType::Duv;
    return PointModelType::Other;
}

// Where each point-model field stands in an "ISU"/"MCOP" and in a "DUV" line.
struct ColumnMap {
    int base, plus3, plus2, plus1, zero, minus1, minus2, minus3, extra;
};
constexpr ColumnMap kIsuColumns{5, 2, 3, 4, -1, 6, 7, 8, 9};
constexpr ColumnMap kMcopColumns{5, 2, 3, 4, -1, 6, 7, 8, -1};
constexpr ColumnMap kDuvColumns{2, 3, 4, 5, 6, 7, 8, 9, -1};

// Stores the Single of column `column` into target; false when the value
// cannot be stored. A missing column leaves target as it is.
bool StoreSingle(const QStringList& fields, int column, Single& target) {
    if (column < 0 || column >= fields.size()) return true;
    const auto v = ValSingle(fields.at(column));
    if (!v) return false;
    target = *v;
    return true;
}

bool StorePointRow(const QStringList& fields, PointModelType type, PointModelRow& row) {
    if (type == PointModelType::Other) return true;
    const ColumnMap& c = type == PointModelType::Isu    ? kIsuColumns
                         : type == PointModelType::Mcop ? kMcopColumns
                                                        : kDuvColumns;
    if (!fields.isEmpty()) row.Group = fields.at(0);
    if (fields.size() > 1) row.Code = fields.at(1);
    row.GoeZero = type == PointModelType::Mcop ? 1.0f : 0.0f;
    return StoreSingle(fields, c.base, row.Base) && StoreSingle(fields, c.plus3, row.GoePlus3) &&
           StoreSingle(fields, c.plus2, row.GoePlus2) && StoreSingle(fields, c.plus1, row.GoePlus1) &&
           StoreSingle(fields, c.zero, row.GoeZero) && StoreSingle(fields, c.minus1, row.GoeMinus1) &&
           StoreSingle(fields, c.minus2, row.GoeMinus2) && StoreSingle(fields, c.minus3, row.GoeMinus3) &&
           StoreSingle(fields, c.extra, row.Extra);
}

bool StoreInteger(const QString& field, Integer& target) {
    const auto v = ValInteger(field);
    if (!v) return false;
    target = *v;
    return true;
}

// Column k (1..16) of an event-model row.
bool StoreEventColumn(EventModel& row, int k, const QString& field) {
    switch (k) {
    case 1: row.Segment = field; return true;
    case 2: return StoreInteger(field, row.MaxTime);
    case 3: return StoreInteger(field, row.HalfTime);
    case 4: return StoreInteger(field, row.MaxElements);
    case 5: return StoreInteger(field, row.SpareInteger);
    case 6: case 7: case 8: case 9: case 10:
        return StoreSingle(QStringList{field}, 0, row.Weight[static_cast<std::size_t>(k - 6)]);
    case 11: return StoreSingle(QStringList{field}, 0, row.SpareFactor);
    case 12: return StoreSingle(QStringList{field}, 0, row.FallDeduction);
    case 13: return StoreSingle(QStringList{field}, 0, row.MusicDeduction);
    case 14: return StoreSingle(QStringList{field}, 0, row.CostumeDeduction);
    case 15: return StoreSingle(QStringList{field}, 0, row.IllegalElementDeduction);
    case 16: return StoreSingle(QStringList{field}, 0, row.ExtraElementDeduction);
    default: return true;  // further fields are ignored
    }
}

// Every value reads back as the Single written.
QString NumberField(Single v) { return FormatGeneralExact(v) + QLatin1Char('\t'); }

}  // namespace

ModelFileResult LoadPointModel(PointModelModule& pm, PointModelTable& rows, const QString& path,
                               QString* modelType) {
    QByteArray bytes;
    ModelFileResult failure;
    if (!ReadModelFile(path, PointModelFileLimit, bytes, failure)) return failure;
    TextLines lines(bytes);
    QString line;
    if (!lines.next(line)) return Failure(0, QString());

    const QString type = TrimBlanks(line.section(QLatin1Char('\t'), 0, 0));
    const PointModelType kind = TypeOf(type);

    auto table = std::make_unique<PointModelTable>(rows);
    std::array<QString, MaxCompulsoryMoves> moves{};
    int moveCount = 0;
    int i = 0;
    while (lines.next(line)) {
        const QString trimmed = TrimBlanks(line);
        // Every line read resets the next row; empty and comment lines never
        // count toward the table's limit.
        if (i < PointModelRows) {
            PointModelRow& next = (*table)[static_cast<std::size_t>(i)];
            const Single extra = next.Extra;
            next = PointModelRow{};
            next.Extra = extra;
        }
        if (IsSkipped(trimmed)) continue;
        if (i >= PointModelRows) return Failure(i, line);
        PointModelRow& row = (*table)[static_cast<std::size_t>(i)];
        if (!StorePointRow(SplitFields(trimmed), kind, row)) return Failure(i, line);
        if ((kind == PointModelType::Isu || kind == PointModelType::Mcop) &&
            row.Group == QLatin1String("CM") && moveCount < MaxCompulsoryMoves)
            moves[static_cast<std::size_t>(moveCount++)] = row.Code;
        ++i;
    }

    rows = *table;
    // The element lookups find codes of the ISU table through its index.
    if (&rows == &pm.IsuPointModel) pm.IsuModelIndex.rebuild(rows, i);
    pm.CompulsoryMoveCodes = moves;
    pm.CompulsoryMoveCount = static_cast<Integer>(moveCount);
    pm.LoadedRowCount = static_cast<Integer>(i);
    if (modelType) *modelType = type;
    return {};
}

ModelFileResult LoadEventModels(PointModelModule& pm, const QString& path) {
    QByteArray bytes;
    ModelFileResult failure;
    if (!ReadModelFile(path, EventModelFileLimit, bytes, failure)) return failure;
    TextLines lines(bytes);
    QString line;
    if (!lines.next(line)) return Failure(0, QString());  // the header line is passed over

    auto table = std::make_unique<EventModelTable>(pm.EventModels);
    auto levels = std::make_unique<NameList>();
    auto segments = std::make_unique<NameList>();
    auto dances = std::make_unique<NameList>();
    int levelCount = 0, segmentCount = 0, danceCount = 0;
    int n = 0;
    while (lines.next(line)) {
        const QString trimmed = TrimBlanks(line);
        // As for the point models: the next row is reset by every line read,
        // and only rows count toward the limit.
        if (n < EventModelRows) (*table)[static_cast<std::size_t>(n)] = EventModel{};
        if (IsSkipped(trimmed)) continue;
        if (n >= EventModelRows) return Failure(n, line);
        EventModel& row = (*table)[static_cast<std::size_t>(n)];
        const QStringList fields = SplitFields(trimmed);
        row.Level = fields.at(0);
        NameList* list = nullptr;
        int* count = nullptr;
        if (row.Level == QLatin1String("LEVEL")) {
            list = levels.get();
            count = &levelCount;
        } else if (row.Level == QLatin1String("SEGMENT")) {
            list = segments.get();
            count = &segmentCount;
        } else if (row.Level == QLatin1String("DANCE")) {
            list = dances.get();
            count = &danceCount;
        }
        for (qsizetype f = 1; f < fields.size(); ++f) {
            if (list) {
                if (*count >= ListEntries) return Failure(n, line);
                (*list)[static_cast<std::size_t>((*count)++)] = fields.at(f);
            } else if (!StoreEventColumn(row, static_cast<int>(f), fields.at(f))) {
                return Failure(n, line);
            }
        }
        ++n;
    }

    pm.EventModels = *table;
    pm.LevelList = *levels;
    pm.SegmentList = *segments;
    pm.DanceList = *dances;
    pm.LevelCount = static_cast<Integer>(levelCount);
    pm.SegmentCount = static_cast<Integer>(segmentCount);
    pm.DanceCount = static_cast<Integer>(danceCount);
    pm.LoadedRowCount = static_cast<Integer>(n);
    return {};
}

ModelFileResult SavePointModel(const PointModelTable& rows, int count, const QString& path,
                               const QString& modelType) {
    const bool duv = modelType == QLatin1String("DUV");
    const QString type = (duv || modelType == QLatin1String("MCOP")) ? modelType : QStringLiteral("ISU");
    const int n = std::clamp(count, 0, PointModelRows);
    QString text = type + QStringLiteral("\r\n");
    for (int i = 0; i < n; ++i) {
        const PointModelRow& r = rows[static_cast<std::size_t>(i)];
        text += FlattenField(r.Group) + QLatin1Char('\t') + FlattenField(r.Code) + QLatin1Char('\t');
        if (duv) {
            text += NumberField(r.Base) + NumberField(r.GoePlus3) + NumberField(r.GoePlus2) +
                    NumberField(r.GoePlus1) + NumberField(r.GoeZero) + NumberField(r.GoeMinus1) +
                    NumberField(r.GoeMinus2) + NumberField(r.GoeMinus3);
        } else {
            text += NumberField(r.GoePlus3) + NumberField(r.GoePlus2) + NumberField(r.GoePlus1) +
                    NumberField(r.Base) + NumberField(r.GoeMinus1) + NumberField(r.GoeMinus2) +
                    NumberField(r.GoeMinus3) + NumberField(r.Extra);
        }
        text += QStringLiteral("\r\n");
    }
    const QByteArray bytes = ToAnsi(text);
    if (const auto refusal = FileSaveRefusal(path, bytes.size(), PointModelFileLimit)) return {false, *refusal, true};
    QString error;
    if (!WriteFileAtomically(path, bytes, &error)) return {false, error};
    return {};
}

}  // namespace duv
