/*
 * Builds the "Recommend a Spin" dialog in two variants and writes example spin descriptions into
 * its text box. The base constructor only sets the title and resets the shared undo count. Each
 * variant then calls buildCommonFrames, adds its own frames to row 1 of the grid and calls place
 * last, so the tab order sees every control. Of all the boxes and buttons created here, only the
 * three Level 2 boxes of the live group and its "Get Level 2" button are connected, each to
 * ShowExamples. ShowExamples turns the ticked boxes into a mask, fetches that mask's examples and
 * hands the CR LF text to setText, which shows it centred.
 */
#include "levels/RecommendSpin.h"

#include <initializer_list>

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "levels/LevelWidgets.h"
#include "levels/SpinExamples.h"
#include "model/SharedState.h"
#include "platform/Services.h"
#include "platform/TabOrder.h"

namespace duv {

namespace {

// The criteria frames are tall: their rows stand close together.
void Compact(QVBoxLayout& layout) {
    // Zero spacing and narrow margins keep a frame's rows tight. Every frame here uses this, so
    // changing it changes them all.
    layout.setSpacing(0);
    layout.setContentsMargins(8, 2, 8, 4);
}

// One part of a criteria frame: a bold heading, one check box per caption, then a button. The
// boxes list is only read inside MakeCriteriaFrame, within the same call expression that built the
// entry.
struct PartEntry {
    const char* heading;
    std::initializer_list<const char*> boxes;
    const char* button;
};

// A criteria frame of inert controls: a Level 2 part and a Level 3 part.
QGroupBox* MakeCriteriaFrame(const char* title, const PartEntry& level2, const PartEntry& level3,
                             QWidget* parent) {
    // The frame and all it holds are Qt children of parent, which deletes them. No pointer is
    // kept, so nothing here can be connected later.
    auto* frame = new QGroupBox(QLatin1String(title), parent);
    auto* layout = new QVBoxLayout(frame);
    Compact(*layout);
    // The Level 2 part always comes first, then the Level 3 part, each as its heading, its boxes
    // and its button.
    for (const PartEntry* part : {&level2, &level3}) {
        layout->addWidget(MakeLabel(QLatin1String(part->heading), 0, true, frame));
        for (const char* box : part->boxes) layout->addWidget(new QCheckBox(QLatin1String(box), frame));
        auto* button = new QPushButton(QLatin1String(part->button), frame);
        // An auto-default button in a QDialog can become the default and be pressed by Enter.
        // Turning that off keeps Enter from pressing these buttons.
        button->setAutoDefault(false);
        layout->addWidget(button);
    }
    // The stretch pushes the rows to the top when a grid cell is taller than its frame.
    layout->addStretch();
    return frame;
}

}  // namespace

// services_ is held by reference, so the Services object must outlive the dialog. The frames are
// not built here: the variant constructors call buildCommonFrames themselves.
RecommendSpinBase::RecommendSpinBase(SharedState& state, Services& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setWindowTitle(QStringLiteral("Recommend a Spin"));
    // Every time either variant is opened, the shared undo count goes back to zero.
    state.UndoCount = 0;
}

// Fills row 0 of the grid, columns 0 to 2, with the live group, the layback frame and the flying
// frame. Row 1 is left for the variant. It must run once, before grid() is used, because grid_ is
// null until then.
void RecommendSpinBase::buildCommonFrames() {
    auto* root = new QVBoxLayout(this);
    Text1 = new QTextEdit(this);
    // The text is only ever set as plain text through setText. Rich text is refused so that pasted
    // formatting cannot get in.
    Text1->setAcceptRichText(false);
    // Wrapped at the box's width, so each line is centred in the box and none
    // needs a side scroll bar.
    Text1->setLineWrapMode(QTextEdit::WidgetWidth);
    Text1->setMinimumHeight(150);
    root->addWidget(Text1);
    grid_ = new QGridLayout;
    root->addLayout(grid_);

    // The live group: the Level 2 part of a spin on one foot in one position.
    auto* live = new QGroupBox(QStringLiteral("1 POSITION AND 1 FOOT"), this);
    auto* liveLayout = new QVBoxLayout(live);
    Compact(*liveLayout);
    liveLayout->addWidget(MakeLabel(QStringLiteral("Level 2 - Choose 2"), 0, true, live));
    Check30 = new QCheckBox(QStringLiteral("Back Entry"), live);
    Check6 = new QCheckBox(QStringLiteral("1 Difficult Variation"), live);
    Check5 = new QCheckBox(QStringLiteral("Change of Edge"), live);
    Command2 = new QPushButton(QStringLiteral("Get Level 2"), live);
    Command2->setAutoDefault(false);
    // The casts give the braced list a single element type so that the loop can add the widgets in
    // their on-screen order.
    for (QWidget* w : {static_cast<QWidget*>(Check30), static_cast<QWidget*>(Check6),
                       static_cast<QWidget*>(Check5), static_cast<QWidget*>(Command2)}) {
        liveLayout->addWidget(w);
    }
    // The Level 3 part of the live group is built like the others but keeps no pointers and has no
    // connections, so it does nothing.
    liveLayout->addWidget(MakeLabel(QStringLiteral("Level 3 - Choose 2"), 0, true, live));
    for (const char* box : {"Back Entry", "2 Difficult Variations", "Both Edges"}) {
        liveLayout->addWidget(new QCheckBox(QLatin1String(box), live));
    }
    auto* level3 = new QPushButton(QStringLiteral("Get Level 3"), live);
    level3->setAutoDefault(false);
    liveLayout->addWidget(level3);
    liveLayout->addStretch();
    grid_->addWidget(live, 0, 0);

    grid_->addWidget(
        MakeCriteriaFrame(
            "LAYBACK", {"Level 2 - Choose 2", {"Back-Side Change", "Increase Speed", "1 Difficult Variation"}, "Get Level 2"},
            {"Level 3 - Choose 3",
             {"Back-Side Change", "Increase Speed", "1 Difficult Variation", "Bielmann after Layback"},
             "Get Level 3"},
            this),
        0, 1);
    grid_->addWidget(MakeCriteriaFrame("FLYING",
                                       {"Level 2 - Choose 2",
                                        {"1 Difficult Variation", "Both Edges", "Land on Takeoff Foot",
                                         "Difficult Variation of Air or Landing Position"},
                                        "Get Level 2"},
                                       {"Level 3 - Choose 3",
                                        {"2 Difficult Variations", "Both Edges", "Land on Takeoff Foot",
                                         "Difficult variation of Air or Landing Position"},
                                        "Get Level 3"},
                                       this),
                     0, 2);

    // Each of the three Level 2 boxes is handed to OnToggled with a call to ShowExamples, and the
    // Get Level 2 button calls it as well. These four are the only controls in the dialog that
    // reach the examples.
    for (QCheckBox* box : {Check30, Check6, Check5}) OnToggled(box, this, [this] { ShowExamples(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ShowExamples(); });
}

// Must run after the variant has added its frames: the tab order is taken from the layout as it
// stands at this call.
void RecommendSpinBase::place() {
    TabOrderFollowsLayout(*this);
    PlaceAtTopCentre(*this);
}

// Text arrives with CR LF line ends. They become single newlines so that each line is one block.
// For example, "A\r\nB\r\n" becomes "A\nB\n", which is three blocks, the last one empty. Then the
// whole document is selected and every block is centred horizontally.
void RecommendSpinBase::setText(const QString& crlfText) {
    QString text = crlfText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text1->setPlainText(text);
    QTextCursor cursor(Text1->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.mergeBlockFormat(centred);
}

// Example: with Back Entry and Change of Edge ticked, the mask is 1 + 4 = 5. The text is then the
// heading, then ".back..U..coe." and its sit and camel forms, then the reminders.
void RecommendSpinBase::ShowExamples() {
    ExampleMask = ExampleMaskFor(Check30->isChecked(), Check6->isChecked(), Check5->isChecked());
    // The three example strings are cleared first, so with no box ticked they stay empty rather
    // than keeping the previous examples.
    UprightExample.clear();
    SitExample.clear();
    CamelExample.clear();
    QString text = ExamplesHeading();
    // The heading is always shown, even when no box is ticked.
    setText(text);
    // Mask 0: only the heading stays in the box.
    if (ExampleMask == 0) return;
    const SpinExampleSet examples = SpinExamplesFor(ExampleMask);
    UprightExample = examples.upright;
    SitExample = examples.sit;
    CamelExample = examples.camel;
    // With all three boxes ticked (mask 7), the overkill message is shown once the heading is in
    // place and before the examples are written. The examples are still written after it.
    if (IsOverkill(ExampleMask)) services_.dialogs.message(kOverkillMessage);
    text += ExamplesBody(examples);
    setText(text);
}

// Puts the change foot, change position and combination frames in row 1, under the live group, the
// layback frame and the flying frame.
RecommendSpin::RecommendSpin(SharedState& state, Services& services, QWidget* parent)
    : RecommendSpinBase(state, services, parent) {
    buildCommonFrames();
    grid()->addWidget(MakeCriteriaFrame("CHANGE FOOT (1 POSITION)",
                                        {"Level 2 - Choose 3",
                                         {"1 Difficult Variation", "Flying or Back Entry", "2 Changes of Foot",
                                          "Both Edges", "Both Directions"},
                                         "Get Level 2"},
                                        {"Level 3 - Choose 4",
                                         {"2 Difficult Variations", "Flying or Back Entry", "2 Changes of Foot",
                                          "Both Edges", "Both Directions", "Balanced Rotations"},
                                         "Get Level 3"},
                                        this),
                      1, 0);
    grid()->addWidget(MakeCriteriaFrame("CHANGE POSITION AND 1 FOOT",
                                        {"Level 2 - Choose 3",
                                         {"1 Difficult Variation", "Flying or Back Entry", "2 Changes of Position",
                                          "Both Edges"},
                                         "Get Level 2"},
                                        {"Level 3 - Choose 4",
                                         {"2 Difficult Variations", "Flying or Back Entry", "All Three Positions",
                                          "Both Edges", "Balanced Rotations"},
                                         "Get Level 3"},
                                        this),
                      1, 1);
    grid()->addWidget(MakeCriteriaFrame("SPIN COMBINATION",
                                        {"Level 2 - Choose 3",
                                         {"2 Difficult Variations", "Flying or Back Entry", "3 Changes of Position",
                                          "2 Changes of Foot", "Both Edges", "Both Directions"},
                                         "Get Level 2"},
                                        {"Level 3 - Choose 4",
                                         {"2 Difficult Variations", "Flying or Back Entry", "4 Changes of Position",
                                          "Balanced Rotations", "Both Edges", "Both Direction"},
                                         "Get Level 3"},
                                        this),
                      1, 2);
    // Called only once the three row-1 frames are in the grid, so that they are part of the tab
    // order.
    place();
}

// Row 1 gets the "Recommend" boxes and two skills frames. None of them is connected to anything.
RecommendSpin2::RecommendSpin2(SharedState& state, Services& services, QWidget* parent)
    : RecommendSpinBase(state, services, parent) {
    buildCommonFrames();

    auto* recommend = new QGroupBox(QStringLiteral("Recommend"), this);
    auto* recommendLayout = new QVBoxLayout(recommend);
    Compact(*recommendLayout);
    for (const char* box : {"One Position, One Foot", "Flying", "Layback", "Change Foot", "Change Position",
                            "Spin Combination"}) {
        recommendLayout->addWidget(new QCheckBox(QLatin1String(box), recommend));
    }
    recommendLayout->addStretch();
    grid()->addWidget(recommend, 1, 0);

    // A skills frame: option buttons (one selected), then check boxes.
    auto skills = [this](const char* title, std::initializer_list<const char*> options, const char* selected,
                         std::initializer_list<const char*> boxes) {
        auto* frame = new QGroupBox(QLatin1String(title), this);
        auto* layout = new QVBoxLayout(frame);
        Compact(*layout);
        for (const char* option : options) {
            auto* button = new QRadioButton(QLatin1String(option), frame);
            button->setChecked(QLatin1String(option) == QLatin1String(selected));
            layout->addWidget(button);
        }
        for (const char* box : boxes) layout->addWidget(new QCheckBox(QLatin1String(box), frame));
        layout->addStretch();
        return frame;
    };
    // Both skills frames start with "None" selected, whichever place it has in the list.
    grid()->addWidget(skills("Upright Skills", {"Basic", "1 DV", "2 DVs", "None"}, "None",
                             {"COF", "COE", "FLYING ENTRY", "BACK ENTRY"}),
                      1, 1);
    grid()->addWidget(skills("Layback Skills", {"None", "Basic", "1 DV", "2 DVs"}, "None",
                             {"COF", "COE", "FLYING ENTRY", "BACK ENTRY", "BACK - SIDE CHANGE", "INCREASE SPEED",
                              "Bielmann"}),
                      1, 2);
    place();
}

}  // namespace duv
