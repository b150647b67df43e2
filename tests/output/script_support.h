// Helpers of the script tests: the fixture designs and their hand-worked
// scripts (tests/output/designs, tests/output/scripts).
#pragma once
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <stdlib.h>

namespace scripttest {

// A fresh directory under /tmp, removed with everything in it at the end.
struct TTempDir {
    std::filesystem::path path;
    explicit TTempDir(const char* prefix)
    {
        std::string name = std::string("/tmp/") + prefix + "-XXXXXX";
        if (mkdtemp(name.data())) path = name;
    }
    ~TTempDir()
    {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    std::size_t entries() const
    {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(path), std::filesystem::directory_iterator()));
    }
};

inline std::filesystem::path here() { return std::filesystem::path(__FILE__).parent_path(); }
inline std::string designPath(const std::string& name) { return (here() / "designs" / name).string(); }
inline std::string goldenPath(const std::string& name) { return (here() / "scripts" / name).string(); }

inline std::string fileText(const std::filesystem::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The first line where two scripts differ, for a readable failure message.
inline std::string firstDifference(const std::string& got, const std::string& want)
{
    std::size_t i = 0;
    while (i < got.size() && i < want.size() && got[i] == want[i]) ++i;
    const std::size_t start = got.rfind('\n', i == 0 ? 0 : i - 1);
    const std::size_t from = start == std::string::npos ? 0 : start + 1;
    auto line = [from](const std::string& s) { return s.substr(from, s.find('\n', from) - from); };
    return "at byte " + std::to_string(i) + ": got [" + line(got) + "], want [" + line(want) + "]";
}

} // namespace scripttest
