// Element decoding: the codes of the grid's element rows are looked up in the
// ISU point model, the judges' grades become GoE points, and the group words
// and base values are set.

#include <algorithm>
#include <optional>
#include <map>
#include <utility>

#include <QRegularExpression>

#include "model/ElementValues.h"
#include "model/Numbers.h"
#include "model/TextHelpers.h"
#include "results/LowerCaseText.h"
#include "results/ResultsSession.h"

namespace duv {

namespace {

bool OneOf(const QString& word, std::initializer_list<const char*> words) {
    return std::any_of(words.begin(), words.end(), [&](const char* w) { return word == QLatin1String(w); });
}

// The grade a cell's text names when it is one of the ten grade texts: "0" to
// "3", "-1" to "-3" and "+1" to "+3".
std::optional<int> GradeText(const QString& text) {
    auto digit = [&text](qsizetype i, char16_t lowest) {
        const char16_t c = text.at(i).unicode();
        return c >= lowest && c <= u'3' ? std::optional<int>(c - u'0') : std::nullopt;
    };
    if (text.size() == 1) return digit(0, u'0');
    if (text.size() != 2) return std::nullopt;
    const auto magnitude = digit(1, u'1');
    if (!magnitude) return std::nullopt;
    if (text.at(0) == u'-') return -*magnitude;
    if (text.at(0) == u'+') return *magnitude;
    return std::nullopt;
}

// A whole number written as a grade ("5", "-100") that lies outside -3..+3.
bool GradeTextOutOfRange(const QString& text) {
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    if (!wholeNumber.match(text).hasMatch()) return false;
    bool ok = false;
    const long long value = text.toLongLong(&ok);
    return !ok || value < -3 || value > 3;
}

bool GradeInRange(int grade) { return grade >= -3 && grade <= 3; }

}  // namespace

bool ElementAllowedInSegment(const PointModelRow& row, const QString& segmentCode, const QString& danceName) {
    const LowerCaseText seg(segmentCode);
    const QString& g = row.Group;
    if (seg.isOneOf("lsp", "lfs", "msp", "mfs")) return true;
    if (seg.isOneOf("psp", "pfs"))
        return OneOf(g, {"SBSSPIN", "SBSJUMP", "PLIFT", "PSEQN", "THROW", "TWIST", "PSPIN", "DEATHSP"});
    if (seg == std::string_view("dcd")) return !danceName.isEmpty() && LowerCaseText(g) == danceName;
    if (seg == std::string_view("dod")) return OneOf(g, {"ODSPIN", "ODLIFT", "ODSTEP", "DSPIN", "DLIFT", "DSTEP"});
    if (seg == std::string_view("dfd"))
        return OneOf(g, {"DSPIN", "DLIFT", "DSTEP", "FDLIFT", "FDSTEP", "TWIZZLE", "FDSPIN"});
    return false;
}

struct ResultsSession::DecodeReport {
    QStringList notFound;  // the codes of the rows that failed, each once
    std::map<std::pair<int, int>, QString> outOfRange;  // (row, judge) -> the grade
};

// The first row of the table whose code, trimmed and in lower case, is `part`
// and which may serve in the segment; -1 when none. The rows come from the
// table's index (model/PointModelIndex.h): a row that no longer holds the code
// shows the index is stale, and the search runs again on a fresh one.
int ResultsSession::lookUpPart(const QString& part) const {
    if (part.isEmpty()) return -1;
    const int count = std::clamp<int>(s_.IsuModelCount, 0, PointModelRows);
    PointModelIndex& index = s_.IsuModelIndex;
    index.refresh(s_.IsuPointModel, count);
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool stale = false;
        for (const int i : index.rowsWithTrimmedLowerKey(part)) {
            const PointModelRow& m = s_.IsuPointModel[static_cast<std::size_t>(i)];
            // The row's trimmedLowerKey(), compared without a lower-case copy.
            if (!(LowerCaseText(TrimBlanks(m.Code)) == part)) {
                stale = true;
                break;
            }
            if (ElementAllowedInSegment(m, s_.SegmentRecord.EventSegment, s_.SegmentRecord.DanceName)) return i;
        }
        if (!stale) return -1;
        index.rebuild(s_.IsuPointModel, count);
    }
    return -1;  // not reached: a fresh index holds only rows with the code
}

