#include "common/files.h"

#include <filesystem>
#include <system_error>

bool FileExists(const std::string& name)
{
    if (name.empty())
        return false;
    std::error_code ec;
    const std::filesystem::file_status st = std::filesystem::status(name, ec);
    return !ec && std::filesystem::is_regular_file(st);
}

void DefaultExtension(const std::string& ext, std::string& name, std::string& base)
{
    // Only the last part of a path counts: a dot in a directory's name or a
    // leading ".." (parent directory) is not the extension dot.
    const std::size_t slash = name.rfind('/');
    std::size_t from = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t parent = name.find("..", from);
    if (parent != std::string::npos) from = parent + 2;
    const std::size_t dot = name.find('.', from);
    if (dot == std::string::npos) {
        base = name;
        name += '.';
        name += ext;
    } else {
        base = name.substr(0, dot);
    }
}

void DefaultExtension(const std::string& ext, std::string& name)
{
    std::string base;
    DefaultExtension(ext, name, base);
}
