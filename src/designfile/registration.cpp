#include "designfile/registration.h"

#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "tv/help/registerhelp.h"
#include "tv/stream/registry.h"

void RegisterAllStreamTypes()
{
    static bool done = false;
    if (done) return;
    done = true;
    registerHelpTypes();
    registerType<TColoredText>(ColoredTextType);
    registerType<TInputLong>(InputLongType);
}
