#include "model/TextHelpers.h"

namespace duv {

QString TrimBlanks(const QString& text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text.at(start) == QLatin1Char(' ')) ++start;
    while (end > start && text.at(end - 1) == QLatin1Char(' ')) --end;
    return text.mid(start, end - start);
}

namespace {
QString PopAt(QString& text, QChar separator) {
    if (TrimBlanks(text).isEmpty()) {
        text.clear();
        return {};
    }
    const qsizetype at = text.indexOf(separator);
    QString piece;
    QString rest;
    if (at < 0) {
        piece = text;
    } else {
        piece = text.left(at);
        rest = text.mid(at + 1);
    }
    text = TrimBlanks(rest);
    return TrimBlanks(piece);
}
}  // namespace

QString PopField(QString& line) { return PopAt(line, QLatin1Char('\t')); }
QString PopWord(QString& text) { return PopAt(text, QLatin1Char(' ')); }
QString PopPlusToken(QString& text) { return PopAt(text, QLatin1Char('+')); }

void SplitAtComma(const QString& text, QString& before, QString& after) {
    before.clear();
    after.clear();
    if (TrimBlanks(text).isEmpty()) return;
    const qsizetype at = text.indexOf(QLatin1Char(','));
    if (at < 0) {
        before = TrimBlanks(text);
        return;
    }
    before = TrimBlanks(text.left(at));
    after = TrimBlanks(text.mid(at + 1));
}

QString StripStars(const QString& text) {
    QString out = text;
    out.remove(QLatin1Char('*'));
    return out;
}

QString Tabs(int count) { return count < 1 ? QString() : QString(count, QLatin1Char('\t')); }

QString FlattenField(const QString& text) {
    QString out = text;
    for (QChar& c : out)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
    return out;
}

}  // namespace duv
