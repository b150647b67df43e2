// The designer's configuration record: target language, start-up switches,
// the help-context file read at start-up and the six conversion programs. One
// record in memory, stored in "talvex.cfg" as the magic "TTTT" followed by the
// record.
//
// Where the file lives:
//   - When the environment variable TALVEX_CONFIG_DIR is set and not empty,
//     "talvex.cfg" is read from and written to that directory only (it is
//     created when missing). Tests and scripted runs use it to keep their
//     configuration apart from the user's.
//   - Otherwise reading looks in the current directory, then where the
//     configuration is written (below), then in the other of the program
//     directory and the user's configuration directory
//     ($XDG_CONFIG_HOME/talvex, or ~/.config/talvex when XDG_CONFIG_HOME is
//     unset or not absolute), and takes the first readable regular file. So
//     settings saved to the user directory because the program directory is
//     read-only are the ones read next time.
//   - Writing goes to the program directory when it is a writable directory
//     (and an existing talvex.cfg there is writable); otherwise to the user's
//     configuration directory, created if needed.
#pragma once
#include "common/shortstring.h"
#include "tv/stream/safefile.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

static_assert(std::endian::native == std::endian::little, "records are stored as little-endian bytes");

const std::uint16_t startupToolbox = 0x0001;     // Tools window shown at start-up
const std::uint16_t startupLoadHelpCtx = 0x0002; // help-context file read at start-up

#pragma pack(push, 1)
struct TConfigRecord {
    std::uint16_t Language = 0; // 0 Pascal, 1 C++
    std::uint16_t StartupFlags = startupToolbox;
    TShortString<70> HelpCtxFileName;
    TShortString<70> ConvPasSource1;
    TShortString<70> ConvPasSource2;
    TShortString<70> ConvPasResource;
    TShortString<70> ConvCppSource1;
    TShortString<70> ConvCppSource2;
    TShortString<70> ConvCppResource;
};
#pragma pack(pop)

static_assert(sizeof(TConfigRecord) == 501);
static_assert(offsetof(TConfigRecord, StartupFlags) == 2);
static_assert(offsetof(TConfigRecord, HelpCtxFileName) == 4);
static_assert(offsetof(TConfigRecord, ConvPasSource1) == 75);
static_assert(offsetof(TConfigRecord, ConvPasSource2) == 146);
static_assert(offsetof(TConfigRecord, ConvPasResource) == 217);
static_assert(offsetof(TConfigRecord, ConvCppSource1) == 288);
static_assert(offsetof(TConfigRecord, ConvCppSource2) == 359);
static_assert(offsetof(TConfigRecord, ConvCppResource) == 430);

// The record as it is before any configuration file is read.
TConfigRecord DefaultConfigRecord();

// The configuration in use; starts with the defaults.
extern TConfigRecord ConfigRecord;

// The file's name and its first four bytes.
extern const char* const ConfigFileName; // "talvex.cfg"
extern const char ConfigMagic[4];         // "TTTT"
// Environment variable that fixes the configuration directory.
extern const char* const ConfigDirVariable; // "TALVEX_CONFIG_DIR"

// The directory named by TALVEX_CONFIG_DIR, when it is set and not empty.
std::optional<std::string> ConfigDirOverride();
// $XDG_CONFIG_HOME/talvex or $HOME/.config/talvex; empty when neither is known.
std::string UserConfigDir();
// The configuration file to read: the first readable regular file in the
// places above; empty when there is none.
std::string FindConfigurationFile();
// Where the configuration is written (see above). Creates the user's
// configuration directory (or the TALVEX_CONFIG_DIR one) when it is chosen and
// missing; a failure to create it shows up when the file is written.
std::string ConfigurationWritePath();

// Writes the magic and the record to fileName, as a whole or not at all
// (writeFileSafely); the result tells what failed.
TSafeWriteResult WriteConfigurationFile(const std::string& fileName, const TConfigRecord& rec);
// Writes rec where the configuration belongs; on failure shows "Error writing
// configuration file" with the file's name, the reason and the stream codes,
// and returns false.
bool WriteConfiguration(const TConfigRecord& rec = ConfigRecord);

// Why a record read from a file cannot be used ("unknown language 7", a name
// longer than its field); empty when it is sound.
std::string ConfigRecordFault(const TConfigRecord& r);

// Reads the named file into Rec without telling anybody; returns what is
// wrong with it ("NAME is not a current configuration file", with
// NotConfiguration set; "Cannot open NAME: ...", "NAME is damaged: ..."),
// empty when Rec holds the file's settings.
std::string ReadConfigurationRecord(const std::string& name, TConfigRecord& rec, bool* notConfiguration = nullptr);
// Reads the named file into ConfigRecord; false (after telling the user) when
// it is not a configuration file or cannot be read. Such a file changes no
// setting on its own: the record becomes the defaults as a whole, with one
// message that names the file and the fault (cut short, a language other
// than 0 or 1, a name longer than its field).
bool ReadConfigurationFile(const std::string& name);
