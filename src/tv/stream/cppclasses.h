// The registry of the C++ object stream: which class name reads which class,
// and what name and record a class is written with. Records start with their
// base class's record; each class's functions call their base's.
#pragma once
#include <string_view>
#include <typeinfo>

class TCppReader;
class TCppWriter;
class TStreamable;

struct TCppClass {
    const char* name = nullptr;
    const std::type_info* type = nullptr;
    // Writes the record (without the frame).
    void (*write)(TCppWriter&, const TStreamable&) = nullptr;
    // A new, empty object, filled by read. Its id is given before read runs,
    // so that what it holds may refer back to it.
    TStreamable* (*create)() = nullptr;
    void (*read)(TCppReader&, TStreamable&) = nullptr;
};

// Registers (or replaces) a class under its name and type.
void registerCppClass(const TCppClass& cls);

// registerCppClass<T, make, write, read>(name): make() gives a new, empty T;
// write and read take T or one of its bases.
template <class T, auto make, auto write, auto read>
void registerCppClass(const char* name)
{
    TCppClass c;
    c.name = name;
    c.type = &typeid(T);
    c.write = [](TCppWriter& w, const TStreamable& o) { write(w, static_cast<const T&>(o)); };
    c.create = []() -> TStreamable* { return make(); };
    c.read = [](TCppReader& r, TStreamable& o) { read(r, static_cast<T&>(o)); };
    registerCppClass(c);
}

// The class registered under a name, or for the exact type; null when none.
const TCppClass* findCppClass(std::string_view name);
const TCppClass* cppClassOf(const std::type_info& type);
