/*
 * Drives a real terminal. start checks that both descriptors are terminals, opens a terminfo
 * handle through TCursesTerm, and derives the output capabilities and the enter and leave
 * sequences from it. It then hands those capabilities to the TScreenWriter and TScreenDump that
 * flush uses to turn cell buffers into bytes. waitInput polls the input descriptor together with
 * the resize descriptor from TTermSignals, feeds what it reads into TInputDecoder, and turns a
 * lone ESC into the Esc key after escapeDelayMs. suspend and resume give the terminal back and
 * take it again, and the destructor undoes start in reverse order.
 */
#include "tv/platform/terminalbackend.h"

#include "tv/platform/cursesterm.h"
#include "tv/platform/inputdecoder.h"
#include "tv/platform/screendump.h"
#include "tv/platform/screenwriter.h"
#include "tv/platform/termsignals.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Mouse: button presses, releases and all motion, reported as SGR sequences.
const char mouseOn[] = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
const char mouseOff[] = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";
// Extended keyboard reports: xterm modifyOtherKeys level 2 and the kitty
// protocol's "disambiguate" flag (pushed, popped on the way out).
const char keysOn[] = "\x1b[>4;2m\x1b[>1u";
const char keysOff[] = "\x1b[<u\x1b[>4m";

// How long a partial sequence such as a bare ESC waits for more bytes before waitInput flushes it;
// ESCDELAY can replace it with any whole number from 0 to 1000.
const long defaultEscapeDelayMs = 30;

// Uses the monotonic clock, so wall-clock changes cannot shift the escape timer or the waitInput
// deadlines; tv_sec 5 and tv_nsec 250000000 give 5250.
unsigned long long monotonicMs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<unsigned long long>(ts.tv_sec) * 1000ull + static_cast<unsigned long long>(ts.tv_nsec) / 1000000ull;
}

