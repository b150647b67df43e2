#include "help_header.h"

namespace talvex::helpc {

std::string makeHelpContextHeader(const std::vector<THelpTopicName>& names)
{
    std::string out =
        "// Help context numbers of the help topics. Written by talvex-helpc; do not edit.\n"
        "#pragma once\n\n";
    for (const auto& n : names)
        out += "constexpr unsigned short " + n.name + " = " + std::to_string(n.number) + ";\n";
    return out;
}

}  // namespace talvex::helpc
