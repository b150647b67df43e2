// TStreamable: the base of every object that can be written to a TStream with
// put() and read back with get(). A class is made readable by registering a
// load function for its type number (see registry.h).
#pragma once

class TStream;

class TStreamable {
public:
    virtual ~TStreamable() = default;
    // Writes the object's record (without the type number).
    virtual void store(TStream& s) const = 0;
};
