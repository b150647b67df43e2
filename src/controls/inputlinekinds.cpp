/*
 * Holds helpers shared by the input-line kinds: the buffer length worked out from the two widths,
 * and keeping a line's history companion placed three columns to its right. AttachHistory adds,
 * updates or removes that companion on a line already in a design. FinishAddLine places a new line
 * together with its label and history, and WriteHistoryScript writes the history's script entry,
 * if the line has one.
 */
#include "controls/inputlinekinds.h"

#include "common/language.h"
#include "common/scriptsink.h"
#include "controls/commonlines.h"
#include "controls/controldialog.h"
#include "controls/designhistory.h"
#include "controls/designlabel.h"
#include "controls/labelling.h"
#include "common/scriptquote.h"
#include "designstate/selection.h"
#include "tv/views/group.h"

#include <algorithm>

int MaxLenFor(std::int32_t stringWidth, std::int32_t fieldWidth)
{
    // A nonzero string width wins and is clamped to 1..fullBuffer. Otherwise the field width minus
    // 2 is used: field width 20 gives 18, and a field width of 2 or less gives 1.
    if (stringWidth != 0) return std::clamp<std::int32_t>(stringWidth, 1, fullBuffer);
    return std::clamp<std::int32_t>(fieldWidth - 2, 1, fullBuffer);
}

namespace {
TRect historyBoundsFor(const TView* line)
{
    const int x = line->origin.x + line->size.x;
    return TRect(x, line->origin.y, x + 3, line->origin.y + 1);
}
} // namespace

void AttachHistory(TInputLine* line, int historyId)
{
    TGroup* design = line->owner;
    if (!design) return;
    TDesignHistory* history = FindHistory(line);
    // A history id of 0 removes any existing history and destroys it.
    if (historyId == 0) {
        if (history) {
            design->remove(history);
            TObject::destroy(history);
        }
        return;
    }
    if (history) {
        // The history is hidden while it changes and redrawn once at the end. It moves right only
        // when it overlaps the line.
        history->hide();
        history->historyId = static_cast<ushort>(historyId);
        const int right = line->origin.x + line->size.x;
        if (history->origin.x < right) history->moveTo(right, history->origin.y);
    } else {
        history = new TDesignHistory(historyBoundsFor(line), line, static_cast<ushort>(historyId));
        design->insert(history);
        // A new history in an active design is made active too, so it matches its neighbours.
        if (design->state & sfActive) history->setState(sfActive, true);
    }
    history->show();
    history->drawView();
}

void FinishAddLine(TGroup* design, TInputLine* line, std::string_view labelText, int historyId)
{
    PlaceNewControl(design, line);
    // Room for the three columns of the history right of the line.
    if (historyId != 0) line->moveTo(std::max(1, line->origin.x - 3), line->origin.y);
    std::vector<TView*> companions;
    if (!labelText.empty()) companions.push_back(NewLabelFor(line->origin, labelText, line));
    if (historyId != 0)
        companions.push_back(new TDesignHistory(historyBoundsFor(line), line, static_cast<ushort>(historyId)));
    FinishAddWith(design, line, companions);
}

void WriteHistoryScript(TScriptSink& out, TInputLine* line, const TExtras& extras, std::string_view varName)
{
    TDesignHistory* history = FindHistory(line);
    if (!history) return;
    // The Pascal script names the pointer type PHistory, while other languages use THistory for
    // both names.
    out.Line(TargetLanguagePascal ? "6  \"THistory\"  \"PHistory\"" : "6  \"THistory\"  \"THistory\"");
    WriteCommonLines(out, *history, historyDefOptions, historyDefOptions, historyDefEventMask, historyDefEventMask, 0,
                     &extras, "", "", "");
    // The last line holds the history id, followed by the quoted variable name of the line it
    // serves.
    out.Line("  " + std::to_string(history->historyId) + " " + QuoteScriptString(varName));
}
