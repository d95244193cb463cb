// The shipped background picture is the one the program's generator makes,
// and it reads back through the program's own reader.

#include <QFile>

#include <gtest/gtest.h>

#include "platform/MetafileBackdrop.h"
#include "platform/MetafileReader.h"
#include "support/WriteFailure.h"
#include "support/TestServices.h"

namespace duv {
namespace {

const QString BackdropFile = SourceDataFile(QStringLiteral("backdrop.wmf"));

TEST(MetafileBackdrop, ShippedFileIsTheGeneratorsPicture) {
    // DUV_WRITE_BACKDROP=1 writes the picture anew (after changing its drawing).
    if (qEnvironmentVariableIsSet("DUV_WRITE_BACKDROP")) {
        QFile out(BackdropFile);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(BackdropPicture());
    }
    // Compared whole; a difference is not printed byte by byte.
    const QByteArray shipped = FileBytes(BackdropFile);
    EXPECT_TRUE(shipped == BackdropPicture())
        << "data/backdrop.wmf (" << shipped.size() << " bytes) differs from the generator's picture ("
        << BackdropPicture().size() << " bytes); run with DUV_WRITE_BACKDROP=1 to write it anew";
}

TEST(MetafileBackdrop, ReadsBackAsARinkOnIce) {
    const MetafileReadResult read = ReadMetafile(BackdropPicture());
    ASSERT_TRUE(read.picture) << read.error.toStdString();
    EXPECT_EQ(read.picture->frame, QRect(0, 0, 800, 520));
    int polygons = 0, lines = 0, circles = 0, rectangles = 0;
    for (const MetafileStep& step : read.picture->steps) {
        polygons += step.kind == MetafileStep::Polygon;
        lines += step.kind == MetafileStep::LineTo;
        circles += step.kind == MetafileStep::Polyline && step.points.size() == 49;
        rectangles += step.kind == MetafileStep::Rectangle;
    }
    EXPECT_EQ(polygons, 1);            // the boards
    EXPECT_EQ(lines, 3);               // the centre line and the two blue lines
    EXPECT_EQ(circles, 5);             // the centre circle and four spots, each one closed path
    EXPECT_EQ(rectangles, 13);         // the bands of the hall
}

}  // namespace
}  // namespace duv
