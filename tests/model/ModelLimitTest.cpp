// A model table holds 1,000 point-model rows or 200 event-model rows; empty
// and comment lines never count toward that limit, wherever they stand.

#include <gtest/gtest.h>

#include <memory>

#include <QTemporaryDir>

#include "ProtocolFixtures.h"
#include "model/ModelFiles.h"

namespace duv {

using namespace fixtures;

namespace {

// Builds an ISU model with count rows named j0 to j(count-1), each ending in the base value 1.
QByteArray PointRows(int count) {
    QByteArray out = "ISU\r\n";
    for (int i = 0; i < count; ++i) out += "JUMP\tj" + QByteArray::number(i) + "\t0\t0\t0\t1\r\n";
    return out;
}

// The header line is not a row. The count event rows are named L0 to L(count-1).
QByteArray EventRows(int count) {
    QByteArray out = "header\r\n";
    for (int i = 0; i < count; ++i) out += "L" + QByteArray::number(i) + "\tLSP\t170\r\n";
    return out;
}

// An empty line, a comment, a blank-only line and an indented comment. None of them is a row.
const QByteArray TrailingLines = "\r\n;a comment\r\n   \r\n  ; an indented comment\r\n\r\n";

class ModelLimitTest : public TempFilesTest {
protected:
    // Every write replaces the same model.txt.
    QString write(const QByteArray& bytes) { return TempFilesTest::write(QStringLiteral("model.txt"), bytes); }
};

TEST_F(ModelLimitTest, APointModelFullToItsLimitLoadsWithTrailingEmptyAndCommentLines) {
    const auto r = LoadPointModel(*s, s->IsuPointModel, write(PointRows(PointModelRows) + TrailingLines));
    ASSERT_TRUE(r.ok) << r.failureText.toStdString();
    EXPECT_EQ(s->LoadedRowCount, PointModelRows);
    EXPECT_EQ(s->IsuPointModel[PointModelRows - 1].Code, "j999");
}

// A 1-row model is loaded first. The over-limit load must leave that one row and the empty row 1
// as they were.
TEST_F(ModelLimitTest, APointModelRowBeyondTheLimitIsRefusedAndChangesNothing) {
    ASSERT_TRUE(LoadPointModel(*s, s->IsuPointModel, write(PointRows(1))).ok);
    const auto r = LoadPointModel(*s, s->IsuPointModel,
                                  write(PointRows(PointModelRows) + TrailingLines + "JUMP\textra\t0\r\n"));
    EXPECT_FALSE(r.ok);
    // The failure text reports the 1,000 rows read and the offending line. The trailing lines
    // before it are not counted.
    EXPECT_EQ(r.failureText, "1000 - JUMP\textra\t0");
    EXPECT_EQ(s->LoadedRowCount, 1);
    EXPECT_EQ(s->IsuPointModel[1].Code, "");
}

TEST_F(ModelLimitTest, EventModelsFullToTheirLimitLoadWithTrailingEmptyAndCommentLines) {
    const auto r = LoadEventModels(*s, write(EventRows(EventModelRows) + TrailingLines));
    ASSERT_TRUE(r.ok) << r.failureText.toStdString();
    EXPECT_EQ(s->LoadedRowCount, EventModelRows);
    // The header makes no row, so the last of the 200 rows, L199, sits at index 199.
    EXPECT_EQ(s->EventModels[EventModelRows - 1].Level, "L199");

    // The row after the limit fails, and the count stays at 200 from the previous load.
    const auto over = LoadEventModels(*s, write(EventRows(EventModelRows) + TrailingLines + "L200\tLFS\r\n"));
    EXPECT_FALSE(over.ok);
    EXPECT_EQ(over.failureText, "200 - L200\tLFS");
    EXPECT_EQ(s->LoadedRowCount, EventModelRows);
}

}  // namespace

}  // namespace duv
