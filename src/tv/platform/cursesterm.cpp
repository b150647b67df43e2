#include "tv/platform/cursesterm.h"

#include <curses.h>
#include <term.h>

#include <cstdio>
#include <termios.h>
#include <unistd.h>

struct TCursesTerm::Data {
    SCREEN* screen = nullptr;
    FILE* in = nullptr;
    FILE* out = nullptr;
    int inFd = -1;
};

namespace {

// Raw input with no translation or flow control, so every key reaches us as
// the terminal sends it (Ctrl-C, Ctrl-S, Ctrl-Q, Ctrl-Z, Ctrl-\ included).
void makeRaw(int fd)
{
    termios t;
    if (tcgetattr(fd, &t) != 0) return;
    t.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF);
    t.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    t.c_cflag &= ~static_cast<tcflag_t>(CSIZE | PARENB);
    t.c_cflag |= CS8;
    t.c_cc[VMIN] = 1;
    t.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &t);
}

// Terminfo strings may carry padding ("$<5>", "$<2*/>") meant for slow
// serial lines; the strings are written directly, so it is removed.
std::string withoutPadding(const char* s)
{
    std::string out;
    for (const char* p = s; *p; ++p) {
        if (p[0] == '$' && p[1] == '<') {
            const char* q = p + 2;
            while ((*q >= '0' && *q <= '9') || *q == '.' || *q == '*' || *q == '/') ++q;
            if (*q == '>' && q > p + 2) {
                p = q;
                continue;
            }
        }
        out += *p;
    }
    return out;
}

} // namespace

std::unique_ptr<TCursesTerm> TCursesTerm::open(int inFd, int outFd, const char* term, std::string& error)
{
    if (term == nullptr || *term == '\0') {
        error = "the terminal type is not set (TERM is empty)";
        return nullptr;
    }
    int inCopy = dup(inFd), outCopy = dup(outFd);
    FILE* in = inCopy >= 0 ? fdopen(inCopy, "r") : nullptr;
    FILE* out = outCopy >= 0 ? fdopen(outCopy, "w") : nullptr;
    if (in == nullptr || out == nullptr) {
        if (in) fclose(in); else if (inCopy >= 0) close(inCopy);
        if (out) fclose(out); else if (outCopy >= 0) close(outCopy);
        error = "cannot open the terminal's input and output";
        return nullptr;
    }
    SCREEN* screen = newterm(term, out, in);
    if (screen == nullptr) {
        fclose(in);
        fclose(out);
        error = std::string("terminal type '") + term + "' is unknown or cannot be used";
        return nullptr;
    }
    set_term(screen);
    std::unique_ptr<TCursesTerm> t(new TCursesTerm);
    t->d = new Data{screen, in, out, inFd};
    const char* cup = tigetstr("cup");
    if (cup == nullptr || cup == reinterpret_cast<char*>(-1)) {
        error = std::string("terminal type '") + term + "' cannot move the cursor";
        return nullptr; // the destructor gives the terminal back
    }
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, FALSE);
    makeRaw(inFd);
    def_prog_mode();
    refresh(); // alternate screen, cleared
    fflush(out);
    return t;
}

TCursesTerm::~TCursesTerm()
{
    if (d == nullptr) return;
    set_term(d->screen);
    if (!isendwin()) endwin();
    delscreen(d->screen);
    fclose(d->in);
    fclose(d->out);
    delete d;
}

void TCursesTerm::leave()
{
    set_term(d->screen);
    if (!isendwin()) endwin();
    fflush(d->out);
}

void TCursesTerm::enter()
{
    set_term(d->screen);
    reset_prog_mode();
    makeRaw(d->inFd);
    clearok(stdscr, TRUE);
    refresh();
    fflush(d->out);
}

void TCursesTerm::resize(TPoint size)
{
    set_term(d->screen);
    if (size.x > 0 && size.y > 0) resizeterm(size.y, size.x);
}

TPoint TCursesTerm::size() const
{
    set_term(d->screen);
    return TPoint(COLS, LINES);
}

std::string TCursesTerm::str(const char* cap) const
{
    set_term(d->screen);
    const char* s = tigetstr(cap);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return std::string();
    return withoutPadding(s);
}

std::string TCursesTerm::param(const char* cap, int a, int b) const
{
    set_term(d->screen);
    const char* s = tigetstr(cap);
    if (s == nullptr || s == reinterpret_cast<char*>(-1)) return std::string();
    const char* r = tiparm(s, a, b);
    return r ? withoutPadding(r) : std::string();
}

bool TCursesTerm::flag(const char* cap) const
{
    set_term(d->screen);
    return tigetflag(cap) > 0;
}

int TCursesTerm::num(const char* cap) const
{
    set_term(d->screen);
    int n = tigetnum(cap);
    return n >= 0 ? n : -1;
}

// ncurses keeps one block of settings for terminals not yet opened for the
// whole life of the process; leak checkers (AddressSanitizer builds) are told
// it is not a leak of ours.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions()
{
    return "leak:new_prescr\n";
}
