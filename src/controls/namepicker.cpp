/*
 * Shows a small button beside a name field that opens a modal list of the names in a TNameList and
 * copies the chosen name and its value into two fields. The constructor builds the pick window
 * once: a scroll bar and a TNamePickerList, both fed from Names. PickName positions the list on
 * the name field's text, runs the window through the owner and, on cmOK, writes the name back and
 * sets Chosen. After each event, handleEvent calls SetNumber while Chosen is set, and it also does
 * so when focus leaves either field and the name is found. The window lives until shutDown or
 * destruction.
 */
#include "controls/namepicker.h"

#include "common/namelist.h"
#include "runtime/inputlong.h"
#include "tv/controls/inputline.h"
#include "tv/controls/scrollbar.h"
#include "tv/views/group.h"

namespace {

// Lines of the pick window, frame included.
constexpr int windowHeight = 9;

} // namespace

TNamePicker::TNamePicker(const TRect& bounds, TInputLine* aLink, TInputLong* aValueField, TNameList* aNames)
    : TView(TRect(bounds.a.x, bounds.a.y, bounds.a.x + 3, bounds.a.y + 1)), Link(aLink), Names(aNames),
      ValueField(aValueField)
{
    // The window starts on the line below the name field, one column wider on
    // each side; it moves up rather than reach the dialog's bottom frame line
    // and never covers the top one.
    TRect r = Link ? Link->getBounds() : getBounds();
    r.a.x--;
    r.b.x++;
    r.b.y += windowHeight;
    if (Link && Link->owner && r.b.y >= Link->owner->size.y) r.b.y = Link->owner->size.y - 1;
    r.a.y = r.b.y - windowHeight;
    if (r.a.y <= 0) r.a.y = 1;

    // Inside the window, the scroll bar takes the last column and the list fills the rest, both
    // kept off the frame lines.
    Window = new TNamePickerWindow(r);
    const int w = Window->size.x;
    const int h = Window->size.y;
    auto* scrollBar = new TScrollBar(TRect(w - 1, 1, w, h - 1));
    Window->insert(scrollBar);
    List = new TNamePickerList(TRect(1, 1, w - 1, h - 1), scrollBar);
    Window->insert(List);
    // The list's items become Names itself, so entry positions in the list are positions in Names.
    List->newList(Names);

    // Pre-processing lets the picker see a '*' typed in the name field before the field does, so
    // the key can be taken instead of typed.
    options |= ofPreProcess;
    // Needed to receive the cmReleasedFocus broadcasts that keep the number field in step.
    eventMask |= evBroadcast;
}

TNamePicker::~TNamePicker() { disposeWindow(); }

void TNamePicker::shutDown()
{
    disposeWindow();
    TView::shutDown();
}

void TNamePicker::disposeWindow()
{
    // The list box leaves the names to whoever gave them.
    TObject::destroy(Window);
    Window = nullptr;
    List = nullptr;
}

TPalette& TNamePicker::getPalette() const
{
    // Two entries: draw asks for the pair 0x0102, normal and highlighted, for the "~"-marked text.
    static TPalette palette("\x16\x17", 2);
    return palette;
}

void TNamePicker::draw()
{
    TDrawBuffer b;
    b.moveCStr(0, "\xDE~*~\xDD", getColor(0x0102));
    writeLine(0, 0, size.x, size.y, b);
}

void TNamePicker::SetNumber()
{
    // A null entry, for example an Index beyond the list, leaves the number field as it was.
    const TNameEntry* e = Names ? Names->Entry(Index) : nullptr;
    if (e && ValueField) {
        int32 value = e->value;
        ValueField->setData(&value);
        ValueField->selectAll(false);
    }
    // Chosen is cleared even when nothing was written, so handleEvent calls this at most once per
    // pick.
    Chosen = false;
}

void TNamePicker::PickName()
{
    if (!Window || !owner || !Link) return;
    int found = 0;
    // SearchName may leave found changed when it fails, so it is reset and the list opens at the
    // first entry.
    if (!Names || !Names->SearchName(Link->data, found)) found = 0;
    Index = static_cast<ushort>(found);
    List->focusItem(Index);
    // Enter or a double click ends the window with cmOK; anything else leaves the name field,
    // Index and Chosen untouched.
    if (owner->execView(Window) != cmOK) return;
    const TNameEntry* e = Names ? Names->Entry(List->focused) : nullptr;
    if (!e) return;
    Chosen = true;
    Index = static_cast<ushort>(List->focused);
    std::string name = e->name;
    // The name is cut to what the field can hold, e.g. maxLen 5 turns "Alphabet" into "Alpha".
    if (static_cast<int>(name.size()) > Link->maxLen) name.resize(static_cast<std::size_t>(Link->maxLen));
    Link->data = name;
    Link->selectAll(false);
}

void TNamePicker::handleEvent(TEvent& event)
{
    if (!Link) {
        TView::handleEvent(event);
        return;
    }
    // infoPtr names the view losing the focus; a name not in the list leaves the number as typed.
    if (event.what == evBroadcast && event.message.command == cmReleasedFocus &&
        (event.message.infoPtr == Link || (ValueField && event.message.infoPtr == ValueField))) {
        int found;
        if (Names && Names->SearchName(Link->data, found)) {
            Index = static_cast<ushort>(found);
            SetNumber();
        }
    }
    // Only while the name field has the focus; elsewhere '*' passes on as an ordinary key.
    if (owner && owner->current == Link && event.what == evKeyDown && event.keyDown.charScan.charCode == '*') {
        PickName();
        clearEvent(event);
    } else if (event.what == evMouseDown && mouseInView(event.mouse.where)) {
        // A click moves the focus to the name field before the list opens.
        Link->select();
        PickName();
        clearEvent(event);
    }
    TView::handleEvent(event);
    // Chosen was set by PickName during this call, so the value is written after the base
    // handling.
    if (Chosen) SetNumber();
}
