#include "designfile/registration.h"

#include "controls/designbutton.h"
#include "controls/designlabel.h"
#include "design/designbackground.h"
#include "design/designdialog.h"
#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "tv/stream/registry.h"
#include "tv/tv.h"

void RegisterAllStreamTypes()
{
    static bool done = false;
    if (done) return;
    done = true;
    registerTurboVisionTypes();
    registerType<TColoredText>(ColoredTextType);
    registerType<TInputLong>(InputLongType);
    registerType<TDesignDialog>(DesignDialogType);
    registerType<TDesignBackground>(DesignBackgroundType);
    registerType<TDesignButton>(DesignButtonType);
    registerType<TDesignLabel>(DesignLabelType);
}
