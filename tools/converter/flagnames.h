// Turbo Vision's flag words spelled as the names of their bits. The names are
// the same in Pascal and C++; a language gives the operator that joins them
// and the form of a hexadecimal number.
#pragma once
#include <cstdint>
#include <string>

namespace converter {

struct TFlagSyntax {
    const char* join;      // " | " or " or "
    const char* hexPrefix; // "0x" or "$"
    bool gfFixed;          // the language's Turbo Vision names grow-mode bit 0x20
};

extern const TFlagSyntax cppFlags;
extern const TFlagSyntax pascalFlags;

// The flag words a generated view is given.
enum class TFlagWord {
    options,        // ofSelectable ... (zero: 0)
    eventMask,      // evMouseDown ... (zero: 0)
    growMode,       // gfGrowLoX ... (zero: 0)
    windowFlags,    // wfMove ... (zero: 0)
    buttonFlags,    // bfDefault ... (zero: bfNormal)
    inputLongFlags, // ilHex ... (zero: 0)
};

// The names of the bits joined; bits without a name, or the whole word when
// nothing is set, as the language writes numbers: multi-bit names first
// (ofCentered before ofCenterX), what is left over in hexadecimal.
std::string FlagNames(TFlagWord word, unsigned bits, const TFlagSyntax& syntax);

// cfOneBit ... for the four layouts of multi-state check boxes, else the
// number in hexadecimal.
std::string MultiFlagsName(std::uint16_t flags, const TFlagSyntax& syntax);
// dpBlueDialog, dpCyanDialog, dpGrayDialog.
std::string PaletteName(int palette);

// "0x001E" / "$001E": Value with at least Digits hexadecimal digits.
std::string HexNumber(unsigned value, int digits, const TFlagSyntax& syntax);

} // namespace converter
