#pragma once
// The graph control's model: numbered settings, data sets and titles, without
// widgets. Every setting given is kept in a log in the order given, so that
// a test can read what a handler handed over.
//
// Settings with a role (the numbers are the control's own):
//   3 background picture file      4 background setting (0 none, 4 stretched
//                                    over the whole graph, else over the plot)
//   8 bottom title   57 left title  58 left-title setting (1 upright, else flat)
//  43 graph title   18 point labels shown (1)  19 label of the current point
//  20 drawing style: 5 bars, 14 lines, 15 lines with markers, 18 markers only
//  21 action: 2 draw, 4 copy to the clipboard, 6 write the picture file
//  23, 24 error bar below and above the current point (absolute lengths)
//  25 error bars: 0 hidden, else shown
//  41 Y value, 117 X value of the current point
//  51 picture file to write        62 legend of the current set
//  53, 103 intervals between X-axis labels and ticks (whole numbers of
//          points; 0 or a fraction: automatic)
//  66 points per set, 67 number of sets, 101 current point, 102 current set
//  111, 112, 116 X-axis maximum, minimum, divisions, used when 115 is 2
//          (a maximum not above the minimum, or no divisions: automatic)
// The other numbers (2, 54, 59, 63, 104, 113, 121, 122, 155 ...) are kept
// and logged and change nothing in the drawing.

#include <functional>
#include <map>
#include <vector>

#include <QString>
#include <QVariant>

namespace duv {

namespace graphset {
inline constexpr int BackgroundFile = 3;
inline constexpr int BackgroundStyle = 4;
inline constexpr int BottomTitle = 8;
inline constexpr int LabelsShown = 18;
inline constexpr int PointLabel = 19;
inline constexpr int DrawStyle = 20;
inline constexpr int Action = 21;
inline constexpr int ErrorBelow = 23;
inline constexpr int ErrorAbove = 24;
inline constexpr int ErrorBars = 25;
inline constexpr int YValue = 41;
inline constexpr int GraphTitle = 43;
inline constexpr int PictureFile = 51;
inline constexpr int XLabelInterval = 53;
inline constexpr int LeftTitle = 57;
inline constexpr int LeftTitleStyle = 58;
inline constexpr int Legend = 62;
inline constexpr int NumPoints = 66;
inline constexpr int NumSets = 67;
inline constexpr int ThisPoint = 101;
inline constexpr int ThisSet = 102;
inline constexpr int XTickInterval = 103;
inline constexpr int XMax = 111;
inline constexpr int XMin = 112;
inline constexpr int XScale = 115;
inline constexpr int XDivisions = 116;
inline constexpr int XValue = 117;

// Values of the settings above.
inline constexpr int ActionDraw = 2;
inline constexpr int ActionCopy = 4;
inline constexpr int ActionWrite = 6;
inline constexpr int StyleBars = 5;
inline constexpr int StyleLines = 14;
inline constexpr int StyleLinesMarkers = 15;
inline constexpr int StyleMarkers = 18;
inline constexpr int ScaleAutomatic = 0;
inline constexpr int ScaleGiven = 2;
inline constexpr int BackgroundStretched = 4;
}  // namespace graphset

struct GraphPoint {
    double x = 0;
    double y = 0;
    double below = 0;  // error bar lengths
    double above = 0;
    QString label;
    bool given = false;  // an X or Y value was set
};

struct GraphSeries {
    std::vector<GraphPoint> points;
    QString legend;
};

struct GraphSettingEntry {
    int number = 0;
    QVariant value;
};

class GraphModel {
public:
    // The design settings: 5 points in 1 set, nothing given.
    static constexpr int DesignPoints = 5;
    static constexpr int MaxPoints = 4000;
    static constexpr int MaxSets = 100;

    GraphModel();

    // Gives a setting. False when the value is refused (a current point or
    // set that does not exist, a count out of range, a number that is not a
    // number, a failed action); error() then says why and nothing changed.
    bool set(int number, const QVariant& value);

    // The value last given, or the design value (an invalid QVariant when none).
    QVariant value(int number) const;
    double number(int setting, double fallback = 0) const;
    QString text(int setting) const { return value(setting).toString(); }

    int numPoints() const { return numPoints_; }
    int numSets() const { return static_cast<int>(series_.size()); }
    int thisPoint() const { return thisPoint_; }
    int thisSet() const { return thisSet_; }
    const std::vector<GraphSeries>& series() const { return series_; }
    const QString& error() const { return error_; }

    // Every setting given, in order, and as one line of text:
    // "20=5 57=\"Points\" 53=5.75".
    const std::vector<GraphSettingEntry>& log() const { return log_; }
    QString logText() const;
    void clearLog() { log_.clear(); }

    // Run by setting 21 and by setting 3. An action returns false with the error text.
    std::function<bool(int action, QString& error)> onAction;
    std::function<void(const QString& path)> onBackground;

private:
    bool refuse(const QString& why);
    GraphPoint& currentPoint();

    std::map<int, QVariant> values_;
    std::vector<GraphSeries> series_;
    int numPoints_ = DesignPoints;
    int thisPoint_ = 1;
    int thisSet_ = 1;
    std::vector<GraphSettingEntry> log_;
    QString error_;
};

// A setting as the log shows it: numbers in the shortest form (floats with
// at most 7 significant digits), texts quoted.
QString GraphSettingText(const GraphSettingEntry& entry);

}  // namespace duv
