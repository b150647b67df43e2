// TCommandSet: a set of the commands 0..255 (the ones that can be disabled).
#pragma once
#include "tv/base/types.h"

class TCommandSet {
public:
    // A new set starts empty, with every bit clear.
    TCommandSet();
    bool has(int cmd) const;
    void enableCmd(int cmd);
    void disableCmd(int cmd);
    void enableCmd(const TCommandSet& s);
    void disableCmd(const TCommandSet& s);
    bool isEmpty() const;
    // The int forms go through enableCmd and disableCmd, so they silently ignore commands outside
    // 0..255.
    TCommandSet& operator+=(int cmd) { enableCmd(cmd); return *this; }
    TCommandSet& operator-=(int cmd) { disableCmd(cmd); return *this; }
    TCommandSet& operator+=(const TCommandSet& s) { enableCmd(s); return *this; }
    TCommandSet& operator-=(const TCommandSet& s) { disableCmd(s); return *this; }
    TCommandSet& operator&=(const TCommandSet& s);
    TCommandSet& operator|=(const TCommandSet& s);
    // Equality compares all 32 bytes, so two sets are equal exactly when they hold the same
    // commands 0..255.
    friend bool operator==(const TCommandSet& a, const TCommandSet& b);
    friend bool operator!=(const TCommandSet& a, const TCommandSet& b) { return !(a == b); }

private:
    // Command c is bit c & 7 of byte c >> 3; 32 bytes give 256 bits.
    uchar cmds[32];
};
