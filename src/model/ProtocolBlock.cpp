#include "model/ProtocolBlock.h"

#include "model/Ansi.h"
#include "model/Numbers.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {

constexpr Single OlderLayout = 2003;

// Reads the lines of a block in order and takes their fields, each line split
// once; every failure throws with the rest of the line being read.
class BlockReader {
public:
    BlockReader(QIODevice& device) : device_(device) {}

    void nextLine() {
        if (device_.atEnd()) {
            fields_ = FieldCursor();
            throw ProtocolParseError{};
        }
        QByteArray raw = device_.readLine();
        if (raw.endsWith('\n')) raw.chop(1);
        if (raw.endsWith('\r')) raw.chop(1);
        fields_ = FieldCursor(TrimBlanks(FromAnsi(raw)));
    }
    QString text() { return fields_.next(); }
    bool restEmpty() const { return fields_.atEnd(); }
    Integer integer() {
        const auto v = ValInteger(text());
        if (!v) fail();
        return *v;
    }
    Single number() {
        const auto v = ValSingle(text());
        if (!v) fail();
        return *v;
    }
    [[noreturn]] void fail() const { throw ProtocolParseError{fields_.rest()}; }

private:
    QIODevice& device_;
    FieldCursor fields_;
};

bool StartsWithEither(const QString& code, char a, char b) {
    return code.startsWith(QLatin1Char(a), Qt::CaseInsensitive) ||
           code.startsWith(QLatin1Char(b), Qt::CaseInsensitive);
}

struct Layout {
    bool older = false;
    bool usa03 = false;
    int judges = 0;   // grade and mark columns kept
    int columns = 0;  // columns the lines carry
    int componentRows = 5;
    bool dance = false;
    bool pairsOrDance = false;
};

// b columns, of which the first `judges` are stored through store(index, reader).
template <typename Store>
void ReadColumns(BlockReader& in, const Layout& layout, Store store) {
    for (int c = 0; c < layout.columns; ++c) {
        if (c < layout.judges) {
            store(c);
        } else {
            if (in.restEmpty()) break;
            in.text();
        }
    }
}

void ReadElements(BlockReader& in, const Layout& layout, SkaterRecord& sk) {
    int i = 0;
    for (;;) {
        in.nextLine();
        const QString number = in.text();
        if (number.isEmpty()) break;  // the totals line
        const auto numberValue = ValDouble(number);
        if (!numberValue) in.fail();
        if (*numberValue > 16) continue;
        if (i >= MaxSkaterElements) in.fail();
        ElementRecord& e = sk.Elements[static_cast<std::size_t>(i)];
        const QString code = in.text();
        e.Code = StripStars(code);
        e.Invalid = ToFlag(code.contains(QLatin1Char('*')));
        e.Sequence = ToFlag(e.Code.right(3).compare(QLatin1String("seq"), Qt::CaseInsensitive) == 0);
        const QString base = in.text();
        const auto baseValue = ValSingle(base);
        if (!baseValue) in.fail();
        e.Base = *baseValue;
        e.SecondHalf = ToFlag(base.endsWith(QLatin1Char('x'), Qt::CaseInsensitive));
        e.GoePoints = in.number();
        ReadColumns(in, layout, [&](int j) { e.Grade[static_cast<std::size_t>(j)] = in.integer(); });
        e.Points = in.number();
        if (layout.older) {
            e.Base /= 10;
            e.GoePoints /= 100;
            e.Points /= 100;
        }
        ++i;
    }
    sk.BaseTotal = in.number();
    sk.NumElements = static_cast<Integer>(i);
}

// The deduction items in the order of their fields, per layout and discipline
// (-1 ends a list).
constexpr int OlderSingles[] = {1, 3, 2, 4, 0, -1};
constexpr int OlderDance[] = {1, 2, 7, 4, 0, -1};
constexpr int FirstSingles[] = {1, 3, 4, 0, -1};
constexpr int FirstDance[] = {1, 6, 4, 0, -1};
constexpr int SecondSingles[] = {2, 5, -1};
constexpr int SecondDance[] = {2, 7, 5, -1};

