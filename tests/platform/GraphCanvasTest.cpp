// Where a text lies: the rectangle the canvases' alignment and turning give
// holds what the painter draws.

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "platform/GraphCanvas.h"

namespace duv {
namespace {

// align holds the canvas's alignment flags; escapement is the text's turning, 0 for level text and
// 900 in the upright cases.
struct TextRectCase {
    const char* name;
    int align;
    int escapement;
};
void PrintTo(const TextRectCase& c, std::ostream* os) { *os << c.name; }

class GraphTextRectTest : public ::testing::TestWithParam<TextRectCase> {};

TEST_P(GraphTextRectTest, HoldsWhatThePainterDraws) {
    GraphFont font;
    font.pixelHeight = 13;
    font.bold = true;
    font.escapement = GetParam().escapement;
    // Capitals and the descenders of g, j and y make the ink reach both above and below the
    // baseline.
    const QString text = QStringLiteral("Points gAjy");
    const QPoint at(100, 100);
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PainterCanvas canvas(painter);
        canvas.setFont(font);
        canvas.setTextAlign(GetParam().align);
        canvas.text(at, text);
    }
    // The ink is the bounding box of every pixel darker than grey 160, grown by uniting one-pixel
    // rectangles.
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) ink |= QRect(x, y, 1, 1);
    ASSERT_FALSE(ink.isEmpty());
    const QRect rect = GraphTextRect(font, GetParam().align, at, text);
    // The rectangle may miss the ink by at most one pixel on each side.
    EXPECT_TRUE(rect.adjusted(-1, -1, 1, 1).contains(ink)) << "ink " << ink.x() << "," << ink.y() << " " << ink.width()
                                                          << "x" << ink.height() << " rect " << rect.x() << ","
                                                          << rect.y() << " " << rect.width() << "x" << rect.height();
    // And not much larger than the ink.
    EXPECT_LE(rect.width() * rect.height(), 2 * ink.width() * ink.height());
}

// Each case pairs one horizontal with one vertical alignment; the upright cases check that the
// rectangle turns with the text.
INSTANTIATE_TEST_SUITE_P(
    Graph, GraphTextRectTest,
    ::testing::Values(TextRectCase{"LeftTop", AlignLeftText | AlignTopText, 0},
                      TextRectCase{"CentreBottom", AlignCenterText | AlignBottomText, 0},
                      TextRectCase{"RightBaseline", AlignRightText | AlignBaselineText, 0},
                      TextRectCase{"UprightCentreTop", AlignCenterText | AlignTopText, 900},
                      TextRectCase{"UprightLeftBottom", AlignLeftText | AlignBottomText, 900}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duv
