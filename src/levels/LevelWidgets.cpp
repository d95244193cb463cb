#include "levels/LevelWidgets.h"

#include <algorithm>

#include <QFont>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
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
    pal.setColor(QPalette::Button, pal.color(QPalette::Window));
    b->setPalette(pal);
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
    l->setTextFormat(Qt::PlainText);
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
    t->setLineWrapMode(QPlainTextEdit::NoWrap);
    return t;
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
    layout->addStretch();
    return frame;
}

void ShowReport(QPlainTextEdit& box, const QString& crlfText) {
    QString text = crlfText;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setPlainText(text);
}

}  // namespace duv
