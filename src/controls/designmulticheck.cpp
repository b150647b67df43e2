/*
 * A dialog-designer control for multi-state check boxes built on the shared cluster helpers, with
 * its record in Attr: a head holding the label and mask, the items, and a tail holding the state
 * characters and BitsPerBox. applyStates turns the tail into the live states, flags and number of
 * states, and both ApplyRecord and the stream constructor call it. BitsPerBox is an index from 0
 * to 3 whose order (1, 8, 4, 2 bits) is shared by bitsOf, FlagsOfBitsPerBox and the dialog's
 * four-state field. WriteScript writes the view's live flags, range and states, so they must have
 * been applied from the record beforehand.
 */
#include "controls/designmulticheck.h"

#include "common/literalinput.h"
#include "controls/dialogparts.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/controls/sitem.h"
#include "tv/stream/stream.h"
#include "tv/validators/pxpicture.h"
#include "tv/views/dialog.h"

#include <algorithm>

namespace {
const TClusterTypeNames multiNames{"PMultiCheckboxes", "TMultiCheckboxes"};
const ushort hcMultiStates = 94;
const int maxClusterWidth = 80;

// Bits of each box for the four choices of BitsPerBox.
int bitsOf(std::int32_t bitsPerBox)
{
    // Indexes outside 0..3 are clamped, so 7 reads as index 3, which is 2 bits.
    static const int bits[] = {1, 8, 4, 2};
    return bits[std::clamp<std::int32_t>(bitsPerBox, 0, 3)];
}
} // namespace

ushort FlagsOfBitsPerBox(std::int32_t bitsPerBox)
{
    // Uses the same index order and clamping as bitsOf, so both always agree on an index.
    static const ushort flags[] = {cfOneBit, cfEightBits, cfFourBits, cfTwoBits};
    return flags[std::clamp<std::int32_t>(bitsPerBox, 0, 3)];
}

TDesignMultiCheckBoxes::TDesignMultiCheckBoxes(const TRect& bounds)
    : TMultiCheckBoxes(bounds, new TSItem(" ", nullptr), 2, cfOneBit, " X")
{
    eventMask |= evBroadcast;
    InitClusterAttributes(Attr, multiNames);
    Attr.Rec.Characters.set(" X");
}

TDesignMultiCheckBoxes::TDesignMultiCheckBoxes(const TMultiCheckBoxes& source)
    : TMultiCheckBoxes(TRect(50, 5, 56, 7), new TSItem(" ", nullptr), source.selRange, source.flags,
                       source.states.c_str())
{
    InitClusterAttributes(Attr, multiNames);
    ConvertCluster(*this, source, Attr, multiNames);
    Attr.Rec.Characters.set(source.states);
    // Stays 0 when the source's flags match none of the four choices; otherwise the matching index
    // is kept.
    Attr.Rec.BitsPerBox = 0;
    for (std::int32_t b = 0; b < 4; ++b)
        if (FlagsOfBitsPerBox(b) == source.flags) Attr.Rec.BitsPerBox = b;
}

TDesignMultiCheckBoxes::~TDesignMultiCheckBoxes() { SelectionList.Remove(this); }

void TDesignMultiCheckBoxes::applyStates()
{
    const std::string characters = Attr.Rec.Characters.get();
    // The number of states is the count of characters, limited to what the bits can count. With 5
    // characters and BitsPerBox 3 (2 bits) the limit is 4, so selRange is 4; with BitsPerBox 0 (1
    // bit) selRange is 2. states still receives all the characters.
    const std::size_t most = std::size_t{1} << bitsOf(Attr.Rec.BitsPerBox);
    selRange = static_cast<uchar>(std::min(characters.size(), most));
    states = characters;
    flags = FlagsOfBitsPerBox(Attr.Rec.BitsPerBox);
}

void TDesignMultiCheckBoxes::ApplyRecord()
{
    ApplyItems(Attr.Items, Attr.Rec.Columns, Attr.Rec.Width, *this);
    // The enable mask comes from the head's mask, beside the items that ApplyItems shows.
    enableMask = static_cast<std::uint32_t>(Attr.Head.Mask);
    applyStates();
    options = Attr.Rec.Options.Options | ofSelectable;
}

// ---------------------------------------------------------------- streams

