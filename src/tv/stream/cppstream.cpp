/*
 * The writer gives each framed object an id from its ids map, and the reader keeps one Entry per
 * id in objects with complete, held and consumed flags. readRoot clears the reader and reads one
 * tree through readPointer, which recurses into each class's read function. Those functions claim
 * sub-objects with readOwnedAs, which marks them held. When reading ends, any non-root object that
 * is not held fails the whole read, and discardAll then deletes what was read. Consumed objects
 * are deleted at the next readRoot or in the destructor.
 */
#include "tv/stream/cppstream.h"

#include <algorithm>
#include <typeinfo>

#include "tv/base/object.h"
#include "tv/stream/cppclasses.h"
#include "tv/stream/stream.h"
#include "tv/stream/streamable.h"

namespace {
const uchar ptNull = 0x00, ptIndexed = 0x01, ptObject = 0x02;
const uchar nullString = 0xFF;
const std::size_t maxString = 254;
const std::size_t maxClassName = 127;
} // namespace

// ---------------------------------------------------------------- writing

void TCppWriter::writeUChar(uchar v) { stream.writeByte(v); }
void TCppWriter::writeUShort(ushort v) { stream.writeWord(v); }
void TCppWriter::writeShort(int16 v) { stream.writeInt16(v); }
void TCppWriter::writeInt(int32 v) { stream.writeLong(v); }

void TCppWriter::writePoint(TPoint p)
{
    writeInt(p.x);
    writeInt(p.y);
}

void TCppWriter::writeRect(const TRect& r)
{
    writePoint(r.a);
    writePoint(r.b);
}

void TCppWriter::writeString(std::string_view s)
{
    // The cut keeps the length byte below 0xFF, the null marker; a 300-byte string writes length
    // 254 and its first 254 bytes.
    const std::size_t len = std::min(s.size(), maxString);
    writeUChar(static_cast<uchar>(len));
    stream.write(s.data(), len);
}

void TCppWriter::writeNullString() { writeUChar(nullString); }

void TCppWriter::writeObject(const TStreamable* obj)
{
    if (stream.status != stOk) return;
    if (!obj) {
        writeUChar(ptNull);
        return;
    }
    // An object written before is sent as its id, cut to ushort.
    if (auto it = ids.find(obj); it != ids.end()) {
        writeUChar(ptIndexed);
        writeUShort(static_cast<ushort>(it->second));
        return;
    }
    const TCppClass* cls = cppClassOf(typeid(*obj));
    // An unregistered class or a too-deep nesting writes no frame at all.
    if (!cls || nesting >= TStream::maxNesting) {
        stream.error(stPutError, 0);
        return;
    }
    writeUChar(ptObject);
    writeUChar('[');
    writeString(std::string_view(cls->name).substr(0, maxClassName));
    // The id is stored before the record is written, so members that point back at this object
    // become references; a group gets 0 and its first sub-view 1.
    const int id = static_cast<int>(ids.size());
    ids.emplace(obj, id);
    ++nesting;
    cls->write(*this, *obj);
    --nesting;
    writeUChar(']');
}

// ---------------------------------------------------------------- reading

TCppReader::~TCppReader() { dropConsumed(); }

void TCppReader::dropConsumed()
{
    // Consumed entries are destroyed through TObject and then removed from the list.
    for (Entry& e : objects)
        if (e.consumed) TObject::destroy(dynamic_cast<TObject*>(e.obj)), e.obj = nullptr;
    std::erase_if(objects, [](const Entry& e) { return e.obj == nullptr; });
}

uchar TCppReader::readUChar() { return stream.readByte(); }
ushort TCppReader::readUShort() { return stream.readWord(); }
int16 TCppReader::readShort() { return stream.readInt16(); }
int32 TCppReader::readInt() { return stream.readLong(); }

TPoint TCppReader::readPoint()
{
    TPoint p;
    p.x = readInt();
    p.y = readInt();
    return p;
}

TRect TCppReader::readRect()
{
    TRect r;
    r.a = readPoint();
    r.b = readPoint();
    return r;
}

