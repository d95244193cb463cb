// The results screen's controls and where they stand. Places and sizes are
// given in twips of the screen's drawing; the drawing is scaled as a whole to
// the window, so that the maximised screen fills a common desktop and fits a
// smaller one, and the figures' font is the largest that shows a total of
// three digits with three decimals whole in a box of the grid.

#include <algorithm>
#include <vector>

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>

#include "platform/Twips.h"
#include "results/ROREzivodu.h"

namespace duv {

namespace {

constexpr int BoxWidth = 600;
constexpr int BoxHeight = 288;
constexpr int StatisticsX[3] = {10620, 11220, 11820};
constexpr int ClassX = 12540;
constexpr int ClassWidth = 900;
constexpr int DescrX = 13500;
constexpr int DescrWidth = 1500;  // room for codes like "3A+1R+3F+comb"

// The top row, left to right: the lists, the trimming methods, the totals.
constexpr int CompetitionX = 4320;
constexpr int CompetitionWidth = 4800;  // a whole competition name of about 64 characters
constexpr int FrameX = CompetitionX + CompetitionWidth + 60;
constexpr int OptionPitch = 640;
constexpr int FrameWidth = 6 * OptionPitch + 120;
constexpr int TotalWidth = 612;
constexpr int RssTotalX = DescrX + DescrWidth - TotalWidth;
constexpr int AveTotalX = RssTotalX - 660;
static_assert(FrameX + FrameWidth < AveTotalX, "the trimming methods and the totals share the top row");

// The whole drawing, with a margin right and below.
constexpr int DrawingWidth = DescrX + DescrWidth + 60;
constexpr int DrawingHeight = 8520;

// How much larger than on a screen of 96 dpi (15 twips a pixel) the drawing
// is drawn: at least, at most, and before the window is first sized.
constexpr double MinScale = 1.0;
constexpr double MaxScale = 2.0;
constexpr double InitialScale = 1.4;

// The text of the labels, lists and captions, and the figures' largest
// size, in twips of the drawing.
constexpr int TextFontTwips = 120;
constexpr int FigureFontTwips = 150;
// The widest figure a result box must show whole, and the room a centred
// box keeps free around its text.
const QString WidestFigure = QStringLiteral("999.999");
constexpr int BoxTextMargin = 8;

enum class FontRole { Text, Bold, Figure };

int Pixels(int twips, double scale) { return TwipsToPixels(static_cast<int>(twips * scale + 0.5)); }

// The drawing area of the screen: each control keeps its place in twips, and
// every resize scales the drawing to the largest size that fits the area.
class DrawingArea : public QWidget {
public:
    explicit DrawingArea(QWidget* parent) : QWidget(parent) {
        setMinimumSize(Pixels(DrawingWidth, MinScale), Pixels(DrawingHeight, MinScale));
    }

    void place(QWidget* w, int x, int y, int width, int height, FontRole font) {
        placed_.push_back({w, QRect(x, y, width, height), font});
    }

    void rescale(double scale) {
        scale = std::clamp(scale, MinScale, MaxScale);
        if (scale == scale_) return;
        scale_ = scale;
        QFont text = font();
        text.setPixelSize(std::max(1, Pixels(TextFontTwips, scale)));
        QFont bold = text;
        bold.setBold(true);
        const QFont figure = figureFont(scale);
        for (const Placed& p : placed_) {
            p.widget->setGeometry(Pixels(p.twips.x(), scale), Pixels(p.twips.y(), scale),
                                  Pixels(p.twips.width(), scale), Pixels(p.twips.height(), scale));
            p.widget->setFont(p.font == FontRole::Figure ? figure : p.font == FontRole::Bold ? bold : text);
        }
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        const QSize size = event->size();
        rescale(std::min(size.width() * double(TwipsPerPixel) / DrawingWidth,
                         size.height() * double(TwipsPerPixel) / DrawingHeight));
        QWidget::resizeEvent(event);
    }

private:
    struct Placed {
        QWidget* widget;
        QRect twips;
        FontRole font;
    };

