// Drawing from a draw buffer never reads past it, whatever size the view has:
// cells the buffer does not hold are left as they were.
#include "support/headless.h"
#include "tv/views/screen.h"

namespace {

// A draw buffer followed in memory by cells of another character, so that a
// read past its end would show up on the screen.
struct GuardedBuffer {
    TDrawBuffer b;
    TScreenCell guard[maxViewWidth];
    GuardedBuffer()
    {
        for (TScreenCell& c : guard) c = TScreenCell{'Z', 0x4F};
    }
};

// A top-level view that draws `fill` into a guarded buffer and writes it
// with writeLine or writeBuf over its whole size.
class WideView : public TView {
public:
    enum Kind { line, buf };
    WideView(const TRect& r, Kind k) : TView(r), kind(k) { state |= sfExposed; }
    void draw() override
    {
        GuardedBuffer g;
        g.b.moveChar(0, 'x', 0x1E, maxViewWidth);
        if (kind == line)
            writeLine(0, 0, size.x, size.y, g.b);
        else
            writeBuf(0, 0, size.x, size.y, g.b);
    }
    Kind kind;
};

class DrawSafetyTest : public HeadlessTest {
protected:
    static int count(uchar ch)
    {
        int n = 0;
        for (const TScreenCell& c : TScreen::screenBuffer) n += c.ch == ch;
        return n;
    }
};

TEST_F(DrawSafetyTest, WriteLineFromABufferWritesAtMostItsWidth)
{
    useTerminal(300, 3);
    WideView v(TRect(0, 0, 300, 2), WideView::line);
    v.drawView();
    EXPECT_EQ(count('Z'), 0);
    EXPECT_EQ(count('x'), 2 * maxViewWidth);
    EXPECT_NE(TScreen::screenBuffer[299].ch, 'x');
}

TEST_F(DrawSafetyTest, WriteBufFromABufferWritesOnlyTheRowsItHolds)
{
    useTerminal(80, 25);
    WideView v(TRect(0, 0, 38, 14), WideView::buf);
    v.drawView();
    EXPECT_EQ(count('Z'), 0);
    // 256 cells make six whole rows of 38.
    EXPECT_EQ(count('x'), 6 * 38);
}

} // namespace
