// Opening a protocol checks every block of the file without keeping what it
// reads, and reads the segment it loads into the record. Both walks must
// take exactly the blocks the reader took before it read files in one pass
// (tests/model/ReferenceProtocolReader.h): on every input the check, the
// read and the reference give the same verdict and the same rest of line,
// and the read and the reference the same record. The inputs: a table of
// damages, and systematic changes of the real event's blocks and of blocks
// in the 2003, USA03 and compulsory-dance layouts (every line cut, every
// field replaced by each of a set of hostile texts, the counts raised past
// the tables, line ends changed), then whole files changed line by line.

#include <gtest/gtest.h>

#include <bit>
#include <cctype>
#include <cmath>
#include <functional>
#include <memory>
#include <tuple>
#include <utility>

#include <QBuffer>
#include <QFile>

#include "ProtocolFixtures.h"
#include "ReferenceProtocolReader.h"
#include "model/ByteFields.h"
#include "model/Numbers.h"
#include "model/ProtocolBlock.h"
#include "model/ProtocolReader.h"
#include "model/ProtocolScanner.h"
#include "model/SegmentMerge.h"
#include "model/Ansi.h"
#include "model/TextHelpers.h"
#include "support/TestServices.h"

namespace duv {

using namespace fixtures;

namespace {

// --- what a read ends with ---------------------------------------------------

// Where two records first differ ("" where they do not): every field,
// numbers by their bits.
class RecordDifference {
public:
    RecordDifference(const SegmentRecordType& a, const SegmentRecordType& b) { compare(a, b); }
    const std::string& text() const { return where_; }

private:
    template <typename T>
    void same(const T& x, const T& y, const char* what, std::size_t i = 0, std::size_t k = 0) {
        if (!where_.empty()) return;
        bool equal = false;
        if constexpr (std::is_same_v<T, Single>)
            equal = std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
        else if constexpr (std::is_same_v<T, double>)
            equal = std::bit_cast<std::uint64_t>(x) == std::bit_cast<std::uint64_t>(y);
        else
            equal = x == y;
        if (!equal) where_ = std::string(what) + " of skater " + std::to_string(i) + " item " + std::to_string(k);
    }
    template <typename T, std::size_t N>
    void same(const std::array<T, N>& x, const std::array<T, N>& y, const char* what, std::size_t i = 0) {
        for (std::size_t k = 0; k < N; ++k) same(x[k], y[k], what, i, k);
    }
    void compare(const SegmentRecordType& a, const SegmentRecordType& b) {
        same(a.Competition, b.Competition, "Competition");
        same(a.CompetitionDate, b.CompetitionDate, "CompetitionDate");
        same(a.EventLevel, b.EventLevel, "EventLevel");
        same(a.EventSegment, b.EventSegment, "EventSegment");
        same(a.DanceName, b.DanceName, "DanceName");
        same(a.NumJudges, b.NumJudges, "NumJudges");
        same(a.NumSkaters, b.NumSkaters, "NumSkaters");
        same(a.MaxElements, b.MaxElements, "MaxElements");
        same(a.NumComponents, b.NumComponents, "NumComponents");
        same(a.SetBiasChanged, b.SetBiasChanged, "SetBiasChanged");
        for (std::size_t i = 0; i < a.Skaters.size(); ++i) {
            const SkaterRecord& x = a.Skaters[i];
            const SkaterRecord& y = b.Skaters[i];
            same(x.Name, y.Name, "Name", i);
            same(x.Partner, y.Partner, "Partner", i);
            same(x.Club, y.Club, "Club", i);
            same(x.Place, y.Place, "Place", i);
            same(x.Total, y.Total, "Total", i);
            same(x.ElementScore, y.ElementScore, "ElementScore", i);
            same(x.ComponentScore, y.ComponentScore, "ComponentScore", i);
            same(x.Deduction, y.Deduction, "Deduction", i);
            same(x.BaseTotal, y.BaseTotal, "BaseTotal", i);
            same(x.Deductions, y.Deductions, "Deductions", i);
            same(x.NumElements, y.NumElements, "NumElements", i);
            same(x.JudgeTotal, y.JudgeTotal, "JudgeTotal", i);
            same(x.JudgePlace, y.JudgePlace, "JudgePlace", i);
            for (std::size_t k = 0; k < x.Elements.size(); ++k) {
                const ElementRecord& e = x.Elements[k];
                const ElementRecord& f = y.Elements[k];
                same(e.Group, f.Group, "Group", i, k);
                same(e.Code, f.Code, "Code", i, k);
                same(e.Base, f.Base, "Base", i, k);
                same(e.GoePoints, f.GoePoints, "GoePoints", i, k);
                same(e.Points, f.Points, "Points", i, k);
                same(e.Sequence, f.Sequence, "Sequence", i, k);
                same(e.SecondHalf, f.SecondHalf, "SecondHalf", i, k);
                same(e.Invalid, f.Invalid, "Invalid", i, k);
                same(e.Grade, f.Grade, "Grade", i);
            }
            for (std::size_t k = 0; k < x.Components.size(); ++k) {
                same(x.Components[k].Factor, y.Components[k].Factor, "Factor", i, k);
                same(x.Components[k].PanelMark, y.Components[k].PanelMark, "PanelMark", i, k);
                same(x.Components[k].Mark, y.Components[k].Mark, "Mark", i);
            }
        }
    }

