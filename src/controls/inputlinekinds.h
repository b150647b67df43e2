// What the input line and the long-integer input line share: the width
// fields of their records, the history beside them, the label, and the text
// buffer of 255 characters that their stored records announce.
#pragma once
#include "controls/controldialog.h"
#include "controls/designhistory.h"
#include "controls/designlabel.h"
#include "controls/labelling.h"
#include "tv/base/types.h"
#include "tv/controls/inputline.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

class TGroup;
class TScriptSink;
struct TExtras;

const int minLineWidth = 3, maxLineWidth = 80, fullBuffer = 255;

// MaxLen of a line: the string width, or when that is 0 the field width less
// 2, at least 1.
int MaxLenFor(std::int32_t stringWidth, std::int32_t fieldWidth);

// While it lives, Line announces a buffer of 255 characters (MaxLen 255), as
// its stored record must: readers make the buffer as large as MaxLen says.
class TFullBuffer {
public:
    explicit TFullBuffer(const TInputLine& l) : line(const_cast<TInputLine&>(l)), saved(l.maxLen)
    {
        line.maxLen = fullBuffer;
    }
    ~TFullBuffer() { line.maxLen = saved; }
    TFullBuffer(const TFullBuffer&) = delete;
    TFullBuffer& operator=(const TFullBuffer&) = delete;

private:
    TInputLine& line;
    int saved;
};

// The record fields both kinds share, applied to the line: MaxLen (the
// string width takes it when it was 0), an empty text, the field width as
// Size.X, which is also remembered as the next new line's width.
template <class Record>
void ApplyLineWidths(TInputLine& line, Record& rec, ushort& rememberedWidth)
{
    const std::int32_t fieldWidth = rec.FieldWidth;
    line.maxLen = MaxLenFor(rec.StringWidth, fieldWidth);
    if (rec.StringWidth == 0) rec.StringWidth = line.maxLen;
    line.data.clear();
    line.curPos = line.firstPos = line.selStart = line.selEnd = 0;
    line.growTo(fieldWidth, 1);
    rememberedWidth = static_cast<ushort>(fieldWidth);
}

// After an edit: an ID other than 0 gives the line a history (an existing
// one takes the ID and moves right of the line where it overlaps it; a new
// one is put right of the line); 0 removes the history it has.
void AttachHistory(TInputLine* line, int historyId);

// After a new line's dialog: places the line in the design's bottom right
// corner (three columns further left when it gets a history), inserts it
// with its label and history and makes them the selection, the line focused.
void FinishAddLine(TGroup* design, TInputLine* line, std::string_view labelText, int historyId);

// The record of the line's history, when it has one: the head line, the
// common lines with the line's extra strings, the ID and the line's
// variable name.
void WriteHistoryScript(TScriptSink& out, TInputLine* line, const TExtras& extras, std::string_view varName);

// Limits a loaded record's widths and history ID to what the dialog allows.
template <class Record>
void CheckLoadedWidths(Record& rec)
{
    const std::int32_t stringWidth = rec.StringWidth, fieldWidth = rec.FieldWidth, historyId = rec.HistoryID;
    rec.StringWidth = std::clamp<std::int32_t>(stringWidth, 0, fullBuffer);
    rec.FieldWidth = std::clamp<std::int32_t>(fieldWidth, minLineWidth, maxLineWidth);
    rec.HistoryID = std::clamp<std::int32_t>(historyId, 0, 255);
}

// F7 on a line: the record takes the view's width, label text and history
// ID; Run runs the kind's dialog on it (true on OK); Apply copies the record
// into the view; then the label and history follow the record.
template <class Line>
void EditLine(Line* line, bool (*run)(Line*), void (*apply)(Line*))
{
    line->Rec.FieldWidth = line->size.x;
    line->Rec.LabelText.set(LabelTextOf(line));
    TDesignHistory* history = FindHistory(line);
    line->Rec.HistoryID = history ? history->historyId : 0;
    if (!run(line)) return;
    line->hide();
    if (history) history->hide();
    apply(line);
    AttachLabel(FindLabel(line), line->Rec.LabelText.get(), line);
    AttachHistory(line, line->Rec.HistoryID);
    FinishEdit(line);
}

// A new line through its dialog: disposed when it is not confirmed, else
// placed and inserted with its label and history.
template <class Line>
void AddLine(TGroup* design, Line* line, bool (*run)(Line*), void (*apply)(Line*))
{
    if (!run(line)) {
        TObject::destroy(line);
        return;
    }
    apply(line);
    FinishAddLine(design, line, line->Rec.LabelText.get(), line->Rec.HistoryID);
}
