/*
 * Provides the pieces every element picker builds its window from: pixel-sized fonts, labels and
 * buttons that shrink text to fit, ribbon grids laid out in twips, and the CANCEL button. The
 * PickerDialog constructor fixes the window size first, so the grid builders can read the client
 * width back from width(). Ribbons and buttons call pick or cancel; pick marks the dialog as
 * picked before closing, and done and closeEvent clear PickedCode on any other way out.
 */
#include "pickers/PickerDialog.h"

#include <algorithm>
#include <cmath>

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPushButton>

#include "platform/SSRibbon.h"

namespace duv {

namespace picker {

QFont Font(double points, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    // Points to pixels at 96 dpi, rounded, at least 1: 8.25 pt gives 11 px, 9.75 pt gives 13 px,
    // 12 pt gives 16 px, 18 pt gives 24 px.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    return f;
}

void FitText(QWidget* widget, const QString& text, int margin) {
    QFont f = widget->font();
    const int room = widget->width() - margin;
    // Steps down one pixel at a time and stops at 7 px even if the text still overflows; a font
    // sized in points reports -1 here and is left as it is.
    while (f.pixelSize() > 7 && QFontMetrics(f).horizontalAdvance(text) > room) {
        f.setPixelSize(f.pixelSize() - 1);
    }
    widget->setFont(f);
}

QString LiteralCaption(const QString& text) {
    QString t = text;
    // Doubling each & makes Qt draw one literal &: "A&B" becomes "A&&B".
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return t;
}

QLabel* Label(QWidget* parent, const QString& text, double points, bool bold, const QRect& twips,
              Qt::Alignment align) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Font(points, bold));
    l->setAlignment(align);
    l->setGeometry(twips);
    FitText(l, text, 2);
    return l;
}

QLabel* SizedLabel(QWidget* parent, const QString& text, double points, bool bold, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Font(points, bold));
    l->adjustSize();
    l->move(TwipsToPixels(x), TwipsToPixels(y));
    return l;
}

QPushButton* Button(QWidget* parent, const QString& caption, double points, const QRect& twips,
                    bool windowColour) {
    auto* b = new QPushButton(LiteralCaption(caption), parent);
    b->setAutoDefault(false);
    b->setDefault(false);
    b->setFont(Font(points, true));
    b->setGeometry(twips);
    if (windowColour) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, p.color(QPalette::Window));
        b->setPalette(p);
    }
    FitText(b, caption);
    return b;
}

namespace {
const QColor kFaceGrey(192, 192, 192);
}

SSRibbon* DigitRibbon(QWidget* parent, const QString& face, const QRect& twips) {
    auto* r = new SSRibbon(parent);
    r->setGeometry(twips);
    r->setFace(face, QColor(255, 0, 0), kFaceGrey, QSize(24, 24));
    return r;
}

SSRibbon* WordRibbon(QWidget* parent, const QString& face, const QRect& twips) {
    auto* r = new SSRibbon(parent);
    r->setGeometry(twips);
    r->setFace(face, QColor(0, 0, 0), kFaceGrey, QSize(96, 24));
    return r;
}

QStringList CodesOf(const Column* columns, int count) {
    QStringList codes;
    for (int c = 0; c < count; ++c) {
        for (const Pick& p : columns[c].places) {
            // Places without a face are skipped, as the builders make no button there.
            if (p.face) codes << QString::fromLatin1(p.code);
        }
    }
    return codes;
}

QStringList CodesOf(const Row* rows, int count) {
    QStringList codes;
    for (int r = 0; r < count; ++r) {
        for (const Pick& p : rows[r].places) {
            if (p.face) codes << QString::fromLatin1(p.code);
        }
    }
    return codes;
}

}  // namespace picker

namespace {
constexpr int kMargin = 120;         // twips around the grids
constexpr int kRibbonWidth = 1200;   // twips
constexpr int kRibbonHeight = 540;
constexpr int kPanelPad = 30;
constexpr int kApartGap = 120;
constexpr int kRowPanelWidth = 6255;
constexpr int kRowLefts[5] = {0, 1260, 2520, 3780, 5040};
}  // namespace

