// File-name helpers: existence test and default extensions.
#pragma once
#include <cstddef>
#include <string>

// File names are kept whole, whatever their length.

// True when Name names an existing file that a
// directory search for plain files finds: a regular file, or a link to one.
// Directories and special files do not count. Names are case-sensitive.
bool FileExists(const std::string& name);

// Adds "." + Ext to Name when the name part has no extension, and sets Base
// to the name without its extension. The name part is what follows the last
// "/" (a dot in a directory's name does not count), or what follows its
// first "..", so "../PLAN" and "..\PLAN" get an extension too. When that
// part contains a ".", Name stays and Base is Name up to that first ".".
void DefaultExtension(const std::string& ext, std::string& name, std::string& base);
// The same when the base name is not wanted.
void DefaultExtension(const std::string& ext, std::string& name);