    // The largest size up to the figures' own whose widest figure fits a box.
    QFont figureFont(double scale) const {
        QFont figure = font();
        const int room = Pixels(BoxWidth, scale) - BoxTextMargin;
        int size = std::max(1, Pixels(FigureFontTwips, scale));
        for (; size > 1; --size) {
            figure.setPixelSize(size);
            if (QFontMetrics(figure).horizontalAdvance(WidestFigure) <= room) break;
        }
        figure.setPixelSize(size);
        return figure;
    }

    std::vector<Placed> placed_;
    double scale_ = 0;
};

// The area buildControls made.
DrawingArea& Drawing(QWidget* area) { return *static_cast<DrawingArea*>(area); }

int ColumnX(int judge) { return 1320 + 660 * judge; }
int RowY(int row) { return row < FirstComponentRow ? 960 + 300 * row : 5880 + 300 * (row - FirstComponentRow); }

enum class BoxKind { Entry, Result };

// A centred text box; result boxes have the button face and take no typing.
QLineEdit* Box(QWidget* area, const QString& name, BoxKind kind, int x, int y, int width = BoxWidth) {
    auto* box = new QLineEdit(area);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    if (kind == BoxKind::Result) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    }
    Drawing(area).place(box, x, y, width, BoxHeight, FontRole::Figure);
    return box;
}

QLabel* Label(QWidget* area, const QString& text, int x, int y, int width, Qt::Alignment align = Qt::AlignLeft) {
    auto* label = new QLabel(text, area);
    label->setAlignment(align | Qt::AlignVCenter);
    Drawing(area).place(label, x, y, width, 210, FontRole::Text);
    return label;
}

QString Indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

}  // namespace

void ROREzivodu::buildControls() {
    auto* area = new DrawingArea(this);
    area->setObjectName(QStringLiteral("ResultsArea"));
    setCentralWidget(area);
    buildHeader(area);
    buildGrid(area);
    buildResultBoxes(area);
    area->rescale(InitialScale);
}

void ROREzivodu::buildHeader(QWidget* area) {
    DrawingArea& drawing = Drawing(area);
    Back = new QPushButton(QStringLiteral("<"), area);
    Forward = new QPushButton(QStringLiteral(">"), area);
    Back->setObjectName(QStringLiteral("Back"));
    Forward->setObjectName(QStringLiteral("Forward"));
    drawing.place(Back, 60, 60, 288, 288, FontRole::Bold);
    drawing.place(Forward, 3000, 60, 288, 288, FontRole::Bold);

    SkaterList = new QComboBox(area);
    EventList = new QComboBox(area);
    CompetitionList = new QComboBox(area);
    SkaterList->setObjectName(QStringLiteral("SkaterList"));
    EventList->setObjectName(QStringLiteral("EventList"));
    CompetitionList->setObjectName(QStringLiteral("CompetitionList"));
    drawing.place(SkaterList, 360, 60, 2652 - 60, 288, FontRole::Text);
    drawing.place(EventList, 3360, 60, 912, 288, FontRole::Text);
    drawing.place(CompetitionList, CompetitionX, 60, CompetitionWidth, 288, FontRole::Text);

    Frame1 = new QGroupBox(area);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    drawing.place(Frame1, FrameX, 0, FrameWidth, 396, FontRole::Text);
    const char* captions[] = {"Mean", "STM", "DTM", "Anom", "Med", "Maj"};
    for (int k = 0; k < 6; ++k) {
        auto* option = new QRadioButton(QLatin1String(captions[k]), Frame1);
        option->setObjectName(QStringLiteral("Option%1").arg(k + 1));
        drawing.place(option, 120 + OptionPitch * k, 90, OptionPitch - 20, 240, FontRole::Text);
        Option[static_cast<std::size_t>(k)] = option;
    }
    Option[0]->setChecked(true);

    AveTotal = Box(area, QStringLiteral("AveTotal"), BoxKind::Result, AveTotalX, 90, TotalWidth);
    RSSTotal = Box(area, QStringLiteral("RSSTotal"), BoxKind::Result, RssTotalX, 90, TotalWidth);

    for (int j = 0; j < GridJudges; ++j) {
        auto* omit = new QCheckBox(QStringLiteral("Omit"), area);
        omit->setObjectName(Indexed("Check1", j));
        drawing.place(omit, ColumnX(j), 560, 660, 200, FontRole::Text);
        Check1[static_cast<std::size_t>(j)] = omit;
        // The fifth reads "J  5", with two blanks.
        const QString caption = j == 4 ? QStringLiteral("J  5") : QStringLiteral("J %1").arg(j + 1);
        Label(area, caption, ColumnX(j), 760, BoxWidth, Qt::AlignHCenter);
    }
    Label(area, QStringLiteral("Base Value"), 240, 660, 1000);
    const char* headings[] = {"AVE", "SIGMA", "SDM"};
    for (int k = 0; k < 3; ++k) Label(area, QLatin1String(headings[k]), StatisticsX[k], 720, BoxWidth, Qt::AlignHCenter);
}