void ReadDeductionLine(BlockReader& in, const int* items, SkaterRecord& sk) {
    in.nextLine();
    in.text();
    for (; *items >= 0; ++items) sk.Deductions[static_cast<std::size_t>(*items)] = in.number();
}

void ReadDeductions(BlockReader& in, const Layout& layout, SkaterRecord& sk) {
    if (layout.older) {
        ReadDeductionLine(in, layout.dance ? OlderDance : OlderSingles, sk);
        return;
    }
    ReadDeductionLine(in, layout.dance ? FirstDance : FirstSingles, sk);
    ReadDeductionLine(in, layout.dance ? SecondDance : SecondSingles, sk);
}

void ReadSkater(BlockReader& in, const Layout& layout, SkaterRecord& sk) {
    in.nextLine();
    sk.Place = in.integer();
    const QString first = in.text();
    sk.Name = first + QLatin1Char(' ') + in.text();
    if (layout.pairsOrDance) {
        const QString partnerFirst = in.text();
        sk.Partner = partnerFirst + QLatin1Char(' ') + in.text();
    }
    sk.Club = in.text();
    sk.Total = in.number();
    sk.ElementScore = in.number();
    sk.ComponentScore = in.number();
    sk.Deduction = in.number();

    ReadElements(in, layout, sk);
    if (layout.usa03) in.nextLine();
    for (int c = 0; c < layout.componentRows; ++c) {
        ComponentRecord& comp = sk.Components[static_cast<std::size_t>(c)];
        in.nextLine();
        in.text();
        comp.Factor = in.number();
        ReadColumns(in, layout, [&](int j) { comp.Mark[static_cast<std::size_t>(j)] = in.number(); });
        comp.PanelMark = in.number();
        if (layout.older) {
            for (int j = 0; j < layout.judges; ++j) comp.Mark[static_cast<std::size_t>(j)] /= 100;
            comp.PanelMark /= 100;
        }
    }
    if (layout.usa03) in.nextLine();
    in.nextLine();  // the component score line
    ReadDeductions(in, layout, sk);
}

}  // namespace

Integer ReadSegmentBlock(QIODevice& device, const SegmentBlockContext& context, SegmentRecordType& seg) {
    BlockReader in(device);
    in.nextLine();
    in.text();  // "segment"
    const QString code = in.text().toLower();
    Layout layout;
    layout.older = context.style == OlderLayout;
    layout.usa03 = layout.older && seg.Competition == QLatin1String("USA03");
    layout.componentRows = code == QLatin1String("dcd") ? (layout.older ? 3 : 4) : 5;
    seg.EventSegment = context.eventSegment;
    seg.NumComponents = static_cast<Integer>(layout.componentRows);
    layout.dance = seg.EventSegment.startsWith(QLatin1Char('d'), Qt::CaseInsensitive);
    layout.pairsOrDance = StartsWithEither(seg.EventSegment, 'd', 'p');

    const Integer skaters = in.integer();
    if (skaters < 0 || skaters > MaxSkaters) in.fail();
    seg.NumSkaters = skaters;
    if (skaters == 0 && context.endOnNoSkaters) return static_cast<Integer>(layout.componentRows);
    seg.MaxElements = in.integer();
    const Integer judges = in.integer();
    if (judges < 0 || judges > MaxJudges) in.fail();
    seg.NumJudges = judges;
    const Integer columns = layout.older ? judges : in.integer();
    if (columns < 0) in.fail();
    layout.judges = judges;
    layout.columns = columns;
    if (seg.EventSegment.compare(QLatin1String("dcd"), Qt::CaseInsensitive) == 0)
        seg.DanceName = in.text().toLower();

    for (int j = 0; j < skaters; ++j) ReadSkater(in, layout, seg.Skaters[static_cast<std::size_t>(j)]);
    return static_cast<Integer>(layout.componentRows);
}

}  // namespace duv