// compare with length strlen(prefix) takes at most that many characters of s, so a string shorter
// than the prefix never matches, and an empty prefix matches everything.
bool startsWith(const std::string& s, const char* prefix)
{
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

// Terminals that may show unknown private sequences as text, or have no use
// for them: no extended keyboard requests and no cursor-shape sequences.
bool isPlainTerminal(const std::string& term)
{
    // Matching is by prefix, so "linux-16color" counts as plain while "xterm-256color" matches no
    // entry.
    static const char* const plain[] = {"linux", "con", "vt", "ansi", "pcansi", "dumb", "sun", "cygwin", "wsvt", "cons"};
    for (const char* p : plain)
        if (startsWith(term, p)) return true;
    return false;
}

// Must be started with start before any other call. curses, writer, dump and signals are all null
// until start succeeds, and the methods reach them without checking.
class TCursesBackend final : public TTerminalBackend {
public:
    TCursesBackend(int in, int out, std::string termName) : inFd(in), outFd(out), term(std::move(termName)) {}
    ~TCursesBackend() override;

    bool start(std::string& error);

    TPoint size() const override { return screenSize; }
    bool hasColors() const override { return colors; }
    void flush(const TScreenCell* cells, TPoint size, TPoint cursor, TCursorShape shape) override;
    bool waitInput(TRawInput& out, long timeoutMs) override;
    unsigned long long clockMs() override { return monotonicMs(); }
    void suspend() override;
    void resume() override;
    unsigned long long bytesWritten() const override { return written; }

private:
    int inFd, outFd;
    std::string term;
    std::unique_ptr<TCursesTerm> curses;
    std::unique_ptr<TScreenWriter> writer;
    std::unique_ptr<TScreenDump> dump;
    std::unique_ptr<TTermSignals> signals;
    TInputDecoder decoder;
    // The mode found before curses opened; the destructor restores it only if tcgetattr succeeded.
    termios savedMode{};
    bool haveSavedMode = false;
    TPoint screenSize;
    bool colors = false;
    bool extendedKeys = false;
    bool suspended = false;
    // Set once read reports end of file or a real error; waitInput then stops polling the input
    // descriptor.
    bool inputClosed = false;
    bool resizePending = false;
    std::string enterSeq, leaveSeq;
    // Written once the terminal is given back: clears the screen where there
    // is no alternate screen to leave, so the shell does not write over ours.
    std::string clearAfterSeq;
    long escapeDelayMs = defaultEscapeDelayMs;
    // Time when the decoder first held an unfinished sequence, or 0 when nothing is pending.
    unsigned long long pendingSince = 0;
    unsigned long long written = 0;
    // Scratch buffer that flush reuses when the caller's cells have a different size from the
    // screen.
    std::vector<TScreenCell> fitted;

    TOutputCaps outputCaps(bool decscusr) const;
    TPoint querySize() const;
    void writeAll(const char* data, std::size_t length);
    void writeAll(const std::string& s) { writeAll(s.data(), s.size()); }
    bool readInput();
};

// Order matters here. leaveSeq goes out while still on our screen, and signals are dropped before
// endwin so no handler restores the terminal a second time. clearAfterSeq is written last, once
// the main screen and saved mode are back. When suspended, suspend has already written both.
TCursesBackend::~TCursesBackend()
{
    const bool shown = curses && !suspended;
    if (shown) writeAll(leaveSeq);
    signals.reset();
    curses.reset(); // endwin: main screen, saved terminal mode
    if (haveSavedMode) tcsetattr(inFd, TCSANOW, &savedMode);
    if (shown) writeAll(clearAfterSeq);
}

TOutputCaps TCursesBackend::outputCaps(bool decscusr) const
{
    TOutputCaps caps;
    const int colorCount = curses->num("colors");
    const std::string setaf = curses->str("setaf"), setab = curses->str("setab");
    const std::string setf = curses->str("setf"), setb = curses->str("setb");
    // Exact terminfo match. %i makes both parameters one-based, so row 0, column 0 becomes ESC [ 1
    // ; 1 H.
    const bool ansiCup = curses->str("cup") == "\x1b[%i%p1%d;%p2%dH";
    caps.colors = colorCount >= 8 && ((!setaf.empty() && !setab.empty()) || (!setf.empty() && !setb.empty()));
    // Colours set with SGR in any form (3x, 38;5;x ...) mean the terminal also
    // knows the basic SGR colours 30-37, 40-47 and 90-97 written directly.
    auto isSgr = [](const std::string& seq) { return seq.size() > 3 && startsWith(seq, "\x1b[") && seq.back() == 'm'; };
    // isSgr asks for more than three bytes, an ESC [ start and a final m. A setaf result of ESC [
    // 3 1 m passes, while an empty string or a non-SGR string fails.
    const bool ansiColors = isSgr(curses->param("setaf", 1)) && isSgr(curses->param("setab", 1));
    caps.brightColors = colorCount >= 16 && isSgr(curses->param("setaf", 9));
    const std::string sgr0 = curses->str("sgr0");
    const bool ansiSgr0 = startsWith(sgr0, "\x1b[") || startsWith(sgr0, "\x1b(B\x1b[");
    // Direct ANSI output needs standard cursor addressing and either SGR colours or, on a
    // colourless terminal, an SGR-style sgr0.
    caps.ansi = ansiCup && (caps.colors ? ansiColors : ansiSgr0);
    caps.repeat = caps.ansi && curses->str("rep") == "%p1%c\x1b[%p2%{1}%-%db";
    caps.shiftChars = caps.ansi && curses->str("ich") == "\x1b[%p1%d@" && curses->str("dch") == "\x1b[%p1%dP";
    // Automatic margins without the newline glitch mean the cursor wraps as soon as the last
    // column is written, so the bottom-right cell scrolls.
    caps.lastCellScrolls = curses->flag("am") && !curses->flag("xenl");

    if (!caps.ansi) {
        // Terminfo strings for everything; attribute strings worked out once.
        std::vector<std::string> attrs(256);
        const std::string bold = curses->str("bold"), blink = curses->str("blink"), rev = curses->str("rev"),
                          smul = curses->str("smul");
        for (int a = 0; a < 256; ++a) {
            std::string s = sgr0;
            int fg = a & 0x0F, bg = (a >> 4) & 7;
            if (a & 0x80) s += blink;
            if (caps.colors) {
                if ((fg & 8) && !caps.brightColors) s += bold;
                if (!setaf.empty()) {
                    // For a = 0x1E, fg is 14 and bg is 1. With bright colours, setaf gets
                    // cgaToAnsi(6) + 8 and setab gets cgaToAnsi(1). Without them, bold is added
                    // and setaf gets cgaToAnsi(6).
                    s += curses->param("setaf", cgaToAnsi(fg & 7) + ((fg & 8) && caps.brightColors ? 8 : 0));
                    s += curses->param("setab", cgaToAnsi(bg));
                } else {
                    s += curses->param("setf", fg & 7); // setf counts colours in CGA order already
                    s += curses->param("setb", bg);
                }
            } else {
                // Without colours, a bright foreground other than 8 becomes bold, any non-black
                // background becomes reverse, and foreground 1 on black becomes underline.
                if ((fg & 8) && fg != 8) s += bold;
                if (bg != 0) s += rev;
                else if ((fg & 7) == 1) s += smul;
            }
            attrs[a] = s;
        }
        // The lambda holds its own copy of the table, indexed by a uchar that always falls within
        // its 256 entries.
        caps.attrString = [attrs](uchar a) { return attrs[a]; };
        TCursesTerm* t = curses.get();
        // Captures a plain pointer, so these caps are usable only while curses is alive.
        caps.moveTo = [t](int row, int col) { return t->param("cup", row, col); };
    }

    const std::string civis = curses->str("civis"), cnorm = curses->str("cnorm"), cvvis = curses->str("cvvis");
    const std::string ss = curses->str("Ss");
    caps.cursorHidden = civis;
    // Each cursor string begins with civis or cnorm so it sets the shape from any state. Ss takes
    // 4 for underline and 2 for block, and without Ss or DECSCUSR only the block can differ,
    // through cvvis.
    caps.cursorUnderline = cnorm;
    caps.cursorBlock = cnorm;
    if (!ss.empty()) {
        caps.cursorUnderline += curses->param("Ss", 4);
        caps.cursorBlock += curses->param("Ss", 2);
    } else if (decscusr) {
        caps.cursorUnderline += "\x1b[4 q";
        caps.cursorBlock += "\x1b[2 q";
    } else {
        caps.cursorBlock += cvvis;
    }
    return caps;
}

bool TCursesBackend::start(std::string& error)
{
    if (!isatty(inFd) || !isatty(outFd)) {
        error = "the input or output is not a terminal";
        return false;
    }
    if (tcgetattr(inFd, &savedMode) == 0) haveSavedMode = true;
    curses = TCursesTerm::open(inFd, outFd, term.c_str(), error);
    if (!curses) return false;

    const bool plain = isPlainTerminal(term);
    const char* ext = std::getenv("TALVEX_EXTKEYS");
    // Extended keyboard reports are requested unless the terminal is plain or TALVEX_EXTKEYS is
    // exactly "0".
    extendedKeys = !plain && !(ext && std::strcmp(ext, "0") == 0);
    // Non-plain terminals get DECSCUSR cursor shapes; plain ones get them only when terminfo
    // offers Ss.
    const bool decscusr = !plain || !curses->str("Ss").empty();
    TOutputCaps caps = outputCaps(decscusr);
    colors = caps.colors;

    enterSeq = mouseOn;
    if (extendedKeys) enterSeq += keysOn;
    leaveSeq = mouseOff;
    if (extendedKeys) leaveSeq += keysOff;
    // leaveSeq turns off mouse and keyboard reports, resets the cursor shape (Se, or ESC [ 0 q),
    // resets attributes and shows the cursor.
    if (decscusr) leaveSeq += curses->str("Se").empty() ? std::string("\x1b[0 q") : curses->str("Se");
    leaveSeq += caps.ansi ? std::string("\x1b[0m") : curses->str("sgr0");
    leaveSeq += curses->str("cnorm");
    // clearAfterSeq is filled only when there is no alternate screen (smcup is empty).
    if (curses->str("smcup").empty()) {
        clearAfterSeq = curses->str("clear");
        if (clearAfterSeq.empty() && caps.ansi) clearAfterSeq = "\x1b[H\x1b[J";
    }
    // The dump is built from caps before they are moved into the writer.
    dump = std::make_unique<TScreenDump>(caps);
    writer = std::make_unique<TScreenWriter>(std::move(caps));

    if (const char* delay = std::getenv("ESCDELAY")) {
        char* end = nullptr;
        long v = std::strtol(delay, &end, 10);
        // The whole value must be a decimal number: "50" gives 50, while "50ms", "-1" and "2000"
        // leave the default.
        if (end != delay && *end == '\0' && v >= 0 && v <= 1000) escapeDelayMs = v;
    }

    // A fatal signal or a stop restores what leaving does plus the main screen
    // and the saved mode; continuing after a stop comes back.
    termios shellMode = savedMode;
    if (!haveSavedMode) tcgetattr(inFd, &shellMode);
    termios rawMode = shellMode;
    // rawMode is reread after curses opened and may have changed the mode; if tcgetattr fails it
    // keeps the shell mode.
    tcgetattr(inFd, &rawMode);
    signals = std::make_unique<TTermSignals>(inFd, outFd, shellMode, rawMode,
                                             leaveSeq + curses->str("rmcup") + clearAfterSeq,
                                             curses->str("smcup") + enterSeq);

    // The window size is taken from the descriptor first and falls back to terminfo; enterSeq is
    // written only after everything else is ready.
    screenSize = querySize();
    curses->resize(screenSize);
    writeAll(enterSeq);
    return true;
}

TPoint TCursesBackend::querySize() const
{
    winsize ws;
    // Falls back to the terminfo size when the ioctl fails or reports a zero dimension.
    if (ioctl(outFd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) return TPoint(ws.ws_col, ws.ws_row);
    return curses->size();
}

// Loops until every byte is accepted. EINTR retries at once, and EAGAIN waits up to 100 ms for
// room. A zero write or any other error drops the rest, and written counts only bytes accepted.
void TCursesBackend::writeAll(const char* data, std::size_t length)
{
    std::size_t done = 0;
    while (done < length) {
        ssize_t n = ::write(outFd, data + done, length - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            written += static_cast<unsigned long long>(n);
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            pollfd p{outFd, POLLOUT, 0};
            poll(&p, 1, 100);
        } else {
            break; // the terminal is gone
        }
    }
}

void TCursesBackend::flush(const TScreenCell* cells, TPoint size, TPoint cursor, TCursorShape shape)
{
    // Nothing is drawn while the terminal is given back or when no buffer is passed.
    if (suspended || cells == nullptr) return;
    const TScreenCell* source = cells;
    if (size != screenSize) {
        // The caller's buffer is from before a resize: show what fits.
        fitted.assign(static_cast<std::size_t>(std::max(0, screenSize.x)) * std::max(0, screenSize.y), TScreenCell{});
        // Copies the overlap into the top-left corner. An 80x25 buffer on a 100x30 screen leaves
        // the rest as default cells, and a 120x40 buffer is cropped to 100x30.
        for (int y = 0; y < std::min(size.y, screenSize.y); ++y)
            for (int x = 0; x < std::min(size.x, screenSize.x); ++x)
                fitted[static_cast<std::size_t>(y) * screenSize.x + x] = cells[static_cast<std::size_t>(y) * size.x + x];
        source = fitted.data();
    }
    std::string out;
    writer->update(out, source, screenSize, cursor, shape);
    writeAll(out);
    if (dump->active()) dump->write(source, screenSize);
}

// pendingSince starts at the first read that leaves an unfinished sequence and is not restarted by
// later reads while it stays pending. A zero read or a non-transient error marks the input closed.
bool TCursesBackend::readInput()
{
    char buf[4096];
    ssize_t n = ::read(inFd, buf, sizeof buf);
    if (n > 0) {
        decoder.feed(buf, static_cast<std::size_t>(n));
        if (decoder.pending()) {
            if (pendingSince == 0) pendingSince = monotonicMs();
        } else {
            pendingSince = 0;
        }
        return true;
    }
    if (n == 0 || (errno != EINTR && errno != EAGAIN)) inputClosed = true;
    return false;
}

bool TCursesBackend::waitInput(TRawInput& out, long timeoutMs)
{
    // Returns true with an event, and false on timeout or poll failure. A negative timeout waits
    // with no deadline, so deadline is unused then.
    const unsigned long long deadline = timeoutMs >= 0 ? monotonicMs() + static_cast<unsigned long long>(timeoutMs) : 0;
    for (;;) {
        // A resize is reported before any decoded input.
        if (resizePending) {
            resizePending = false;
            out = TRawInput{};
            out.kind = TInputKind::resize;
            return true;
        }
        if (decoder.get(out)) return true;

        const unsigned long long now = monotonicMs();
        // With a 30 ms delay and an ESC read at time 1000, the pending bytes are flushed from time
        // 1030 on.
        if (decoder.pending() && pendingSince != 0 && now >= pendingSince + static_cast<unsigned long long>(escapeDelayMs)) {
            // Nothing more came: a lone ESC is the Esc key.
            decoder.flushPending();
            pendingSince = 0;
            continue;
        }
        long wait = -1;
        if (timeoutMs >= 0) {
            if (now >= deadline) return false;
            wait = static_cast<long>(deadline - now);
        }
        if (decoder.pending() && pendingSince != 0) {
            // The poll wait is cut to the rest of the escape delay. With pendingSince at 1000, now
            // at 1010 and 500 ms of timeout left, wait becomes 20.
            long left = static_cast<long>(pendingSince + escapeDelayMs - now);
            if (wait < 0 || left < wait) wait = left;
        }

        pollfd fds[2];
        nfds_t count = 0;
        int inIndex = -1, sigIndex = -1;
        if (!inputClosed && !suspended) {
            inIndex = static_cast<int>(count);
            fds[count++] = pollfd{inFd, POLLIN, 0};
        }
        if (signals && signals->resizeFd() >= 0) {
            sigIndex = static_cast<int>(count);
            fds[count++] = pollfd{signals->resizeFd(), POLLIN, 0};
        }
        // poll takes an int, so long waits are clamped; -1 still means no limit.
        int r = poll(fds, count, static_cast<int>(std::min<long>(wait, 0x7FFFFFFF)));
        if (r < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A resize is acted on only when not suspended. It invalidates the writer so the next
        // flush redraws everything, and it is reported on the next pass of the loop.
        if (sigIndex >= 0 && (fds[sigIndex].revents & POLLIN) && signals->takeResize() && !suspended) {
            screenSize = querySize();
            curses->resize(screenSize);
            writer->invalidate();
            resizePending = true;
        }
        // Hang-up and error also lead to a read, whose result marks the input closed.
        if (inIndex >= 0 && (fds[inIndex].revents & (POLLIN | POLLHUP | POLLERR))) readInput();
    }
}

// Calling it twice does nothing. leaveSeq goes out before curses leaves, and the screen is cleared
// on the main screen after it.
void TCursesBackend::suspend()
{
    if (suspended) return;
    writeAll(leaveSeq);
    signals->setActive(false);
    curses->leave();
    writeAll(clearAfterSeq);
    suspended = true;
}

void TCursesBackend::resume()
{
    if (!suspended) return;
    curses->enter();
    suspended = false;
    signals->setActive(true);
    writeAll(enterSeq);
    // The terminal's contents are unknown after a suspend, so the next flush rewrites everything.
    // A size change made meanwhile is reported as a resize.
    writer->invalidate();
    TPoint now = querySize();
    if (now != screenSize) {
        screenSize = now;
        curses->resize(screenSize);
        resizePending = true;
    }
}

} // namespace

std::unique_ptr<TTerminalBackend> createTerminalBackendOn(int inFd, int outFd, const char* term, std::string& error)
{
    auto backend = std::make_unique<TCursesBackend>(inFd, outFd, term ? std::string(term) : std::string());
    // start has already put the reason into error when it fails.
    if (!backend->start(error)) return nullptr;
    return backend;
}

std::unique_ptr<TBackend> createTerminalBackend(std::string& error)
{
    // An unset or empty TERM is refused before any descriptor is touched.
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
        error = "TERM is not set: cannot drive the terminal";
        return nullptr;
    }
    return createTerminalBackendOn(STDIN_FILENO, STDOUT_FILENO, term, error);
}
