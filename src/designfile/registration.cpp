/*
 * Maps each streamable class to its type number, so that put writes the number and get builds the
 * matching class when it reads it back. Turbo Vision's own types come first, then the run-time
 * controls, the design dialog and background, the design controls and the validators. A static
 * flag makes every call after the first return at once.
 */
#include "designfile/registration.h"

#include "controls/designbutton.h"
#include "controls/designclusters.h"
#include "controls/designhistory.h"
#include "controls/designinputline.h"
#include "controls/designinputlong.h"
#include "controls/designlabel.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designmulticheck.h"
#include "controls/designscrollbar.h"
#include "controls/designstatictext.h"
#include "controls/listscrollbar.h"
#include "design/designbackground.h"
#include "design/designdialog.h"
#include "editors/designvalidators.h"
#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "tv/stream/registry.h"
#include "tv/tv.h"

void RegisterAllStreamTypes()
{
    // The flag is set before any registration, so a call made while registering returns at once.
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
    registerType<TDesignInputLine>(DesignInputLineType);
    // One class, two records: 507 is only read; put() writes the later 513.
    registerType(DesignStaticTextOldType, typeid(TDesignStaticText), &TDesignStaticText::loadOld);
    // The later static-text record is registered after the old one, matching the note above.
    registerType<TDesignHistory>(DesignHistoryType);
    registerType<TDesignInputLong>(DesignInputLongType);
    registerType<TDesignStaticText>(DesignStaticTextType);
    registerType<TDesignPictureValidator>(DesignPictureValidatorType);
    registerType<TDesignRangeValidator>(DesignRangeValidatorType);
    registerType<TDesignFilterValidator>(DesignFilterValidatorType);
    registerType<TDesignLookupValidator>(DesignLookupValidatorType);
    registerType<TDesignCheckBoxes>(DesignCheckBoxesType);
    registerType<TDesignRadioButtons>(DesignRadioButtonsType);
    registerType<TDesignMultiCheckBoxes>(DesignMultiCheckBoxesType);
    registerType<TDesignListBox>(DesignListBoxType);
    registerType<TDesignListScrollBar>(DesignListScrollBarType);
    registerType<TDesignMemo>(DesignMemoType);
    registerType<TDesignScrollBar>(DesignScrollBarType);
}
