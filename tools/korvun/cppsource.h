// The two C++ source files a design becomes.
//
// Type 1 (".SRC"): the data record and the function that builds the dialog
// (a TDialog), to be included into a program's own source after
// <tvision/tv.h>; the program's own header defines the help contexts and
// commands it names.
//
// Type 2 (".CPP"): a source file that compiles as it is: the Uses_ macros and
// <tvision/tv.h>, the data record, and a dialog class of its own whose
// constructor builds the dialog, with the named controls as its fields and
// the help contexts and commands it names as members with the numbers of the
// design.
#pragma once
#include "converter/converter.h"
#include "script/scriptmodel.h"

#include <string>

namespace korvun {

converter::TSourceResult FunctionSource(const script::TScript& script, const std::string& outputName);
converter::TSourceResult ClassSource(const script::TScript& script, const std::string& outputName);

// The data record: one field per data-carrying control in tab order, of the
// type Turbo Vision's data transfer moves, without gaps between them.
// Empty when the dialog carries no data.
std::string DataRecord(const script::TScript& script);

} // namespace korvun
