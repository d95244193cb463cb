#pragma once
// The independent tools some tests read the program's files with (wmf2svg,
// pdftotext). A test skips when its tool is not installed, unless the
// environment variable that requires the tool is 1 (scripts/test.sh sets it,
// and its install script provides the tool): then a missing tool fails the
// test that asks for it.

namespace duv {

// Whether `program` can be run; when it cannot and `requireVariable` is 1,
// also a failure of the running test, naming the Debian package.
bool ExternalToolAvailable(const char* program, const char* package, const char* requireVariable);

}  // namespace duv
