// The backend for a real terminal through ncursesw: raw keyboard, SGR mouse,
// UTF-8 output of code page 437 cells with minimal updates.
#pragma once
#include "tv/platform/backend.h"

#include <memory>
#include <string>

class TTerminalBackend : public TBackend {
public:
    // Bytes written to the terminal so far.
    virtual unsigned long long bytesWritten() const = 0;
};

// Runs on the given descriptors with the given terminal type (a pseudo-terminal
// in benchmarks and tests); null with a message in `error` when unusable.
std::unique_ptr<TTerminalBackend> createTerminalBackendOn(int inFd, int outFd, const char* term,
                                                          std::string& error);
