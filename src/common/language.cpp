/*
 * Holds the target-language flag, which starts as Pascal, and the labels chosen by it.
 */
#include "common/language.h"

bool TargetLanguagePascal = true;

std::string TypeNameLabel() { return TargetLanguagePascal ? "~P~ointer Name" : "C~l~ass Name"; }

std::string DefaultVarName() { return TargetLanguagePascal ? "Control" : "control"; }
