/*
 * Tests for reading and writing point-model and event-model text files held in a SharedState. Each
 * test writes bytes into its temporary directory, loads them with LoadPointModel or
 * LoadEventModels, and checks the rows, counts and failure text left in the state. The word on the
 * first line decides how the numeric columns are read. Blank and comment lines are skipped. A
 * failed load reports "rows read - offending line" and leaves the earlier state as it was. A saved
 * table reads back as the same rows.
 */
#include <gtest/gtest.h>

#include <memory>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/ModelFiles.h"

namespace duv {

namespace {

// Each test gets its own temporary directory and a fresh SharedState.
class ModelFilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();

    // Truncates any earlier file of the same name, so repeated loadIsu calls overwrite "m.txt". A
    // failed open is recorded but the path is still returned.
    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    // Always fills IsuPointModel. When type is given, it receives the model type read from the
    // file's first line.
    ModelFileResult loadIsu(const QByteArray& bytes, QString* type = nullptr) {
        return LoadPointModel(*s, s->IsuPointModel, write("m.txt", bytes), type);
    }
    const PointModelRow& row(int i) const { return s->IsuPointModel[static_cast<std::size_t>(i)]; }
};

// ISU order after group and code is +3, +2, +1, base, -1, -2, -3, then column 9 (Extra). GoeZero
// has no column and reads 0. The trailing tab leaves column 9 empty, so row 0 keeps its Extra of
// 5. Row 1 gives 0 there and overwrites it.
TEST_F(ModelFilesTest, IsuColumnsAndTrailingTab) {
    s->IsuPointModel[0].Extra = 5.0f;  // kept when column 9 is missing
    QString type;
    const auto r = loadIsu("ISU\tignored\r\n"
                           "JUMP\t3A\t3\t2\t1\t7.5\t-1\t-2\t-3\t\r\n"
                           "Blues\tpattern1\t0.5\t0.3\t0.2\t2.0\t-0.2\t-0.3\t-0.5\t0\r\n",
                           &type);
    ASSERT_TRUE(r.ok) << r.failureText.toStdString();
    EXPECT_EQ(type, "ISU");
    EXPECT_EQ(s->LoadedRowCount, 2);
    EXPECT_EQ(row(0).Group, "JUMP");
    EXPECT_EQ(row(0).Code, "3A");
    EXPECT_FLOAT_EQ(row(0).GoePlus3, 3.0f);
    EXPECT_FLOAT_EQ(row(0).GoePlus1, 1.0f);
    EXPECT_FLOAT_EQ(row(0).Base, 7.5f);
    EXPECT_FLOAT_EQ(row(0).GoeZero, 0.0f);
    EXPECT_FLOAT_EQ(row(0).GoeMinus3, -3.0f);
    EXPECT_FLOAT_EQ(row(0).Extra, 5.0f);
    EXPECT_FLOAT_EQ(row(1).Extra, 0.0f);
    EXPECT_FLOAT_EQ(row(1).Base, 2.0f);
}

// One line with the values 1 to 8 shows where each type reads its columns. ISU takes base from the
// 4th value and -3 from the 7th. DUV reads base first, then +3 down to -3, so zero is 5 and -3 is
// 8. MCOP reads GoeZero as 1.
TEST_F(ModelFilesTest, ColumnOrderByModelType) {
    struct Case {
        const char* type;
        float base, plus3, zero, minus3;
    };
    const Case cases[] = {
        {"ISU", 4.0f, 1.0f, 0.0f, 7.0f},
        {"MCOP", 4.0f, 1.0f, 1.0f, 7.0f},
        {"DUV", 1.0f, 2.0f, 5.0f, 8.0f},
    };
    for (const auto& c : cases) {
        // Reusing m.txt means each case loads exactly one fresh row.
        const QByteArray file = QByteArray(c.type) + "\r\nG\tC\t1\t2\t3\t4\t5\t6\t7\t8\r\n";
        ASSERT_TRUE(loadIsu(file).ok) << c.type;
        EXPECT_FLOAT_EQ(row(0).Base, c.base) << c.type;
        EXPECT_FLOAT_EQ(row(0).GoePlus3, c.plus3) << c.type;
        EXPECT_FLOAT_EQ(row(0).GoeZero, c.zero) << c.type;
        EXPECT_FLOAT_EQ(row(0).GoeMinus3, c.minus3) << c.type;
    }
}

// The lower-case "isu" is not a known type. Each data line still makes one row, but with empty
// text and zero values. The comment line and the empty line make no row, so the count is 2.
TEST_F(ModelFilesTest, UnknownTypeGivesEmptyRowsOnePerDataLine) {
    ASSERT_TRUE(loadIsu("isu\nJUMP\t3A\t3\t2\t1\t7.5\n;comment\n\nSPIN\tx\t1\n").ok);
    EXPECT_EQ(s->LoadedRowCount, 2);
    EXPECT_EQ(row(0).Group, "");
    EXPECT_EQ(row(1).Code, "");
    EXPECT_FLOAT_EQ(row(0).Base, 0.0f);
}

// Blanks around the whole line are trimmed, so the group reads "JUMP". Blanks inside a text field
// stay, so the code reads " 2A ".
TEST_F(ModelFilesTest, SkipsCommentsAndEmptyLinesTrimsBlanksKeepsFieldsAsTheyAre) {
    ASSERT_TRUE(loadIsu("ISU\n   \n  ; a comment\n  JUMP\t 2A \t1\t1\t1\t 3 . 3 \t0\t0\t0  \n").ok);
    EXPECT_EQ(s->LoadedRowCount, 1);
    EXPECT_EQ(row(0).Group, "JUMP");
    EXPECT_EQ(row(0).Code, " 2A ");
    EXPECT_FLOAT_EQ(row(0).Base, 3.3f);  // blanks inside a number are ignored
}

// Only upper-case "CM" rows of this ISU model fill the compulsory-move list, and only the first 48
// of them. Row 0 is the lower-case "cm" row, so move48 lands in row 49 and the row count is 51.
TEST_F(ModelFilesTest, CompulsoryMoveCodesFromUpperCaseCmRowsOnlyFirst48) {
    QByteArray file = "ISU\r\ncm\tlower\t0\t0\t0\t1\r\n";
    for (int i = 0; i < 50; ++i) file += "CM\tmove" + QByteArray::number(i) + "\t0\t0\t0\t1\r\n";
    ASSERT_TRUE(loadIsu(file).ok);
    EXPECT_EQ(s->LoadedRowCount, 51);
    EXPECT_EQ(s->CompulsoryMoveCount, 48);
    EXPECT_EQ(s->CompulsoryMoveCodes[0], "move0");
    EXPECT_EQ(s->CompulsoryMoveCodes[47], "move47");
    EXPECT_EQ(row(49).Code, "move48");  // stored as a row all the same

    // After loading a DUV model whose only row is a CM row, the compulsory-move count reads 0.
    ASSERT_TRUE(LoadPointModel(*s, s->DuvPointModel, write("d.txt", "DUV\r\nCM\tx\t1\r\n")).ok);
    EXPECT_EQ(s->CompulsoryMoveCount, 0);
}

// Row 0 and the row count from this first load are the baseline that every failing case below must
// leave untouched.
TEST_F(ModelFilesTest, FailedReadsReportRowsAndLineAndChangeNothing) {
    ASSERT_TRUE(loadIsu("ISU\r\nJUMP\told\t1\t1\t1\t9\r\n").ok);
    const PointModelRow before = row(0);
    const Integer countBefore = s->LoadedRowCount;

    QByteArray tooMany = "ISU\r\n";
    for (int i = 0; i < 1000; ++i) tooMany += "JUMP\tj" + QByteArray::number(i) + "\t0\t0\t0\t1\r\n";
    // Comment and empty lines do not count toward the limit; the 1,001st row does.
    const QByteArray tooManyAfterComment = tooMany + ";just a comment\r\n\r\nJUMP\tlast\t0\t0\t0\t1\r\n";
    tooMany += "JUMP\tlast\t0\t0\t0\t1\r\n";

    struct Case {
        const char* name;
        QByteArray bytes;
        QString expected;
    };
    // The failure text is the count of rows read before the bad line, then " - " and that line
    // without its CRLF. For 1e40, which is beyond float range, one row ("a") was read first, so
    // the text starts "1 - ". Row 0 stays "old" even though row "a" was read, so a failed load
    // changes nothing.
    const Case cases[] = {
        {"1,001 rows", tooMany, "1000 - JUMP\tlast\t0\t0\t0\t1"},
        {"a row after 1,000 rows and a comment", tooManyAfterComment, "1000 - JUMP\tlast\t0\t0\t0\t1"},
        {"a value a Single cannot hold", "ISU\r\nJUMP\ta\t1\t1\t1\t1\r\nJUMP\tb\t1e40\r\n", "1 - JUMP\tb\t1e40"},
        {"an empty file", "", "0 - "},
    };
    for (const auto& c : cases) {
        const auto r = loadIsu(c.bytes);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.failureText.toStdString(), c.expected.toStdString()) << c.name;
        EXPECT_EQ(row(0), before) << c.name;
        EXPECT_EQ(s->LoadedRowCount, countBefore) << c.name;
    }
    // A file that does not exist is reported like an empty one, with no rows and no line.
    const auto missing = LoadPointModel(*s, s->IsuPointModel, dir.filePath("nothing.txt"));
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.failureText, "0 - ");
}

