// Directory entries for the file dialogs, file-name wildcards (matched
// ignoring case) and path helpers over std::filesystem. Directory names
// handed around end with "/".
#pragma once
#include "tv/base/types.h"

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

const uchar FA_DIREC = 0x10;

struct TSearchRec {
    uchar attr = 0;        // FA_DIREC for a directory
    std::time_t time = 0;  // last modification
    std::uint64_t size = 0;
    std::string name;

    bool isDirectory() const { return (attr & FA_DIREC) != 0; }
};

// True when s holds "*" or "?".
bool isWild(std::string_view s);
// Matches name against a pattern of "*" (any run) and "?" (any one
// character), ignoring case; "*.*" matches every name.
bool wildMatch(std::string_view pattern, std::string_view name);
// name made absolute against directory base and normalised ("." and ".."
// resolved lexically); a trailing "/" is dropped except for the root.
std::string fexpand(std::string_view name, std::string_view base);
// dir with exactly one trailing "/".
std::string withSlash(std::string dir);
// The process's current directory, with a trailing "/".
std::string currentDirectory();
// True when path names an existing directory.
bool isDir(const std::string& path);
// The last component of path ("" after a trailing "/") and the part before it.
std::string nameOf(std::string_view path);
std::string dirOf(std::string_view path);
// The extension of a name, from its last "." (none for ".profile"-like names).
std::string extOf(std::string_view name);

// Reads the entries of dir: the subdirectories (plus ".." below the root)
// and the files matching wildCard; hidden names (starting with ".") are left
// out. Returns false with a message in error when dir cannot be read (out
// then holds only "..").
bool readEntries(const std::string& dir, const std::string& wildCard, std::vector<TSearchRec>& out,
                 std::string& error);
// The subdirectories of dir (names only, hidden ones left out), sorted
// ignoring case; false with error when dir cannot be read.
bool readSubdirectories(const std::string& dir, std::vector<std::string>& out, std::string& error);
// Compares two names ignoring case, then exactly.
int compareNames(std::string_view a, std::string_view b);
