// Error and memory messages shown in message boxes.
#pragma once
#include <string_view>

// An error box with Text and an OK button.
void ShowError(std::string_view text);
// "Stream Error" with the stream's Status and ErrorInfo, as an error box.
void ShowStreamError(int status, int errorInfo);
// False, after telling the user, when memory is low.
bool MemoryOK();
