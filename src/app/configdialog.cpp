/*
 * Builds the Configuration Information dialog over a TConfigRecord, and the input lines that edit
 * its file names. TConfigNameLine moves a TShortString<70> field between the record and its text.
 * It lets the user type up to longestName characters and refuses a longer name when the dialog is
 * accepted. TConfigDialog's data controls take their parts of the record in the order they are
 * inserted. After reading the record back, the dialog applies it through AcceptConfiguration.
 */
#include "app/configdialog.h"

#include "app/config.h"
#include "common/shortstring.h"
#include "runtime/coloredtext.h"
#include "tv/controls/button.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/label.h"
#include "tv/controls/radiobuttons.h"
#include "tv/controls/sitem.h"
#include "tv/dialogs/msgbox.h"

#include <algorithm>

void TCursorEndInputLine::setState(ushort aState, bool enable)
{
    // The base class updates the state first; the cursor is moved afterwards, so the base cannot
    // undo the move.
    TInputLine::setState(aState, enable);
    if (aState == sfSelected || (aState == sfActive && (state & sfSelected))) {
        // Nothing selected, and the cursor after the last character.
        selectAll(false);
        curPos = selStart = selEnd = static_cast<int>(data.size());
        firstPos = std::max(0, curPos - size.x + 2);
        drawView();
    }
}

namespace {
// One attribute for the headings and the framed panel, so that they match.
const uchar headingAttr = 0x30;
// What a name field takes while it is edited; the record holds fewer.
const int longestName = 4095;
using TConfigName = TShortString<70>;

// Returns the view it is given, so that building a control, setting its help context and inserting
// it fit in one expression.
TView* withHelp(TView* v, ushort ctx)
{
    v->helpCtx = ctx;
    return v;
}
} // namespace

TConfigNameLine::TConfigNameLine(const TRect& bounds, std::string aField, bool atEnd)
    : TCursorEndInputLine(bounds, sizeof(TConfigName::text)), field(std::move(aField)), cursorAtEnd(atEnd)
{
    maxLen = longestName;
}

// The dialog moves through the record by this size, so each name line takes the whole short
// string, whatever the length of its text.
ushort TConfigNameLine::dataSize() { return sizeof(TConfigName); }

// The whole text is handed to set; refusing names that are too long is done in valid, not here.
void TConfigNameLine::getData(void* rec) { static_cast<TConfigName*>(rec)->set(data); }

void TConfigNameLine::setData(void* rec)
{
    data = static_cast<const TConfigName*>(rec)->get();
    // Selecting the whole loaded text matches what TInputLine::setData does.
    selectAll(true);
}

void TConfigNameLine::setState(ushort aState, bool enable)
{
    // Only the six conversion program lines pass true; the help context file line keeps the plain
    // TInputLine behaviour.
    if (cursorAtEnd)
        TCursorEndInputLine::setState(aState, enable);
    else
        TInputLine::setState(aState, enable);
}

bool TConfigNameLine::valid(ushort cmd)
{
    // Cancel and cmValid pass without the length check, since cancelling throws the text away. For
    // any other command, a name longer than the text buffer is refused.
    if (cmd == cmCancel || cmd == cmValid || data.size() <= sizeof(TConfigName::text)) return TInputLine::valid(cmd);
    messageBox(field + ": a name of " + std::to_string(data.size()) + " characters is too long; the configuration file holds " +
                   std::to_string(sizeof(TConfigName::text)) + " at most.",
               mfError | mfOKButton);
    // The offending line gets the focus, and returning false keeps the dialog open with the text
    // unchanged.
    select();
    return false;
}

TConfigDialog::TConfigDialog() : TWindowInit(&TDialog::initFrame), TDialog(TRect(9, 2, 71, 21), "Configuration Information")
{
    options = 0x1343;
    eventMask = 0xFF1F;

    // The framed panel behind the conversion program names.
    auto* panel = new TColoredText(TRect(1, 9, 61, 14), "", headingAttr);
    // Inserted before everything else, so the name lines and headings inserted later draw on top
    // of the panel.
    panel->options = ofFramed | ofVersion20;
    insert(panel);

    auto* language = withHelp(new TRadioButtons(TRect(7, 3, 19, 5), new TSItem("~P~ascal", new TSItem("~C~++", nullptr))),
                              hcConfigLanguage);
    insert(language);
    insert(new TLabel(TRect(6, 2, 15, 3), "~L~anguage", language));

    auto* startup = withHelp(new TCheckBoxes(TRect(28, 3, 56, 5),
                                             new TSItem("~T~oolbox on ", new TSItem("~L~oad help context file", nullptr))),
                             hcConfigStartup);
    insert(startup);
    insert(new TLabel(TRect(27, 2, 35, 3), "~S~tartup", startup));

    auto* helpFile =
        withHelp(new TConfigNameLine(TRect(28, 6, 56, 7), "Help context filename", false), hcConfigHelpCtxFile);
    insert(helpFile);
    insert(new TLabel(TRect(5, 6, 27, 7), "~H~elp context filename", helpFile));

    // Pascal column, then C++ column: Source 1, Source 2, Resource each.
    const char* const languages[] = {"Pascal", "C++"};
    const char* const kinds[] = {"Source 1", "Source 2", "Resource"};
    // Six name lines, Pascal column first and each column top to bottom. Their insert order fixes
    // the parts of the record they use. For example, column 1, row 2 gives the C++ Resource line
    // at TRect(36, 12, 60, 13).
    for (int column = 0; column < 2; ++column)
        for (int row = 0; row < 3; ++row) {
            const int left = column == 0 ? 11 : 36, y = 10 + row;
            const std::string field = std::string(languages[column]) + " " + kinds[row] + " conversion program";
            insert(withHelp(new TConfigNameLine(TRect(left, y, left + 24, y + 1), field, true), hcConfigConverters));
        }

    insert(new TButton(TRect(16, 16, 26, 18), "O~k~", cmOK, bfDefault));
    insert(new TButton(TRect(36, 16, 46, 18), "Cancel", cmCancel, bfNormal));

    // Inserted after the controls, so they draw above the panel behind the name lines.
    insert(new TColoredText(TRect(20, 9, 26, 10), "Pascal", headingAttr));
    insert(new TColoredText(TRect(46, 9, 49, 10), "C++", headingAttr));
    insert(new TColoredText(TRect(2, 10, 10, 11), "Source 1", headingAttr));
    insert(new TColoredText(TRect(2, 11, 10, 12), "Source 2", headingAttr));
    insert(new TColoredText(TRect(2, 12, 10, 13), "Resource", headingAttr));
    insert(new TColoredText(TRect(18, 8, 43, 9), "  Conversion File Names  ", 0x7F));

    // Moves the focus on from the view that was current after the inserts.
    selectNext(false);
}

void TConfigDialog::getData(void* rec)
{
    // The base fills the record from the controls first, so AcceptConfiguration sees the values
    // just entered.
    TDialog::getData(rec);
    AcceptConfiguration(*static_cast<TConfigRecord*>(rec));
}
