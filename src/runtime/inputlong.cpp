/*
 * Input line holding a signed 32-bit number between two inclusive limits. Keystrokes are filtered,
 * so only digits, control keys, a leading minus when negatives are allowed, and hex input after
 * "$" reach the base input line. Tab, Shift-Tab and validation refuse to leave a value that fails
 * rangeCheck, and rangeError names the field by its label. Text converts to and from the record
 * through ParseLong and HexForm, and the options and limits follow the base record in the stream.
 */
#include "runtime/inputlong.h"

#include "runtime/longnumber.h"
#include "tv/controls/label.h"
#include "tv/dialogs/msgbox.h"
#include "tv/stream/stream.h"
#include "tv/views/group.h"

#include <cctype>
#include <cstring>
#include <typeinfo>

TInputLong::TInputLong(const TRect& bounds, int aMaxLen, int32 lowerLim, int32 upperLim, ushort flags)
    : TInputLine(bounds, aMaxLen), ilOptions(flags & ilDisplayHex ? flags | ilHex : flags), lLim(lowerLim),
      uLim(upperLim)
{
    // A blank-means-zero field starts out showing "0".
    if (ilOptions & ilBlankEqZero) data = "0";
}

ushort TInputLong::dataSize() { return sizeof(int32); }

void TInputLong::getData(void* rec)
{
    int32 v = 0;
    // A text that does not parse, such as an empty field or a lone "-", gives 0.
    if (!ParseLong(data, v)) v = 0;
    std::memcpy(rec, &v, sizeof v);
}

void TInputLong::setData(void* rec)
{
    int32 l;
    std::memcpy(&l, rec, sizeof l);
    // Clamps before formatting: with limits 1 to 10, a record value of 50 shows as "10".
    if (l > uLim)
        l = uLim;
    else if (l < lLim)
        l = lLim;
    data = (ilOptions & ilDisplayHex) ? HexForm(l) : std::to_string(l);
    // Text longer than maxLen is cut from the right: with maxLen 3, the value 1000 shows as "100".
    if (static_cast<int>(data.size()) > maxLen) data.resize(static_cast<size_t>(maxLen < 0 ? 0 : maxLen));
    selectAll(true);
}

bool TInputLong::rangeCheck()
{
    // The blank field is rewritten as "0" and redrawn before parsing, so it passes whenever 0 lies
    // within the limits.
    if (data.empty() && (ilOptions & ilBlankEqZero)) {
        data = "0";
        drawView();
    }
    int32 v;
    return ParseLong(data, v) && v >= lLim && v <= uLim;
}

void TInputLong::rangeError()
{
    auto limit = [this](int32 v) {
        std::string s = std::to_string(v);
        // With ilHex a limit shows both forms, so 255 appears as "255($FF)".
        if (ilOptions & ilHex) s += "(" + HexForm(v) + ")";
        return s;
    };
    std::string text;
    if (owner) {
        // The first view that is exactly a TLabel naming this control.
        TView* found = owner->firstThat([this](TView* v) {
            auto* l = dynamic_cast<TLabel*>(v);
            // The typeid test excludes classes derived from TLabel; only a label linked to this
            // control counts.
            return l && typeid(*l) == typeid(TLabel) && l->link == this;
        });
        if (auto* label = dynamic_cast<TLabel*>(found)) {
            std::string t;
            for (char c : label->text)
                if (c != '~') t += c;
            // The tildes marking the hot key are dropped, so "~V~alue" becomes "\"Value\"".
            text = "\"" + t + "\"";
        }
    }
    // Without a matching label the message begins with the line break.
    text += "\r\nValue not within range " + limit(lLim) + " to " + limit(uLim);
    messageBox(text, mfError | mfOKButton);
}

void TInputLong::handleEvent(TEvent& event)
{
    if (event.what == evKeyDown) {
        ushort key = event.keyDown.keyCode;
        // Tab on a bad value shows the error and swallows the key, so focus stays in the field.
        if ((key == kbTab || key == kbShiftTab) && !rangeCheck()) {
            rangeError();
            selectAll(true);
            clearEvent(event);
        }
        uchar ch = event.keyDown.charScan.charCode;
        // event.what is tested again because clearEvent above may have turned the event into
        // evNothing.
        if (event.what == evKeyDown && ch != 0 && key != kbTab && key != kbShiftTab) {
            // Upper-casing lets a to f be typed and stores them as A to F.
            ch = static_cast<uchar>(std::toupper(ch));
            event.keyDown.charScan.charCode = ch;
            bool pass;
            // Control characters 1 to 27 pass, so Backspace, Enter, Esc and Ctrl keys still reach
            // the base line.
            if ((ch >= '0' && ch <= '9') || (ch >= 1 && ch <= 27))
                pass = true;
            else if (ch == '-')
                pass = lLim < 0 && curPos == 0;
            else if (ch == '$')
                pass = (ilOptions & ilHex) != 0;
            else if (ch >= 'A' && ch <= 'F')
                pass = data.find('$') != std::string::npos;
            else
                pass = false;
            if (!pass) clearEvent(event);
        }
    }
    TInputLine::handleEvent(event);
}

bool TInputLong::valid(ushort command)
{
    bool result = TInputLine::valid(command);
    // cmValid and cmCancel skip the range test, so a dialog can be created, and cancelled, while
    // the value is out of range.
    if (result && command != cmValid && command != cmCancel && !rangeCheck()) {
        rangeError();
        select();
        selectAll(true);
        result = false;
    }
    return result;
}

// Reads the fields in the order store writes them.
TInputLong::TInputLong(TStream& s) : TInputLine(s)
{
    ilOptions = s.readWord();
    lLim = s.readLong();
    uLim = s.readLong();
}

void TInputLong::store(TStream& s) const
{
    TInputLine::store(s);
    s.writeWord(ilOptions);
    s.writeLong(lLim);
    s.writeLong(uLim);
}

TStreamable* TInputLong::load(TStream& s) { return new TInputLong(s); }
