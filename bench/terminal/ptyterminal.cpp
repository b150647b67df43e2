/*
 * Runs a pseudo-terminal pair whose master side is emptied by a background thread into one growing
 * byte buffer, so the program writing to the slave side does not stall on a full terminal. open
 * creates and sizes the pair, makes a self-pipe and only then starts drainLoop. close writes one
 * byte into that pipe to stop the thread, joins it, and then closes all four descriptors. The
 * reader appends under `lock` and notifies `arrived`. drained, waitDrained, waitQuiet and received
 * all read that buffer by byte offset, while type writes keystrokes to the master side.
 */
#include "ptyterminal.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

// close joins the reader first, since destroying a still-joinable std::thread would call
// std::terminate.
PtyTerminal::~PtyTerminal() { close(); }

bool PtyTerminal::open(int cols, int rows, std::string& error)
{
    master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    // When a step fails, the descriptors already opened stay set and no thread is started; close
    // releases them later because it closes every one that is not negative.
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
        return false;
    }
    const char* name = ptsname(master);
    if (name == nullptr || (slave = ::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC)) < 0) {
        error = std::string("cannot open the pseudo-terminal's slave side: ") + std::strerror(errno);
        return false;
    }
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    if (ioctl(master, TIOCSWINSZ, &ws) != 0) {
        error = std::string("cannot set the pseudo-terminal's size: ") + std::strerror(errno);
        return false;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        error = std::string("cannot create a pipe: ") + std::strerror(errno);
        return false;
    }
    wakeRead = fds[0];
    wakeWrite = fds[1];
    // The thread starts last, so drainLoop already sees valid master and wakeRead descriptors.
    reader = std::thread([this] { drainLoop(); });
    return true;
}

void PtyTerminal::close()
{
    if (reader.joinable()) {
        char c = 0;
        // A single byte makes wakeRead readable, which drainLoop treats as the stop request; EINTR
        // is retried so the byte is not lost before the join.
        while (::write(wakeWrite, &c, 1) < 0 && errno == EINTR) {
        }
        reader.join();
    }
    // The descriptors are closed only after the join, so the reader never polls a closed one;
    // resetting them to -1 makes a second close, such as the destructor's after an explicit call,
    // do nothing.
    for (int* fd : {&slave, &master, &wakeRead, &wakeWrite}) {
        if (*fd >= 0) ::close(*fd);
        *fd = -1;
    }
}

// Blocks in poll until output or the stop request arrives: no CPU while idle.
void PtyTerminal::drainLoop()
{
    char buf[65536];
    for (;;) {
        pollfd p[2] = {{master, POLLIN, 0}, {wakeRead, POLLIN, 0}};
        int r = poll(p, 2, -1);
        if (r < 0) {
            if (errno == EINTR) continue;
            return;
        }
        // The stop request is checked before output, so bytes still waiting on the master side are
        // left unread.
        if (p[1].revents) return;
        if (p[0].revents & POLLIN) {
            ssize_t n = ::read(master, buf, sizeof buf);
            if (n > 0) {
                std::lock_guard<std::mutex> g(lock);
                data.append(buf, static_cast<std::size_t>(n));
                arrived.notify_all();
            } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
                return;
            }
        } else if (p[0].revents & (POLLHUP | POLLERR)) {
            // The slave side is closed for now; wait for the stop request only.
            pollfd w{wakeRead, POLLIN, 0};
            while (poll(&w, 1, -1) < 0 && errno == EINTR) {
            }
            return;
        }
    }
}

unsigned long long PtyTerminal::drained()
{
    std::lock_guard<std::mutex> g(lock);
    return data.size();
}

bool PtyTerminal::waitDrained(unsigned long long total, int timeoutMs)
{
    std::unique_lock<std::mutex> g(lock);
    // The predicate form survives spurious wakeups and returns its own value, so enough bytes
    // present at the timeout still give true.
    return arrived.wait_for(g, std::chrono::milliseconds(timeoutMs), [&] { return data.size() >= total; });
}

void PtyTerminal::waitQuiet(int quietMs, int timeoutMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::unique_lock<std::mutex> g(lock);
    for (;;) {
        const std::size_t before = data.size();
        // Each round waits up to quietMs for any change, and the deadline is checked only after a
        // round. With quietMs 50, timeoutMs 1000 and output every 20 ms, it returns after about
        // 1000 to 1050 ms.
        arrived.wait_for(g, std::chrono::milliseconds(quietMs), [&] { return data.size() != before; });
        if (data.size() == before || std::chrono::steady_clock::now() >= end) return;
    }
}

std::string PtyTerminal::received(unsigned long long from, unsigned long long to)
{
    std::lock_guard<std::mutex> g(lock);
    // The range is clamped to the buffer: with 10 bytes, [8, 20) gives 2 bytes and [12, 20) gives
    // an empty string.
    if (from > data.size()) from = data.size();
    if (to > data.size()) to = data.size();
    if (to < from) to = from;
    return data.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

bool PtyTerminal::type(const char* bytes, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        // A partial write continues from where it stopped; a zero return or any error other than
        // EINTR gives false.
        ssize_t n = ::write(master, bytes + done, length - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            return false;
    }
    return true;
}
