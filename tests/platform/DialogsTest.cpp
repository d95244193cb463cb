/*
 * Checks the two helpers behind the file dialogs. ToDialogFilter turns filters written as
 * description|pattern pairs into the ";;"-separated form the dialog reads. WithFilterExtension
 * gives a typed save name the extension of the selected filter. The first is a table of inputs
 * with SCOPED_TRACE naming the failing one; the second is a parameterised suite whose cases carry
 * an id that becomes the test's name.
 */
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace duv {

namespace {

// Each case is an input and its exact output: a pattern after "|" goes once its description names
// it, and descriptions are joined with ";;".
TEST(ToDialogFilterTest, ConvertsPairsAndKeepsBarePatterns) {
    struct Case {
        const char* filter;
        const char* expected;
    };
    const Case cases[] = {
        {"TXT files (*.txt)|*.txt|All files (*.*)|*.*", "TXT files (*.txt);;All files (*.*)"},
        {"DUV files (*.duv)|*.duv|All files (*.*)|*.*", "DUV files (*.duv);;All files (*.*)"},
        {"SEG files (*.seg)|*.seg|All files (*.*)|*.*", "SEG files (*.seg);;All files (*.*)"},
        // A description without its pattern gets it added, as the file dialog needs it.
        {"Protocols|*.txt", "Protocols (*.txt)"},
        // Bare patterns stand as they are.
        {"*.duv", "*.duv"},
        {"*.evt", "*.evt"},
        {"*.txt", "*.txt"},
        {"*.seg", "*.seg"},
        {"", ""},
        // A description left without a pattern is dropped.
        {"TXT files (*.txt)|*.txt|All files", "TXT files (*.txt)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        // Compared as std::string so that gtest prints both sides readably when they differ.
        EXPECT_EQ(ToDialogFilter(QString::fromLatin1(c.filter)).toStdString(), c.expected);
    }
}

// What a save dialog hands back for a typed name, with the filter selected.
struct ExtensionCase {
    // The id names the instantiated test, so it must be unique and a valid gtest name; name is the
    // path as typed, filter the selected entry or pattern list.
    const char* id;
    const char* name;
    const char* filter;
    const char* expected;
};

// Lets gtest show a failing case as its name and filter rather than as raw bytes.
void PrintTo(const ExtensionCase& c, std::ostream* os) { *os << c.name << " with " << c.filter; }

class WithFilterExtensionTest : public ::testing::TestWithParam<ExtensionCase> {};

TEST_P(WithFilterExtensionTest, AddsTheFiltersExtensionOnlyToANameWithoutOne) {
    const ExtensionCase& c = GetParam();
    EXPECT_EQ(WithFilterExtension(QString::fromUtf8(c.name), QString::fromLatin1(c.filter)).toStdString(),
              c.expected);
}

// Only a name whose last part has no dot gets an extension, and it comes from the first pattern of
// the filter. A wildcard extension (*.*, *, *.tx?), an empty filter, a path ending in a separator
// and an empty name are all left as given.
INSTANTIATE_TEST_SUITE_P(
    Names, WithFilterExtensionTest,
    ::testing::Values(
        ExtensionCase{"NoExtension", "/data/spring", "*.evt", "/data/spring.evt"},
        ExtensionCase{"SameExtension", "/data/spring.evt", "*.evt", "/data/spring.evt"},
        ExtensionCase{"OtherExtension", "/data/spring.2006", "*.evt", "/data/spring.2006"},
        ExtensionCase{"ExtensionInOtherCase", "/data/spring.EVT", "*.evt", "/data/spring.EVT"},
        ExtensionCase{"DotInFolderOnly", "/data.d/spring", "*.evt", "/data.d/spring.evt"},
        ExtensionCase{"WindowsPath", "C:\\data.d\\spring", "*.evt", "C:\\data.d\\spring.evt"},
        ExtensionCase{"DialogEntry", "/data/history", "TXT files (*.txt)", "/data/history.txt"},
        ExtensionCase{"DescriptionPairs", "/data/history", "TXT files (*.txt)|*.txt|All files (*.*)|*.*", "/data/history.txt"},
        ExtensionCase{"AllFilesEntry", "/data/history", "All files (*.*)", "/data/history"},
        ExtensionCase{"AllFilesPattern", "/data/history", "*.*", "/data/history"},
        ExtensionCase{"AnyName", "/data/history", "*", "/data/history"},
        ExtensionCase{"FirstOfSeveralPatterns", "/data/history", "Data (*.dat *.txt)", "/data/history.dat"},
        ExtensionCase{"WildcardExtension", "/data/history", "*.tx?", "/data/history"},
        ExtensionCase{"NoFilter", "/data/history", "", "/data/history"},
        ExtensionCase{"FolderOnly", "/data/", "*.evt", "/data/"},
        ExtensionCase{"EmptyName", "", "*.evt", ""}),
    [](const ::testing::TestParamInfo<ExtensionCase>& info) {
        // Each instance takes the case's id as its suffix, e.g. ".../NoExtension".
        return std::string(info.param.id);
    });

}  // namespace

}  // namespace duv
