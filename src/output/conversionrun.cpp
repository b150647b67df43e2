/*
 * Runs a conversion program as a child process in a private temporary work directory and tells how
 * it went. TConversionWorkDir creates the directory and removes it with its contents when
 * destroyed, or records a message when it cannot be made. ExecuteConversionProgram forks, changes
 * into the work directory and execs, learning of a failed start through a close-on-exec pipe;
 * RunConversionProgram wraps it in suspending and resuming the application's screen.
 */
#include "output/conversionrun.h"

#include "common/streamerror.h"
#include "tv/app/program.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

const char* const ConversionScriptName = "TALTMP.SCP";
const char* const ConversionLogName = "error.log";

TConversionWorkDir::TConversionWorkDir()
{
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string name = (base / "talvex-XXXXXX").string();
    // mkdtemp replaces the Xs in the buffer itself, so path_ gets the created name.
    if (::mkdtemp(name.data()))
        path_ = name;
    else
        problem_ = "Error writing " + std::string(ConversionScriptName) + " in " + base.string() + ": " +
                   SystemErrorText(errno);
}

TConversionWorkDir::~TConversionWorkDir()
{
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
}

std::string TConversionWorkDir::file(const std::string& name) const { return (fs::path(path_) / name).string(); }

// EAGAIN counts as out of memory alongside ENOMEM.
bool TConversionOutcome::outOfMemory() const { return startError == ENOMEM || startError == EAGAIN; }

TConversionOutcome ExecuteConversionProgram(const std::string& path, const std::vector<std::string>& args,
                                            const std::string& workDir)
{
    // The pointers refer into Path and Args, which outlive the exec.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The child tells a failed start through a pipe that closes on exec.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return {errno, 0};
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int err = errno;
        ::close(report[0]);
        ::close(report[1]);
        return {err, 0};
    }
    if (pid == 0) {
        ::close(report[0]);
        int err = 0;
        // execv returns only on failure, so err is always set when the child reaches the write.
        if (!workDir.empty() && ::chdir(workDir.c_str()) != 0)
            err = errno;
        else {
            ::execv(path.c_str(), argv.data());
            err = errno;
        }
        [[maybe_unused]] ssize_t n = ::write(report[1], &err, sizeof err);
        ::_exit(127);
    }
    ::close(report[1]);
    // As system() does: Ctrl-C and Ctrl-\ while the program runs are its own.
    struct sigaction ignore = {}, oldInt = {}, oldQuit = {};
    ignore.sa_handler = SIG_IGN;
    ::sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGINT, &ignore, &oldInt);
    ::sigaction(SIGQUIT, &ignore, &oldQuit);
    int startError = 0;
    ssize_t got;
    // A successful exec closes the write end, so read returns 0 and startError stays 0; a failed
    // one delivers the child's errno.
    while ((got = ::read(report[0], &startError, sizeof startError)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    // A short read is taken as a successful start.
    if (got != static_cast<ssize_t>(sizeof startError)) startError = 0;

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    ::sigaction(SIGINT, &oldInt, nullptr);
    ::sigaction(SIGQUIT, &oldQuit, nullptr);
    // A start error outranks the child's exit code 127.
    if (startError) return {startError, 0};
    if (WIFEXITED(status)) return {0, WEXITSTATUS(status)};
    // A signal becomes 128 plus its number, e.g. 137 for SIGKILL.
    if (WIFSIGNALED(status)) return {0, 128 + WTERMSIG(status)};
    return {0, 255};
}

TConversionOutcome RunConversionProgram(const std::string& path, const std::vector<std::string>& args,
                                        const std::string& workDir)
{
    // Without a TApplication the program runs with the screen left as it is.
    auto* app = dynamic_cast<TApplication*>(TProgram::application);
    if (app) {
        // What is on the screen now (the message line) is shown before the terminal goes.
        app->flushScreen();
        app->suspend();
    }
    const TConversionOutcome outcome = ExecuteConversionProgram(path, args, workDir);
    if (app) {
        app->resume();
        // The terminal may have changed its size meanwhile.
        app->screenResized();
        app->redraw();
    }
    return outcome;
}
