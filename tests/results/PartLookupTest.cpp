// Element decoding finds each code part through the point model's index. The
// row it takes must be the one a pass over the whole table in order takes:
// the first row whose code, trimmed and in lower case, is the part and which
// serves in the segment.

#include <set>
#include <vector>

#include "ResultsTestHelpers.h"
#include "model/ModelFiles.h"
#include "model/TextHelpers.h"
#include "support/TestServices.h"

namespace duv {
namespace {

// The decoding's rule, row by row. `keys` holds each row's code trimmed and in
// lower case (worked out once: the table is large).
int ScanForPart(const SharedState& s, const std::vector<QString>& keys, const QString& part) {
    if (part.isEmpty()) return -1;
    for (int i = 0; i < s.IsuModelCount; ++i) {
        const PointModelRow& m = s.IsuPointModel[static_cast<std::size_t>(i)];
        if (keys[static_cast<std::size_t>(i)] == part &&
            ElementAllowedInSegment(m, s.SegmentRecord.EventSegment, s.SegmentRecord.DanceName))
            return i;
    }
    return -1;
}

class PartLookupTest : public ResultsTest {
protected:
    // Each row's base value is its row number plus one, so that the decoded
    // base value names the row taken.
    void numberRows() {
        for (int i = 0; i < s.IsuModelCount; ++i)
            s.IsuPointModel[static_cast<std::size_t>(i)].Base = static_cast<Single>(i + 1);
    }
    std::vector<QString> keys() const {
        std::vector<QString> out;
        for (int i = 0; i < s.IsuModelCount; ++i)
            out.push_back(TrimBlanks(s.IsuPointModel[static_cast<std::size_t>(i)].Code).toLower());
        return out;
    }
    // The row decoding takes for `code` as the element code of grid row 0;
    // -1 when the element is not found.
    int decodedRow(const QString& code) {
        g.Descr[0] = code;
        const QStringList messages = session.decodeElements(0);
        if (messages == QStringList{ElementNotFoundMessage({TrimBlanks(code)})}) return -1;
        EXPECT_TRUE(messages.isEmpty()) << messages.join(QStringLiteral(" / ")).toStdString();
        const int row = static_cast<int>(g.BaseValue(0).toDouble()) - 1;
        if (row < 0 || row >= s.IsuModelCount) {
            ADD_FAILURE() << "no row has the base value " << g.BaseValue(0).toStdString();
            return -2;
        }
        EXPECT_EQ(g.Class[0], s.IsuPointModel[static_cast<std::size_t>(row)].Group) << code.toStdString();
        return row;
    }
    // Decoding agrees with the scan for `text`, whose single part is `part`.
    void expectAgrees(const std::vector<QString>& rowKeys, const QString& text, const QString& part) {
        EXPECT_EQ(decodedRow(text), ScanForPart(s, rowKeys, part))
            << "segment " << s.SegmentRecord.EventSegment.toStdString() << " dance "
            << s.SegmentRecord.DanceName.toStdString() << " code '" << text.toStdString() << "'";
    }
    void setRows(std::initializer_list<std::pair<const char*, const char*>> rows) {
        for (const auto& [group, code] : rows) addModelRow(group, code, 0, WholeSteps);
        numberRows();
    }
};

TEST_F(PartLookupTest, EveryShippedCodeInEverySegmentTakesTheScansRow) {
    ASSERT_TRUE(LoadPointModel(s, s.IsuPointModel, SourceDataFile(QStringLiteral("ISUPointModel.txt"))).ok);
    s.IsuModelCount = s.LoadedRowCount;
    ASSERT_GT(s.IsuModelCount, 500);
    numberRows();
    const std::vector<QString> rowKeys = keys();

    std::set<QString> codes;
    std::set<QString> dances{QString()};
    for (int i = 0; i < s.IsuModelCount; ++i) {
        const PointModelRow& m = s.IsuPointModel[static_cast<std::size_t>(i)];
        codes.insert(m.Code);
        dances.insert(m.Group.toLower());
    }
    codes.insert(QStringLiteral("NoSuchCode"));

    struct Segment {
        QString code;
        QString dance;
    };
    std::vector<Segment> segments;
    for (const char* code : {"lsp", "lfs", "msp", "mfs", "psp", "pfs", "dod", "dfd", "PSP", "DFD", "xyz", ""})
        segments.push_back({QString::fromLatin1(code), QString()});
    for (const QString& dance : dances) segments.push_back({QStringLiteral("dcd"), dance});

    int found = 0;
    for (const Segment& segment : segments) {
        useSegment("", 1);
        s.SegmentRecord.EventSegment = segment.code;
        s.SegmentRecord.DanceName = segment.dance;
        const int builds = s.IsuModelIndex.builds();
        for (const QString& code : codes) {
            const QString part = code.toLower();
            expectAgrees(rowKeys, code, part);
            found += ScanForPart(s, rowKeys, part) >= 0 ? 1 : 0;
        }
        // Upper case and blanks around the code change nothing.
        const QString sample = *codes.begin();
        expectAgrees(rowKeys, QStringLiteral("  ") + sample.toUpper() + QStringLiteral(" "), sample.toLower());
        EXPECT_EQ(s.IsuModelIndex.builds(), builds) << "the index was built again for an unchanged table";
    }
    EXPECT_GT(found, 1000);  // the sweep found rows in most segments, not only misses
}

TEST_F(PartLookupTest, FirstRowThatServesTheSegmentWinsOverEarlierRowsOfOtherGroups) {
    setRows({{"SPIN", "CCoSp3"}, {"PSPIN", "ccosp3"}, {"SBSJUMP", " 3Lz  "}, {"JUMP", "3LZ"}, {"Blues", "1S1"}});
    const std::vector<QString> rowKeys = keys();
    const struct {
        const char* segment;
        const char* dance;
        const char* code;
        int row;
    } cases[] = {
        {"lfs", "", "CCoSp3", 0},   {"pfs", "", "ccosp3", 1}, {"dfd", "", "CCoSp3", -1}, {"lsp", "", "3lz", 2},
        {"psp", "", "3Lz", 2},      {"dod", "", "3lz", -1},   {"dcd", "blues", "1s1", 4}, {"dcd", "", "1S1", -1},
        {"dcd", "tango", "1s1", -1}, {"lfs", "", "1S 1", -1},
    };
    for (const auto& c : cases) {
        useSegment(c.segment, 1, 5, c.dance);
        const QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(decodedRow(code), c.row) << c.segment << " " << c.code;
        expectAgrees(rowKeys, code, code.toLower());
    }
}

TEST_F(PartLookupTest, EmptyPartsAndBlankCodesNeverMatch) {
    setRows({{"JUMP", "   "}, {"JUMP", ""}, {"JUMP", "2A"}});
    useSegment("lfs", 1);
    const auto found = [&](const char* code) {
        g.Descr[0] = QString::fromLatin1(code);
        const QStringList messages = session.decodeElements(0);
        if (messages.isEmpty()) return true;
        EXPECT_EQ(messages, QStringList{ElementNotFoundMessage({QString::fromLatin1(code)})});
        return false;
    };
    EXPECT_FALSE(found("+2a"));     // an empty first part
    EXPECT_FALSE(found("2a+ +x"));  // a blank middle part is passed over, the last one is not found
    EXPECT_TRUE(found("2a+ +2a"));
    EXPECT_EQ(g.BaseValue(0), QStringLiteral("6"));
    EXPECT_EQ(decodedRow(QStringLiteral(" 2A ")), 2);
}

TEST_F(PartLookupTest, CodesChangedBehindTheIndexAreStillFoundAsTheScanFindsThem) {
    setRows({{"JUMP", "3Lz"}, {"SBSJUMP", "3Lz"}, {"JUMP", "2T"}});
    useSegment("lfs", 1);
    ASSERT_EQ(decodedRow(QStringLiteral("3lz")), 0);

    // Changed in place, the row count unchanged and the index not told: the
    // found row no longer holds the code, and the index is built afresh.
    s.IsuPointModel[0].Code = QStringLiteral("2A");
    EXPECT_EQ(decodedRow(QStringLiteral("3lz")), 1);
    EXPECT_EQ(decodedRow(QStringLiteral("2a")), 0);

    // A row added by hand: the count shows it.
    addModelRow("JUMP", "4S", 0, WholeSteps);
    numberRows();
    EXPECT_EQ(decodedRow(QStringLiteral("4s")), 3);

    // A row dropped by hand.
    --s.IsuModelCount;
    EXPECT_EQ(decodedRow(QStringLiteral("4s")), -1);

    // Changed and told.
    s.IsuPointModel[2].Code = QStringLiteral("3Lz");
    s.IsuPointModel[1].Code = QStringLiteral("3F");
    s.IsuModelIndex.invalidate();
    EXPECT_EQ(decodedRow(QStringLiteral("3lz")), 2);
    EXPECT_EQ(decodedRow(QStringLiteral("2t")), -1);
}

}  // namespace
}  // namespace duv
