// The registry of stream types: which type number reads which class, and
// which number a class is written with.
#pragma once
#include <typeinfo>

#include "tv/base/types.h"

class TStream;
class TStreamable;

// Reads one object's record from the stream and returns the new object.
// A load function never throws; it reads what it can and leaves the stream's
// status to tell whether the record was complete.
typedef TStreamable* (*TStreamableLoader)(TStream&);

// Registers cls under typeNumber. Refused (false) for the number 0, a null
// loader or a number that is already registered. A class may be registered
// under several numbers: every number loads, put() writes the latest one.
bool registerType(ushort typeNumber, const std::type_info& cls, TStreamableLoader load);

// registerType<T>(n) registers T with T::load (which may return T*).
template <class T>
bool registerType(ushort typeNumber)
{
    TStreamableLoader fn = [](TStream& s) -> TStreamable* { return T::load(s); };
    return registerType(typeNumber, typeid(T), fn);
}

// The loader registered for a number, or null.
TStreamableLoader findLoader(ushort typeNumber);
// The number put() writes for a class (its latest registration), or 0.
ushort typeNumberOf(const std::type_info& cls);
// Drops the registration of one number (true when it existed). Meant for tests.
bool unregisterType(ushort typeNumber);
