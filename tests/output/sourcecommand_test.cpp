// "Write type 1/2 source code...": finding the configured program, running it
// on the design's script in a work directory of its own, and every answer it
// can give (small shell scripts stand in for the conversion programs).
#include "script_support.h"
#include "support/designsurface.h"
#include "support/screentext.h"

#include "common/commands.h"
#include "designstate/configrecord.h"
#include "designstate/sourcewindowref.h"
#include "output/conversionprogram.h"
#include "output/conversionreport.h"
#include "output/scriptfile.h"
#include "output/sourcecommand.h"
#include "output/sourcewindow.h"
#include "tv/controls/histlist.h"
#include "tv/views/desktop.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {

using namespace scripttest;
namespace fs = std::filesystem;

// Splits text at each LF with getline, so "a\nb\n" gives {"a", "b"} with no empty last element,
// and a CR before the LF stays at the end of its line.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

// Each test gets its own temporary tree. The work directory is made the current directory, and
// TMPDIR points at tmp so that the command's work directories can be counted there.
class SourceCommandTest : public DesignSurfaceTest {
protected:
    TTempDir temp{"talvex-srccmd"};
    fs::path dir = temp.path / "work";   // the current directory
    fs::path tmp = temp.path / "tmp";    // $TMPDIR: where work directories go
    fs::path bin = temp.path / "bin";    // the fake programs
    fs::path record = temp.path / "record"; // what a fake program saw
    fs::path savedDir;
    TConfigRecord savedConfig;

    void SetUp() override
    {
        fs::create_directories(dir);
        fs::create_directories(tmp);
        fs::create_directories(bin);
        // The old current directory is saved before the change so that TearDown can return to it.
        savedDir = fs::current_path();
        fs::current_path(dir);
        // TMPDIR is set before the base fixture's SetUp. ConfigRecord is saved after it, so
        // TearDown restores the configuration the base fixture left.
        setenv("TMPDIR", tmp.c_str(), 1);
        DesignSurfaceTest::SetUp();
        savedConfig = ConfigRecord;
        // With C++ as the target, SourceExtension gives "CPP" for the type 2 command, which the
        // offered-name test relies on.
        TargetLanguagePascal = false;
    }
    void TearDown() override
    {
        // The Source window opened by a Screen run is closed first, so no window from one test is
        // left for the next.
        CloseSourceWindow();
        ConfigRecord = savedConfig;
        DesignSurfaceTest::TearDown();
        CurrentFileName.clear();
        unsetenv("TMPDIR");
        std::error_code ec;
        // The error_code overload keeps a failed directory restore from throwing out of TearDown.
        fs::current_path(savedDir, ec);
    }

    // A fake conversion program: records where it ran and its parameters,
    // copies the script, then runs Body (a shell fragment: $2 is the output,
    // $3 the error log).
    std::string fake(const std::string& name, const std::string& body, bool executable = true)
    {
        // The script writes pwd, then each argument on its own line, so a run with three arguments
        // leaves four lines in record. It also copies $1 before Body runs, so the copy shows the
        // script as the program received it.
        const fs::path p = bin / name;
        std::ofstream(p) << "#!/bin/sh\n"
                         << "pwd > '" << record.string() << "'\n"
                         << "printf '%s\\n' \"$@\" >> '" << record.string() << "'\n"
                         << "cp \"$1\" '" << (temp.path / "script.copy").string() << "'\n"
                         << body << "\n";
        ::chmod(p.c_str(), executable ? 0755 : 0644);
        // A non-executable fake (mode 0644) lets a test reach the start failure that reports
        // permission denied.
        return p.string();
    }
    void configure(const std::string& source1, const std::string& source2 = "")
    {
        // Both conversion names are overwritten each time, so a test that sets only the first
        // leaves the second empty.
        ConfigRecord.ConvCppSource1.set(source1);
        ConfigRecord.ConvCppSource2.set(source2);
    }

