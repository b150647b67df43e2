// Colour selection: the grids' arithmetic, and the Color Selection dialog
// opened from its button on an attribute field: the grids mark the colours,
// the sample shows them, the blink box, keys and mouse, OK and Cancel.
#include "editors/colorselect.h"

#include "runtime/inputlong.h"
#include "support/designsurface.h"
#include "tv/views/dialog.h"

#include <cstdint>

namespace {

TEST(ColorGrid, ArrowKeysRunThroughTheColours)
{
    struct Case {
        unsigned max, from, left, right, up, down;
    };
    const Case cases[] = {
        // Foreground grid: 16 colours, four rows of four.
        {15, 0, 15, 1, 15, 4},
        {15, 1, 0, 2, 12, 5},
        {15, 3, 2, 4, 14, 7},
        {15, 5, 4, 6, 1, 9},
        {15, 11, 10, 12, 7, 15},
        {15, 12, 11, 13, 8, 1},
        {15, 13, 12, 14, 9, 2},
        {15, 14, 13, 15, 10, 3},
        {15, 15, 14, 0, 11, 0},
        // Background grid: 8 colours, two rows.
        {7, 0, 7, 1, 7, 4},
        {7, 1, 0, 2, 4, 5},
        {7, 3, 2, 4, 6, 7},
        {7, 4, 3, 5, 0, 1},
        {7, 6, 5, 7, 2, 3},
        {7, 7, 6, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "max " << c.max << " from " << c.from);
        EXPECT_EQ(TColorGrid::Left(c.from, c.max), c.left);
        EXPECT_EQ(TColorGrid::Right(c.from, c.max), c.right);
        EXPECT_EQ(TColorGrid::Up(c.from, c.max), c.up);
        EXPECT_EQ(TColorGrid::Down(c.from, c.max), c.down);
    }
}

TEST(ColorGrid, ChoicesChangeTheirBitsOfTheAttribute)
{
    struct Case {
        uchar attr;
        unsigned color;
        uchar foreground, background;
    };
    const Case cases[] = {
        {0x1E, 4, 0x14, 0x4E},
        {0x9E, 7, 0x97, 0xFE},
        {0x00, 15, 0x0F, 0x70},
        {0xFF, 0, 0xF0, 0x8F},
        {0x70, 9, 0x79, 0x10}, // a background above 7 loses its high bit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WithForeground(c.attr, c.color), c.foreground) << int(c.attr) << " " << c.color;
        EXPECT_EQ(WithBackground(c.attr, c.color), c.background) << int(c.attr) << " " << c.color;
    }
    EXPECT_EQ(ForegroundOf(0x9E), 14u);
    EXPECT_EQ(BackgroundOf(0x9E), 1u);
    EXPECT_EQ(BackgroundOf(0xF0), 7u);
}

class ColorSelectionTest : public DesignSurfaceTest {
protected:
    TDialog* owner = nullptr;
    TInputLong* field = nullptr;
    TColorButton* button = nullptr;

