/*
 * Owns C strings allocated with new[]; newStr makes such copies for inserting, freeItem releases
 * them with delete[], and items are streamed with writeString and readString.
 */
#include "tv/collections/stringcollection.h"

#include <cstring>

#include "tv/stream/stream.h"

TStringCollection::~TStringCollection()
{
    // Needed so that this class's freeItem runs; the base destructor would not use it.
    freeAll();
}

char* TStringCollection::newStr(const char* s)
{
    if (s == nullptr)
        return nullptr;
    const std::size_t n = std::strlen(s);
    // One extra byte holds the terminating zero, which memcpy copies along with the text.
    char* copy = new char[n + 1];
    std::memcpy(copy, s, n + 1);
    return copy;
}

int TStringCollection::compare(const void* key1, const void* key2) const
{
    const char* a = key1 ? static_cast<const char*>(key1) : "";
    // Null sorts as the empty string, so a null item and "" compare equal.
    const char* b = key2 ? static_cast<const char*>(key2) : "";
    return std::strcmp(a, b);
}

void TStringCollection::freeItem(void* item)
{
    delete[] static_cast<char*>(item);
}

void* TStringCollection::getItem(TStream& s)
{
    return s.readString();
}

void TStringCollection::putItem(TStream& s, void* item) const
{
    s.writeString(static_cast<const char*>(item));
}

TStreamable* TStringCollection::load(TStream& s)
{
    TStringCollection* c = new TStringCollection;
    c->read(s);
    return c;
}