    // Runs the command with the Screen destination; Look sees the screen
    // when the program waits for input afterwards (a message), which Enter closes.
    void runToScreen(ushort command, std::function<void()> look = nullptr)
    {
        // The keys are queued before the command runs: Tab moves to the Screen choice and Enter
        // takes it. A given Look is hooked to the next wait for input, and Enter then closes that
        // message.
        term->pushKey(kbTab);
        term->pushKey(kbEnter); // Screen
        if (look) whenWaiting(std::move(look), {kbEnter});
        WriteSourceCommand(command);
        // run() lets the events still pending after the command be handled and drawn, which is
        // when the Source window shows its lines.
        run();
    }
    std::size_t entries(const fs::path& p) const
    {
        // Counts only direct entries, not recursively, and throws if p does not exist; tmp and dir
        // are created in SetUp for this.
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(p), fs::directory_iterator()));
    }
};

TEST_F(SourceCommandTest, BothCommandsAreAvailable)
{
    EXPECT_TRUE(TView::commandEnabled(cmWriteSource1));
    EXPECT_TRUE(TView::commandEnabled(cmWriteSource2));
}

// A design without controls returns before any dialog or program. The missing record file proves
// the fake never started.
TEST_F(SourceCommandTest, WithoutControlsNothingIsAskedOrRun)
{
    configure(fake("korvun1", "exit 0"));
    WriteSourceCommand(cmWriteSource1);
    EXPECT_FALSE(fs::exists(record));
}

TEST_F(SourceCommandTest, FileRunsTheProgramOnTheScriptInAWorkDirectoryOfItsOwn)
{
    addButton(TRect(2, 2, 12, 4));
    // Body writes "the code" to $2, the output path. The keys that follow take File (the first
    // choice) and give the name "plan", to which the command adds ".SRC".
    configure(fake("korvun1", "printf 'the code\\n' > \"$2\""));
    term->pushKey(kbEnter); // File
    term->pushText("plan");
    term->pushKey(kbEnter);
    WriteSourceCommand(cmWriteSource1);

    EXPECT_EQ(fileText(dir / "plan.SRC"), "the code\n");
    const std::vector<std::string> saw = lines(fileText(record));
    ASSERT_EQ(saw.size(), 4u);
    // The work directory under $TMPDIR, the script's one name, the output by its full name.
    EXPECT_EQ(fs::path(saw[0]).parent_path(), tmp);
    // The script is passed by its bare name, which works only because the program runs with the
    // work directory as its current directory (saw[0]).
    EXPECT_EQ(saw[1], "TALTMP.SCP");
    EXPECT_EQ(saw[2], (dir / "plan.SRC").string());
    EXPECT_EQ(saw[3], "error.log");
    EXPECT_EQ(fileText(temp.path / "script.copy"), ScriptText(*CurrentDesign));
    // The work directory is gone, nothing else was left behind, nothing was said.
    EXPECT_EQ(entries(tmp), 0u);
    // Only plan.SRC is in the current directory, so the output went straight to its full name and
    // the script stayed in the removed work directory.
    EXPECT_EQ(entries(dir), 1u);
    EXPECT_EQ(historyStr(SourceFileHistory, 0), (dir / "plan.SRC").string());
}

TEST_F(SourceCommandTest, TheOfferedNameIsTheDesignsWithTheTypesExtension)
{
    // Type 1 output is "SRC" whatever the language. Type 2 is "PAS" for Pascal and "CPP" for C++.
    EXPECT_EQ(SourceExtension(cmWriteSource1, true), "SRC");
    EXPECT_EQ(SourceExtension(cmWriteSource1, false), "SRC");
    EXPECT_EQ(SourceExtension(cmWriteSource2, true), "PAS");
    EXPECT_EQ(SourceExtension(cmWriteSource2, false), "CPP");
    // The Screen output name keeps only the design's base name with ".$TM". When there is no file
    // name, "NONAME" takes its place.
    EXPECT_EQ(ScreenOutputName(""), "NONAME.$TM");
    EXPECT_EQ(ScreenOutputName("/home/ann/plan.DLG"), "plan.$TM");

    addButton(TRect(2, 2, 12, 4));
    CurrentFileName = (dir / "form.DLG").string();
    configure("", fake("korvun2", "printf 'class\\n' > \"$2\""));
    // The first Enter takes File and the second accepts the offered name, which comes from
    // CurrentFileName: form.DLG gives form.CPP in the same directory.
    term->pushKey(kbEnter);
    term->pushKey(kbEnter); // the name offered
    WriteSourceCommand(cmWriteSource2);
    EXPECT_EQ(fileText(dir / "form.CPP"), "class\n");
}

