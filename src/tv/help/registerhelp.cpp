#include "tv/help/registerhelp.h"

#include "tv/help/helpindex.h"
#include "tv/help/helptopic.h"
#include "tv/stream/registry.h"

void registerHelpTypes()
{
    // A number that is already registered is refused; that is fine here.
    registerType<THelpTopic>(10000);
    registerType<THelpIndex>(10001);
}
