/*
 * Makes the file dialog's name field follow the list: each cmFileFocused broadcast with an entry
 * replaces the text while the field is not selected, so the user's own typing is never
 * overwritten.
 */
#include "tv/dialogs/fileinputline.h"

#include "tv/dialogs/filecmds.h"
#include "tv/dialogs/filedialog.h"
#include "tv/dialogs/fileentry.h"

TFileInputLine::TFileInputLine(const TRect& bounds) : TPathInputLine(bounds)
{
    eventMask |= evBroadcast;
}

void TFileInputLine::handleEvent(TEvent& event)
{
    TPathInputLine::handleEvent(event);
    // A null entry, sent for an empty list, leaves the text as it is.
    if (event.what == evBroadcast && event.message.command == cmFileFocused && !(state & sfSelected) &&
        event.message.infoPtr) {
        const auto* r = static_cast<const TSearchRec*>(event.message.infoPtr);
        data = r->name;
        if (r->isDirectory()) {
            data += '/';
            if (auto* dialog = dynamic_cast<TFileDialog*>(owner)) data += dialog->wildCard;
        }
        // The wildcard may push the text past maxLen, so it is cut there.
        if (static_cast<int>(data.size()) > maxLen) data.resize(static_cast<size_t>(maxLen));
        selectAll(false);
        drawView();
    }
}
