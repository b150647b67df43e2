/*
 * Locates, writes and reads the configuration file that holds ConfigRecord. The two path finders
 * choose among the override, the program directory and the user directory in the same way, so a
 * saved file is found again. Writing sends the four magic bytes and then the packed record's raw
 * bytes through writeFileSafely. Reading fills a separate record and checks first the magic, then
 * each field with ConfigRecordFault. Only a sound record replaces ConfigRecord; any failure resets
 * it to the defaults.
 */
#include "designstate/configrecord.h"

#include "common/messages.h"
#include "common/streamerror.h"
#include "designstate/designstate.h"
#include "tv/stream/bufstream.h"
#include "tv/stream/safefile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace fs = std::filesystem;

const char* const ConfigFileName = "talvex.cfg";
const char ConfigMagic[4] = {'T', 'T', 'T', 'T'};
const char* const ConfigDirVariable = "TALVEX_CONFIG_DIR";

TConfigRecord DefaultConfigRecord()
{
    TConfigRecord r;
    // The programs lie beside the designer and have no ".exe" on Linux.
    r.ConvPasSource1.set("lemnax1");
    r.ConvPasSource2.set("lemnax2");
    r.ConvPasResource.set("lemnaxr");
    r.ConvCppSource1.set("korvun1");
    r.ConvCppSource2.set("korvun2");
    r.ConvCppResource.set("korvunr");
    return r;
}

TConfigRecord ConfigRecord = DefaultConfigRecord();

// ---------------------------------------------------------------- location

namespace {
std::string inDir(const std::string& dir) { return (fs::path(dir) / ConfigFileName).string(); }

bool readableFile(const std::string& name)
{
    std::error_code ec;
    // Both must hold: it is a regular file, and the process may read it. The error_code form turns
    // filesystem errors into false instead of throwing.
    return fs::is_regular_file(name, ec) && ::access(name.c_str(), R_OK) == 0;
}

bool writableDir(const std::string& dir)
{
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec) || ::access(dir.c_str(), W_OK) != 0) return false;
    std::string file = inDir(dir);
    // A missing file is fine in a writable directory; an existing one must itself be writable too.
    return !fs::exists(file, ec) || ::access(file.c_str(), W_OK) == 0;
}

// Creates dir when missing; errors show up when the file is created.
void makeDir(const std::string& dir)
{
    std::error_code ec;
    // Errors land in ec and are dropped here.
    if (!dir.empty()) fs::create_directories(dir, ec);
}
} // namespace

std::optional<std::string> ConfigDirOverride()
{
    const char* v = std::getenv(ConfigDirVariable);
    // An empty value counts as unset.
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

std::string UserConfigDir()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is passed over in favour of HOME.
    if (xdg && *xdg == '/') return (fs::path(xdg) / "talvex").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".config" / "talvex").string();
    return {};
}

std::string FindConfigurationFile()
{
    if (auto dir = ConfigDirOverride()) {
        std::string name = inDir(*dir);
        // With the override set, no other place is searched, even when its file is unreadable.
        return readableFile(name) ? name : std::string();
    }
    // The current directory's file is named as it is found there.
    if (readableFile(ConfigFileName)) return ConfigFileName;
    // Then where the configuration is saved, so that settings saved to the
    // user directory (the program directory being read-only) win over an
    // older file in the program directory.
    std::string first = ProgramDir, second = UserConfigDir();
    // When the program directory is not writable, saves go to the user directory, so that
    // directory is searched first.
    if (!writableDir(ProgramDir)) std::swap(first, second);
    for (const std::string& dir : {first, second}) {
        if (dir.empty()) continue;
        std::string name = inDir(dir);
        if (readableFile(name)) return name;
    }
    return {};
}

std::string ConfigurationWritePath()
{
    if (auto dir = ConfigDirOverride()) {
        makeDir(*dir);
        return inDir(*dir);
    }
    if (writableDir(ProgramDir)) return inDir(ProgramDir);
    std::string dir = UserConfigDir();
    // When neither XDG_CONFIG_HOME nor HOME is known, the empty path makes WriteConfigurationFile
    // fail at the create step.
    if (dir.empty()) return {};
    makeDir(dir);
    return inDir(dir);
}

