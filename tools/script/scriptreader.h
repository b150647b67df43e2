// Reading a script into its model. Every line is checked against the record
// it belongs to; the first line that does not fit ends reading with a fault
// (its line number and what was expected there) and no model at all, so a
// script that does not read is never half converted.
#pragma once
#include "scriptlines.h"
#include "scriptmodel.h"

#include <optional>
#include <string>
#include <string_view>

namespace script {

struct TReadResult {
    std::optional<TScript> script; // set when the script was read without a fault
    TScriptFault fault;            // otherwise: where and why reading stopped
    bool ok() const { return script.has_value(); }
};

// Reads a script held in memory; FileName is only used in the fault and kept
// in the model.
TReadResult ReadScript(std::string_view text, const std::string& fileName);

// Reads the named file. A file that cannot be opened or read gives a fault
// for line 0 that says why.
TReadResult ReadScriptFile(const std::string& fileName);

// "FILE(LINE)": the first line of an error log; just "FILE" for line 0.
std::string FaultPlace(const TScriptFault& fault);

} // namespace script