std::string TCppReader::readString(bool* isNull)
{
    const uchar len = readUChar();
    // isNull is set only when the byte 0xFF was actually read.
    if (isNull) *isNull = len == nullString && stream.status == stOk;
    if (len == nullString || stream.status != stOk) return {};
    std::string s(len, '\0');
    stream.read(s.data(), len);
    // A string cut short gives "" and never a partial one.
    if (stream.status != stOk) s.clear();
    return s;
}

void TCppReader::fail()
{
    if (stream.status == stOk) stream.error(stReadError, 0);
}

int TCppReader::indexOf(const TStreamable* obj) const
{
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (objects[i].obj == obj) return static_cast<int>(i);
    return -1;
}

bool TCppReader::adopt(TStreamable* obj)
{
    const int i = indexOf(obj);
    // Adoption fails for a pointer not read here, for one that already has an owner, and for one
    // whose own record is still being read, such as the adopting object's owner.
    if (i < 0 || objects[i].held || !objects[i].complete) {
        fail();
        return false;
    }
    objects[i].held = true;
    return true;
}

void TCppReader::consume(TStreamable* obj)
{
    // consume adopts too, so a consumed object also counts as held.
    if (obj && adopt(obj)) objects[indexOf(obj)].consumed = true;
}

TStreamable* TCppReader::readPointer()
{
    if (stream.status != stOk) return nullptr;
    const uchar tag = readUChar();
    if (tag == ptNull) return nullptr;
    if (tag == ptIndexed) {
        const ushort id = readUShort();
        if (stream.status != stOk) return nullptr;
        // Any id already handed out is valid, even one whose record is still being read; this is
        // how a member refers back to its owner.
        if (id >= objects.size()) {
            fail();
            return nullptr;
        }
        return objects[id].obj;
    }
    if (tag != ptObject || readUChar() != '[') {
        fail();
        return nullptr;
    }
    const long namePos = stream.getPos();
    bool isNull = false;
    const std::string name = readString(&isNull);
    if (stream.status != stOk) return nullptr;
    const TCppClass* cls = isNull ? nullptr : findCppClass(name);
    // At most 0x10000 objects may be read, the number a ushort id can address.
    if (!cls || nesting >= TStream::maxNesting || objects.size() > 0xFFFF) {
        // A record has no length: a class that is not known cannot be passed over.
        stream.error(stGetError, 0);
        // errorPos is set to the class name's position, not to where reading stopped.
        stream.errorPos = namePos;
        return nullptr;
    }
    TStreamable* obj = cls->create();
    const std::size_t id = objects.size();
    // The entry is added before the record is read, so its index matches the writer's id and back
    // references resolve.
    objects.push_back({obj});
    ++nesting;
    cls->read(*this, *obj);
    --nesting;
    if (stream.status == stOk && readUChar() != ']') fail();
    // On failure the object stays in objects and readRoot deletes it through discardAll.
    if (stream.status != stOk) return nullptr;
    // Only now can the object be adopted, so it cannot be claimed from inside its own record.
    objects[id].complete = true;
    return obj;
}

void TCppReader::discardAll(const TStreamable* root)
{
    // Objects held by nothing own everything else read; deleting them
    // deletes the rest. The root goes too unless the caller keeps it.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (!it->held && it->obj != root) TObject::destroy(dynamic_cast<TObject*>(it->obj)), it->obj = nullptr;
    std::erase_if(objects, [](const Entry& e) { return e.obj == nullptr; });
}

TStreamable* TCppReader::readRoot()
{
    // Objects consumed during the previous read are destroyed; the other entries are forgotten,
    // since they belong to what was returned.
    dropConsumed();
    objects.clear();
    nesting = 0;
    TStreamable* root = readPointer();
    // A single non-root object owned by nothing fails the read.
    if (stream.status == stOk)
        for (const Entry& e : objects)
            if (e.obj != root && !e.held) fail();
    if (stream.status != stOk) {
        discardAll(nullptr);
        return nullptr;
    }
    return root;
}
