// Labels that belong to a control: finding one, creating one, and making it
// match the text entered in a control's Add/Edit dialog.
#pragma once
#include "tv/base/point.h"

#include <string>
#include <string_view>

class TDesignLabel;
class TView;

// The label whose link is Control (cmFindLabel), or null.
TDesignLabel* FindLabel(TView* control);
// The text of Control's label; empty when it has none.
std::string LabelTextOf(TView* control);

// A new design label for Control with Text, one column left of and one line
// above Origin (never left of column 1 or above row 1), as wide as the text's
// visible length plus one.
TDesignLabel* NewLabelFor(TPoint origin, std::string_view text, TView* control);

// Makes Control's label match Text after its dialog: an existing label takes
// the text or, for an empty text, is removed and disposed; a missing label is
// created for a non-empty text and inserted into Control's owner.
void AttachLabel(TDesignLabel* oldLabel, std::string_view text, TView* control);
