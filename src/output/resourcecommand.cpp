/*
 * Writes the current design into a resource file by running the target language's resource
 * conversion program on a freshly written script. The steps run in a fixed order: find the
 * program, check that the design has controls, ask for the file and check it, then edit the key
 * and store it in the design. Only after that are a private work directory and a script made. The
 * program then gets the script, the absolute target, the key and the log name, and its outcome is
 * reported from the log.
 */
#include "output/resourcecommand.h"

#include "common/askfilename.h"
#include "common/files.h"
#include "common/language.h"
#include "common/messages.h"
#include "design/designdialog.h"
#include "design/dialogparams.h"
#include "designstate/configrecord.h"
#include "designstate/designchange.h"
#include "designstate/designstate.h"
#include "designstate/indicators.h"
#include "output/conversionprogram.h"
#include "output/conversionreport.h"
#include "output/conversionrun.h"
#include "output/scriptfile.h"
#include "tv/controls/histlist.h"
#include "tv/stream/bufstream.h"
#include "tv/stream/resourcekind.h"

#include <filesystem>

namespace fs = std::filesystem;

std::string ResourceFileName = "*.REZ";

std::string ResourceFileProblem(const std::string& name, bool pascal)
{
    // Read-only with a 512-byte buffer; a file that will not open gives an empty problem, leaving
    // the report to the conversion program.
    TBufStream s(name, stOpenRead, 512);
    if (s.status != stOk) return {};
    return resourceTargetProblem(name, s, pascal);
}

void WriteResourceCommand()
{
    const bool pascal = TargetLanguagePascal;
    std::string program;
    // Without the program nothing is asked, so the user is never led through dialogs to a run that
    // cannot happen.
    if (!FindConversionProgram(ConversionProgramName(ConfigRecord, TConversionKind::resource, pascal), program)) return;
    TDesignDialog* design = CurrentDesign;
    if (!design || design->Controls().empty()) return;

    std::string name = ResourceFileName;
    if (!AskFileName("REZ", "Write resource to", 0, ResourceFileHistory, name)) return;
    historyAdd(ResourceFileHistory, name);
    if (FileExists(name))
        if (const std::string problem = ResourceFileProblem(name, pascal); !problem.empty()) {
            ShowError(problem);
            return;
        }

    std::string key = design->Attr.Block.ResourceKey.get();
    if (!EditResourceKey(key)) return;
    design->Attr.Block.ResourceKey.set(key);
    // The key is stored before this check, so even an emptied key stays in the design; the program
    // is only run with a non-empty key.
    if (key.empty()) return;
    // The key belongs to the design: a change like any other (and a step to undo).
    DesignChanged();
    // Updated only after the key is settled, so cancelling either dialog keeps the previous
    // default name.
    ResourceFileName = name;

    TConversionWorkDir work;
    if (!work.ok()) {
        ShowError(work.problem());
        return;
    }
    if (!WriteScriptFile(work.file(ConversionScriptName), *design)) return;
    // The program runs in the work directory: the user's file by its full name.
    std::error_code ec;
    // The error_code overload keeps absolute from throwing.
    const std::string target = fs::absolute(name, ec).string();
    ShowMessageLine("Executing " + program);
    const TConversionOutcome outcome =
        RunConversionProgram(program, {ConversionScriptName, target, key, ConversionLogName}, work.path());
    RemoveMessageLine();
    ReportConversionResult(program, outcome, work.file(ConversionLogName), false);
}
