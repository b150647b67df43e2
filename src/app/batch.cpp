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
#include "output/resourcecommand.h"
#include "output/scriptimport.h"
#include "output/scriptfile.h"
#include "output/sourcecommand.h"
#include "common/streamerror.h"
#include "designfile/designbytes.h"
#include "script/scriptreader.h"
#include "tv/stream/safefile.h"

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
    std::optional<std::string> key; // --key; unset: the design's resource key, else its file name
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

// Finds the configured conversion program of Kind for the language of
// --lang or the configuration.
TBatchResult findProgram(const TBatchRequest& req, TConversionKind kind, std::string& program)
{
    TConfigRecord rec;
    if (TBatchResult r = readConfiguration(rec, "")) return r;
    TargetLanguagePascal = req.pascal ? *req.pascal : rec.Language == 0;
    const std::string name = ConversionProgramName(rec, kind, TargetLanguagePascal);
    if (name.empty()) return fail("Need Conversion Filename entry (Options/Configure)");
    program = LocateConversionProgram(name, ProgramDir);
    if (program.empty()) return fail("Can't locate '" + name + "'");
    return {};
}

// Runs Program in a work directory on the script of Design (which it
// destroys) as "PROGRAM SCRIPT ARGS... ERRORLOG", as the Operations menu
// does; its error log goes to standard error and its exit code is ours.
TBatchResult runProgram(const std::string& program, TDesignDialog* design, std::vector<std::string> args,
                        const TBatchRequest& req)
{
    TConversionWorkDir work;
    std::string problem = work.ok() ? SaveScriptFile(work.file(ConversionScriptName), *design) : work.problem();
    TObject::destroy(design);
    if (!problem.empty()) return fail(problem);
    args.insert(args.begin(), ConversionScriptName);
    args.push_back(ConversionLogName);
    const TConversionOutcome outcome = ExecuteConversionProgram(program, args, work.path());
    copyLog(work.file(ConversionLogName), req.err);
    if (outcome.startError) return fail(program + ": " + std::strerror(outcome.startError));
    if (outcome.exitCode != 0) return TBatchFailure{"", outcome.exitCode};
    return {};
}

// The output file by its full name: the program runs in its work directory.
std::string absoluteName(const std::string& name)
{
    std::error_code ec;
    return fs::absolute(name, ec).string();
}

// --source1, --source2: type 1 or type 2 source code of the design.
TBatchResult writeSource(const TBatchRequest& req, TConversionKind kind)
{
    std::string program;
    if (TBatchResult r = findProgram(req, kind, program)) return r;
    std::string out;
    const ushort command = kind == TConversionKind::source1 ? cmWriteSource1 : cmWriteSource2;
    if (TBatchResult r = outputName(req, ("." + SourceExtension(command, TargetLanguagePascal)).c_str(), out))
        return r;
    TBatchResult failure;
    TDesignDialog* design = readDesign(req.design, failure);
    if (!design) return failure;
    return runProgram(program, design, {absoluteName(out)}, req);
}

TBatchResult writeSource1(const TBatchRequest& req) { return writeSource(req, TConversionKind::source1); }
TBatchResult writeSource2(const TBatchRequest& req) { return writeSource(req, TConversionKind::source2); }

// What is wrong with Key as a resource key (the key dialog's rule: 1 to 25
// characters, no spaces); empty when it is fine.
std::string keyProblem(const std::string& key)
{
    if (key.empty() || key.size() > 25 || key.find_first_of(std::string(" \0", 2)) != std::string::npos)
        return "a resource key has 1 to 25 characters and no spaces, not \"" + key + "\"";
    return {};
}

