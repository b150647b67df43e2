// TExtraButton: the "E~x~tra" button of the Add/Edit dialogs. Its data record
// is one TExtras* (the owner's extra strings); it keeps a working copy of the
// six strings and edits it in the "Extra Information" dialog when pressed.
// It sends no command.
#pragma once
#include "common/extras.h"
#include "tv/controls/button.h"

#include <array>
#include <string>

class TExtraButton : public TButton {
public:
    // Longest extra string the dialog holds (a short string).
    static constexpr std::size_t maxExtraLen = 24;

    explicit TExtraButton(const TRect& bounds);

    ushort dataSize() override;
    // rec holds a TExtras*: its strings are copied in, each cut to maxExtraLen.
    void setData(void* rec) override;
    // rec holds a TExtras*: the working copy replaces its six strings.
    void getData(void* rec) override;
    void press() override;

    std::array<std::string, 6> strings;
};
