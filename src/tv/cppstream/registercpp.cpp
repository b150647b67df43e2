/*
 * Registers every C++ stream record with one call: the views first, then the controls, the editors
 * and the objects.
 */
#include "tv/cppstream/registercpp.h"

#include "tv/cppstream/cpprecords.h"

void registerCppTypes()
{
    cpprecords::registerViews();
    cpprecords::registerControls();
    cpprecords::registerEditors();
    cpprecords::registerObjects();
}
