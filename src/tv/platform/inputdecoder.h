// Turns the bytes a terminal sends into keys and mouse reports. Pure: it knows
// nothing about the terminal itself, so it can be fed from tests.
//
// Understood: printable ASCII and UTF-8 (converted to code page 437), control
// bytes, ESC prefixes for Alt, CSI and SS3 key sequences of xterm, vt220, the
// Linux console and rxvt (with modifier parameters), xterm modifyOtherKeys
// (CSI 27;mod;code ~), the kitty keyboard protocol (CSI code;mod u), SGR mouse
// reports (CSI < b;x;y M/m) and X10 mouse reports. Bracketed paste markers are
// dropped and the pasted text arrives as ordinary keys. Anything else that looks
// like a sequence is swallowed whole.
#pragma once
#include "tv/platform/backend.h"

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

class TInputDecoder {
public:
    // Adds bytes read from the terminal.
    void feed(const char* data, std::size_t length);
    // Takes the next decoded item; false when none is ready.
    bool get(TRawInput& out);
    bool hasInput() const { return !ready.empty(); }

    // True while the decoder holds the start of a sequence (a lone ESC, say)
    // and waits for the rest. The caller waits a short time for more bytes and
    // then calls flushPending().
    bool pending() const { return !held.empty(); }
    // The wait ran out: take the held bytes as they are (a lone ESC is Esc,
    // ESC + '[' is Alt-[, a cut-off sequence is dropped).
    void flushPending();

    // Mouse buttons held according to the reports seen so far.
    uchar mouseButtons() const { return buttons; }

private:
    std::deque<TRawInput> ready;
    std::string held;      // bytes not yet decoded
    bool skipping = false; // inside an over-long sequence, dropping until its final byte
    uchar buttons = 0;

    void decode(bool atEnd);
    std::size_t parseOne(const uchar* p, std::size_t n, bool atEnd);
    std::size_t parseEscape(const uchar* p, std::size_t n, bool atEnd, int mods);
    std::size_t parseCsi(const uchar* p, std::size_t n, bool atEnd, int mods);
    std::size_t parseSs3(const uchar* p, std::size_t n, bool atEnd, int mods);
    std::size_t parseUtf8(const uchar* p, std::size_t n, bool atEnd, int mods);
    void dispatchCsi(char prefix, const std::vector<std::vector<int>>& params, const std::string& inter,
                     uchar final, int mods);
    void tildeKey(int number, int mods);
    // One mouse report in SGR terms (b: button and modifier bits); x, y 0-based.
    void mouseReport(int b, int x, int y, bool release);
    void push(const TRawInput& in) { ready.push_back(in); }
};
