/*
 * Builds the spin picker of kind "SPIN": four boxed frames hold panels of ribbons described by one
 * row table. In the two top frames a code takes two clicks, a position half such as "cu" and a
 * level half such as "sp2", kept in shared state until both are set. The bottom frames pick a
 * whole code in one click. Flying rows add an "f" in front, and allCodes rebuilds every code the
 * table can produce.
 */
#include "pickers/ListSpin.h"

#include <array>

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "platform/SSRibbon.h"

namespace duv {

namespace {

// Says how a row's ribbons act: set the position half, set the level half, or pick a whole code.
enum class Role { Position, Level, OneClick };

struct RibbonDef {
    // A member pointer, so one loop can fill every public SSRibbon field named in the table.
    SSRibbon* ListSpin::*member;
    const char* name;
    const char* value;  // position half, level half or whole code
};

struct RowDef {
    SSPanel* ListSpin::*panel;
    const char* panelName;
    int frame;  // 0 top left, 1 top right, 2 bottom left, 3 bottom right
    int y;      // top of the panel in its frame, twips
    Role role;
    bool flying;
    std::array<RibbonDef, 5> buttons;  // position rows use the first four
};

// R(4) expands to &ListSpin::SSRibbon4 followed by "SSRibbon4", filling two fields at once; P does
// the same for panels.
#define R(n) &ListSpin::SSRibbon##n, "SSRibbon" #n
#define P(n) &ListSpin::SSPanel##n, "SSPanel" #n

// Rows of the top frames: positions, levels, FLYING, flying positions, flying
// levels. Rows of the bottom frames: plain, FLYING, flying.
constexpr int kTopRows[4] = {420, 1035, 1920, 2535};
constexpr int kBottomRows[2] = {420, 1305};

// Rows 0 to 3 fill frame 0 and rows 4 to 7 fill frame 1, each as plain then flying position and
// level rows. The four one-click rows fill the bottom frames. A position row's fifth slot is
// empty, and both loops skip it.
const RowDef kRows[] = {
    {P(1), 0, kTopRows[0], Role::Position, false, {{{R(4), "u"}, {R(1), "l"}, {R(3), "c"}, {R(2), "s"}, {}}}},
    {P(2), 0, kTopRows[1], Role::Level, false, {{{R(8), "sp0"}, {R(5), "sp1"}, {R(7), "sp2"}, {R(6), "sp3"}, {R(9), "sp"}}}},
    {P(5), 0, kTopRows[2], Role::Position, true, {{{R(65), "u"}, {R(13), "l"}, {R(15), "c"}, {R(14), "s"}, {}}}},
    {P(6), 0, kTopRows[3], Role::Level, true, {{{R(66), "sp0"}, {R(16), "sp1"}, {R(18), "sp2"}, {R(17), "sp3"}, {R(82), "sp"}}}},
    {P(7), 1, kTopRows[0], Role::Position, false, {{{R(28), "cu"}, {R(25), "cl"}, {R(27), "cc"}, {R(26), "cs"}, {}}}},
    {P(8), 1, kTopRows[1], Role::Level, false, {{{R(32), "sp0"}, {R(29), "sp1"}, {R(31), "sp2"}, {R(30), "sp3"}, {R(33), "sp"}}}},
    {P(3), 1, kTopRows[2], Role::Position, true, {{{R(19), "cu"}, {R(10), "cl"}, {R(12), "cc"}, {R(11), "cs"}, {}}}},
    {P(4), 1, kTopRows[3], Role::Level, true, {{{R(23), "sp0"}, {R(20), "sp1"}, {R(22), "sp2"}, {R(21), "sp3"}, {R(24), "sp"}}}},
    {P(17), 2, kBottomRows[0], Role::OneClick, false, {{{R(61), "cosp0"}, {R(49), "cosp1"}, {R(51), "cosp2"}, {R(50), "cosp3"}, {R(89), "cosp"}}}},
    {P(18), 2, kBottomRows[1], Role::OneClick, true, {{{R(62), "fcosp0"}, {R(52), "fcosp1"}, {R(54), "fcosp2"}, {R(53), "fcosp3"}, {R(90), "fcosp"}}}},
    {P(19), 3, kBottomRows[0], Role::OneClick, false, {{{R(63), "ccosp0"}, {R(55), "ccosp1"}, {R(57), "ccosp2"}, {R(56), "ccosp3"}, {R(91), "ccosp"}}}},
    {P(20), 3, kBottomRows[1], Role::OneClick, true, {{{R(64), "fccosp0"}, {R(58), "fccosp1"}, {R(60), "fccosp2"}, {R(59), "fccosp3"}, {R(92), "fccosp"}}}},
};

#undef R
#undef P

const char* const kPositionFaces[4] = {"Upright", "Layback", "Camel", "Sit"};
const char* const kLevelFaces[5] = {"0", "1", "2", "3", "F"};
constexpr int kPositionLefts[4] = {0, 1580, 3160, 4740};
constexpr int kLevelLefts[5] = {0, 1260, 2520, 3780, 5040};

const char* const kFrameTitles[4] = {"ONE POSITION, NO CHANGE OF FOOT", "ONE POSITION, WITH CHANGE OF FOOT",
                                     "CHANGE OF POSITION, NO COF", "CHANGE OF POSITION AND FOOT"};

constexpr int kFrameWidth = 6495;
constexpr int kTopFrameHeight = 3210;
constexpr int kBottomFrameHeight = 1980;
// Frame f goes to column f % 2 and row f / 2, so frame 3 sits at left 6810, top 3390.
constexpr int kFrameLefts[2] = {120, 6810};
constexpr int kFrameTops[2] = {60, 3390};
// (6495 - 6255) / 2 = 120, which centres each 6255-wide panel in its frame.
constexpr int kPanelLeft = (kFrameWidth - 6255) / 2;

constexpr picker::Frame kFrame{"Spin Elements", 13425, 6540, 630, 645,
                               picker::CloseBox | picker::MinimiseBox | picker::MaximiseBox};

}  // namespace

// Collects the distinct halves of the position rows (8: u l c s cu cl cc cs) and the level rows
// (5: sp0 to sp3 and sp). It pairs every position with every level, once plain and, since flying
// rows exist, once with "f", then appends the 20 one-click codes, for 2 × 40 + 20 = 100. Example:
// "f" + "cu" + "sp0" gives "fcusp0".
QStringList ListSpin::allCodes() {
    QStringList positions, levels, oneClick;
    bool flyingRows = false;
    for (const RowDef& row : kRows) {
        for (const RibbonDef& b : row.buttons) {
            if (!b.member) continue;
            const QString v = QString::fromLatin1(b.value);
            QStringList& list = row.role == Role::Position ? positions : row.role == Role::Level ? levels : oneClick;
            if (!list.contains(v)) list << v;
        }
        if (row.role != Role::OneClick && row.flying) flyingRows = true;
    }
    QStringList codes;
    for (const QString& flying : {QString(), QStringLiteral("f")}) {
        if (!flying.isEmpty() && !flyingRows) continue;
        for (const QString& p : positions) {
            for (const QString& l : levels) codes << flying + p + l;
        }
    }
    return codes + oneClick;
}

ListSpin::ListSpin(SharedState& s, QWidget* parent) : PickerDialog(s, QStringLiteral("SPIN"), kFrame, parent) {
    using namespace picker;

    std::array<QFrame*, 4> frames{};
    QFrame* ListSpin::*frameMembers[4] = {&ListSpin::FrameOnePosition, &ListSpin::FrameOnePositionCof,
                                          &ListSpin::FrameChangePosition, &ListSpin::FrameChangePositionCof};
    for (int f = 0; f < 4; ++f) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::Box);
        const int height = f < 2 ? kTopFrameHeight : kBottomFrameHeight;
        frame->setGeometry(TwipsRect(kFrameLefts[f % 2], kFrameTops[f / 2], kFrameWidth, height));
        Label(frame, QString::fromLatin1(kFrameTitles[f]), 12, true, TwipsRect(60, 60, kFrameWidth - 120, 330));
        // The FLYING caption sits above the flying rows: 1620 before 1920 in the top frames, and
        // 1005 before 1305 in the bottom ones.
        const int flyingY = f < 2 ? 1620 : 1005;
        Label(frame, QStringLiteral("FLYING"), 9.75, true, TwipsRect(60, flyingY, kFrameWidth - 120, 270));
        this->*frameMembers[f] = frame;
        frames[static_cast<std::size_t>(f)] = frame;
    }

    for (const RowDef& row : kRows) {
        auto* panel = new SSPanel(frames[static_cast<std::size_t>(row.frame)]);
        panel->setObjectName(QString::fromLatin1(row.panelName));
        panel->setGeometry(TwipsRect(kPanelLeft, row.y, 6255, 555));
        this->*row.panel = panel;
        for (int i = 0; i < 5; ++i) {
            const RibbonDef& b = row.buttons[static_cast<std::size_t>(i)];
            if (!b.member) continue;
            SSRibbon* ribbon = nullptr;
            // Faces come by slot index i, from kPositionFaces for position rows and from
            // kLevelFaces for both level and one-click rows.
            if (row.role == Role::Position) {
                ribbon = WordRibbon(panel, QString::fromLatin1(kPositionFaces[i]), TwipsRect(kPositionLefts[i], 0, 1500, 540));
            } else {
                ribbon = DigitRibbon(panel, QString::fromLatin1(kLevelFaces[i]), TwipsRect(kLevelLefts[i], 0, 1200, 540));
            }
            ribbon->setObjectName(QString::fromLatin1(b.name));
            this->*b.member = ribbon;
            const QString value = QString::fromLatin1(b.value);
            const bool flying = row.flying;
            switch (row.role) {
            case Role::Position:
                // Position and level clicks record a half and pass on whether their row is flying.
                // The Click argument is not used.
                connect(ribbon, &SSRibbon::Click, this, [this, value, flying](int) { choosePosition(value, flying); });
                break;
            case Role::Level:
                connect(ribbon, &SSRibbon::Click, this, [this, value, flying](int) { chooseLevel(value, flying); });
                break;
            case Role::OneClick:
                connect(ribbon, &SSRibbon::Click, this, [this, value](int) { pick(value); });
                break;
            }
        }
    }

    // Centred: (13425 - 2412) / 2 = 5506 in integer division.
    Command4 = Button(this, QStringLiteral("CANCEL"), 18, TwipsRect((13425 - 2412) / 2, 5610, 2412, 492));
    Command4->setObjectName(QStringLiteral("Command4"));
    connect(Command4, &QPushButton::clicked, this, [this] { cancel(); });

    // The load step: nothing picked and no half chosen yet.
    state_.PickedCode.clear();
    // Halves left in the shared state by an earlier use would otherwise finish a code at the first
    // click.
    state_.SpinPosition.clear();
    state_.SpinLevelPart.clear();
    TabOrderFollowsLayout(*this);
}

void ListSpin::choosePosition(const QString& half, bool flyingRow) {
    state_.SpinPosition = half;
    completeIfBoth(flyingRow);
}

void ListSpin::chooseLevel(const QString& half, bool flyingRow) {
    state_.SpinLevelPart = half;
    completeIfBoth(flyingRow);
}

// Picks only once both halves are set. The "f" prefix follows the row of the click that completes
// the pair, not the row of the first half, and the halves are not cleared here.
void ListSpin::completeIfBoth(bool flyingRow) {
    if (state_.SpinPosition.isEmpty() || state_.SpinLevelPart.isEmpty()) return;
    pick((flyingRow ? QStringLiteral("f") : QString()) + state_.SpinPosition + state_.SpinLevelPart);
}

}  // namespace duv
