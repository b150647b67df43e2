/*
 * Reads design files through ReadDesign and sorts the outcome into three kinds. ReadDesignQuietly
 * only records it, ReadDesignFile reports it in message boxes, and DesignReadProblem turns it into
 * text.
 */
#include "designfile/readdesign.h"

#include "designstate/designstate.h"
#include "common/messages.h"
#include "design/designdialog.h"
#include "designfile/designbytes.h"
#include "tv/stream/bufstream.h"

TDesignDialog* ReadDesignQuietly(const std::string& name, bool withCounter, TDesignReadFault& fault)
{
    fault = TDesignReadFault{};
    TDesignDialog* dialog = nullptr;
    bool readable = true;
    // Reads into a copy, so FieldCounter changes only when a whole design came back.
    ushort counter = FieldCounter;
    {
        // Read-only, so that a design the user may not change still opens.
        TBufStream s(name, stOpenRead, 512);
        dialog = ReadDesign(s, withCounter, counter, readable);
        // Taken while the stream is open; the block's end closes the file before any error is
        // handled.
        fault.stream = StreamFaultOf(s);
    }
    if (!readable) fault.result = TDesignReadResult::notReadable;
    // A stream error overrides notReadable. For example, a foreign root followed by a read failure
    // reports the stream error.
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
    // Reached only for a value outside the enum.
    return {};
}
