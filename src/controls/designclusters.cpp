/*
 * Implements the design check-box and radio-button groups as one template over their Turbo Vision
 * base, instantiated at the end of the file for TCheckBoxes and TRadioButtons. Each cluster holds
 * its attribute record Attr and a reference to a TClusterKind, which supplies the script code,
 * class name, type names and dialog title. Loading picks a record layout by DesignFileVersion and
 * then normalizes and clamps the values; storing writes the layout the newest branch reads. Events
 * go to the base class first, then to AnswerClusterProtocol. Edit and the Add functions build
 * their dialog from the kind through NewClusterDialog.
 */
#include "controls/designclusters.h"

#include "common/language.h"
#include "controls/dialogparts.h"
#include "designstate/designstate.h"
#include "designstate/selection.h"
#include "tv/controls/sitem.h"
#include "tv/stream/stream.h"
#include "tv/views/dialog.h"

#include <algorithm>
#include <cstddef>

// Every cluster keeps a reference to one of these two objects, so they must outlive all clusters.
const TClusterKind CheckBoxesKind{8, "TCheckBoxes", {"PCheckboxes", "TCheckBoxes"}, "Add/Edit Checkboxes"};
const TClusterKind RadioButtonsKind{9, "TRadioButtons", {"PRadioButtons", "TRadioButtons"}, "Add/Edit RadioButtons"};

namespace {
// Loaded widths are clamped to 0 to this many columns.
const int maxClusterWidth = 80;

// The version 0 record: 2 unused bytes, the items as short strings, field
// name, help-context name and number, type name, columns, width.
void readVersion0(TStream& s, TClusterAttributes<TClusterTail>& a)
{
    s.readWord();
    ReadShortItems(s, a.Items);
    s.read(&a.Rec.FieldName, sizeof a.Rec.FieldName);
    s.read(&a.Rec.HelpCtxName, sizeof a.Rec.HelpCtxName);
    a.Rec.HelpCtx = s.readLong();
    s.read(&a.Rec.TypeName, sizeof a.Rec.TypeName);
    a.Rec.Columns = s.readLong();
    a.Rec.Width = s.readLong();
    // Version 0 stores no mask; -1 enables every item.
    a.Head.Mask = -1;
    // Version 0 has no options record either, so the kind's defaults are used.
    a.Rec.Options = DefaultOptionsRecord(clusterDefOptions, clusterDefEventMask);
}
} // namespace

template <class Base>
TDesignCluster<Base>::TDesignCluster(const TRect& bounds, const TClusterKind& kind)
    : Base(bounds, new TSItem(" ", nullptr)), Kind(kind)
{
    // Without evBroadcast the design protocol's broadcasts would not reach the cluster.
    this->eventMask |= evBroadcast;
    InitClusterAttributes(Attr, Kind.typeNames);
}

template <class Base>
TDesignCluster<Base>::TDesignCluster(const TCluster& source, const TClusterKind& kind)
    : TDesignCluster(TRect(50, 5, 56, 7), kind)
{
    ConvertCluster(*this, source, Attr, Kind.typeNames);
}

template <class Base>
TDesignCluster<Base>::~TDesignCluster()
{
    // Removing the cluster here keeps the selection list from holding a destroyed view.
    SelectionList.Remove(this);
}

template <class Base>
void TDesignCluster<Base>::ApplyRecord()
{
    ApplyItems(Attr.Items, Attr.Rec.Columns, Attr.Rec.Width, *this);
    // The cast turns the -1 of mask-less files into all bits set.
    this->enableMask = static_cast<std::uint32_t>(Attr.Head.Mask);
    // ofSelectable is forced on so the cluster can be focused in the designer whatever the record
    // says; cmBeginTry drops it again.
    this->options = Attr.Rec.Options.Options | ofSelectable;
}

template <class Base>
void TDesignCluster<Base>::MakeToolSample()
{
    Attr.Items[0] = "Label1";
    Attr.Items[1] = "Label2";
    // Only the first two items are shown.
    SetClusterStrings(*this, Attr.Items, 2);
}

// ---------------------------------------------------------------- streams

template <class Base>
TDesignCluster<Base>::TDesignCluster(TStream& s, const TClusterKind& kind) : Base(s), Kind(kind)
{
    // The stored options may lack ofSelectable.
    this->options |= ofSelectable;
    loadRecord(s);
    ShowStoredItems(*this, Attr.Items, Attr.Head.Mask);
    CheckLoadedControl(this);
}