// The limit is inclusive: 1,000 rows load, and the last lands at index 999.
TEST_F(ModelFilesTest, ExactlyOneThousandRowsFit) {
    QByteArray file = "ISU\r\n";
    for (int i = 0; i < 1000; ++i) file += "JUMP\tj" + QByteArray::number(i) + "\t0\t0\t0\t1\r\n";
    ASSERT_TRUE(loadIsu(file).ok);
    EXPECT_EQ(s->LoadedRowCount, 1000);
    EXPECT_EQ(row(999).Code, "j999");
}

// The first line is a header and makes no row. The LEVEL and SEGMENT lines are stored as rows 0
// and 1 and also fill the level and segment lists from their later fields. With the two model
// rows, that makes 4 rows.
TEST_F(ModelFilesTest, EventModelsListsRowsAndDefaults) {
    const auto r = LoadEventModels(*s, write("e.txt", "header line\r\n"
                                                       "LEVEL\tSENIOR\tJUNIOR\r\n"
                                                       "SEGMENT\tLSP\t\tLFS\r\n"
                                                       "; comment\r\n"
                                                       "SENIOR\tLSP\r\n"
                                                       "JUNIOR\tLFS\t210\t105\t12\t0\t1\t1.5\t1\t1\t1\t1\t0.5\t1\t1\t2\t2\textra\r\n"));
    ASSERT_TRUE(r.ok) << r.failureText.toStdString();
    EXPECT_EQ(s->LoadedRowCount, 4);
    EXPECT_EQ(s->LevelCount, 2);
    EXPECT_EQ(s->LevelList[1], "JUNIOR");
    EXPECT_EQ(s->SegmentCount, 3);  // the empty field counts
    EXPECT_EQ(s->SegmentList[1], "");
    EXPECT_EQ(s->DanceCount, 0);
    EXPECT_EQ(s->EventModels[0].Level, "LEVEL");
    // A row with only level and segment keeps zero times and weights. Its deductions default to 1,
    // 1, 1, 2 and 2.
    const EventModel& bare = s->EventModels[2];
    EXPECT_EQ(bare.Segment, "LSP");
    EXPECT_EQ(bare.MaxTime, 0);
    EXPECT_FLOAT_EQ(bare.Weight[0], 0.0f);
    EXPECT_FLOAT_EQ(bare.FallDeduction, 1.0f);
    EXPECT_FLOAT_EQ(bare.MusicDeduction, 1.0f);
    EXPECT_FLOAT_EQ(bare.CostumeDeduction, 1.0f);
    EXPECT_FLOAT_EQ(bare.IllegalElementDeduction, 2.0f);
    EXPECT_FLOAT_EQ(bare.ExtraElementDeduction, 2.0f);
    // The "extra" field after the last known column is ignored and the load still succeeds.
    const EventModel& full = s->EventModels[3];
    EXPECT_EQ(full.MaxTime, 210);
    EXPECT_EQ(full.HalfTime, 105);
    EXPECT_EQ(full.MaxElements, 12);
    EXPECT_FLOAT_EQ(full.Weight[1], 1.5f);
    EXPECT_FLOAT_EQ(full.FallDeduction, 0.5f);
}

