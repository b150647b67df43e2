/*
 * Registers TInputLong and TColoredText with the C++ object stream under their class names. Each
 * registration supplies a factory that builds a placeholder object, a writer and a reader. The
 * reader fills the placeholder's base record first and then the class's own fields, in the same
 * order the writer emits them.
 */
#include "runtime/registercpp.h"

#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "tv/cppstream/cpprecords.h"
#include "tv/stream/cppclasses.h"
#include "tv/stream/cppstream.h"

namespace {

// Placeholder values only; the reader replaces the options, limits and attribute from the stream.
TInputLong* makeInputLong() { return new TInputLong(TRect(), 1, 0, 0, 0); }
TColoredText* makeColoredText() { return new TColoredText(TRect(), "", 0); }

void writeInputLong(TCppWriter& w, const TInputLong& l)
{
    cpprecords::writeInputLine(w, l);
    w.writeUShort(l.ilOptions);
    w.writeInt(l.lLim);
    w.writeInt(l.uLim);
}
void readInputLong(TCppReader& r, TInputLong& l)
{
    cpprecords::readInputLine(r, l);
    l.ilOptions = r.readUShort();
    l.lLim = r.readInt();
    l.uLim = r.readInt();
}

void writeColoredText(TCppWriter& w, const TColoredText& t)
{
    cpprecords::writeStaticText(w, t);
    w.writeUChar(t.attr);
}
void readColoredText(TCppReader& r, TColoredText& t)
{
    cpprecords::readStaticText(r, t);
    t.attr = r.readUChar();
}

} // namespace

void registerRuntimeCppTypes()
{
    registerCppClass<TInputLong, makeInputLong, writeInputLong, readInputLong>("TInputLong");
    registerCppClass<TColoredText, makeColoredText, writeColoredText, readColoredText>("TColoredText");
}
