#include "designstate/designchange.h"

#include "designstate/designstate.h"

namespace {
bool pending = false;
TChangeKind pendingKind = TChangeKind::step;
} // namespace

void DesignChanged(TChangeKind kind)
{
    Modified = true;
    // A run of key moves stays one only while nothing else joins it.
    if (pending && pendingKind != kind) pendingKind = TChangeKind::step;
    else pendingKind = kind;
    pending = true;
}

bool DesignChangePending() { return pending; }

TChangeKind PendingChangeKind() { return pendingKind; }

void ClearPendingChange()
{
    pending = false;
    pendingKind = TChangeKind::step;
}
