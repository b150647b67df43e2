/*
 * Checks that TParamText fills its format from a record of TParamValue entries, one per
 * conversion. The conversions cover strings, signed numbers, widths, left alignment, zero-padded
 * hex, a character and a literal percent. Conversions with no entry, or with a null string, print
 * nothing.
 */
#include "controls_fixture.h"
#include "tv/controls/paramtext.h"

#include <string>

namespace {

class ParamTextTest : public ControlsTest {};

TEST_F(ParamTextTest, FormatsTheParameterRecord)
{
    auto* p = new TParamText(TRect(2, 2, 50, 3), "%s has %d items [%-4s|%5d|%04X|%c] 100%%", 6);
    dialog->insert(p);
    // The data record is exactly six entries, one for each argument given to the constructor.
    EXPECT_EQ(p->dataSize(), 6 * sizeof(TParamValue));
    std::string name = "Plan";
    TParamValue rec[6];
    rec[0].s = name.c_str();
    rec[1].n = -12;
    rec[2].s = "ab";
    rec[3].n = 42;
    rec[4].n = 0x2F;
    rec[5].n = 'Z';
    p->setData(rec);
    name = "gone"; // the text keeps its own copy
    std::string s;
    p->getText(s);
    EXPECT_EQ(s, "Plan has -12 items [ab  |   42|002F|Z] 100%");
    open();
    EXPECT_EQ(text(p).substr(0, 10), "Plan has -");
    EXPECT_EQ(attr(p, 0), 0x70); // static text entry 6 -> application 0x70
}

TEST_F(ParamTextTest, MissingAndNullParametersShowNothing)
{
    // The format has three conversions but the record only two, so the third prints empty, as does
    // the null string in the first.
    auto* p = new TParamText(TRect(2, 2, 50, 3), "[%s][%d][%s]", 2);
    dialog->insert(p);
    TParamValue rec[2];
    rec[0].s = nullptr;
    rec[1].n = 7;
    p->setData(rec);
    std::string s;
    p->getText(s);
    EXPECT_EQ(s, "[][7][]");
}

} // namespace
