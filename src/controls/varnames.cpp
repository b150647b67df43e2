/*
 * Replaces an empty name or the other language's default variable name with DefaultVarName(), and
 * counts up the shared FieldCounter to name new fields.
 */
#include "controls/varnames.h"

#include "common/language.h"
#include "designstate/designstate.h"

void NormalizeVarName(std::string& name)
{
    const char* other = TargetLanguagePascal ? "control" : "Control";
    if (name.empty() || name == other) name = DefaultVarName();
}

std::string NewFieldName()
{
    // With the counter at 0, the first call returns "Field1".
    ++FieldCounter;
    return "Field" + std::to_string(FieldCounter);
}
