// The common script lines, the language-dependent names and default field names.
#include "common/extras.h"
#include "common/language.h"
#include "common/scriptsink.h"
#include "controls/commonlines.h"
#include "controls/varnames.h"
#include "designstate/designstate.h"
#include "tv/views/view.h"

#include <gtest/gtest.h>

namespace {

// Checks WriteCommonLines, NormalizeVarName and NewFieldName directly, without a design surface.
// LanguageScope sets the global TargetLanguagePascal for one scope and restores it on exit.
// commonLines collects the written lines in a string sink. They are a number line (bounds, default
// and actual options, default and actual event mask, help context, grow mode), then the extras,
// help name, field name and variable name.
struct LanguageScope {
    explicit LanguageScope(bool pascal) : saved(TargetLanguagePascal) { TargetLanguagePascal = pascal; }
    ~LanguageScope() { TargetLanguagePascal = saved; }
    bool saved;
};

std::string commonLines(const TView& v, ushort defOptions, ushort options, ushort defMask, ushort mask, ushort help,
                        const TExtras* extras, std::string_view helpName, std::string_view field,
                        std::string_view var)
{
    TStringScriptSink out;
    WriteCommonLines(out, v, defOptions, options, defMask, mask, help, extras, helpName, field, var);
    return out.text;
}

TEST(CommonLines, AButtonsLinesInPascal)
{
    LanguageScope pascal(true);
    TView v(TRect(5, 2, 15, 4));
    // With nullptr extras the writer still gives six empty quoted strings.
    EXPECT_EQ(commonLines(v, 0x1035, 0x1035, 0x0311, 0x0311, 0, nullptr, "hcNoContext", "", "Control"),
              "  5 2 15 4 4149 4149 785 785 0 0\r\n"
              "  \"\" \"\" \"\" \"\" \"\" \"\"\r\n"
              "  \"hcNoContext\"\r\n"
              "  \"\"\r\n"
              "  \"Control\"\r\n");
}

TEST(CommonLines, CppDropsTheVersionBitsOfBothOptions)
{
    LanguageScope cpp(false);
    TView v(TRect(5, 2, 15, 4));
    const std::string lines = commonLines(v, 0x1035, 0x3035, 0x0311, 0x0311, 0, nullptr, "", "", "");
    // 0x3035 loses the same 0x3000 bits as 0x1035, so both options print as 53.
    EXPECT_EQ(lines.substr(0, lines.find('\r')), "  5 2 15 4 53 53 785 785 0 0");
}

TEST(CommonLines, BoundsAreSignedTheOtherNumbersUnsigned)
{
    LanguageScope pascal(true);
    TView v(TRect(-3, -1, 2, 1));
    v.growMode = 0xFF;
    const std::string lines = commonLines(v, 0xFFFF, 0x8000, 0xFFFF, 0xFFFE, 0xFFFF, nullptr, "", "", "");
    // The four bounds keep their signs, 0xFFFF prints as 65535 and growMode 0xFF as 255.
    EXPECT_EQ(lines.substr(0, lines.find('\r')), "  -3 -1 2 1 65535 32768 65535 65534 65535 255");
}

TEST(CommonLines, ExtraStringsGoInAsTheyAreAndNamesAreQuoted)
{
    LanguageScope pascal(true);
    TView v(TRect(0, 0, 1, 1));
    TExtras e;
    e.strings = {"a", "say \"hi\"", "", "back\\slash", "", "6"};
    // Extras are written between quotes exactly as they are, while the three names escape their
    // quotes and backslashes.
    EXPECT_EQ(commonLines(v, 0, 0, 0, 0, 0, &e, "hc\"x", "Field1", "my\\var"),
              "  0 0 1 1 0 0 0 0 0 0\r\n"
              "  \"a\" \"say \"hi\"\" \"\" \"back\\slash\" \"\" \"6\"\r\n"
              "  \"hc\\\"x\"\r\n"
              "  \"Field1\"\r\n"
              "  \"my\\\\var\"\r\n");
}

TEST(VarNames, OnlyTheOtherLanguagesDefaultOrNothingIsReplaced)
{
    struct Case {
        bool pascal;
        const char* in;
        const char* out;
    };
    // Only an empty name or the other language's default spelling is changed; other case variants
    // and user names stay as typed.
    const Case cases[] = {{true, "", "Control"},       {true, "control", "Control"}, {true, "CONTROL", "CONTROL"},
                          {true, "Control", "Control"}, {true, "okButton", "okButton"},
                          {false, "", "control"},      {false, "Control", "control"}, {false, "cONTROL", "cONTROL"},
                          {false, "okButton", "okButton"}};
    for (const Case& c : cases) {
        LanguageScope lang(c.pascal);
        std::string name = c.in;
        NormalizeVarName(name);
        EXPECT_EQ(name, c.out) << c.pascal << " " << c.in;
    }
}

TEST(VarNames, NewFieldNamesCountUp)
{
    const ushort saved = FieldCounter;
    FieldCounter = 0;
    // Each call counts FieldCounter up and names the field after the new count.
    EXPECT_EQ(NewFieldName(), "Field1");
    EXPECT_EQ(NewFieldName(), "Field2");
    EXPECT_EQ(FieldCounter, 2);
    FieldCounter = saved;
}

} // namespace
