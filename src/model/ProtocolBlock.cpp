/*
 * Reads one segment block from a ProtocolScanner through a single BlockWalker template with two
 * forms. BlockWalker<true> fills a SegmentRecordType; BlockWalker<false> only checks that each
 * field would convert and keeps nothing. Both walk the same lines in the same order. First comes
 * the segment line. Then, for each skater, there is a header line, element lines up to a totals
 * line, the component rows, a component score line and one or two deduction lines. A Layout built
 * from the context and the segment line sets how many rows and columns are read and how they are
 * scaled. Every failure throws ProtocolParseError carrying the unread rest of the current line.
 */
#include "model/ProtocolBlock.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <QByteArray>

#include "model/ByteFields.h"
#include "model/ProtocolScanner.h"
#include "model/Numbers.h"
#include "model/TextHelpers.h"

namespace duv {

namespace {


// Case-insensitive test of the first character only; an empty code matches neither.
bool StartsWithEither(const QString& code, char a, char b) {
    return code.startsWith(QLatin1Char(a), Qt::CaseInsensitive) ||
           code.startsWith(QLatin1Char(b), Qt::CaseInsensitive);
}

// A segment code compared with "dcd" after the reader lowered it. Windows-1252
// holds no character beyond ASCII that lowers to an ASCII letter, so the
// bytes compare as the lowered text does.
bool IsDcd(std::string_view code) {
    // The size test comes first, so the three index reads stay in range; OR-ing 0x20 maps only
    // 'D'/'d' to 'd', and likewise for 'c'.
    return code.size() == 3 && (code[0] | 0x20) == 'd' && (code[1] | 0x20) == 'c' && (code[2] | 0x20) == 'd';
}

// Layout is fixed once per block by walk and read by every later step. usa03 is only ever true
// together with older. When columns exceeds judges, the extra columns are passed over. When
// columns is smaller than judges, only columns are kept.
struct Layout {
    bool older = false;
    bool usa03 = false;
    int judges = 0;   // grade and mark columns kept
    int columns = 0;  // columns the lines carry
    int componentRows = 5;
    bool dance = false;
    bool pairsOrDance = false;
};

// The deduction items in the order of their fields, per layout and discipline
// (-1 ends a list).
constexpr int OlderSingles[] = {1, 3, 2, 4, 0, -1};
// In the older layout a single line carries five deduction values, and the fourth field goes to
// item 4 in both lists.
constexpr int OlderDance[] = {1, 2, 7, 4, 0, -1};
// In the newer layout the first line fills items 1, 3 or 6, 4 and 0, and the second line fills the
// rest. Singles example: the first line sets Deductions[1], [3], [4] and [0]; the second sets [2]
// and [5].
constexpr int FirstSingles[] = {1, 3, 4, 0, -1};
constexpr int FirstDance[] = {1, 6, 4, 0, -1};
constexpr int SecondSingles[] = {2, 5, -1};
constexpr int SecondDance[] = {2, 7, 5, -1};

// Walks the lines of a block in order, each line split once; every failure
// throws with the rest of the line being read. With Store the values go into
// the record; without, they are only read, and no text is made of a field.
template <bool Store>
class BlockWalker {
public:
    // Keeps a reference only, so the scanner must outlive the walker.
    explicit BlockWalker(ProtocolScanner& in) : in_(in) {}

