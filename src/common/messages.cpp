/*
 * Wraps message boxes for errors, turns stream faults into worded text, and refuses operations
 * when memory is low.
 */
#include "common/messages.h"

#include "common/streamerror.h"
#include "tv/app/program.h"
#include "tv/dialogs/msgbox.h"

void ShowError(std::string_view text) { messageBox(text, mfError | mfOKButton); }

void ShowStreamError(int status, int errorInfo) { ShowError(StreamErrorText(status, errorInfo)); }

void ShowStreamError(const std::string& fileName, const TStreamFault& fault)
{
    ShowError(ReadErrorText(fileName, fault));
}

bool MemoryOK()
{
    // The check is made before the operation starts, so the caller can stop.
    if (TProgram::lowMemory()) {
        ShowError("Insufficient memory for this operation.");
        return false;
    }
    return true;
}
