// The design picture validator and its "Add/Edit Picture Validator" dialog.
#include "editors/designvalidators.h"

#include "common/scriptquote.h"
#include "common/scriptsink.h"
#include "editors/validatordialog.h"
#include "tv/controls/button.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/history.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/controls/sitem.h"
#include "tv/dialogs/msgbox.h"
#include "tv/stream/stream.h"
#include "tv/views/dialog.h"

namespace {
const char* const pictureTypeName = "PPXPictureValidator";

// The picture field refuses, when the dialog is confirmed, an empty text and
// a picture that does not compile (it would refuse every entry).
class TPictureInputLine : public TInputLine {
public:
    using TInputLine::TInputLine;
    bool valid(ushort command) override
    {
        // Only confirming is checked, so Cancel closes the dialog whatever the field holds.
        if (command == cmOK) {
            const char* problem = nullptr;
            // For a nonempty text, a throwaway validator without auto-fill compiles it only to see
            // whether it parses.
            if (data.empty())
                problem = "Picture String must have entry";
            else if (!TPXPictureValidator(data, false).syntaxCheck())
                problem = "Picture String has a format error: an open { or [, or a ; or * with nothing after it";
            if (problem) {
                messageBox(problem, mfError | mfOKButton);
                // Focus goes back to the field, and returning false keeps the dialog open.
                select();
                return false;
            }
        }
        return TInputLine::valid(command);
    }
};
} // namespace

TDialog* NewPictureValidatorDialog()
{
    auto* d = new TDialog(TRect(27, 9, 78, 20), "Add/Edit Picture Validator");
    // Pictures of up to 80 characters; history list 10 is shared by every line that uses that id.
    auto* picture = new TPictureInputLine(TRect(3, 3, 45, 4), 80);
    picture->helpCtx = hcPictureString;
    d->insert(picture);
    d->insert(new THistory(TRect(45, 3, 48, 4), picture, 10));
    d->insert(new TLabel(TRect(3, 2, 18, 3), "~P~icture String", picture));
    AddValidatorTypeName(d, TRect(3, 5, 45, 6), TRect(3, 4, 16, 5));
    // The single box's value is the record's AutoFill, 1 when checked.
    auto* autoFill = new TCheckBoxes(TRect(3, 7, 18, 8), new TSItem("~A~uto Fill", nullptr));
    autoFill->helpCtx = hcPictureAutoFill;
    d->insert(autoFill);
    d->insert(new TButton(TRect(23, 7, 33, 9), "O~k~", cmOK, bfDefault));
    d->insert(new TButton(TRect(37, 7, 47, 9), "Cancel", cmCancel, bfNormal));
    d->selectNext(false);
    return d;
}

// The default picture *@ without fill, mirrored in the record so the dialog shows it.
TDesignPictureValidator::TDesignPictureValidator() : TTryModeValidator("*@", false)
{
    Rec.TypeName.set(pictureTypeName);
    Rec.PictureText.set("*@");
}

// The record's picture is not set here; Edit reads it from the validator before the dialog opens.
TDesignPictureValidator::TDesignPictureValidator(const TPXPictureValidator& source)
    : TTryModeValidator(source.getPicture(), (source.options & voFill) != 0)
{
    Rec.TypeName.set(pictureTypeName);
}

void TDesignPictureValidator::applyRecord()
{
    if (Rec.AutoFill == 1)
        options |= voFill;
    else
        options &= ~voFill;
    setPicture(Rec.PictureText.get());
}

bool TDesignPictureValidator::Edit()
{
    // The record is refilled from the validator itself, which after a load or a copy is the holder
    // of the picture and the fill flag.
    Rec.PictureText.set(getPicture());
    Rec.AutoFill = (options & voFill) ? 1 : 0;
    if (RunValidatorDialog(NewPictureValidatorDialog(), Rec) == cmCancel) return false;
    applyRecord();
    return true;
}

TValidator* TDesignPictureValidator::Copy() const
{
    // The source constructor brings picture and fill; AutoFill need not be copied because Edit
    // rebuilds it.
    auto* v = new TDesignPictureValidator(static_cast<const TPXPictureValidator&>(*this));
    v->Rec.TypeName = Rec.TypeName;
    v->Rec.PictureText = Rec.PictureText;
    return v;
}

void TDesignPictureValidator::WriteScriptLines(TScriptSink& out) const
{
    out.Line("  0 " + QuoteScriptString(Rec.TypeName.get()));
    // Second line: 1 or 0 for auto-fill, then the quoted picture, both taken from the validator
    // rather than from the record.
    out.Line(std::string("  ") + ((options & voFill) ? "1" : "0") + " " + QuoteScriptString(getPicture()));
}

TDesignPictureValidator::TDesignPictureValidator(TStream& s) : TTryModeValidator(s)
{
    // Only the type name follows the base's data; picture and fill come from the base part of the
    // stream.
    s.read(&Rec.TypeName, sizeof Rec.TypeName);
    Rec.TypeName.fixLength();
}

TStreamable* TDesignPictureValidator::load(TStream& s) { return new TDesignPictureValidator(s); }

void TDesignPictureValidator::store(TStream& s) const
{
    TPXPictureValidator::store(s);
    s.write(&Rec.TypeName, sizeof Rec.TypeName);
}
