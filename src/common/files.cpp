#include "common/files.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

bool FileExists(const std::string& name)
{
    const std::string cut = name.substr(0, maxFileName);
    if (cut.empty())
        return false;
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(cut, ec);
    return !ec && std::filesystem::is_regular_file(st);
}

void DefaultExtension(const std::string& ext, std::string& name, std::string& base)
{
    name.resize(std::min(name.size(), maxFileName));
    const std::string e = ext.substr(0, maxFileName);

    // A leading ".." (parent directory) must not count as the extension dot.
    const std::size_t parent = name.find("..");
    const std::size_t from = parent == std::string::npos ? 0 : parent + 2;
    const std::size_t dot = name.find('.', from);
    if (dot == std::string::npos) {
        base = name;
        name += '.';
        name += e;
        name.resize(std::min(name.size(), maxFileName));
    } else {
        base = name.substr(0, dot);
    }
}

void DefaultExtension(const std::string& ext, std::string& name)
{
    std::string base;
    DefaultExtension(ext, name, base);
}
