#pragma once
// The Windows-1252 ("ANSI") code page of every file the system reads and writes.

#include <QByteArray>
#include <QString>

namespace duv {

// Characters that Windows-1252 cannot hold are written as "?".
QByteArray ToAnsi(const QString& text);
QString FromAnsi(const QByteArray& bytes);
QString FromAnsi(const char* data, qsizetype size);

}  // namespace duv
