// The code written for a small design, compared with the files reviewed by
// eye once (golden/).
#include "korvun_support.h"

#include "cppliteral.h"
#include "cppsource.h"

namespace {

using namespace korvuntest;

std::string source(converter::TSourceResult r)
{
    if (const auto* f = std::get_if<converter::TSourceFault>(&r)) return "fault at " + std::to_string(f->line) + ": " + f->expected;
    return std::get<std::string>(r);
}

TEST(KorvunGolden, TypeOneAndTypeTwoOfASmallDesign)
{
    const script::TScript s = readText(fileText(scriptPath("SMALL.SCP")));
    EXPECT_EQ(source(korvun::FunctionSource(s, "/some/dir/SMALL.SRC")), fileText(korvunDir() / "golden" / "SMALL.SRC"));
    EXPECT_EQ(source(korvun::ClassSource(s, "SMALL.CPP")), fileText(korvunDir() / "golden" / "SMALL.CPP"));
}

TEST(KorvunGolden, StringsHoldAnyByte)
{
    EXPECT_EQ(korvun::CppString("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(korvun::CppString("one\rtwo"), "\"one\\ntwo\"");
    EXPECT_EQ(korvun::CppString(std::string("\x03x\x01" "7\xe4", 5)), "\"\\003x\\0017\\344\"");
    EXPECT_EQ(korvun::CppString("what??="), "\"what?\\?=\"");
    EXPECT_EQ(korvun::OptionNames(0x0331), "ofCentered | ofSelectable | ofPreProcess | ofPostProcess");
    EXPECT_EQ(korvun::OptionNames(0x8801), "ofSelectable | 0x8800");
    EXPECT_EQ(korvun::ButtonFlagNames(0), "bfNormal");
    EXPECT_EQ(korvun::GrowModeNames(0x1F), "gfGrowAll | gfGrowRel");
    EXPECT_EQ(korvun::MultiFlagsName(0x0123), "0x0123");
}

} // namespace