std::vector<picker::RibbonLine> PickerDialog::ribbonColumns(const picker::Column* columns, int count, int stacked,
                                                            bool apartLast, int top, int* bottom) {
    using namespace picker;
    std::vector<RibbonLine> out(static_cast<std::size_t>(count));
    // Reads the client width back in twips (15 per pixel), so this must run after the
    // constructor's resize.
    const int clientWidth = width() * 15;
    // Splits the width less both margins evenly; three columns on a 6975-twip client get (6975 -
    // 240) / 3 = 2245 twips each. max keeps a zero count from dividing by zero.
    const int columnWidth = (clientWidth - 2 * kMargin) / std::max(1, count);
    const bool subheadings = std::any_of(columns, columns + count, [](const Column& c) { return c.subheading != nullptr; });
    int y = top;
    const int headingY = y;
    y += 330;
    const int subheadingY = y;
    // The sub-heading band is reserved for every column when any column has one, so all panels
    // start at the same height.
    if (subheadings) y += 270;
    const int panelTop = y;
    const int placesTop = panelTop + kPanelPad;
    const int apartTop = placesTop + stacked * kRibbonHeight + kApartGap;
    // With top 60, no sub-headings, four stacked places and apartLast: panelTop 390, placesTop
    // 420, apartTop 420 + 4 * 540 + 120 = 2700, panelBottom 2700 + 540 + 30 = 3270.
    const int panelBottom = (apartLast ? apartTop + kRibbonHeight : placesTop + stacked * kRibbonHeight) + kPanelPad;
    for (int c = 0; c < count; ++c) {
        const Column& col = columns[c];
        const int left = kMargin + c * columnWidth;
        Label(this, QString::fromLatin1(col.heading), 12, true, TwipsRect(left, headingY, columnWidth, 330));
        if (col.subheading) {
            Label(this, QString::fromLatin1(col.subheading), 9.75, false, TwipsRect(left, subheadingY, columnWidth, 270));
        }
        auto* panel = new SSPanel(this);
        const int panelWidth = kRibbonWidth + 2 * kPanelPad;
        const int panelLeft = left + (columnWidth - panelWidth) / 2;
        panel->setGeometry(TwipsRect(panelLeft, panelTop, panelWidth, panelBottom - panelTop));
        const int places = stacked + (apartLast ? 1 : 0);
        // The place just after the stacked ones, index stacked, is the one set apart; the bound of
        // 5 keeps p inside the places array.
        for (int p = 0; p < places && p < 5; ++p) {
            const Pick& pk = col.places[static_cast<std::size_t>(p)];
            if (!pk.face) continue;
            // Ribbons are children of the panel, so their y is taken relative to panelTop.
            const int py = (p < stacked ? placesTop + p * kRibbonHeight : apartTop) - panelTop;
            SSRibbon* r = DigitRibbon(panel, QString::fromLatin1(pk.face), TwipsRect(kPanelPad, py, kRibbonWidth, kRibbonHeight));
            const QString code = QString::fromLatin1(pk.code);
            connect(r, &SSRibbon::Click, this, [this, code](int) { pick(code); });
            out[static_cast<std::size_t>(c)][static_cast<std::size_t>(p)] = r;
        }
    }
    if (bottom) *bottom = panelBottom;
    return out;
}

std::vector<picker::RibbonLine> PickerDialog::ribbonRows(const picker::Row* rows, int count, int top, int* bottom) {
    using namespace picker;
    std::vector<RibbonLine> out(static_cast<std::size_t>(count));
    const int clientWidth = width() * 15;
    // Every row panel is 6255 twips wide and centred; the five ribbons sit 1260 twips apart,
    // leaving 60-twip gaps, the last ending at 6240.
    const int panelLeft = (clientWidth - kRowPanelWidth) / 2;
    int y = top;
    for (int r = 0; r < count; ++r) {
        const Row& row = rows[r];
        Label(this, QString::fromLatin1(row.heading), 12, true, TwipsRect(kMargin, y, clientWidth - 2 * kMargin, 330));
        y += 360;
        auto* panel = new SSPanel(this);
        panel->setGeometry(TwipsRect(panelLeft, y, kRowPanelWidth, kRibbonHeight + 2 * kPanelPad));
        for (int p = 0; p < 5; ++p) {
            const Pick& pk = row.places[static_cast<std::size_t>(p)];
            if (!pk.face) continue;
            SSRibbon* b = DigitRibbon(panel, QString::fromLatin1(pk.face),
                                      TwipsRect(kRowLefts[p], kPanelPad, kRibbonWidth, kRibbonHeight));
            const QString code = QString::fromLatin1(pk.code);
            connect(b, &SSRibbon::Click, this, [this, code](int) { pick(code); });
            out[static_cast<std::size_t>(r)][static_cast<std::size_t>(p)] = b;
        }
        // Each row takes 360 for its heading plus 690 for panel and gap; one row from top 60 ends
        // at 1110, the value handed back in *bottom.
        y += kRibbonHeight + 2 * kPanelPad + 90;
    }
    if (bottom) *bottom = y;
    return out;
}

QPushButton* PickerDialog::cancelButton(int y) {
    QPushButton* b = picker::Button(this, QStringLiteral("CANCEL"), 18,
                                    TwipsRect((width() * 15 - 2412) / 2, y, 2412, 492));
    b->setObjectName(QStringLiteral("CancelButton"));
    connect(b, &QPushButton::clicked, this, [this] { cancel(); });
    return b;
}

PickerDialog::PickerDialog(SharedState& s, const QString& kind, const picker::Frame& frame,
                           QWidget* parent)
    : QDialog(parent), state_(s), kind_(kind) {
    // CustomizeWindowHint with only a title leaves the title bar without buttons; the frame's bits
    // add the close box (with the system menu), minimise or maximise.
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame.titleButtons & picker::CloseBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (frame.titleButtons & picker::MinimiseBox) flags |= Qt::WindowMinimizeButtonHint;
    if (frame.titleButtons & picker::MaximiseBox) flags |= Qt::WindowMaximizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromLatin1(frame.caption));
    setFont(picker::Font(8.25, true));
    resize(TwipsToPixels(frame.clientWidth), TwipsToPixels(frame.clientHeight));
    move(TwipsToPixels(frame.left), TwipsToPixels(frame.top));
    // PickedKind is set when the dialog is built, so it holds the kind even if the dialog is then
    // cancelled.
    state_.PickedKind = kind_;
}

void PickerDialog::pick(const QString& code) {
    state_.PickedCode = code;
    // picked_ must be set before accept, because accept goes through done, which would otherwise
    // clear the code just stored.
    picked_ = true;
    accept();
}

void PickerDialog::cancel() {
    state_.PickedCode.clear();
    reject();
}

void PickerDialog::done(int result) {
    // Every way out without a pick hands back nothing, whatever PickedCode
    // held when the dialog was shown.
    if (!picked_) state_.PickedCode.clear();
    QDialog::done(result);
}

void PickerDialog::closeEvent(QCloseEvent* event) {
    if (!picked_) state_.PickedCode.clear();
    QDialog::closeEvent(event);
}

}  // namespace duv
