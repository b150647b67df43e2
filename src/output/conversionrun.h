// Running a conversion program: a private work directory for its files, the
// program started with an argument vector (no shell) in that directory, and
// its exit status. RunConversionProgram gives the terminal to the program
// while it runs and redraws the whole application afterwards;
// ExecuteConversionProgram runs it without touching the screen (for work
// done from the command line).
#pragma once
#include <string>
#include <vector>

// The files of one run live in a new directory of their own under $TMPDIR
// (else /tmp), so that no file of the user's is written over: the script
// "TALTMP.SCP", the error log "error.log" and, for the Screen destination,
// the program's output. The directory goes with everything in it when the
// object does.
class TConversionWorkDir {
public:
    TConversionWorkDir();
    ~TConversionWorkDir();
    TConversionWorkDir(const TConversionWorkDir&) = delete;
    TConversionWorkDir& operator=(const TConversionWorkDir&) = delete;

    // False when the directory could not be made; Problem() says why.
    bool ok() const { return !path_.empty(); }
    const std::string& problem() const { return problem_; }
    const std::string& path() const { return path_; }
    // Path + "/" + Name.
    std::string file(const std::string& name) const;

private:
    std::string path_;
    std::string problem_;
};

// The names a run uses, one spelling everywhere.
extern const char* const ConversionScriptName; // "TALTMP.SCP"
extern const char* const ConversionLogName;    // "error.log"

// How a run went.
struct TConversionOutcome {
    int startError = 0; // errno when the program could not be started; 0 when it ran
    int exitCode = 0;   // its exit status; 128 + n when signal n ended it
    bool succeeded() const { return startError == 0 && exitCode == 0; }
    // The start failed for want of memory (fork or exec said so).
    bool outOfMemory() const;
};

// Runs Path with Args (argv[1] ...) in WorkDir and waits for it.
TConversionOutcome ExecuteConversionProgram(const std::string& path, const std::vector<std::string>& args,
                                            const std::string& workDir);

// The same with the application's screen and input suspended while the
// program runs, and everything redrawn afterwards.
TConversionOutcome RunConversionProgram(const std::string& path, const std::vector<std::string>& args,
                                        const std::string& workDir);
