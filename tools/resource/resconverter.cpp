/*
 * Runs one resource conversion: checks the command line, reads the script, checks the key and any
 * existing file, then builds the dialog and stores it under the key. The new file is made whole in
 * a memory stream that starts from the old file's bytes and is only then written through
 * writeFileSafely, so any fault found earlier leaves the file as it was. Types are registered
 * before the dialog is built and stored. Each fault with a place goes through fault, which writes
 * both standard error and the error log and gives exit code 1.
 */
#include "resconverter.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "converter/converter.h"
#include "runtime/coloredtext.h"
#include "runtime/inputlong.h"
#include "runtime/registercpp.h"
#include "script/scriptreader.h"
#include "tv/cppstream/registercpp.h"
#include "tv/stream/memstream.h"
#include "tv/stream/registry.h"
#include "tv/stream/resourcefile.h"
#include "tv/stream/resourcekind.h"
#include "tv/stream/safefile.h"
#include "tv/tv.h"
#include "tv/views/dialog.h"

namespace resource {

namespace {
// The exit codes the header lists.
const int exitWritten = 0, exitFault = 1, exitUnread = 2, exitUsage = 3;

std::string programName(const char* argv0)
{
    // A missing or empty argv[0] gives the name "resource".
    return argv0 && *argv0 ? std::filesystem::path(argv0).filename().string() : std::string("resource");
}

// Tells the fault on standard error and in the log; exit code 1.
int fault(const std::string& program, const std::string& logName, const std::string& place, const std::string& what)
{
    std::fprintf(stderr, "%s: %s: %s\n", program.c_str(), place.c_str(), what.c_str());
    // A log that cannot be written is reported too, but the exit code stays 1.
    if (!converter::WriteErrorLog(logName, place, what))
        std::fprintf(stderr, "%s: cannot write the error log %s\n", program.c_str(), logName.c_str());
    return exitFault;
}

void registerTypes(TLanguage language)
{
    if (language == TLanguage::cpp) {
        registerCppTypes();
        registerRuntimeCppTypes();
    } else {
        registerTurboVisionTypes();
        registerType<TInputLong>(InputLongType);
        registerType<TColoredText>(ColoredTextType);
    }
}

TResourceFormat formatOf(TLanguage language)
{
    return language == TLanguage::cpp ? TResourceFormat::cpp : TResourceFormat::pascal;
}

// What is wrong with the existing file's contents for this language; empty
// when resources can be added to it.
std::string problemOf(const std::string& name, const std::vector<uchar>& bytes, TLanguage language)
{
    TMemoryStream s(bytes.data(), bytes.size());
    // The file's kind and language are checked first; then opening it as a resource file must
    // leave the stream's status at stOk.
    if (std::string p = resourceTargetProblem(name, s, language == TLanguage::pascal); !p.empty()) return p;
    TResourceFile rf(&s, false, formatOf(language));
    if (s.status != stOk) return name + " is a damaged resource file";
    return {};
}
} // namespace

int RunResourceConverter(int argc, char** argv, TLanguage language)
{
    const std::string program = programName(argc > 0 ? argv[0] : nullptr);
    // Exactly four arguments after the program name.
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s SCRIPT RESOURCEFILE KEY ERRORLOG\n", program.c_str());
        return exitUsage;
    }
    const std::string scriptName = argv[1], fileName = argv[2], key = argv[3], logName = argv[4];

    const script::TReadResult read = script::ReadScriptFile(scriptName);
    if (!read.ok()) return fault(program, logName, script::FaultPlace(read.fault), read.fault.expected);
    // Besides being non-empty and free of spaces, the key may hold at most 255 characters.
    if (key.empty() || key.find(' ') != std::string::npos || key.size() > 255)
        return fault(program, logName, program, "expected a resource key without spaces, not \"" + key + "\"");

    std::vector<uchar> old;
    std::error_code ec;
    // The error_code form does not throw; a missing file starts from no bytes and becomes a new
    // resource file.
    if (std::filesystem::exists(fileName, ec)) {
        std::ifstream in(fileName, std::ios::binary);
        if (!in) {
            // An unreadable file gives exit code 2 and writes no error log.
            std::fprintf(stderr, "%s: cannot read %s: %s\n", program.c_str(), fileName.c_str(), std::strerror(errno));
            return exitUnread;
        }
        old.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (const std::string p = problemOf(fileName, old, language); !p.empty())
            return fault(program, logName, fileName, p);
    }

    registerTypes(language);
    // The deleter calls TObject::destroy, so the dialog is freed on every return path below.
    std::unique_ptr<TDialog, void (*)(TDialog*)> dialog(BuildDialog(*read.script, language),
                                                          [](TDialog* d) { TObject::destroy(d); });
    // The whole new file is made in memory and then written in one go.
    TMemoryStream made(std::move(old));
    {
        // The inner scope ends the resource file's use of the stream before its status and bytes
        // are read.
        TResourceFile rf(&made, false, formatOf(language));
        rf.put(dialog.get(), key);
        rf.flush();
    }
    if (made.status != stOk)
        return fault(program, logName, fileName, "the dialog cannot be stored (stream error " + std::to_string(made.status) + ")");
    const TSafeWriteResult r = writeFileSafely(
        fileName, {}, [&](TStream& s) { s.write(made.bytes().data(), made.bytes().size()); });
    if (!r.ok()) {
        std::string reason = r.errorInfo ? std::strerror(r.errorInfo) : "a write error";
        // The first letter of the system's message is lower-cased to follow "cannot be written: ";
        // the place is the file writeFileSafely names, when it names one.
        if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
        return fault(program, logName, r.fileName.empty() ? fileName : r.fileName, "cannot be written: " + reason);
    }
    return exitWritten;
}

} // namespace resource
