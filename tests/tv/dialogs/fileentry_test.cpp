// Wildcards and path expansion of the file dialogs.
#include "tv/dialogs/fileentry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A pattern, a name, and whether wildMatch should accept the name.
struct WildCase {
    const char* pattern;
    const char* name;
    bool matches;
};

class WildMatch : public ::testing::TestWithParam<WildCase> {};

TEST_P(WildMatch, MatchesIgnoringCase)
{
    EXPECT_EQ(wildMatch(GetParam().pattern, GetParam().name), GetParam().matches)
        << GetParam().pattern << " vs " << GetParam().name;
}

// The cases cover case folding both ways, matching of the whole name (plan.dlg.bak fails *.dlg),
// '?' standing for exactly one character (pan.dlg fails p?an.*), *.* matching a name with no dot,
// backtracking (*ab against aab), and an empty pattern matching nothing.
INSTANTIATE_TEST_SUITE_P(Patterns, WildMatch,
                         ::testing::Values(WildCase{"*.DLG", "plan.dlg", true}, WildCase{"*.dlg", "PLAN.DLG", true},
                                           WildCase{"*.dlg", "plan.dlg.bak", false},
                                           WildCase{"*.txt", "plan.dlg", false}, WildCase{"p?an.*", "plan.dlg", true},
                                           WildCase{"p?an.*", "pan.dlg", false}, WildCase{"*.*", "readme", true},
                                           WildCase{"*", "x", true}, WildCase{"a*b*c", "aXbYc", true},
                                           WildCase{"a*b*c", "aXbY", false}, WildCase{"*ab", "aab", true},
                                           WildCase{"plan.dlg", "PLAN.DLG", true}, WildCase{"", "x", false}));

struct ExpandCase {
    const char* name;
    const char* base;
    const char* expected;
};

class Expand : public ::testing::TestWithParam<ExpandCase> {};

TEST_P(Expand, GivesNormalisedAbsolutePath)
{
    EXPECT_EQ(fexpand(GetParam().name, GetParam().base), GetParam().expected);
}

// Each case joins a relative name onto the base, resolves "." and "..", collapses repeated slashes
// and drops a trailing slash; ".." from "/" stays "/", an empty name gives the base itself, and a
// base without a trailing slash still joins correctly.
INSTANTIATE_TEST_SUITE_P(Paths, Expand,
                         ::testing::Values(ExpandCase{"plan.dlg", "/a/b/", "/a/b/plan.dlg"},
                                           ExpandCase{"../x", "/a/b/", "/a/x"},
                                           ExpandCase{"/abs//y/", "/q/", "/abs/y"},
                                           ExpandCase{"", "/a/b/", "/a/b"}, ExpandCase{"..", "/", "/"},
                                           ExpandCase{"./s/./t", "/a", "/a/s/t"}));

TEST(FileNameParts, SplitNameDirectoryAndExtension)
{
    // extOf keeps only the part after the last dot, and a name whose only dot comes first has
    // none; dirOf keeps the trailing slash and is empty for a bare name; withSlash leaves exactly
    // one trailing slash.
    EXPECT_EQ(nameOf("/a/b/c.txt"), "c.txt");
    EXPECT_EQ(dirOf("/a/b/c.txt"), "/a/b/");
    EXPECT_EQ(dirOf("c.txt"), "");
    EXPECT_EQ(extOf("c.tar.gz"), ".gz");
    EXPECT_EQ(extOf(".profile"), "");
    EXPECT_EQ(extOf("readme"), "");
    EXPECT_EQ(withSlash("/a/b//"), "/a/b/");
    EXPECT_EQ(withSlash("/"), "/");
}

} // namespace
