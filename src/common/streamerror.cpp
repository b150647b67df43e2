#include "common/streamerror.h"

#include <cstdint>

#include "common/strings.h"

std::string StreamErrorText(int status, int errorInfo)
{
    const auto s = static_cast<std::int16_t>(status);
    const auto e = static_cast<std::int16_t>(errorInfo);
    return "Stream Error\r\nStatus = " + std::to_string(s) + "\r\nErrorInfo = " + std::to_string(e) +
           " ($" + HexWord(static_cast<std::uint16_t>(e)) + ")";
}
