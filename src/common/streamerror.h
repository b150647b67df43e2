// The texts of stream and file errors: the "Stream Error" codes, and what
// went wrong with which file, in words.
#pragma once
#include "tv/stream/status.h"

#include <string>

class TStream;
struct TSafeWriteResult;

// "Stream Error\r\nStatus = S\r\nErrorInfo = E ($HHHH)": both numbers taken
// as 16-bit signed integers, HHHH the four hex digits of ErrorInfo.
std::string StreamErrorText(int status, int errorInfo);

// Words followed by the "Stream Error" codes on the next lines.
std::string WithStreamErrorCodes(const std::string& words, int status, int errorInfo);

// What a stream's failure was: its status, error info, the byte offset where
// it happened and whether that was a read past the end.
struct TStreamFault {
    int status = stOk;
    int errorInfo = 0;
    long pos = 0;
    bool atEnd = false;
};
TStreamFault StreamFaultOf(const TStream& s);

// A system error number in words, starting in lower case ("permission denied").
std::string SystemErrorText(int err);

// What went wrong reading FileName, in words: "Cannot open plan.DLG:
// permission denied", "plan.DLG is damaged: unknown object type 409 at byte
// 1234", "plan.DLG is damaged: cut short at byte 50" ...
std::string ReadFaultText(const std::string& fileName, const TStreamFault& f);
// The same followed by the "Stream Error" codes.
std::string ReadErrorText(const std::string& fileName, const TStreamFault& f);

// Why a safe write failed, in words: "no space left on device", "permission
// denied" ... (without the file's name).
std::string SaveFaultReason(const TSafeWriteResult& r);
// Why a safe write of Name failed, in words: "Cannot write plan.DLG: no space
// left on device", "Cannot make the backup plan.BKP: permission denied;
// plan.DLG was not saved" ...
std::string SaveFaultText(const std::string& name, const TSafeWriteResult& r);
// The same followed by the "Stream Error" codes.
std::string SaveErrorText(const std::string& name, const TSafeWriteResult& r);
