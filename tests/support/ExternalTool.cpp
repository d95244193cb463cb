/*
 * Tells a test whether an outside program is on the search path, failing the test only when the
 * environment demands the tool.
 */
#include "support/ExternalTool.h"

#include <QStandardPaths>
#include <QString>

#include <gtest/gtest.h>

namespace duv {

bool ExternalToolAvailable(const char* program, const char* package, const char* requireVariable) {
    if (!QStandardPaths::findExecutable(QLatin1String(program)).isEmpty()) return true;
    // Only the exact value "1" demands it.
    if (qEnvironmentVariable(requireVariable) == QLatin1String("1"))
        ADD_FAILURE() << program << " (" << package << ") is not installed, and " << requireVariable
                      << "=1 requires it";
    return false;
}

}  // namespace duv
