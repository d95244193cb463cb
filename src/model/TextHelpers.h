#pragma once
// Small text routines shared by the readers, writers and element values.
// Trimming removes blanks (code 32) only; TAB and everything else remain.

#include <QString>

namespace duv {

QString TrimBlanks(const QString& text);

// Each takes the next piece off the text at its separator and leaves the
// trimmed rest in the text; the piece comes back trimmed.
QString PopField(QString& line);      // TAB
QString PopWord(QString& text);       // blank
QString PopPlusToken(QString& text);  // "+"

// before/after the first comma, both trimmed; the text itself is unchanged.
void SplitAtComma(const QString& text, QString& before, QString& after);
QString StripStars(const QString& text);
QString Tabs(int count);

// TAB, CR and LF become one blank each: text fields of TAB- and line-based files.
QString FlattenField(const QString& text);

}  // namespace duv