void ROREzivodu::buildGrid(QWidget* area) {
    DrawingArea& drawing = Drawing(area);
    for (int row = 0; row < GridRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const int y = RowY(row);
        auto* omitRow = new QCheckBox(area);
        omitRow->setObjectName(Indexed("Check2", row));
        drawing.place(omitRow, 60, y - 30, 252, 312, FontRole::Text);
        Check2[r] = omitRow;
        BaseValue[r] = Box(area, Indexed("BaseValue", row),
                           row < FirstComponentRow ? BoxKind::Entry : BoxKind::Result, 360, y);
        if (row < FirstComponentRow) BaseValue[r]->setStyleSheet(QStringLiteral("background-color: white;"));
        for (int j = 0; j < GridJudges; ++j) {
            const int index = CellIndex(row, j);
            Text1[static_cast<std::size_t>(index)] = Box(area, Indexed("Text1", index), BoxKind::Entry, ColumnX(j), y);
        }
        QualAve[r] = Box(area, Indexed("QualAve", row), BoxKind::Result, StatisticsX[0], y);
        QualSigma[r] = Box(area, Indexed("QualSigma", row), BoxKind::Result, StatisticsX[1], y);
        QualSDM[r] = Box(area, Indexed("QualSDM", row), BoxKind::Result, StatisticsX[2], y);
        if (row >= FirstComponentRow) continue;
        auto* secondHalf = new QCheckBox(area);
        secondHalf->setObjectName(Indexed("Check3", row));
        drawing.place(secondHalf, row == 0 ? 1020 : 1035, y - 30, 260, 312, FontRole::Text);
        Check3[r] = secondHalf;
        Class[r] = Box(area, Indexed("Class", row), BoxKind::Entry, ClassX, y, ClassWidth);
        Descr[r] = Box(area, Indexed("Descr", row), BoxKind::Entry, DescrX, y, DescrWidth);
    }
}

void ROREzivodu::buildResultBoxes(QWidget* area) {
    ETotal[0] = Box(area, Indexed("ETotal", 0), BoxKind::Result, 360, 5460);
    for (int j = 0; j < GridJudges; ++j) {
        const auto b = static_cast<std::size_t>(j + 1);
        ETotal[b] = Box(area, Indexed("ETotal", j + 1), BoxKind::Result, ColumnX(j), 5460);
        PCTotal[b] = Box(area, Indexed("PCTotal", j + 1), BoxKind::Result, ColumnX(j), 7380);
        PCSigma[b] = Box(area, Indexed("PCSigma", j + 1), BoxKind::Result, ColumnX(j), 7680);
        JudgeTotal[b] = Box(area, Indexed("JudgeTotal", j + 1), BoxKind::Result, ColumnX(j), 8100);
    }
    const int totalsY[] = {5460, 7380, 8100};
    for (int k = 0; k < 3; ++k) {
        const int box = 20 + k;
        const auto b = static_cast<std::size_t>(box);
        QualAve[b] = Box(area, Indexed("QualAve", box), BoxKind::Result, StatisticsX[0], totalsY[k]);
        QualSigma[b] = Box(area, Indexed("QualSigma", box), BoxKind::Result, StatisticsX[1], totalsY[k]);
        QualSDM[b] = Box(area, Indexed("QualSDM", box), BoxKind::Result, StatisticsX[2], totalsY[k]);
    }
    Label(area, QStringLiteral("Deductions"), 300, 7500, 1000);
    Text2 = Box(area, QStringLiteral("Text2"), BoxKind::Entry, 360, 7740, 615);
}

}  // namespace duv
