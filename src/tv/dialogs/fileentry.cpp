/*
 * Path and wildcard helpers for the dialogs, plus the directory readers. fexpand makes names
 * absolute and withSlash normalises directory endings. readEntries and readSubdirectories both
 * walk a directory through walkDirectory, which skips dot-names and passes back the iterator's
 * error; the first keeps "..", subdirectories and matching files, the second only directory names,
 * sorted with compareNames. Filesystem calls use the error_code forms, so failures come back as
 * results instead of exceptions.
 */
#include "tv/dialogs/fileentry.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <system_error>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

int lower(char c) { return std::tolower(static_cast<uchar>(c)); }

// Greedy match with backtracking to the last "*": starP and starN remember where it stood, and
// each mismatch lets it absorb one more name character. Example: "*.c" against "a.b.c" fails at
// ".b" and retries until the star covers "a.b", then matches.
bool matchFrom(std::string_view p, std::string_view n)
{
    size_t pi = 0, ni = 0, starP = std::string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && lower(p[pi]) == lower(n[ni])))) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            starP = pi++;
            starN = ni;
        } else if (starP != std::string_view::npos) {
            // Let the last "*" take one more character and retry.
            pi = starP + 1;
            ni = ++starN;
        } else
            return false;
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

bool isHidden(const std::string& name) { return !name.empty() && name[0] == '.'; }

} // namespace

bool isWild(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

bool wildMatch(std::string_view pattern, std::string_view name)
{
    // Without this shortcut a name with no dot would fail, since the pattern needs a ".".
    if (pattern == "*.*") return true;
    return matchFrom(pattern, name);
}

std::string fexpand(std::string_view name, std::string_view base)
{
    fs::path p(name);
    // Example: "../b" with base "/home/u/" gives "/home/b". lexically_normal works on the text
    // only and does not follow links; an empty result becomes the root.
    if (p.is_relative()) p = fs::path(base) / p;
    std::string s = p.lexically_normal().string();
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s.empty() ? std::string("/") : s;
}

std::string withSlash(std::string dir)
{
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

std::string currentDirectory()
{
    std::error_code ec;
    fs::path p = fs::current_path(ec);
    // If the current directory cannot be read, the root is used.
    return withSlash(ec ? std::string("/") : p.string());
}

bool isDir(const std::string& path)
{
    std::error_code ec;
    // An empty path is false without asking the filesystem, and errors count as false.
    return !path.empty() && fs::is_directory(path, ec);
}

std::string nameOf(std::string_view path)
{
    // Example: "/a/b.txt" gives name "b.txt" and dir "/a/"; with no slash the name is the whole
    // text and the dir is empty.
    size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string dirOf(std::string_view path)
{
    size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string extOf(std::string_view name)
{
    size_t dot = name.rfind('.');
    // A dot at the start marks a hidden name, not an extension; "a.tar.gz" gives ".gz".
    if (dot == std::string_view::npos || dot == 0) return std::string();
    return std::string(name.substr(dot));
}

int compareNames(std::string_view a, std::string_view b)
{
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i)
        if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]) ? -1 : 1;
    // Names equal apart from case are ordered by length, then by exact bytes, so "ABC" sorts
    // before "abc" and no two distinct names compare equal.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

namespace {
// ".." of dir, unless dir is the root.
void addParent(const std::string& dir, std::vector<TSearchRec>& out)
{
    if (withSlash(dir) == "/") return;
    TSearchRec up;
    up.attr = FA_DIREC;
    up.name = "..";
    struct stat st;
    // If the parent cannot be examined, its time stays 0.
    if (::stat((withSlash(dir) + "..").c_str(), &st) == 0) up.time = st.st_mtime;
    out.push_back(up);
}
} // namespace

namespace {
// Calls fn for each entry of dir whose name does not start with "."; false
// with the reason in error when dir cannot be read to the end.
bool walkDirectory(const std::string& dir, std::string& error,
                   const std::function<void(const fs::directory_entry&, const std::string&)>& fn)
{
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    // increment(ec) stops the loop with ec set instead of throwing; entries met before a failure
    // are still passed to fn.
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (!isHidden(name)) fn(*it, name);
    }
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}
} // namespace

bool readEntries(const std::string& dir, const std::string& wildCard, std::vector<TSearchRec>& out,
                 std::string& error)
{
    // Clearing first means a failed read leaves only "..".
    out.clear();
    // ".." is offered even when dir cannot be read, as the way out.
    addParent(dir, out);
    return walkDirectory(dir, error, [&](const fs::directory_entry& e, const std::string& name) {
        struct stat st;
        // Entries that vanish or dangle while being read are left out.
        if (::stat(e.path().c_str(), &st) != 0) return;
        TSearchRec r;
        r.name = name;
        r.time = st.st_mtime;
        // Directories are kept whatever the wildcard; any other matching entry is listed as a file
        // with its size.
        if (S_ISDIR(st.st_mode))
            r.attr = FA_DIREC;
        else if (wildMatch(wildCard, name))
            r.size = static_cast<std::uint64_t>(st.st_size);
        else
            return;
        out.push_back(std::move(r));
    });
}

bool readSubdirectories(const std::string& dir, std::vector<std::string>& out, std::string& error)
{
    out.clear();
    bool ok = walkDirectory(dir, error, [&](const fs::directory_entry& e, const std::string& name) {
        std::error_code dirEc;
        // is_directory follows links; an entry whose check fails is skipped.
        if (fs::is_directory(e.path(), dirEc)) out.push_back(name);
    });
    // The names are sorted even when the read stopped partway.
    std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) { return compareNames(a, b) < 0; });
    return ok;
}