// The first load leaves one level, SENIOR, and one row. Neither failing load below may replace
// them.
TEST_F(ModelFilesTest, EventModelFailuresChangeNothing) {
    ASSERT_TRUE(LoadEventModels(*s, write("e.txt", "h\nLEVEL\tSENIOR\n")).ok);
    QByteArray tooMany = "h\r\n";
    for (int i = 0; i < 201; ++i) tooMany += "SENIOR\tLSP\r\n";
    const auto r1 = LoadEventModels(*s, write("e2.txt", tooMany));
    EXPECT_FALSE(r1.ok);
    // The header is not a row, so the 201st model row fails after 200 rows read.
    EXPECT_EQ(r1.failureText, "200 - SENIOR\tLSP");
    // 99999 cannot be held in the row's field. One row, the LEVEL line, was read before it.
    const auto r2 = LoadEventModels(*s, write("e3.txt", "h\nLEVEL\tX\nSENIOR\tLSP\t99999\n"));
    EXPECT_FALSE(r2.ok);
    EXPECT_EQ(r2.failureText, "1 - SENIOR\tLSP\t99999");
    EXPECT_EQ(s->LevelCount, 1);
    EXPECT_EQ(s->LevelList[0], "SENIOR");
    EXPECT_EQ(s->LoadedRowCount, 1);
}

