/*
 * Keeps a 256-bit set of commands, one bit per command, in 32 bytes; single commands outside
 * 0..255 are ignored by enable and disable and always reported as present, while whole sets
 * combine byte by byte.
 */
#include "tv/base/commandset.h"

#include <cstring>

TCommandSet::TCommandSet() { std::memset(cmds, 0, sizeof cmds); }

// Commands above 255 cannot be disabled, so they are always "in" the set.
bool TCommandSet::has(int cmd) const
{
    // Negative numbers also fall into this branch, so has(-1) is true as well.
    if (cmd < 0 || cmd > 255) return true;
    // The byte is cmd >> 3 and the bit is cmd & 7; for command 10 that is byte 1, mask 0x04.
    return (cmds[cmd >> 3] & (1 << (cmd & 7))) != 0;
}

void TCommandSet::enableCmd(int cmd)
{
    if (cmd >= 0 && cmd <= 255) cmds[cmd >> 3] |= static_cast<uchar>(1 << (cmd & 7));
}

void TCommandSet::disableCmd(int cmd)
{
    if (cmd >= 0 && cmd <= 255) cmds[cmd >> 3] &= static_cast<uchar>(~(1 << (cmd & 7)));
}

void TCommandSet::enableCmd(const TCommandSet& s)
{
    // Whole-set operations work on all 32 bytes at once, so they need no range checks.
    for (int i = 0; i < 32; ++i) cmds[i] |= s.cmds[i];
}

void TCommandSet::disableCmd(const TCommandSet& s)
{
    for (int i = 0; i < 32; ++i) cmds[i] &= static_cast<uchar>(~s.cmds[i]);
}

bool TCommandSet::isEmpty() const
{
    for (uchar c : cmds)
        if (c) return false;
    return true;
}

TCommandSet& TCommandSet::operator&=(const TCommandSet& s)
{
    for (int i = 0; i < 32; ++i) cmds[i] &= s.cmds[i];
    return *this;
}

TCommandSet& TCommandSet::operator|=(const TCommandSet& s)
{
    enableCmd(s);
    return *this;
}

bool operator==(const TCommandSet& a, const TCommandSet& b) { return std::memcmp(a.cmds, b.cmds, sizeof a.cmds) == 0; }
