// C++ stream records of validators and string collections.
#include "tv/collections/resourcecollection.h"
#include "tv/collections/stringcollection.h"
#include "tv/stream/cppclasses.h"
#include "tv/cppstream/cpprecords.h"
#include "tv/stream/cppcollections.h"
#include "tv/stream/cppstream.h"
#include "tv/stream/stream.h"
#include "tv/validators/filter.h"
#include "tv/validators/lookup.h"
#include "tv/validators/pxpicture.h"
#include "tv/validators/range.h"

namespace cpprecords {

// A validator record holds only the options, written as 16 bits. The filter, range, picture and
// lookup records all start with it.
void writeValidator(TCppWriter& w, const TValidator& v) { w.writeUShort(v.options); }

void readValidator(TCppReader& r, TValidator& v) { v.options = r.readUShort(); }

// The character set is written as a string of its members in ascending code order. For example,
// the set of '0' to '9' is written as "0123456789".
void writeFilter(TCppWriter& w, const TFilterValidator& f)
{
    writeValidator(w, f);
    std::string chars;
    for (unsigned c = 0; c < 256; ++c)
        if (f.validChars.has(static_cast<uchar>(c))) chars += static_cast<char>(c);
    w.writeString(chars);
}

void readFilter(TCppReader& r, TFilterValidator& f)
{
    readValidator(r, f);
    // The set is emptied before any characters are added, so nothing from an earlier set survives
    // the read.
    f.validChars = TCharSet();
    for (char c : r.readString()) f.validChars += c;
}

namespace {

// These are the factories for the registry. Each builds an empty or zero-valued object, and the
// matching read function then fills it.
TPXPictureValidator* makePicture() { return new TPXPictureValidator("", false); }
TFilterValidator* makeFilter() { return new TFilterValidator(TCharSet()); }
TRangeValidator* makeRange() { return new TRangeValidator(0, 0); }
TStringLookupValidator* makeLookup() { return new TStringLookupValidator(nullptr); }
TStringCollection* makeStrings() { return new TStringCollection(0, 0); }
TResourceCollection* makeResources() { return new TResourceCollection(0, 0); }

void writePicture(TCppWriter& w, const TPXPictureValidator& p)
{
    writeValidator(w, p);
    w.writeString(p.getPicture());
}
void readPicture(TCppReader& r, TPXPictureValidator& p)
{
    readValidator(r, p);
    // The picture goes through setPicture instead of being assigned directly.
    p.setPicture(r.readString());
}

void writeRange(TCppWriter& w, const TRangeValidator& v)
{
    // A range record is a full filter record followed by min and max, so the range validator's
    // validChars are saved as well.
    writeFilter(w, v);
    w.writeInt(v.min);
    w.writeInt(v.max);
}
void readRange(TCppReader& r, TRangeValidator& v)
{
    readFilter(r, v);
    v.min = r.readInt();
    v.max = r.readInt();
}

void writeLookup(TCppWriter& w, const TStringLookupValidator& v)
{
    writeValidator(w, v);
    w.writeObject(v.strings);
}
void readLookup(TCppReader& r, TStringLookupValidator& v)
{
    readValidator(r, v);
    // The lookup validator takes the string collection it reads, or null if none is present.
    v.strings = r.readOwnedAs<TStringCollection>();
}

} // namespace

// Each validator is bound to its own reader and writer. The two collections use the shared
// collection records, writeCppStrings and readCppStrings, and writeCppResources and
// readCppResources.
void registerObjects()
{
    registerCppClass<TPXPictureValidator, makePicture, writePicture, readPicture>("TPXPictureValidator");
    registerCppClass<TFilterValidator, makeFilter, writeFilter, readFilter>("TFilterValidator");
    registerCppClass<TRangeValidator, makeRange, writeRange, readRange>("TRangeValidator");
    registerCppClass<TStringLookupValidator, makeLookup, writeLookup, readLookup>("TStringLookupValidator");
    registerCppClass<TStringCollection, makeStrings, writeCppStrings, readCppStrings>("TStringCollection");
    registerCppClass<TResourceCollection, makeResources, writeCppResources, readCppResources>("TResourceCollection");
}

} // namespace cpprecords
