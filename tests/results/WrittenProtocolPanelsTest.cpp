// Panel results of small segments written by the protocol writer and read back
// through the results session, for singles, pairs, free dance and a
// compulsory dance under each trimming method, against values worked out by
// hand.
//
// Every discipline's second skater has the same grades and marks from five
// judges J1..J5 (only the codes, base values, GoE steps, factors and the
// deduction differ); the first skater is a plain one the session shows first.
// Each point-model row gives step x grade GoE points, so a row's panel GoE is
// step x (mean of the counted grades).
//
// Grades          J1 J2 J3 J4 J5
//   E1 (row 0)     2  2  0  1 -1
//   E2 (row 1)     0 -1 -1  0 -3
//   E3 (row 2)     2  2  1 -1  1
// Marks            J1    J2    J3    J4    J5
//   C1 (row 15)   6.00  6.25  6.25  7.50  5.75
//   C2 (row 16)   5.50  6.00  6.00  6.25  6.50
//   C3 (row 17)   7.00  7.00  7.50  7.75  8.00
//   C4 (row 18)   6.75  6.50  6.50  6.75  7.00
//   C5 (row 19)   6.00  6.00  6.00  5.00  6.25   (not in the compulsory dance)
//
// Mean: nothing excluded.
//   E1 4/5 = 0.8   E2 -5/5 = -1   E3 5/5 = 1
//   C1 6.350  C2 6.050  C3 7.450  C4 6.700  C5 5.850
// STM and DTM (one pass each): the highest (first of equal ones) and the lowest.
//   E1 J1, J5 out: (2 + 0 + 1)/3 = 1      E2 J1, J5 out: (-1 - 1 + 0)/3 = -2/3
//   E3 J1, J4 out: (2 + 1 + 1)/3 = 4/3
//   C1 7.50, 5.75 out: 18.50/3 = 6.167    C2 6.50, 5.50 out: 18.25/3 = 6.083
//   C3 8.00, J1's 7.00 out: 22.25/3 = 7.417   C4 7.00, J2's 6.50 out: 20/3 = 6.667
//   C5 6.25, 5.00 out: 6.000
// Med: five judges, (5 - 1)/2 = 2 passes of the above, the median is left.
//   E1 J4: 1   E2 J3: -1   E3 J5: 1
//   C1 J3 6.25   C2 J3 6.00   C3 J3 7.50   C4 J4 6.75   C5 J3 6.00
// Maj: only the modal value stays (the lowest of equal counts).
//   E1 mode 2 (two judges): 2   E2 -1 and 0 twice each, mode -1: -1
//   E3 1 and 2 twice each, mode 1: 1
//   C1 6.25   C2 6.00   C3 7.00   C5 6.00
//   C4 6.50 and 6.75 twice each: smoothed counts 6.25:2 6.50:4 6.75:5 7.00:3
//      7.25:1, mode 6.75, which J1 and J4 gave: 6.75
// Anom: elements keep the modal grade only (a neighbouring grade needs three
//   judges, which five judges cannot give beside a mode of two): as Maj.
//   Components keep the marks within 0.5 of the mode (the bounds included):
//   C1 M 6.25, 7.50 out: 24.25/4 = 6.0625 -> 6.063   C2 M 6.00, none out: 6.050
//   C3 M 7.00, 7.75 and 8.00 out: 21.50/3 = 7.167     C4 M 6.75, none out: 6.700
//   C5 M 6.00, 5.00 out: 24.25/4 = 6.063
//
// Component sums (each row mean shown to three decimals):
//           C1..C5   C1..C4
//   Mean    32.400   26.550
//   STM     32.334   26.334
//   Med     32.500   26.500
//   Maj     32.000   26.000
//   Anom    32.043   25.980
// Panel total = base values + shown element GoE means + factor x component sum
// - deduction.

#include <array>
#include <memory>
#include <ostream>

#include <QTemporaryDir>

#include "ResultsTestHelpers.h"
#include "model/ProtocolWriter.h"

