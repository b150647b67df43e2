// The target language of generated code and the names that depend on it.
#pragma once
#include <string>

// True for Pascal, false for C++ (the configuration's Language is 0 for Pascal).
extern bool TargetLanguagePascal;

// Label of every type-name field: "~P~ointer Name" or "C~l~ass Name".
std::string TypeNameLabel();
// Default variable name: "Control" or "control".
std::string DefaultVarName();
