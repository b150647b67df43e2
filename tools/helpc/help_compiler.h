// The help compiler in one call: help source text in, help file bytes or errors out.
#pragma once

#include "help_model.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace talvex::helpc {

struct THelpSourceFile {
    std::string fileName;  // used in error messages
    std::string text;
};

struct THelpCompileResult {
    std::vector<std::uint8_t> bytes;       // the help file; empty when there are errors
    std::vector<THelpDiagnostic> errors;   // in source order
    std::vector<THelpTopicName> names;     // every topic name with its number, in source order

    bool ok() const { return errors.empty(); }
};

// Compiles the sources in the given order as one help file.
THelpCompileResult compileHelp(const std::vector<THelpSourceFile>& sources);
THelpCompileResult compileHelp(std::string_view text, std::string_view fileName);

}  // namespace talvex::helpc
