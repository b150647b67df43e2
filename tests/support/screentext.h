// Finding a text on the screen: a message wrapped over the lines of a box
// is found by its printable characters, blanks, frame and pattern
// characters left out.
#pragma once
#include <string>
#include <string_view>

inline std::string squeeze(std::string_view s)
{
    std::string r;
    for (unsigned char c : s)
        if (c > ' ' && c < 0x80) r += static_cast<char>(c);
    return r;
}

inline bool shows(const std::string& screen, std::string_view text)
{
    return squeeze(screen).find(squeeze(text)) != std::string::npos;
}
