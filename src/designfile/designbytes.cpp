/*
 * Writes and reads a design as one stream: a signature that carries the version, the dialog
 * object, then the field counter. DesignBytes and DesignFromBytes run the same code over a memory
 * stream, so copies held in memory match files byte for byte. ReadDesign sets the global
 * DesignFileVersion before the dialog is read.
 */
#include "designfile/designbytes.h"

#include "design/designdialog.h"
#include "designfile/readdesign.h"
#include "designstate/designstate.h"
#include "tv/stream/memstream.h"

#include <cstdint>

namespace {
// The root read from a stream need not be a TObject, so disposal picks the matching way.
void dispose(TStreamable* obj)
{
    if (auto* o = dynamic_cast<TObject*>(obj))
        TObject::destroy(o);
    else
        delete obj;
}
} // namespace

void WriteDesign(TStream& s, TDesignDialog* dialog, ushort fieldCounter)
{
    s.writeLong(static_cast<int32>(DesignSignatureBase + DesignFileVersionWritten));
    s.put(dialog);
    s.writeWord(fieldCounter);
}

std::vector<uchar> DesignBytes(TDesignDialog* dialog, ushort fieldCounter)
{
    TMemoryStream s;
    WriteDesign(s, dialog, fieldCounter);
    return s.bytes();
}

TDesignDialog* ReadDesign(TStream& s, bool withCounter, ushort& fieldCounter, bool& readable)
{
    readable = true;
    // Unsigned, so a negative long becomes a large value and fails the upper bound. For example,
    // base + 3 is version 3, and base + 4 is not readable.
    const auto signature = static_cast<std::uint32_t>(s.readLong());
    if (s.status != stOk) return nullptr;
    if (signature < DesignSignatureBase ||
        signature > DesignSignatureBase + static_cast<std::uint32_t>(DesignFileVersionWritten)) {
        readable = false;
        return nullptr;
    }
    DesignFileVersion = static_cast<int>(signature - DesignSignatureBase);
    TStreamable* root = s.get();
    auto* dialog = dynamic_cast<TDesignDialog*>(root);
    if (root && !dialog) dispose(root);
    // A null or foreign root while the stream is still fine means the bytes hold no design dialog.
    // A stream error alone leaves readable true.
    if (s.status == stOk && !dialog) readable = false;
    if (dialog && withCounter) fieldCounter = DesignFileVersion > 0 ? s.readWord() : 100;
    // A failed counter read also discards the dialog, so callers never get a half-read design.
    if (dialog && s.status != stOk) {
        TObject::destroy(dialog);
        dialog = nullptr;
    }
    return dialog;
}

TDesignDialog* DesignFromBytes(const std::vector<uchar>& bytes, ushort& fieldCounter)
{
    TMemoryStream s(bytes);
    bool readable = true;
    ushort counter = fieldCounter;
    TDesignDialog* dialog = ReadDesign(s, true, counter, readable);
    // The caller's counter changes only when a dialog came back.
    if (dialog) fieldCounter = counter;
    return dialog;
}