TEST_F(SourceCommandTest, ScreenShowsTheOutputInTheSourceWindowAndLeavesNoFile)
{
    addButton(TRect(2, 2, 12, 4));
    configure(fake("korvun1", "printf 'first line\\nsecond line\\n' > \"$2\""));
    runToScreen(cmWriteSource1);
    ASSERT_NE(SourceWindow, nullptr);
    auto* w = dynamic_cast<TSourceWindow*>(SourceWindow);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Viewer->Lines, (std::vector<std::string>{"first line", "second line"}));
    // The third recorded line is $2. With no design file name, the Screen destination passes
    // "NONAME.$TM".
    EXPECT_EQ(lines(fileText(record))[2], "NONAME.$TM");
    EXPECT_EQ(entries(tmp), 0u);
    // The Screen output was read into the window and then removed, so neither the current
    // directory nor tmp keeps anything.
    EXPECT_EQ(entries(dir), 0u);
}

TEST_F(SourceCommandTest, ALogLeftByASuccessfulRunIsDeletedWithoutAWord)
{
    addButton(TRect(2, 2, 12, 4));
    // The run exits 0 but leaves a log. No message appears, and the work directory, log included,
    // is gone.
    configure(fake("korvun1", "printf 'x\\n' > \"$2\"; printf 'stale\\r\\nlog\\r\\n' > \"$3\""));
    runToScreen(cmWriteSource1);
    EXPECT_NE(SourceWindow, nullptr);
    EXPECT_FALSE(onScreen("Error in external program"));
    EXPECT_EQ(entries(tmp), 0u);
}

TEST_F(SourceCommandTest, ExitCodeOneShowsTheLogsFirstTwoLines)
{
    addButton(TRect(2, 2, 12, 4));
    // Exit code 1 with a log is the one case that shows the log. Its first two lines appear with
    // their CR LF ends removed, and the third line is never shown.
    configure(fake("korvun1", "printf 'TALTMP.SCP(12)\\r\\nexpected a name\\r\\nthird\\r\\n' > \"$3\"; exit 1"));
    std::string shown;
    TRect bounds;
    runToScreen(cmWriteSource1, [&] {
        shown = screen();
        bounds = TProgram::deskTop->current->getBounds();
    });
    EXPECT_TRUE(shows(shown, "Error in external program")) << shown;
    EXPECT_TRUE(shows(shown, "TALTMP.SCP(12)")) << shown;
    EXPECT_TRUE(shows(shown, "expected a name")) << shown;
    EXPECT_FALSE(shows(shown, "third")) << shown;
    // For short lines the dialog is 37 columns wide. This matches the bounds (1, 7, 38, 16) that
    // NewExternalErrorDialog gives for a 31-character line, further down.
    EXPECT_EQ(bounds.b.x - bounds.a.x, 37); // (1, 7, 38, 16), centred
    EXPECT_EQ(SourceWindow, nullptr);
    EXPECT_EQ(entries(tmp), 0u);
}

TEST_F(SourceCommandTest, ALogOfOneLineShowsAnEmptySecondLine)
{
    addButton(TRect(2, 2, 12, 4));
    configure(fake("korvun1", "printf 'only line' > \"$3\"; exit 1"));
    std::string shown;
    runToScreen(cmWriteSource1, [&] { shown = screen(); });
    // With a one-line log the second line is empty, so the message text runs straight on to the Ok
    // button.
    EXPECT_TRUE(shows(shown, "Error in external program only line Ok")) << shown;
}

