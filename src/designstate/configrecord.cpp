#include "designstate/configrecord.h"

#include "common/messages.h"
#include "designstate/designstate.h"
#include "tv/stream/bufstream.h"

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
    r.ConvPasSource1.set("lemnax1.exe");
    r.ConvPasSource2.set("lemnax2.exe");
    r.ConvPasResource.set("lemnaxr.exe");
    r.ConvCppSource1.set("korvun1.exe");
    r.ConvCppSource2.set("korvun2.exe");
    r.ConvCppResource.set("korvunr.exe");
    return r;
}

TConfigRecord ConfigRecord = DefaultConfigRecord();

// ---------------------------------------------------------------- location

namespace {
std::string inDir(const std::string& dir) { return (fs::path(dir) / ConfigFileName).string(); }

bool readableFile(const std::string& name)
{
    std::error_code ec;
    return fs::is_regular_file(name, ec) && ::access(name.c_str(), R_OK) == 0;
}

bool writableDir(const std::string& dir)
{
    std::error_code ec;
    if (dir.empty() || !fs::is_directory(dir, ec) || ::access(dir.c_str(), W_OK) != 0) return false;
    std::string file = inDir(dir);
    return !fs::exists(file, ec) || ::access(file.c_str(), W_OK) == 0;
}

// Creates dir when missing; errors show up when the file is created.
void makeDir(const std::string& dir)
{
    std::error_code ec;
    if (!dir.empty()) fs::create_directories(dir, ec);
}
} // namespace

std::optional<std::string> ConfigDirOverride()
{
    const char* v = std::getenv(ConfigDirVariable);
    if (!v || !*v) return std::nullopt;
    return std::string(v);
}

std::string UserConfigDir()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg == '/') return (fs::path(xdg) / "talvex").string();
    const char* home = std::getenv("HOME");
    if (home && *home) return (fs::path(home) / ".config" / "talvex").string();
    return {};
}

std::string FindConfigurationFile()
{
    if (auto dir = ConfigDirOverride()) {
        std::string name = inDir(*dir);
        return readableFile(name) ? name : std::string();
    }
    // The current directory's file is named as it is found there.
    if (readableFile(ConfigFileName)) return ConfigFileName;
    for (const std::string& dir : {ProgramDir, UserConfigDir()}) {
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
    if (dir.empty()) return {};
    makeDir(dir);
    return inDir(dir);
}

// ---------------------------------------------------------------- file

bool WriteConfigurationFile(const std::string& fileName, const TConfigRecord& rec)
{
    if (fileName.empty()) return false;
    int status;
    {
        TBufStream s(fileName, stCreate, 512);
        s.write(ConfigMagic, sizeof ConfigMagic);
        s.write(&rec, sizeof rec);
        s.flush();
        status = s.status;
    }
    return status == stOk;
}

bool WriteConfiguration(const TConfigRecord& rec)
{
    if (WriteConfigurationFile(ConfigurationWritePath(), rec)) return true;
    ShowError("Error writing configuration file");
    return false;
}

namespace {
// Lengths beyond a field's room come only from damaged files; cut them.
void clampLengths(TConfigRecord& r)
{
    for (TShortString<70>* f : {&r.HelpCtxFileName, &r.ConvPasSource1, &r.ConvPasSource2, &r.ConvPasResource,
                                &r.ConvCppSource1, &r.ConvCppSource2, &r.ConvCppResource})
        if (f->length > sizeof f->text) f->length = sizeof f->text;
}
} // namespace

bool ReadConfigurationFile(const std::string& name)
{
    TBufStream s(name, stOpenRead, 512);
    if (s.status == stInitError) {
        ShowError("Can't read configuration file");
        return false;
    }
    char magic[sizeof ConfigMagic];
    s.read(magic, sizeof magic);
    if (std::memcmp(magic, ConfigMagic, sizeof magic) != 0) {
        ShowError(name + " is not a current configuration file");
        return false;
    }
    s.read(&ConfigRecord, sizeof ConfigRecord);
    clampLengths(ConfigRecord);
    if (s.status != stOk) {
        ShowError("Can't read configuration file");
        return false;
    }
    return true;
}
