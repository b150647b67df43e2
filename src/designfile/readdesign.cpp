#include "designfile/readdesign.h"

#include "designstate/designstate.h"
#include "common/messages.h"
#include "common/streamerror.h"
#include "design/designdialog.h"
#include "tv/stream/bufstream.h"

namespace {
void dispose(TStreamable* obj)
{
    if (auto* o = dynamic_cast<TObject*>(obj))
        TObject::destroy(o);
    else
        delete obj;
}
} // namespace

TDesignDialog* ReadDesignFile(const std::string& name, bool withCounter, TDesignReadResult* result)
{
    TDesignReadResult ignored;
    if (!result) result = &ignored;
    TDesignDialog* dialog = nullptr;
    bool readable = true;
    ushort counter = FieldCounter;
    TStreamFault fault;
    {
        // Read-only, so that a design the user may not change still opens.
        TBufStream s(name, stOpenRead, 512);
        const auto signature = static_cast<std::uint32_t>(s.readLong());
        if (s.status == stOk) {
            if (signature < DesignSignatureBase ||
                signature > DesignSignatureBase + static_cast<std::uint32_t>(DesignFileVersionWritten)) {
                readable = false;
            } else {
                DesignFileVersion = static_cast<int>(signature - DesignSignatureBase);
                TStreamable* root = s.get();
                dialog = dynamic_cast<TDesignDialog*>(root);
                if (root && !dialog) dispose(root);
                if (s.status == stOk && !dialog) readable = false;
                if (dialog && withCounter) counter = DesignFileVersion > 0 ? s.readWord() : 100;
            }
        }
        fault = StreamFaultOf(s);
    }
    *result = TDesignReadResult::ok;
    if (!readable) {
        ShowError(name + " not readable as a dialog box");
        *result = TDesignReadResult::notReadable;
    }
    if (fault.status != stOk) {
        ShowStreamError(name, fault);
        if (dialog) TObject::destroy(dialog);
        *result = TDesignReadResult::streamError;
        return nullptr;
    }
    if (dialog && withCounter) FieldCounter = counter;
    return dialog;
}
