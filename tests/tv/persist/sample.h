// A dialog holding one of every standard control, with labels, a history,
// validators and scroll bars linked across the dialog, for round trips and
// damaged-input tests.
#pragma once
#include "tv/tv.h"

#include <memory>

namespace persist {

struct ViewDestroyer {
    void operator()(TObject* o) const { TObject::destroy(o); }
};
template <class T>
using ViewPtr = std::unique_ptr<T, ViewDestroyer>;

struct SampleDialog {
    ViewPtr<TDialog> dialog;
    // The list box's items; a list given by code stays with the caller.
    std::unique_ptr<TStringCollection> list;

    TStaticText* staticText = nullptr;
    TParamText* paramText = nullptr;
    TLabel* nameLabel = nullptr;
    TInputLine* name = nullptr;
    THistory* history = nullptr;
    TInputLine* age = nullptr;
    TInputLine* code = nullptr;
    TInputLine* colour = nullptr;
    TCheckBoxes* checks = nullptr;
    TRadioButtons* radios = nullptr;
    TMultiCheckBoxes* multi = nullptr;
    TScrollBar* listBar = nullptr;
    TListBox* listBox = nullptr;
    TListViewer* viewer = nullptr;
    TScrollBar* scrollerBar = nullptr;
    TScroller* scroller = nullptr;
    TScrollBar* memoBar = nullptr;
    TIndicator* indicator = nullptr;
    TMemo* memo = nullptr;
    TButton* ok = nullptr;
    TButton* cancel = nullptr;
};

// A dialog (0, 0, 30, 8) "Hi" holding, front to back, the button "O~K~", the
// label "~N~ame", the input line it names (max 20, empty, no validator) and
// the frame; the input line is current. Its stream, by offset:
//   0 dialog type, 26 button type, 59 label type, 90 label's link,
//   92 input line type, 127 its validator, 129 frame type, 153 current, 170 title.
ViewPtr<TDialog> makeSmallDialog();
namespace small {
constexpr size_t dialogCount = 24, buttonType = 26, labelType = 59, labelText = 83, labelLink = 90,
                 inputType = 92, inputData = 126, validatorType = 127, frameType = 129, current = 153,
                 title = 170;
}

// Lines in the sample memo's text.
constexpr int sampleMemoLines = 12;

SampleDialog makeSampleDialog();

// The bytes of the sample dialog written with put().
std::vector<uchar> sampleDialogBytes();

} // namespace persist
