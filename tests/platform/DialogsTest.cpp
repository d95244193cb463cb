#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace duv {

namespace {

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
        EXPECT_EQ(ToDialogFilter(QString::fromLatin1(c.filter)).toStdString(), c.expected);
    }
}

}  // namespace

}  // namespace duv
