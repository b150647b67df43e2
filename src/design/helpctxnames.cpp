/*
 * Loads help-context names from a file and asks the current design to turn its help-context names
 * into numbers, then reports how many names were read. Without a current design, nothing is
 * resolved.
 */
#include "design/helpctxnames.h"

#include "common/commands.h"
#include "common/helpctxfile.h"
#include "design/designdialog.h"
#include "designstate/designstate.h"
#include "designstate/indicators.h"

void ResolveDesignHelpCtx()
{
    if (CurrentDesign) message(CurrentDesign, evBroadcast, cmResolveHelpCtx, nullptr);
}

void LoadHelpCtxNames(const std::string& name)
{
    const THelpCtxFileResult result = LoadHelpCtxFile(name);
    // A failed read leaves the design as it is and shows no message.
    if (!result.read) return;
    ResolveDesignHelpCtx();
    // For example, 1 gives "1 help context name read from" followed by the file name.
    FlashMessage(std::to_string(result.names) + (result.names == 1 ? " help context name" : " help context names") +
                 " read from " + result.fileName);
}
