/*
 * Lets a dialog field edit six extra strings held elsewhere. setData copies them from the TExtras
 * the record points to into a working copy, press edits that copy in a modal dialog of six input
 * lines, and getData writes it back through the same pointer, which is never freed here.
 */
#include "editors/extrabutton.h"

#include "tv/app/program.h"
#include "tv/controls/inputline.h"
#include "tv/controls/label.h"
#include "tv/views/dialog.h"

#include <algorithm>
#include <cstring>

namespace {

const ushort hcExtraInformation = 53;

// The dialog's record: six short strings (length byte + 24 characters).
struct TExtraRecord {
    // One entry per input line, in the order the lines are inserted, each a length byte followed
    // by up to maxExtraLen characters.
    unsigned char text[6][TExtraButton::maxExtraLen + 1];
};

TDialog* makeExtraDialog()
{
    auto* d = new TDialog(TRect(29, 2, 62, 20), "Extra Information");
    d->helpCtx = hcExtraInformation;
    for (int i = 1; i <= 6; ++i) {
        auto* line = new TInputLine(TRect(4, 1 + 2 * i, 30, 2 + 2 * i), static_cast<int>(TExtraButton::maxExtraLen));
        d->insert(line);
        std::string text = "Extra ~" + std::to_string(i) + "~";
        d->insert(new TLabel(TRect(3, 2 * i, 11, 1 + 2 * i), text, line));
    }
    d->insert(new TButton(TRect(5, 15, 15, 17), "O~k~", cmOK, bfDefault));
    d->insert(new TButton(TRect(18, 15, 28, 17), "Cancel", cmCancel, bfNormal));
    d->selectNext(false);
    return d;
}

// Copying the pointer out with memcpy does not depend on the record's alignment; a null pointer
// makes setData clear the strings and getData do nothing.
TExtras* extrasOf(const void* rec)
{
    TExtras* p = nullptr;
    std::memcpy(&p, rec, sizeof(p));
    return p;
}

} // namespace

TExtraButton::TExtraButton(const TRect& bounds) : TButton(bounds, "E~x~tra", 0, bfNormal) {}

ushort TExtraButton::dataSize() { return sizeof(TExtras*); }

void TExtraButton::setData(void* rec)
{
    const TExtras* p = extrasOf(rec);
    for (std::size_t i = 0; i < strings.size(); ++i)
        strings[i] = p ? p->strings[i].substr(0, maxExtraLen) : std::string();
}

void TExtraButton::getData(void* rec)
{
    TExtras* p = extrasOf(rec);
    if (!p) return;
    for (std::size_t i = 0; i < strings.size(); ++i) p->strings[i] = strings[i];
}

void TExtraButton::press()
{
    if (!TProgram::application || !TProgram::deskTop) return;
    const auto saved = strings;

    TExtraRecord rec{};
    for (std::size_t i = 0; i < strings.size(); ++i) {
        // Strings longer than maxExtraLen are cut to fit the 24-character slot behind the length
        // byte.
        std::size_t n = std::min(strings[i].size(), maxExtraLen);
        rec.text[i][0] = static_cast<unsigned char>(n);
        std::memcpy(rec.text[i] + 1, strings[i].data(), n);
    }
    ushort result = TProgram::application->executeDialog(makeExtraDialog(), &rec);
    // On cancel, or on any other result, the working copy is left as it was.
    if (result != cmOK) {
        strings = saved;
        return;
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
        // The length byte is clamped again, so a value above 24 cannot read past the slot.
        std::size_t n = std::min<std::size_t>(rec.text[i][0], maxExtraLen);
        strings[i].assign(reinterpret_cast<const char*>(rec.text[i] + 1), n);
    }
}
