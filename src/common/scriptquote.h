// The quoting of strings written into script files.
#pragma once
#include <string>
#include <string_view>

// S with every backslash doubled, then a backslash put before every double
// quote, all enclosed in double quotes; the result is cut at 255 characters.
std::string QuoteScriptString(std::string_view s);
