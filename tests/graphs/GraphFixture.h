#pragma once
// A graph state over a fresh shared state, the dialog double, a temporary
// program folder and a clipboard that the tests read.

#include <QDir>

#include <gtest/gtest.h>

#include "graphs/GraphUtility.h"
#include "graphs/GraphView.h"
#include "platform/GraphClipboard.h"
#include "platform/GraphControl.h"
#include "platform/MetafileReader.h"
#include "support/PictureChecks.h"
#include "support/TestServices.h"
#include "support/Wmf2Svg.h"

namespace duv {

class GraphFixture : public ::testing::Test {
protected:
    GraphFixture() { t.state->GraphFileName = QStringLiteral("draw$"); }

    // Every picture a test leaves in the program folder reads back through
    // the program's reader, deletes every object it creates and opens in an
    // independent reader.
    void TearDown() override {
        const QStringList pictures = QDir(t.dir.path()).entryList({QStringLiteral("*.wmf")}, QDir::Files);
        for (const QString& name : pictures) {
            if (name == QStringLiteral("backdrop.wmf")) continue;
            const QByteArray bytes = t.readFile(name);
            const MetafileReadResult read = ReadMetafile(bytes);
            EXPECT_TRUE(read.picture) << name.toStdString() << ": " << read.error.toStdString();
            EXPECT_TRUE(MetafileObjectsDeleted(bytes)) << name.toStdString();
            if (!Wmf2SvgAvailable()) continue;
            const SvgDrawing svg = ConvertWithWmf2Svg(bytes);
            EXPECT_TRUE(svg.converted) << name.toStdString() << ": " << svg.error.toStdString();
        }
    }

    GraphControl& graph() { return g.Graph1(); }
    const GraphModel& model() { return g.Graph1().model(); }
    // Points 0..n-1 at x = i + 1, y = 10 + i, bars 1 below and 2 above.
    void fill(int n) {
        for (int i = 0; i < n; ++i) {
            g.GraphX[i] = static_cast<Single>(i + 1);
            g.GraphY[i] = static_cast<Single>(10 + i);
            g.GraphError1[i] = 1;
            g.GraphError2[i] = 2;
        }
    }

    TestServices t;
    ResultsState results;
    MemoryGraphClipboard clipboard;
    GraphUtility g{*t.state, results, t.services, clipboard};
};

}  // namespace duv
