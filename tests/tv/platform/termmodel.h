// A small model of an ANSI terminal for the screen writer's tests: it applies
// the bytes the writer sends (printable UTF-8, CR, cursor position and
// forward, SGR, repeat, insert and delete characters) to a grid of cells.
#pragma once
#include <string>
#include <vector>

class TermModel {
public:
    // One screen position: ch holds the UTF-8 bytes of one character, and sgr holds the joined
    // attribute parameters.
    struct Cell {
        std::string ch = " ";
        std::string sgr; // the attributes in effect when it was written
        // Blank cells compare only what shows on a blank: the background plus reverse and blink,
        // as bg extracts them. A space written under another foreground or bold still matches,
        // while other cells must match their attributes exactly.
        bool operator==(const Cell& o) const { return ch == o.ch && (ch == " " ? bg(sgr) == bg(o.sgr) : sgr == o.sgr); }
    };

    // Cells are row-major, w times h, all starting as blanks with no attributes.
    TermModel(int w, int h) : w(w), h(h), cells(static_cast<std::size_t>(w) * h) {}

    // Applies bytes; false (with `error` set) on a sequence it does not know
    // or a write past the screen.
    bool apply(const std::string& bytes)
    {
        std::size_t i = 0;
        while (i < bytes.size()) {
            const unsigned char c = static_cast<unsigned char>(bytes[i]);
            if (c == '\r') {
                x = 0;
                pending = false;
                ++i;
            } else if (c == 0x1b) {
                // Only CSI sequences (ESC followed by '[') are understood.
                if (i + 1 >= bytes.size() || bytes[i + 1] != '[') return fail("lone ESC");
                std::size_t j = i + 2;
                std::string params;
                while (j < bytes.size() && ((bytes[j] >= '0' && bytes[j] <= '9') || bytes[j] == ';')) params += bytes[j++];
                if (j >= bytes.size()) return fail("cut sequence");
                if (!control(bytes[j], params)) return false;
                i = j + 1;
            } else if (c < 0x20) {
                return fail("control character");
            } else {
                // Character length comes from the UTF-8 lead byte: below 0x80 one byte, below 0xE0
                // two, below 0xF0 three, otherwise four.
                std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
                if (!print(bytes.substr(i, len))) return false;
                i += len;
            }
        }
        return true;
    }

    const Cell& at(int cx, int cy) const { return cells[static_cast<std::size_t>(cy) * w + cx]; }
    std::string error;

private:
    int w, h, x = 0, y = 0;
    // This is deferred wrap, as on real terminals: printing in the last column leaves x there, and
    // only the next print moves to the next row. CR, H, C and the edit commands cancel it.
    bool pending = false; // the cursor waits at the right margin to wrap
    std::vector<Cell> cells;
    // sgr is the joined current attributes; last is the last printed character, which 'b' repeats.
    std::string sgr, last;

