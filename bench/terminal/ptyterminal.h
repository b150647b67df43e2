// A pseudo-terminal for benchmarks: the program under test writes to the
// slave side, a thread reads everything that reaches the master side (so the
// writer never blocks) and keeps it for inspection.
#pragma once
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

class PtyTerminal {
public:
    PtyTerminal() = default;
    ~PtyTerminal();
    PtyTerminal(const PtyTerminal&) = delete;
    PtyTerminal& operator=(const PtyTerminal&) = delete;

    // Opens the pair, sets the window size and starts draining; false with a
    // message in `error` when the system refuses.
    bool open(int cols, int rows, std::string& error);
    // Stops draining and closes both sides.
    void close();

    int slaveFd() const { return slave; }

    // Bytes that reached the master side so far.
    unsigned long long drained();
    // Waits until at least `total` bytes have arrived; false on timeout.
    bool waitDrained(unsigned long long total, int timeoutMs);
    // Waits until nothing has arrived for `quietMs` (at most `timeoutMs` in all).
    void waitQuiet(int quietMs, int timeoutMs);
    // The bytes that arrived in [from, to).
    std::string received(unsigned long long from, unsigned long long to);
    // Types bytes into the terminal, as a user at the keyboard would.
    bool type(const char* data, std::size_t length);

private:
    int master = -1, slave = -1;
    int wakeRead = -1, wakeWrite = -1;
    std::thread reader;
    std::mutex lock;
    std::condition_variable arrived;
    std::string data;

    void drainLoop();
};
