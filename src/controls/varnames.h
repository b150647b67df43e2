// Names of controls in generated code that depend on the target language,
// and the default field names of new data controls.
#pragma once
#include "common/shortstring.h"

#include <string>

// Pascal: an empty Name or exactly "control" becomes "Control". C++: an empty
// Name or exactly "Control" becomes "control". Any other name stays.
void NormalizeVarName(std::string& name);

template <unsigned N>
void NormalizeVarName(TShortString<N>& name)
{
    std::string s = name.get();
    NormalizeVarName(s);
    name.set(s);
}

// Counts the design's field counter up and returns "Field" + its new value.
std::string NewFieldName();