    static std::string bg(const std::string& sgr)
    {
        std::string b;
        for (std::size_t p = 0; p < sgr.size();) {
            std::size_t q = sgr.find(';', p);
            std::string n = sgr.substr(p, q == std::string::npos ? std::string::npos : q - p);
            // Keeps the last two-digit parameter beginning with 4 (a background) and appends
            // reverse and blink settings; for example, "97;44;7" gives "44,7".
            if (n.size() == 2 && n[0] == '4') b = n;
            if (n == "7" || n == "27" || n == "5" || n == "25") b += "," + n;
            p = q == std::string::npos ? sgr.size() : q + 1;
        }
        return b;
    }
    bool fail(const std::string& why)
    {
        error = why;
        return false;
    }
    Cell& cell(int cx, int cy) { return cells[static_cast<std::size_t>(cy) * w + cx]; }
    bool print(const std::string& ch)
    {
        if (pending) {
            // Wrapping from the bottom row would scroll, which the model treats as an error.
            if (y + 1 >= h) return fail("write would scroll");
            x = 0;
            ++y;
            pending = false;
        }
        cell(x, y) = Cell{ch, sgr};
        last = ch;
        if (x + 1 < w)
            ++x;
        else
            pending = true;
        return true;
    }
    // Returns the index-th semicolon-separated parameter, or dflt when it is missing or empty; for
    // "2;4", index 1 gives 4 and index 2 gives dflt.
    static int number(const std::string& params, int index, int dflt)
    {
        std::size_t p = 0;
        for (int k = 0; k < index; ++k) {
            p = params.find(';', p);
            if (p == std::string::npos) return dflt;
            ++p;
        }
        std::size_t q = params.find(';', p);
        std::string n = params.substr(p, q == std::string::npos ? std::string::npos : q - p);
        return n.empty() ? dflt : std::stoi(n);
    }
    bool control(char final, const std::string& params)
    {
        switch (final) {
        case 'H':
            // Parameters are 1-based row;column, each defaulting to 1, so a bare ESC[H goes to (0,
            // 0).
            y = number(params, 0, 1) - 1;
            x = number(params, 1, 1) - 1;
            pending = false;
            if (x < 0 || y < 0 || x >= w || y >= h) return fail("position off the screen");
            return true;
        case 'C':
            // Forward moves stop at the last column.
            x = std::min(w - 1, x + number(params, 0, 1));
            pending = false;
            return true;
        case 'm':
            // Keeps the parameters in effect, later ones replacing earlier ones of their kind.
            for (int k = 0;; ++k) {
                const int n = number(params, k, -1);
                // Stops at the first missing parameter after the first; an empty "m" still applies
                // 0, a full reset.
                if (n < 0 && k > 0) break;
                setSgr(n < 0 ? 0 : n);
                if (n < 0) break;
            }
            return true;
        case 'b':
            // Repeats go through print, so a repeat crossing the right margin wraps like ordinary
            // output.
            for (int k = number(params, 0, 1); k > 0; --k)
                if (!print(last)) return false;
            return true;
        case '@':
        case 'P': {
            // The count is clamped to the columns from the cursor to the right edge; freed cells
            // become blanks with the current attributes.
            const int n = std::min(number(params, 0, 1), w - x);
            std::vector<Cell> row(cells.begin() + static_cast<long>(y) * w, cells.begin() + static_cast<long>(y + 1) * w);
            if (final == '@') {
                for (int cx = w - 1; cx >= x + n; --cx) row[cx] = row[cx - n];
                for (int cx = x; cx < x + n; ++cx) row[cx] = Cell{" ", sgr};
            } else {
                for (int cx = x; cx < w - n; ++cx) row[cx] = row[cx + n];
                for (int cx = w - n; cx < w; ++cx) row[cx] = Cell{" ", sgr};
            }
            std::copy(row.begin(), row.end(), cells.begin() + static_cast<long>(y) * w);
            pending = false;
            return true;
        }
        default:
            return fail(std::string("unknown sequence ") + final);
        }
    }
    void setSgr(int n)
    {
        if (n == 0) {
            // Six slots: foreground, background, bold, underline, blink and reverse. 0 clears them
            // all and 22, 24, 25 and 27 clear one each, while numbers outside these ranges are
            // ignored.
            state.assign(6, "");
        } else if ((n >= 30 && n <= 37) || (n >= 90 && n <= 97)) {
            state[0] = std::to_string(n);
        } else if (n >= 40 && n <= 47) {
            state[1] = std::to_string(n);
        } else if (n == 1 || n == 22) {
            state[2] = n == 1 ? "1" : "";
        } else if (n == 4 || n == 24) {
            state[3] = n == 4 ? "4" : "";
        } else if (n == 5 || n == 25) {
            state[4] = n == 5 ? "5" : "";
        } else if (n == 7 || n == 27) {
            state[5] = n == 7 ? "7" : "";
        }
        // Rebuilds sgr in slot order, so after "0;44;97" it reads "97;44" regardless of the order
        // the parameters came in.
        sgr.clear();
        for (const std::string& s : state)
            if (!s.empty()) sgr += (sgr.empty() ? "" : ";") + s;
    }
    std::vector<std::string> state = std::vector<std::string>(6);
};
