#include "designfile/savedesign.h"

#include "common/askfilename.h"
#include "common/commands.h"
#include "common/savefile.h"
#include "design/designdialog.h"
#include "designfile/designbytes.h"
#include "designfile/designfiledialog.h"
#include "designfile/undohistory.h"
#include "designfile/readdesign.h"
#include "designstate/designstate.h"
#include "tv/controls/histlist.h"
#include "tv/stream/stream.h"

namespace {
void writeDesign(TStream& s) { WriteDesign(s, CurrentDesign, FieldCounter); }
} // namespace

bool WriteDesignFile(const std::string& name, bool backup) { return SaveFile(name, backup, writeDesign); }

bool SaveDesign(ushort command)
{
    std::string name = CurrentFileName;
    if (command == cmSaveAs || name.empty()) {
        if (name.empty()) name = "*.DLG";
        // Asks before overwriting; the backup is made when the file is written.
        if (!AskFileName("DLG", "Save as", 3, DesignFileHistory, name)) return false;
        historyAdd(DesignFileHistory, name);
    }
    // The name becomes the design's only once the file holds the design.
    if (!WriteDesignFile(name, true)) return false;
    CurrentFileName = name;
    Modified = false;
    MarkDesignSaved();
    return true;
}
