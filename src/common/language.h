// The target language of generated code and the names that depend on it.
#pragma once
#include "tv/base/types.h"

#include <string>

// True for Pascal, false for C++ (the configuration's Language is 0 for Pascal).
extern bool TargetLanguagePascal;

// Label of every type-name field: "~P~ointer Name" or "C~l~ass Name".
std::string TypeNameLabel();
// Help context of every type-name field.
const ushort hcTypeNameField = 34;
// Default variable name: "Control" or "control".
std::string DefaultVarName();