    Integer walk(const SegmentBlockContext& context, bool usa03, SegmentRecordType* seg) {
        nextLine();
        skip();  // "segment"
        // The component row count comes from the code on the segment line. Dance, partner names
        // and the compulsory dance name come from context.eventSegment instead.
        const bool dcdRows = IsDcd(text());
        Layout layout;
        layout.older = context.style == OlderProtocolStyle;
        layout.usa03 = layout.older && usa03;
        layout.componentRows = dcdRows ? (layout.older ? 3 : 4) : 5;
        if constexpr (Store) {
            seg->EventSegment = context.eventSegment;
            seg->NumComponents = static_cast<Integer>(layout.componentRows);
        }
        layout.dance = context.eventSegment.startsWith(QLatin1Char('d'), Qt::CaseInsensitive);
        layout.pairsOrDance = StartsWithEither(context.eventSegment, 'd', 'p');

        const Integer skaters = integer();
        if (skaters < 0 || skaters > MaxSkaters) fail();
        if constexpr (Store) seg->NumSkaters = skaters;
        // An early return leaves MaxElements, NumJudges and the skater table as the caller cleared
        // them.
        if (skaters == 0 && context.endOnNoSkaters) return static_cast<Integer>(layout.componentRows);
        const Integer maxElements = keptInteger();
        const Integer judges = integer();
        if (judges < 0 || judges > MaxJudges) fail();
        // The older layout has no column count field, so its lines carry exactly one column per
        // judge.
        const Integer columns = layout.older ? judges : integer();
        // A column count above MaxJudges is accepted. Only the first min(columns, judges) columns
        // are kept.
        if (columns < 0) fail();
        layout.judges = judges;
        layout.columns = columns;
        const bool compulsory = context.eventSegment.compare(QLatin1String("dcd"), Qt::CaseInsensitive) == 0;
        if constexpr (Store) {
            seg->MaxElements = maxElements;
            seg->NumJudges = judges;
            // The dance name is the segment line's next field, lowered. Without Store this field
            // is never consumed, which does no harm because the next step moves to a new line.
            if (compulsory) seg->DanceName = TextOf(text()).toLower();
        }

        for (int j = 0; j < skaters; ++j) {
            SkaterRecord* sk = nullptr;
            if constexpr (Store) sk = &seg->Skaters[static_cast<std::size_t>(j)];
            skater(layout, sk);
        }
        return static_cast<Integer>(layout.componentRows);
    }

private:
    void nextLine() {
        // A missing line throws with an empty rest, because there is no line to quote.
        if (!in_.nextLine()) throw ProtocolParseError{};
    }
    std::string_view text() { return in_.field(); }
    void skip() { in_.skipField(); }
    bool restEmpty() const { return in_.restEmpty(); }
    Integer integer() {
        Integer v = 0;
        if (!in_.integer(v)) fail();
        return v;
    }
    // An Integer field whose value is kept, or only checked.
    Integer keptInteger() {
        if constexpr (Store) return integer();
        if (!in_.integerFits()) fail();
        return 0;
    }
    // A Single field: its value kept, or only checked.
    Single number() {
        if constexpr (Store) {
            // ToSingle gives no value when the field's number does not convert to a Single, and
            // that is treated as a damaged field.
            const auto v = ToSingle(in_.number());
            if (!v) fail();
            return *v;
        } else {
            if (!in_.singleFits()) fail();
            return 0;
        }
    }
    // The rest is taken from the scanner's current position, so it starts just after the last
    // field that was consumed.
    [[noreturn]] void fail() const { throw ProtocolParseError{TextOf(in_.rest())}; }

    // `columns` columns, of which the first `judges` are kept through
    // keep(index) or, without Store, checked as Integer (or Single) fields;
    // the others are passed over.
    template <typename Keep>
    void columns(const Layout& layout, bool integers, Keep keep) {
        // Example: judges 9 and columns 12 keeps columns 0..8 and skips 9..11. With columns 6,
        // only 0..5 are kept and the later grades stay as cleared.
        const int kept = std::min(layout.columns, layout.judges);
        for (int c = 0; c < kept; ++c) {
            if constexpr (Store) {
                keep(c);
            } else {
                if (!(integers ? in_.integerFits() : in_.singleFits())) fail();
            }
        }
        for (int c = kept; c < layout.columns; ++c) {
            // Skipped columns may be missing at the end of a line. The loop stops at the line's
            // end instead of failing.
            if (restEmpty()) break;
            skip();
        }
    }

    void elements(const Layout& layout, SkaterRecord* sk) {
        int i = 0;
        for (;;) {
            nextLine();
            // An element line whose first field is empty is the totals line. The label after it is
            // skipped, and its base total is then read at the end of the method.
            if (in_.fieldEmpty()) {  // the totals line
                skip();
                break;
            }
            const double count = in_.number();
            if (!std::isfinite(count)) fail();
            // A line whose first number is above 16 is passed over whole. Its remaining fields are
            // never read and it takes no element index.
            if (count > 16) continue;
            // Fails on element MaxSkaterElements + 1, before anything is written past the table.
            if (i >= MaxSkaterElements) fail();
            ElementRecord* e = nullptr;
            if constexpr (Store) {
                e = &sk->Elements[static_cast<std::size_t>(i)];
                const std::string_view code = text();
                const std::string_view base = text();
                const auto baseValue = ToSingle(ValBytes(base));
                if (!baseValue) fail();
                // A '*' anywhere in the code marks the element invalid, and the stars are stripped
                // from the stored code.
                const bool starred = code.find('*') != std::string_view::npos;
                e->Code = starred ? StripStars(TextOf(code)) : TextOf(code);
                e->Invalid = ToFlag(starred);
                e->Sequence =
                    ToFlag(QStringView(e->Code).right(3).compare(QLatin1String("seq"), Qt::CaseInsensitive) == 0);
                e->Base = *baseValue;
                // A base text ending in 'x' or 'X' sets SecondHalf. ComputeProtocol later uses
                // this flag for the 1.1 bonus.
                e->SecondHalf = ToFlag(!base.empty() && (base.back() | 0x20) == 'x');
            } else {
                // Without Store the code is passed over unread and the base is checked as a Single
                // field.
                skip();
                number();
            }
            const Single goePoints = number();
            columns(layout, true, [&](int j) {
                if constexpr (Store) e->Grade[static_cast<std::size_t>(j)] = integer();
            });
            const Single points = number();
            if constexpr (Store) {
                e->GoePoints = goePoints;
                e->Points = points;
                // The older layout writes bases in tenths and points in hundredths. Example: base
                // 35 becomes 3.5, GoE 70 becomes 0.7, points 420 becomes 4.2.
                if (layout.older) {
                    e->Base /= 10;
                    e->GoePoints /= 100;
                    e->Points /= 100;
                }
            }
            ++i;
        }
        const Single baseTotal = number();
        if constexpr (Store) {
            sk->BaseTotal = baseTotal;
            sk->NumElements = static_cast<Integer>(i);
        }
    }