TDesignMultiCheckBoxes::TDesignMultiCheckBoxes(TStream& s) : TMultiCheckBoxes(s)
{
    options |= ofSelectable;
    s.read(&Attr.Head, sizeof Attr.Head);
    // A version 2 design stores its items in the short form; all other versions use the full form.
    if (DesignFileVersion == 2)
        ReadShortItems(s, Attr.Items);
    else
        ReadItems(s, Attr.Items);
    s.read(&Attr.Rec, sizeof Attr.Rec);
    if (DesignFileVersion >= 3) ReadExtras(s, Attr.Extras);
    TMultiTail& r = Attr.Rec;
    Attr.Head.Label.fixLength();
    for (TShortName* f : {&r.FieldName, &r.TypeName, &r.HelpCtxName, &r.VarName}) f->fixLength();
    // Copies: packed fields cannot be bound to references.
    const std::int32_t columns = r.Columns, width = r.Width, bits = r.BitsPerBox;
    // Clamped before the stored items and states are shown: columns 1..9, width 0..80, BitsPerBox
    // 0..3.
    r.Columns = std::clamp<std::int32_t>(columns, 1, 9);
    r.Width = std::clamp<std::int32_t>(width, 0, maxClusterWidth);
    r.BitsPerBox = std::clamp<std::int32_t>(bits, 0, 3);
    ShowStoredItems(*this, Attr.Items, Attr.Head.Mask);
    applyStates();
    CheckLoadedControl(this);
}

TStreamable* TDesignMultiCheckBoxes::load(TStream& s) { return new TDesignMultiCheckBoxes(s); }

void TDesignMultiCheckBoxes::store(TStream& s) const
{
    TMultiCheckBoxes::store(s);
    s.write(&Attr.Head, sizeof Attr.Head);
    // Items are always written in the full form, so a version 2 design that is loaded and saved
    // again no longer uses the short form.
    WriteItems(s, Attr.Items);
    s.write(&Attr.Rec, sizeof Attr.Rec);
    WriteExtras(s, Attr.Extras);
}

// ---------------------------------------------------------------- view

TPalette& TDesignMultiCheckBoxes::getPalette() const { return ClusterPalette(this, TMultiCheckBoxes::getPalette()); }

void TDesignMultiCheckBoxes::sizeLimits(TPoint& min, TPoint& max) { ClusterSizeLimits(min, max); }

void TDesignMultiCheckBoxes::handleEvent(TEvent& event)
{
    TMultiCheckBoxes::handleEvent(event);
    AnswerClusterProtocol(*this, *this, Attr, event);
}

void TDesignMultiCheckBoxes::WriteScript(TScriptSink& out)
{
    NormalizeClusterNames(Attr.Rec, multiNames);
    WriteClusterLines(out, *this, "10 \"TMultiCheckBoxes\"", Attr, multiNames);
    // The last line comes from the live view fields, not from the record.
    out.Line("  " + std::to_string(flags) + " " + std::to_string(selRange) + " " + QuoteScriptString(states));
}

// ---------------------------------------------------------------- dialog

TDialog* NewMultiCheckBoxesDialog()
{
    auto* d = new TDialog(TRect(7, 0, 75, 23), "Add/Edit MultiCheckboxes");
    AddClusterFields(d, -1, true);
    auto* characters = new TLiteralInputLine(TRect(37, 15, 63, 16), 255);
    // At least two characters: one for each of two states.
    characters->setValidator(new TPXPictureValidator("@@*@", false));
    AddField(d, characters, hcMultiStates, "~C~haracters", TRect(36, 14, 47, 15));
    // Its four states, shown as "1842", give values 0 to 3 in the same order as BitsPerBox, so the
    // first state means one bit per box.
    auto* bits = new TMultiCheckBoxes(TRect(37, 16, 55, 17), new TSItem("~B~its Per Box", nullptr), 4, cfTwoBits,
                                      "1842");
    AddField(d, bits, hcMultiStates, "", TRect());
    AddOptionsAndExtra(d, TRect(37, 18, 48, 20), TRect(37, 20, 48, 22), clusterDefOptions, clusterDefEventMask);
    AddOkCancel(d, TRect(52, 18, 63, 20), TRect(52, 20, 63, 22));
    // Moves the focus into the dialog's first selectable field.
    d->selectNext(false);
    return d;
}

void TDesignMultiCheckBoxes::Edit() { EditCluster(*this, Attr, multiNames, NewMultiCheckBoxesDialog); }

void AddMultiCheckBoxes(TGroup* design)
{
    if (design) AddCluster(design, new TDesignMultiCheckBoxes(TRect(50, 5, 56, 7)), NewMultiCheckBoxesDialog);
}
