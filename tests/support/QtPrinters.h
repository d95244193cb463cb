#pragma once
// How GoogleTest prints Qt values in a failing comparison: as the text they
// hold, not as the bytes of the object. Included in every test file by the
// build, so no test can forget it.

#include <ostream>

#include <QByteArray>
#include <QString>
#include <QStringList>

// In Qt's own namespace (the global one), where argument-dependent lookup finds them.
void PrintTo(const QString& text, std::ostream* os);
void PrintTo(const QStringView& text, std::ostream* os);
void PrintTo(const QStringList& list, std::ostream* os);
void PrintTo(const QByteArray& bytes, std::ostream* os);
