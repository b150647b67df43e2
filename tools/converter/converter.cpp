/*
 * Runs one conversion from the command line: checks the argument count, reads the script, hands
 * its model to the language back end, and writes the returned text to the output in one piece. A
 * read fault and a back-end fault both go through scriptFault, which reports on standard error and
 * writes the two-line error log; a write failure is reported only on standard error.
 * WriteWholeFile turns writeFileSafely's result into a message, empty on success.
 */
#include "converter.h"

#include "script/scriptreader.h"
#include "tv/stream/safefile.h"
#include "tv/stream/stream.h"

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace converter {

namespace {
const int exitWritten = 0, exitScript = 1, exitOutput = 2, exitUsage = 3;

std::string programName(const char* argv0)
{
    // A null or empty argv[0] gives "converter"; otherwise only the last path component is used.
    return argv0 && *argv0 ? std::filesystem::path(argv0).filename().string() : std::string("converter");
}

// Tells the fault on standard error and in the log; exit code 1.
int scriptFault(const std::string& program, const std::string& logName, const std::string& place,
                const std::string& expected)
{
    std::fprintf(stderr, "%s: %s: %s\n", program.c_str(), place.c_str(), expected.c_str());
    // A log that cannot be written is only reported; the exit code stays 1.
    if (!WriteErrorLog(logName, place, expected))
        std::fprintf(stderr, "%s: cannot write the error log %s\n", program.c_str(), logName.c_str());
    return exitScript;
}
} // namespace

bool WriteErrorLog(const std::string& logName, const std::string& line1, const std::string& line2)
{
    const std::string text = line1 + "\r\n" + line2 + "\r\n";
    return WriteWholeFile(logName, text).empty();
}

std::string WriteWholeFile(const std::string& name, const std::string& text)
{
    const TSafeWriteResult r = writeFileSafely(name, {}, [&text](TStream& s) { s.write(text.data(), text.size()); });
    if (r.ok()) return {};
    // A nonzero errorInfo is treated as an errno value; zero gives generic words.
    const std::string reason = r.errorInfo ? std::string(std::strerror(r.errorInfo)) : std::string("a write error");
    // The name writeFileSafely reports is preferred, falling back to the requested name when it is
    // empty.
    return "Cannot write " + (r.fileName.empty() ? name : r.fileName) + ": " + reason;
}

int RunSourceConverter(int argc, char** argv, TSourceBackEnd backEnd)
{
    const std::string program = programName(argc > 0 ? argv[0] : nullptr);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SCRIPT OUTPUT ERRORLOG\n", program.c_str());
        return exitUsage;
    }
    const std::string scriptName = argv[1], outputName = argv[2], logName = argv[3];

    const script::TReadResult read = script::ReadScriptFile(scriptName);
    if (!read.ok()) return scriptFault(program, logName, script::FaultPlace(read.fault), read.fault.expected);

    const TSourceResult source = backEnd(*read.script, outputName);
    if (const auto* f = std::get_if<TSourceFault>(&source))
        return scriptFault(program, logName, script::FaultPlace({f->fileName.empty() ? scriptName : f->fileName, f->line, {}}),
                           f->expected);

    // Any fault has returned already, so only the text alternative remains.
    const std::string problem = WriteWholeFile(outputName, std::get<std::string>(source));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), problem.c_str());
        return exitOutput;
    }
    return exitWritten;
}

} // namespace converter
