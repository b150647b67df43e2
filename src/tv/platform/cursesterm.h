// The little the terminal backend needs from ncurses: terminal setup in raw
// mode through newterm, leaving and re-entering curses mode, and terminfo
// capabilities. Keys are not read through ncurses and nothing is drawn with it.
#pragma once
#include "tv/base/point.h"

#include <memory>
#include <string>

class TCursesTerm {
public:
    // Sets the terminal on the given descriptors up; null with a message in
    // `error` when ncurses cannot use it.
    static std::unique_ptr<TCursesTerm> open(int inFd, int outFd, const char* term, std::string& error);
    ~TCursesTerm();
    TCursesTerm(const TCursesTerm&) = delete;
    TCursesTerm& operator=(const TCursesTerm&) = delete;

    // Gives the terminal back (shell mode, main screen) and takes it again.
    void leave();
    void enter();
    // Tells ncurses the new size after the terminal was resized.
    void resize(TPoint size);
    // The size as ncurses found it (used when the window size cannot be asked).
    TPoint size() const;

    // Terminfo: string capability ("" when absent), with parameters, flag, number (-1 when absent).
    std::string str(const char* cap) const;
    std::string param(const char* cap, int a, int b = 0) const;
    bool flag(const char* cap) const;
    int num(const char* cap) const;

private:
    TCursesTerm() = default;
    struct Data;
    Data* d = nullptr;
};
