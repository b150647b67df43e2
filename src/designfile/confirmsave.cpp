/*
 * Turns the answer to the save question into whether the caller may drop the design. Yes saves as
 * cmSave, so an unnamed design is first asked for a name.
 */
#include "designfile/confirmsave.h"

#include "designstate/designstate.h"
#include "common/commands.h"
#include "designstate/indicators.h"
#include "designfile/savedesign.h"
#include "tv/dialogs/msgbox.h"
#include "tv/views/viewconst.h"

bool ConfirmSaveChanges()
{
    if (!Modified) return true;
    const std::string text = CurrentFileName.empty() ? std::string("Save changes?")
                                                     : CurrentFileName + " has been modified -- Save changes?";
    switch (messageBox(text, mfWarning | mfYesNoCancel)) {
    case cmYes: {
        const bool saved = SaveDesign(cmSave);
        if (saved) FlashMessage("Saved as " + CurrentFileName);
        return saved;
    }
    case cmNo:
        Modified = false;
        return true;
    // Cancel and Esc land here and keep the design.
    default:
        return false;
    }
}
