#include "stations/ProgramStatsWindow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <QFont>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QVBoxLayout>

#include "model/SharedState.h"
#include "platform/TabOrder.h"
#include "ui/AppContext.h"
#include "stations/ProgramStats.h"
#include "stations/ProgramStatsCD.h"
#include "stations/ProgramStatsD.h"
#include "stations/ProgramStatsP.h"

namespace duv {

namespace {

// "MS Sans Serif" 9.75 point, or the desktop's sans font where it is missing.
QFont BoxFont() {
    QFont f;
    f.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                   QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(9.75);
    return f;
}

// A text box's standard tab stops: every eight average character widths,
// the average taken over the letters as the desktop measures it.
qreal StandardTabStop(const QFontMetricsF& fm) {
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return std::ceil(8 * fm.horizontalAdvance(letters) / letters.size());
}

}  // namespace

ProgramStatsWindow::ProgramStatsWindow(const SharedState& s, StatisticsReport report, QWidget* parent)
    : QDialog(parent), report_(ProgramStatisticsText(s, report)) {
    setWindowTitle(QStringLiteral("Program Statistics"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    Text1 = new QPlainTextEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setFont(BoxFont());
    const QFontMetricsF fm(Text1->font());
    const qreal tabStop = StandardTabStop(fm);
    Text1->setTabStopDistance(tabStop);
    QString shown = report_;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (shown.endsWith(QLatin1Char('\n'))) shown.chop(1);  // no empty line below the last one
    Text1->setPlainText(shown);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text1);

    // Large enough for the whole report with a margin, never below the size
    // the form opens at.
    const QSizeF textSize = fm.size(Qt::TextExpandTabs, shown, static_cast<int>(tabStop));
    const int frame = 2 * (Text1->frameWidth() + static_cast<int>(Text1->document()->documentMargin())) + 24;
    resize(std::max(480, static_cast<int>(std::ceil(textSize.width())) + frame),
           std::max(300, static_cast<int>(std::ceil(textSize.height() + fm.lineSpacing())) + frame));
    TabOrderFollowsLayout(*this);
}

void ShowProgramStatistics(AppContext& ctx, QWidget* parent) {
    const SharedState& s = ctx.state;
    std::unique_ptr<ProgramStatsWindow> form;
    switch (StatisticsReportFor(s.CurrentSegmentCode)) {
    case StatisticsReport::CompulsoryDance:
        form = std::make_unique<ProgramStatsCD>(s, parent);
        break;
    case StatisticsReport::Dance:
        form = std::make_unique<ProgramStatsD>(s, parent);
        break;
    case StatisticsReport::Pairs:
        form = std::make_unique<ProgramStatsP>(s, parent);
        break;
    case StatisticsReport::Singles:
        form = std::make_unique<ProgramStats>(s, parent);
        break;
    }
    ctx.services.modal.run(*form);
}

}  // namespace duv
