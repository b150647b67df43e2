/*
 * Picks the configured conversion program by kind and language and resolves it to an absolute
 * path: locate checks the name itself, then under the program directory, and
 * LocateConversionProgram retries an .exe name without the extension.
 */
#include "output/conversionprogram.h"

#include "common/messages.h"
#include "designstate/designstate.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

std::string ConversionProgramName(const TConfigRecord& rec, TConversionKind kind, bool pascal)
{
    switch (kind) {
    case TConversionKind::source1: return pascal ? rec.ConvPasSource1.get() : rec.ConvCppSource1.get();
    case TConversionKind::source2: return pascal ? rec.ConvPasSource2.get() : rec.ConvCppSource2.get();
    case TConversionKind::resource: return pascal ? rec.ConvPasResource.get() : rec.ConvCppResource.get();
    }
    // Any value outside the three kinds gives an empty name.
    return {};
}

namespace {
bool isProgramFile(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// As given, then (for a relative name) in the program directory. The path is
// absolute: the program runs in a directory of its own.
std::string locate(const fs::path& name, const std::string& programDir)
{
    std::error_code ec;
    // A relative name found here is taken relative to the current directory.
    if (isProgramFile(name)) return fs::absolute(name, ec).lexically_normal().string();
    if (name.is_relative() && !programDir.empty() && isProgramFile(fs::path(programDir) / name))
        return fs::absolute(fs::path(programDir) / name, ec).lexically_normal().string();
    return {};
}

bool endsWithExe(const std::string& name)
{
    // A name of four characters or fewer, such as ".exe" alone, never counts, so stripping never
    // leaves an empty name.
    if (name.size() <= 4) return false;
    std::string ext = name.substr(name.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".exe";
}
} // namespace

std::string LocateConversionProgram(const std::string& name, const std::string& programDir)
{
    if (name.empty()) return {};
    std::string found = locate(name, programDir);
    // E.g. "conv.EXE" that is not found tries "conv", in both places again.
    if (found.empty() && endsWithExe(name)) found = locate(name.substr(0, name.size() - 4), programDir);
    return found;
}

bool FindConversionProgram(const std::string& name, std::string& path)
{
    path = LocateConversionProgram(name, ProgramDir);
    if (!path.empty()) return true;
    // The message names the configured name, not a searched path.
    ShowError("Can't locate '" + name + "'");
    return false;
}
