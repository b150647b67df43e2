// TExtras: the six free "extra" strings that the dialog and every control
// carry into the script. An empty string stands for a nil one.
#pragma once
#include <array>
#include <string>

class TStream;

struct TExtras {
    std::array<std::string, 6> strings;

    void Clear()
    {
        for (auto& s : strings) s.clear();
    }
};

// Six strings with TStream::readStr / writeStr, in order 1 to 6.
void ReadExtras(TStream& s, TExtras& extras);
void WriteExtras(TStream& s, const TExtras& extras);
// Drops the six strings (they become empty).
inline void FreeExtras(TExtras& extras) { extras.Clear(); }
