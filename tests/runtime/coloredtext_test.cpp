/*
 * Tests TColoredText. It draws with its own attribute only under the colour palette and with the
 * plain static-text colour under the others. It lays out its text like static text: a leading \x03
 * centres the lines, \r breaks a line, and words wider than the view are cut. Its stream record is
 * the static-text record with the attribute byte at the end, and reading it back gives an equal
 * object.
 */
#include "runtime/coloredtext.h"
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registry.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

class ColoredTextTest : public HeadlessTest {};

struct PaletteCase {
    const char* name;
    int palette;
    uchar expected; // 0: the static-text colour of a gray dialog
};

class ColoredTextPalettes : public ColoredTextTest, public ::testing::WithParamInterface<PaletteCase> {};

// The palette is switched after the view is in a dialog on the desktop, and getColor(1) gives the
// plain static-text colour to compare with.
TEST_P(ColoredTextPalettes, OwnAttributeOnlyOnColourScreens)
{
    TApplication app;
    auto* d = new TDialog(TRect(0, 0, 30, 6), "Colours");
    auto* t = new TColoredText(TRect(2, 2, 20, 3), "Sample", 0x4E);
    d->insert(t);
    TProgram::deskTop->insert(d);
    TProgram::appPalette = GetParam().palette;
    uchar plain = static_cast<uchar>(t->getColor(1));
    EXPECT_EQ(t->getTheColor(), GetParam().expected ? GetParam().expected : plain);
    // The colour palette is put back so later tests draw with it.
    TProgram::appPalette = apColor;
}

INSTANTIATE_TEST_SUITE_P(Runtime, ColoredTextPalettes,
                         ::testing::Values(PaletteCase{"Colour", apColor, 0x4E},
                                           PaletteCase{"BlackWhite", apBlackWhite, 0},
                                           PaletteCase{"Monochrome", apMonochrome, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ColoredTextTest, DrawsCentredLinesAndCutsLongWords)
{
    TApplication app;
    auto* d = new TDialog(TRect(0, 0, 30, 8), "Text");
    // The view is 10 columns wide. "ab cd" is centred to "  ab cd   ". "Longerthanten" (13
    // characters) is cut after 10, and "ten" continues onto the next line with "word".
    d->insert(new TColoredText(TRect(1, 1, 11, 5), "\x03" "ab cd\rLongerthanten word", 0x1F));
    TProgram::deskTop->insert(d);
    app.processPendingEvents();
    // The dialog is at screen (0, 1); the text from screen (1, 2).
    EXPECT_EQ(term->rowText(2, 1, 10), "  ab cd   ");
    EXPECT_EQ(term->rowText(3, 1, 10), "Longerthan");
    EXPECT_EQ(term->rowText(4, 1, 10), "ten word  ");
    // Screen row 5 is the view's fourth row, which no text reaches. It is still filled with 0x1F,
    // so blank cells take the own attribute too.
    EXPECT_EQ(term->attrAt(3, 2), 0x1F);
    EXPECT_EQ(term->attrAt(1, 5), 0x1F);
}

TEST_F(ColoredTextTest, StreamRecordIsTheStaticTextRecordPlusTheAttribute)
{
    // The type must be registered before put and get, so that get can build a TColoredText from
    // the type word it reads.
    registerType<TColoredText>(ColoredTextType);
    TColoredText t(TRect(1, 2, 6, 3), "Hi", 0x3F);
    TMemoryStream s;
    s.put(&t);
    const std::vector<uchar> expected = {
        0x63, 0x02,                                     // 611
        0x01, 0x00, 0x02, 0x00, 0x05, 0x00, 0x01, 0x00, // origin (1,2), size (5,1)
        0x00, 0x00, 0x00, 0x00,                         // cursor
        0x20, 0x20,                                     // growMode gfFixed, dragMode dmLimitLoY
        0x00, 0x00,                                     // helpCtx
        0x01, 0x00,                                     // state sfVisible
        0x00, 0x00,                                     // options
        0x11, 0x01,                                     // eventMask: mouse down, key down, command
        0x02, 'H', 'i',                                 // text
        0x3F};                                          // attribute
    EXPECT_EQ(s.bytes(), expected);
    s.seek(0);
    // The dynamic_cast checks that the type word led back to the same class, not just a static
    // text.
    auto* back = dynamic_cast<TColoredText*>(s.get());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->attr, 0x3F);
    EXPECT_EQ(back->text, "Hi");
    delete back;
}

}
