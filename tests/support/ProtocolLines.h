#pragma once
// The index of a protocol held in memory, made with the scanner the reader
// uses, for the tests of the index and the benchmark of the pass over a
// file's bytes.

#include <QByteArrayView>

#include "model/ProtocolIndex.h"

namespace duv {

// The index lines of a protocol's bytes, in file order, as one pass of the
// reader's scanner sorts them (model/ProtocolScanner.h).
ProtocolIndex IndexProtocolBytes(QByteArrayView bytes);

}  // namespace duv
