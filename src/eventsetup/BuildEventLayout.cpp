// The event builder's controls and their places. Places and sizes are kept in
// twips (1/1440 inch), 15 twips to a pixel; inside Frame1 they count from the
// frame's corner.

#include <algorithm>

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextOption>

#include "eventsetup/BuildEvent.h"
#include "platform/RefusingValidator.h"

namespace duv {

namespace {

constexpr int kTwipsPerPixel = 15;
constexpr int kFontPixels = 11;
// The screen font is wider than the one the classic form was drawn for: the
// editing part is this much wider, so that every initial text and every
// level, segment and dance name shows whole. The column of commands, the
// elements and the weights, and the sheet move right by as much.
constexpr int kWiden = 1500;
constexpr int kRight = 5280 + kWiden;   // the column of commands inside the frame
constexpr int kEditEnd = 6165;          // where the editing part ends inside the frame

int Px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// Boxes and choices are never lower than their text needs.
void Place(QWidget* w, int left, int top, int width, int height) {
    int h = Px(height);
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
        h = std::max(h, w->minimumSizeHint().height());
    w->setGeometry(Px(left), Px(top), Px(width), h);
}

// A command button whose caption wraps onto a second line when the button is
// too narrow for it.
class WrapButton final : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString caption = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        style()->drawItemText(&painter, rect().adjusted(2, 1, -2, -1),
                              Qt::AlignCenter | Qt::TextWordWrap, palette(), isEnabled(), caption,
                              QPalette::ButtonText);
    }
};

// Text that goes into the event's names and, from there, into TAB- and
// line-based files: TAB, CR and LF are refused, typed or pasted.
const QString kLineFieldRefused = QStringLiteral("\t\r\n");

QLabel* MakeLabel(QWidget* parent, const QString& caption, const char* name) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QLineEdit* MakeBox(QWidget* parent, const QString& text, const char* name, bool nameField) {
    auto* b = new QLineEdit(text, parent);
    b->setObjectName(QLatin1String(name));
    if (nameField) b->setValidator(new RefusingValidator(kLineFieldRefused, b));
    return b;
}

QPushButton* MakeButton(QWidget* parent, const QString& caption, const char* name) {
    auto* b = new WrapButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
}

QComboBox* MakeCombo(QWidget* parent, const QString& text, const char* name) {
    auto* c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setPlaceholderText(text);
    return c;
}

}  // namespace

