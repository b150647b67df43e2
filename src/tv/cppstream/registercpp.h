// The classes of our Turbo Vision in the C++ object stream.
#pragma once

// Registers by class name every class the C++ stream knows: the views,
// controls, editors, validators and string collections.
void registerCppTypes();
