/*
 * Finds, creates and updates the design label linked to a control. FindLabel broadcasts
 * cmFindLabel to the control's owner and accepts the answer only if it is a TDesignLabel.
 * LabelTextOf and AttachLabel both build on FindLabel, and AttachLabel retexts, removes or creates
 * the label to match an edited text.
 */
#include "controls/labelling.h"

#include "common/commands.h"
#include "controls/designlabel.h"
#include "tv/views/group.h"

#include <algorithm>

TDesignLabel* FindLabel(TView* control)
{
    if (!control || !control->owner) return nullptr;
    // Turbo Vision's message returns the answering view's pointer, or null when no view cleared
    // the event.
    return dynamic_cast<TDesignLabel*>(static_cast<TView*>(message(control->owner, evBroadcast, cmFindLabel, control)));
}

std::string LabelTextOf(TView* control)
{
    TDesignLabel* label = FindLabel(control);
    return label ? label->Rec.Text.get() : std::string();
}

TDesignLabel* NewLabelFor(TPoint origin, std::string_view text, TView* control)
{
    // Example: origin (10,5) with "~N~ame" gives (9,4)-(14,5), because cstrlen skips the tildes.
    TPoint a{std::max(origin.x - 1, 1), std::max(origin.y - 1, 1)};
    auto* label = new TDesignLabel(TRect(a.x, a.y, a.x + cstrlen(text) + 1, a.y + 1), text, control);
    // The record's text is cut to its room; the view shows what it holds.
    label->SetLabelText(label->Rec.Text.get());
    return label;
}

void AttachLabel(TDesignLabel* oldLabel, std::string_view text, TView* control)
{
    if (oldLabel) {
        if (!text.empty()) {
            oldLabel->SetLabelText(text);
        } else {
            // The label leaves its group before it is destroyed, so the group holds no pointer to
            // it.
            if (oldLabel->owner) oldLabel->owner->remove(oldLabel);
            TObject::destroy(oldLabel);
        }
    } else if (!text.empty() && control && control->owner) {
        TDesignLabel* label = NewLabelFor(control->origin, text, control);
        control->owner->insert(label);
        // A label added to an active group takes sfActive so it draws like its neighbours.
        if (control->owner->state & sfActive) label->setState(sfActive, true);
    }
}
