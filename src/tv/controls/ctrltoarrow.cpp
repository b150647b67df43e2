#include "tv/controls/ctrltoarrow.h"

#include "tv/base/keys.h"

#include <cstddef>

ushort ctrlToArrow(ushort keyCode)
{
    static const uchar ctrlCodes[] = {0x13, 0x04, 0x05, 0x18, 0x01, 0x06, 0x07, 0x16, 0x12, 0x03, 0x08};
    static const ushort arrowCodes[] = {kbLeft, kbRight, kbUp, kbDown, kbHome, kbEnd,
                                        kbDel,  kbIns,   kbPgUp, kbPgDn, kbBack};
    // Only a key whose character is the control code counts (Ctrl-H, not Alt-H).
    uchar c = static_cast<uchar>(keyCode & 0xFF);
    for (size_t i = 0; i < sizeof(ctrlCodes); ++i)
        if (c == ctrlCodes[i]) return arrowCodes[i];
    return keyCode;
}