    // The first field of a deduction line is a label and is skipped. Each item in the list then
    // takes the next number, in the list's order, until the -1 end mark.
    void deductionLine(const int* items, SkaterRecord* sk) {
        nextLine();
        skip();
        for (; *items >= 0; ++items) {
            const Single v = number();
            if constexpr (Store) sk->Deductions[static_cast<std::size_t>(*items)] = v;
        }
    }

    void deductions(const Layout& layout, SkaterRecord* sk) {
        if (layout.older) {
            deductionLine(layout.dance ? OlderDance : OlderSingles, sk);
            return;
        }
        deductionLine(layout.dance ? FirstDance : FirstSingles, sk);
        deductionLine(layout.dance ? SecondDance : SecondSingles, sk);
    }

    void skater(const Layout& layout, SkaterRecord* sk) {
        nextLine();
        const Integer place = keptInteger();
        const std::string_view first = text();
        const std::string_view second = text();
        if constexpr (Store) {
            sk->Place = place;
            sk->Name = TextOf(first) + QLatin1Char(' ') + TextOf(second);
        }
        if (layout.pairsOrDance) {
            const std::string_view partnerFirst = text();
            const std::string_view partnerSecond = text();
            if constexpr (Store) sk->Partner = TextOf(partnerFirst) + QLatin1Char(' ') + TextOf(partnerSecond);
        }
        const std::string_view club = text();
        const Single total = number();
        const Single elementScore = number();
        const Single componentScore = number();
        const Single deduction = number();
        if constexpr (Store) {
            sk->Club = TextOf(club);
            sk->Total = total;
            sk->ElementScore = elementScore;
            sk->ComponentScore = componentScore;
            sk->Deduction = deduction;
        }

        elements(layout, sk);
        // Only USA03 blocks in the older layout have one extra line before the component rows and
        // one after them. Both are skipped unread.
        if (layout.usa03) nextLine();
        for (int c = 0; c < layout.componentRows; ++c) {
            ComponentRecord* comp = nullptr;
            if constexpr (Store) comp = &sk->Components[static_cast<std::size_t>(c)];
            nextLine();
            // Each component row starts with a label, then the factor, one mark column per judge
            // and the panel mark.
            skip();
            const Single factor = number();
            columns(layout, false, [&](int j) {
                if constexpr (Store) comp->Mark[static_cast<std::size_t>(j)] = number();
            });
            const Single panelMark = number();
            if constexpr (Store) {
                comp->Factor = factor;
                comp->PanelMark = panelMark;
                if (layout.older) {
                    // Only the kept judges' marks are scaled; columns that were passed over were
                    // never stored.
                    for (int j = 0; j < layout.judges; ++j) comp->Mark[static_cast<std::size_t>(j)] /= 100;
                    comp->PanelMark /= 100;
                }
            }
        }
        if (layout.usa03) nextLine();
        nextLine();  // the component score line
        // Deductions come last, so the scanner ends on the block's final deduction line, as the
        // callers expect.
        deductions(layout, sk);
    }

    ProtocolScanner& in_;
};

// An exact, case-sensitive match; any other spelling reads without the USA03 extra lines.
bool IsUsa03(const QString& competition) { return competition == QLatin1String("USA03"); }

}  // namespace

Integer ReadSegmentBlock(ProtocolScanner& scanner, const SegmentBlockContext& context, SegmentRecordType& seg) {
    // The caller must set seg.Competition before the call, because the USA03 choice is read from
    // it.
    return BlockWalker<true>(scanner).walk(context, IsUsa03(seg.Competition), &seg);
}

void CheckSegmentBlock(ProtocolScanner& scanner, const SegmentBlockContext& context, const QString& competition) {
    BlockWalker<false>(scanner).walk(context, IsUsa03(competition), nullptr);
}

}  // namespace duv
