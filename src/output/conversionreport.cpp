/*
 * Decides what to tell about a conversion program's run without touching the screen, then shows
 * it. ConversionReport checks a failed start first, then, when the log is to be looked for, lets
 * the log's presence and the exit code choose between a log report, an error message and nothing.
 * NewExternalErrorDialog sizes the log dialog to its lines, and ShowConversionReport picks the
 * error box or that dialog.
 */
#include "output/conversionreport.h"

#include "common/messages.h"
#include "common/streamerror.h"
#include "tv/app/program.h"
#include "tv/controls/button.h"
#include "tv/controls/statictext.h"
#include "tv/views/desktop.h"
#include "tv/views/dialog.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
const std::size_t logLineLength = 80;

// The first two lines of the log; a line ends with LF (a CR before it is
// dropped); longer lines are cut, control characters shown as blanks.
void readLog(const std::string& logFile, std::string& line1, std::string& line2)
{
    std::ifstream f(logFile, std::ios::binary);
    std::string* lines[2] = {&line1, &line2};
    // The second line continues where the first stopped; a file that cannot be read, or has one
    // line, leaves the rest empty.
    for (std::string* line : lines) {
        std::string l;
        char c;
        // Up to 81 characters are kept so that a CR after an 80-character line is still dropped,
        // e.g. 80 characters, CR, LF give exactly those 80.
        while (f.get(c) && c != '\n')
            if (l.size() <= logLineLength) l += c;
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (l.size() > logLineLength) l.resize(logLineLength);
        for (char& ch : l)
            if (static_cast<unsigned char>(ch) < 32) ch = ' ';
        *line = l;
    }
}

std::string failedRun(const std::string& path, int code) { return "Error #" + std::to_string(code) + " in executing " + path; }
} // namespace

TConversionReport ConversionReport(const std::string& path, const TConversionOutcome& outcome,
                                   const std::string& logFile, bool lookForLogAlways)
{
    TConversionReport r;
    // A failed start outranks any exit code.
    if (outcome.startError) {
        r.kind = TConversionReport::TKind::error;
        r.text = outcome.outOfMemory() ? "Insufficient memory to run " + path
                                       : failedRun(path, outcome.startError) + ": " + SystemErrorText(outcome.startError);
        return r;
    }
    // A clean exit without LookForLogAlways leaves the log where it is.
    if (!lookForLogAlways && outcome.exitCode == 0) return r;
    std::error_code ec;
    if (fs::is_regular_file(logFile, ec)) {
        // With a log, exit 1 shows it, exit 0 reports nothing and any other code is reported by
        // number; the log is deleted in all three cases.
        if (outcome.exitCode == 1) {
            r.kind = TConversionReport::TKind::log;
            readLog(logFile, r.line1, r.line2);
        } else if (outcome.exitCode != 0) {
            r.kind = TConversionReport::TKind::error;
            r.text = failedRun(path, outcome.exitCode);
        }
        fs::remove(logFile, ec);
        return r;
    }
    // Without a log, exit 1 too is reported by number.
    if (outcome.exitCode != 0) {
        r.kind = TConversionReport::TKind::error;
        r.text = failedRun(path, outcome.exitCode);
    }
    return r;
}

TDialog* NewExternalErrorDialog(const std::string& line1, const std::string& line2)
{
    const int longest = static_cast<int>(std::max(line1.size(), line2.size()));
    // E.g. a 40-character line gives 47 columns and a 20-character one 38; an 80-column desktop
    // caps the width at 81.
    int width = longest > 31 ? longest + 7 : 38;
    if (TProgram::deskTop) width = std::min(width, 1 + TProgram::deskTop->size.x);
    auto* d = new TDialog(TRect(1, 7, width, 16), "Error in external program");
    d->options = 0x1343;
    // A dialog narrowed to the desktop cuts its lines a blank short of the
    // frame, which they would otherwise overwrite.
    const int room = width - 1 - 5;
    // Width 41 leaves room for 35 characters from column 3.
    auto lineText = [room](const std::string& line, int y) {
        const int length = std::min(static_cast<int>(line.size()), room);
        return new TStaticText(TRect(3, y, 3 + length, y + 1), line.substr(0, length));
    };
    d->insert(lineText(line1, 2));
    d->insert(lineText(line2, 3));
    auto* ok = new TButton(TRect(25, 5, 33, 7), "O~k~", cmOK, bfDefault);
    ok->options = 0x1135;
    d->insert(ok);
    d->selectNext(false);
    return d;
}

void ShowConversionReport(const TConversionReport& report)
{
    switch (report.kind) {
    case TConversionReport::TKind::nothing: return;
    case TConversionReport::TKind::error: ShowError(report.text); return;
    case TConversionReport::TKind::log:
        // Without an application nothing is shown.
        if (TProgram::application) TProgram::application->executeDialog(NewExternalErrorDialog(report.line1, report.line2), nullptr);
        return;
    }
}

void ReportConversionResult(const std::string& path, const TConversionOutcome& outcome, const std::string& logFile,
                            bool lookForLogAlways)
{
    ShowConversionReport(ConversionReport(path, outcome, logFile, lookForLogAlways));
}
