/*
 * Restores the terminal when the program is killed, crashes or is stopped, and turns SIGWINCH and
 * the return from a stop into bytes in a nonblocking self-pipe. The constructor fills the one
 * static SignalState and installs the handlers, and every handler reads only that state. Only one
 * instance at a time gets the state, tracked by inUse; a second one leaves installed false. The
 * owner calls setActive while it leaves or re-enters raw mode, polls resizeFd, and calls
 * takeResize to drain the pipe.
 */
#include "tv/platform/termsignals.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Each of these gets onFatal, which restores the terminal before the signal's default action runs.
const int fatalSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
const int fatalCount = sizeof(fatalSignals) / sizeof(fatalSignals[0]);

// Everything a handler touches lives here, in plain static storage.
struct SignalState {
    // Nonzero while the terminal is in raw mode and must be restored; it is volatile sig_atomic_t
    // because handlers read and write it.
    volatile sig_atomic_t active = 0;
    int inFd = -1, outFd = -1;
    int pipeRead = -1, pipeWrite = -1;
    termios saved{}, raw{};
    // Fixed arrays so that handlers never allocate; copyInto cuts longer sequences to 512 bytes.
    char restore[512], enter[512];
    std::size_t restoreLength = 0, enterLength = 0;
    struct sigaction oldFatal[fatalCount];
    // ownStop is this code's SIGTSTP disposition, which onStop reinstalls after it has stopped
    // under the default one.
    struct sigaction oldWinch, oldStop, ownStop;
    bool inUse = false;
};
SignalState state;

// Calls only write: it loops over partial writes, retries on EINTR and gives up on any other error
// or on a zero result.
void writeAll(int fd, const char* data, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        ssize_t n = write(fd, data + done, length - done);
        if (n > 0) done += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR) continue;
        else break;
    }
}

void giveBackTerminal()
{
    // Clearing active first makes a second call a no-op, so each entry into raw mode is undone at
    // most once.
    if (!state.active) return;
    state.active = 0;
    writeAll(state.outFd, state.restore, state.restoreLength);
    tcsetattr(state.inFd, TCSANOW, &state.saved);
}

void signalRedraw()
{
    // The byte's value does not matter; takeResize only checks that something arrived.
    char b = 1;
    if (state.pipeWrite >= 0) {
        ssize_t r = write(state.pipeWrite, &b, 1);
        (void)r; // a full pipe already says "draw anew"
    }
}

// SIGTSTP: give the terminal back, stop, and take it again on SIGCONT.
void onStop(int)
{
    int savedErrno = errno;
    bool wasActive = state.active != 0;
    giveBackTerminal();
    struct sigaction dfl;
    std::memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    // SIGTSTP is blocked while this handler runs, so the default action is set and the signal
    // unblocked before raise, or the process would not stop.
    sigaction(SIGTSTP, &dfl, nullptr);
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTSTP);
    sigprocmask(SIG_UNBLOCK, &set, nullptr);
    raise(SIGTSTP); // stops here until SIGCONT
    // After SIGCONT, the handler's blocked mask and own disposition are put back before the
    // terminal is taken again.
    sigprocmask(SIG_BLOCK, &set, nullptr);
    sigaction(SIGTSTP, &state.ownStop, nullptr);
    // The terminal is retaken only if it was raw before the stop; after setActive(false) it is
    // left as it is.
    if (wasActive) {
        tcsetattr(state.inFd, TCSANOW, &state.raw);
        writeAll(state.outFd, state.enter, state.enterLength);
        state.active = 1;
        signalRedraw();
    }
    errno = savedErrno;
}

void onFatal(int sig)
{
    int savedErrno = errno;
    giveBackTerminal();
    // The handler was reset to the default action on entry: raising the
    // signal again ends the program the way the signal would have.
    raise(sig);
    errno = savedErrno;
}

void onWinch(int)
{
    int savedErrno = errno;
    signalRedraw();
    errno = savedErrno;
}

// Copies at most size bytes and adds no terminator; the returned length is what gets written.
std::size_t copyInto(char* buf, std::size_t size, const std::string& s)
{
    std::size_t n = s.size() < size ? s.size() : size;
    std::memcpy(buf, s.data(), n);
    return n;
}

} // namespace

TTermSignals::TTermSignals(int inFd, int outFd, const termios& saved, const termios& raw, const std::string& restore,
                           const std::string& enter)
{
    if (state.inUse) return;
    int fds[2];
    if (pipe(fds) != 0) return;
    for (int fd : fds) {
        // Nonblocking, so a handler's write never blocks on a full pipe and the read loop in
        // takeResize ends with EAGAIN.
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
        fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    state.pipeRead = fds[0];
    state.pipeWrite = fds[1];
    state.inFd = inFd;
    state.outFd = outFd;
    state.saved = saved;
    state.raw = raw;
    state.restoreLength = copyInto(state.restore, sizeof state.restore, restore);
    state.enterLength = copyInto(state.enter, sizeof state.enter, enter);
    state.inUse = true;
    state.active = 1;

    struct sigaction sa;
    std::memset(&sa, 0, sizeof sa);
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = onFatal;
    // SA_RESETHAND restores the default action on entry and SA_NODEFER leaves the signal
    // unblocked, so raise in onFatal ends the process at once.
    sa.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (int i = 0; i < fatalCount; ++i) sigaction(fatalSignals[i], &sa, &state.oldFatal[i]);
    sa.sa_handler = onWinch;
    // The same sa, SA_RESTART included, is reused for SIGTSTP below.
    sa.sa_flags = SA_RESTART;
    sigaction(SIGWINCH, &sa, &state.oldWinch);
    sa.sa_handler = onStop;
    state.ownStop = sa;
    sigaction(SIGTSTP, &sa, &state.oldStop);
    installed = true;
}

TTermSignals::~TTermSignals()
{
    if (!installed) return;
    // Cleared before the handlers are removed, so a signal arriving during teardown leaves the
    // terminal alone.
    state.active = 0;
    for (int i = 0; i < fatalCount; ++i) sigaction(fatalSignals[i], &state.oldFatal[i], nullptr);
    sigaction(SIGWINCH, &state.oldWinch, nullptr);
    sigaction(SIGTSTP, &state.oldStop, nullptr);
    close(state.pipeRead);
    close(state.pipeWrite);
    state.pipeRead = state.pipeWrite = -1;
    state.inUse = false;
}

void TTermSignals::setActive(bool active)
{
    if (installed) state.active = active ? 1 : 0;
}

int TTermSignals::resizeFd() const
{
    return installed ? state.pipeRead : -1;
}

bool TTermSignals::takeResize()
{
    if (!installed) return false;
    bool any = false;
    char buf[64];
    for (;;) {
        // Reads until the pipe is empty (EAGAIN) or closed; one or more bytes means the screen
        // must be drawn anew.
        ssize_t n = read(state.pipeRead, buf, sizeof buf);
        if (n > 0) any = true;
        else if (n < 0 && errno == EINTR) continue;
        else break;
    }
    return any;
}
