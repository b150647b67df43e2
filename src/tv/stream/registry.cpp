#include "tv/stream/registry.h"

#include <typeindex>
#include <vector>

namespace {

struct TypeRecord {
    ushort number;
    std::type_index cls;
    TStreamableLoader load;
};

// Registrations in the order they were made; lookups by class go from the
// newest to the oldest so that the latest registration of a class wins.
std::vector<TypeRecord>& records()
{
    static std::vector<TypeRecord> list;
    return list;
}

} // namespace

bool registerType(ushort typeNumber, const std::type_info& cls, TStreamableLoader load)
{
    if (typeNumber == 0 || load == nullptr || findLoader(typeNumber) != nullptr)
        return false;
    records().push_back({typeNumber, std::type_index(cls), load});
    return true;
}

TStreamableLoader findLoader(ushort typeNumber)
{
    for (const TypeRecord& r : records())
        if (r.number == typeNumber)
            return r.load;
    return nullptr;
}

ushort typeNumberOf(const std::type_info& cls)
{
    const std::type_index key(cls);
    const std::vector<TypeRecord>& list = records();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
        if (it->cls == key)
            return it->number;
    return 0;
}

bool unregisterType(ushort typeNumber)
{
    std::vector<TypeRecord>& list = records();
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->number == typeNumber) {
            list.erase(it);
            return true;
        }
    return false;
}