// --resource: the design stored in a resource file under a key by the
// configured resource program, as "Write resource file..." does. An existing
// output file must take a resource of the language.
TBatchResult writeResource(const TBatchRequest& req)
{
    std::string program;
    if (TBatchResult r = findProgram(req, TConversionKind::resource, program)) return r;
    std::string out;
    if (TBatchResult r = outputName(req, ".REZ", out)) return r;
    std::error_code ec;
    if (fs::exists(out, ec))
        if (const std::string problem = ResourceFileProblem(out, TargetLanguagePascal); !problem.empty())
            return fail(problem);
    TBatchResult failure;
    TDesignDialog* design = readDesign(req.design, failure);
    if (!design) return failure;
    std::string key = req.key ? *req.key : design->Attr.Block.ResourceKey.get();
    if (key.empty()) key = fs::path(req.design).stem().string();
    if (const std::string problem = keyProblem(key); !problem.empty()) {
        TObject::destroy(design);
        return fail(problem + (req.key ? "" : "; name one with --key"));
    }
    return runProgram(program, design, {absoluteName(out), key}, req);
}

// --from-script: the design a script describes (in the script's language),
// with the script's field counter, written as a whole or not at all.
TBatchResult readScript(const TBatchRequest& req)
{
    std::string out;
    if (TBatchResult r = outputName(req, ".DLG", out)) return r;
    const script::TReadResult read = script::ReadScriptFile(req.design);
    if (!read.ok()) return fail(script::FaultPlace(read.fault) + ": " + read.fault.expected);
    RegisterAllStreamTypes();
    TDesignDialog* design = DesignFromScript(*read.script);
    const auto counter = static_cast<ushort>(read.script->fieldCounter);
    const TSafeWriteResult r = writeFileSafely(out, {}, [&](TStream& s) { WriteDesign(s, design, counter); });
    TObject::destroy(design);
    if (!r.ok()) return fail("Error writing " + out + ": " + SaveFaultReason(r));
    return {};
}

struct TBatchCommand {
    const char* option;
    const char* inputExtension; // given to an input file named without one
    TBatchResult (*run)(const TBatchRequest&);
};
const TBatchCommand batchCommands[] = {
    {"--script", ".DLG", writeScript},
    {"--source1", ".DLG", writeSource1},
    {"--source2", ".DLG", writeSource2},
    {"--resource", ".DLG", writeResource},
    {"--from-script", ".SCP", readScript},
};

const TBatchCommand* findCommand(const std::string& arg)
{
    for (const TBatchCommand& c : batchCommands)
        if (arg == c.option) return &c;
    return nullptr;
}

std::string inputWords(const TBatchCommand& c)
{
    return std::strcmp(c.inputExtension, ".SCP") == 0 ? "a script file" : "a design file";
}

bool isSharedOption(const std::string& arg)
{
    return arg == "-o" || arg == "--lang" || arg.rfind("--lang=", 0) == 0 || arg == "--key";
}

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
            if (!hasValue) return fail(a + " needs " + inputWords(*c), 2);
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
        } else if (a == "--key") {
            if (!hasValue) return fail("--key needs a resource key", 2);
            req.key = args[++i];
            if (const std::string problem = keyProblem(*req.key); !problem.empty()) return fail(problem, 2);
        } else if (!a.empty() && a[0] == '-') {
            return fail("unknown option " + a, 2);
        } else {
            return fail("unexpected parameter " + a + " (the design follows the batch command)", 2);
        }
    }
    if (!command) return fail("-o and --lang go with a batch command such as --script", 2);
    if (req.design.empty()) return fail(std::string(command->option) + " needs " + inputWords(*command), 2);
    if (fs::path(req.design).extension().empty()) req.design += command->inputExtension;
    if (req.key && command->run != writeResource) return fail("--key goes with --resource", 2);
    if (req.pascal && command->run == readScript)
        return fail("--from-script takes the language of the script; --lang does not go with it", 2);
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
           "                error lines go to standard error, its exit code is ours\n"
           "  --resource DESIGN [-o OUT] [--lang pascal|cpp] [--key KEY]\n"
           "                run the configured resource program: DESIGN goes into the\n"
           "                resource file OUT (by default DESIGN with \".REZ\"; an\n"
           "                existing one gets the resource added) under KEY, by default\n"
           "                the design's resource key or, without one, the design's file\n"
           "                name without extension; errors and exit code as above\n"
           "  --from-script SCRIPT [-o OUT]\n"
           "                build the design SCRIPT (\".SCP\" added when it has no\n"
           "                extension) describes and save it as OUT (by default SCRIPT\n"
           "                with \".DLG\"); the script's language is its own\n";
}
