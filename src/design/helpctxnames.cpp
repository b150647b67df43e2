#include "design/helpctxnames.h"

#include "common/commands.h"
#include "common/helpctxfile.h"
#include "design/designdialog.h"
#include "designstate/designstate.h"

void ResolveDesignHelpCtx()
{
    if (CurrentDesign) message(CurrentDesign, evBroadcast, cmResolveHelpCtx, nullptr);
}

void LoadHelpCtxNames(const std::string& name)
{
    if (LoadHelpCtxFile(name)) ResolveDesignHelpCtx();
}
