// Registers the help file's stream types: THelpTopic (10000) and THelpIndex
// (10001). Calling it again does nothing.
#pragma once

void registerHelpTypes();
