/*
 * A Turbo Vision button used as a design-time control, keeping beside the view a TButtonRecord of
 * the edited text, names, size, command, flags and options, plus extra strings. The record is
 * filled by the constructors, by a design file or by converting a resource button, and ApplyRecord
 * pushes it onto the live view. store writes the base button, then the raw record and the extras,
 * and WriteScript emits the script record. ButtonDefaultWidth is shared state: the last nonzero
 * width applied becomes the width of later new buttons.
 */
#include "controls/designbutton.h"

#include "common/language.h"
#include "common/scriptquote.h"
#include "common/strings.h"
#include "controls/commonlines.h"
#include "controls/normalizetypename.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/stream/stream.h"

#include <algorithm>

ushort ButtonDefaultWidth = 10;

namespace {
const int maxButtonWidth = 80, minButtonHeight = 1, maxButtonHeight = 50;

void initRecord(TButtonRecord& r)
{
    // Value-initialising first leaves every field zero, so only the nonzero defaults need setting.
    r = TButtonRecord{};
    r.Height = 2;
    r.HelpCtxName.set("hcNoContext");
    r.Options = DefaultOptionsRecord(buttonDefOptions, buttonDefEventMask);
}
} // namespace

TDesignButton::TDesignButton(const TRect& bounds, std::string_view title, ushort command, ushort flags)
    : TButton(bounds, title, command, flags)
{
    // The constructors that delegate here all start from this default record and then override
    // parts of it.
    initRecord(Rec);
}

void TDesignButton::initNames()
{
    NormalizeTypeName(Rec.TypeName, "PButton", "TButton");
    NormalizeVarName(Rec.VarName);
}

TDesignButton::TDesignButton(const TRect& bounds) : TDesignButton(bounds, "O~k~", cmOK, bfDefault)
{
    growTo(ButtonDefaultWidth, size.y);
    Rec.Text.set("O~k~");
    Rec.CommandName.set("cmOK");
    Rec.Command = cmOK;
    initNames();
}

TDesignButton* TDesignButton::NewButton()
{
    // The view's title and command here are temporary: after the dialog, ApplyRecord replaces them
    // from the record, which starts as a Cancel button of the default width.
    auto* b = new TDesignButton(TRect(20, 19, 35, 21), "X", cmOtherCommand, bfNormal);
    b->Rec.Width = ButtonDefaultWidth;
    b->Rec.CommandName.set("cmCancel");
    b->Rec.Command = cmCancel;
    b->initNames();
    return b;
}

TDesignButton::TDesignButton(const TButton& source)
    : TDesignButton(source.getBounds(), source.title, source.command, source.flags)
{
    // The common view fields are copied first; the last lines of this constructor then override
    // options, eventMask and helpCtx for design use.
    CopyViewFields(*this, source);
    amDefault = source.amDefault;
    options |= ofVersion20;
    Rec.Text.set(source.title);
    Rec.Width = size.x;
    Rec.Height = size.y;
    std::string name;
    // A help context with no name in the list, or no list at all, gets an empty name.
    Rec.HelpCtxName.set(HelpCtxNames && HelpCtxNames->NameOf(source.helpCtx, name) ? name : std::string());
    Rec.HelpCtx = source.helpCtx;
    Rec.Command = source.command;
    name.clear();
    Rec.CommandName.set(CommandNames && CommandNames->NameOf(source.command, name) ? name : std::string());
    Rec.Flags = source.flags;
    initNames();
    Rec.Options = ConvertedOptionsRecord(source.options, source.eventMask, buttonDefOptions, buttonDefEventMask);
    // At design time the view's command is only cmOK, cmCancel or cmOtherCommand; the real number
    // stays in Rec.Command.
    command = DesignTimeCommand(Rec.CommandName.get());
    options |= ofSelectable;
    eventMask |= evBroadcast;
    helpCtx = hcNoContext;
}

// The button removes itself so that the selection list keeps no pointer to it after destruction.
TDesignButton::~TDesignButton() { SelectionList.Remove(this); }

ushort TDesignButton::DesignTimeCommand(std::string_view commandName)
{
    // The comparison ignores case, so "CMOK" also gives cmOK.
    if (SameText(commandName, "cmOK")) return cmOK;
    if (SameText(commandName, "cmCancel")) return cmCancel;
    return cmOtherCommand;
}

