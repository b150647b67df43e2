// Writes the help context names of a compiled help source as C++ constants.
#pragma once

#include "help_model.h"

#include <string>
#include <vector>

namespace talvex::helpc {

// A header with one `constexpr unsigned short` per topic name, in source order.
std::string makeHelpContextHeader(const std::vector<THelpTopicName>& names);

}  // namespace talvex::helpc
