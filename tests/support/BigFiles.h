#pragma once
// Files at a reader's limit, made fast: a real file's blocks repeated.

#include <QByteArray>

namespace duv {

// A protocol of exactly `size` bytes (at least 264) that reads whole: the
// real championship's eight segments ("ISU GP 2017 Skate Canada
// International") again and again, then one short segment of the
// competition "Cup" (OneSkaterProtocol), its name lengthened with "x" to
// make up the rest.
QByteArray ProtocolSeasonOfSize(qint64 size);

}  // namespace duv
