#include "model/FileRefusals.h"

#include <cmath>

#include <QFileInfo>

namespace duv {

namespace {

struct Unit {
    qint64 bytes;
    const char* name;
};

constexpr Unit Units[] = {{qint64(1) << 30, "GB"}, {qint64(1) << 20, "MB"}, {qint64(1) << 10, "KB"}};

// The largest unit the size fills at least once; bytes have none.
const Unit* UnitOf(qint64 bytes) {
    for (const Unit& unit : Units)
        if (bytes >= unit.bytes) return &unit;
    return nullptr;
}

// The size in tenths of the unit, rounded half up.
qint64 Tenths(qint64 bytes, const Unit& unit) {
    return static_cast<qint64>(std::floor(static_cast<double>(bytes) * 10.0 / static_cast<double>(unit.bytes) + 0.5));
}

QString InUnit(qint64 bytes, const Unit& unit) {
    const qint64 tenths = Tenths(bytes, unit);
    QString number = QString::number(tenths / 10);
    if (tenths % 10 != 0) number += QLatin1Char('.') + QString::number(tenths % 10);
    return number + QLatin1Char(' ') + QLatin1String(unit.name);
}

// "33,554,432 bytes"
QString ExactBytes(qint64 bytes) {
    QString digits = QString::number(bytes);
    for (qsizetype at = digits.size() - 3; at > 0; at -= 3) digits.insert(at, QLatin1Char(','));
    return digits + QStringLiteral(" bytes");
}

// The size and the limit, each as it is shown; in bytes when the size would
// not read larger than the limit in the limit's units.
std::pair<QString, QString> SizeAndLimit(qint64 size, qint64 limit) {
    const Unit* unit = UnitOf(limit);
    if (!unit || Tenths(size, *unit) <= Tenths(limit, *unit)) return {ExactBytes(size), ExactBytes(limit)};
    return {FileSizeText(size), FileSizeText(limit)};
}

}  // namespace

QString FileSizeText(qint64 bytes) {
    const Unit* unit = UnitOf(bytes);
    return unit ? InUnit(bytes, *unit) : ExactBytes(bytes);
}

QString FileTooLargeText(const QString& path, qint64 size, const FileLimit& limit) {
    const auto [sizeText, limitText] = SizeAndLimit(size, limit.bytes);
    return QStringLiteral("%1 is %2; %3 may be at most %4")
        .arg(NameOf(path), sizeText, QLatin1String(limit.kind), limitText);
}

QString SaveTooLargeText(const QString& path, qint64 size, const FileLimit& limit) {
    const auto [sizeText, limitText] = SizeAndLimit(size, limit.bytes);
    return QStringLiteral("%1 not saved: it would be %2; %3 may be at most %4")
        .arg(NameOf(path), sizeText, QLatin1String(limit.kind), limitText);
}

QString NameOf(const QString& path) {
    qsizetype end = path.size();
    while (end > 1 && path.at(end - 1) == QLatin1Char('/')) --end;
    const QString name = QFileInfo(path.left(end)).fileName();
    return name.isEmpty() ? path : name;
}

QString NotPlainFileText(const QString& path) { return NameOf(path) + QStringLiteral(" is not a plain file"); }

QString FolderText(const QString& path) { return NameOf(path) + QStringLiteral(" is a folder"); }

}  // namespace duv
