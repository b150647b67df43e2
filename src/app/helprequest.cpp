/*
 * Finds, opens and shows the help file. ShowHelp looks it up with FindHelpFile and falls back to
 * the bare name, so that an error message names the file it looked for. It opens the file through
 * a buffered stream and runs a modal help window, keeping InHelp set meanwhile. Any failure to
 * open becomes a message box whose text comes from HelpFileErrorText.
 */
#include "app/helprequest.h"

#include "designstate/designstate.h"
#include "common/commands.h"
#include "common/streamerror.h"
#include "tv/app/program.h"
#include "tv/dialogs/msgbox.h"
#include "tv/help/helpfile.h"
#include "tv/help/helpwindow.h"
#include "tv/stream/bufstream.h"

#include <filesystem>

std::string FindHelpFile()
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // The error code makes filesystem failures count as "not found" instead of throwing.
    if (fs::is_regular_file(HelpFileName, ec)) return HelpFileName;
    fs::path inProgramDir = fs::path(ProgramDir) / HelpFileName;
    // With an empty ProgramDir the path would be relative to the current directory, so that check
    // is skipped.
    if (!ProgramDir.empty() && fs::is_regular_file(inProgramDir, ec)) return inProgramDir.string();
    return {};
}

std::string HelpFileErrorText(const std::string& name, const TStreamFault& fault)
{
    // stInitError means the file could not be opened, so the system's reason is given; any other
    // status means the content could not be read as a help file.
    const std::string why = fault.status == stInitError ? SystemErrorText(fault.errorInfo)
                                                        : "not a help file, or a damaged one";
    return WithStreamErrorCodes("Could not open help file " + name + ": " + why, fault.status, fault.errorInfo);
}

void ShowHelp(ushort context, bool general)
{
    if (context == hcNoContext || context == hcNoTopic) return;
    InHelp = true;
    std::string name = FindHelpFile();
    if (name.empty()) name = HelpFileName;
    auto* stream = new TBufStream(name, stOpenRead);
    auto* file = new THelpFile(*stream);
    if (stream->status != stOk || !file->ok()) {
        // The fault is taken while the stream still exists, before the help file is destroyed.
        const TStreamFault fault = StreamFaultOf(*stream);
        TObject::destroy(file);
        messageBox(HelpFileErrorText(name, fault), mfError | mfOKButton | mfInsertInApp);
    } else {
        // General help always opens at context 1.
        if (general) context = 1;
        auto* window = new THelpWindow(file, context);
        window->helpCtx = context;
        // When validView rejects the window, no help window is shown.
        if (TProgram::application->validView(window)) {
            TProgram::application->execView(window);
            TObject::destroy(window);
        }
    }
    // Cleared on the error path and the success path alike.
    InHelp = false;
}
