// NormalizeTypeName: keeps a type name that is still a language default in
// step with the target language. A name the user typed stays untouched.
#pragma once
#include "common/shortstring.h"

#include <string>
#include <string_view>

// Pascal: an empty Name, or one equal to CppName ignoring case, becomes
// PascalName. C++: an empty Name, or one equal to PascalName ignoring case,
// becomes CppName.
void NormalizeTypeName(std::string& name, std::string_view pascalName, std::string_view cppName);

// The same for a name kept in a packed record.
template <unsigned N>
void NormalizeTypeName(TShortString<N>& name, std::string_view pascalName, std::string_view cppName)
{
    std::string s = name.get();
    NormalizeTypeName(s, pascalName, cppName);
    name.set(s);
}
