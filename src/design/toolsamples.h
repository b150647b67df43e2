// What the Tools window shows and what each of its samples creates.
#pragma once
#include "tv/base/point.h"

class TGroup;
class TView;

// Puts the samples into the Tools window, in their order.
void InsertToolSamples(TGroup& toolbox);

// A new design control for the sample at the given tool index (the sample's
// place counted from the front, the frame not counted), at (0, 0) with the
// size of its kind; colours that follow the design come from Design. Null
// for an index without a sample.
TView* NewToolControl(int toolIndex, TGroup* design);
