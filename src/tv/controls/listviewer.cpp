/*
 * Implements a scrolling list laid out in numCols columns of size.y rows, with items running down
 * one column and then into the next. focused is the current item, topItem the first visible item,
 * and range the item count. focusItem keeps the focused item on screen and sets the vertical bar,
 * and scroll-bar broadcasts come back through focusItemNum. Subclasses supply getText and
 * isSelected, which draw calls for each visible cell. The horizontal bar's value serves as a text
 * indent shared by all columns.
 */
#include "tv/controls/listviewer.h"

#include "tv/controls/ctrltoarrow.h"
#include "tv/controls/scrollbar.h"
#include "tv/views/group.h"

#include <algorithm>

namespace {
const char specialChars[] = "\xAF\xAE\x1A\x1B  ";
// evMouseAuto events to let pass before the list scrolls once more while the
// mouse is held outside it.
const int mouseAutosToSkip = 4;
} // namespace

TListViewer::TListViewer(const TRect& bounds, ushort aNumCols, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar), numCols(static_cast<short>(aNumCols ? aNumCols : 1))
{
    options |= ofFirstClick | ofSelectable;
    eventMask |= evBroadcast | evMouseWheel;
    if (vScrollBar) {
        // With one column the bar pages by a screen less one row (at least 1); with several it
        // pages by all visible items and steps one column; e.g. 3 columns of 8 rows give 24 and 8.
        if (numCols == 1)
            vScrollBar->setStep(std::max(size.y - 1, 1), 1);
        else
            vScrollBar->setStep(size.y * numCols, size.y);
    }
    // The horizontal bar pages by one column width.
    if (hScrollBar) hScrollBar->setStep(size.x / numCols, 1);
}

void TListViewer::getLinks(std::vector<TView*>& links) const
{
    if (hScrollBar) links.push_back(hScrollBar);
    if (vScrollBar) links.push_back(vScrollBar);
}

void TListViewer::unlink(TView* target)
{
    if (hScrollBar == target) hScrollBar = nullptr;
    if (vScrollBar == target) vScrollBar = nullptr;
}

void TListViewer::shutDown()
{
    // The bar pointers are cleared before the view shuts down, so no code in this class reaches
    // the bars afterwards.
    hScrollBar = nullptr;
    vScrollBar = nullptr;
    TView::shutDown();
}

TPalette& TListViewer::getPalette() const
{
    static TPalette palette("\x1A\x1A\x1B\x1C\x1D", 5);
    return palette;
}

void TListViewer::changeBounds(const TRect& bounds)
{
    TView::changeBounds(bounds);
    // A resize keeps each bar's arrow step and sets the vertical page step to the new height.
    if (hScrollBar) hScrollBar->setStep(size.x / numCols, hScrollBar->arStep);
    if (vScrollBar) vScrollBar->setStep(size.y, vScrollBar->arStep);
}

std::string TListViewer::getText(int, int) { return std::string(); }

bool TListViewer::isSelected(int item) { return item == focused; }

TPoint TListViewer::focusedCell()
{
    // Each column is size.x / numCols + 1 cells wide, including its separator; e.g. width 30 with
    // 3 columns gives 11.
    int colWidth = size.x / numCols + 1;
    int rel = focused - topItem;
    // With no rows, or with the focus above topItem, the cursor goes to the first cell.
    if (size.y <= 0 || rel < 0) return {1, 0};
    // rel / size.y picks the column and rel % size.y the row; e.g. 8 rows, width 11, rel 10 gives
    // column 1, row 2, x = 12.
    return {(rel / size.y) * colWidth + 1, rel % size.y};
}

