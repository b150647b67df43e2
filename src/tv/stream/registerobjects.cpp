/*
 * Binds three collection classes to the type numbers that get() and put() use.
 */
#include "tv/stream/registerobjects.h"

#include "tv/collections/collection.h"
#include "tv/collections/stringcollection.h"
#include "tv/stream/registry.h"
#include "tv/stream/stringlist.h"

void registerObjects()
{
    registerType<TCollection>(50);
    registerType<TStringCollection>(51);
    registerType<TStringList>(52);
}