    std::string where_;
};

// A record with something in every field, so that a field one read writes
// and the other does not shows.
const SegmentRecordType& Before() {
    static const std::unique_ptr<SegmentRecordType> rec = [] {
        auto r = std::make_unique<SegmentRecordType>();
        r->EventLevel = QStringLiteral("SENIOR");
        r->DanceName = QStringLiteral("old dance");
        r->CompetitionDate = 1234.5;
        // The first skaters, which the blocks below hold.
        for (std::size_t i = 0; i < 4; ++i) {
            SkaterRecord& sk = r->Skaters[i];
            sk.Name = sk.Club = sk.Partner = QStringLiteral("old");
            sk.Total = sk.BaseTotal = 7;
            sk.Deductions.fill(3);
            for (ElementRecord& e : sk.Elements) {
                e.Code = QStringLiteral("old");
                e.Base = e.Points = 5;
                e.Grade.fill(9);
                e.Invalid = FlagSet;
            }
            for (ComponentRecord& c : sk.Components) c.Mark.fill(4);
        }
        return r;
    }();
    return *rec;
}

struct BlockOutcome {
    bool ok = false;
    QString rest;
    Integer rows = 0;
    qint64 end = 0;        // where the next line begins, after a read
    std::shared_ptr<SegmentRecordType> record;  // after a read
};

struct Reading {
    SegmentBlockContext context;
    QString competition;
};

// One reading of a block into a copy of Before() named after the
// competition: `read` gives the component rows and where the next line
// begins, or throws.
template <typename Read>
BlockOutcome Run(const Reading& r, Read read) {
    auto rec = std::make_unique<SegmentRecordType>(Before());
    rec->Competition = r.competition;
    BlockOutcome out;
    try {
        std::tie(out.rows, out.end) = read(*rec);
        out.ok = true;
        out.record = std::move(rec);
    } catch (const ProtocolParseError& e) {
        out.rest = e.rest;
    }
    return out;
}

BlockOutcome ReadByReference(const QByteArray& bytes, const Reading& r) {
    QByteArray copy = bytes;
    QBuffer device(&copy);
    device.open(QIODevice::ReadOnly);
    return Run(r, [&](SegmentRecordType& rec) {
        const Integer rows = reference::ReadSegmentBlock(device, r.context, rec);
        return std::pair{rows, device.pos()};
    });
}

// The block read, or only checked, from the start of the bytes.
BlockOutcome ReadByWalk(const QByteArray& bytes, const Reading& r, bool checkOnly) {
    ProtocolScanner in(bytes);
    return Run(r, [&](SegmentRecordType& rec) {
        if (!in.seek(0)) throw ProtocolParseError{QStringLiteral("no seek")};
        Integer rows = 0;
        if (checkOnly)
            CheckSegmentBlock(in, r.context, r.competition);
        else
            rows = ReadSegmentBlock(in, r.context, rec);
        return std::pair{rows, in.nextLineOffset()};
    });
}

// The three agree on the block; the reference's verdict comes back.
BlockOutcome ExpectAgreement(const QByteArray& bytes, const Reading& r, const std::string& name) {
    const BlockOutcome ref = ReadByReference(bytes, r);
    const BlockOutcome read = ReadByWalk(bytes, r, false);
    const BlockOutcome check = ReadByWalk(bytes, r, true);
    const std::string what = name + " (style " + std::to_string(r.context.style) + ", " +
                             r.competition.toStdString() + ", " + r.context.eventSegment.toStdString() +
                             (r.context.endOnNoSkaters ? ", ending on no skaters" : "") + ")";
    EXPECT_EQ(read.ok, ref.ok) << what << ": " << ref.rest.toStdString();
    EXPECT_EQ(check.ok, ref.ok) << what << ": " << ref.rest.toStdString();
    EXPECT_EQ(read.rest, ref.rest) << what;
    EXPECT_EQ(check.rest, ref.rest) << what;
    if (ref.ok && read.ok) {
        EXPECT_EQ(read.rows, ref.rows) << what;
        EXPECT_EQ(read.end, ref.end) << what;
        EXPECT_EQ(RecordDifference(*read.record, *ref.record).text(), "") << what;
    }
    if (ref.ok && check.ok && !r.context.endOnNoSkaters) {
        EXPECT_EQ(check.end, ref.end) << what;
    }
    return ref;
}

// --- blocks -----------------------------------------------------------------

QList<QByteArray> Lines(const QByteArray& block) {
    QList<QByteArray> lines = block.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QByteArray Joined(const QList<QByteArray>& lines, const QByteArray& end = "\r\n") {
    QByteArray out;
    for (const QByteArray& line : lines) out += line + end;
    return out;
}

QList<QByteArray> Fields(QByteArray line) {
    if (line.endsWith('\r')) line.chop(1);
    return line.split('\t');
}

QByteArray JoinFields(const QList<QByteArray>& fields) { return fields.join('\t') + '\r'; }

// The real event's segment blocks, each cut to its first `skaters` skaters.
struct Block {
    std::string name;
    QByteArray bytes;
    Reading reading;
};

QByteArray RealEvent() {
    QFile f(RealEventFile(QStringLiteral("gpcan2017.txt")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A block's lines cut to its first skaters: each skater block ends with its
// second deduction line (one in the 2003 layout), counted from the segment
// line's skater count.
QByteArray FirstSkaters(const QByteArray& block, int skaters, int deductionLines) {
    QList<QByteArray> lines = Lines(block);
    QList<QByteArray> head = Fields(lines[0]);
    head[2] = QByteArray::number(skaters);
    QList<QByteArray> out{JoinFields(head)};
    int done = 0;
    int sinceTotals = -1;  // lines after the totals line of the skater being copied
    for (qsizetype k = 1; k < lines.size() && done < skaters; ++k) {
        out << lines[k];
        const QList<QByteArray> f = Fields(lines[k]);
        if (sinceTotals < 0 && f[0].trimmed().isEmpty()) sinceTotals = 0;
        else if (sinceTotals >= 0 && ++sinceTotals == deductionLines + 6) {
            ++done;
            sinceTotals = -1;
        }
    }
    return Joined(out, "\n");
}

std::vector<Block> RealBlocks(int skaters) {
    const QByteArray all = RealEvent();
    std::vector<Block> blocks;
    qsizetype at = all.indexOf("Segment\t");
    while (at >= 0) {
        qsizetype next = all.indexOf("\nCompetition\t", at);
        const QByteArray block = all.mid(at, next < 0 ? -1 : next + 1 - at);
        const QByteArray code = Fields(Lines(block)[0])[1].toLower();
        Block b{"real " + code.toStdString(), FirstSkaters(block, skaters, 2),
                {{0, QString::fromLatin1(code), false}, QStringLiteral("Skate Canada")}};
        blocks.push_back(b);
        at = next < 0 ? -1 : all.indexOf("Segment\t", next);
    }
    return blocks;
}

// A block in the 2003 layout (judges columns only, marks and points in
// hundredths, one deduction line), with the extra lines of USA03 when asked.
QByteArray OlderBlock(const QByteArray& code, bool usa03, int judges) {
    const bool dance = code.startsWith('d');
    const bool dcd = code == "dcd";
    QByteArray out = "Segment\t" + code + "\t2\t07\t" + QByteArray::number(judges) + (dcd ? "\tBlues\n" : "\n");
    for (int s = 0; s < 2; ++s) {
        out += QByteArray::number(s + 1) + "\tAnn\tAdams" + (dance || code.startsWith('p') ? "\tBob\tBrown" : "") +
               "\tClub\t1000\t400\t600\t0\n";
        for (int e = 1; e <= 3; ++e) {
            out += QByteArray::number(e) + "\t3T+2T+seq\t" + (e == 3 ? "40x" : "40") + "\t50";
            for (int j = 0; j < judges; ++j) out += "\t" + QByteArray::number((j + e) % 7 - 3);
            out += "\t450\n";
        }
        out += "\t120\t1350\n";
        if (usa03) out += "\textra after the elements\n";
        for (int c = 0; c < (dcd ? 3 : 5); ++c) {
            out += "\t100";
            for (int j = 0; j < judges; ++j) out += "\t" + QByteArray::number(500 + 25 * j);
            out += "\t575\n";
        }
        if (usa03) out += "\textra after the components\n";
        out += "\t6000\n\t0\t100\t0\t0\t0\n";
    }
    return out;
}

// A compulsory dance in today's layout, with more columns than judges.
QByteArray CompulsoryBlock(int judges, int columns) {
    QByteArray out = "Segment\tDCD\t2\t03\t" + QByteArray::number(judges) + "\t" + QByteArray::number(columns) + "\tGolden Waltz\n";
    for (int s = 0; s < 2; ++s) {
        out += QByteArray::number(s + 1) + "\tAnn\tAdams\tBob\tBrown\tClub\t30.00\t10.00\t20.00\t0.00\n";
        for (int e = 1; e <= 2; ++e) {
            out += QByteArray::number(e) + "\tGW1Sq*\t5.00\t0.50";
            for (int c = 0; c < columns; ++c) out += "\t" + QByteArray::number(c % 3);
            out += "\t5.50\n";
        }
        out += "\t10.00\t11.00\n";
        for (int c = 0; c < 4; ++c) {
            out += "\t0.70";
            for (int j = 0; j < columns; ++j) out += "\t7.25";
            out += "\t7.25\n";
        }
        out += "\t20.00\n\t0.00\t0.00\t0.00\t0.00\n\t0.00\t0.00\t0.00\n";
    }
    return out;
}

std::vector<Block> AllBlocks() {
    std::vector<Block> blocks = RealBlocks(2);
    blocks.push_back({"2003 lfs", OlderBlock("lfs", false, 5), {{2003, "lfs", false}, "Cup"}});
    blocks.push_back({"2003 dcd", OlderBlock("dcd", false, 3), {{2003, "dcd", false}, "Cup"}});
    blocks.push_back({"2003 pfs", OlderBlock("pfs", false, 4), {{2003, "pfs", false}, "Cup"}});
    blocks.push_back({"USA03 lsp", OlderBlock("lsp", true, 5), {{2003, "lsp", false}, "USA03"}});
    blocks.push_back({"USA03 dfd", OlderBlock("dfd", true, 3), {{2003, "dfd", false}, "USA03"}});
    blocks.push_back({"dcd extra columns", CompulsoryBlock(3, 5), {{0, "dcd", false}, "Cup"}});
    blocks.push_back({"dcd fewer columns", CompulsoryBlock(4, 2), {{0, "DCD", false}, "Cup"}});
    return blocks;
}

// The readings a block is tried with: its own and the other layout, and,
// for a change of the segment line, the results screen's (a segment of no
// skaters ends at its count).
std::vector<Reading> ReadingsOf(const Block& b, bool segmentLine = true) {
    Reading other = b.reading;
    other.context.style = b.reading.context.style == 2003 ? 0 : 2003;
    other.competition = QStringLiteral("USA03");
    if (!segmentLine) return {b.reading, other};
    Reading screen = b.reading;
    screen.context.endOnNoSkaters = true;
    return {b.reading, other, screen};
}

// Texts a field is replaced by: numbers Val() reads in every way it reads
// them, numbers that do not fit, and text.
const QList<QByteArray> Replacements = {
    "", " ", "abc", "0", "-0", "7", "-3", "16", "17", "16.0000000000000001", "40", "41", "-1", "14", "15",
    "32767", "32768", "-32768", "-32769", "32767.5", "-32768.5", "2.5", "9999.99", "0.285", "1e3", "1E3",
    "1d2", "2D-3", "1e", "1e+", "1e400", "-1D999", "1e-400", "3.4028235E+38", "3.40282357E+38", "1e39",
    "123456789012345678901234567890", "1234567890123456789012345678901234567890", "0.00000000000000000000000001",
    "1 2", " 5 ", "- 5", "5 x", "+5", "+", "-", ".", "-.", ".5", "5.", "1.2.3", "3.63x", "3.63X", "4.5*",
    "1,5", "0x1F", "\xA0" "5", "5\xA0", "\x80", "\xE9t\xE9", "5\x01", "12\r", "1\t2", "\t",
};

void Agree(const Block& b, const QByteArray& bytes, const std::string& change, bool segmentLine = true) {
    for (const Reading& r : ReadingsOf(b, segmentLine)) ExpectAgreement(bytes, r, b.name + ": " + change);
}

void PrintTo(const Block& b, std::ostream* os) { *os << b.name; }

class BlockAgreement : public ::testing::TestWithParam<Block> {};

TEST_P(BlockAgreement, TheBlockAsWrittenReads) {
    const Block& b = GetParam();
    const BlockOutcome ref = ExpectAgreement(b.bytes, b.reading, b.name);
    EXPECT_TRUE(ref.ok) << ref.rest.toStdString();
    // Read the same with every kind of line end.
    for (const QByteArray& end : {QByteArray("\r\n"), QByteArray("\n"), QByteArray("\r\r\n"), QByteArray(" \r\n"),
                                  QByteArray("\r \n"), QByteArray("\t\r\n"), QByteArray(" \t \r\n")}) {
        const QByteArray bytes = Joined(Lines(b.bytes), end);
        Agree(b, bytes, "line ends " + end.toHex().toStdString());
        Agree(b, bytes.chopped(end.size()), "no last line end " + end.toHex().toStdString());
    }
}

TEST_P(BlockAgreement, EveryLineCut) {
    const Block& b = GetParam();
    const QList<QByteArray> lines = Lines(b.bytes);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QByteArray before = Joined(lines.mid(0, k), "\r\n");
        Agree(b, before, "cut before line " + std::to_string(k));
        Agree(b, before + lines[k].left(lines[k].size() / 2), "line " + std::to_string(k) + " cut in half");
        // A line lost, an empty line, a line of blanks or a stop line in its place.
        const QByteArray after = Joined(lines.mid(k + 1), "\r\n");
        Agree(b, before + after, "line " + std::to_string(k) + " lost");
        for (const QByteArray& put : {QByteArray(""), QByteArray("   "), QByteArray("\t"), QByteArray("  \t  ")})
            Agree(b, before + put + "\r\n" + lines[k] + "\r\n" + after,
                  "'" + put.toStdString() + "' before line " + std::to_string(k));
    }
}

TEST_P(BlockAgreement, EveryFieldReplaced) {
    const Block& b = GetParam();
    const QList<QByteArray> lines = Lines(b.bytes);
    // The segment line and each kind of line of the first skater (its line,
    // its first and last element lines, the totals line, its first and last
    // component lines, the lines after them), one more field than each
    // has, each field replaced by every text.
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QList<QByteArray> fields = Fields(lines[k]);
        if (k > 0 && fields[0] == "2") break;  // the second skater's line
        const bool sameKindBefore = k > 2 && Fields(lines[k - 1])[0].isEmpty() == fields[0].isEmpty() &&
                                    k + 1 < lines.size() && Fields(lines[k + 1])[0].isEmpty() == fields[0].isEmpty() &&
                                    Fields(lines[k + 1]).size() == fields.size() && Fields(lines[k - 1]).size() == fields.size();
        if (sameKindBefore) continue;  // a line amid lines like it
        for (qsizetype f = 0; f <= fields.size(); ++f) {
            for (const QByteArray& text : Replacements) {
                QList<QByteArray> changed = fields;
                if (f == fields.size())
                    changed << text;
                else
                    changed[f] = text;
                QList<QByteArray> all = lines;
                all[k] = JoinFields(changed);
                Agree(b, Joined(all, "\n"),
                      "line " + std::to_string(k) + " field " + std::to_string(f) + " '" + text.toStdString() + "'", k == 0);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Blocks, BlockAgreement, ::testing::ValuesIn(AllBlocks()), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

// Hand-picked damages of the first skater of a one-skater block, each with
// the verdict the readers give.
struct Damage {
    const char* name;
    QByteArray block;
    bool ok;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

QByteArray OneSkater(const QByteArray& segmentLine, const QByteArray& elements,
                     const QByteArray& tail = "\t1.00\t1.20\t1.20\n\t1.00\t1.20\t1.20\n\t1.00\t1.20\t1.20\n"
                                              "\t1.00\t1.20\t1.20\n\t1.00\t1.20\t1.20\n\t6.00\n"
                                              "\t0.00\t0.00\t0.00\t0.00\n\t0.00\t0.00\t0.00\n") {
    return segmentLine + "\n1\tAnn\tAdams\tClub\t10.00\t4.00\t6.00\t0.00\n" + elements + "\t4.00\t4.00\n" + tail;
}

QByteArray Elements(int count, int firstNumber = 1) {
    QByteArray out;
    for (int i = 0; i < count; ++i) out += QByteArray::number(firstNumber + i) + "\t3T\t4.00\t0.00\t0\t4.00\n";
    return out;
}

const QByteArray Lsp = "Segment\tlsp\t1\t07\t1\t1";

const Damage Damages[] = {
    {"Written", OneSkater(Lsp, Elements(1)), true},
    {"SixteenElements", OneSkater(Lsp, Elements(16)), true},
    {"SeventeenElements", OneSkater(Lsp, Elements(16) + Elements(1, 16)), false},
    {"ElementsNumberedPastSixteenArePassedOver", OneSkater(Lsp, Elements(16) + Elements(40, 17)), true},
    {"AnElementNumberedSixteenAndABit", OneSkater(Lsp, Elements(16) + "16.000001\t3T\t4\t0\t0\t4\n"), true},
    {"AnElementNumberBeyondADouble", OneSkater(Lsp, "1e309\t3T\t4.00\t0.00\t0\t4.00\n"), false},
    {"FortySkaters", "Segment\tlsp\t40\t07\t1\t1\n", false},
    {"FortyOneSkaters", "Segment\tlsp\t41\t07\t1\t1\n", false},
    {"NegativeSkaters", "Segment\tlsp\t-1\t07\t1\t1\n", false},
    {"NoSkaters", "Segment\tlsp\t0\t07\t1\t1\n", true},
    {"FourteenJudges", OneSkater("Segment\tlsp\t1\t07\t14\t1", Elements(1)), true},
    {"FifteenJudges", OneSkater("Segment\tlsp\t1\t07\t15\t1", Elements(1)), false},
    {"NegativeColumns", OneSkater("Segment\tlsp\t1\t07\t1\t-1", Elements(1)), false},
    {"MostColumns", OneSkater("Segment\tlsp\t1\t07\t1\t32767", Elements(1)), true},
    {"ColumnsPastAnInteger", OneSkater("Segment\tlsp\t1\t07\t1\t32768", Elements(1)), false},
    {"MaxElementsPastAnInteger", OneSkater("Segment\tlsp\t1\t32768\t1\t1", Elements(1)), false},
    {"AGradePastAnInteger", OneSkater(Lsp, "1\t3T\t4.00\t0.00\t32768\t4.00\n"), false},
    {"AGradeThatRoundsIntoRange", OneSkater(Lsp, "1\t3T\t4.00\t0.00\t32767.4\t4.00\n"), true},
    {"AGradeThatRoundsOutOfRange", OneSkater(Lsp, "1\t3T\t4.00\t0.00\t32767.5\t4.00\n"), false},
    {"ABaseBeyondASingle", OneSkater(Lsp, "1\t3T\t4e38\t0.00\t0\t4.00\n"), false},
    {"ABaseJustInsideASingle", OneSkater(Lsp, "1\t3T\t3.4028235e38x\t0.00\t0\t4.00\n"), true},
    {"AMarkBeyondASingle", OneSkater(Lsp, Elements(1), "\t1.00\t1e39\t1.20\n"), false},
    {"BlanksInsideANumber", OneSkater(Lsp, "1\t3T\t4 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\t0\t0\t4\n"), false},
    {"TextWhereNumbersStand", OneSkater("Segment\tlsp\tone\tseven\tone\tone", ""), true},
    {"AMissingDeductionLine", OneSkater(Lsp, Elements(1)).chopped(16), false},
    {"EmptyFile", "", false},
};

class DamageAgreement : public ::testing::TestWithParam<Damage> {};

TEST_P(DamageAgreement, GivesTheReferenceVerdictAndText) {
    const Damage& d = GetParam();
    for (const Reading& r : {Reading{{0, "lsp", false}, "Cup"}, Reading{{0, "lsp", true}, "Cup"}}) {
        const BlockOutcome ref = ExpectAgreement(d.block, r, d.name);
        if (!r.context.endOnNoSkaters) {
            EXPECT_EQ(ref.ok, d.ok) << d.name << ": " << ref.rest.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamageAgreement, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

// --- numbers ----------------------------------------------------------------

// Each text as the field of a line, read by the scanner's number readers,
// gives what Val(), ValSingle() and ValInteger() give of the decoded field.
TEST(FieldNumbers, AreReadAsValReadsTheText) {
    QList<QByteArray> texts = Replacements;
    // Every short text of the characters a number is made of.
    const QByteArray alphabet = "0159.-+eEdD x";
    for (char a : alphabet) {
        texts << QByteArray(1, a);
        for (char b : alphabet) {
            texts << QByteArray(1, a) + b;
            for (char c : alphabet) texts << QByteArray(1, a) + b + c;
        }
    }
    for (int digits = 10; digits <= 20; ++digits) {
        texts << QByteArray(digits, '9') << "0." + QByteArray(digits, '3') + "7" << "-" + QByteArray(digits, '1') + ".5";
        // Leading zeros, before and after the point: digits that are not
        // significant, up to and past the decimals a power of ten holds.
        texts << QByteArray(digits, '0') + "12.5" << "0." + QByteArray(digits, '0') + "25"
              << "-" + QByteArray(digits, '0') + "." + QByteArray(digits, '0') + "1" << QByteArray(digits, '0');
    }
    for (const QByteArray& text : texts) {
        for (const QByteArray& end : {QByteArray("\tnext\n"), QByteArray("\r\n"), QByteArray("\n"), QByteArray("")}) {
            // The field as the reader before took it: the line decoded,
            // trimmed and split.
            QByteArray raw = "first\t" + text + end;
            const QByteArray line = raw;
            if (raw.endsWith('\n')) raw.chop(1);
            if (raw.endsWith('\r')) raw.chop(1);
            FieldCursor cursor(TrimBlanks(FromAnsi(raw)));
            cursor.next();
            const QString field = cursor.next();
            const QString next = cursor.next();
            const double val = Val(field);
            const std::string what = "'" + text.toStdString() + "' + " + end.toHex().toStdString();
            EXPECT_EQ(std::bit_cast<std::uint64_t>(ValBytes(ToAnsi(field).toStdString())), std::bit_cast<std::uint64_t>(val))
                << what;

            // Each reader of the scanner, and the field after it.
            const auto read = [&](const std::function<void(ProtocolScanner&)>& reader) {
                ProtocolScanner in{QByteArrayView(line)};
                EXPECT_TRUE(in.seek(0) && in.nextLine()) << what;
                in.field();
                reader(in);
                EXPECT_EQ(TextOf(in.field()), next) << what;
            };
            read([&](ProtocolScanner& in) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(in.number()), std::bit_cast<std::uint64_t>(val)) << what;
            });
            read([&](ProtocolScanner& in) { EXPECT_EQ(in.singleFits(), ValSingle(field).has_value()) << what; });
            const auto expected = ValInteger(field);
            read([&](ProtocolScanner& in) {
                Integer integer = 0;
                EXPECT_EQ(in.integer(integer), expected.has_value()) << what;
                if (expected) {
                    EXPECT_EQ(integer, *expected) << what;
                }
            });
            read([&](ProtocolScanner& in) { EXPECT_EQ(in.integerFits(), expected.has_value()) << what; });
            read([&](ProtocolScanner& in) { EXPECT_EQ(TextOf(in.field()), field) << what; });
        }
    }
}

// --- whole files ------------------------------------------------------------

class FileAgreement : public TempFilesTest {
protected:
    // Opening the bytes gives what the reference gives, and the save's check
    // takes exactly the files that open.
    void expectAgreement(const QByteArray& bytes, const std::string& what) {
        auto state = std::make_unique<SharedState>();
        state->SegmentRecord = Before();
        const reference::OpenResult ref = reference::Open(bytes, Before());
        const ProtocolReadResult read = LoadProtocolFile(*state, write(QStringLiteral("p.txt"), bytes));
        EXPECT_EQ(read.ok, ref.ok) << what << ": " << ref.rest.toStdString();
        EXPECT_EQ(ReadsAsProtocol(bytes), ref.ok) << what;
        EXPECT_EQ(state->CompetitionList, ref.competitions) << what;
        if (!ref.ok) {
            EXPECT_EQ(read.messages, QStringList({QStringLiteral("Error in: '") + ref.rest + "'", ProtocolNotLoadedText}))
                << what;
            EXPECT_EQ(RecordDifference(state->SegmentRecord, Before()).text(), "") << what;
            return;
        }
        if (!read.ok) return;
        EXPECT_EQ(RecordDifference(state->SegmentRecord, *ref.record).text(), "") << what;
        EXPECT_EQ(state->ProtocolStyle, ref.style) << what;
        if (ref.componentRows >= 0) {
            EXPECT_EQ(state->ComponentRowCount, ref.componentRows) << what;
        }
    }
};

// The real event's blocks cut to two skaters each, under a style line, with
// a stop line and a stray block: small enough to be changed line by line.
QByteArray SmallEvent() {
    const QByteArray all = RealEvent();
    QByteArray out = "style\t0\r\n";
    qsizetype at = 0;
    while (at < all.size()) {
        qsizetype next = all.indexOf("\nCompetition\t", at);
        next = next < 0 ? all.size() : next + 1;
        const QByteArray block = all.mid(at, next - at);
        const qsizetype segment = block.indexOf("Segment\t");
        out += block.left(segment) + FirstSkaters(block.mid(segment), 2, 2);
        at = next;
    }
    return out + "\t\r\n" + OneSkaterProtocol().mid(OneSkaterProtocol().indexOf("Segment"));
}

TEST_F(FileAgreement, TheRealEventOpensAsBeforeAndEachSegmentLoadsAsBefore) {
    const QByteArray bytes = RealEvent();
    ASSERT_FALSE(bytes.isEmpty());
    expectAgreement(bytes, "the real event");
    s->SegmentRecord = Before();
    ASSERT_TRUE(LoadProtocolFile(*s, write(QStringLiteral("event.txt"), bytes)).ok);
    for (int c = 0; c < s->CompetitionList.size(); ++c) {
        for (const QString& code : ProtocolSegmentCodes()) {
            s->CompetitionListIndex = static_cast<Integer>(c);
            const auto before = std::make_unique<SegmentRecordType>(s->SegmentRecord);
            const Single style = s->ProtocolStyle;
            const reference::OpenResult ref = reference::LoadSegment(bytes, c, code.toLower(), style, *before);
            const ProtocolReadResult read = LoadProtocolSegment(*s, code.toLower());
            const std::string what = std::to_string(c) + " " + code.toStdString();
            ASSERT_EQ(read.ok, ref.ok) << what;
            ASSERT_TRUE(ref.record) << what;
            EXPECT_EQ(RecordDifference(s->SegmentRecord, *ref.record).text(), "") << what;
            EXPECT_EQ(s->ProtocolStyle, ref.style) << what;
        }
    }
}

TEST_F(FileAgreement, EveryLineOfAFileCutLostOrRepeated) {
    const QByteArray bytes = SmallEvent();
    expectAgreement(bytes, "whole");
    const QList<QByteArray> lines = Lines(bytes);
    for (qsizetype k = 0; k < lines.size(); ++k) {
        const QByteArray before = Joined(lines.mid(0, k), "\n");
        const QByteArray after = Joined(lines.mid(k + 1), "\n");
        const std::string at = " at line " + std::to_string(k);
        expectAgreement(before, "cut" + at);
        if (k % 3 != 0) continue;  // the rest on every third line
        expectAgreement(before + after, "lost" + at);
        expectAgreement(before + lines[k] + "\n" + lines[k] + "\n" + after, "repeated" + at);
    }
}

TEST_F(FileAgreement, LinesPutBetweenTheLines) {
    const QByteArray bytes = SmallEvent();
    const QList<QByteArray> lines = Lines(bytes);
    const QList<QByteArray> puts = {
        "\t",  "style\t2003", "style\t1e40", "STYLE  \t 5 ", "Competition\tLater\t2005-03-01", "Competition\tBad\tsoon",
        "Segment\tlsp\t1\t07\t1\t1", "segment\tDCD\t0\t07\t1\t1\tWaltz", "; a comment", "", "\xEF\xBB\xBF" "Competition\tX\t2005-03-01",
    };
    for (qsizetype k = 0; k <= lines.size(); k += 5) {
        for (const QByteArray& put : puts) {
            expectAgreement(Joined(lines.mid(0, k), "\n") + put + "\r\n" + Joined(lines.mid(k), "\n"),
                            "'" + put.toStdString() + "' at line " + std::to_string(k));
        }
    }
    expectAgreement("\xEF\xBB\xBF" + bytes, "after a byte-order mark");
}

}  // namespace

}  // namespace duv
