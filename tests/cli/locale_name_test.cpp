/*
 * Checks that a POSIX locale name becomes a Windows one by losing its codeset and modifier and
 * taking a hyphen for the underscore.
 */
#include "cli/locale_name.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* given;
    const char* windows;
};

TEST(WindowsLocaleName, PosixNamesLoseCodesetAndModifier) {
    // Names already in Windows form, a bare language and the empty name come back unchanged.
    const NameCase cases[] = {
        {"de_DE.UTF-8", "de-DE"},
        {"de_DE@euro", "de-DE"},
        {"de_DE.ISO-8859-15@euro", "de-DE"},
        {"zh_CN.GB18030", "zh-CN"},
        {"de-DE", "de-DE"},
        {"fr", "fr"},
        {"", ""},
    };
    for (const NameCase& c : cases) EXPECT_EQ(WindowsLocaleName(c.given), c.windows) << c.given;
}

}  // namespace
