#include "app/batch.h"

#include "common/language.h"
#include "design/designdialog.h"
#include "designfile/readdesign.h"
#include "designfile/registration.h"
#include "designstate/configrecord.h"
#include "common/commands.h"
#include "designstate/designstate.h"
#include "output/conversionprogram.h"
#include "output/conversionrun.h"
#include "output/scriptfile.h"
#include "output/sourcecommand.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace fs = std::filesystem;

namespace {

// What the command line asks for.
struct TBatchRequest {
    std::string design;           // the design file (".DLG" added when it has no extension)
    std::string output;           // -o; empty: the command's default
    std::optional<bool> pascal;   // --lang; unset: the configuration's language
    std::FILE* err = stderr;      // where error lines go
};

// A failure: the line for standard error and the exit code.
struct TBatchFailure {
    std::string line;
    int code = 1;
};
using TBatchResult = std::optional<TBatchFailure>;

TBatchFailure fail(std::string line, int code = 1) { return {std::move(line), code}; }

// Reads the configuration file into Rec (the defaults when there is none).
// Hint tells how to do without it.
TBatchResult readConfiguration(TConfigRecord& rec, const char* hint)
{
    rec = DefaultConfigRecord();
    const std::string file = FindConfigurationFile();
    if (file.empty()) return {};
    const std::string problem = ReadConfigurationRecord(file, rec);
    // The problem names the file.
    if (!problem.empty()) return fail(problem + hint);
    return {};
}

// Sets the target language from --lang or, without it, from the
// configuration file (Pascal when there is none).
TBatchResult chooseLanguage(const TBatchRequest& req)
{
    if (req.pascal) {
        TargetLanguagePascal = *req.pascal;
        return {};
    }
    TConfigRecord rec;
    if (TBatchResult r = readConfiguration(rec, "; name the language with --lang pascal or --lang cpp")) return r;
    TargetLanguagePascal = rec.Language == 0;
    return {};
}

// Reads the design named on the command line; null with Failure set when it
// cannot be read.
TDesignDialog* readDesign(const std::string& name, TBatchResult& failure)
{
    RegisterAllStreamTypes();
    TDesignReadFault fault;
    TDesignDialog* design = ReadDesignQuietly(name, true, fault);
    if (!design) failure = fail(DesignReadProblem(name, fault));
    return design;
}

// The output file: -o as given, else the design's name with Ext. Refuses to
// write over the design itself.
TBatchResult outputName(const TBatchRequest& req, const char* ext, std::string& out)
{
    out = req.output.empty() ? fs::path(req.design).replace_extension(ext).string() : req.output;
    std::error_code ec;
    if (fs::equivalent(out, req.design, ec)) return fail("the output " + out + " would replace the design itself");
    return {};
}

// --script: the design's script, as "Write script file..." writes it.
TBatchResult writeScript(const TBatchRequest& req)
{
    if (TBatchResult r = chooseLanguage(req)) return r;
    std::string out;
    if (TBatchResult r = outputName(req, ".SCP", out)) return r;
    TBatchResult failure;
    TDesignDialog* design = readDesign(req.design, failure);
    if (!design) return failure;
    const std::string problem = SaveScriptFile(out, *design);
    TObject::destroy(design);
    if (!problem.empty()) return fail(problem);
    return {};
}

// The error log of a conversion program, line by line on Err (CR LF or LF
// line ends).
void copyLog(const std::string& logFile, std::FILE* err)
{
    std::ifstream f(logFile, std::ios::binary);
    for (std::string line; std::getline(f, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::fprintf(err, "%s\n", line.c_str());
    }
}

// --source1, --source2: the design's script run through the configured
// conversion program of the language, as the Operations menu does; its
// error log goes to standard error and its exit code is ours.
TBatchResult writeSource(const TBatchRequest& req, TConversionKind kind)
{
    TConfigRecord rec;
    if (TBatchResult r = readConfiguration(rec, "")) return r;
    TargetLanguagePascal = req.pascal ? *req.pascal : rec.Language == 0;
    const std::string name = ConversionProgramName(rec, kind, TargetLanguagePascal);
    if (name.empty()) return fail("Need Conversion Filename entry (Options/Configure)");
    const std::string program = LocateConversionProgram(name, ProgramDir);
    if (program.empty()) return fail("Can't locate '" + name + "'");
    std::string out;
    const ushort command = kind == TConversionKind::source1 ? cmWriteSource1 : cmWriteSource2;
    if (TBatchResult r = outputName(req, ("." + SourceExtension(command, TargetLanguagePascal)).c_str(), out))
        return r;
    TBatchResult failure;
    TDesignDialog* design = readDesign(req.design, failure);
    if (!design) return failure;
    TConversionWorkDir work;
    std::string problem = work.ok() ? SaveScriptFile(work.file(ConversionScriptName), *design) : work.problem();
    TObject::destroy(design);
    if (!problem.empty()) return fail(problem);
    std::error_code ec;
    const TConversionOutcome outcome = ExecuteConversionProgram(
        program, {ConversionScriptName, fs::absolute(out, ec).string(), ConversionLogName}, work.path());
    copyLog(work.file(ConversionLogName), req.err);
    if (outcome.startError) return fail(program + ": " + std::strerror(outcome.startError));
    if (outcome.exitCode != 0) return TBatchFailure{"", outcome.exitCode};
    return {};
}

TBatchResult writeSource1(const TBatchRequest& req) { return writeSource(req, TConversionKind::source1); }
TBatchResult writeSource2(const TBatchRequest& req) { return writeSource(req, TConversionKind::source2); }

struct TBatchCommand {
    const char* option;
    TBatchResult (*run)(const TBatchRequest&);
};
const TBatchCommand batchCommands[] = {
    {"--script", writeScript},
    {"--source1", writeSource1},
    {"--source2", writeSource2},
};

const TBatchCommand* findCommand(const std::string& arg)
{
    for (const TBatchCommand& c : batchCommands)
        if (arg == c.option) return &c;
    return nullptr;
}

bool isSharedOption(const std::string& arg) { return arg == "-o" || arg == "--lang" || arg.rfind("--lang=", 0) == 0; }

std::optional<bool> languageNamed(const std::string& name)
{
    if (name == "pascal") return true;
    if (name == "cpp") return false;
    return std::nullopt;
}

// Reads the parameters into Req and picks the command; a wrong command line
// gives a failure with code 2.
TBatchResult parse(const std::vector<std::string>& args, TBatchRequest& req, const TBatchCommand*& command)
{
    command = nullptr;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (const TBatchCommand* c = findCommand(a)) {
            if (command) return fail("only one of the batch commands may be given", 2);
            if (!hasValue) return fail(a + " needs a design file", 2);
            command = c;
            req.design = args[++i];
        } else if (a == "-o") {
            if (!hasValue) return fail("-o needs a file name", 2);
            req.output = args[++i];
        } else if (a == "--lang" || a.rfind("--lang=", 0) == 0) {
            std::string value;
            if (a == "--lang") {
                if (!hasValue) return fail("--lang needs pascal or cpp", 2);
                value = args[++i];
            } else {
                value = a.substr(7);
            }
            req.pascal = languageNamed(value);
            if (!req.pascal) return fail("--lang takes pascal or cpp, not " + value, 2);
        } else if (!a.empty() && a[0] == '-') {
            return fail("unknown option " + a, 2);
        } else {
            return fail("unexpected parameter " + a + " (the design follows the batch command)", 2);
        }
    }
    if (!command) return fail("-o and --lang go with a batch command such as --script", 2);
    if (req.design.empty()) return fail(std::string(command->option) + " needs a design file", 2);
    if (fs::path(req.design).extension().empty()) req.design += ".DLG";
    if (req.output.empty() && args.end() != std::find(args.begin(), args.end(), "-o"))
        return fail("-o needs a file name", 2);
    return {};
}
} // namespace

