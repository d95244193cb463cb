// The independent metafile reader of the tests: where the test script
// requires it, a missing wmf2svg fails the test instead of skipping it.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "support/Wmf2Svg.h"

namespace duv {
namespace {

// Sets an environment variable for one scope, then restores it.
class EnvironmentGuard {
public:
    EnvironmentGuard(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvironmentGuard() {
        if (had_) qputenv(name_, old_);
        else qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(Wmf2SvgRequirement, MissingConverterFailsOnlyWhereRequired) {
    const EnvironmentGuard noPath("PATH", QByteArray("/nonexistent-duv-folder"));
    {
        const EnvironmentGuard optional("DUV_REQUIRE_WMF2SVG", QByteArray("0"));
        EXPECT_FALSE(Wmf2SvgAvailable());  // a developer without libwmf skips
    }
    const EnvironmentGuard required("DUV_REQUIRE_WMF2SVG", QByteArray("1"));
    bool available = true;
    EXPECT_NONFATAL_FAILURE(available = Wmf2SvgAvailable(), "DUV_REQUIRE_WMF2SVG=1 requires it");
    EXPECT_FALSE(available);
}

}  // namespace
}  // namespace duv
