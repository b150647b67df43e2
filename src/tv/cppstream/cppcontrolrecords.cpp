// C++ stream records of the controls: texts, labels, buttons, input lines,
// histories, clusters, scroll bars, scrollers and list viewers.
#include <algorithm>

#include "tv/collections/stringcollection.h"
#include "tv/controls/button.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/history.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/controls/listbox.h"
#include "tv/controls/multicheckboxes.h"
#include "tv/controls/paramtext.h"
#include "tv/controls/radiobuttons.h"
#include "tv/controls/scrollbar.h"
#include "tv/controls/scroller.h"
#include "tv/controls/statictext.h"
#include "tv/stream/cppclasses.h"
#include "tv/cppstream/cpprecords.h"
#include "tv/stream/cppstream.h"
#include "tv/stream/stream.h"
#include "tv/validators/validator.h"

namespace cpprecords {

namespace {
// Widths and character counts of an input line that nothing limits.
const int32 unlimited = 0x7FFFFFFF;
} // namespace

// A static text record is a view record followed by the text. The parameter text and label records
// start with this record.
void writeStaticText(TCppWriter& w, const TStaticText& t)
{
    writeView(w, t);
    w.writeString(t.text);
}

void readStaticText(TCppReader& r, TStaticText& t)
{
    readView(r, t);
    t.text = r.readString();
}

// The fields follow the view record in a fixed order. maxWidth and maxChars are always written as
// unlimited, because this line keeps no such limits.
void writeInputLine(TCppWriter& w, const TInputLine& l)
{
    writeView(w, l);
    w.writeInt(l.maxLen);
    w.writeInt(unlimited); // maxWidth
    w.writeInt(unlimited); // maxChars
    w.writeInt(l.curPos);
    w.writeInt(l.firstPos);
    w.writeInt(l.selStart);
    w.writeInt(l.selEnd);
    w.writeString(l.data);
    w.writeObject(l.getValidator());
}

void readInputLine(TCppReader& r, TInputLine& l)
{
    readView(r, l);
    // maxLen is clamped to the range 0 to 255. For example, 300 becomes 255 and -5 becomes 0.
    l.maxLen = std::clamp<int32>(r.readInt(), 0, 255);
    r.readInt(); // maxWidth and maxChars: our line limits only the length
    r.readInt();
    int32 curPos = r.readInt(), firstPos = r.readInt(), selStart = r.readInt(), selEnd = r.readInt();
    l.data = r.readString();
    // Text read from the record is cut to maxLen, so the data never holds more than maxLen
    // characters.
    if (static_cast<int>(l.data.size()) > l.maxLen) l.data.resize(static_cast<std::size_t>(l.maxLen));
    // Positions beyond the text would make editing step outside it.
    const int32 len = static_cast<int32>(l.data.size());
    l.curPos = std::clamp(curPos, 0, len);
    l.firstPos = std::clamp(firstPos, 0, len);
    l.selStart = std::clamp(selStart, 0, len);
    // selEnd is clamped from selStart upward, so the selection never runs backwards. For example,
    // selStart 2 with selEnd 1 gives the empty selection 2..2, and with data "abc" a curPos of 9
    // becomes 3.
    l.selEnd = std::clamp(selEnd, l.selStart, len);
    l.setValidator(r.readOwnedAs<TValidator>());
}

void writeCluster(TCppWriter& w, const TCluster& c)
{
    writeView(w, c);
    w.writeUInt32(c.value);
    w.writeInt(c.sel);
    w.writeUInt32(c.enableMask);
    // The item strings follow the value, the selection and the enable mask, written as a separate
    // collection object.
    w.writeObject(&c.strings);
}

void readCluster(TCppReader& r, TCluster& c)
{
    readView(r, c);
    c.value = r.readUInt32();
    c.sel = r.readInt();
    c.enableMask = r.readUInt32();
    // The items come as a collection of their own, in item order.
    TStringCollection* items = r.readPointerAs<TStringCollection>();
    // The cluster's existing items are freed first, so the loaded items replace them instead of
    // being added to them.
    c.strings.freeAll();
    if (items) {
        c.strings.setLimit(items->getCount());
        for (int i = 0; i < items->getCount(); ++i)
            c.strings.atInsert(i, TStringCollection::newStr(static_cast<const char*>(items->at(i))));
        r.consume(items);
    }
    // sel is kept on an existing item. For example, with 3 items a sel of 7 becomes 2, and with no
    // items sel becomes 0.
    c.sel = std::clamp(c.sel, 0, std::max(c.strings.getCount() - 1, 0));
}

// The scroll bars are written as object references. The column count, top item, focused item and
// range are written as 16-bit shorts.
void writeListViewer(TCppWriter& w, const TListViewer& l)
{
    writeView(w, l);
    w.writeObject(l.hScrollBar);
    w.writeObject(l.vScrollBar);
    w.writeShort(l.numCols);
    w.writeShort(static_cast<int16>(l.topItem));
    w.writeShort(static_cast<int16>(l.focused));
    w.writeShort(static_cast<int16>(l.range));
}

void readListViewer(TCppReader& r, TListViewer& l)
{
    readView(r, l);
    l.hScrollBar = r.readPointerAs<TScrollBar>();
    l.vScrollBar = r.readPointerAs<TScrollBar>();
    l.numCols = r.readShort();
    l.topItem = r.readShort();
    l.focused = r.readShort();
    l.range = r.readShort();
    // Column widths divide by numCols; damaged counts are made harmless.
    if (l.numCols < 1) l.numCols = 1;
    l.range = std::max(l.range, 0);
    // focused is read as it stands. Only numCols, range and topItem are corrected here.
    l.topItem = std::max(l.topItem, 0);
}

namespace {

// These are the factories for the registry. Each builds an object from empty or neutral arguments,
// and the matching read function then overwrites its fields.
TStaticText* makeStaticText() { return new TStaticText(TRect(), ""); }
TParamText* makeParamText() { return new TParamText(TRect(), "", 0); }
TLabel* makeLabel() { return new TLabel(TRect(), "", nullptr); }
TButton* makeButton() { return new TButton(TRect(), "", 0, 0); }
TInputLine* makeInputLine() { return new TInputLine(TRect(), 1); }
THistory* makeHistory() { return new THistory(TRect(), nullptr, 0); }
TCheckBoxes* makeCheckBoxes() { return new TCheckBoxes(TRect(), nullptr); }
TRadioButtons* makeRadioButtons() { return new TRadioButtons(TRect(), nullptr); }
TMultiCheckBoxes* makeMultiCheckBoxes() { return new TMultiCheckBoxes(TRect(), nullptr, 0, 0, ""); }
TScrollBar* makeScrollBar() { return new TScrollBar(TRect(0, 0, 1, 2)); }
TScroller* makeScroller() { return new TScroller(TRect(), nullptr, nullptr); }
TListViewer* makeListViewer() { return new TListViewer(TRect(), 1, nullptr, nullptr); }
TListBox* makeListBox() { return new TListBox(TRect(), 1, nullptr); }

// The modern ports write the parameter text's formatted string too; ours
// formats it when drawn, so none is kept.
void writeParamText(TCppWriter& w, const TParamText& t)
{
    writeStaticText(w, t);
    w.writeString("");
}
void readParamText(TCppReader& r, TParamText& t)
{
    readStaticText(r, t);
    // The slot for the formatted string is read and thrown away, which keeps the reader lined up
    // with whatever follows in the stream.
    r.readString();
}

void writeLabel(TCppWriter& w, const TLabel& l)
{
    writeStaticText(w, l);
    w.writeObject(l.link);
}
void readLabel(TCppReader& r, TLabel& l)
{
    readStaticText(r, l);
    // The link is read with readPointerAs rather than readOwnedAs. The label only refers to the
    // view, and the view's group takes ownership when it reads it.
    l.link = r.readPointerAs<TView>();
}

void writeButton(TCppWriter& w, const TButton& b)
{
    writeView(w, b);
    w.writeString(b.title);
    w.writeUShort(b.command);
    w.writeUChar(b.flags);
    // amDefault is stored as an int, 1 or 0. On reading, any nonzero value gives true.
    w.writeInt(b.amDefault ? 1 : 0);
}
void readButton(TCppReader& r, TButton& b)
{
    readView(r, b);
    b.title = r.readString();
    b.command = r.readUShort();
    b.flags = r.readUChar();
    b.amDefault = r.readInt() != 0;
}

void writeHistory(TCppWriter& w, const THistory& h)
{
    writeView(w, h);
    w.writeObject(h.link);
    w.writeUShort(h.historyId);
}
void readHistory(TCppReader& r, THistory& h)
{
    readView(r, h);
    // The history's link is read as a reference to an input line.
    h.link = r.readPointerAs<TInputLine>();
    h.historyId = r.readUShort();
}

void writeMultiCheckBoxes(TCppWriter& w, const TMultiCheckBoxes& m)
{
    // The multi-check-box record is the full cluster record, then the range, the flags and the
    // states string.
    writeCluster(w, m);
    w.writeUChar(m.selRange);
    w.writeUShort(m.flags);
    w.writeString(m.states);
}
void readMultiCheckBoxes(TCppReader& r, TMultiCheckBoxes& m)
{
    readCluster(r, m);
    m.selRange = r.readUChar();
    m.flags = r.readUShort();
    m.states = r.readString();
}

void writeScrollBar(TCppWriter& w, const TScrollBar& s)
{
    writeView(w, s);
    w.writeInt(s.value);
    w.writeInt(s.minVal);
    w.writeInt(s.maxVal);
    w.writeInt(s.pgStep);
    w.writeInt(s.arStep);
    // chars is written as raw bytes of sizeof chars. The reader reads the same number of bytes, so
    // both sides must agree on the array size.
    w.stream.write(s.chars, sizeof s.chars);
}
void readScrollBar(TCppReader& r, TScrollBar& s)
{
    readView(r, s);
    s.value = r.readInt();
    s.minVal = r.readInt();
    s.maxVal = r.readInt();
    s.pgStep = r.readInt();
    s.arStep = r.readInt();
    r.stream.read(s.chars, sizeof s.chars);
}

void writeScroller(TCppWriter& w, const TScroller& s)
{
    writeView(w, s);
    w.writeObject(s.hScrollBar);
    w.writeObject(s.vScrollBar);
    // After the two scroll bar references, the scroller writes its delta and limit as points.
    w.writePoint(s.delta);
    w.writePoint(s.limit);
}
void readScroller(TCppReader& r, TScroller& s)
{
    readView(r, s);
    s.hScrollBar = r.readPointerAs<TScrollBar>();
    s.vScrollBar = r.readPointerAs<TScrollBar>();
    s.delta = r.readPoint();
    s.limit = r.readPoint();
}

void writeListBox(TCppWriter& w, const TListBox& l)
{
    writeListViewer(w, l);
    // The list is written as an object after the list viewer record. readListBox reads it back in
    // the same position.
    w.writeObject(l.list());
}
void readListBox(TCppReader& r, TListBox& l)
{
    readListViewer(r, l);
    // The box shows its items as strings: only a string collection fits.
    if (TStringCollection* items = r.readOwnedAs<TStringCollection>()) l.takeList(items);
}

} // namespace

// Each class name is tied to its factory, writer and reader. TCheckBoxes and TRadioButtons share
// the cluster record, since neither adds any fields of its own.
void registerControls()
{
    registerCppClass<TStaticText, makeStaticText, writeStaticText, readStaticText>("TStaticText");
    registerCppClass<TParamText, makeParamText, writeParamText, readParamText>("TParamText");
    registerCppClass<TLabel, makeLabel, writeLabel, readLabel>("TLabel");
    registerCppClass<TButton, makeButton, writeButton, readButton>("TButton");
    registerCppClass<TInputLine, makeInputLine, writeInputLine, readInputLine>("TInputLine");
    registerCppClass<THistory, makeHistory, writeHistory, readHistory>("THistory");
    registerCppClass<TCheckBoxes, makeCheckBoxes, writeCluster, readCluster>("TCheckBoxes");
    registerCppClass<TRadioButtons, makeRadioButtons, writeCluster, readCluster>("TRadioButtons");
    registerCppClass<TMultiCheckBoxes, makeMultiCheckBoxes, writeMultiCheckBoxes, readMultiCheckBoxes>(
        "TMultiCheckBoxes");
    registerCppClass<TScrollBar, makeScrollBar, writeScrollBar, readScrollBar>("TScrollBar");
    registerCppClass<TScroller, makeScroller, writeScroller, readScroller>("TScroller");
    registerCppClass<TListViewer, makeListViewer, writeListViewer, readListViewer>("TListViewer");
    registerCppClass<TListBox, makeListBox, writeListBox, readListBox>("TListBox");
}

} // namespace cpprecords