bool ResultsSession::decodeRow(int row, bool oneRow, DecodeReport& report) {
    ResultsGrid& g = r_.Grid;
    const auto r = static_cast<std::size_t>(row);
    ElementRecord* element = elementAt(row);
    const int judges = numJudges();
    bool sequence = false;
    Single baseSum = 0;
    int& goeRow = last_.goeRow[r];
    goeRow = CellsShowGrades;

    auto setGroup = [&](int modelRow) {
        const QString& group = s_.IsuPointModel[static_cast<std::size_t>(modelRow)].Group;
        g.Class[r] = group;
        if (element != nullptr) element->Group = group;
    };
    // A grade's GoE points in a cell.
    auto showGoe = [&](int j, int modelRow, int grade) {
        double shown = 0;
        const QString& text = texts_.fixed(GoeValue(s_, modelRow, static_cast<Single>(grade)), 2, shown);
        storeCell(CellIndex(row, j), text, shown);
    };
    auto fail = [&] {
        for (int j = 0; j < judges; ++j) storeCell(CellIndex(row, j), QString(), 0);
        const QString code = TrimBlanks(g.Descr[r]);
        if (!report.notFound.contains(code)) report.notFound << code;
        goeRow = CellsBlank;
        return false;
    };
    // A grade outside -3..+3 counts as 0.00 and is left out of the panel.
    auto outOfRange = [&](int j, QString grade) {
        report.outOfRange.try_emplace({row, j}, std::move(grade));
        static const QString zero = FormatFixed(0, 2);
        storeCell(CellIndex(row, j), zero, 0);
        r_.ExclusionFlags[static_cast<std::size_t>(CellIndex(row, j))] = FlagSet;
    };

    if (!g.Descr[r].isEmpty()) {
        QString code = TrimBlanks(g.Descr[r]).toLower();
        if (code.endsWith(QLatin1String("+seq"))) {
            code.chop(4);
            sequence = true;
        }
        if (code.endsWith(QLatin1String("+combo"))) {
            code.chop(6);
            sequence = false;
        } else if (code.endsWith(QLatin1String("+comb"))) {
            code.chop(5);
            sequence = false;
        }
        const QString first = PopPlusToken(code);
        const QString second = code.isEmpty() ? QString() : PopPlusToken(code);
        const QString third = code.isEmpty() ? QString() : PopPlusToken(code);
        const bool tooMany = !code.isEmpty();

        const int firstRow = lookUpPart(first);
        if (firstRow >= 0) setGroup(firstRow);
        if (firstRow < 0 || tooMany) return fail();
        const PointModelRow& m = s_.IsuPointModel[static_cast<std::size_t>(firstRow)];
        baseSum = m.Base;
        Single highest = m.Base;
        goeRow = firstRow;
        for (int j = 0; j < judges; ++j) {
            const QString& text = g.Text1(CellIndex(row, j));
            if (const auto grade = GradeText(text))
                showGoe(j, firstRow, *grade);
            else if (GradeTextOutOfRange(text))
                outOfRange(j, text);
        }
        for (const QString& part : {second, third}) {
            if (part.isEmpty()) continue;
            const int partRow = lookUpPart(part);
            if (partRow < 0) return fail();
            setGroup(partRow);
            const Single base = s_.IsuPointModel[static_cast<std::size_t>(partRow)].Base;
            baseSum += base;
            if (base <= highest) continue;
            highest = base;
            goeRow = partRow;
            for (int j = 0; j < judges; ++j) {
                const int grade = element != nullptr ? element->Grade[static_cast<std::size_t>(j)] : 0;
                if (GradeInRange(grade))
                    showGoe(j, partRow, grade);
                else
                    outOfRange(j, QString::number(grade));
            }
        }
    }

    if (oneRow) g.DescrRed[r] = sequence;
    if (oneRow || (r_.UseCurrentPointModel && Val(g.BaseValue(row)) != 0)) {
        // Decoded in the protocol's convention, a base is given as the
        // protocol gives it: with the sequence cut and the second-half bonus.
        const ElementRowRule rule = elementRowRule(row);
        if (rule.heldCut != 1) baseSum = static_cast<Single>(rule.heldCut * baseSum);
        if (rule.heldBonus != 1) baseSum = static_cast<Single>(rule.heldBonus * baseSum);
        double shown = 0;
        const QString& base = texts_.general(baseSum, shown);
        storeBaseValue(row, base, shown);
    }
    return true;
}

QStringList ResultsSession::decodeElements(int row) {
    forgetDecoding();
    return deliver(decodeRows(row));
}

ResultsSession::SkaterReport ResultsSession::decodeRows(int row) {
    SkaterReport out;
    if (row < -1 || row >= GridElementRows) return out;
    DecodeReport report;
    if (row >= 0) {
        decodeRow(row, true, report);
    } else {
        for (int k = 0; k < GridElementRows; ++k) decodeRow(k, false, report);
    }
    out.notFound = report.notFound;
    if (!report.outOfRange.empty()) {
        QStringList where;
        for (const auto& [cell, grade] : report.outOfRange)
            where << QStringLiteral("element %1, J %2: %3").arg(cell.first + 1).arg(cell.second + 1).arg(grade);
        out.messages << QStringLiteral("GRADE OUT OF RANGE, counted as 0.00 and excluded: ") +
                            where.join(QStringLiteral("; "));
    }
    return out;
}

}  // namespace duv
