// The results screen's controls and where they stand. Places are given in
// twips as the screen was drawn, and scaled up as a whole so that the grid
// fills a maximised window of a common desktop size and every number fits
// its box.

#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Twips.h"
#include "results/ROREzivodu.h"

namespace duv {

namespace {

constexpr double LayoutScale = 1.4;
constexpr int BoxWidth = 600;
constexpr int BoxHeight = 288;
constexpr int BoxFontTwips = 150;
constexpr int StatisticsX[3] = {10620, 11220, 11820};

int Scaled(int twips) { return TwipsToPixels(static_cast<int>(twips * LayoutScale + 0.5)); }

void Place(QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(Scaled(x), Scaled(y), Scaled(width), Scaled(height));
}

int ColumnX(int judge) { return 1320 + 660 * judge; }
int RowY(int row) { return row < FirstComponentRow ? 960 + 300 * row : 5880 + 300 * (row - FirstComponentRow); }

enum class BoxKind { Entry, Result };

// A centred text box; result boxes have the button face and take no typing.
QLineEdit* Box(QWidget* parent, const QString& name, BoxKind kind, int x, int y, int width = BoxWidth) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAlignment(Qt::AlignCenter);
    box->setTextMargins(0, 0, 0, 0);
    // Six characters ("-0.125", "94.113") fit a box of the grid.
    QFont font = parent->font();
    font.setPixelSize(Scaled(BoxFontTwips));
    box->setFont(font);
    if (kind == BoxKind::Result) {
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
        box->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    }
    Place(box, x, y, width, BoxHeight);
    return box;
}

QLabel* Label(QWidget* parent, const QString& text, int x, int y, int width, Qt::Alignment align = Qt::AlignLeft) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(align | Qt::AlignVCenter);
    Place(label, x, y, width, 210);
    return label;
}

QString Indexed(const char* name, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(index); }

}  // namespace

void ROREzivodu::buildControls() {
    auto* area = new QWidget(this);
    area->setObjectName(QStringLiteral("ResultsArea"));
    QFont font = area->font();
    font.setPixelSize(Scaled(180));
    area->setFont(font);
    setCentralWidget(area);
    buildHeader(area);
    buildGrid(area);
    buildResultBoxes(area);
    area->setMinimumSize(Scaled(14700), Scaled(8520));
}

void ROREzivodu::buildHeader(QWidget* area) {
    QFont bold = area->font();
    bold.setBold(true);
    Back = new QPushButton(QStringLiteral("<"), area);
    Forward = new QPushButton(QStringLiteral(">"), area);
    for (QPushButton* b : {Back, Forward}) b->setFont(bold);
    Back->setObjectName(QStringLiteral("Back"));
    Forward->setObjectName(QStringLiteral("Forward"));
    Place(Back, 60, 60, 288, 288);
    Place(Forward, 3000, 60, 288, 288);

    SkaterList = new QComboBox(area);
    EventList = new QComboBox(area);
    CompetitionList = new QComboBox(area);
    SkaterList->setObjectName(QStringLiteral("SkaterList"));
    EventList->setObjectName(QStringLiteral("EventList"));
    CompetitionList->setObjectName(QStringLiteral("CompetitionList"));
    Place(SkaterList, 360, 60, 2652 - 60, 288);
    Place(EventList, 3360, 60, 912, 288);
    Place(CompetitionList, 4320, 60, 1335, 288);

    Frame1 = new QGroupBox(area);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Place(Frame1, 5760, 0, 4800, 396);
    const char* captions[] = {"Mean", "STM", "DTM", "Anom", "Med", "Maj"};
    const int optionX[] = {120, 900, 1680, 2460, 3300, 4080};
    QFont small = area->font();
    small.setPixelSize(Scaled(150));
    for (int k = 0; k < 6; ++k) {
        auto* option = new QRadioButton(QLatin1String(captions[k]), Frame1);
        option->setFont(small);
        option->setObjectName(QStringLiteral("Option%1").arg(k + 1));
        Place(option, optionX[k], 90, 780, 240);
        Option[static_cast<std::size_t>(k)] = option;
    }
    Option[0]->setChecked(true);

    AveTotal = Box(area, QStringLiteral("AveTotal"), BoxKind::Result, 10860, 90, 612);
    RSSTotal = Box(area, QStringLiteral("RSSTotal"), BoxKind::Result, 11520, 90, 612);

    for (int j = 0; j < GridJudges; ++j) {
        auto* omit = new QCheckBox(QStringLiteral("Omit"), area);
        omit->setObjectName(Indexed("Check1", j));
        omit->setFont(small);
        Place(omit, ColumnX(j), 560, 660, 200);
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
    for (int row = 0; row < GridRows; ++row) {
        const auto r = static_cast<std::size_t>(row);
        const int y = RowY(row);
        auto* omitRow = new QCheckBox(area);
        omitRow->setObjectName(Indexed("Check2", row));
        Place(omitRow, 60, y - 30, 252, 312);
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
        Place(secondHalf, row == 0 ? 1020 : 1035, y - 30, 260, 312);
        Check3[r] = secondHalf;
        Class[r] = Box(area, Indexed("Class", row), BoxKind::Entry, 12540, y, 900);
        Descr[r] = Box(area, Indexed("Descr", row), BoxKind::Entry, 13500, y, 1080);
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
