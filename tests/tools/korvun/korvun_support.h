// Helpers of the korvun tests: the fixture scripts, damaging them, reading
// files.
#pragma once
#include "script/scriptreader.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace korvuntest {

namespace fs = std::filesystem;

inline fs::path korvunDir() { return fs::path(TALVEX_TOOLS_TEST_DIR) / "korvun"; }
inline fs::path scriptPath(const std::string& name) { return korvunDir() / "scripts" / name; }

inline std::string fileText(const fs::path& p)
{
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void writeFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Text with the first From replaced by To (the test fails when From is missing).
inline std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

inline script::TScript readText(const std::string& text)
{
    script::TReadResult r = script::ReadScript(text, "K.SCP");
    EXPECT_TRUE(r.ok()) << script::FaultPlace(r.fault) << ": " << r.fault.expected;
    return r.ok() ? std::move(*r.script) : script::TScript{};
}

// Runs Program with the arguments, standard error to ErrFile; its exit code.
inline int RunProgram(const fs::path& program, const std::vector<std::string>& args, const fs::path& errFile)
{
    std::string cmd = "'" + program.string() + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " 2>'" + errFile.string() + "' </dev/null";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A fresh directory under /tmp, removed with everything in it at the end.
struct TTempDir {
    fs::path path;
    TTempDir()
    {
        std::string name = "/tmp/talvex-korvun-XXXXXX";
        if (mkdtemp(name.data())) path = name;
    }
    ~TTempDir()
    {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

} // namespace korvuntest
