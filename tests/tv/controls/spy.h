// A view that records the broadcasts its owner passes round.
#pragma once
#include "tv/views/view.h"

#include <vector>

class BroadcastSpy : public TView {
public:
    struct Seen {
        ushort command;
        void* info;
    };
    // An empty rect and an event mask of evBroadcast alone keep the spy out of drawing, keys and
    // mouse.
    BroadcastSpy() : TView(TRect(0, 0, 0, 0)) { eventMask = evBroadcast; }
    void handleEvent(TEvent& event) override
    {
        if (event.what == evBroadcast) seen.push_back({event.message.command, event.message.infoPtr});
    }
    // Counts only broadcasts matching both the command and the infoPtr, so a test can tell which
    // view sent them.
    int count(ushort command, void* info) const
    {
        int n = 0;
        for (const Seen& s : seen)
            if (s.command == command && s.info == info) ++n;
        return n;
    }
    std::vector<Seen> seen;
};
