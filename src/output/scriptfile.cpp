#include "output/scriptfile.h"

#include "common/commands.h"
#include "common/language.h"
#include "common/messages.h"
#include "common/scriptquote.h"
#include "common/scriptsink.h"
#include "common/streamerror.h"
#include "controls/commonlines.h"
#include "controls/designcontrol.h"
#include "design/designbackground.h"
#include "design/designdialog.h"
#include "designstate/designstate.h"
#include "tv/stream/safefile.h"
#include "tv/stream/stream.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace {
// The Options and EventMask a Turbo Vision dialog gets from its constructor.
const ushort dialogDefOptions = 0x1043, dialogDefEventMask = 0xFFFF;
// Event-mask bits every generated dialog takes.
const ushort dialogEventBits = 0x00E0;

// Lines 3 to 10: the head line, the common lines, palette, window flags,
// function name and resource key, and the title.
void writeDialogLines(TScriptSink& out, TDesignDialog& design)
{
    const TDialogAttrBlock& a = design.Attr.Block;
    out.Line("0  \"TDialog\"  " + QuoteScriptString(a.ClassName.get()));
    WriteCommonLines(out, design, dialogDefOptions, a.Options.Options, dialogDefEventMask,
                     static_cast<ushort>(a.Options.EventMask | dialogEventBits), static_cast<ushort>(a.HelpCtx),
                     &design.Attr.Extras, a.HelpCtxName.get(), a.DataRecName.get(),
                     TargetLanguagePascal ? "Dlg" : "dlg");
    out.Line("  " + std::to_string(design.palette) + " " + std::to_string(a.WindowFlags) + " " +
             QuoteScriptString(a.FunctionName.get()) + " " + QuoteScriptString(a.ResourceKey.get()));
    out.Line("  " + QuoteScriptString(design.title));
}

// The views in front of the background, from the one right in front of it
// to the front-most: the order of the control records.
std::vector<TView*> viewsInTabOrder(TDesignDialog& design)
{
    std::vector<TView*> views;
    TView* back = design.Background;
    if (!back || back->owner != &design) {
        views = design.Controls();
    } else {
        for (TView* v = design.first(); v && v != back; v = v->next) views.push_back(v);
    }
    return {views.rbegin(), views.rend()};
}

// The views some other view (a label, a history) is linked to.
std::unordered_set<const TView*> linkedViews(TDesignDialog& design)
{
    std::unordered_set<const TView*> linked;
    design.forEach([&linked](TView* v) {
        if (const TDesignControl* c = AsDesignControl(v))
            if (const TView* target = c->LinkedView()) linked.insert(target);
    });
    return linked;
}
} // namespace

void WriteScript(TScriptSink& out, TDesignDialog& design)
{
    TScriptTarget target(out);
    out.Line("SCRIPT1");
    // The counter is written as a signed number.
    out.Line("  \"\" " + std::to_string(static_cast<std::int16_t>(FieldCounter)));
    design.NormalizeNames();
    writeDialogLines(out, design);
    // Only the view named answers cmWriteScript, and only views linked to it
    // (its labels) answer cmWriteLinkedScript: the first goes to that view
    // alone, the second is broadcast only where some view is linked. A walk
    // over all views for every view would make large designs slow.
    const std::unordered_set<const TView*> linked = linkedViews(design);
    for (TView* v : viewsInTabOrder(design)) {
        message(v, evBroadcast, cmWriteScript, v);
        if (linked.count(v)) message(&design, evBroadcast, cmWriteLinkedScript, v);
    }
    out.Line("-1");
}

std::string ScriptText(TDesignDialog& design)
{
    TStringScriptSink out;
    WriteScript(out, design);
    return std::move(out.text);
}

std::string SaveScriptFile(const std::string& name, TDesignDialog& design)
{
    // The whole script is made in memory first: nothing reaches the file
    // unless all of it does.
    const std::string text = ScriptText(design);
    const TSafeWriteResult r = writeFileSafely(name, {}, [&text](TStream& s) { s.write(text.data(), text.size()); });
    if (r.ok()) return {};
    return "Error writing " + name + ": " + SaveFaultReason(r);
}

bool WriteScriptFile(const std::string& name, TDesignDialog& design)
{
    const std::string problem = SaveScriptFile(name, design);
    if (problem.empty()) return true;
    ShowError(problem);
    return false;
}
