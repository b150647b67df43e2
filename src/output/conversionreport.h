// Telling the user how a conversion program's run went: a start that failed,
// an exit code of 1 with the first two lines of the program's error log (the
// "Error in external program" dialog), any other failure by its number. The
// log is looked for where the program was told to write it, and deleted once
// it has been looked at.
#pragma once
#include "output/conversionrun.h"

#include <string>

class TDialog;

struct TConversionReport {
    enum class TKind { nothing, error, log };
    TKind kind = TKind::nothing;
    std::string text;         // error: the whole message
    std::string line1, line2; // log: its first two lines, each cut to 80 characters
};

// What to tell about the run of the program at Path. LogFile is the error
// log's path; it is read and deleted whenever it is looked for, which is
// after every run when LookForLogAlways is set and otherwise only after a
// failed one. Works without the screen.
TConversionReport ConversionReport(const std::string& path, const TConversionOutcome& outcome,
                                   const std::string& logFile, bool lookForLogAlways);

// The "Error in external program" dialog for the two lines: 38 columns wide,
// or 7 more than the longer line when that has more than 31 characters (never
// wider than the desktop; the lines are then cut to fit inside), centred.
TDialog* NewExternalErrorDialog(const std::string& line1, const std::string& line2);

// Shows the report: an error box, or the dialog.
void ShowConversionReport(const TConversionReport& report);

// ConversionReport, then ShowConversionReport.
void ReportConversionResult(const std::string& path, const TConversionOutcome& outcome, const std::string& logFile,
                            bool lookForLogAlways);
