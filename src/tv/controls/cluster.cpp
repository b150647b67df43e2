/*
 * Base behaviour for check boxes and radio buttons. The item strings are laid out column-major in
 * columns as tall as the view: column() gives each item's x, row() gives its y, and findSel maps a
 * point back to an item. handleEvent turns mouse presses, ctrlToArrow-mapped arrows, hot letters
 * and Space into sel changes and press(sel), stepping over items whose enableMask bit is clear.
 * The subclass hooks are mark, multiMark, press and movedTo. value crosses records as 16 or 32
 * bits according to longData.
 */
#include "tv/controls/cluster.h"

#include "tv/controls/button.h"
#include "tv/controls/ctrltoarrow.h"
#include "tv/views/group.h"

#include <cctype>
#include <cstring>

namespace {
const char specialChars[] = "\xAF\xAE\x1A\x1B  ";
}

TCluster::TCluster(const TRect& bounds, TSItem* aStrings) : TView(bounds)
{
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess | ofVersion20;
    int n = 0;
    // Counts the chain to size the collection, then copies each text and deletes each node, so the
    // caller's chain no longer exists afterwards.
    for (TSItem* p = aStrings; p; p = p->next) ++n;
    strings.setLimit(n);
    while (aStrings) {
        TSItem* p = aStrings;
        strings.atInsert(strings.getCount(), TStringCollection::newStr(p->value.c_str()));
        aStrings = p->next;
        delete p;
    }
    // Column 2 of row 0 is the marker cell of item 0.
    setCursor(2, 0);
    showCursor();
}

TCluster::~TCluster() = default;

std::string TCluster::itemText(int item) const
{
    const char* s = static_cast<const char*>(strings.at(item));
    return s ? std::string(s) : std::string();
}

TPalette& TCluster::getPalette() const
{
    static TPalette palette("\x10\x11\x12\x12\x1F", 5);
    return palette;
}

bool TCluster::buttonState(int item)
{
    // Only items 0 to 31 have mask bits; any other index counts as disabled.
    if (item < 0 || item > 31) return false;
    return (enableMask & (1u << item)) != 0;
}

ushort TCluster::dataSize() { return longData ? sizeof(uint32) : sizeof(ushort); }

void TCluster::getData(void* rec)
{
    if (longData)
        std::memcpy(rec, &value, sizeof(uint32));
    else {
        // The short form keeps only the low 16 bits; setData's short form clears the high half of
        // value.
        ushort v = static_cast<ushort>(value);
        std::memcpy(rec, &v, sizeof(v));
    }
    drawView();
}

void TCluster::setData(void* rec)
{
    if (longData)
        std::memcpy(&value, rec, sizeof(uint32));
    else {
        ushort v;
        std::memcpy(&v, rec, sizeof(v));
        value = v;
    }
    drawView();
}

ushort TCluster::getHelpCtx()
{
    if (helpCtx == hcNoContext) return hcNoContext;
    // Each item gets its own help context, for example helpCtx 100 with sel 2 gives 102.
    return static_cast<ushort>(helpCtx + sel);
}

bool TCluster::mark(int) { return false; }

// The result indexes the marker string passed to drawMultiBox.
uchar TCluster::multiMark(int item) { return mark(item) ? 1 : 0; }

void TCluster::press(int) {}

void TCluster::movedTo(int) {}

void TCluster::setButtonState(uint32 aMask, bool enable)
{
    if (enable)
        enableMask |= aMask;
    else
        enableMask &= ~aMask;
    int n = strings.getCount();
    // The selectable flag is recomputed only when there are at most 32 items. With no item enabled
    // the cluster is unselectable, and handleEvent then ignores all input.
    if (n <= 32) {
        bool any = false;
        for (int i = 0; i < n && !any; ++i) any = (enableMask & (1u << i)) != 0;
        if (any)
            options |= ofSelectable;
        else
            options &= ~ofSelectable;
    }
    drawView();
}

void TCluster::setState(ushort aState, bool enable)
{
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfFocused)) drawView();
}

void TCluster::drawBox(const char* icon, char marker)
{
    // With mark false the item shows a space; with mark true it shows marker.
    char m[3] = {' ', marker, 0};
    drawMultiBox(icon, m);
}

void TCluster::drawMultiBox(const char* icon, const char* marker)
{
    ushort cNorm = getColor(0x0301);
    ushort cSel = getColor(0x0402);
    ushort cDis = getColor(0x0505);
    int count = strings.getCount();
    size_t markers = std::strlen(marker);
    if (size.y <= 0) return;
    TDrawBuffer b;
    for (int i = 0; i < size.y; ++i) {
        b.moveChar(0, ' ', static_cast<uchar>(cNorm), static_cast<ushort>(size.x));
        // j walks the columns, and the item in column j, row i is j * size.y + i. For example, 5
        // items in 2 rows put items 0, 2 and 4 in row 0. Indices past count are skipped.
        for (int j = 0; j <= (count - 1) / size.y + 1; ++j) {
            int cur = j * size.y + i;
            if (cur >= count) continue;
            int col = column(cur);
            std::string text = itemText(cur);
            // Skips an item whose text would run past maxViewWidth, or whose column starts outside
            // the view.
            if (col + cstrlen(text) + 5 >= maxViewWidth || col >= size.x) continue;
            ushort color;
            if (!buttonState(cur))
                color = cDis;
            else if (cur == sel && (state & sfFocused))
                color = cSel;
            else
                color = cNorm;
            b.moveChar(static_cast<ushort>(col), ' ', static_cast<uchar>(color), static_cast<ushort>(size.x - col));
            b.moveStr(static_cast<ushort>(col), icon, static_cast<uchar>(color));
            size_t mm = multiMark(cur);
            // A multiMark value past the end of the marker string shows '?'.
            b.putChar(static_cast<ushort>(col + 2), mm < markers ? marker[mm] : '?');
            b.moveCStr(static_cast<ushort>(col + 5), text, color);
            if (showMarkers && (state & sfFocused) && cur == sel) {
                b.putChar(static_cast<ushort>(col), specialChars[0]);
                // The closing marker goes one cell before the next column's start.
                int end = column(cur + size.y) - 1;
                if (end >= 0 && end < maxViewWidth) b.putChar(static_cast<ushort>(end), specialChars[1]);
            }
        }
        writeBuf(0, i, size.x, 1, b);
    }
    setCursor(column(sel) + 2, row(sel));
}

