/*
 * Collects the notices of a walk without duplicates and renders them either as Message Center
 * lines or as a one-box summary. add builds a key from the kind, the text and the three place
 * parts, and stores an entry only the first time that key appears. The three public recorders
 * compare count() before and after add, so their own counters rise only for new entries. lines()
 * keeps arrival order, and summary() uses either the single line or the counts.
 */
#include "results/WalkNotices.h"

#include "model/ProtocolReader.h"

namespace duv {

namespace {

// For example, Counted(1, "code", "different codes") gives "1 code", and a count of 3 gives "3
// different codes".
QString Counted(int n, const char* one, const char* many) {
    return QString::number(n) + QLatin1Char(' ') + QLatin1String(n == 1 ? one : many);
}

// " (skater, segment, competition)", leaving out the parts that are empty.
QString Place(const WalkNotices::Where& where) {
    QStringList parts;
    for (const QString* part : {&where.skater, &where.segment, &where.competition})
        if (!part->isEmpty()) parts << *part;
    return parts.isEmpty() ? QString() : QStringLiteral(" (") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

}  // namespace

QString ElementNotFoundMessage(const QStringList& codes) {
    return codes.isEmpty() ? ElementNotFoundText : ElementNotFoundText + QStringLiteral(": ") + codes.join(QStringLiteral(", "));
}

void WalkNotices::add(Kind kind, const QString& text, const Where& where) {
    // The 0x1f separator between parts keeps keys apart when one part's text could run into the
    // next, as long as no text contains that character.
    const QChar sep(0x1f);
    const QString key = QString::number(static_cast<int>(kind)) + sep + text + sep + where.competition + sep +
                        where.segment + sep + where.skater;
    if (keys_.contains(key)) return;
    keys_.insert(key);
    entries_.push_back({kind, text, where});
}

void WalkNotices::elementNotFound(const QString& code, const Where& where) {
    const int before = count();
    add(Kind::Element, code, where);
    // A repeat of the same code at the same place changes no counter and adds no code.
    if (count() == before) return;
    ++elements_;
    codes_.insert(code);
}

void WalkNotices::segmentNotFound(const QString& competition, const QString& segment) {
    const int before = count();
    add(Kind::Segment, segment, {competition, {}, {}});
    if (count() != before) ++segments_;
}

void WalkNotices::message(const QString& text, const Where& where) {
    // Empty texts are dropped before any key is made.
    if (text.isEmpty()) return;
    const int before = count();
    add(Kind::Message, text, where);
    if (count() != before) ++messages_;
}

QStringList WalkNotices::lines() const {
    QStringList out;
    for (const Entry& e : entries_) {
        switch (e.kind) {
            case Kind::Element: out << ElementNotFoundText + QStringLiteral(": ") + e.text + Place(e.where); break;
            case Kind::Segment: out << SegmentNotFoundText + QStringLiteral(": ") + e.text + Place(e.where); break;
            case Kind::Message: out << e.text + Place(e.where); break;
        }
    }
    return out;
}

QString WalkNotices::heading() { return QStringLiteral("NOT FOUND AND OTHER MESSAGES OF THIS RUN"); }

QString WalkNotices::summary() const {
    if (entries_.empty()) return {};
    // A single notice is shown as its own full line rather than as counts.
    if (entries_.size() == 1) return lines().constFirst();
    QStringList out;
    if (elements_ > 0)
        out << ElementNotFoundText + QStringLiteral(": ") + Counted(elements_, "element", "elements") +
                   QStringLiteral(", ") + Counted(codeCount(), "code", "different codes");
    if (segments_ > 0) out << SegmentNotFoundText + QStringLiteral(": ") + Counted(segments_, "segment", "segments");
    if (messages_ > 0) out << Counted(messages_, "other message", "other messages");
    out << QStringLiteral("The whole list is in the Message Center.");
    return out.join(QLatin1Char('\n'));
}

}  // namespace duv