template <class Base>
void TDesignCluster<Base>::loadRecord(TStream& s)
{
    TClusterAttributes<TClusterTail>& a = Attr;
    switch (DesignFileVersion) {
    case 0:
        readVersion0(s, a);
        break;
    case 1:
    case 2:
        s.read(&a.Head.Label, sizeof a.Head.Label);
        // Only version 2 stores a mask; version 1 reads just the label and gets -1.
        a.Head.Mask = DesignFileVersion == 2 ? s.readLong() : -1;
        ReadShortItems(s, a.Items);
        s.read(&a.Rec, sizeof a.Rec);
        // Records from versions 1 and 2 get ofVersion20 in their options, as conversions do.
        a.Rec.Options.Options |= ofVersion20;
        break;
    default:
        // Version 3 and later: whole head, long item strings, record and extra strings.
        s.read(&a.Head, sizeof a.Head);
        ReadItems(s, a.Items);
        s.read(&a.Rec, sizeof a.Rec);
        ReadExtras(s, a.Extras);
        break;
    }
    a.Head.Label.fixLength();
    for (TShortName* f : {&a.Rec.FieldName, &a.Rec.TypeName, &a.Rec.HelpCtxName, &a.Rec.VarName}) f->fixLength();
    // Only version 0 names need normalizing.
    if (DesignFileVersion == 0) NormalizeClusterNames(a.Rec, Kind.typeNames);
    // Copies: packed fields cannot be bound to references.
    const std::int32_t columns = a.Rec.Columns, width = a.Rec.Width;
    // For example, columns 0 becomes 1 and 12 becomes 9; width 100 becomes 80 and -3 becomes 0.
    a.Rec.Columns = std::clamp<std::int32_t>(columns, 1, 9);
    a.Rec.Width = std::clamp<std::int32_t>(width, 0, maxClusterWidth);
}

template <class Base>
void TDesignCluster<Base>::store(TStream& s) const
{
    // The order matches the default branch of loadRecord, so a stored cluster is read back through
    // that branch.
    Base::store(s);
    s.write(&Attr.Head, sizeof Attr.Head);
    WriteItems(s, Attr.Items);
    s.write(&Attr.Rec, sizeof Attr.Rec);
    WriteExtras(s, Attr.Extras);
}

// Stream factory: builds the cluster through its protected stream constructor.
TStreamable* TDesignCheckBoxes::load(TStream& s) { return new TDesignCheckBoxes(s); }

TStreamable* TDesignRadioButtons::load(TStream& s) { return new TDesignRadioButtons(s); }

// ---------------------------------------------------------------- view

template <class Base>
TPalette& TDesignCluster<Base>::getPalette() const
{
    return ClusterPalette(this, Base::getPalette());
}

template <class Base>
void TDesignCluster<Base>::sizeLimits(TPoint& min, TPoint& max)
{
    ClusterSizeLimits(min, max);
}

template <class Base>
void TDesignCluster<Base>::handleEvent(TEvent& event)
{
    // The base class sees each event before the design messages are answered.
    Base::handleEvent(event);
    AnswerClusterProtocol(*this, *this, Attr, event);
}

template <class Base>
void TDesignCluster<Base>::WriteScript(TScriptSink& out)
{
    // The header line starts with the kind code and the quoted class name, for example 8
    // "TCheckBoxes".
    WriteClusterLines(out, *this, std::to_string(Kind.scriptCode) + " \"" + Kind.className + "\"", Attr,
                      Kind.typeNames);
}

// ---------------------------------------------------------------- dialog

TDialog* NewClusterDialog(const TClusterKind& kind)
{
    auto* d = new TDialog(TRect(7, 0, 75, 23), kind.title);
    // The flag tells the dialog whether the target language is Pascal.
    AddClusterFields(d, 0, TargetLanguagePascal);
    AddOptionsAndExtra(d, TRect(37, 16, 48, 18), TRect(52, 16, 63, 18), clusterDefOptions, clusterDefEventMask);
    AddOkCancel(d, TRect(37, 19, 48, 21), TRect(52, 19, 63, 21));
    d->selectNext(false);
    return d;
}

template <class Base>
void TDesignCluster<Base>::Edit()
{
    // The lambda captures this so the dialog is built with this cluster's kind.
    EditCluster(*this, Attr, Kind.typeNames, [this] { return NewClusterDialog(Kind); });
}

void AddCheckBoxes(TGroup* design)
{
    // A null design adds nothing.
    if (design) AddCluster(design, new TDesignCheckBoxes(TRect(50, 5, 56, 7)), [] { return NewClusterDialog(CheckBoxesKind); });
}

void AddRadioButtons(TGroup* design)
{
    if (design)
        AddCluster(design, new TDesignRadioButtons(TRect(50, 5, 56, 7)),
                   [] { return NewClusterDialog(RadioButtonsKind); });
}

// The template's members are defined only in this file, so other files rely on these two
// instantiations.
template class TDesignCluster<TCheckBoxes>;
template class TDesignCluster<TRadioButtons>;
