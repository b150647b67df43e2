/*
 * Builds and runs the modal dialog that asks whether output goes to a file, to the screen or
 * nowhere, and maps the command it ends with onto TSourceDestination.
 */
#include "output/sourcedestination.h"

#include "tv/app/program.h"
#include "tv/controls/button.h"
#include "tv/views/dialog.h"

TDialog* NewSourceDestinationDialog()
{
    auto* d = new TDialog(TRect(20, 7, 54, 15), "Source Destination");
    d->helpCtx = hcSourceDestination;
    d->insert(new TButton(TRect(2, 3, 12, 5), "~F~ile", cmOK, bfDefault));
    d->insert(new TButton(TRect(12, 3, 22, 5), "~S~creen", cmYes, bfNormal));
    d->insert(new TButton(TRect(22, 3, 32, 5), "Cancel", cmCancel, bfNormal));
    d->selectNext(false);
    return d;
}

TSourceDestination AskSourceDestination()
{
    // No data record is passed, and executeDialog destroys the dialog afterwards; a dialog that
    // fails validView yields cmCancel, which counts as Cancel.
    switch (TProgram::application->executeDialog(NewSourceDestinationDialog(), nullptr)) {
    case cmCancel: return TSourceDestination::cancel;
    case cmOK: return TSourceDestination::file;
    default: return TSourceDestination::screen;
    }
}