void BuildEvent::buildControls() {
    setObjectName(QStringLiteral("BuildEvent"));
    setWindowTitle(QStringLiteral("Build Event"));
    // A title bar with a close box only: no maximise and no minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    QFont formFont(QStringLiteral("MS Sans Serif"));
    formFont.setPixelSize(kFontPixels);
    setFont(formFont);
    setFixedSize(Px(11295 + kWiden), Px(7905));
    move(Px(915), Px(1410));

    Text10 = new QPlainTextEdit(this);
    Text10->setObjectName(QStringLiteral("Text10"));
    Text10->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long names wrap: the sheet shows all of its text.
    Text10->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text10->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Text10->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab stops close enough for the five weights to share one line.
    Text10->setTabStopDistance(QFontMetricsF(formFont).horizontalAdvance(QStringLiteral("00000000")));
    QPalette sheetPalette = Text10->palette();
    sheetPalette.setColor(QPalette::Base, QColor(200, 200, 200));
    sheetPalette.setColor(QPalette::Text, QColor(0, 0, 0));
    Text10->setPalette(sheetPalette);
    Place(Text10, 6780 + kWiden, 180, 4395, 7635);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::Box);
    Frame1->setFrameShadow(QFrame::Sunken);
    Place(Frame1, 120, 120, 6555 + kWiden, 7695);
    QWidget* f = Frame1;

    Label16 = MakeLabel(f, QStringLiteral("Competition Name"), "Label16");
    Place(Label16, 360, 300, 1740, 195);
    CompetitionName = MakeBox(f, QStringLiteral("Test Competition"), "CompetitionName", true);
    Place(CompetitionName, 240, 540, kEditEnd - 240, 285);
    Command2 = MakeButton(f, QStringLiteral("LOAD"), "Command2");
    Place(Command2, kRight, 540, 1035, 432);
    Command1 = MakeButton(f, QStringLiteral("SAVE"), "Command1");
    Place(Command1, kRight, 1140, 1035, 432);

    Label9 = MakeLabel(f, QStringLiteral("Event Level"), "Label9");
    Place(Label9, 540, 960, 1650, 195);
    Label18 = MakeLabel(f, QStringLiteral("Event Seg."), "Label18");
    Place(Label18, 2460, 960, 1500, 195);
    Label10 = MakeLabel(f, QStringLiteral("No. Judges"), "Label10");
    Place(Label10, 4110, 960, 1230, 195);
    Label11 = MakeLabel(f, QStringLiteral("No. Skaters"), "Label11");
    Place(Label11, 5340, 960, 1200, 195);

    BuildLevels = MakeCombo(f, QStringLiteral("Event Level"), "BuildLevels");
    Place(BuildLevels, 240, 1200, 1950, 315);
    BuildSegments = MakeCombo(f, QStringLiteral("Event Segment"), "BuildSegments");
    Place(BuildSegments, 2280, 1200, 1680, 315);
    Combo2 = MakeCombo(f, QStringLiteral("No. Judges"), "Combo2");
    Place(Combo2, 4050, 1200, 1290, 315);
    Text1 = MakeBox(f, QStringLiteral("0"), "Text1", false);
    Text1->setReadOnly(true);
    Place(Text1, 5430, 1200, kEditEnd - 5430, 288);
    BuildDances = MakeCombo(f, QStringLiteral("Compusory Dance"), "BuildDances");
    Place(BuildDances, 240, 1560, 2040, 315);
    Command11 = MakeButton(f, QStringLiteral("Print Start Order"), "Command11");
    Place(Command11, kRight, 1740, 1032, 432);

    Label1 = MakeLabel(f, QStringLiteral("NAME"), "Label1");
    Place(Label1, 2640, 1860, 900, 195);
    Label2 = MakeLabel(f, QStringLiteral("CITY"), "Label2");
    Place(Label2, 4740, 1860, 780, 195);

    // The officials' rows: label, name box, city box.
    struct OfficialRow {
        QLabel** label;
        QLineEdit** name;
        QLineEdit** city;
        const char* labelName;
        const char* nameName;
        const char* cityName;
        const char* caption;
        const char* nameText;
        int top;
    };
    const OfficialRow rows[] = {
        {&Label3, &Text2, &Text3, "Label3", "Text2", "Text3", "REFEREE", "Referee", 2100},
        {&Label4, &Text4, &Text5, "Label4", "Text4", "Text5", "ASST. REFEREE", "Referee", 2460},
        {&Label5, &Text6, &Text7, "Label5", "Text6", "Text7", "ACCOUNTANT", "Accountant", 2820},
        {&Label6, &Text8, &Text9, "Label6", "Text8", "Text9", "ASST. ACCOUNTANT", "Accountant",
         3180},
        {&Label20, &Text11, &Text12, "Label20", "Text11", "Text12", "TECHNICAL SPEC.",
         "Technical Spec", 3540},
        {&Label19, &Text13, &Text14, "Label19", "Text13", "Text14", "ASST. TECH. SPEC.",
         "Technical Spec", 3900},
    };
    for (const OfficialRow& r : rows) {
        *r.label = MakeLabel(f, QLatin1String(r.caption), r.labelName);
        Place(*r.label, 180, r.top + 60, 1740, 195);
        *r.name = MakeBox(f, QLatin1String(r.nameText), r.nameName, true);
        Place(*r.name, 1920, r.top, 2280, 288);
        *r.city = MakeBox(f, QStringLiteral("City"), r.cityName, true);
        Place(*r.city, 4305, r.top, kEditEnd - 4305, 288);
    }
    Command12 = MakeButton(f, QStringLiteral("Print Worksheet"), "Command12");
    Place(Command12, kRight, 2340, 1032, 432);
    Command13 = MakeButton(f, QStringLiteral("Test Event"), "Command13");
    Place(Command13, kRight, 2940, 1035, 435);
    Command14 = MakeButton(f, QStringLiteral("Randomize"), "Command14");
    Place(Command14, kRight, 3540, 1035, 435);

    Label12 = MakeLabel(f, QStringLiteral("Name"), "Label12");
    Place(Label12, 180, 4320, 1200, 195);
    Label13 = MakeLabel(f, QStringLiteral("Club/City"), "Label13");
    Place(Label13, 3060, 4320, 1200, 195);
    Label14 = MakeLabel(f, QStringLiteral("W. Group"), "Label14");
    Place(Label14, 5235, 4320, 960, 195);
    Label17 = MakeLabel(f, QStringLiteral("Elements"), "Label17");
    Place(Label17, kRight + 60, 4320, 975, 195);

    NameBuffer = MakeBox(f, QStringLiteral("Name"), "NameBuffer", true);
    Place(NameBuffer, 180, 4620, 2760, 312);
    ClubBuffer = MakeBox(f, QStringLiteral("Club or City"), "ClubBuffer", true);
    Place(ClubBuffer, 3060, 4620, 2070, 312);
    Combo5 = MakeCombo(f, QStringLiteral("Group"), "Combo5");
    Place(Combo5, 5235, 4620, kEditEnd - 5235, 315);
    MaximumElements = MakeBox(f, QStringLiteral("00"), "MaximumElements", false);
    MaximumElements->setAlignment(Qt::AlignCenter);
    Place(MaximumElements, kRight, 4620, 975, 285);
    PNameBuffer = MakeBox(f, QString(), "PNameBuffer", true);
    Place(PNameBuffer, 180, 4980, 2760, 312);
    PClubBuffer = MakeBox(f, QString(), "PClubBuffer", true);
    Place(PClubBuffer, 3060, 4980, 2070, 312);
    Label15 = MakeLabel(f, QStringLiteral("Program Component Weights"), "Label15");
    Label15->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label15->setWordWrap(true);
    Place(Label15, kRight, 5040, 975, 615);

    Label7 = MakeLabel(f, QStringLiteral("JUDGES"), "Label7");
    Place(Label7, 180, 5640, 960, 195);
    Combo3 = MakeCombo(f, QStringLiteral("Judges"), "Combo3");
    Place(Combo3, 1140, 5580, kEditEnd - 1140, 315);

    const int weightTops[5] = {5700, 6060, 6420, 6780, 7140};
    for (int k = 0; k < 5; ++k) {
        auto* box = new QLineEdit(QStringLiteral("-1"), f);
        box->setObjectName(QStringLiteral("PCWeight%1").arg(k));
        box->setAlignment(Qt::AlignCenter);
        Place(box, kRight, weightTops[k], 975, 285);
        PCWeight[static_cast<std::size_t>(k)] = box;
    }

    Command3 = MakeButton(f, QStringLiteral("ADD"), "Command3");
    Command4 = MakeButton(f, QStringLiteral("DELETE"), "Command4");
    Command5 = MakeButton(f, QStringLiteral("INSERT"), "Command5");
    Command6 = MakeButton(f, QStringLiteral("EDIT"), "Command6");
    Label8 = MakeLabel(f, QStringLiteral("SKATERS"), "Label8");
    Place(Label8, 180, 6720, 960, 195);
    Combo4 = MakeCombo(f, QStringLiteral("Skaters"), "Combo4");
    Place(Combo4, 1140, 6660, kEditEnd - 1140, 315);
    Command10 = MakeButton(f, QStringLiteral("ADD"), "Command10");
    Command9 = MakeButton(f, QStringLiteral("DELETE"), "Command9");
    Command8 = MakeButton(f, QStringLiteral("INSERT"), "Command8");
    Command7 = MakeButton(f, QStringLiteral("EDIT"), "Command7");
    const int commandLefts[4] = {1140, 2400, 3660, 4920};
    QPushButton* const judgeCommands[4] = {Command3, Command4, Command5, Command6};
    QPushButton* const skaterCommands[4] = {Command10, Command9, Command8, Command7};
    for (int i = 0; i < 4; ++i) {
        Place(judgeCommands[i], commandLefts[i], 5940, 1200, 432);
        Place(skaterCommands[i], commandLefts[i], 7020, 1200, 432);
    }

    // Tab follows the layout: the event, the officials row by row, the entry
    // boxes, the judges and the skaters with their commands; then the column
    // of commands, elements and weights at the right; last the sheet.
    const QList<QWidget*> tabOrder{
        CompetitionName, BuildLevels, BuildSegments, Combo2, Text1, BuildDances,
        Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text11, Text12, Text13, Text14,
        NameBuffer, ClubBuffer, Combo5, PNameBuffer, PClubBuffer,
        Combo3, Command3, Command4, Command5, Command6,
        Combo4, Command10, Command9, Command8, Command7,
        Command2, Command1, Command11, Command12, Command13, Command14,
        MaximumElements, PCWeight[0], PCWeight[1], PCWeight[2], PCWeight[3], PCWeight[4],
        Text10};
    for (qsizetype i = 1; i < tabOrder.size(); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

}  // namespace duv
