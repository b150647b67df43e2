/*
 * Carries out the two write-source commands. The current design is written as a script into a
 * temporary work directory, and the configured conversion program for the chosen kind and target
 * language is run there. Its output goes either to a file the user names or to a screen file that
 * the Source window then shows. Each step that can fail ends the command early: no controls, a
 * cancelled destination, a missing program name, a program not found, a cancelled file name, or a
 * work directory or script failure. The program gets the script name, the output target and the
 * log name as arguments, and the log goes to the result report.
 */
#include "output/sourcecommand.h"

#include "common/askfilename.h"
#include "common/commands.h"
#include "common/language.h"
#include "common/messages.h"
#include "design/designdialog.h"
#include "designstate/configrecord.h"
#include "designstate/designstate.h"
#include "designstate/indicators.h"
#include "output/conversionprogram.h"
#include "output/conversionreport.h"
#include "output/conversionrun.h"
#include "output/scriptcommand.h"
#include "output/scriptfile.h"
#include "output/sourcedestination.h"
#include "output/sourcewindow.h"
#include "tv/controls/histlist.h"
#include "tv/dialogs/msgbox.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string SourceExtension(ushort command, bool pascal)
{
    // Type 1 output has one extension for both languages; only type 2 depends on the target
    // language.
    if (command == cmWriteSource1) return "SRC";
    return pascal ? "PAS" : "CPP";
}

std::string ScreenOutputName(const std::string& designName)
{
    // An unnamed design gives "NONAME.$TM"; otherwise stem drops the directory and extension, so
    // "/x/DLG.DES" gives "DLG.$TM".
    const std::string base = designName.empty() ? std::string("NONAME") : fs::path(designName).stem().string();
    return base + ".$TM";
}

void WriteSourceCommand(ushort command)
{
    TDesignDialog* design = CurrentDesign;
    if (!design || design->Controls().empty()) return;
    const TSourceDestination destination = AskSourceDestination();
    if (destination == TSourceDestination::cancel) return;

    const bool pascal = TargetLanguagePascal;
    const TConversionKind kind = command == cmWriteSource1 ? TConversionKind::source1 : TConversionKind::source2;
    const std::string name = ConversionProgramName(ConfigRecord, kind, pascal);
    if (name.empty()) {
        messageBox("Need Conversion Filename entry (Options/Configure)", mfWarning | mfOKButton);
        return;
    }
    std::string program;
    if (!FindConversionProgram(name, program)) return;

    const std::string ext = SourceExtension(command, pascal);
    std::string output;
    if (destination == TSourceDestination::file) {
        output = DefaultOutputName(CurrentFileName, ext);
        // Cancelling the name ends the command before any work directory exists; only an accepted
        // name enters the history.
        if (!AskFileName(ext, "Save source code as", 2, SourceFileHistory, output)) return;
        historyAdd(SourceFileHistory, output);
    }

    TConversionWorkDir work;
    if (!work.ok()) {
        ShowError(work.problem());
        return;
    }
    if (!WriteScriptFile(work.file(ConversionScriptName), *design)) return;
    // The program runs in the work directory: the user's file by its full name.
    std::error_code ec;
    const std::string target = destination == TSourceDestination::file ? fs::absolute(output, ec).string()
                                                                        : ScreenOutputName(CurrentFileName);
    ShowMessageLine(destination == TSourceDestination::file ? "Writing " + output : "Executing " + program);
    const TConversionOutcome outcome =
        RunConversionProgram(program, {ConversionScriptName, target, ConversionLogName}, work.path());
    RemoveMessageLine();
    ReportConversionResult(program, outcome, work.file(ConversionLogName), true);
    // The Screen target is a relative name, so the program wrote it inside the work directory, and
    // it is read from there while that directory still exists.
    if (outcome.succeeded() && destination == TSourceDestination::screen) ShowSourceWindow(work.file(target));
}
