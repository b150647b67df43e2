// File-name helpers: existence test and default extensions.
#pragma once
#include <cstddef>
#include <string>

// Longest file name the designer handles; longer names are cut.
constexpr std::size_t maxFileName = 79;

// True when Name (cut to 79 characters) names an existing file that a
// directory search for plain files finds: a regular file, or a link to one.
// Directories and special files do not count. Names are case-sensitive.
bool FileExists(const std::string& name);

// Adds "." + Ext to Name when the name part has no extension, and sets Base
// to the name without its extension. The name part is Name, or what follows
// its first "..", so "../PLAN" and "..\PLAN" get an extension too. When that
// part contains a ".", Name stays and Base is Name up to that first ".".
// Ext is used with at most 79 characters; Name and Base hold at most 79.
void DefaultExtension(const std::string& ext, std::string& name, std::string& base);
// The same when the base name is not wanted.
void DefaultExtension(const std::string& ext, std::string& name);
