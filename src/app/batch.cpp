#include "app/batch.h"

#include "common/language.h"
#include "design/designdialog.h"
#include "designfile/readdesign.h"
#include "designfile/registration.h"
#include "designstate/configrecord.h"
#include "output/scriptfile.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;

namespace {

// What the command line asks for.
struct TBatchRequest {
    std::string design;           // the design file (".DLG" added when it has no extension)
    std::string output;           // -o; empty: the command's default
    std::optional<bool> pascal;   // --lang; unset: the configuration's language
};

// A failure: the line for standard error and the exit code.
struct TBatchFailure {
    std::string line;
    int code = 1;
};
using TBatchResult = std::optional<TBatchFailure>;

TBatchFailure fail(std::string line, int code = 1) { return {std::move(line), code}; }

// Sets the target language from --lang or, without it, from the
// configuration file (Pascal when there is none).
TBatchResult chooseLanguage(const TBatchRequest& req)
{
    if (req.pascal) {
        TargetLanguagePascal = *req.pascal;
        return {};
    }
    TConfigRecord rec = DefaultConfigRecord();
    const std::string file = FindConfigurationFile();
    if (!file.empty()) {
        const std::string problem = ReadConfigurationRecord(file, rec);
        // The problem names the file.
        if (!problem.empty()) return fail(problem + "; name the language with --lang pascal or --lang cpp");
    }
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

struct TBatchCommand {
    const char* option;
    TBatchResult (*run)(const TBatchRequest&);
};
const TBatchCommand batchCommands[] = {
    {"--script", writeScript},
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
    const TBatchCommand* command = nullptr;
    TBatchResult result = parse(args, req, command);
    if (!result) result = command->run(req);
    if (!result) return 0;
    std::fprintf(err, "talvex: %s\n", result->line.c_str());
    return result->code;
}

const char* BatchUsage()
{
    return "  --script DESIGN [-o OUT] [--lang pascal|cpp]\n"
           "                write the script of DESIGN (\".DLG\" added when it has no\n"
           "                extension) to OUT, by default DESIGN with \".SCP\", in the\n"
           "                given language (default: the configuration's) and exit;\n"
           "                the screen is not used\n";
}
