// A picture compiled into a small matching program and run over an input
// text. Every way the picture can match is followed at once (one thread per
// program position), so matching takes time proportional to the input length
// times the program size, whatever the picture, and never backtracks.
// Where several ways match, the earlier alternative wins and repetitions and
// optional parts take as much as they can; the winning way decides how the
// characters are changed (upper-casing, the picture's own case for literals).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "tv/base/types.h"

// Result of matching an input against a picture.
enum TPicResult {
    prComplete,     // the input is a complete entry
    prIncomplete,   // the input can still become complete
    prEmpty,        // the input is empty
    prError,        // the input can never match
    prSyntax,       // the picture itself is bad
    prAmbiguous,    // complete, though more input could follow (reported as prComplete)
    prIncompNoFill  // incomplete with no literal to fill in (reported as prIncomplete)
};

class TPictureProgram {
public:
    // Longest input a picture checks (a Pascal string); longer input is an error.
    static constexpr std::size_t maxInput = 255;
    // Pictures whose program would be larger than this are refused as bad.
    static constexpr std::size_t maxProgram = 16384;

    explicit TPictureProgram(std::string_view pic = {});

    bool isValid() const { return ok; }

    // Matches input. Changes the characters of input as the picture says and,
    // with autoFill, appends the literal characters that must come next while
    // the input is incomplete. Returns prComplete, prIncomplete, prEmpty,
    // prError or prSyntax; input is left unchanged on prError and prSyntax.
    TPicResult match(std::string& input, bool autoFill) const;

    // Like match, but keeps prAmbiguous apart from prComplete and
    // prIncompNoFill apart from prIncomplete.
    TPicResult matchDetailed(std::string& input, bool autoFill) const;

private:
    enum class Op : uchar { Digit, Letter, LetterUp, AnyUp, Any, Literal, Split, Jmp, Match };
    struct Instr {
        Op op;
        char ch = 0;
        int x = 0; // Split: preferred next; Jmp: target
        int y = 0; // Split: other next
    };
    std::vector<Instr> prog;
    bool ok = false;

    friend class PictureCompiler;
    static bool accepts(const Instr& in, char c);
    static char transform(const Instr& in, char c);
};
