/*
 * Runs a validator's dialog on its record and adds the type-name field shared by the validator
 * dialogs, labelled by TypeNameLabel.
 */
#include "editors/validatordialog.h"

#include "common/language.h"
#include "tv/app/program.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/views/dialog.h"

ushort RunValidatorDialog(TDialog* dialog, void* rec, std::size_t recSize)
{
    // A size mismatch disposes the dialog unrun and answers cmCancel.
    if (dialog->dataSize() != recSize) {
        TObject::destroy(dialog);
        return cmCancel;
    }
    return TProgram::application->executeDialog(dialog, rec);
}

void AddValidatorTypeName(TDialog* d, const TRect& bounds, const TRect& labelBounds)
{
    auto* field = new TInputLine(bounds, 24);
    field->helpCtx = hcTypeNameField;
    d->insert(field);
    d->insert(new TLabel(labelBounds, TypeNameLabel(), field));
}
