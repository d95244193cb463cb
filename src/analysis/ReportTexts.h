#pragma once
// The separators the analysis reports are written with: a TAB between
// columns and CR LF at the end of a line. Included by the report sources
// only, so that no other library sees these names.

#include <QString>

namespace duv {

inline const QString kTab = QStringLiteral("\t");
inline const QString kLineBreak = QStringLiteral("\r\n");

}  // namespace duv