// ---------------------------------------------------------------- file

TSafeWriteResult WriteConfigurationFile(const std::string& fileName, const TConfigRecord& rec)
{
    // An empty name is reported as a create failure with ENOENT, so the caller's message has a
    // reason to show.
    if (fileName.empty()) {
        TSafeWriteResult r;
        r.step = TSafeWriteStep::create;
        r.status = stInitError;
        r.errorInfo = ENOENT;
        return r;
    }
    return writeFileSafely(fileName, "", [&](TStream& s) {
        s.write(ConfigMagic, sizeof ConfigMagic);
        s.write(&rec, sizeof rec);
    });
}

bool WriteConfiguration(const TConfigRecord& rec)
{
    const std::string name = ConfigurationWritePath();
    const TSafeWriteResult result = WriteConfigurationFile(name, rec);
    if (result.ok()) return true;
    // With no path chosen, the message names the bare file name.
    const std::string shown = name.empty() ? std::string(ConfigFileName) : name;
    ShowError(WithStreamErrorCodes("Error writing configuration file " + shown + ": " + SaveFaultReason(result),
                                   result.status, result.errorInfo));
    return false;
}

std::string ConfigRecordFault(const TConfigRecord& r)
{
    // Only 0 and 1 are known languages.
    if (r.Language > 1) return "unknown language " + std::to_string(r.Language);
    const TShortString<70>* fields[] = {&r.HelpCtxFileName, &r.ConvPasSource1, &r.ConvPasSource2, &r.ConvPasResource,
                                        &r.ConvCppSource1,  &r.ConvCppSource2, &r.ConvCppResource};
    // A length beyond the field's text is reported with its place in the file, which is the magic
    // size plus the field's offset: ConvPasSource1, at offset 75, shows as byte 79.
    for (const TShortString<70>* f : fields)
        if (f->length > sizeof f->text)
            return "a name of " + std::to_string(f->length) + " characters at byte " +
                   std::to_string(sizeof ConfigMagic + (reinterpret_cast<const char*>(f) - reinterpret_cast<const char*>(&r)));
    return {};
}

std::string ReadConfigurationRecord(const std::string& name, TConfigRecord& rec, bool* notConfiguration)
{
    // Cleared first, so every other fault leaves it false.
    if (notConfiguration) *notConfiguration = false;
    TBufStream s(name, stOpenRead, 512);
    char magic[sizeof ConfigMagic];
    s.read(magic, sizeof magic);
    // stInitError after the first read means the file could not be opened.
    if (s.status == stInitError) return ReadFaultText(name, StreamFaultOf(s));
    // A file shorter than the magic, or one with other first bytes, counts as not a configuration
    // file rather than as a damaged one.
    if (s.status != stOk || std::memcmp(magic, ConfigMagic, sizeof magic) != 0) {
        if (notConfiguration) *notConfiguration = true;
        return name + " is not a current configuration file";
    }
    s.read(&rec, sizeof rec);
    if (s.status != stOk) return ReadFaultText(name, StreamFaultOf(s));
    if (std::string bad = ConfigRecordFault(rec); !bad.empty()) return name + " is damaged: " + bad;
    return {};
}

bool ReadConfigurationFile(const std::string& name)
{
    // Read into a record of its own: a damaged file changes no setting.
    TConfigRecord rec;
    bool notConfiguration = false;
    const std::string problem = ReadConfigurationRecord(name, rec, &notConfiguration);
    if (problem.empty()) {
        ConfigRecord = rec;
        return true;
    }
    ShowError(notConfiguration ? problem
                               : "Can't read configuration file: " + problem + ". The default settings are used.");
    // On any failure the whole record goes back to the defaults, including settings an earlier
    // file had set.
    ConfigRecord = DefaultConfigRecord();
    return false;
}
