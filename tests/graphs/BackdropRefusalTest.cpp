// A background picture that cannot be shown, as the analyst meets it when a
// graph is drawn: one box says so, naming the file once, with the reader's
// reason; a file refused unread (a folder, one longer than the reader takes)
// in the words every reader gives it. The graph is drawn and saved without
// the background, and what stands at "backdrop.wmf" is left as it was.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "GraphFixture.h"
#include "platform/MetafileBackdrop.h"
#include "support/NotPlainFiles.h"

namespace duv {
namespace {

enum class Backdrop { Folder, TooLarge, Damaged };

struct BackdropCase {
    const char* name;
    Backdrop there;
    const char* box;
};
void PrintTo(const BackdropCase& c, std::ostream* os) { *os << c.name; }

class BackdropRefusalTest : public GraphFixture, public ::testing::WithParamInterface<BackdropCase> {};

TEST_P(BackdropRefusalTest, IsSaidOnceAndTheGraphIsDrawnWithoutIt) {
    const QString path = t.path(QStringLiteral("backdrop.wmf"));
    switch (GetParam().there) {
    case Backdrop::Folder: ASSERT_TRUE(QDir(t.dir.path()).mkdir(QStringLiteral("backdrop.wmf"))); break;
    case Backdrop::TooLarge:
        t.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture());
        ASSERT_TRUE(QFile(path).resize(qint64(9) << 20));  // sparse
        break;
    case Backdrop::Damaged: t.writeFile(QStringLiteral("backdrop.wmf"), BackdropPicture().left(500)); break;
    }
    const QString kind = EntryKind(path);
    const qint64 size = QFileInfo(path).size();

    fill(3);
    t.dialogs.expectMessage(QString::fromUtf8(GetParam().box));
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 3, QString());
    g.PlotErrorBars(g.GraphX, g.GraphY, g.GraphError1, g.GraphError2, 3, QString());  // said once
    EXPECT_TRUE(t.dialogs.allAnswered());
    EXPECT_FALSE(graph().hasBackground());
    EXPECT_TRUE(QFileInfo::exists(t.path(QStringLiteral("draw$.wmf"))));
    EXPECT_EQ(EntryKind(path), kind);
    EXPECT_EQ(QFileInfo(path).size(), size);
}

const BackdropCase BackdropCases[] = {
    {"Folder", Backdrop::Folder, "The background picture cannot be shown: backdrop.wmf is a folder."},
    {"TooLarge", Backdrop::TooLarge,
     "The background picture cannot be shown: backdrop.wmf is 9 MB; a picture may be at most 8 MB."},
    // A reason of the picture's own does not name the file: the box does.
    {"Damaged", Backdrop::Damaged,
     "The background picture \"backdrop.wmf\" cannot be shown: record 42 runs past the end of the file."},
};

INSTANTIATE_TEST_SUITE_P(Pictures, BackdropRefusalTest, ::testing::ValuesIn(BackdropCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace duv
