// The C++ object stream: how programs built on the classic C++ Turbo Vision
// library store objects (and what their resource files hold).
//
// Primitives are little-endian and sized by their C++ type: uchar 1, ushort
// and short 2, int and int32 4. A point is x, y as int; a rectangle its four
// ints. A string is a length byte and its bytes; 0xFF is the null string, so
// a writer cuts strings to 254 bytes.
//
// An object is written as a pointer: 0x00 for null; 0x01 and the object's id
// (ushort) for an object written before; 0x02, '[', the class name (a string),
// the class's record and ']' for a new one. Ids count the framed objects from
// 0 in the order their records start, so a group gets its id before its
// sub-views. Classes are registered by name (cppclasses.h).
//
// Both sides work on a TStream and leave errors in its status: a reader that
// meets an unknown class name, a bad frame or a reference to no object sets
// stReadError (stGetError for an unknown class) and reads no further.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tv/base/point.h"
#include "tv/base/types.h"

class TStream;
class TStreamable;

class TCppWriter {
public:
    explicit TCppWriter(TStream& s) : stream(s) {}

    TStream& stream;

    void writeUChar(uchar v);
    void writeUShort(ushort v);
    void writeShort(int16 v);
    void writeInt(int32 v);
    void writeUInt32(uint32 v) { writeInt(static_cast<int32>(v)); }
    void writePoint(TPoint p);
    void writeRect(const TRect& r);
    // Cut to 254 bytes.
    void writeString(std::string_view s);
    void writeNullString();
    // Writes obj as a pointer (see above). A class that is not registered
    // sets stPutError.
    void writeObject(const TStreamable* obj);
    // Ids start again from 0 (at each resource of a resource file).
    void restartIds() { ids.clear(); }

private:
    std::unordered_map<const TStreamable*, int> ids;
    int nesting = 0;
};

class TCppReader {
public:
    explicit TCppReader(TStream& s) : stream(s) {}
    // Deletes the objects that were read only to be copied from (see consume).
    ~TCppReader();
    TCppReader(const TCppReader&) = delete;
    TCppReader& operator=(const TCppReader&) = delete;

    TStream& stream;

    uchar readUChar();
    ushort readUShort();
    int16 readShort();
    int32 readInt();
    uint32 readUInt32() { return static_cast<uint32>(readInt()); }
    TPoint readPoint();
    TRect readRect();
    // Null and empty both give ""; isNull tells them apart.
    std::string readString(bool* isNull = nullptr);

    // Reads one whole object as a pointer and returns it with everything it
    // holds. Ids start from 0. On any error every object read is deleted and
    // the result is null; so is it when an object read is held by nothing
    // (a peer written in place but never given to its group).
    TStreamable* readRoot();

    // A pointer inside a record. A new object is read now; one read before is
    // looked up by id. Null for 0x00 and after an error.
    TStreamable* readPointer();
    // A pointer that must be null or of class T (or derived); any other class
    // is damaged data.
    template <class T>
    T* readPointerAs()
    {
        TStreamable* p = readPointer();
        T* t = dynamic_cast<T*>(p);
        if (p && !t) fail();
        return t;
    }
    // A pointer to an object that the reading object is to own (a group's
    // view, a line's validator). Fails for an object that already has an
    // owner or whose own record is still being read (its owner, say).
    template <class T>
    T* readOwnedAs()
    {
        T* t = readPointerAs<T>();
        if (t && !adopt(t)) return nullptr;
        return t;
    }
    // Marks an object read as copied from and no longer needed: the reader
    // deletes it at its end.
    void consume(TStreamable* obj);

    // Damaged data: sets stReadError (once).
    void fail();

private:
    bool adopt(TStreamable* obj);

    struct Entry {
        TStreamable* obj;
        bool complete = false; // its record has been read
        bool held = false;     // owned by another object read, or consumed
        bool consumed = false;
    };
    std::vector<Entry> objects;
    int nesting = 0;
    int indexOf(const TStreamable* obj) const;
    void discardAll(const TStreamable* root);
    void dropConsumed();
};
