// The designer's version, as the About box and --version show it.
#pragma once

inline constexpr const char* TalvexVersion = "4.00";
