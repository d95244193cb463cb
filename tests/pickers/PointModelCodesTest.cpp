// Every code a picker can hand back must be found in the project's ISU point
// model by the element values, under the groups the stations look in.

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "model/ElementValues.h"
#include "model/ModelFiles.h"
#include "pickers/Pickers.h"
#include "support/TestServices.h"

namespace duv {

namespace {

// A segment code a station may pass, with the groups under which the matched point-model row is
// allowed to sit for that segment.
struct Discipline {
    const char* segment;  // a segment code of the discipline
    std::set<QString> groups;
};

// Ties a picker kind to the disciplines whose stations look its codes up. A kind has no entry for
// a discipline it doesn't belong to.
struct KindGroups {
    const char* kind;
    std::vector<Discipline> disciplines;
};

// Needs one row per picker kind: the first test compares its size with PickerKinds(), so a picker
// added without a row here fails.
const KindGroups kKinds[] = {
    {"JUMP", {{"LSP", {"JUMP"}}, {"PSP", {"SBSJUMP"}}}},
    {"SPIN", {{"LSP", {"SPIN"}}, {"PSP", {"SBSSPIN"}}}},
    {"SEQN", {{"LSP", {"SEQN"}}, {"PSP", {"PSEQN"}}}},
    {"MITF", {{"LSP", {"MITF"}}}},
    {"CM", {{"LSP", {"CM"}}}},
    {"PLIFT", {{"PSP", {"PLIFT", "TWIST"}}}},
    {"PSPIN", {{"PSP", {"PSPIN"}}}},
    {"THROW", {{"PSP", {"THROW"}}}},
    {"DEATHSP", {{"PSP", {"DEATHSP"}}}},
    {"DLIFT", {{"DFD", {"DLIFT", "ODLIFT", "FDLIFT"}}}},
    {"DSPIN", {{"DFD", {"DSPIN", "ODSPIN", "FDSPIN"}}}},
    {"DSEQN", {{"DFD", {"DSTEP", "ODSTEP", "FDSTEP"}}}},
    {"TWIZZLE", {{"DFD", {"TWIZZLE"}}}},
};

class PickerCodesInPointModel : public ::testing::Test {
protected:
    // LoadPointModel reports its row count in LoadedRowCount, and it is copied into IsuModelCount
    // because matched() bounds the row index by that count.
    void SetUp() override {
        const ModelFileResult r =
            LoadPointModel(*s, s->IsuPointModel, SourceDataFile(QStringLiteral("ISUPointModel.txt")));
        ASSERT_TRUE(r.ok) << r.failureText.toStdString();
        s->IsuModelCount = s->LoadedRowCount;
        ASSERT_GT(s->IsuModelCount, 0);
    }

    // The row the last lookup matched, or nullptr.
    const PointModelRow* matched() const {
        // LastModelRow is written by the lookups. Any index outside the loaded rows, NoModelRow
        // included, counts as no match.
        const int row = s->LastModelRow;
        if (row < 0 || row >= s->IsuModelCount) return nullptr;
        return &s->IsuPointModel[static_cast<std::size_t>(row)];
    }

    // Each test gets its own freshly built state, so no match is left over from another test.
    std::unique_ptr<SharedState> s = std::make_unique<SharedState>();
};

}  // namespace

TEST_F(PickerCodesInPointModel, EveryCodeOfEveryPickerIsFound) {
    ASSERT_EQ(PickerKinds().size(), std::size(kKinds));
    int checked = 0;
    for (const KindGroups& k : kKinds) {
        const QStringList codes = PickerCodes(k.kind, *s);
        EXPECT_FALSE(codes.isEmpty()) << k.kind;
        for (const QString& code : codes) {
            SCOPED_TRACE(std::string(k.kind) + " " + code.toStdString());
            ++checked;

            // The row is reset first, so the row read back below can only have come from this call
            // and not from the previous code.
            s->LastModelRow = NoModelRow;
            const Single base = ElementPoints(*s, k.kind, code, 0);
            const PointModelRow* row = matched();
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->Code.compare(code, Qt::CaseInsensitive), 0) << row->Code.toStdString();
            if (QString(k.kind) != QLatin1String("DLIFT")) {
                EXPECT_EQ(base, row->Base);  // a dance lift counts 0.7 of its base
            } else {
                EXPECT_GT(base, 0.0f);
            }

            for (const Discipline& d : k.disciplines) {
                // The points returned here are ignored. Only the matched row is checked: its code,
                // and that its Group is one allowed for this segment.
                StationElementPoints(*s, k.kind, code, 0, d.segment);
                row = matched();
                ASSERT_NE(row, nullptr) << d.segment;
                EXPECT_EQ(row->Code.compare(code, Qt::CaseInsensitive), 0);
                EXPECT_TRUE(d.groups.count(row->Group)) << d.segment << " found under " << row->Group.toStdString();
            }
        }
    }
    // 44 + 100 + 16 + 43 + 48 + 36 + 10 + 30 + 20 + 36 + 10 + 35 + 5
    EXPECT_EQ(checked, 433);
}

// Codes assembled from parts. The flags set by ElementPoints must tell a sequence from a
// combination: "2A+1T+1R+seq" expects SequenceFlag set and CombinationFlag clear, while "BH+Wz+HR"
// expects the reverse.
TEST_F(PickerCodesInPointModel, BuiltCodesAreValuedPartByPart) {
    const struct {
        const char* kind;
        const char* code;
        bool sequence;
    } cases[] = {
        {"JUMP", "3L+3T+comb", false},
        {"JUMP", "2A+1T+1R+seq", true},
        {"JUMP", "BH+Wz+HR", false},
        {"DLIFT", "stali4+slli+comb", false},
    };
    for (const auto& c : cases) {
        s->LastModelRow = NoModelRow;
        const Single points = ElementPoints(*s, c.kind, c.code, 0);
        EXPECT_GT(points, 0.0f) << c.code;
        EXPECT_NE(matched(), nullptr) << c.code;
        EXPECT_EQ(IsSet(s->SequenceFlag), c.sequence) << c.code;
        // Several parts, or a closing "+comb", make a combination.
        EXPECT_EQ(IsSet(s->CombinationFlag), !c.sequence) << c.code;
    }
}

}  // namespace duv
