/*
 * Application layer over TProgram. It supplies the standard status line, menu bar and desktop
 * factories, and suspends and resumes the screen around a shell session. It answers the tile and
 * cascade commands by arranging the desktop windows over the tile rectangle.
 */
#include "tv/app/program.h"
#include "tv/views/desktop.h"
#include "tv/views/eventqueue.h"
#include "tv/views/screen.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>

TApplication::TApplication()
    : TProgInit(&TApplication::initStatusLine, &TApplication::initMenuBar, &TApplication::initDeskTop)
{
}

TApplication::~TApplication() = default;

void TApplication::suspend() { TScreen::suspend(); }

void TApplication::resume()
{
    TScreen::resume();
    TEventQueue::clear();
}

// Shells on Linux know the command in lower case only.
void TApplication::writeShellMsg() { std::printf("Type \"exit\" to return...\n"); }

// Gives the terminal to the user's shell and takes it back when the shell ends.
void TApplication::dosShell()
{
    suspend();
    writeShellMsg();
    std::fflush(stdout);
    const char* shell = std::getenv("SHELL");
    // An unset or empty SHELL falls back to /bin/sh.
    if (!shell || !*shell) shell = "/bin/sh";
    pid_t pid = fork();
    if (pid == 0) {
        execl(shell, shell, static_cast<char*>(nullptr));
        // _exit keeps the child from flushing the parent's stdio buffers again when exec fails;
        // 127 is the usual status for a command that could not run.
        _exit(127);
    }
    if (pid > 0) {
        int status = 0;
        // waitpid is retried when a signal interrupts it, so the screen is not resumed while the
        // shell still runs.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    resume();
    // The terminal may have changed size during the shell, so the views are resized before the
    // redraw.
    screenResized();
    redraw();
}

TRect TApplication::getTileRect() { return deskTop->getExtent(); }

void TApplication::cascade()
{
    if (deskTop) deskTop->cascade(getTileRect());
}

void TApplication::tile()
{
    if (deskTop) deskTop->tile(getTileRect());
}

void TApplication::handleEvent(TEvent& event)
{
    TProgram::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmTile:
        tile();
        break;
    case cmCascade:
        cascade();
        break;
    default:
        // Other commands are left in the event for later handlers.
        return;
    }
    clearEvent(event);
}
