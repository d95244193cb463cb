/*
 * Finds visible controls whose text cannot fit the room they give it, or that stick out of their
 * parent, and saves screenshots when DUV_SCREENSHOT_DIR is set. ShownText picks, per kind of
 * control, the text it draws and the room available. ClippedControls measures that text with the
 * control's font metrics against the room. A control kind that ShownText does not know is never
 * checked.
 */
#include "support/ScreenChecks.h"

#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>

namespace duv {

namespace {

QString Describe(const QWidget& w, const QString& text) {
    // A control without an object name is named by its class.
    const QString name = w.objectName().isEmpty() ? QString::fromLatin1(w.metaObject()->className()) : w.objectName();
    return name + QStringLiteral(" \"") + text + QStringLiteral("\"");
}

// The text a control shows, and the room it has for it.
struct Shown {
    QString text;
    QSize room;
};

// A combo box shows its text, or its placeholder while nothing is selected,
// in its edit field, one pixel in from either side.
Shown ComboText(const QComboBox& combo) {
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    opt.editable = combo.isEditable();
    opt.frame = combo.hasFrame();
    opt.subControls = QStyle::SC_All;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
    // A negative current index means nothing is selected, and that is when the placeholder is
    // drawn.
    const QString text = combo.currentIndex() < 0 ? combo.placeholderText() : combo.currentText();
    // One pixel comes off on either side: a 100-pixel edit field leaves 98 for the text.
    return Shown{text, QSize(field.width() - 2, field.height())};
}

std::optional<Shown> ShownText(const QWidget& w) {
    if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w)) {
        const auto* box = static_cast<const QAbstractButton*>(&w);
        if (box->text().isEmpty()) return std::nullopt;
        // The indicator and its gap take their part of the width.
        QStyleOptionButton opt;
        opt.initFrom(box);
        opt.text = box->text();
        const bool radio = qobject_cast<const QRadioButton*>(box) != nullptr;
        const QRect contents = box->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, box);
        // The width is that of the style's contents rectangle, which excludes the indicator; the
        // height is the whole button's.
        return Shown{box->text(), QSize(contents.right() + 1 - contents.left(), box->height())};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&w))
        return Shown{button->text(), button->rect().adjusted(2, 2, -2, -2).size()};
    if (const auto* label = qobject_cast<const QLabel*>(&w)) {
        // A wrapping label or a rich text label is left out, since its text is not drawn as the
        // single line that is measured.
        if (label->wordWrap() || label->textFormat() == Qt::RichText) return std::nullopt;
        return Shown{label->text(), label->contentsRect().size()};
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(&w)) {
        // The line edit inside an editable combo box is skipped because the combo box itself is
        // measured.
        if (qobject_cast<const QComboBox*>(edit->parentWidget())) return std::nullopt;  // the combo's own box
        // Measured on screen: a centred line edit cuts a text that comes
        // within three pixels of either side.
        return Shown{edit->text(), edit->rect().adjusted(3, 1, -3, -1).size()};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&w)) return ComboText(*combo);
    if (const auto* group = qobject_cast<const QGroupBox*>(&w))
        return Shown{group->title(), QSize(group->width() - 8, group->height())};
    return std::nullopt;
}

bool SaveIn(const QPixmap& picture, const char* name) {
    const QString dir = qEnvironmentVariable("DUV_SCREENSHOT_DIR");
    // With no folder set there is nothing to save, and that counts as success.
    if (dir.isEmpty()) return true;
    return picture.save(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

}  // namespace

QStringList ClippedControls(const QWidget& top) {
    QStringList clipped;
    for (const QWidget* w : top.findChildren<const QWidget*>()) {
        // Hidden controls, or those under a hidden ancestor within top, are skipped.
        if (!w->isVisibleTo(&top)) continue;
        const std::optional<Shown> shown = ShownText(*w);
        if (!shown) continue;
        const QWidget* parent = w->parentWidget();
        // geometry is in the parent's coordinates, so it is compared with the parent's own
        // rectangle.
        if (parent && !parent->rect().contains(w->geometry()))
            clipped << Describe(*w, shown->text) + QStringLiteral(" stands outside its frame");
        QString text = shown->text;
        // An ampersand marks a mnemonic and is not drawn, so it is removed before measuring.
        text.remove(QLatin1Char('&'));
        if (text.isEmpty()) continue;
        // With flags 0 the size counts the text's line breaks, so text of two lines needs twice
        // the height.
        const QSize need = w->fontMetrics().size(0, text);
        if (need.width() > shown->room.width() || need.height() > shown->room.height())
            clipped << Describe(*w, shown->text) + QStringLiteral(" needs %1x%2, has %3x%4")
                                                       .arg(need.width())
                                                       .arg(need.height())
                                                       .arg(shown->room.width())
                                                       .arg(shown->room.height());
    }
    return clipped;
}

bool KeepScreenshot(QWidget& w, const char* name) {
    if (qEnvironmentVariableIsEmpty("DUV_SCREENSHOT_DIR")) return true;
    // Pending events are handled first, so layout and painting are up to date in the grab.
    QApplication::processEvents();
    return SaveIn(w.grab(), name);
}

bool KeepDesktop(const char* name) {
    if (qEnvironmentVariableIsEmpty("DUV_SCREENSHOT_DIR")) return true;
    QApplication::processEvents();
    // Window id 0 grabs the whole primary screen.
    return SaveIn(QGuiApplication::primaryScreen()->grabWindow(0), name);
}

}  // namespace duv
