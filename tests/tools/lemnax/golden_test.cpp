// The Pascal written for a small design, compared with the files reviewed by
// eye once (golden/), and the spelling of Pascal values.
#include "lemnax_support.h"

#include "converter/flagnames.h"
#include "pasliteral.h"
#include "passource.h"

namespace {

using namespace lemnaxtest;

// Turns a result into comparable text: the source itself, or a "fault at LINE: expected" line. A
// refusal then shows up as a readable difference instead of a failed variant access.
std::string source(converter::TSourceResult r)
{
    if (const auto* f = std::get_if<converter::TSourceFault>(&r)) return "fault at " + std::to_string(f->line) + ": " + f->expected;
    return std::get<std::string>(r);
}

TEST(LemnaxGolden, TypeOneAndTypeTwoOfASmallDesign)
{
    const script::TScript s = readText(fileText(pascalScript("SMALL.SCP")));
    EXPECT_EQ(source(lemnax::FunctionSource(s, "/some/dir/SMALL.SRC")), fileText(lemnaxDir() / "golden" / "SMALL.SRC"));
    EXPECT_EQ(source(lemnax::UnitSource(s, "/some/dir/SMALL.PAS")), fileText(lemnaxDir() / "golden" / "SMALL.PAS"));
}

TEST(LemnaxGolden, TypesOfTheProgramsOwnAreNamedAtTheTop)
{
    std::string text = fileText(pascalScript("ALLKINDS.SCP"));
    // Gives the lookup validator and the OK button pointer names of the program's own. The
    // function must list them among its names, and the unit must tell the reader to add the unit
    // that defines them.
    text = replaced(text, "3 \"PStringLookupValidator\"", "3 \"PLookup\"");
    text = replaced(text, "\"TButton\"  \"PButton\"", "\"TButton\"  \"POkButton\"");
    const script::TScript s = readText(text);
    const std::string one = source(lemnax::FunctionSource(s, "A.SRC"));
    EXPECT_NE(one.find("    hcAllKinds, hcOk, cmLookUp, hcName, Colours, PAllKindsDialog, POkButton,\n    PLookup }"),
              std::string::npos)
        << one;
    EXPECT_NE(one.find("  okButton: POkButton;"), std::string::npos);
    const std::string two = source(lemnax::UnitSource(s, "A.PAS"));
    EXPECT_NE(two.find("  It names types of the program's own (POkButton, PLookup): add the unit that\n  defines them"),
              std::string::npos)
        << two;
    EXPECT_NE(two.find("New(PLookup, Init(Colours))"), std::string::npos);
}

TEST(LemnaxGolden, StringsHoldAnyByte)
{
    const std::string cont = "    ";
    EXPECT_EQ(lemnax::PascalString("", cont), "''");
    EXPECT_EQ(lemnax::PascalString("It's", cont), "'It''s'");
    EXPECT_EQ(lemnax::PascalString("one\rtwo", cont), "'one'#13'two'");
    // Bytes below 32 and above 127 become #n codes between quoted runs: 0x03 becomes #3 and 0xE4
    // becomes #228. The C++ literal is split so that byte 1 and the digit 7 stay apart.
    EXPECT_EQ(lemnax::PascalString(std::string("\x03x\x01" "7\xe4", 5), cont), "#3'x'#1'7'#228");
    EXPECT_EQ(lemnax::PascalString("{a}", cont), "'{a}'");
    // Long texts are cut into parts on lines of their own.
    const std::string text(70, 'a');
    // A text of 70 characters is cut after 47. The other 23 go on a new line that starts with
    // cont.
    EXPECT_EQ(lemnax::PascalString(text, cont),
              "'" + std::string(47, 'a') + "' +\n    '" + std::string(23, 'a') + "'");
}

TEST(LemnaxGolden, SetsAndNumbers)
{
    script::TValidatorRecord v;
    // Sets bit c & 7 of byte c >> 3, so 'A' (65) sets byte 8, bit 1. Neighbours collapse into
    // ranges such as #0..#2 and 'A'..'C', and the quote (39) is doubled.
    for (unsigned c : {0u, 1u, 2u, 39u, 65u, 66u, 67u, 97u, 255u}) v.chars[c >> 3] |= static_cast<std::uint8_t>(1u << (c & 7));
    EXPECT_EQ(lemnax::PascalCharSet(v, "  "), "[#0..#2, '''', 'A'..'C', 'a', #255]");
    script::TValidatorRecord none;
    EXPECT_EQ(lemnax::PascalCharSet(none, "  "), "[]");
    EXPECT_EQ(lemnax::LongIntLiteral(INT32_MIN), "(-2147483647 - 1)");
    EXPECT_EQ(lemnax::LongIntLiteral(-5), "-5");
    using converter::FlagNames;
    using converter::TFlagWord;
    EXPECT_EQ(FlagNames(TFlagWord::options, 0x0331, converter::pascalFlags),
              "ofCentered or ofSelectable or ofPreProcess or ofPostProcess");
    // Bits without a name are gathered into one hex remainder: 0x8801 is ofSelectable (0x0001)
    // plus $8800.
    EXPECT_EQ(FlagNames(TFlagWord::options, 0x8801, converter::pascalFlags), "ofSelectable or $8800");
    // Pascal Turbo Vision has no name for the fixed-size grow bit; C++ has.
    EXPECT_EQ(FlagNames(TFlagWord::growMode, 0x24, converter::pascalFlags), "gfGrowHiX or $20");
    EXPECT_EQ(FlagNames(TFlagWord::growMode, 0x24, converter::cppFlags), "gfGrowHiX | gfFixed");
    EXPECT_EQ(converter::MultiFlagsName(0x0123, converter::pascalFlags), "$0123");
}

} // namespace
