/*
 * Builds the Tools window's picture from plain coloured texts, a static text and a button, and
 * maps a tool index back to a new design control. The two must agree: sampleAt counts views from
 * the front, so the last sample inserted is index 0 and the first inserted is index 10. The cases
 * in NewToolControl follow that order, with the two list box cells sharing one case.
 */
#include "design/toolsamples.h"

#include "controls/designbutton.h"
#include "controls/designclusters.h"
#include "controls/designinputline.h"
#include "controls/designinputlong.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designscrollbar.h"
#include "controls/designstatictext.h"
#include "runtime/coloredtext.h"
#include "tv/controls/button.h"
#include "tv/controls/statictext.h"
#include "tv/views/group.h"

#include <string>

namespace {
TView* text(int ax, int ay, int bx, int by, const std::string& s, uchar attr)
{
    return new TColoredText(TRect(ax, ay, bx, by), s, attr);
}
} // namespace

void InsertToolSamples(TGroup& box)
{
    // Insertion order; the last one inserted has tool index 0.
    box.insert(text(2, 1, 7, 2, " ABC ", 0x1F));
    box.insert(text(2, 3, 7, 4, " 123 ", 0x1F));
    box.insert(text(2, 5, 7, 6, " [X] ", 0x30));
    box.insert(text(2, 7, 7, 8, std::string(" (") + '\x07' + ") ", 0x30));
    box.insert(text(2, 9, 7, 10, " Memo", 0x30));
    box.insert(new TStaticText(TRect(8, 1, 12, 2), "Text"));
    box.insert(new TButton(TRect(7, 3, 13, 5), "Ok", cmCancel, bfNormal));
    // A list box with its first item highlighted, and its scroll bar.
    box.insert(text(8, 5, 12, 6, " Oak", 0x3E));
    box.insert(text(8, 6, 12, 8, " Elm\r Ash", 0x30));
    box.insert(text(12, 5, 13, 8, "\x1E\r\xFE\r\x1F", 0x13));
    box.insert(text(8, 9, 13, 10, "\x11\xFE\xB1\xB1\x10", 0x13));
}

namespace {
template <class Cluster>
TView* clusterSample()
{
    auto* c = new Cluster(TRect(0, 0, 12, 2));
    c->MakeToolSample();
    return c;
}
} // namespace

TView* NewToolControl(int toolIndex, TGroup* design)
{
    switch (toolIndex) {
    case 10: return new TDesignInputLine(TRect(0, 0, 10, 1));
    case 9: return new TDesignInputLong(TRect(0, 0, 10, 1));
    case 8: return clusterSample<TDesignCheckBoxes>();
    case 7: return clusterSample<TDesignRadioButtons>();
    case 6: return new TDesignMemo(TRect(0, 0, 9, 2));
    // Only the static text receives the design, for colours that follow it.
    case 5: return new TDesignStaticText(TRect(0, 0, 11, 1), design);
    case 4: return new TDesignButton(TRect(0, 0, 8, 2));
    // Both list box cells, the highlighted item and the rest, make the same list box.
    case 3:
    case 2: return new TDesignListBox(TRect(0, 0, 10, 4));
    case 1: return new TDesignScrollBar(TRect(0, 0, 1, 4));
    case 0: return new TDesignScrollBar(TRect(0, 0, 8, 1));
    // Any other index gives null, and pickUp then carries nothing.
    default: return nullptr;
    }
}
