/*
 * Keeps the registry in a function-local static, so classes registered from other static
 * initializers find it built in any order. byName holds each class's record, while nameOf maps a
 * type only to a name, so cppClassOf finds the record through findCppClass.
 */
#include <string>
#include <typeindex>
#include <unordered_map>

#include "tv/stream/cppclasses.h"

namespace {
struct Registry {
    std::unordered_map<std::string, TCppClass> byName;
    std::unordered_map<std::type_index, std::string> nameOf;
};
Registry& registry()
{
    static Registry r;
    return r;
}
} // namespace

void registerCppClass(const TCppClass& cls)
{
    Registry& r = registry();
    // Registering a name again replaces its record; a type registered under two names maps to the
    // later one, and the earlier name still finds its own record.
    r.byName[cls.name] = cls;
    r.nameOf[std::type_index(*cls.type)] = cls.name;
}

const TCppClass* findCppClass(std::string_view name)
{
    const Registry& r = registry();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : &it->second;
}

const TCppClass* cppClassOf(const std::type_info& type)
{
    const Registry& r = registry();
    auto it = r.nameOf.find(std::type_index(type));
    return it == r.nameOf.end() ? nullptr : findCppClass(it->second);
}
