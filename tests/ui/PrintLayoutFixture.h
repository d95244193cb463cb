#pragma once
// The print layout with made-up measures: every character 100 twips wide on
// the screen (and on paper unless a test says otherwise), lines 240 twips
// high.

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "ui/MessagePrintLayout.h"

namespace duv {

class LayoutTest : public ::testing::Test {
protected:
    PrintMetrics metrics{[](const QString& s) { return 100.0 * s.size(); }, {}, 240.0, 2400.0};

    // The pieces' pages, places and texts.
    static std::string describe(const PrintJob& job) {
        std::string out;
        for (const PrintPiece& p : job.pieces) {
            out += std::to_string(p.page) + ":" + std::to_string(static_cast<int>(std::lround(p.x))) + "," +
                   std::to_string(static_cast<int>(std::lround(p.y))) + ":" + p.text.toStdString() + " ";
        }
        return out;
    }
    // How wide a text is printed, at full size.
    double printedWidth(const QString& text) const {
        return metrics.printedWidthTwips ? std::max(metrics.widthTwips(text), metrics.printedWidthTwips(text))
                                         : metrics.widthTwips(text);
    }
    // How far each piece reaches on paper, at the job's scale.
    double rightmost(const PrintJob& job) const {
        double right = 0;
        for (const PrintPiece& p : job.pieces) right = std::max(right, p.x + job.scale * printedWidth(p.text.trimmed()));
        return right;
    }
    // The pieces by the page and line they stand on.
    static std::map<std::pair<int, long>, QList<PrintPiece>> printedLines(const PrintJob& job) {
        std::map<std::pair<int, long>, QList<PrintPiece>> out;
        for (const PrintPiece& p : job.pieces) out[{p.page, std::lround(p.y * 1000)}].append(p);
        return out;
    }
};

}  // namespace duv
