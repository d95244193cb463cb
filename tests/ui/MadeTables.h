#pragma once
// Made tables for the printed layout.

#include <QLatin1Char>
#include <QString>
#include <QStringList>

namespace duv {

// A table too wide for the paper (30 cells of six characters a row: three
// bands on A4 portrait, two on Letter), 300 rows under the title and column
// headings of `headingLines` lines, each cell its own text: "h" and a
// number in the headings, the numbers from 100000 in the rows (row r, cell
// c: 100000 + r * columns + c). At most 333 heading lines of 300 cells.
inline QString TableUnderTallHeadings(const QString& title, int headingLines, int columns = 30) {
    QString text = title + QStringLiteral("\r\n\r\n");
    const auto line = [&text, columns](const auto& cell) {
        for (int c = 0; c < columns; ++c)
            text += cell(c) + (c + 1 < columns ? QStringLiteral("\t") : QStringLiteral("\r\n"));
    };
    for (int h = 0; h < headingLines; ++h)
        line([h, columns](int c) { return QStringLiteral("h%1").arg(h * columns + c, 5, 10, QLatin1Char('0')); });
    text += QStringLiteral("\r\n");
    for (int r = 0; r < 300; ++r) line([r, columns](int c) { return QString::number(100000 + r * columns + c); });
    return text;
}

// A title of `words` words ("w0 w1 ...") on one line: a paragraph pasted as
// one line.
inline QString TitleOfWords(int words) {
    QStringList out;
    for (int w = 0; w < words; ++w) out << QStringLiteral("w%1").arg(w);
    return out.join(QLatin1Char(' '));
}

// One heading line of `cells` cells ("h<column>"), a blank line, then `rows`
// rows of them ("r<row>c<column>").
inline QString WideTable(int cells, int rows) {
    QStringList heading;
    for (int c = 0; c < cells; ++c) heading << QStringLiteral("h%1").arg(c);
    QString text = heading.join(QLatin1Char('\t')) + QStringLiteral("\r\n\r\n");
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        for (int c = 0; c < cells; ++c) row << QStringLiteral("r%1c%2").arg(r).arg(c);
        text += row.join(QLatin1Char('\t')) + (r + 1 < rows ? QStringLiteral("\r\n") : QString());
    }
    return text;
}

}  // namespace duv