void TListViewer::draw()
{
    // The focus highlight is used only when the view is both selected and active.
    bool active = (state & (sfSelected | sfActive)) == (sfSelected | sfActive);
    uchar normalColor, focusedColor = 0, selectedColor;
    if (active) {
        normalColor = static_cast<uchar>(getColor(1));
        focusedColor = static_cast<uchar>(getColor(3));
        selectedColor = static_cast<uchar>(getColor(4));
    } else {
        normalColor = static_cast<uchar>(getColor(2));
        selectedColor = static_cast<uchar>(getColor(4));
    }
    int indent = hScrollBar ? hScrollBar->value : 0;
    int colWidth = size.x / numCols + 1;
    TDrawBuffer b;
    for (int i = 0; i < size.y; ++i) {
        for (int j = 0; j < numCols; ++j) {
            // Row i of column j shows item j * size.y + i past topItem, so items fill one column
            // before the next.
            int item = j * size.y + i + topItem;
            int curCol = j * colWidth;
            uchar color;
            int scOff;
            // The focused cell also places the cursor, while the selection colour applies only to
            // existing items.
            if (active && focused == item && range > 0) {
                color = focusedColor;
                setCursor(curCol + 1, i);
                scOff = 0;
            } else if (item < range && isSelected(item)) {
                color = selectedColor;
                scOff = 2;
            } else {
                color = normalColor;
                scOff = 4;
            }
            b.moveChar(static_cast<ushort>(curCol), ' ', color, static_cast<ushort>(colWidth));
            if (item < range) {
                // Text is fetched wide enough to cover the indent plus the column, then drawn from
                // the indent into colWidth - 2 cells.
                std::string text = getText(item, colWidth + indent);
                if (indent < static_cast<int>(text.size()) && colWidth > 2)
                    b.moveStr(static_cast<ushort>(curCol + 1), text, color, static_cast<ushort>(colWidth - 2),
                              static_cast<ushort>(indent));
                if (showMarkers) {
                    b.putChar(static_cast<ushort>(curCol), specialChars[scOff]);
                    b.putChar(static_cast<ushort>(curCol + colWidth - 2), specialChars[scOff + 1]);
                }
            } else if (i == 0 && j == 0) {
                // When the top-left cell has no item, as with an empty list, it shows a
                // placeholder.
                b.moveStr(static_cast<ushort>(curCol + 1), "<empty>", static_cast<uchar>(getColor(1)));
            }
            // The last cell of each column is a separator in palette colour 5.
            b.moveChar(static_cast<ushort>(curCol + colWidth - 1), '\xB3', static_cast<uchar>(getColor(5)), 1);
        }
        writeLine(0, i, size.x, 1, b);
    }
}

void TListViewer::focusItem(int item)
{
    focused = item;
    int page = size.y * numCols;
    if (item < topItem) {
        // Moving above topItem makes the item the new top (one column) or its column's start; e.g.
        // 8 rows with item 13 give topItem 8.
        topItem = (numCols == 1 || size.y <= 0) ? item : item - item % size.y;
    } else if (item >= topItem + page) {
        // Moving past the page puts the item on the last row, or puts its column last; e.g. 8
        // rows, 3 columns, item 30: 30 - 6 - 16 = 8, showing items 8..31.
        if (numCols == 1)
            topItem = item - size.y + 1;
        else
            topItem = item - item % size.y - size.y * (numCols - 1);
    }
    if (topItem < 0) topItem = 0;
    if (vScrollBar) vScrollBar->setValue(item);
    drawView();
}

void TListViewer::focusItemNum(int item)
{
    // Targets are clamped to 0..range - 1; with an empty list nothing is focused or redrawn.
    if (item < 0)
        item = 0;
    else if (item >= range && range > 0)
        item = range - 1;
    if (range != 0) focusItem(item);
}

// Selecting an item broadcasts cmListItemSelected to the owner, with this viewer as the info.
void TListViewer::selectItem(int) { message(owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::setRange(int aRange)
{
    // Shrinking the range below the focused item resets the focus to the first item and pulls
    // topItem back to it.
    range = std::max(aRange, 0);
    if (focused >= range) focused = 0;
    if (topItem > focused) topItem = focused;
    if (vScrollBar)
        vScrollBar->setParams(focused, 0, range - 1, vScrollBar->pgStep, vScrollBar->arStep);
    drawView();
}

void TListViewer::setState(ushort aState, bool enable)
{
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfActive | sfVisible)) {
        // Both bars are shown only while the viewer is active and visible.
        bool showBars = getState(sfActive) && getState(sfVisible);
        for (TScrollBar* bar : {hScrollBar, vScrollBar})
            if (bar) {
                if (showBars)
                    bar->show();
                else
                    bar->hide();
            }
        drawView();
    }
}

