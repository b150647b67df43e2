// Signal handling for the terminal backend: the terminal is given back
// whatever way the program ends (SIGINT, SIGTERM, SIGHUP, crashes) and while
// it is stopped (SIGTSTP); SIGWINCH and the return from a stop become a byte
// in a pipe that waitInput can poll.
#pragma once
#include <string>
#include <termios.h>

class TTermSignals {
public:
    // Installs the handlers. Before a fatal signal takes its course or the
    // program stops, `restore` is written to outFd and `saved` set on inFd;
    // when it continues, `raw` is set again and `enter` written. One instance
    // at a time.
    TTermSignals(int inFd, int outFd, const termios& saved, const termios& raw, const std::string& restore,
                 const std::string& enter);
    ~TTermSignals();
    TTermSignals(const TTermSignals&) = delete;
    TTermSignals& operator=(const TTermSignals&) = delete;

    bool ok() const { return installed; }
    // Whether a fatal signal should restore the terminal (off while suspended).
    void setActive(bool active);
    // Read end of the resize pipe; takeResize() empties it and tells whether
    // a SIGWINCH came or the program continued after a stop (both mean: the
    // screen must be drawn anew).
    int resizeFd() const;
    bool takeResize();

private:
    bool installed = false;
};
