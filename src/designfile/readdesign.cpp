#include "designfile/readdesign.h"

#include "designstate/designstate.h"
#include "common/messages.h"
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

TDesignDialog* ReadDesignQuietly(const std::string& name, bool withCounter, TDesignReadFault& fault)
{
    fault = TDesignReadFault{};
    TDesignDialog* dialog = nullptr;
    bool readable = true;
    ushort counter = FieldCounter;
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
        fault.stream = StreamFaultOf(s);
    }
    if (!readable) fault.result = TDesignReadResult::notReadable;
    if (fault.stream.status != stOk) {
        if (dialog) TObject::destroy(dialog);
        fault.result = TDesignReadResult::streamError;
        return nullptr;
    }
    if (dialog && withCounter) FieldCounter = counter;
    return dialog;
}

TDesignDialog* ReadDesignFile(const std::string& name, bool withCounter, TDesignReadResult* result)
{
    TDesignReadFault fault;
    TDesignDialog* dialog = ReadDesignQuietly(name, withCounter, fault);
    if (result) *result = fault.result;
    if (fault.result == TDesignReadResult::notReadable) ShowError(name + " not readable as a dialog box");
    if (fault.result == TDesignReadResult::streamError) ShowStreamError(name, fault.stream);
    return dialog;
}

std::string DesignReadProblem(const std::string& name, const TDesignReadFault& fault)
{
    switch (fault.result) {
    case TDesignReadResult::ok: return {};
    case TDesignReadResult::notReadable: return name + " not readable as a dialog box";
    case TDesignReadResult::streamError: return ReadFaultText(name, fault.stream);
    }
    return {};
}
