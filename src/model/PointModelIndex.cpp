/*
 * Builds hash look-ups over the point model's rows and answers code queries from them. rebuild()
 * scans the first rows of the table in order and fills four hashes; refresh() calls it only when
 * the index was invalidated or the clamped row count changed. Each query folds or groups its code
 * the same way and does one hash find. Any code holding surrogates is left out of the three
 * first-row hashes, and exact() then reports false for every query.
 */
#include "model/PointModelIndex.h"

#include <algorithm>

#include <QChar>

#include "model/TextHelpers.h"

namespace duv {

namespace {

bool HasSurrogates(const QString& text) {
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSurrogate(); });
}

template <typename Key>
void KeepFirst(QHash<Key, int>& hash, Key key, int row) {
    // Rows arrive in ascending order, so refusing to overwrite keeps the lowest row; a plain
    // insert would leave the last duplicate instead.
    if (!hash.contains(key)) hash.insert(std::move(key), row);  // the first row keeps the key
}

}  // namespace

QString PointModelIndex::foldedKey(const QString& code) {
    // Each UTF-16 unit folds to exactly one unit, so the key has the code's length and every
    // uninitialised slot gets written below.
    QString key(code.size(), Qt::Uninitialized);
    QChar* out = key.data();
    for (qsizetype i = 0; i < code.size(); ++i) out[i] = code.at(i).toCaseFolded();
    return key;
}

void PointModelIndex::rebuild(const PointModelTable& rows, int count) {
    count = std::clamp(count, 0, PointModelRows);
    byFoldedCode_.clear();
    byGroupFoldedCode_.clear();
    byGroupCode_.clear();
    byTrimmedLowerKey_.clear();
    hasSurrogates_ = false;
    for (int i = 0; i < count; ++i) {
        const PointModelRow& row = rows[static_cast<std::size_t>(i)];
        if (row.Code.isEmpty()) continue;
        // This runs before the surrogate check, so rows with surrogates still appear in this list;
        // a code of only blanks trims to empty and is skipped.
        if (QString key = trimmedLowerKey(row.Code); !key.isEmpty()) byTrimmedLowerKey_[key].append(i);
        if (HasSurrogates(row.Code)) {
            // One such row is enough for exact() to be false for every query until the next
            // rebuild.
            hasSurrogates_ = true;
            continue;
        }
        const QString folded = foldedKey(row.Code);
        KeepFirst(byFoldedCode_, folded, i);
        KeepFirst(byGroupFoldedCode_, GroupKey{row.Group, folded}, i);
        KeepFirst(byGroupCode_, GroupKey{row.Group, row.Code}, i);
    }
    count_ = count;
    valid_ = true;
    ++builds_;
}

const PointModelIndex& PointModelIndex::refresh(const PointModelTable& rows, int count) {
    // rebuild() stores the clamped count, so a caller passing more rows than the table holds
    // matches count_ and does not rebuild on every call.
    if (!valid_ || std::clamp(count, 0, PointModelRows) != count_) rebuild(rows, count);
    return *this;
}

bool PointModelIndex::exact(const QString& code) const { return !hasSurrogates_ && !HasSurrogates(code); }

int PointModelIndex::firstIgnoringCase(const QString& code) const {
    if (code.isEmpty()) return NotFound;
    return byFoldedCode_.value(foldedKey(code), NotFound);
}

int PointModelIndex::firstInGroupIgnoringCase(const QString& group, const QString& code) const {
    if (code.isEmpty()) return NotFound;
    return byGroupFoldedCode_.value(GroupKey{group, foldedKey(code)}, NotFound);
}

int PointModelIndex::firstExactInGroup(const QString& group, const QString& code) const {
    if (code.isEmpty()) return NotFound;
    return byGroupCode_.value(GroupKey{group, code}, NotFound);
}

QString PointModelIndex::trimmedLowerKey(const QString& code) { return TrimBlanks(code).toLower(); }

const QList<int>& PointModelIndex::rowsWithTrimmedLowerKey(const QString& key) const {
    // The function-level static gives a reference that stays valid after the call returns when the
    // key is absent.
    static const QList<int> none;
    const auto it = byTrimmedLowerKey_.constFind(key);
    return it == byTrimmedLowerKey_.cend() ? none : *it;
}

}  // namespace duv
