// Registers every stream type the designer reads or writes.
#pragma once

// Turbo Vision's own types, then the run-time controls and the designer's;
// calling it again does nothing.
void RegisterAllStreamTypes();
