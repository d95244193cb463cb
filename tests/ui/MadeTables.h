#pragma once
// Made tables for the printed layout.

#include <QLatin1Char>
#include <QString>

namespace duv {

// A table too wide for the paper (30 cells of six characters a row: three
// bands on A4 portrait, two on Letter), 300 rows under the title and column
// headings of `headingLines` lines, each cell its own text: "h" and a
// number in the headings, the numbers from 100000 in the rows.
inline QString TableUnderTallHeadings(const QString& title, int headingLines) {
    QString text = title + QStringLiteral("\r\n\r\n");
    const auto line = [&text](const auto& cell) {
        for (int c = 0; c < 30; ++c) text += cell(c) + (c < 29 ? QStringLiteral("\t") : QStringLiteral("\r\n"));
    };
    for (int h = 0; h < headingLines; ++h)
        line([h](int c) { return QStringLiteral("h%1").arg(h * 30 + c, 5, 10, QLatin1Char('0')); });
    text += QStringLiteral("\r\n");
    for (int r = 0; r < 300; ++r) line([r](int c) { return QString::number(100000 + r * 30 + c); });
    return text;
}

}  // namespace duv