// The same three rows are saved as each type and loaded into DuvPointModel of a fresh state. The
// type read back comes from the file's own first line, not from the target table.
TEST_F(ModelFilesTest, SavedModelsReadBackTheSameRows) {
    PointModelTable& t = s->IsuPointModel;
    t[0] = {"JUMP", "3A", 7.5f, 3.0f, 2.0f, 1.0f, 0.0f, -1.0f, -2.0f, -3.0f, 1.0f};
    t[1] = {"SPIN", "fcsp3", 2.1f, 1.5f, 1.0f, 0.5f, 0.0f, -0.3f, -0.6f, -1.0f, 0.0f};
    t[2] = {"Blues", "pat\tt", 1.1234567f, 0.25f, 0.125f, 0.0625f, 0.0f, -0.1f, -0.2f, -0.3f, 0.0f};
    for (const char* type : {"ISU", "MCOP", "DUV"}) {
        const QString path = dir.filePath(QString("%1.txt").arg(type));
        ASSERT_TRUE(SavePointModel(t, 3, path, type).ok);
        auto back = std::make_unique<SharedState>();
        QString readType;
        ASSERT_TRUE(LoadPointModel(*back, back->DuvPointModel, path, &readType).ok);
        EXPECT_EQ(readType, type);
        EXPECT_EQ(back->LoadedRowCount, 3);
        for (int i = 0; i < 3; ++i) {
            const PointModelRow& a = t[static_cast<std::size_t>(i)];
            const PointModelRow& b = back->DuvPointModel[static_cast<std::size_t>(i)];
            EXPECT_EQ(b.Group, a.Group);
            // A TAB would split the code into two fields, so it is written as a blank. The code
            // then reads back as "pat t".
            EXPECT_EQ(b.Code, i == 2 ? QString("pat t") : a.Code) << "TAB in a code becomes a blank";
            for (auto [x, y] : {std::pair{a.Base, b.Base}, {a.GoePlus3, b.GoePlus3}, {a.GoePlus2, b.GoePlus2},
                                {a.GoePlus1, b.GoePlus1}, {a.GoeMinus1, b.GoeMinus1},
                                {a.GoeMinus2, b.GoeMinus2}, {a.GoeMinus3, b.GoeMinus3}})
                EXPECT_FLOAT_EQ(x, y) << type << " row " << i;
        }
        // Extra is checked only for the ISU file.
        if (QString(type) == "ISU") {
            EXPECT_FLOAT_EQ(back->DuvPointModel[0].Extra, 1.0f);
        }
    }
    QFile f(dir.filePath("DUV.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Numbers are written in their shortest form ("7.5", "3"). The row ends with an empty field
    // before the CRLF.
    const QByteArray expected("DUV\r\nJUMP\t3A\t7.5\t3\t2\t1\t0\t-1\t-2\t-3\t\r\n");
    EXPECT_EQ(f.readAll().left(expected.size()), expected);
}

// The save fails and leaves no file, not even a partial one.
TEST_F(ModelFilesTest, SaveIntoAMissingFolderFailsAndLeavesNothing) {
    const QString path = dir.filePath("no/such/folder/ISUPointModel.txt");
    EXPECT_FALSE(SavePointModel(s->IsuPointModel, 1, path, "ISU").ok);
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace

}  // namespace duv