TEST_F(SourceCommandTest, LongLogLinesAreCutAndWidenTheDialog)
{
    addButton(TRect(2, 2, 12, 4));
    const std::string longLine(100, 'x');
    // The log holds 40 'y's and then 100 'x's. The report keeps 80 of the 'x's, and the dialog
    // grows with its longest line.
    configure(fake("korvun1", "printf '" + std::string(40, 'y') + "\\n" + longLine + "\\n' > \"$3\"; exit 1"));
    std::string shown;
    TRect bounds;
    runToScreen(cmWriteSource1, [&] {
        shown = screen();
        bounds = TProgram::deskTop->current->getBounds();
    });
    // 80 + 7 would be wider than the desktop: the dialog fills its width, and
    // the line is cut a blank short of its right frame (the report keeps 80
    // characters, below).
    const int width = TProgram::deskTop->size.x;
    EXPECT_TRUE(shows(shown, std::string(40, 'y') + std::string(width - 5, 'x') + " Ok")) << shown;
    EXPECT_FALSE(shows(shown, std::string(width - 4, 'x'))) << shown;
    EXPECT_EQ(bounds.b.x - bounds.a.x, width);

    TDialog* d = NewExternalErrorDialog(std::string(40, 'y'), "short");
    // The right edge is the longer line's length plus 7, so 40 characters give b.x 47 and a width
    // of 46. The second dialog with 31 characters gives b.x 38.
    EXPECT_EQ(d->getBounds(), TRect(1, 7, 47, 16));
    TObject::destroy(d);
    d = NewExternalErrorDialog(std::string(31, 'y'), "");
    EXPECT_EQ(d->getBounds(), TRect(1, 7, 38, 16));
    EXPECT_EQ(d->options, 0x1343);
    TObject::destroy(d);
}

struct TFailureCase {
    const char* what;
    const char* body;
    const char* message; // %s stands for the program's path
};

// Every failure other than exit code 1 with a log is reported as "Error #n". For the killed case,
// 137 is 128 plus signal 9, the status the shell reports. Each case rewrites the same "conv" file
// and configures it again.
TEST_F(SourceCommandTest, OtherFailuresAreToldByTheirNumber)
{
    addButton(TRect(2, 2, 12, 4));
    const std::vector<TFailureCase> cases = {
        {"exit code 3", "exit 3", "Error #3 in executing %s"},
        {"exit code 1 without a log", "exit 1", "Error #1 in executing %s"},
        {"exit code 2 with a log", "printf 'a\\nb\\n' > \"$3\"; exit 2", "Error #2 in executing %s"},
        {"killed", "kill -9 $$", "Error #137 in executing %s"},
    };
    for (const TFailureCase& c : cases) {
        const std::string program = fake("conv", c.body);
        configure(program);
        std::string shown;
        runToScreen(cmWriteSource1, [&] { shown = screen(); });
        std::string message = c.message;
        message.replace(message.find("%s"), 2, program);
        EXPECT_TRUE(shows(shown, message)) << c.what << "\n" << shown;
        EXPECT_FALSE(shows(shown, "Error in external program")) << c.what;
        EXPECT_EQ(SourceWindow, nullptr) << c.what;
        EXPECT_EQ(entries(tmp), 0u) << c.what;
    }
}

TEST_F(SourceCommandTest, AProgramThatCannotBeFoundOrStartedIsNamed)
{
    addButton(TRect(2, 2, 12, 4));
    std::string shown;

    configure("nowhere1");
    runToScreen(cmWriteSource1, [&] { shown = screen(); });
    // A configured name that cannot be found is quoted in the message. An empty name asks for the
    // configuration entry instead.
    EXPECT_TRUE(shows(shown, "Can't locate 'nowhere1'")) << shown;

    configure("");
    runToScreen(cmWriteSource1, [&] { shown = screen(); });
    EXPECT_TRUE(shows(shown, "Need Conversion Filename entry (Options/Configure)")) << shown;

    const std::string program = fake("plain", "exit 0", false);
    configure(program);
    runToScreen(cmWriteSource1, [&] { shown = screen(); });
    // Error #13 is the start failure for a file without execute permission. The missing record and
    // the empty tmp show that the program never ran and its work directory was removed.
    EXPECT_TRUE(shows(shown, "Error #13 in executing " + program + ": permission denied")) << shown;
    EXPECT_FALSE(fs::exists(record));
    EXPECT_EQ(entries(tmp), 0u);
}

