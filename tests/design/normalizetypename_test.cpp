/*
 * Checks NormalizeTypeName on both a std::string and a TShortString<25>, under each target
 * language. For Pascal, an empty name or any case of "TButton" becomes "PButton". For C++, an
 * empty name or any case of "PButton" becomes "TButton". Every other name is kept, including
 * "TMyButton" and the near miss "PButtons". Each case writes the global TargetLanguagePascal, so
 * the fixture restores it afterwards.
 */
#include "common/language.h"
#include "common/shortstring.h"
#include "controls/normalizetypename.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NormalizeCase {
    bool pascal;
    const char* before;
    const char* after;
};

class NormalizeTypeNameTest : public ::testing::TestWithParam<NormalizeCase> {
protected:
    // Read when the fixture is built, before the test body writes the global. TearDown then puts
    // it back, so the cases cannot leak their language into later tests.
    bool saved = TargetLanguagePascal;
    void TearDown() override { TargetLanguagePascal = saved; }
};

TEST_P(NormalizeTypeNameTest, SwapsOnlyEmptyNamesAndTheOtherLanguagesDefault)
{
    const NormalizeCase& c = GetParam();
    TargetLanguagePascal = c.pascal;
    std::string name = c.before;
    NormalizeTypeName(name, "PButton", "TButton");
    EXPECT_EQ(name, c.after);

    // The packed-record form behaves alike.
    TShortString<25> packed;
    packed.set(c.before);
    // The same case is run through the packed form, so both forms must give the same result.
    NormalizeTypeName(packed, "PButton", "TButton");
    EXPECT_EQ(packed.get(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, NormalizeTypeNameTest,
                         ::testing::Values(NormalizeCase{true, "", "PButton"},
                                           NormalizeCase{true, "TButton", "PButton"},
                                           NormalizeCase{true, "tbutton", "PButton"},
                                           NormalizeCase{true, "PButton", "PButton"},
                                           NormalizeCase{true, "TMyButton", "TMyButton"},
                                           NormalizeCase{false, "", "TButton"},
                                           NormalizeCase{false, "PBUTTON", "TButton"},
                                           NormalizeCase{false, "TButton", "TButton"},
                                           NormalizeCase{false, "PButtons", "PButtons"}));

} // namespace
