// Helpers of the lemnax tests: the Pascal fixture scripts, beside the
// korvun tests' helpers for files, damaged scripts and temporary directories.
#pragma once
#include "korvun/korvun_support.h"

namespace lemnaxtest {

using namespace korvuntest;

inline fs::path lemnaxDir() { return fs::path(TALVEX_TOOLS_TEST_DIR) / "lemnax"; }
inline fs::path pascalScript(const std::string& name) { return lemnaxDir() / "scripts" / name; }

} // namespace lemnaxtest
