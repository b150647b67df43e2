#include "designfile/savedesign.h"

#include "designstate/designstate.h"
#include "common/commands.h"
#include "common/askfilename.h"
#include "common/files.h"
#include "common/messages.h"
#include "design/designdialog.h"
#include "designfile/designfiledialog.h"
#include "designfile/readdesign.h"
#include "tv/controls/histlist.h"
#include "tv/stream/bufstream.h"

bool WriteDesignFile(const std::string& name)
{
    int status, errorInfo;
    {
        TBufStream s(name, stCreate, 512);
        s.writeLong(static_cast<int32>(DesignSignatureBase + DesignFileVersionWritten));
        s.put(CurrentDesign);
        s.writeWord(FieldCounter);
        s.flush();
        status = s.status;
        errorInfo = s.errorInfo;
    }
    if (status != stOk) {
        ShowStreamError(status, errorInfo);
        return false;
    }
    return true;
}

bool SaveDesign(ushort command)
{
    if (command == cmSaveAs || CurrentFileName.empty()) {
        std::string name = CurrentFileName.empty() ? std::string("*.DLG") : CurrentFileName;
        if (!AskFileName("DLG", "Save as", 3, DesignFileHistory, name)) return false;
        CurrentFileName = name.substr(0, maxFileNameLength);
        historyAdd(DesignFileHistory, CurrentFileName);
    } else if (FileExists(CurrentFileName)) {
        MakeBackup(CurrentFileName);
    }
    if (!WriteDesignFile(CurrentFileName)) return false;
    Modified = false;
    return true;
}
