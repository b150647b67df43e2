/*
 * Finds the directory of the running executable from /proc/self/exe, else from argv[0] made
 * absolute, and gives "." when neither can be resolved.
 */
#include "app/programdir.h"

#include <filesystem>
#include <system_error>

std::string FindProgramDir(const char* argv0)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec || exe.empty()) {
        exe = fs::absolute(argv0 ? argv0 : "", ec);
        // A null argv0 is treated as an empty path.
        if (ec) return ".";
    }
    std::string dir = exe.parent_path().string();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    return dir.empty() ? std::string(".") : dir;
}
