// Try and ordering mode show the empty menu bar in place of the real one.
#pragma once

// Puts the empty menu bar (true) or the real one (false) into the
// application; asking for the bar already shown changes nothing.
void UseEmptyMenuBar(bool empty);
