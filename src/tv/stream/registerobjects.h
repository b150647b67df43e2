// Registers the stream types of the object layer: TCollection (50),
// TStringCollection (51) and TStringList (52). Calling it again does nothing.
#pragma once

void registerObjects();
