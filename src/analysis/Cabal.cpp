/*
 * Builds the "Select Conditions" dialog: five drop-down lists in two fixed pixel columns, plus OK
 * and Cancel. Each list's index change goes through pick, which writes the matching setting
 * straight into the shared ResultsState or BiasChoice, so the dialog keeps no copy of its own. The
 * constructor connects the lists first and then sets each one to the entry of the current setting,
 * so that selection runs through pick too. OK clears CabalCancelled and accepts; Cancel sets it
 * and rejects.
 */
#include "analysis/Cabal.h"

#include <algorithm>
#include <cmath>

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>

namespace duv {

namespace {

constexpr int LeftColumn = 16;
constexpr int RightColumn = 176;
constexpr int ListWidth = 136;
constexpr int RowHeight = 60;
// The right edge of the buttons lines up with the right column's lists at 176 + 136 = 312. Cancel
// spans 248..312, and OK spans 176..240, 8 pixels to its left.
constexpr int ButtonWidth = 64;  // two buttons side by side in the right column
constexpr int ButtonHeight = 30;

QFont DialogFont(bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(13);  // 9.75 points on a 96-dpi screen
    f.setBold(bold);
    return f;
}

}  // namespace

Cabal::Cabal(ResultsState& settings, BiasChoice& choice, QWidget* parent)
    : QDialog(parent), settings_(settings), choice_(choice) {
    setObjectName(QStringLiteral("Cabal"));
    setWindowTitle(QStringLiteral("Select Conditions"));
    setFont(DialogFont(false));
    // Closing the dialog other than with "Cancel" leaves the flag clear, so a flag set by an
    // earlier Cancel does not carry over.
    choice_.CabalCancelled = FlagClear;

    QStringList judges;
    for (int j = 1; j <= MaxJudges; ++j) judges << QString::number(j);
    Combo1 = addList(QStringLiteral("Panel Size"), {"11", "9", "7", "5", "3"}, LeftColumn, 12);
    Combo2 = addList(QStringLiteral("Group Size"), {"1", "2", "3", "4"}, RightColumn, 12);
    Combo3 = addList(QStringLiteral("GoE Increment"), {"0", "1", "2"}, LeftColumn, 12 + RowHeight);
    Combo4 = addList(QStringLiteral("PC Increment"), {"0.00", "0.25", "0.50", "0.75", "1.00"}, RightColumn,
                     12 + RowHeight);
    Combo5 = addList(QStringLiteral("Judge"), judges, LeftColumn, 12 + 2 * RowHeight);

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command2 = new QPushButton(QStringLiteral("Cancel"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    const int buttonsTop = 12 + 2 * RowHeight + 22;
    Command1->setGeometry(RightColumn + ListWidth - 2 * ButtonWidth - 8, buttonsTop, ButtonWidth, ButtonHeight);
    Command2->setGeometry(RightColumn + ListWidth - ButtonWidth, buttonsTop, ButtonWidth, ButtonHeight);
    for (QPushButton* b : {Command1, Command2}) {
        b->setFont(DialogFont(true));
        b->setAutoDefault(false);
    }
    // 328 by 200 pixels: the right margin matches the left column's offset of 16, and the bottom
    // margin is 16 below the buttons at 154 + 30.
    setFixedSize(RightColumn + ListWidth + LeftColumn, buttonsTop + ButtonHeight + 16);

    connect(Command1, &QPushButton::clicked, this, [this] {
        choice_.CabalCancelled = FlagClear;
        accept();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        choice_.CabalCancelled = FlagSet;
        reject();
    });

    // The entries of the current settings; picking them writes the same values.
    Combo1->setCurrentIndex(std::clamp((11 - settings_.PanelSize) / 2, 0, 4));
    // Each index reverses pick's formula. PanelSize 7 gives (11 - 7) / 2 = 2, entry "7", which
    // pick writes back as 7. A size not in the list, such as 8, gives index 1 and is written back
    // as 9. GroupSize 3 gives index 2.
    Combo2->setCurrentIndex(std::clamp(settings_.GroupSize - 1, 0, 3));
    Combo3->setCurrentIndex(std::clamp<int>(settings_.GoeIncrement, 0, 2));
    // PcIncrement 0.50 gives 0.50 / 0.25 = 2, entry "0.50". A value between steps is rounded, so
    // 0.30 shows "0.25" and is stored as 0.25.
    Combo4->setCurrentIndex(std::clamp(static_cast<int>(std::lround(settings_.PcIncrement / 0.25f)), 0, 4));
    // Without a valid judge the index is -1. No entry is shown, and pick ignores that index, so
    // BiasJudge keeps its value.
    Combo5->setCurrentIndex(choice_.BiasJudge >= 1 && choice_.BiasJudge <= MaxJudges ? choice_.BiasJudge - 1 : -1);
}

QComboBox* Cabal::addList(const QString& caption, const QStringList& entries, int x, int y) {
    auto* label = new QLabel(caption, this);
    label->setFont(DialogFont(true));
    label->setGeometry(x, y, ListWidth, 20);
    auto* list = new QComboBox(this);
    // With NoInsert, typed text adds no entry; only a change of index reaches pick.
    list->setEditable(true);  // a drop-down combo; only a pick counts
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(entries);
    // Starts with no entry so that the constructor's own selection triggers pick.
    list->setCurrentIndex(-1);
    list->setGeometry(x, y + 22, ListWidth, 26);
    connect(list, &QComboBox::currentIndexChanged, this, [this, list](int index) { pick(list, index); });
    return list;
}

void Cabal::pick(QComboBox* list, int index) {
    // An index of -1 (no entry) writes nothing.
    if (index < 0) return;
    const auto i = static_cast<Integer>(index);
    if (list == Combo1) settings_.PanelSize = static_cast<Integer>(11 - 2 * i);
    else if (list == Combo2) settings_.GroupSize = static_cast<Integer>(i + 1);
    else if (list == Combo3) settings_.GoeIncrement = i;
    else if (list == Combo4) settings_.PcIncrement = static_cast<Single>(i) * 0.25f;
    else if (list == Combo5) choice_.BiasJudge = static_cast<Integer>(i + 1);
}

}  // namespace duv
