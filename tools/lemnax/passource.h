// The two Pascal source files a design becomes.
//
// Type 1 (".SRC"): the data record and the function that builds the dialog,
// to be included ({$I ...}) into a program or unit that uses the Turbo
// Vision units it names; the program's own units define the help contexts,
// commands and string collections it names.
//
// Type 2 (".PAS"): a unit that compiles as it is: the data record, the help
// contexts and commands it names as constants with the numbers of the
// design, the string collections of lookup validators as variables, and a
// dialog object type of its own whose constructor Init builds the dialog,
// with the named controls as its fields. The unit is named after the file.
//
// Both compile with Free Pascal and Free Vision (with Talvex's units
// TalvexLong and TalvexColor for TInputLong and TColoredText) and with
// Borland Pascal 7.
#pragma once
#include "converter/converter.h"
#include "script/scriptmodel.h"

#include <string>

namespace lemnax {

converter::TSourceResult FunctionSource(const script::TScript& script, const std::string& outputName);
converter::TSourceResult UnitSource(const script::TScript& script, const std::string& outputName);

// The type declarations of the data record: one field per data-carrying
// control in tab order, of the type Turbo Vision's data transfer moves, packed
// (no gaps between fields), with the declarations its field types need
// first. Empty when the dialog carries no data.
std::string DataRecord(const script::TScript& script);

} // namespace lemnax