namespace duv {
namespace {

constexpr int Judges = 5;
constexpr int ElementsTested = 3;

struct WrittenElement {
    const char* group;
    const char* code;
    Single base;
    Single step;  // GoE points per grade
};

struct Discipline {
    const char* code;
    const char* danceName;
    std::array<WrittenElement, ElementsTested> elements;
    int components;
    Single factor;
    Single deduction;
};

// Singles: bases 6.00 + 3.50 + 3.30 = 12.80, steps 1.0 / 0.5 / 0.7, factor 1.6, deduction 1.
const Discipline Singles{"lfs", "",
                         {{{"JUMP", "3Lz", 6.0f, 1.0f}, {"SPIN", "CCoSp4", 3.5f, 0.5f}, {"SEQN", "StSq3", 3.3f, 0.7f}}},
                         5, 1.6f, 1.0f};
// Pairs: bases 5.50 + 3.20 + 6.50 = 15.20, steps 0.7 / 0.5 / 1.0, factor 1.6, deduction 2.
const Discipline Pairs{"pfs", "",
                       {{{"TWIST", "3Tw3", 5.5f, 0.7f}, {"DEATHSP", "BoDs3", 3.2f, 0.5f}, {"PLIFT", "5ALi4", 6.5f, 1.0f}}},
                       5, 1.6f, 2.0f};
// Free dance: bases 3.00 + 3.80 + 7.50 = 14.30, steps 0.5 / 0.7 / 1.0, factor 1.2, deduction 1.
const Discipline FreeDance{"dfd", "",
                           {{{"DLIFT", "StaLi4", 3.0f, 0.5f}, {"TWIZZLE", "SyTw4", 3.8f, 0.7f}, {"DSTEP", "MiSt3", 7.5f, 1.0f}}},
                           5, 1.2f, 1.0f};
// Compulsory dance "Blues": bases 4.00 + 3.00 + 2.50 = 9.50, steps 0.5 / 0.3 / 0.5,
// four components, factor 0.8, deduction 1.
const Discipline CompulsoryDance{"dcd", "Blues",
                                 {{{"Blues", "1Bl", 4.0f, 0.5f}, {"Blues", "2Bl", 3.0f, 0.3f}, {"Blues", "3Bl", 2.5f, 0.5f}}},
                                 4, 0.8f, 1.0f};

constexpr int TestedGrades[ElementsTested][Judges] = {{2, 2, 0, 1, -1}, {0, -1, -1, 0, -3}, {2, 2, 1, -1, 1}};
constexpr Single TestedMarks[5][Judges] = {{6.00f, 6.25f, 6.25f, 7.50f, 5.75f},
                                           {5.50f, 6.00f, 6.00f, 6.25f, 6.50f},
                                           {7.00f, 7.00f, 7.50f, 7.75f, 8.00f},
                                           {6.75f, 6.50f, 6.50f, 6.75f, 7.00f},
                                           {6.00f, 6.00f, 6.00f, 5.00f, 6.25f}};

struct PanelCase {
    const Discipline* discipline;
    TrimMethodType method;
    const char* methodName;
    const char* panelTotal;   // AveTotal
    const char* firstGoe;     // QualAve of row 0 (E1)
    const char* thirdMark;    // QualAve of row 17 (C3)
};

void PrintTo(const PanelCase& c, std::ostream* os) { *os << c.discipline->code << ' ' << c.methodName; }

// E1's panel GoE is step x (0.8 | 1 | 1 | 1 | 2 | 2) for Mean | STM | DTM | Med | Maj | Anom.
const PanelCase Cases[] = {
    // Singles. Element GoE means: Mean 0.800 - 0.500 + 0.700 = 1.000;
    // STM 1.000 - 0.333 + 0.933 = 1.600; Med 1.000 - 0.500 + 0.700 = 1.200;
    // Maj and Anom 2.000 - 0.500 + 0.700 = 2.200.
    // Mean 12.80 + 1.000 + 1.6 x 32.400 - 1 = 64.64
    {&Singles, TrimMethodType::Mean, "Mean", "64.64", "0.800", "7.450"},
    // STM 12.80 + 1.600 + 1.6 x 32.334 - 1 = 65.1344
    {&Singles, TrimMethodType::STM, "STM", "65.13", "1.000", "7.417"},
    {&Singles, TrimMethodType::DTM, "DTM", "65.13", "1.000", "7.417"},
    // Med 12.80 + 1.200 + 1.6 x 32.500 - 1 = 65.00
    {&Singles, TrimMethodType::Med, "Med", "65.00", "1.000", "7.500"},
    // Anom 12.80 + 2.200 + 1.6 x 32.043 - 1 = 65.2688
    {&Singles, TrimMethodType::Anom, "Anom", "65.27", "2.000", "7.167"},
    // Maj 12.80 + 2.200 + 1.6 x 32.000 - 1 = 65.20
    {&Singles, TrimMethodType::Maj, "Maj", "65.20", "2.000", "7.000"},

    // Pairs. Element GoE means: Mean 0.560 - 0.500 + 1.000 = 1.060;
    // STM 0.700 - 0.333 + 1.333 = 1.700; Med 0.700 - 0.500 + 1.000 = 1.200;
    // Maj and Anom 1.400 - 0.500 + 1.000 = 1.900.
    // Mean 15.20 + 1.060 + 1.6 x 32.400 - 2 = 66.10
    {&Pairs, TrimMethodType::Mean, "Mean", "66.10", "0.560", "7.450"},
    // STM 15.20 + 1.700 + 1.6 x 32.334 - 2 = 66.6344
    {&Pairs, TrimMethodType::STM, "STM", "66.63", "0.700", "7.417"},
    {&Pairs, TrimMethodType::DTM, "DTM", "66.63", "0.700", "7.417"},
    // Med 15.20 + 1.200 + 1.6 x 32.500 - 2 = 66.40
    {&Pairs, TrimMethodType::Med, "Med", "66.40", "0.700", "7.500"},
    // Anom 15.20 + 1.900 + 1.6 x 32.043 - 2 = 66.3688
    {&Pairs, TrimMethodType::Anom, "Anom", "66.37", "1.400", "7.167"},
    // Maj 15.20 + 1.900 + 1.6 x 32.000 - 2 = 66.30
    {&Pairs, TrimMethodType::Maj, "Maj", "66.30", "1.400", "7.000"},

    // Free dance. Element GoE means: Mean 0.400 - 0.700 + 1.000 = 0.700;
    // STM 0.500 - 0.467 + 1.333 = 1.366; Med 0.500 - 0.700 + 1.000 = 0.800;
    // Maj and Anom 1.000 - 0.700 + 1.000 = 1.300.
    // Mean 14.30 + 0.700 + 1.2 x 32.400 - 1 = 52.88
    {&FreeDance, TrimMethodType::Mean, "Mean", "52.88", "0.400", "7.450"},
    // STM 14.30 + 1.366 + 1.2 x 32.334 - 1 = 53.4668
    {&FreeDance, TrimMethodType::STM, "STM", "53.47", "0.500", "7.417"},
    {&FreeDance, TrimMethodType::DTM, "DTM", "53.47", "0.500", "7.417"},
    // Med 14.30 + 0.800 + 1.2 x 32.500 - 1 = 53.10
    {&FreeDance, TrimMethodType::Med, "Med", "53.10", "0.500", "7.500"},
    // Anom 14.30 + 1.300 + 1.2 x 32.043 - 1 = 53.0516
    {&FreeDance, TrimMethodType::Anom, "Anom", "53.05", "1.000", "7.167"},
    // Maj 14.30 + 1.300 + 1.2 x 32.000 - 1 = 53.00
    {&FreeDance, TrimMethodType::Maj, "Maj", "53.00", "1.000", "7.000"},

    // Compulsory dance, components C1..C4 only. Element GoE means:
    // Mean 0.400 - 0.300 + 0.500 = 0.600; STM 0.500 - 0.200 + 0.667 = 0.967;
    // Med 0.500 - 0.300 + 0.500 = 0.700; Maj and Anom 1.000 - 0.300 + 0.500 = 1.200.
    // Mean 9.50 + 0.600 + 0.8 x 26.550 - 1 = 30.34
    {&CompulsoryDance, TrimMethodType::Mean, "Mean", "30.34", "0.400", "7.450"},
    // STM 9.50 + 0.967 + 0.8 x 26.334 - 1 = 30.5342
    {&CompulsoryDance, TrimMethodType::STM, "STM", "30.53", "0.500", "7.417"},
    {&CompulsoryDance, TrimMethodType::DTM, "DTM", "30.53", "0.500", "7.417"},
    // Med 9.50 + 0.700 + 0.8 x 26.500 - 1 = 30.40
    {&CompulsoryDance, TrimMethodType::Med, "Med", "30.40", "0.500", "7.500"},
    // Anom 9.50 + 1.200 + 0.8 x 25.980 - 1 = 30.484
    {&CompulsoryDance, TrimMethodType::Anom, "Anom", "30.48", "1.000", "7.167"},
    // Maj 9.50 + 1.200 + 0.8 x 26.000 - 1 = 30.50
    {&CompulsoryDance, TrimMethodType::Maj, "Maj", "30.50", "1.000", "7.000"},
};

Goe Steps(Single step) { return {3 * step, 2 * step, step, 0, -step, -2 * step, -3 * step}; }

class WrittenProtocolPanelsTest : public ResultsTest, public ::testing::WithParamInterface<PanelCase> {
protected:
    // Writes the discipline's segment with the project's writer from a state of
    // its own, so the session's state only sees what it reads back.
    QString writeSegment(const Discipline& d) {
        auto w = std::make_unique<SharedState>();
        SegmentRecordType& seg = w->SegmentRecord;
        seg.Competition = QStringLiteral("Club Trophy");
        seg.CompetitionDate = 45000.5;
        seg.EventSegment = QString::fromLatin1(d.code);
        seg.DanceName = QString::fromLatin1(d.danceName);
        seg.NumJudges = Judges;
        seg.NumSkaters = 2;
        seg.MaxElements = ElementsTested;
        seg.NumComponents = static_cast<Integer>(d.components);
        for (int i = 0; i < 2; ++i) {
            SkaterRecord& sk = seg.Skaters[static_cast<std::size_t>(i)];
            const bool tested = i == 1;
            sk.Name = tested ? QStringLiteral("Tested Skater") : QStringLiteral("Plain Skater");
            sk.Partner = QStringLiteral("Some Partner");
            sk.Place = static_cast<Integer>(i + 1);
            sk.Total = tested ? 50.0f : 60.0f;  // the writer lists the skaters by total
            sk.Deduction = tested ? d.deduction : 0.0f;
            sk.NumElements = ElementsTested;
            for (int k = 0; k < ElementsTested; ++k) {
                ElementRecord& e = sk.Elements[static_cast<std::size_t>(k)];
                e.Code = QString::fromLatin1(d.elements[static_cast<std::size_t>(k)].code);
                e.Base = d.elements[static_cast<std::size_t>(k)].base;
                for (int j = 0; j < Judges; ++j)
                    e.Grade[static_cast<std::size_t>(j)] = static_cast<Integer>(tested ? TestedGrades[k][j] : 0);
            }
            for (int c = 0; c < d.components; ++c) {
                ComponentRecord& comp = sk.Components[static_cast<std::size_t>(c)];
                comp.Factor = d.factor;
                for (int j = 0; j < Judges; ++j)
                    comp.Mark[static_cast<std::size_t>(j)] = tested ? TestedMarks[c][j] : 6.0f;
            }
        }
        const QString path = dir.filePath(QStringLiteral("protocol.txt"));
        const ProtocolWriteResult written = AppendProtocol(*w, path);
        EXPECT_TRUE(written.ok) << written.messages.join(QLatin1Char(' ')).toStdString();
        return path;
    }

