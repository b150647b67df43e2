// The "Configuration Information" dialog and its input line for file names.
#pragma once
#include "tv/controls/inputline.h"
#include "tv/views/dialog.h"

#include <string>

// An input line that, on getting or losing the selection (or when its window
// becomes active while it is selected), puts the cursor at the end of the
// text with nothing selected, so the end of a long path is what shows.
class TCursorEndInputLine : public TInputLine {
public:
    using TInputLine::TInputLine;
    void setState(ushort aState, bool enable) override;
};

// A name field of the configuration record. It takes a name of any length
// (the text scrolls), but the record and the file hold 70 characters, so a
// longer name is refused when the dialog is accepted, with a message naming
// the field; nothing is ever cut. Field is the field's name in that message;
// with CursorAtEnd the line behaves as a TCursorEndInputLine.
class TConfigNameLine : public TCursorEndInputLine {
public:
    TConfigNameLine(const TRect& bounds, std::string field, bool cursorAtEnd);
    ushort dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;
    void setState(ushort aState, bool enable) override;
    bool valid(ushort cmd) override;

private:
    std::string field;
    bool cursorAtEnd;
};

// Help contexts of the dialog's controls.
const ushort hcConfigLanguage = 107, hcConfigStartup = 109, hcConfigConverters = 111, hcConfigHelpCtxFile = 112;

// The Configuration dialog; its data record is a TConfigRecord. Getting the
// data back also applies it: target language, the multi-state check boxes
// command, the question whether to save, and cmLanguageChanged to the desktop.
class TConfigDialog : public TDialog {
public:
    TConfigDialog();
    void getData(void* rec) override;
};
