// What check boxes, radio buttons and multi-state check boxes share: their
// new records, the fields of their Add/Edit dialogs, the steps around the
// dialog, the script lines and the answers to the design protocol.
#pragma once
#include "common/scriptquote.h"
#include "common/scriptsink.h"
#include "common/namelist.h"
#include "controls/clusterrecord.h"
#include "controls/commonlines.h"
#include "controls/controldialog.h"
#include "controls/designcontrol.h"
#include "controls/labelling.h"
#include "controls/normalizetypename.h"
#include "tv/controls/cluster.h"

#include <algorithm>
#include <string>
#include <string_view>

class TDesignLabel;
class TDialog;
class TGroup;

// A cluster kind's type names in Pascal and in C++.
struct TClusterTypeNames {
    const char* pascalName;
    const char* cppName;
};

template <class Tail>
void NormalizeClusterNames(Tail& rec, TClusterTypeNames names)
{
    NormalizeTypeName(rec.TypeName, names.pascalName, names.cppName);
    NormalizeVarName(rec.VarName);
}

// The record of a new cluster: all items enabled, a new field name,
// "hcNoContext", one column, a computed width, the kinds' default options.
template <class Tail>
void InitClusterAttributes(TClusterAttributes<Tail>& a, TClusterTypeNames names)
{
    a.Head.Mask = -1;
    a.Rec.FieldName.set(NewFieldName());
    a.Rec.HelpCtxName.set("hcNoContext");
    a.Rec.Columns = 1;
    a.Rec.Options = DefaultOptionsRecord(clusterDefOptions, clusterDefEventMask);
    NormalizeClusterNames(a.Rec, names);
}

// Conversion of a Turbo Vision cluster (resource import) into View, a new
// design cluster: the source's view and cluster fields, its items as the
// record's (up to 16), Mask from its enable mask, the names for the target
// language, its help context (with its name from the list), a new field
// name, the options record from its Options and EventMask; columns and width
// stay 0. The view then takes broadcasts, is selectable and has no help
// context of its own.
template <class Tail>
void ConvertCluster(TCluster& view, const TCluster& source, TClusterAttributes<Tail>& a, TClusterTypeNames names)
{
    CopyViewFields(view, source);
    view.value = source.value;
    view.sel = source.sel;
    view.enableMask = source.enableMask;
    const int n = std::min(source.itemCount(), maxClusterItems);
    for (int i = 0; i < n; ++i) {
        const char* item = static_cast<const char*>(const_cast<TCluster&>(source).items().at(i));
        a.Items[static_cast<std::size_t>(i)] = item ? item : "";
    }
    SetClusterStrings(view, a.Items, n);
    view.options |= ofVersion20;
    a.Head.Mask = static_cast<std::int32_t>(source.enableMask);
    a.Rec.FieldName.set(NewFieldName());
    std::string name;
    a.Rec.HelpCtx = source.helpCtx;
    a.Rec.HelpCtxName.set(HelpCtxNames && HelpCtxNames->NameOf(source.helpCtx, name) ? name : std::string());
    a.Rec.Options = ConvertedOptionsRecord(source.options, source.eventMask, clusterDefOptions, clusterDefEventMask);
    a.Rec.Columns = 0;
    a.Rec.Width = 0;
    NormalizeClusterNames(a.Rec, names);
    view.eventMask |= evBroadcast;
    view.options |= ofSelectable;
    view.helpCtx = hcNoContext;
}

// The fields every cluster dialog has, in record order: label, the item
// block, field, type and help-context names with the number and its picker,
// variable name, columns and width. Shift moves them up or down from the
// rows of the check-box dialog.
void AddClusterFields(TDialog* d, int shift, bool maskChangeable);

// Before the dialog of an existing cluster: the names for the target
// language, Width from the view, the label's text. Returns the column count
// that fits the view's height, which the dialog shows.
template <class Tail>
std::int32_t PrepareClusterEdit(TCluster& view, TClusterAttributes<Tail>& a, TClusterTypeNames names)
{
    NormalizeClusterNames(a.Rec, names);
    a.Rec.Width = view.size.x;
    const int n = CountItems(a.Items);
    const int rows = view.size.y > 0 ? view.size.y : 1;
    a.Rec.Columns = (n + rows - 1) / rows;
    a.Head.Label.set(LabelTextOf(&view));
    return a.Rec.Columns;
}

