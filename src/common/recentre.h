// Centres a view anew after it changed size or options.
#pragma once

class TView;

// When V has an owner and ofCenterX or ofCenterY set, takes V out and inserts
// it again in front of the view that was behind it: insertion centres it
// while its place in the Z-order stays.
void Recentre(TView* v);