void TDesignButton::ApplyRecord()
{
    flags = static_cast<uchar>(Rec.Flags);
    // amDefault follows the bfDefault bit of the new flags.
    amDefault = (flags & bfDefault) != 0;
    title = Rec.Text.get();
    int width = Rec.Width;
    // A nonzero width is remembered for the next new button; 0 sizes the button to its title plus
    // four, e.g. "O~k~" (four characters, counting the tildes) gives 8.
    if (width != 0)
        ButtonDefaultWidth = static_cast<ushort>(width);
    else
        width = static_cast<int>(title.size()) + 4;
    growTo(width, Rec.Height);
    command = DesignTimeCommand(Rec.CommandName.get());
    // Options are replaced as a whole from the record, with ofSelectable forced on so that the
    // button stays focusable in the design.
    options = Rec.Options.Options | ofSelectable;
}

// ---------------------------------------------------------------- streams

TDesignButton::TDesignButton(TStream& s) : TButton(s)
{
    // Version 0 files hold only some fields, each read separately; the other fields get the
    // defaults.
    if (DesignFileVersion == 0) {
        // Text, Width, HelpCtxName, HelpCtx, command name, Command, Flags.
        s.read(&Rec.Text, sizeof Rec.Text);
        Rec.Width = s.readLong();
        s.read(&Rec.HelpCtxName, sizeof Rec.HelpCtxName);
        Rec.HelpCtx = s.readLong();
        s.read(&Rec.CommandName, sizeof Rec.CommandName);
        Rec.Command = s.readLong();
        Rec.Flags = s.readWord();
        Rec.Height = 2;
        Rec.Options = DefaultOptionsRecord(buttonDefOptions, buttonDefEventMask);
        initNames();
    } else {
        // Later versions hold the whole packed record in one block, in the form store writes it.
        s.read(&Rec, sizeof Rec);
        Rec.Options.Options |= ofVersion20;
        // Extras exist only from version 3 on; older files leave them as constructed.
        if (DesignFileVersion >= 3) ReadExtras(s, Extras);
    }
    for (TShortName* f : {&Rec.Text, &Rec.TypeName, &Rec.VarName, &Rec.HelpCtxName, &Rec.CommandName}) f->fixLength();
    // Copies: the packed fields cannot be bound to references.
    const std::int32_t width = Rec.Width, height = Rec.Height;
    // Sizes read from a file are clamped: the width to 0..80 and the height to 1..50.
    Rec.Width = std::clamp<std::int32_t>(width, 0, maxButtonWidth);
    Rec.Height = std::clamp<std::int32_t>(height, minButtonHeight, maxButtonHeight);
    CheckLoadedControl(this);
}

TStreamable* TDesignButton::load(TStream& s) { return new TDesignButton(s); }

void TDesignButton::store(TStream& s) const
{
    TButton::store(s);
    // The record is written raw, which the nonzero-version branch of the stream constructor reads
    // back; the extras follow it.
    s.write(&Rec, sizeof Rec);
    WriteExtras(s, Extras);
}

// ---------------------------------------------------------------- view

TPalette& TDesignButton::getPalette() const
{
    // Everything in the selection colour but the shadow.
    static TPalette selected("\x21\x21\x21\x21\x21\x21\x21\x0F", 8);
    return ShowsSelected(this) ? selected : TButton::getPalette();
}

void TDesignButton::sizeLimits(TPoint& min, TPoint& max)
{
    // Buttons need at least two rows, where clusters need one.
    min = {4, 2};
    max = {132, 70};
}

void TDesignButton::handleEvent(TEvent& event)
{
    // The button's own event handling runs first, then the design protocol answers.
    TButton::handleEvent(event);
    AnswerCommonProtocol(*this, *this, Rec, &Extras, event);
}

// ---------------------------------------------------------------- script

void TDesignButton::WriteScript(TScriptSink& out)
{
    NormalizeTypeName(Rec.TypeName, "PButton", "TButton");
    // The record opens with kind code 1, the class name and the quoted type name.
    out.Line("1  \"TButton\"  " + QuoteScriptString(Rec.TypeName.get()));
    NormalizeVarName(Rec.VarName);
    WriteCommonLines(out, *this, buttonDefOptions, Rec.Options.Options, buttonDefEventMask, Rec.Options.EventMask,
                     static_cast<ushort>(Rec.HelpCtx), &Extras, Rec.HelpCtxName.get(), "", Rec.VarName.get());
    out.Line("  " + QuoteScriptString(Rec.CommandName.get()));
    const std::int32_t commandNumber = Rec.Command;
    // The last line carries the stored command number and the view's current flags, which
    // ApplyRecord set from Rec.Flags.
    out.Line("  " + QuoteScriptString(Rec.Text.get()) + " " + std::to_string(commandNumber) + " " +
             std::to_string(flags));
}