    void SetUp() override
    {
        DesignSurfaceTest::SetUp();
        owner = new TDialog(TRect(0, 0, 40, 10), "Owner");
        field = new TInputLong(TRect(2, 2, 12, 3), 3, 1, 255, ilHex | ilDisplayHex);
        owner->insert(field);
        button = new TColorButton(TRect(14, 2, 26, 4), "S~e~lect", field);
        owner->insert(button);
    }
    void TearDown() override
    {
        TObject::destroy(owner);
        DesignSurfaceTest::TearDown();
    }
    void setField(std::int32_t v) { field->setData(&v); }
    std::int32_t fieldValue()
    {
        std::int32_t v = 0;
        field->getData(&v);
        return v;
    }
    // The grids of the open dialog.
    TColorGrid* grid(uchar kind)
    {
        TColorGrid* found = nullptr;
        if (button->dialog)
            button->dialog->forEach([&](TView* v) {
                if (auto* g = dynamic_cast<TColorGrid*>(v); g && g->kind == kind) found = g;
            });
        return found;
    }
    // Attribute and character of the sample's first cell on the screen.
    uchar sampleAttr() const
    {
        const TPoint p = button->sample->makeGlobal({0, 0});
        return term->attrAt(p.x, p.y);
    }
    // What the open dialog shows: marked colours, blink, the sample's attribute.
    struct Shown {
        int fore = -1, back = -1;
        bool blink = false;
        uchar sample = 0;
        char sampleChar = 0;
    };
    void look(Shown& s)
    {
        term->pushAction([this, &s] {
            s.fore = grid(TColorGrid::foregroundGrid)->color;
            s.back = grid(TColorGrid::backgroundGrid)->color;
            s.blink = button->blink->mark(0);
            s.sample = sampleAttr();
            const TPoint p = button->sample->makeGlobal({0, 0});
            s.sampleChar = static_cast<char>(term->charAt(p.x, p.y));
        });
    }
};

TEST_F(ColorSelectionTest, TheDialogShowsTheFieldsAttributeAndOkPutsTheChoiceBack)
{
    setField(0x1E);
    Shown before, after;
    look(before);
    term->pushKey(kbRight); // foreground 14 -> 15
    look(after);
    term->pushKey(kbEnter);
    button->press();
    EXPECT_EQ(before.fore, 14);
    EXPECT_EQ(before.back, 1);
    EXPECT_FALSE(before.blink);
    EXPECT_EQ(before.sample, 0x1E);
    EXPECT_EQ(before.sampleChar, 'T');
    EXPECT_EQ(after.fore, 15);
    EXPECT_EQ(after.sample, 0x1F);
    EXPECT_EQ(fieldValue(), 0x1F);
    EXPECT_EQ(field->data, "$1F");
}

TEST_F(ColorSelectionTest, TheBlinkBoxAndTheBackgroundGrid)
{
    setField(0x9E);
    Shown before, after;
    look(before);
    term->pushKey(kbTab);   // to the background grid
    term->pushKey(kbDown);  // 1 -> 5
    term->pushKey(kbTab);   // to the blink box
    term->pushKey(kbSpace); // blink off
    look(after);
    term->pushKey(kbEnter);
    button->press();
    EXPECT_TRUE(before.blink);
    EXPECT_EQ(before.back, 1);
    EXPECT_FALSE(after.blink);
    EXPECT_EQ(after.back, 5);
    EXPECT_EQ(after.sample, 0x5E);
    EXPECT_EQ(field->data, "$5E");
}

TEST_F(ColorSelectionTest, CancelLeavesTheFieldAlone)
{
    setField(0x1E);
    term->pushKey(kbLeft);
    term->pushKey(kbEsc);
    button->press();
    EXPECT_EQ(fieldValue(), 0x1E);
}

TEST_F(ColorSelectionTest, ClickAndDragInAGridAndOutOfIt)
{
    setField(0x1E);
    Shown clicked, dragged;
    // The dialog lies at (31, 7) on the desktop, which starts on screen row
    // 1: the foreground grid's top left cell is at (34, 10) on the screen.
    TPoint gridOrigin;
    term->pushAction([&] { gridOrigin = grid(TColorGrid::foregroundGrid)->makeGlobal({0, 0}); });
    auto cell = [](int c, int r) { return TPoint{34 + c * 3 + 1, 10 + r}; };
    term->pushClick(cell(1, 2)); // colour 9
    look(clicked);
    // Press on colour 2, drag over colour 3, then out of the grid: back to
    // the colour it had before the press.
    term->pushMouse(cell(2, 0), mbLeftButton);
    term->pushMouse(cell(3, 0), mbLeftButton);
    term->pushMouse(cell(3, 0) + TPoint{0, 6}, mbLeftButton);
    term->pushMouse(cell(3, 0) + TPoint{0, 6}, 0);
    look(dragged);
    term->pushKey(kbEnter);
    button->press();
    EXPECT_EQ(gridOrigin, (TPoint{34, 10}));
    EXPECT_EQ(clicked.fore, 9);
    EXPECT_EQ(clicked.sample, 0x19);
    EXPECT_EQ(dragged.fore, 9);
    EXPECT_EQ(dragged.sample, 0x19);
    EXPECT_EQ(fieldValue(), 0x19);
}

TEST_F(ColorSelectionTest, AttributeZeroShowsTheSampleInTheErrorColourAndMarksBlackVisibly)
{
    field->lLim = 0;
    setField(0);
    Shown shown;
    TScreenCell mark, plain;
    look(shown);
    term->pushAction([&] {
        const TPoint p = grid(TColorGrid::foregroundGrid)->makeGlobal({0, 0});
        mark = {term->charAt(p.x + 1, p.y), term->attrAt(p.x + 1, p.y)};
        plain = {term->charAt(p.x, p.y), term->attrAt(p.x, p.y)};
    });
    term->pushKey(kbEsc);
    button->press();
    EXPECT_EQ(shown.sample, TView::errorAttr);
    EXPECT_EQ(shown.fore, 0);
    EXPECT_EQ(shown.back, 0);
    EXPECT_EQ(mark, (TScreenCell{0x08, 0x70}));
    // Colour 0 leaves the grid's grey attribute (a draw attribute of 0
    // changes none): a black block on grey.
    EXPECT_EQ(plain, (TScreenCell{0xDB, 0x70}));
}

} // namespace