TEST_F(SourceCommandTest, ProgramsAreLookedForAsGivenThenInTheProgramDirectoryNeverOnThePath)
{
    const std::string program = fake("korvun1", "exit 0");
    // As given: a full path, and a name in the current directory.
    EXPECT_EQ(LocateConversionProgram(program, ""), program);
    fs::copy_file(program, dir / "local");
    EXPECT_EQ(LocateConversionProgram("local", bin.string()), (dir / "local").string());
    // Then in the program directory.
    EXPECT_EQ(LocateConversionProgram("korvun1", bin.string()), program);
    // A bare name that is not found as given is looked for only in the program directory. With an
    // empty directory the result is "", meaning not found.
    EXPECT_EQ(LocateConversionProgram("korvun1", ""), "");
    // A configured ".exe" name finds the program without it.
    EXPECT_EQ(LocateConversionProgram("korvun1.exe", bin.string()), program);
    EXPECT_EQ(LocateConversionProgram("korvun1.EXE", bin.string()), program);
    EXPECT_EQ(LocateConversionProgram("korvun2.exe", bin.string()), "");
    // The PATH is not searched; a directory is no program.
    EXPECT_EQ(LocateConversionProgram("sh", bin.string()), "");
    EXPECT_EQ(LocateConversionProgram(bin.string(), ""), "");
    EXPECT_EQ(LocateConversionProgram("", bin.string()), "");

    // The defaults name the programs beside the designer, without ".exe".
    const TConfigRecord d = DefaultConfigRecord();
    // The boolean picks between two default naming sets, and each kind (source1, source2,
    // resource) has its own name in both.
    EXPECT_EQ(ConversionProgramName(d, TConversionKind::source1, false), "korvun1");
    EXPECT_EQ(ConversionProgramName(d, TConversionKind::source2, false), "korvun2");
    EXPECT_EQ(ConversionProgramName(d, TConversionKind::resource, false), "korvunr");
    EXPECT_EQ(ConversionProgramName(d, TConversionKind::source1, true), "lemnax1");
    EXPECT_EQ(ConversionProgramName(d, TConversionKind::source2, true), "lemnax2");
    EXPECT_EQ(ConversionProgramName(d, TConversionKind::resource, true), "lemnaxr");
}

TEST(ConversionReport, WhatARunTells)
{
    TTempDir t("talvex-report");
    const std::string log = (t.path / "error.log").string();
    auto withLog = [&](const std::string& text) { std::ofstream(log, std::ios::binary) << text; };
    using K = TConversionReport::TKind;

    // The second argument holds the start error number first and the exit code second. ENOMEM has
    // its own wording; any other start error gives "Error #n" with the system's text in lower
    // case.
    TConversionReport r = ConversionReport("/p/conv", {ENOMEM, 0}, log, true);
    EXPECT_EQ(r.kind, K::error);
    EXPECT_EQ(r.text, "Insufficient memory to run /p/conv");
    r = ConversionReport("/p/conv", {ENOENT, 0}, log, true);
    EXPECT_EQ(r.text, "Error #2 in executing /p/conv: no such file or directory");

    // Without LookForLogAlways a successful run leaves its log alone.
    withLog("kept\n");
    // When the exit code is 0, the log is deleted only if the last argument is true; otherwise it
    // is left in place.
    EXPECT_EQ(ConversionReport("/p/conv", {0, 0}, log, false).kind, K::nothing);
    EXPECT_TRUE(fs::exists(log));
    EXPECT_EQ(ConversionReport("/p/conv", {0, 0}, log, true).kind, K::nothing);
    EXPECT_FALSE(fs::exists(log));

    withLog("one\r\ntwo\r\nthree\r\n");
    // Exit code 1 with a log gives the kind log with its first two lines without CR, and the log
    // is deleted once it has been read.
    r = ConversionReport("/p/conv", {0, 1}, log, false);
    EXPECT_EQ(r.kind, K::log);
    EXPECT_EQ(r.line1, "one");
    EXPECT_EQ(r.line2, "two");
    EXPECT_FALSE(fs::exists(log));

    withLog(std::string(90, 'a') + "\tb");
    r = ConversionReport("/p/conv", {0, 1}, log, true);
    // The 90 'a's are cut to 80 and the tab with the rest of the line is dropped. The file has no
    // second line, so line2 is empty.
    EXPECT_EQ(r.line1, std::string(80, 'a'));
    EXPECT_EQ(r.line2, "");

    // The previous call deleted the log, so the same exit code 1 now falls back to the numbered
    // error.
    r = ConversionReport("/p/conv", {0, 1}, log, true);
    EXPECT_EQ(r.kind, K::error);
    EXPECT_EQ(r.text, "Error #1 in executing /p/conv");
}

} // namespace
