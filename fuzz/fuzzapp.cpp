/*
 * Keeps one designer application per process on a headless 80×25 backend that pushes Esc whenever
 * an unbounded wait finds the key script empty. start makes a temporary directory, switches to it,
 * points the configuration variable at it and writes a default configuration before it builds the
 * application. Later calls to start return at once.
 */
#include "fuzzapp.h"

#include "app/config.h"
#include "app/designerapp.h"
#include "tv/base/keys.h"
#include "tv/platform/headless.h"
#include "tv/views/screen.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

namespace fuzzapp {

namespace {

// A headless terminal that presses Esc whenever the program waits for a key
// with nothing left in the script.
class TAnsweringBackend : public THeadlessBackend {
public:
    TAnsweringBackend() : THeadlessBackend(80, 25, true) {}
    bool waitInput(TRawInput& out, long timeoutMs) override
    {
        // Only a wait without a limit (negative timeout) gets the Esc; timed waits behave as in
        // the base class.
        if (timeoutMs < 0 && scriptEmpty()) pushKey(kbEsc);
        return THeadlessBackend::waitInput(out, timeoutMs);
    }
};

THeadlessBackend* theTerminal = nullptr;
std::string theDir;

} // namespace

void start()
{
    // The static holder keeps the application alive for the whole process and marks that start has
    // already run.
    static std::unique_ptr<TDesignerApp> app;
    if (app) return;
    char name[] = "/tmp/talvex-fuzz-XXXXXX";
    if (!mkdtemp(name)) std::abort();
    theDir = name;
    if (chdir(theDir.c_str()) != 0) std::abort();
    setenv("TALVEX_CONFIG_DIR", theDir.c_str(), 1);
    // The configuration file is written before TDesignerApp is constructed, so the application
    // finds a valid one.
    if (!WriteConfigurationFile(theDir + "/talvex.cfg", DefaultConfigRecord())) std::abort();
    auto backend = std::make_unique<TAnsweringBackend>();
    // The raw pointer is taken before ownership moves to TScreen.
    theTerminal = backend.get();
    TScreen::setBackend(std::move(backend));
    app = std::make_unique<TDesignerApp>();
    settle();
}

const std::string& workDir() { return theDir; }

THeadlessBackend& terminal() { return *theTerminal; }

std::string writeFile(const std::string& name, const std::uint8_t* data, std::size_t size)
{
    const std::string path = theDir + "/" + name;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) std::abort();
    if (size && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
    return path;
}

void settle()
{
    TProgram::application->processPendingEvents();
}

} // namespace fuzzapp
