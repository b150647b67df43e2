/*
 * Puts a design read from disk in place of the current one and drives the Load command: ask for a
 * name, confirm dropping changes, read, then install. Installing resets the state tied to the old
 * dialog and ends with a fresh undo history, so undo never reaches the previous design.
 */
#include "designfile/loaddesign.h"

#include "common/commands.h"
#include "common/files.h"
#include "design/designdialog.h"
#include "design/helpctxnames.h"
#include "designfile/confirmsave.h"
#include "designfile/designfiledialog.h"
#include "designfile/newdesign.h"
#include "designfile/readdesign.h"
#include "designfile/undohistory.h"
#include "designstate/designstate.h"
#include "designstate/indicators.h"
#include "designstate/selection.h"
#include "designstate/sourcewindowref.h"
#include "tv/app/program.h"
#include "tv/dialogs/msgbox.h"
#include "tv/views/desktop.h"
#include "tv/views/screen.h"

void FitScreenToDesign(const TDesignDialog* dialog)
{
    // The low byte of screenMode holds the mode that is compared with smMono. The 8x8 font gives
    // more rows, so a dialog taller than 25 rows can fit.
    if (TScreen::hiResScreen && (TScreen::screenMode & 0xFF) != smMono && !(TScreen::screenMode & smFont8x8) &&
        dialog->size.y > 25)
        TProgram::application->setScreenMode(TScreen::screenMode | smFont8x8);
}

void InstallDesign(TDesignDialog* loaded, const std::string& name)
{
    FitScreenToDesign(loaded);
    CurrentFileName = name;
    TDeskTop* desk = TProgram::deskTop;
    // Locked so that swapping the dialogs and moving the Tools window redraw once, at unlock.
    desk->lock();
    if (CurrentDesign) {
        desk->remove(CurrentDesign);
        TObject::destroy(CurrentDesign);
    }
    CurrentDesign = loaded;
    desk->insert(loaded);
    SelectionList.SelectOnly(loaded->current);
    UpdateFileNameIndicator(CurrentFileName);
    if (ToolboxWindow) {
        TRect r = ToolboxRect;
        ToolboxWindow->locate(r);
    }
    CloseSourceWindow();
    desk->unlock();
    // The help context is resolved before the history starts, so the first captured state already
    // holds its result.
    ResolveDesignHelpCtx();
    StartDesignHistory();
}

void LoadDesignCommand()
{
    std::string name;
    if (!AskDesignFile("Open a file", true, name)) return;
    // A missing name is offered as a new, empty design under that name, after the save question.
    // Nothing is written to disk here.
    if (!FileExists(name)) {
        if (messageBox("New File", mfWarning | mfOKCancel) == cmOK && ConfirmSaveChanges()) {
            NewDesign();
            CloseSourceWindow();
            CurrentFileName = name;
            UpdateFileNameIndicator(CurrentFileName);
        }
        return;
    }
    if (!ConfirmSaveChanges()) return;
    if (TDesignDialog* loaded = ReadDesignFile(name, true)) InstallDesign(loaded, name);
}