    void addPointModel(const Discipline& d) {
        for (const WrittenElement& e : d.elements) addModelRow(e.group, e.code, e.base, Steps(e.step));
    }

    QTemporaryDir dir;
};

TEST_P(WrittenProtocolPanelsTest, PanelMatchesHandWorkedValues) {
    const PanelCase& c = GetParam();
    const Discipline& d = *c.discipline;
    ASSERT_TRUE(dir.isValid());
    // Every discipline's rows are in the model, as in a real point model: the
    // segment must pick its own.
    for (const Discipline* other : {&Singles, &Pairs, &FreeDance, &CompulsoryDance}) addPointModel(*other);

    EXPECT_TRUE(session.openProtocol(writeSegment(d)).isEmpty());
    ASSERT_EQ(s.SegmentRecord.EventSegment, QString::fromLatin1(d.code));
    ASSERT_EQ(s.SegmentRecord.NumSkaters, 2);
    ASSERT_EQ(r.SkaterList.size(), 2);
    EXPECT_EQ(s.ComponentRowCount, d.components);

    r.TrimMethod = c.method;
    EXPECT_TRUE(session.selectSkaterEntry(1).isEmpty());
    ASSERT_EQ(s.CurrentSkaterName, QStringLiteral("Tested Skater"));
    EXPECT_EQ(g.Text2, FormatFixed(d.deduction, 2));
    for (int k = 0; k < ElementsTested; ++k)
        EXPECT_EQ(g.Class[static_cast<std::size_t>(k)], QString::fromLatin1(d.elements[static_cast<std::size_t>(k)].group))
            << "row " << k;

    EXPECT_EQ(g.QualAve[0], QString::fromLatin1(c.firstGoe));
    EXPECT_EQ(g.QualAve[FirstComponentRow + 2], QString::fromLatin1(c.thirdMark));
    EXPECT_EQ(g.AveTotal, QString::fromLatin1(c.panelTotal));
    EXPECT_NEAR(r.PanelTotal[1], QString::fromLatin1(c.panelTotal).toDouble(), 0.005);
    // A compulsory dance has no fifth component row in the panel.
    EXPECT_EQ(g.QualAve[FirstComponentRow + 4].isEmpty(), d.components == 4);
}

INSTANTIATE_TEST_SUITE_P(DisciplinesAndMethods, WrittenProtocolPanelsTest, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<PanelCase>& info) {
                             return QString::fromLatin1(info.param.discipline->code).toUpper().toStdString() +
                                    '_' + info.param.methodName;
                         });

}  // namespace
}  // namespace duv