int TListViewer::itemAt(TPoint local)
{
    int colWidth = size.x / numCols + 1;
    // Reverses the layout in draw; e.g. 8 rows, column width 11, point (13, 2) with topItem 0
    // gives 2 + 8 * 1 = 10.
    return local.y + size.y * (local.x / colWidth) + topItem;
}

void TListViewer::handleEvent(TEvent& event)
{
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        bool isDouble = (event.mouse.eventFlags & meDoubleClick) != 0;
        int oldItem = focused;
        // A press outside the view keeps the current item.
        int newItem = mouseInView(event.mouse.where) ? itemAt(makeLocal(event.mouse.where)) : oldItem;
        int count = 0;
        do {
            if (newItem != oldItem) focusItemNum(newItem);
            oldItem = newItem;
            TPoint mouse = makeLocal(event.mouse.where);
            // Inside the view the item follows the pointer; outside, every fourth auto-repeat
            // event steps the focus toward the pointer.
            if (mouseInView(event.mouse.where))
                newItem = itemAt(mouse);
            else {
                if (event.what == evMouseAuto) ++count;
                if (count == mouseAutosToSkip) {
                    count = 0;
                    // One column steps one item up or down; several columns step a column left or
                    // right, or go to the top or bottom of the current column.
                    if (numCols == 1) {
                        if (mouse.y < 0)
                            newItem = focused - 1;
                        else if (mouse.y >= size.y)
                            newItem = focused + 1;
                    } else {
                        if (mouse.x < 0)
                            newItem = focused - size.y;
                        else if (mouse.x >= size.x)
                            newItem = focused + size.y;
                        else if (mouse.y < 0)
                            newItem = focused - focused % size.y;
                        else if (mouse.y >= size.y)
                            newItem = focused - focused % size.y + size.y - 1;
                    }
                }
            }
        } while (mouseEvent(event, evMouseMove | evMouseAuto));
        focusItemNum(newItem);
        // A double click selects the item the drag ended on, if that item exists.
        if (isDouble && range > focused) selectItem(focused);
        clearEvent(event);
    } else if (event.what == evMouseWheel) {
        // Each wheel event moves the focus three items up or down.
        focusItemNum(focused + ((event.mouse.wheel & mwUp) ? -3 : 3));
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        int newItem;
        // Space selects the focused item and keeps the focus where it is.
        if (event.keyDown.charScan.charCode == ' ' && focused < range) {
            selectItem(focused);
            newItem = focused;
        } else {
            switch (ctrlToArrow(event.keyDown.keyCode)) {
            case kbUp: newItem = focused - 1; break;
            case kbDown: newItem = focused + 1; break;
            case kbRight:
                // With a single column, Left and Right are left for other views.
                if (numCols <= 1) return;
                newItem = focused + size.y;
                break;
            case kbLeft:
                if (numCols <= 1) return;
                newItem = focused - size.y;
                break;
            case kbPgDn: newItem = focused + size.y * numCols; break;
            case kbPgUp: newItem = focused - size.y * numCols; break;
            // Home and End go to the first and last visible cell and Ctrl-PgUp and Ctrl-PgDn to
            // the list's ends, with focusItemNum clamping every target.
            case kbHome: newItem = topItem; break;
            case kbEnd: newItem = topItem + size.y * numCols - 1; break;
            case kbCtrlPgDn: newItem = range - 1; break;
            case kbCtrlPgUp: newItem = 0; break;
            default: return;
            }
        }
        focusItemNum(newItem);
        clearEvent(event);
    } else if (event.what == evBroadcast && (options & ofSelectable) && event.message.infoPtr) {
        if (event.message.command == cmScrollBarClicked &&
            (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar))
            select();
        else if (event.message.command == cmScrollBarChanged) {
            if (event.message.infoPtr == vScrollBar) {
                // Moving the vertical bar moves the focus, skipping the refocus when the bar
                // already matches it.
                if (vScrollBar->value != focused) focusItemNum(vScrollBar->value);
            } else if (event.message.infoPtr == hScrollBar)
                drawView();
        }
    }
}
