// The text of the "Stream Error" report.
#pragma once
#include <string>

// "Stream Error\r\nStatus = S\r\nErrorInfo = E ($HHHH)": both numbers taken
// as 16-bit signed integers, HHHH the four hex digits of ErrorInfo.
std::string StreamErrorText(int status, int errorInfo);
