// The type 2 source, compiled as it is (it includes <tvision/tv.h> itself).
#include "ALLKINDS.CPP"

#include "generated_builds.h"

#include <cstring>

// The dialog is made with new and the caller owns it; the tests free it with TObject::destroy.
// Each name in the list must match a control's Variable Name in ALLKINDS.SCP, because the field
// test looks the control up by that name.
TGeneratedDialog BuildAllKindsType2()
{
    auto* d = new TAllKindsDialog;
    return {d,
            sizeof(AllData),
            {{"okButton", d->okButton},
             {"banner", d->banner},
             {"nameLine", d->nameLine},
             {"hexLine", d->hexLine},
             {"amount", d->amount},
             {"list", d->list},
             {"notes", d->notes},
             {"vbar", d->vbar}}};
}

std::vector<std::string> AllKindsDataRoundTrip(TDialog* dialog)
{
    AllData in;
    // Zeroing first makes the string tails, the unused bytes of the memo buffers and Choice all
    // zero, so whole-array compares and the Choice check below have known values.
    std::memset(&in, 0, sizeof in);
    std::strcpy(in.Name, "Alice Liddell");
    std::strcpy(in.Phone, "555-1234");
    in.Count = 42;
    std::strcpy(in.Hex, "BEEF");
    std::strcpy(in.Code, "X1");
    in.Amount = -7;
    in.Style = 5;
    in.Size = 3;
    in.States = 0x9;
    // The memo part is a length followed by the text bytes. Only five bytes are copied and the
    // rest stay zero.
    in.NotesLength = 5;
    std::memcpy(in.NotesText, "Hello", 5);
    in.ShortLength = 2;
    std::memcpy(in.ShortText, "Hi", 2);
    dialog->setData(&in);
    AllData out;
    // Filling the output with 0x55 makes any field that getData does not write show up as
    // different, instead of matching the zeroes that went in.
    std::memset(&out, 0x55, sizeof out);
    dialog->getData(&out);

    std::vector<std::string> wrong;
    auto same = [&](const char* name, bool equal) {
        if (!equal) wrong.push_back(name);
    };
    same("Name", std::strcmp(out.Name, in.Name) == 0);
    same("Phone", std::strcmp(out.Phone, in.Phone) == 0);
    same("Count", out.Count == in.Count);
    same("Hex", std::strcmp(out.Hex, in.Hex) == 0);
    same("Code", std::strcmp(out.Code, in.Code) == 0);
    same("Amount", out.Amount == in.Amount);
    same("Style", out.Style == in.Style);
    same("Size", out.Size == in.Size);
    same("States", out.States == in.States);
    // Choice was zero going in, so it must come back with null items and selection 0.
    same("Choice", out.Choice.items == nullptr && out.Choice.selection == 0);
    same("NotesLength", out.NotesLength == in.NotesLength);
    // Compares the whole buffer, beyond the length, so stray bytes written past the text also
    // count as a difference.
    same("NotesText", std::memcmp(out.NotesText, in.NotesText, sizeof in.NotesText) == 0);
    same("ShortLength", out.ShortLength == in.ShortLength);
    same("ShortText", std::memcmp(out.ShortText, in.ShortText, sizeof in.ShortText) == 0);
    return wrong;
}

// The dialog must be one built by BuildAllKindsType2, since the cast is not checked. data is the
// input line's own text buffer.
std::string AllKindsNameText(TDialog* dialog) { return static_cast<TAllKindsDialog*>(dialog)->nameLine->data; }
