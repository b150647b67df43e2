// Helpers of the resource program tests: running lemnaxr and korvunr as the
// designer does, and reading what they wrote with our Turbo Vision.
#pragma once
#include "korvun/korvun_support.h"

#include <sys/wait.h>

#include <memory>
#include <vector>

#include "tv/stream/bufstream.h"
#include "tv/stream/resourcefile.h"
#include "tv/views/dialog.h"

namespace restest {

using namespace korvuntest;

// Runs a program of the build directory with the arguments, standard error to
// a file; the exit code.
inline int run(const std::string& program, const std::vector<std::string>& args, const fs::path& errFile)
{
    std::string cmd = "'" + (fs::path(TALVEX_BUILD_DIR) / program).string() + "'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    cmd += " 2>'" + errFile.string() + "' </dev/null";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct TDialogDeleter {
    void operator()(TDialog* d) const { TObject::destroy(d); }
};
using TDialogPtr = std::unique_ptr<TDialog, TDialogDeleter>;

// The dialog stored under key in a resource file of the format; null when
// it cannot be read (status tells why).
inline TDialogPtr loadDialog(const fs::path& file, const std::string& key, TResourceFormat format,
                             int* status = nullptr)
{
    TResourceFile rf(new TBufStream(file.string(), stOpenRead), true, format);
    TStreamable* obj = rf.get(key);
    if (status) *status = rf.getStream().status;
    auto* d = dynamic_cast<TDialog*>(obj);
    if (!d) delete obj;
    return TDialogPtr(d);
}

// The keys of a resource file, in order.
inline std::vector<std::string> keysOf(const fs::path& file, TResourceFormat format)
{
    TResourceFile rf(new TBufStream(file.string(), stOpenRead), true, format);
    std::vector<std::string> keys;
    for (int i = 0; i < rf.count(); ++i) keys.push_back(rf.keyAt(i));
    return keys;
}

} // namespace restest
