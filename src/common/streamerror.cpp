/*
 * Builds the error texts: the raw "Stream Error" code block, and worded read and save messages
 * that pick a phrase from the stream status and the system error number. Each worded text has a
 * variant that appends the code block below it. StreamFaultOf copies a stream's fault fields into
 * a TStreamFault for later reporting.
 */
#include "common/streamerror.h"

#include "common/strings.h"
#include "tv/stream/registry.h"
#include "tv/stream/safefile.h"
#include "tv/stream/stream.h"

#include <cstdint>
#include <cstring>

std::string StreamErrorText(int status, int errorInfo)
{
    // Taking 16 bits shows 65535 as -1, with the hex $FFFF.
    const auto s = static_cast<std::int16_t>(status);
    const auto e = static_cast<std::int16_t>(errorInfo);
    return "Stream Error\r\nStatus = " + std::to_string(s) + "\r\nErrorInfo = " + std::to_string(e) +
           " ($" + HexWord(static_cast<std::uint16_t>(e)) + ")";
}

TStreamFault StreamFaultOf(const TStream& s) { return {s.status, s.errorInfo, s.errorPos, s.errorAtEnd}; }

std::string SystemErrorText(int err)
{
    std::string text = std::strerror(err);
    // The first letter is lower-cased only when the second is not also a capital: "Permission
    // denied" becomes "permission denied", while a text starting with two capitals keeps its case.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' && !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

namespace {
std::string atByte(long pos) { return " at byte " + std::to_string(pos); }

std::string damaged(const std::string& fileName, const std::string& what) { return fileName + " is damaged: " + what; }

} // namespace

std::string WithStreamErrorCodes(const std::string& words, int status, int errorInfo)
{
    return words + "\r\n" + StreamErrorText(status, errorInfo);
}

std::string ReadFaultText(const std::string& fileName, const TStreamFault& f)
{
    switch (f.status) {
    case stInitError:
        return "Cannot open " + fileName + ": " + SystemErrorText(f.errorInfo);
    case stReadError:
        // A read error without a system error number counts as bad data, called "cut short" when
        // the read went past the end and "wrong data" otherwise.
        if (f.errorInfo != 0) return "Cannot read " + fileName + ": " + SystemErrorText(f.errorInfo);
        return damaged(fileName, (f.atEnd ? "cut short" : "wrong data") + atByte(f.pos));
    case stGetError:
        // A registered type failing here was nested too deeply to be read.
        if (findLoader(static_cast<ushort>(f.errorInfo)) != nullptr)
            return damaged(fileName, "objects nested too deeply" + atByte(f.pos));
        return damaged(fileName, "unknown object type " + std::to_string(f.errorInfo) + atByte(f.pos));
    case stError:
        return damaged(fileName, "a position outside the file" + atByte(f.pos));
    default:
        // Any other status gives only the plain sentence, without a reason.
        return "Cannot read " + fileName;
    }
}

std::string ReadErrorText(const std::string& fileName, const TStreamFault& f)
{
    return WithStreamErrorCodes(ReadFaultText(fileName, f), f.status, f.errorInfo);
}

std::string SaveFaultReason(const TSafeWriteResult& r)
{
    // A put error is reported as an unstorable object, whatever its error info.
    if (r.status == stPutError) return "an object that cannot be stored";
    if (r.errorInfo != 0) return SystemErrorText(r.errorInfo);
    return "write error";
}

std::string SaveFaultText(const std::string& name, const TSafeWriteResult& r)
{
    const std::string why = SaveFaultReason(r);
    // When the backup step fails, the text names the backup file and says that the main file was
    // not saved.
    if (r.step == TSafeWriteStep::backup)
        return "Cannot make the backup " + r.fileName + ": " + why + "; " + name + " was not saved";
    return "Cannot write " + name + ": " + why;
}

std::string SaveErrorText(const std::string& name, const TSafeWriteResult& r)
{
    return WithStreamErrorCodes(SaveFaultText(name, r), r.status, r.errorInfo);
}
