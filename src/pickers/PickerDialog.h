#pragma once
// What every element picker shares: the modal dialog that sets PickedKind when
// it is made (each showing makes a fresh one), hands a code back in
// PickedCode with a pick, and leaves PickedCode "" when it closes in any other
// way (CANCEL, close box, Escape, a close by the window system).
//
// Layout values are in twips (1/1440 inch, 15 twips to a pixel).

#include <array>
#include <vector>

#include <QDialog>
#include <QStringList>
#include <QFont>
#include <QRect>
#include <QString>

#include "model/SharedState.h"
#include "platform/TabOrder.h"
#include "platform/Twips.h"

class QAbstractButton;
class QLabel;
class QPushButton;

namespace duv {

class SSRibbon;

namespace picker {

// The form font and the bold captions: a point size at 96 dpi, in pixels, so
// the twips layout and the text keep their proportions on every screen.
QFont Font(double points, bool bold = true);

// Shrinks the widget's font until text fits its width (less a margin), so a
// substitute font never clips a caption.
void FitText(QWidget* widget, const QString& text, int margin = 8);

// A "&" in a caption stands for itself (Qt would make it a mnemonic).
QString LiteralCaption(const QString& text);

// A label with the text, font and alignment at the given place (twips).
QLabel* Label(QWidget* parent, const QString& text, double points, bool bold, const QRect& twips,
              Qt::Alignment align = Qt::AlignCenter);
// A label sized to its text with its top-left corner at x, y (twips).
QLabel* SizedLabel(QWidget* parent, const QString& text, double points, bool bold, int x, int y);

// A command button with a text caption; with windowColour its face takes the
// window's background colour.
QPushButton* Button(QWidget* parent, const QString& caption, double points, const QRect& twips,
                    bool windowColour = false);

// A ribbon button whose face is a red digit or letter on grey (24 x 24 pixels).
SSRibbon* DigitRibbon(QWidget* parent, const QString& face, const QRect& twips);
// A ribbon button whose face is a black word on light grey (96 x 24 pixels).
SSRibbon* WordRibbon(QWidget* parent, const QString& face, const QRect& twips);

enum TitleButtons : unsigned {
    NoTitleButtons = 0,
    CloseBox = 1,
    MinimiseBox = 2,
    MaximiseBox = 4,
};

// One pick button of a ribbon grid: its face ("0".."4", "F") and the code it
// hands back. A place without a face holds no button.
struct Pick {
    const char* face = nullptr;
    const char* code = nullptr;
};

// A column of ribbon buttons under a heading (and an optional sub-heading).
struct Column {
    const char* heading;
    const char* subheading;
    std::array<Pick, 5> places;
};

// A row of five ribbon buttons under a heading.
struct Row {
    const char* heading;
    std::array<Pick, 5> places;
};

// The codes of a grid, column by column (row by row), place by place.
QStringList CodesOf(const Column* columns, int count);
QStringList CodesOf(const Row* rows, int count);

using RibbonLine = std::array<SSRibbon*, 5>;

struct Frame {
    const char* caption;
    int clientWidth;   // twips
    int clientHeight;  // twips
    int left;          // stored position on the screen, twips
    int top;
    unsigned titleButtons;
};

}  // namespace picker

class PickerDialog : public QDialog {
    Q_OBJECT
public:
    // The kind word the picker hands back (set in PickedKind when it loads).
    const QString& kind() const { return kind_; }
    // True once a pick has closed the dialog.
    bool picked() const { return picked_; }

protected:
    // The load step common to all pickers: caption, client size, stored
    // position, title-bar buttons, form font; PickedKind := kind.
    PickerDialog(SharedState& s, const QString& kind, const picker::Frame& frame,
                 QWidget* parent = nullptr);

    // Columns of ribbon buttons under centred headings, spread over the client
    // width: `stacked` places stacked without gaps from y = top (twips), then,
    // with `apartLast`, the fifth place set a little apart. Each button picks
    // its code. Returns the buttons by [column][place] (nullptr: no button)
    // and the bottom of the grid in *bottom (twips).
    std::vector<picker::RibbonLine> ribbonColumns(const picker::Column* columns, int count, int stacked,
                                                  bool apartLast, int top, int* bottom);
    // Rows of five ribbon buttons, each under a centred heading, from y = top.
    std::vector<picker::RibbonLine> ribbonRows(const picker::Row* rows, int count, int top, int* bottom);
    // The CANCEL button, centred at y (twips).
    QPushButton* cancelButton(int y);

    // PickedCode := code, then close.
    void pick(const QString& code);
    // PickedCode := "", then close.
    void cancel();

    void done(int result) override;
    void closeEvent(QCloseEvent* event) override;

    SharedState& state_;

private:
    QString kind_;
    bool picked_ = false;
};

}  // namespace duv
