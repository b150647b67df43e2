// Error and memory messages shown in message boxes.
#pragma once
#include <string>
#include <string_view>

struct TStreamFault;

// An error box with Text and an OK button.
void ShowError(std::string_view text);
// "Stream Error" with the stream's Status and ErrorInfo, as an error box.
void ShowStreamError(int status, int errorInfo);
// What went wrong reading FileName, in words, followed by the "Stream Error"
// codes, as an error box.
void ShowStreamError(const std::string& fileName, const TStreamFault& fault);
// False, after telling the user, when memory is low.
bool MemoryOK();
