/*
 * Builds the small widgets that the calculator forms share: bold fonts, token and large buttons,
 * labels, the description and report boxes, and frames of option buttons. Each builder creates a
 * new widget under the given parent, which then owns it as usual in Qt. The remaining helpers size
 * or hide labels and write CR LF report text into a report box.
 */
#include "levels/LevelWidgets.h"

#include <algorithm>

#include <QFont>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSizePolicy>
#include <QVBoxLayout>
#include <QWidget>

namespace duv {

QFont BoldFont(double points) {
    QFont f;
    f.setPointSizeF(points);
    f.setBold(true);
    return f;
}

QPushButton* MakeTokenButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setFont(BoldFont(9.75));
    QPalette pal = b->palette();
    // The button face takes the window's background colour, so token buttons blend with the form.
    pal.setColor(QPalette::Button, pal.color(QPalette::Window));
    b->setPalette(pal);
    // Turning off auto-default stops a focused button from becoming the one that Enter presses in
    // a dialog.
    b->setAutoDefault(false);
    b->setMinimumHeight(28);
    return b;
}

QPushButton* MakeLargeButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setFont(BoldFont(18));
    b->setAutoDefault(false);
    b->setMinimumHeight(44);
    return b;
}

QLabel* MakeLabel(const QString& text, double points, bool bold, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    // Plain text format keeps characters such as '<' in a caption from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    // Points at 0 or below keep the default size. The bold flag is then applied on its own, and
    // only when it is set.
    if (points > 0) {
        QFont f = l->font();
        f.setPointSizeF(points);
        f.setBold(bold);
        l->setFont(f);
    } else if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

QLineEdit* MakeDescriptionBox(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setFont(BoldFont(18));
    e->setAlignment(Qt::AlignCenter);
    return e;
}

QLabel* MakeDocumentationNote(QWidget* parent) {
    return MakeLabel(QStringLiteral("See ISU documentation for definitions and requirements."), 0, false, parent);
}

QPlainTextEdit* MakeReportBox(QWidget* parent) {
    auto* t = new QPlainTextEdit(parent);
    t->setReadOnly(true);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return t;
}

void WrapResultLines(std::initializer_list<QLabel*> lines) {
    for (QLabel* l : lines) l->setWordWrap(true);
}

QGroupBox* MakeRedFrame(const QString& title, QWidget* parent) {
    auto* g = new QGroupBox(title, parent);
    g->setStyleSheet(QStringLiteral("QGroupBox { color: #C00000; font-weight: bold; }"));
    return g;
}

QGroupBox* MakeOptionFrame(const QString& title, std::initializer_list<OptionEntry> options,
                           QWidget* parent, bool red) {
    QGroupBox* frame = red ? MakeRedFrame(title, parent) : new QGroupBox(title, parent);
    auto* layout = new QVBoxLayout(frame);
    for (const OptionEntry& o : options) {
        *o.button = new QRadioButton(QLatin1String(o.caption), frame);
        layout->addWidget(*o.button);
    }
    // The stretch keeps the buttons packed at the top when a neighbouring frame is taller.
    layout->addStretch();
    return frame;
}

void ReserveWidthFor(QLabel& label, const QStringList& texts) {
    const QFontMetrics metrics(label.font());
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, metrics.horizontalAdvance(text));
    const QMargins m = label.contentsMargins();
    // The widest text plus both contents margins, twice the label margin and 2 spare pixels. For
    // example, a widest text of 200 with zero margins gives 202.
    const int width = widest + m.left() + m.right() + 2 * label.margin() + 2;
    // Taking the maximum means this only widens a label and never lowers a minimum width already
    // set.
    label.setMinimumWidth(std::max(label.minimumWidth(), width));
}

void HideKeepingRoom(QWidget& line) {
    QSizePolicy policy = line.sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    line.setSizePolicy(policy);
    line.setVisible(false);
}

void ShowReport(QPlainTextEdit& box, const QString& crlfText) {
    QString text = crlfText;
    // Each CR LF pair becomes a single LF, so the box receives one line break per report line.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setPlainText(text);
}

}  // namespace duv
