// TDesignControl: what every design control has besides its Turbo Vision
// class. A design control derives from the Turbo Vision class it stands for
// (TButton, TLabel ...) and from this mixin, keeps one attribute record (see
// recordfields.h) and answers the design protocol: the messages sent to the
// design dialog, whose broadcast reaches every control (protocol.h).
#pragma once
#include "common/commands.h"
#include "common/extras.h"
#include "common/namelist.h"
#include "common/scriptsink.h"
#include "controls/varnames.h"
#include "tv/views/view.h"

#include <functional>

class TDesignControl {
public:
    virtual ~TDesignControl() = default;

    // Runs the kind's Add/Edit dialog on this control and applies it on OK.
    virtual void Edit() = 0;
    // Writes the kind's script record (answer to cmWriteScript). Labels and
    // histories are written with the control they name and write nothing here.
    virtual void WriteScript(TScriptSink& out) {}
    // The control a label or history names; null for every other kind.
    virtual TView* LinkedView() const { return nullptr; }
    // Forgets the named control (its control is gone, or a file named none).
    virtual void Unlink() {}
    // False for the kinds "Add | Label" refuses (static text, history, a list
    // box's scroll bar).
    virtual bool MayHaveLabel() const { return true; }
    // Once a design has been read: drops the links to views that are not
    // controls of the same design (IsControl false) or that do not link
    // back. False when the view cannot stay without the link it lost (a list
    // box's scroll bar whose list box is missing).
    virtual bool CheckLinks(const std::function<bool(const TView*)>& isControl) { return true; }
};

// The design control behind a view; null when it is none.
inline TDesignControl* AsDesignControl(TView* v) { return dynamic_cast<TDesignControl*>(v); }

// True when the view draws in the selection colour: it is a member of the
// selection list, or it is focused (sfSelected) outside try mode.
bool ShowsSelected(const TView* v);

// Largest distance of a loaded control's origin from the dialog's corner;
// positions beyond it come only from damaged files.
const int maxDesignCoordinate = 255;

// What every Load does last: evBroadcast in the event mask, the size inside
// the view's size limits and the origin within +-maxDesignCoordinate.
void CheckLoadedControl(TView* v);

// A conversion from a Turbo Vision object takes its view fields: bounds,
// cursor, grow and drag modes, help context, state (without the focus and
// activity flags), options and event mask. Owner and Next stay clear.
void CopyViewFields(TView& to, const TView& from);

// The design protocol answers every kind with an attribute record shares:
// cmEditSelected while focused, cmBeginTry/cmEndTry (Options from the
// record), cmGetVarName and cmGetExtras for this view, cmResolveHelpCtx,
// cmWriteScript and cmNewFieldNames for this view. Record fields a kind does not have are skipped.
template <class Record>
void AnswerCommonProtocol(TView& view, TDesignControl& control, Record& rec, TExtras* extras, TEvent& event)
{
    if (!(event.what & evMessage)) return;
    const void* self = static_cast<const TView*>(&view);
    const void* info = event.message.infoPtr;
    switch (event.message.command) {
    case cmEditSelected:
        if (view.state & sfSelected) {
            view.clearEvent(event);
            control.Edit();
        }
        break;
    case cmBeginTry:
        if constexpr (requires { rec.Options; }) view.options = rec.Options.Options;
        break;
    case cmEndTry:
        if constexpr (requires { rec.Options; }) view.options = rec.Options.Options | ofSelectable;
        break;
    case cmGetVarName:
        if constexpr (requires { rec.VarName; }) {
            if (info == self) {
                NormalizeVarName(rec.VarName);
                view.clearEvent(event);
                event.message.infoPtr = &rec.VarName;
            }
        }
        break;
    case cmResolveHelpCtx:
        if constexpr (requires { rec.HelpCtxName; }) rec.HelpCtx = ResolveHelpCtxName(rec.HelpCtxName.get(), rec.HelpCtx);
        break;
    case cmWriteScript:
        if (info == self) {
            if (ScriptFile) control.WriteScript(*ScriptFile);
            view.clearEvent(event);
        }
        break;
    case cmNewFieldNames:
        if (info == self) {
            if constexpr (requires { rec.FieldName; }) rec.FieldName.set(NewFieldName());
            if constexpr (requires { rec.LengthFieldName; }) rec.LengthFieldName.set(NewFieldName());
            if constexpr (requires { rec.TextFieldName; }) rec.TextFieldName.set(NewFieldName());
            view.clearEvent(event);
        }
        break;
    case cmGetExtras:
        if (info == self && extras) {
            view.clearEvent(event);
            event.message.infoPtr = extras;
        }
        break;
    default:
        break;
    }
}
