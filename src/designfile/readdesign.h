// Reading a design file (.DLG): the signature with the version, the design
// dialog as one stream object, and from version 1 on the field counter.
#pragma once
#include "common/streamerror.h"

#include <cstdint>
#include <string>

class TDesignDialog;

// The signature of a version 0 file; version n files hold this plus n.
constexpr std::uint32_t DesignSignatureBase = 0x1234ABCD;
// The version this program writes.
constexpr int DesignFileVersionWritten = 3;

// How a design file read ended.
enum class TDesignReadResult { ok, notReadable, streamError };

// How a design file read ended, with what the stream said after a stream
// error.
struct TDesignReadFault {
    TDesignReadResult result = TDesignReadResult::ok;
    TStreamFault stream;
};

// Reads the design dialog stored in Name as ReadDesignFile does (the file is
// opened read-only), without telling anybody: Fault says what went wrong.
TDesignDialog* ReadDesignQuietly(const std::string& name, bool withCounter, TDesignReadFault& fault);

// What went wrong in words, naming the file: "NAME not readable as a dialog
// box", "Cannot open NAME: no such file or directory", "NAME is damaged: cut
// short at byte 300" (ReadFaultText). Empty when nothing did.
std::string DesignReadProblem(const std::string& name, const TDesignReadFault& fault);

// Reads the design dialog stored in Name, with the field counter when
// WithCounter is set (a version 0 file sets it to 100). DesignFileVersion is
// the file's version while the dialog is read; the file is opened read-only.
// A bad signature, a stored object that is not a design dialog, or a stream
// error (named with the file and the reason, "Cannot open plan.DLG:
// permission denied", "plan.DLG is damaged: ...", and the codes) is reported
// in a message box and gives null; the field counter is then unchanged. Result,
// when given, tells which of these happened.
TDesignDialog* ReadDesignFile(const std::string& name, bool withCounter, TDesignReadResult* result = nullptr);
