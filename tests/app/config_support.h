// Helpers of the configuration tests: temporary directories, environment
// variables set for one test, and file contents.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <stdlib.h>

namespace cfgtest {

namespace fs = std::filesystem;

// A fresh directory under /tmp, removed (with everything in it) at the end.
class TempDir {
public:
    TempDir()
    {
        char name[] = "/tmp/talvex-cfg-XXXXXX";
        if (mkdtemp(name)) path = name;
    }
    ~TempDir()
    {
        std::error_code ec;
        // Read-only directories made by a test must be writable to be removed.
        for (auto it = fs::recursive_directory_iterator(path, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
            if (it->is_directory(ec)) fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    std::string operator/(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

// Sets (or, with nullopt, unsets) an environment variable until destroyed.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : name(name)
    {
        if (const char* v = std::getenv(name)) saved = v;
        set(value);
    }
    ~EnvVar() { set(saved); }
    EnvVar(const EnvVar&) = delete;
    EnvVar& operator=(const EnvVar&) = delete;

    void set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

private:
    const char* name;
    std::optional<std::string> saved;
};

// Changes the current directory until destroyed.
class CurrentDir {
public:
    explicit CurrentDir(const fs::path& dir) : saved(fs::current_path()) { fs::current_path(dir); }
    ~CurrentDir()
    {
        std::error_code ec;
        fs::current_path(saved, ec);
    }
    CurrentDir(const CurrentDir&) = delete;
    CurrentDir& operator=(const CurrentDir&) = delete;

private:
    fs::path saved;
};

using Bytes = std::vector<unsigned char>;

inline Bytes readFile(const std::string& name)
{
    std::ifstream f(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void writeFile(const std::string& name, const Bytes& bytes)
{
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Appends a 16-bit little-endian word.
inline void putWord(Bytes& b, unsigned v)
{
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>(v >> 8));
}

// Appends a string field of 70 characters: length byte, text, zero padding.
inline void putName(Bytes& b, const std::string& s)
{
    b.push_back(static_cast<unsigned char>(s.size()));
    b.insert(b.end(), s.begin(), s.end());
    b.insert(b.end(), 70 - s.size(), 0);
}

// A whole configuration file: magic, language, start-up flags, then the help
// context file and the six conversion programs.
inline Bytes configFile(const std::string& magic, unsigned language, unsigned flags, const std::string& helpFile,
                        const std::vector<std::string>& converters)
{
    Bytes b(magic.begin(), magic.end());
    putWord(b, language);
    putWord(b, flags);
    putName(b, helpFile);
    for (const std::string& c : converters) putName(b, c);
    return b;
}

inline const std::vector<std::string>& defaultConverters()
{
    static const std::vector<std::string> names = {"lemnax1", "lemnax2", "lemnaxr", "korvun1", "korvun2", "korvunr"};
    return names;
}

} // namespace cfgtest