// Runs the dialog on the attributes; on OK they take its data (the item
// texts and extras directly, through their pointers).
template <class Tail>
bool RunClusterDialog(TDialog* d, TClusterAttributes<Tail>& a)
{
    TClusterDialogData<Tail> data{};
    data.Head = a.Head;
    for (int i = 0; i < maxClusterItems; ++i) data.Items[i] = &a.Items[static_cast<std::size_t>(i)];
    data.Rec = a.Rec;
    data.Extras = &a.Extras;
    if (RunControlDialog(d, data) != cmOK) return false;
    a.Head = data.Head;
    a.Rec = data.Rec;
    return true;
}

// The view shows the counted items (of a copy: the slots stay as stored)
// with the record's enable mask; the focused item is one of them.
void ShowStoredItems(TCluster& view, TItemSlots items, std::int32_t mask);

// The script record: Head (the kind code and class name), two spaces and the
// quoted type name; the common lines; the item count and the mask; the
// items, four to a line. Works on the copy it is given.
template <class Tail>
void WriteClusterLines(TScriptSink& out, const TCluster& view, std::string_view head, TClusterAttributes<Tail> a,
                       TClusterTypeNames names)
{
    NormalizeClusterNames(a.Rec, names);
    out.Line(std::string(head) + "  " + QuoteScriptString(a.Rec.TypeName.get()));
    WriteCommonLines(out, view, clusterDefOptions, a.Rec.Options.Options, clusterDefEventMask,
                     a.Rec.Options.EventMask, static_cast<ushort>(a.Rec.HelpCtx), &a.Extras,
                     a.Rec.HelpCtxName.get(), a.Rec.FieldName.get(), a.Rec.VarName.get());
    const int n = CountItems(a.Items);
    const std::int32_t mask = a.Head.Mask;
    out.Line("  " + std::to_string(n) + " " + std::to_string(mask));
    std::string line;
    for (int i = 0; i < n; ++i) {
        line += "  " + QuoteScriptString(a.Items[static_cast<std::size_t>(i)]);
        if (i % 4 == 3 || i == n - 1) {
            out.Line(line);
            line.clear();
        }
    }
}

// The Add/Edit sequence of an existing cluster C (a design cluster with
// ApplyRecord): the dialog from MakeDialog on its attributes; on OK a new
// column count makes the width computed again, the record goes into the
// view and the label follows the text entered.
template <class Cluster, class Tail, class MakeDialog>
void EditCluster(Cluster& c, TClusterAttributes<Tail>& a, TClusterTypeNames names, MakeDialog makeDialog)
{
    TDesignLabel* label = FindLabel(&c);
    const std::int32_t shownColumns = PrepareClusterEdit(c, a, names);
    if (!RunClusterDialog(makeDialog(), a)) return;
    if (a.Rec.Columns != shownColumns) a.Rec.Width = 0;
    c.hide();
    c.ApplyRecord();
    AttachLabel(label, a.Head.Label.get(), &c);
    FinishEdit(&c);
}

// Adding the new cluster C: on OK of the dialog from MakeDialog it is placed
// in the design's bottom right corner, selected, and gets its label; on any
// other result it is disposed.
template <class Cluster, class MakeDialog>
void AddCluster(TGroup* design, Cluster* c, MakeDialog makeDialog)
{
    if (!RunClusterDialog(makeDialog(), c->Attr)) {
        TObject::destroy(c);
        return;
    }
    c->ApplyRecord();
    FinishAdd(design, c);
    AddNewLabel(c, c->Attr.Head.Label.get());
}

// A cluster's palette: every entry in the selection colour while it shows
// selected, otherwise Normal.
TPalette& ClusterPalette(const TView* v, TPalette& normal);
// Clusters are 4 by 1 to 132 by 70.
void ClusterSizeLimits(TPoint& min, TPoint& max);

// The design protocol of a cluster: the common answers, and in try mode the
// cluster is focusable exactly when one of its items is enabled.
template <class Tail>
void AnswerClusterProtocol(TCluster& view, TDesignControl& control, TClusterAttributes<Tail>& a, TEvent& event)
{
    const bool beginTry = event.what == evBroadcast && event.message.command == cmBeginTry;
    AnswerCommonProtocol(view, control, a.Rec, &a.Extras, event);
    if (beginTry) view.setButtonState(0, true);
}
