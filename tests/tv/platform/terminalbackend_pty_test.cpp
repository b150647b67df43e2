// Runs the terminal backend in a pseudo-terminal and looks at what it writes.
#include "tv/platform/terminalbackend.h"

#include "tv/base/event.h"
#include "tv/base/keys.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

class PtyBackendTest : public testing::Test {
protected:
    // File descriptors of the pseudo-terminal pair: the backend gets the slave end, and the test
    // reads the backend's output and types its input on the master end. They stay -1 until SetUp
    // opens them, so TearDown closes only what was opened.
    int master = -1, slave = -1;

    void SetUp() override
    {
        winsize ws{};
        // A 4-row, 10-column window, so every frame in these tests is 40 cells and the backend
        // should report a size of (10, 4).
        ws.ws_row = 4;
        ws.ws_col = 10;
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &ws), 0);
        // A non-blocking master means a read in drain never hangs once poll has said data is
        // ready.
        fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
    }
    void TearDown() override
    {
        if (slave >= 0) close(slave);
        if (master >= 0) close(master);
    }
    // Everything the backend wrote so far.
    std::string drain()
    {
        std::string out;
        char buf[4096];
        for (;;) {
            pollfd p{master, POLLIN, 0};
            // Stops after 20 ms with nothing to read, so output the backend writes later than that
            // is left for the next drain.
            if (poll(&p, 1, 20) <= 0) break;
            ssize_t n = read(master, buf, sizeof buf);
            if (n <= 0) break;
            out.append(buf, static_cast<std::size_t>(n));
        }
        return out;
    }
    // The master is non-blocking, so a short write fails the test instead of silently dropping
    // typed bytes.
    void type(const std::string& bytes) { ASSERT_EQ(write(master, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
};

} // namespace

TEST_F(PtyBackendTest, FlushWritesUtf8AndNothingWhenUnchanged)
{
    std::string error;
    // The same descriptor serves as input and output, and the terminal type is named explicitly;
    // on failure the reason is in error.
    auto backend = createTerminalBackendOn(slave, slave, "xterm-256color", error);
    ASSERT_TRUE(backend) << error;
    EXPECT_EQ(backend->size(), TPoint(10, 4));
    EXPECT_TRUE(backend->hasColors());
    std::string setup = drain();
    // Starting up must turn on mouse reporting for any motion (1003) and SGR-style mouse reports
    // (1006).
    EXPECT_NE(setup.find("\x1b[?1003h"), std::string::npos);
    EXPECT_NE(setup.find("\x1b[?1006h"), std::string::npos);

    // Cells are row-major with 10 per row, so index 12 is row 1, column 2.
    std::vector<TScreenCell> cells(40, TScreenCell{' ', 0x1F});
    cells[0].ch = 0xC9;  // double top-left corner
    cells[1].ch = 0xCD;
    cells[12] = TScreenCell{'H', 0x1E};
    cells[13] = TScreenCell{'i', 0x1E};
    cells[39].ch = 0xB1;
    backend->flush(cells.data(), TPoint(10, 4), TPoint(0, 0), TCursorShape::hidden);
    std::string first = drain();
    // The code-page bytes in cells 0, 1 and 39 must come out as multi-byte UTF-8.
    EXPECT_NE(first.find("\xe2\x95\x94\xe2\x95\x90"), std::string::npos);
    EXPECT_NE(first.find("Hi"), std::string::npos);
    EXPECT_NE(first.find("\xe2\x96\x92"), std::string::npos);
    EXPECT_NE(first.find("\x1b[0;97;44m"), std::string::npos);

    // Flushing the identical frame again must write nothing: the byte counter stays put and the
    // pty stays silent.
    const unsigned long long before = backend->bytesWritten();
    backend->flush(cells.data(), TPoint(10, 4), TPoint(0, 0), TCursorShape::hidden);
    EXPECT_EQ(backend->bytesWritten(), before);
    EXPECT_EQ(drain(), "");

    cells[13].ch = 'o';
    backend->flush(cells.data(), TPoint(10, 4), TPoint(0, 0), TCursorShape::hidden);
    // Only the changed cell is sent. Index 13 is row 1, column 3, which is ESC [2;4H in 1-based
    // terms. It is followed by a single SGR parameter rather than a full reset, then the
    // character.
    EXPECT_EQ(drain(), "\x1b[2;4H\x1b[93mo");

    // Destroying the backend restores the terminal: mouse reporting goes off and the expected ESC
    // [<u sequence is written.
    backend.reset();
    std::string last = drain();
    EXPECT_NE(last.find("\x1b[?1003l"), std::string::npos);
    EXPECT_NE(last.find("\x1b[<u"), std::string::npos);
}

// Leaving the screen (at the end, or for a shell) on a terminal without an
// alternate screen clears it, so the shell does not write over the program's
// screen; with an alternate screen the terminal brings the shell's back.
TEST_F(PtyBackendTest, WithoutAnAlternateScreenLeavingClearsTheScreen)
{
    // vt100 is the case expected to lack an alternate screen.
    const struct {
        const char* term;
        bool clears;
    } cases[] = {{"vt100", true}, {"xterm-256color", false}, {"tmux-256color", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.term);
        std::string error;
        auto backend = createTerminalBackendOn(slave, slave, c.term, error);
        ASSERT_TRUE(backend) << error;
        std::vector<TScreenCell> cells(40, TScreenCell{'x', 0x07});
        backend->flush(cells.data(), TPoint(10, 4), TPoint(0, 0), TCursorShape::hidden);
        drain();
        // Cursor home, then erase to the end of the display.
        const std::string clear = "\x1b[H\x1b[J";
        auto endsWithClear = [&](const std::string& s) {
            return s.size() >= clear.size() && s.compare(s.size() - clear.size(), clear.size(), clear) == 0;
        };
        // Suspend and final destruction both count as leaving, so each must end with the clear
        // exactly when the terminal has no alternate screen.
        backend->suspend();
        EXPECT_EQ(endsWithClear(drain()), c.clears);
        backend->resume();
        drain();
        backend.reset();
        EXPECT_EQ(endsWithClear(drain()), c.clears);
    }
}

TEST_F(PtyBackendTest, InputKeysMouseEscapeAndResize)
{
    std::string error;
    auto backend = createTerminalBackendOn(slave, slave, "xterm-256color", error);
    ASSERT_TRUE(backend) << error;
    drain();
    TRawInput in;
    // With nothing typed, a zero timeout returns false at once.
    EXPECT_FALSE(backend->waitInput(in, 0));

    // Two keys arrive in one write, and waitInput hands them back one per call, in order.
    type("\x1b[1;5D\x03");
    ASSERT_TRUE(backend->waitInput(in, 1000));
    EXPECT_EQ(in.keyCode, kbCtrlLeft);
    ASSERT_TRUE(backend->waitInput(in, 1000)); // Ctrl-C is a key, not a signal
    EXPECT_EQ(in.keyCode, kbCtrlC);

    // An SGR mouse press of button 0 at 1-based column 3, row 2, which the backend turns into the
    // 0-based point (2, 1).
    type("\x1b[<0;3;2M");
    ASSERT_TRUE(backend->waitInput(in, 1000));
    EXPECT_EQ(in.kind, TInputKind::mouse);
    EXPECT_EQ(in.where, TPoint(2, 1));
    EXPECT_EQ(in.buttons, mbLeftButton);

    // A lone ESC comes out as Esc after the short wait, even with no time limit.
    type("\x1b");
    // -1 means wait without limit. The backend must still decide, well within a second, that a
    // lone ESC is the Esc key rather than the start of a sequence.
    const unsigned long long start = backend->clockMs();
    ASSERT_TRUE(backend->waitInput(in, -1));
    EXPECT_EQ(in.keyCode, kbEsc);
    EXPECT_LT(backend->clockMs() - start, 1000u);

    winsize ws{};
    ws.ws_row = 6;
    ws.ws_col = 20;
    // Changes the pty's size from the master side, then delivers SIGWINCH to this process so the
    // backend queues a resize event and re-reads the size.
    ASSERT_EQ(ioctl(master, TIOCSWINSZ, &ws), 0);
    raise(SIGWINCH);
    ASSERT_TRUE(backend->waitInput(in, 1000));
    EXPECT_EQ(in.kind, TInputKind::resize);
    EXPECT_EQ(backend->size(), TPoint(20, 6));

    // Nothing to read: the wait runs out.
    const unsigned long long t0 = backend->clockMs();
    EXPECT_FALSE(backend->waitInput(in, 50));
    // The bound is 45, a few milliseconds under the 50 requested.
    EXPECT_GE(backend->clockMs() - t0, 45u);
}

TEST_F(PtyBackendTest, SuspendAndResumeRedrawEverything)
{
    std::string error;
    auto backend = createTerminalBackendOn(slave, slave, "xterm-256color", error);
    ASSERT_TRUE(backend) << error;
    std::vector<TScreenCell> cells(40, TScreenCell{'x', 0x07});
    backend->flush(cells.data(), TPoint(10, 4), TPoint(0, 0), TCursorShape::hidden);
    drain();
    backend->suspend();
    // Suspend turns SGR mouse reports off, and resume turns them on again.
    EXPECT_NE(drain().find("\x1b[?1006l"), std::string::npos);
    backend->resume();
    EXPECT_NE(drain().find("\x1b[?1006h"), std::string::npos);
    // These are the same cells as before, yet after a resume the backend must repaint the whole
    // screen, not just the differences.
    backend->flush(cells.data(), TPoint(10, 4), TPoint(0, 0), TCursorShape::hidden);
    std::string redraw = drain();
    // Every row again; xterm-256color repeats a run with ESC [ n b.
    int rows = 0;
    // Each row is one 'x' followed by a repeat of 9 more (10 columns), so four matches mean all
    // four rows were redrawn.
    for (std::size_t at = redraw.find("x\x1b[9b"); at != std::string::npos; at = redraw.find("x\x1b[9b", at + 1)) ++rows;
    EXPECT_EQ(rows, 4) << testing::PrintToString(redraw);
}

TEST_F(PtyBackendTest, UnusableTerminalsGiveAnError)
{
    std::string error;
    // An unknown type name fails, and the message names it.
    EXPECT_FALSE(createTerminalBackendOn(slave, slave, "no-such-terminal-type", error));
    EXPECT_NE(error.find("no-such-terminal-type"), std::string::npos);

    // A pipe is not a terminal, so creating a backend on it must fail with a message.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    error.clear();
    EXPECT_FALSE(createTerminalBackendOn(fds[0], fds[1], "xterm-256color", error));
    EXPECT_FALSE(error.empty());
    close(fds[0]);
    close(fds[1]);

    error.clear();
    EXPECT_FALSE(createTerminalBackendOn(slave, slave, "", error));
    EXPECT_FALSE(error.empty());
}

TEST_F(PtyBackendTest, FatalSignalsGiveTheTerminalBack)
{
    termios before;
    ASSERT_EQ(tcgetattr(slave, &before), 0);
    // The slave starts in canonical mode, which is the state each signal must restore.
    ASSERT_TRUE(before.c_lflag & ICANON);
    // Each signal goes to a forked child holding its own backend, so the test process survives and
    // can check the terminal afterwards.
    for (int sig : {SIGTERM, SIGINT, SIGHUP, SIGSEGV, SIGABRT}) {
        drain();
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit noCore{0, 0};
            // Leaves no core file for SIGSEGV and SIGABRT.
            setrlimit(RLIMIT_CORE, &noCore);
            std::string error;
            auto backend = createTerminalBackendOn(slave, slave, "xterm-256color", error);
            // Exit codes 3, 4 and 5 show which step failed; they appear in the failure message
            // when the child was not killed by the signal.
            if (!backend) _exit(3);
            termios raw;
            tcgetattr(slave, &raw);
            // The backend must have put the terminal in raw mode: no line editing, no signal keys
            // and no echo.
            if (raw.c_lflag & (ICANON | ISIG | ECHO)) _exit(4);
            // The backend must restore the terminal and then still die of this same signal, as the
            // parent checks with WTERMSIG.
            raise(sig);
            _exit(5);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << sig << " exit " << WEXITSTATUS(status);
        EXPECT_EQ(WTERMSIG(status), sig);
        std::string out = drain();
        // The child's last output must turn mouse reporting off and leave the alternate screen.
        EXPECT_NE(out.find("\x1b[?1003l"), std::string::npos) << "signal " << sig;
        EXPECT_NE(out.find("\x1b[?1049l"), std::string::npos) << "signal " << sig;
        termios after;
        ASSERT_EQ(tcgetattr(slave, &after), 0);
        // Terminal settings belong to the pty, so the parent can see whether the child put back
        // the local and input flags.
        EXPECT_EQ(after.c_lflag, before.c_lflag) << "signal " << sig;
        EXPECT_EQ(after.c_iflag, before.c_iflag) << "signal " << sig;
    }
}

TEST_F(PtyBackendTest, StopGivesTheTerminalBackAndContinueTakesItAgain)
{
    termios before;
    ASSERT_EQ(tcgetattr(slave, &before), 0);
    drain();
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A group of its own under this process, so the group is not orphaned
        // (the kernel ignores a stop signal for an orphaned process group, as
        // when the tests run from a job without a terminal).
        setpgid(0, 0);
        std::string error;
        auto backend = createTerminalBackendOn(slave, slave, "xterm-256color", error);
        if (!backend) _exit(3);
        // Stops the child; the backend must give the terminal back before the stop takes effect.
        raise(SIGTSTP);
        // Continued: raw again, and the program hears that it must redraw.
        termios raw;
        tcgetattr(slave, &raw);
        if (raw.c_lflag & (ICANON | ISIG | ECHO)) _exit(4);
        TRawInput in;
        // After SIGCONT the backend reports a resize event, so the program redraws the screen it
        // gave away.
        if (!backend->waitInput(in, 1000) || in.kind != TInputKind::resize) _exit(5);
        _exit(0);
    }
    int status = 0;
    // WUNTRACED makes waitpid return when the child stops, not only when it ends.
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    std::string out = drain();
    EXPECT_NE(out.find("\x1b[?1049l"), std::string::npos);
    termios stopped;
    ASSERT_EQ(tcgetattr(slave, &stopped), 0);
    EXPECT_EQ(stopped.c_lflag, before.c_lflag);
    // Continues the child, which then checks raw mode and the resize event and exits 0 only if
    // both hold.
    kill(child, SIGCONT);
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    out = drain();
    // Continuing re-enters the alternate screen and turns mouse reporting back on.
    EXPECT_NE(out.find("\x1b[?1049h"), std::string::npos);
    EXPECT_NE(out.find("\x1b[?1003h"), std::string::npos);
}
