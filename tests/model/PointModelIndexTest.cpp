#include "model/PointModelIndex.h"

#include <memory>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "model/ElementValues.h"
#include "model/ModelFiles.h"
#include "support/TestServices.h"

namespace duv {

namespace {

QString ShippedModel() { return SourceDataFile(QStringLiteral("ISUPointModel.txt")); }

// The element lookups' rules, row by row in table order.
int ScanIgnoringCase(const SharedState& s, const QString& code, const QString* group = nullptr) {
    if (code.isEmpty()) return -1;
    for (int i = 0; i < s.IsuModelCount; ++i) {
        const PointModelRow& row = s.IsuPointModel[static_cast<std::size_t>(i)];
        if (group != nullptr && row.Group != *group) continue;
        if (row.Code.size() == code.size() && row.Code.compare(code, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

int ScanExact(const SharedState& s, const QString& group, const QString& code) {
    if (code.isEmpty()) return -1;
    for (int i = 0; i < s.IsuModelCount; ++i) {
        const PointModelRow& row = s.IsuPointModel[static_cast<std::size_t>(i)];
        if (row.Group == group && row.Code == code) return i;
    }
    return -1;
}

// Every way the index is asked for `code` agrees with the scan.
void ExpectAgrees(SharedState& s, const QString& code, const QString& group) {
    const PointModelIndex& index = s.IsuModelIndex.refresh(s.IsuPointModel, s.IsuModelCount);
    EXPECT_EQ(index.firstIgnoringCase(code), ScanIgnoringCase(s, code)) << code.toStdString();
    EXPECT_EQ(index.firstInGroupIgnoringCase(group, code), ScanIgnoringCase(s, code, &group))
        << group.toStdString() << " " << code.toStdString();
    EXPECT_EQ(index.firstExactInGroup(group, code), ScanExact(s, group, code))
        << group.toStdString() << " " << code.toStdString();
}

struct IndexTest : ::testing::Test {
    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    SharedState& s = *state;

    void setRows(std::initializer_list<std::pair<const char*, const char*>> rows) {
        int i = 0;
        for (const auto& [group, code] : rows) {
            PointModelRow& row = s.IsuPointModel[static_cast<std::size_t>(i)];
            row = PointModelRow{};
            row.Group = QString::fromLatin1(group);
            row.Code = QString::fromLatin1(code);
            row.Base = static_cast<Single>(i + 1);  // the row shows in the value
            row.GoeZero = static_cast<Single>(100 + i);
            ++i;
        }
        s.IsuModelCount = static_cast<Integer>(i);
    }
    // The row a whole-code lookup of the kind matched; -1 when none.
    int stationRow(const char* kind, const QString& code, const char* segment = "LFS") {
        StationElementPoints(s, QString::fromLatin1(kind), code, 0, QString::fromLatin1(segment));
        return s.LastModelRow;
    }
};

TEST_F(IndexTest, AgreesWithTheScanForEveryCodeOfTheShippedModel) {
    ASSERT_TRUE(LoadPointModel(s, s.IsuPointModel, ShippedModel()).ok);
    s.IsuModelCount = s.LoadedRowCount;
    ASSERT_GT(s.IsuModelCount, 600);
    for (int i = 0; i < s.IsuModelCount; ++i) {
        const PointModelRow& row = s.IsuPointModel[static_cast<std::size_t>(i)];
        for (const QString& code : {row.Code, row.Code.toUpper(), row.Code.toLower(), row.Code + "x"})
            ExpectAgrees(s, code, row.Group);
    }
    // Through the lookups: each code values at the first row that holds it.
    for (int i = 0; i < s.IsuModelCount; ++i) {
        const QString code = s.IsuPointModel[static_cast<std::size_t>(i)].Code.toUpper();
        s.LastModelRow = NoModelRow;
        SpinPoints(s, code, 0);
        EXPECT_EQ(s.LastModelRow, ScanIgnoringCase(s, code)) << code.toStdString();
    }
}

TEST_F(IndexTest, DuplicatesCaseVariantsAndEmptyCodes) {
    setRows({{"SPIN", ""}, {"JUMP", "3a"}, {"SBSJUMP", "3A"}, {"JUMP", "3A"}, {"Blues", "1Bl"}, {"Blues", "1BL"},
             {"", "noGroup"}});
    ExpectAgrees(s, "3A", "JUMP");
    ExpectAgrees(s, "3A", "SBSJUMP");
    ExpectAgrees(s, "1bl", "Blues");
    ExpectAgrees(s, "1BL", "Blues");
    ExpectAgrees(s, "NOGROUP", "");
    ExpectAgrees(s, "", "SPIN");  // an empty code is never found

    const PointModelIndex& index = s.IsuModelIndex.refresh(s.IsuPointModel, s.IsuModelCount);
    EXPECT_EQ(index.firstIgnoringCase("3A"), 1);              // the first of three
    EXPECT_EQ(index.firstInGroupIgnoringCase("SBSJUMP", "3a"), 2);
    EXPECT_EQ(index.firstExactInGroup("JUMP", "3A"), 3);      // case counts
    EXPECT_EQ(index.firstExactInGroup("Blues", "1BL"), 5);

    // Pairs prefer the side-by-side row; singles the first jump row.
    EXPECT_EQ(stationRow("JUMP", "3A", "PFS"), 2);
    EXPECT_EQ(stationRow("JUMP", "3A", "LFS"), 1);
    // The compulsory dance: the code exactly, under the dance exactly.
    s.SelectedDance = "Blues";
    EXPECT_EQ(stationRow("CDSEQ", "1BL", "DCD"), 5);
    EXPECT_EQ(stationRow("CDSEQ", "1bL", "DCD"), NoModelRow);
    s.SelectedDance = "blues";
    EXPECT_EQ(stationRow("CDSEQ", "1Bl", "DCD"), NoModelRow);
    EXPECT_EQ(stationRow("SPIN", "", "LFS"), NoModelRow);
}

// The index folds case as the comparison does, for every pair of characters
// the model files can hold.
TEST_F(IndexTest, CaseFoldingMatchesTheComparisonForWindows1252Characters) {
    QString all;
    for (int b = 1; b < 256; ++b) all += QString::fromLatin1(QByteArray(1, static_cast<char>(b)));
    all += QStringLiteral("\u20ac\u0160\u0161\u0152\u0153\u017d\u017e\u0178\u212a\u00b5\u039c\u03bc");
    int mismatches = 0;
    for (const QChar a : all)
        for (const QChar b : all) {
            const bool compared = QString(a).compare(QString(b), Qt::CaseInsensitive) == 0;
            const bool folded = PointModelIndex::foldedKey(QString(a)) == PointModelIndex::foldedKey(QString(b));
            if (compared != folded) ++mismatches;
        }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(IndexTest, CodesWithSurrogatesAreComparedRowByRow) {
    setRows({{"SPIN", "A"}, {"SPIN", "\xf0"}});
    s.IsuPointModel[1].Code = QString::fromUtf8("sp\xf0\x90\x90\x80");  // U+10400, upper case Deseret
    s.IsuModelIndex.invalidate();
    const QString lower = QString::fromUtf8("SP\xf0\x90\x90\xa8");  // its lower case
    EXPECT_FALSE(s.IsuModelIndex.refresh(s.IsuPointModel, s.IsuModelCount).exact(lower));
    EXPECT_EQ(stationRow("SPIN", lower), ScanIgnoringCase(s, lower));
    EXPECT_EQ(stationRow("SPIN", "a"), 0);
}

TEST_F(IndexTest, RowsChangedByHandAreSeen) {
    setRows({{"SPIN", "Sp"}, {"SPIN", "Sp3"}, {"SEQN", "St"}});
    EXPECT_EQ(stationRow("SPIN", "sp3"), 1);
    const int builds = s.IsuModelIndex.builds();

    // A row added: the count changed.
    s.IsuPointModel[3].Group = "SPIN";
    s.IsuPointModel[3].Code = "New";
    s.IsuModelCount = 4;
    EXPECT_EQ(stationRow("SPIN", "new"), 3);
    // The found row holds another code now.
    s.IsuPointModel[1].Code = "Other";
    EXPECT_EQ(stationRow("SPIN", "sp3"), NoModelRow);
    EXPECT_EQ(stationRow("SPIN", "other"), 1);
    // An earlier row takes a code: whoever writes says so.
    s.IsuPointModel[0].Code = "other";
    s.IsuModelIndex.invalidate();
    EXPECT_EQ(stationRow("SPIN", "OTHER"), 0);
    EXPECT_GT(s.IsuModelIndex.builds(), builds);
}

TEST_F(IndexTest, ReadBuildsTheIndexAndAFailedReadLeavesTheOldOne) {
    ASSERT_TRUE(LoadPointModel(s, s.IsuPointModel, ShippedModel()).ok);
    s.IsuModelCount = s.LoadedRowCount;
    const int builds = s.IsuModelIndex.builds();
    EXPECT_EQ(builds, 1);  // built by the read
    const int found = stationRow("SPIN", "FCOSP3");
    ASSERT_GE(found, 0);
    EXPECT_EQ(s.IsuModelIndex.builds(), builds);  // used, not rebuilt

    QTemporaryDir dir;
    const QString bad = dir.filePath("ISUPointModel.txt");
    {
        QFile f(bad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ISU\r\nSPIN\tNEW1\t1\t1\t1\t1\t1\t1\t1\t0\r\nSPIN\tNEW2\t1e40\r\n");
    }
    EXPECT_FALSE(LoadPointModel(s, s.IsuPointModel, bad).ok);
    EXPECT_EQ(stationRow("SPIN", "FCOSP3"), found);
    EXPECT_EQ(stationRow("SPIN", "NEW1"), NoModelRow);
    EXPECT_EQ(s.IsuModelIndex.builds(), builds);

    // A good read of another model replaces it.
    const QString good = dir.filePath("Small.txt");
    {
        QFile f(good);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ISU\r\nSPIN\tNEW1\t1\t1\t1\t2\t1\t1\t1\t0\r\n");
    }
    ASSERT_TRUE(LoadPointModel(s, s.IsuPointModel, good).ok);
    s.IsuModelCount = s.LoadedRowCount;
    EXPECT_EQ(stationRow("SPIN", "new1"), 0);
    EXPECT_EQ(stationRow("SPIN", "FCOSP3"), NoModelRow);
    // Reading the other table leaves the ISU index alone.
    ASSERT_TRUE(LoadPointModel(s, s.DuvPointModel, ShippedModel()).ok);
    EXPECT_EQ(stationRow("SPIN", "new1"), 0);
}

}  // namespace

}  // namespace duv
