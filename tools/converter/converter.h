// The frame every source conversion program shares. Its command line is
//
//   PROGRAM SCRIPT OUTPUT ERRORLOG
//
// It reads SCRIPT into its model (script/scriptreader.h), lets the language
// back end turn the model into the text of the source file, and writes OUTPUT
// as a whole or not at all. Exit codes:
//
//   0  OUTPUT was written;
//   1  the script cannot be read, or a name in it cannot be used in the
//      language: ERRORLOG holds two lines, the file and the line number
//      ("TALTMP.SCP(12)") and what was expected there;
//   2  OUTPUT cannot be written (nothing of it is left behind);
//   3  a wrong command line.
//
// Every failure is also told on standard error.
#pragma once
#include "script/scriptmodel.h"

#include <string>
#include <utility>
#include <variant>

namespace converter {

// A fault a back end finds in a script that read well: a name that is no
// identifier of its language, two controls of one name ...
struct TSourceFault {
    TSourceFault() = default;
    TSourceFault(int aLine, std::string anExpected, std::string aFileName = {})
        : line(aLine), expected(std::move(anExpected)), fileName(std::move(aFileName))
    {
    }

    int line = 0;
    std::string expected; // the second line of the error log
    std::string fileName; // the file at fault when it is not the script (the output's name)
};

// The text of the source file, or the fault that stops it.
using TSourceResult = std::variant<std::string, TSourceFault>;

// A language back end: the whole text of OUTPUT from the model.
using TSourceBackEnd = TSourceResult (*)(const script::TScript& script, const std::string& outputName);

// Runs a conversion program with the command line above; returns its exit code.
int RunSourceConverter(int argc, char** argv, TSourceBackEnd backEnd);

// Writes the two lines of an error log (each ending with CR LF, as the
// designer's other files). False when the log cannot be written.
bool WriteErrorLog(const std::string& logName, const std::string& line1, const std::string& line2);

// Writes Text to Name as a whole or not at all; returns the problem in words
// ("Cannot write out.CPP: permission denied"), empty when it was written.
std::string WriteWholeFile(const std::string& name, const std::string& text);

} // namespace converter