// Each column is as wide as its longest item, and the next column starts 6 cells further on. With
// 2 rows and widths 3, 5 and 4, item 2 is at 0 + 5 + 6 = 11. Past count, the last width is reused.
int TCluster::column(int item)
{
    if (item < size.y || size.y <= 0) return 0;
    int width = 0, col = -6, l = 0;
    for (int i = 0; i <= item; ++i) {
        if (i % size.y == 0) {
            col += width + 6;
            width = 0;
        }
        if (i < strings.getCount()) l = cstrlen(itemText(i));
        if (l > width) width = l;
    }
    return col;
}

int TCluster::findSel(TPoint p)
{
    if (!getExtent().contains(p)) return -1;
    // With a single column, the row is the item.
    if (strings.getCount() <= size.y) return p.y < strings.getCount() ? p.y : -1;
    int i = 0;
    while (p.x >= column(i + size.y)) i += size.y;
    int s = i + p.y;
    return s >= strings.getCount() ? -1 : s;
}

int TCluster::row(int item) { return size.y > 0 ? item % size.y : 0; }

void TCluster::moveSel(int i, int s)
{
    // i is the number of steps the search took. Once it exceeds count, no enabled item was found
    // and sel stays put.
    if (i <= strings.getCount()) {
        sel = s;
        movedTo(sel);
        drawView();
    }
}

void TCluster::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    if (!(options & ofSelectable)) return;
    int count = strings.getCount();
    if (event.what == evMouseDown) {
        int i = findSel(makeLocal(event.mouse.where));
        // A click selects only an enabled item. The cursor then shows only while the pointer is
        // over that item, and releasing there presses it.
        if (i != -1 && buttonState(i)) sel = i;
        drawView();
        do {
            if (findSel(makeLocal(event.mouse.where)) == sel && buttonState(sel))
                showCursor();
            else
                hideCursor();
        } while (mouseEvent(event, evMouseMove));
        showCursor();
        if (findSel(makeLocal(event.mouse.where)) == sel && buttonState(sel)) {
            press(sel);
            drawView();
        }
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        if (count == 0 || size.y <= 0) return;
        int s = sel;
        int i = 0;
        bool focused = (state & sfFocused) != 0;
        switch (ctrlToArrow(event.keyDown.keyCode)) {
        case kbUp:
            // Arrows act only while focused; otherwise the key is left for other views.
            if (!focused) return;
            do {
                ++i;
                if (--s < 0) s = count - 1;
            } while (!buttonState(s) && i <= count);
            moveSel(i, s);
            clearEvent(event);
            return;
        case kbDown:
            if (!focused) return;
            do {
                ++i;
                if (++s >= count) s = 0;
            } while (!buttonState(s) && i <= count);
            moveSel(i, s);
            clearEvent(event);
            return;
        case kbRight:
            if (!focused) return;
            do {
                ++i;
                s += size.y;
                if (s >= count) {
                    // Right from the last column goes to the first column of the next row. With 5
                    // items in 2 rows, item 4 moves to 6, then (6 + 1) % 2 = 1.
                    s = (s + 1) % size.y;
                    if (s >= count) s = 0;
                }
            } while (!buttonState(s) && i <= count);
            moveSel(i, s);
            clearEvent(event);
            return;
        case kbLeft:
            if (!focused) return;
            do {
                ++i;
                if (s > 0) {
                    s -= size.y;
                    if (s < 0) {
                        // Left from the first column goes to the last column of the previous row.
                        // With 5 items in 2 rows, item 1 gives -1, then 6 - 1 - 1 = 4. Item 0 goes
                        // to the last item.
                        s = ((count + size.y - 1) / size.y) * size.y + s - 1;
                        if (s >= count) s = count - 1;
                    }
                } else
                    s = count - 1;
            } while (!buttonState(s) && i <= count);
            moveSel(i, s);
            clearEvent(event);
            return;
        default:
            break;
        }
        // The Alt hot letter always works, and the plain letter works when focused or in the
        // owner's post-process phase. A disabled match stops the search but leaves the event
        // alone. An enabled match is pressed only if focus() succeeds, yet the event is cleared
        // either way.
        for (i = 0; i < count; ++i) {
            char c = hotKey(itemText(i));
            if (c == 0) continue;
            if (event.keyDown.keyCode == getAltCode(c) ||
                (((owner && owner->phase == phPostProcess) || focused) &&
                 std::toupper(event.keyDown.charScan.charCode) == static_cast<uchar>(c))) {
                if (buttonState(i)) {
                    if (focus()) {
                        sel = i;
                        movedTo(sel);
                        press(sel);
                        drawView();
                    }
                    clearEvent(event);
                }
                return;
            }
        }
        if (event.keyDown.charScan.charCode == ' ' && focused && buttonState(sel)) {
            press(sel);
            drawView();
            clearEvent(event);
        }
    }
}
