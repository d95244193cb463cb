#pragma once
// An index of the ISU point model's codes, so that valuing an element costs a
// hash look-up instead of a pass over up to 1,000 rows.
//
// The index answers "the first row (in table order) with this code" for the
// matching rules of the element lookups:
//   - the code without regard to case (each UTF-16 unit case-folded, which is
//     what QString::compare(..., Qt::CaseInsensitive) compares),
//   - the same under one group word (exact),
//   - the code exactly under one group exactly,
// and, for the results' element decoding, every row (in table order) whose
// code, without its leading and trailing blanks and in lower case, is a key.
// An empty code is never indexed and never found.
//
// The index is built when the model is read (model/ModelFiles.h) and again on
// first use after `invalidate()`, which whoever changes a code or a group of
// the table calls (the grid editor does). Each use also checks, at no cost
// worth counting, what a write without `invalidate()` most often leaves
// behind: a row count other than the one the index was built for (rows added
// or dropped by hand), and a found row that no longer holds the code; either
// rebuilds the index. A pass over the whole table on every use would cost as
// much as the search the index replaces, so changing a code in place without
// `invalidate()` and without changing the count is not seen: call it.
//
// Codes containing surrogate pairs are not indexed for the three look-ups
// above: when a query or a row holds one, `exact()` is false and the caller
// compares row by row. The rows by trimmed lower-case code hold every row
// whose code is not blank.

#include <utility>

#include <QHash>
#include <QList>
#include <QString>

#include "model/Records.h"

namespace duv {

class PointModelIndex {
public:
    static constexpr int NotFound = -1;

    // Builds the index of the first `count` rows (clamped to the table).
    void rebuild(const PointModelTable& rows, int count);
    // The table changed: the next use rebuilds.
    void invalidate() { valid_ = false; }
    // Rebuilds unless built for `count` rows since the last `invalidate()`.
    // Returns the index.
    const PointModelIndex& refresh(const PointModelTable& rows, int count);

    // False when the index cannot answer for this code (surrogates in the code
    // or in a row's code): the caller must compare the rows itself.
    bool exact(const QString& code) const;

    // The key the index files a code under without regard to case.
    static QString foldedKey(const QString& code);

    // First row whose code equals `code` ignoring case; NotFound when none.
    int firstIgnoringCase(const QString& code) const;
    // First row of group `group` (exact) whose code equals `code` ignoring case.
    int firstInGroupIgnoringCase(const QString& group, const QString& code) const;
    // First row of group `group` whose code equals `code`, both exactly.
    int firstExactInGroup(const QString& group, const QString& code) const;

    // A code without its leading and trailing blanks, in lower case.
    static QString trimmedLowerKey(const QString& code);
    // Every row whose trimmedLowerKey() equals `key` (exactly), in table
    // order; empty when none or when `key` is empty.
    const QList<int>& rowsWithTrimmedLowerKey(const QString& key) const;

    // How many times the index was built (for tests and benchmarks).
    int builds() const { return builds_; }

private:
    using GroupKey = std::pair<QString, QString>;  // (group, code)

    bool valid_ = false;
    bool hasSurrogates_ = false;
    int count_ = 0;
    int builds_ = 0;
    QHash<QString, int> byFoldedCode_;
    QHash<GroupKey, int> byGroupFoldedCode_;
    QHash<GroupKey, int> byGroupCode_;
    QHash<QString, QList<int>> byTrimmedLowerKey_;
};

}  // namespace duv