bool IsBatchArgument(const std::string& arg) { return findCommand(arg) || isSharedOption(arg); }

int RunBatchCommand(const std::vector<std::string>& args, std::FILE* err)
{
    TBatchRequest req;
    req.err = err;
    const TBatchCommand* command = nullptr;
    TBatchResult result = parse(args, req, command);
    if (!result) result = command->run(req);
    if (!result) return 0;
    // A conversion program's failure was told by its own log.
    if (!result->line.empty()) std::fprintf(err, "talvex: %s\n", result->line.c_str());
    return result->code;
}

const char* BatchUsage()
{
    return "  --script DESIGN [-o OUT] [--lang pascal|cpp]\n"
           "                write the script of DESIGN (\".DLG\" added when it has no\n"
           "                extension) to OUT, by default DESIGN with \".SCP\", in the\n"
           "                given language (default: the configuration's) and exit;\n"
           "                the screen is not used\n"
           "  --source1 DESIGN [-o OUT] [--lang pascal|cpp]\n"
           "  --source2 DESIGN [-o OUT] [--lang pascal|cpp]\n"
           "                run the configured conversion program on the script of\n"
           "                DESIGN, writing type 1 or type 2 source code to OUT (by\n"
           "                default DESIGN with \".SRC\", \".PAS\" or \".CPP\"); its\n"
           "                error lines go to standard error, its exit code is ours\n";
}
