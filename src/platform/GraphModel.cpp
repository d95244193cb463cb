/*
 * Keeps the graph control's numbered settings. set validates each value by its number, adjusts the
 * point and set structure and the current indices, stores the value in values_ and appends it to
 * the log. It runs the control's callbacks for setting 21 and setting 3. value reads the four
 * counters from live state and every other setting from values_. logText renders the log through
 * GraphSettingText.
 */
#include "platform/GraphModel.h"

#include <cmath>

#include <QStringList>

namespace duv {

namespace {

bool IsText(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// Settings whose values are texts; all others are numbers.
bool IsTextSetting(int number) {
    using namespace graphset;
    return number == BackgroundFile || number == BottomTitle || number == PointLabel || number == GraphTitle ||
           number == PictureFile || number == LeftTitle || number == Legend;
}

}  // namespace

GraphModel::GraphModel() : series_(1) {
    // One set of DesignPoints points with thisSet_ and thisPoint_ at 1 keeps currentPoint valid
    // before any setting is given.
    series_.front().points.resize(DesignPoints);
}

QVariant GraphModel::value(int number) const {
    switch (number) {
    // These four come from the live state, so a value clamped by a later count shows up here. For
    // example, after setting 67 drops to 2 while set 5 was current, 102 reads 2.
    case graphset::NumPoints: return numPoints_;
    case graphset::NumSets: return numSets();
    case graphset::ThisPoint: return thisPoint_;
    case graphset::ThisSet: return thisSet_;
    default: break;
    }
    const auto it = values_.find(number);
    return it == values_.end() ? QVariant() : it->second;
}

double GraphModel::number(int setting, double fallback) const {
    bool ok = false;
    const double v = value(setting).toDouble(&ok);
    // Text that is not a number, or a NaN or infinite value, gives the fallback.
    return ok && std::isfinite(v) ? v : fallback;
}

bool GraphModel::refuse(const QString& why) {
    error_ = why;
    return false;
}

GraphPoint& GraphModel::currentPoint() {
    // The indices are 1-based. set keeps thisSet_ within 1..numSets() and thisPoint_ within
    // 1..numPoints_, so both indices stay in range.
    return series_[static_cast<std::size_t>(thisSet_ - 1)].points[static_cast<std::size_t>(thisPoint_ - 1)];
}

bool GraphModel::set(int number, const QVariant& value) {
    using namespace graphset;
    error_.clear();
    double v = 0;
    // Text settings skip the number check, and v stays 0 for them.
    if (!IsTextSetting(number)) {
        bool ok = false;
        v = value.toDouble(&ok);
        if (!ok || !std::isfinite(v))
            return refuse(QStringLiteral("Setting %1 takes a number, not \"%2\".").arg(number).arg(value.toString()));
    }
    // Clamping before lround keeps huge values from overflowing int: 1e12 becomes 1e9, and 2.5
    // rounds half away from zero to 3.
    const int whole = static_cast<int>(std::lround(std::clamp(v, -1e9, 1e9)));
    switch (number) {
    case NumPoints:
        if (whole < 1 || whole > MaxPoints)
            return refuse(QStringLiteral("A graph holds 1 to %1 points per set, not %2.").arg(MaxPoints).arg(whole));
        numPoints_ = whole;
        // Resizing keeps the leading points, drops the tail, or adds points with nothing given.
        for (auto& s : series_) s.points.resize(static_cast<std::size_t>(whole));
        // The current point is pulled back into range. For example, point 8 becomes 5 when the
        // count drops to 5.
        thisPoint_ = std::min(thisPoint_, numPoints_);
        break;
    case NumSets:
        if (whole < 1 || whole > MaxSets)
            return refuse(QStringLiteral("A graph holds 1 to %1 sets, not %2.").arg(MaxSets).arg(whole));
        series_.resize(static_cast<std::size_t>(whole));
        // New sets get numPoints_ points, so every set has the same count.
        for (auto& s : series_) s.points.resize(static_cast<std::size_t>(numPoints_));
        thisSet_ = std::min(thisSet_, whole);
        break;
    case ThisPoint:
        if (whole < 1 || whole > numPoints_)
            return refuse(QStringLiteral("Point %1 does not exist: the graph has %2.").arg(whole).arg(numPoints_));
        thisPoint_ = whole;
        break;
    case ThisSet:
        if (whole < 1 || whole > numSets())
            return refuse(QStringLiteral("Set %1 does not exist: the graph has %2.").arg(whole).arg(numSets()));
        thisSet_ = whole;
        break;
    // given is set here, and the renderer draws only given points.
    case XValue: currentPoint().x = v; currentPoint().given = true; break;
    case YValue: currentPoint().y = v; currentPoint().given = true; break;
    // The lengths are stored without sign, so -0.5 becomes 0.5.
    case ErrorBelow: currentPoint().below = std::abs(v); break;
    case ErrorAbove: currentPoint().above = std::abs(v); break;
    case PointLabel: currentPoint().label = value.toString(); break;
    case Legend: series_[static_cast<std::size_t>(thisSet_ - 1)].legend = value.toString(); break;
    // The action runs before the value is stored. A failed action is logged but not stored in
    // values_.
    case Action:
        if (onAction) {
            QString why;
            if (!onAction(whole, why)) {
                log_.push_back({number, value});
                return refuse(why);
            }
        }
        break;
    default: break;
    }
    // values_ keeps the raw value, not the rounded whole number.
    values_[number] = value;
    log_.push_back({number, value});
    // The callback runs after the value is stored, and it runs again for a repeated path.
    if (number == BackgroundFile && onBackground) onBackground(value.toString());
    return true;
}

QString GraphSettingText(const GraphSettingEntry& entry) {
    // A single-precision value shows its 7 significant digits (0.05 x 91.5
    // logs as 4.575, not as the double nearest to the float).
    const bool single = entry.value.typeId() == QMetaType::Float;
    const QString v = IsText(entry.value) ? QLatin1Char('"') + entry.value.toString() + QLatin1Char('"')
                      : single ? QString::number(entry.value.toFloat(), 'g', 7)
                               : QString::number(entry.value.toDouble(), 'g', 15);
    // For example, {57, "Points"} gives 57="Points".
    return QString::number(entry.number) + QLatin1Char('=') + v;
}

QString GraphModel::logText() const {
    QStringList parts;
    for (const auto& e : log_) parts << GraphSettingText(e);
    return parts.join(QLatin1Char(' '));
}

}  // namespace duv
