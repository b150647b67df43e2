/*
 * Drives the configuration dialog through the scripted terminal. Keys, text and actions queued on
 * term are used in order while the dialog's modal loops run, and an action captures screen text,
 * attributes or view state at that moment. The fixture points the override variable at a fresh
 * temporary directory, starts every test from the default ConfigRecord with Pascal as target, and
 * puts both globals back afterwards. RunConfigurationDialog is exercised for showing, cancelling,
 * accepting and saving; LoadConfiguration for the first start, reading a file and reporting a bad
 * one; and F1 for the help topic of each field.
 */
#include "app/config.h"
#include "app/config_support.h"
#include "app/configdialog.h"
#include "common/commands.h"
#include "common/language.h"
#include "designstate/availability.h"
#include "designstate/designstate.h"
#include "runtime/coloredtext.h"
#include "support/asuser.h"
#include "support/designerapp.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/inputline.h"
#include "tv/controls/radiobuttons.h"
#include "tv/controls/statictext.h"
#include "tv/views/desktop.h"
#include "tv/views/group.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

using namespace cfgtest;

// The dialog is 62x19, centred on the 80x23 desktop: its origin is (9, 2),
// on the screen (9, 3).
const int dlgX = 9, dlgY = 3;

// Counts the cmLanguageChanged broadcasts the desktop passes on.
class LanguageProbe : public TView {
public:
    // An empty rectangle draws nothing. evBroadcast is added to eventMask so the view receives
    // broadcasts at all.
    LanguageProbe() : TView(TRect(0, 0, 0, 0)) { eventMask |= evBroadcast; }
    void handleEvent(TEvent& event) override
    {
        if (event.what == evBroadcast && event.message.command == cmLanguageChanged) ++count;
    }
    int count = 0;
};

// Each test has its own configuration directory (through TALVEX_CONFIG_DIR)
// and starts from the default record.
class ConfigDialogTest : public DesignerTest {
protected:
    TempDir dir;
    std::string cfg = dir / "talvex.cfg";
    std::optional<EnvVar> overrideVar;
    // ConfigRecord and TargetLanguagePascal are globals shared with every other test, so their
    // values are saved when the fixture is built and restored in TearDown.
    TConfigRecord savedRecord = ConfigRecord;
    bool savedLanguage = TargetLanguagePascal;

    void SetUp() override
    {
        DesignerTest::SetUp();
        // Set after the base SetUp and reset before the base TearDown, so the override covers only
        // the test itself.
        overrideVar.emplace(ConfigDirVariable, dir.path.string());
        ConfigRecord = DefaultConfigRecord();
        TargetLanguagePascal = true;
    }
    void TearDown() override
    {
        ConfigRecord = savedRecord;
        TargetLanguagePascal = savedLanguage;
        overrideVar.reset();
        DesignerTest::TearDown();
    }

    // The text of the modal view on top (a message box), and its title.
    static std::string topMessage()
    {
        std::string text;
        // TheTopView is the modal view running at that moment. If several static texts are
        // present, the one visited last supplies the text.
        if (auto* g = dynamic_cast<TGroup*>(TheTopView))
            g->forEach([&](TView* v) {
                if (auto* t = dynamic_cast<TStaticText*>(v)) text = t->text;
            });
        return text;
    }
    static std::string topTitle()
    {
        auto* w = dynamic_cast<TWindow*>(TheTopView);
        // Empty when the top view is not a window, for example when no modal view is open.
        return w ? w->title : std::string();
    }
    // Screen text of the dialog's row y, from column x, width w (dialog coordinates).
    std::string dialogText(int x, int y, int w) const { return term->rowText(dlgY + y, dlgX + x, w); }
    // The dialog's input line at (x, y) in dialog coordinates, while it runs.
    static TInputLine* inputAt(int x, int y)
    {
        TInputLine* found = nullptr;
        if (auto* g = dynamic_cast<TGroup*>(TheTopView))
            g->forEach([&](TView* v) {
                if (auto* l = dynamic_cast<TInputLine*>(v); l && l->origin == TPoint(x, y)) found = l;
            });
        return found;
    }
};

TEST_F(ConfigDialogTest, TheDialogShowsTheRecordInItsFields)
{
    ConfigRecord.Language = 1;
    ConfigRecord.StartupFlags = startupLoadHelpCtx;
    ConfigRecord.HelpCtxFileName.set("help.h");
    ConfigRecord.ConvPasSource1.set("pas-one");
    ConfigRecord.ConvPasSource2.set("pas-two");
    ConfigRecord.ConvPasResource.set("pas-res");
    ConfigRecord.ConvCppSource1.set("cpp-one");
    ConfigRecord.ConvCppSource2.set("cpp-two");
    ConfigRecord.ConvCppResource.set("cpp-res");
    std::string screen, title, heading, language, startup;
    uchar headingAttr = 0, columnAttr = 0, panelAttr = 0;
    ushort helpCtxAtStart = 0;
    struct Field {
        int x, y;
        std::string text;
        ushort helpCtx;
    } fields[] = {
        {28, 6, "help.h", 112},  {11, 10, "pas-one", 111}, {11, 11, "pas-two", 111}, {11, 12, "pas-res", 111},
        {36, 10, "cpp-one", 111}, {36, 11, "cpp-two", 111}, {36, 12, "cpp-res", 111},
    };
    std::vector<std::string> shown;
    std::vector<ushort> contexts;
    // Runs while the dialog is open, before the queued Esc cancels it, so the captured values show
    // the dialog as the record filled it.
    term->pushAction([&] {
        screen = term->screenText();
        title = dialogText(0, 0, 62);
        heading = dialogText(18, 8, 25);
        headingAttr = term->attrAt(dlgX + 18, dlgY + 8);
        columnAttr = term->attrAt(dlgX + 20, dlgY + 9);
        panelAttr = term->attrAt(dlgX + 5, dlgY + 13);
        language = dialogText(7, 4, 12);
        startup = dialogText(28, 4, 28);
        // The application reports the help context of the focused view, which is the one F1 would
        // use.
        helpCtxAtStart = TProgram::application->getHelpCtx();
        for (const Field& f : fields) {
            TInputLine* l = inputAt(f.x, f.y);
            shown.push_back(l ? l->data : "<none>");
            contexts.push_back(l ? l->helpCtx : 0);
        }
    });
    term->pushKey(kbEsc);
    RunConfigurationDialog();
    EXPECT_NE(title.find(" Configuration Information "), std::string::npos);
    EXPECT_EQ(heading, "  Conversion File Names  ");
    EXPECT_EQ(headingAttr, 0x7F);
    EXPECT_EQ(columnAttr, 0x30);
    EXPECT_EQ(panelAttr, 0x30);
    EXPECT_EQ(dialogText(20, 9, 6), "Pascal");
    EXPECT_EQ(dialogText(46, 9, 3), "C++");
    EXPECT_EQ(dialogText(2, 10, 8), "Source 1");
    EXPECT_EQ(dialogText(2, 12, 8), "Resource");
    // Language 1 selects the second radio button, C++, which is drawn with the marker character.
    EXPECT_EQ(language, " (\x07) C++    ");
    EXPECT_EQ(startup.substr(0, 27), " [X] Load help context file");
    // The radio buttons have the focus; a cluster's context counts its items on.
    EXPECT_EQ(helpCtxAtStart, hcConfigLanguage + 1);
    for (size_t i = 0; i < std::size(fields); ++i) {
        SCOPED_TRACE(fields[i].text);
        EXPECT_EQ(shown[i], fields[i].text);
        EXPECT_EQ(contexts[i], fields[i].helpCtx);
    }
}

TEST_F(ConfigDialogTest, TheDialogIsBuiltAsSpecified)
{
    TConfigDialog d;
    EXPECT_EQ(d.options, 0x1343);
    EXPECT_EQ(d.eventMask, 0xFF1F);
    EXPECT_EQ(d.getBounds(), TRect(9, 2, 71, 21));
    // The dialog's data size equals the whole record, so setting and getting the dialog's data
    // moves every field of TConfigRecord.
    EXPECT_EQ(d.dataSize(), sizeof(TConfigRecord));
    EXPECT_NE(dynamic_cast<TRadioButtons*>(d.current), nullptr);
    // The panel behind the names is framed (it follows the window's frame).
    TView* panel = d.last->prev();
    ASSERT_NE(dynamic_cast<TColoredText*>(panel), nullptr);
    EXPECT_EQ(panel->options, ofFramed | ofVersion20);
    EXPECT_EQ(panel->getBounds(), TRect(1, 9, 61, 14));
    TView* startup = panel->prev()->prev()->prev();
    ASSERT_NE(dynamic_cast<TCheckBoxes*>(startup), nullptr);
    EXPECT_EQ(startup->helpCtx, hcConfigStartup);
}

TEST_F(ConfigDialogTest, FirstStartShowsTheDialogAndOkYesCreatesTheFile)
{
    std::string title;
    std::string question;
    // The first action reads the dialog's title, Enter accepts the dialog, the second action reads
    // the save question, and "y" answers it.
    term->pushAction([&] { title = dialogText(0, 0, 62); });
    term->pushKey(kbEnter);
    term->pushAction([&] { question = topMessage(); });
    term->pushText("y");
    LoadConfiguration();
    EXPECT_NE(title.find("Configuration Information"), std::string::npos);
    EXPECT_EQ(question, "Save configuration to startup file (talvex.cfg)?");
    // The saved file holds the defaults: language 0, flags 1, no help-context file, the default
    // converters.
    EXPECT_EQ(readFile(cfg), configFile("TTTT", 0, 1, "", defaultConverters()));
    EXPECT_TRUE(TargetLanguagePascal);

    // The next start reads it without asking: an empty script would end a dialog.
    ConfigRecord.Language = 1;
    EXPECT_NO_THROW(LoadConfiguration());
    EXPECT_EQ(ConfigRecord.Language, 0);
    EXPECT_TRUE(term->scriptEmpty());
}

// The program started without a configuration file asks for one over a
// desktop drawn whole: no view stands in its top left corner before it is placed.
TEST_F(ConfigDialogTest, AtTheFirstStartTheDesktopBehindTheDialogAndTheQuestionIsWhole)
{
    // Drops the application the fixture started, so startApp builds a new one that takes the
    // first-start path, since there is no file in the override directory.
    app.reset();
    std::string rowDuringDialog, rowDuringQuestion, question;
    term->pushAction([&] { rowDuringDialog = term->rowText(1); });
    term->pushKey(kbEnter);
    term->pushAction([&] {
        rowDuringQuestion = term->rowText(1);
        question = topMessage();
    });
    term->pushText("n");
    startApp();
    // Screen row 1 is the desktop's first row; all 80 columns must show the desktop's fill
    // character while both the dialog and the question are up.
    EXPECT_EQ(rowDuringDialog, std::string(80, '\xB0'));
    EXPECT_EQ(rowDuringQuestion, std::string(80, '\xB0'));
    EXPECT_EQ(question, "Save configuration to startup file (talvex.cfg)?");
}

TEST_F(ConfigDialogTest, AStoredConfigurationIsReadAndSetsTheLanguage)
{
    std::vector<std::string> names = {"a", "b", "c", "d", "e", "f"};
    // Language word 1 (C++), flags word 2 (load help context), and six one-letter converter names.
    writeFile(cfg, configFile("TTTT", 1, 2, "ctx.h", names));
    EXPECT_NO_THROW(LoadConfiguration());
    EXPECT_FALSE(TargetLanguagePascal);
    EXPECT_EQ(ConfigRecord.Language, 1);
    EXPECT_EQ(ConfigRecord.StartupFlags, startupLoadHelpCtx);
    EXPECT_EQ(ConfigRecord.HelpCtxFileName.get(), "ctx.h");
    EXPECT_EQ(ConfigRecord.ConvPasSource1.get(), "a");
    EXPECT_EQ(ConfigRecord.ConvCppResource.get(), "f");
}

TEST_F(ConfigDialogTest, AnUnusableFileIsReportedOnceAndTheDialogFollowsOnTheDefaults)
{
    Bytes good = configFile("TTTT", 1, 3, "x.h", {"a", "b", "c", "d", "e", "f"});
    Bytes language7 = good, longName = good;
    // Byte 4 is the low byte of the language word.
    language7[4] = 7;
    longName[8] = 200; // the help-context file name's length byte
    const std::string cantRead = "Can't read configuration file: ";
    const std::string defaults = ". The default settings are used.";
    struct Case {
        const char* what;
        Bytes content;
        std::string message;
    } cases[] = {
        {"wrong signature", configFile("TTTX", 1, 3, "x.h", {"a", "b", "c", "d", "e", "f"}),
         cfg + " is not a current configuration file"},
        {"shorter than the signature", Bytes{'T', 'T'}, cfg + " is not a current configuration file"},
        // Nothing of a damaged record is taken: no half-read or zeroed settings.
        {"short record", Bytes(good.begin(), good.begin() + 100),
         cantRead + cfg + " is damaged: cut short at byte 4" + defaults},
        {"signature only", Bytes{'T', 'T', 'T', 'T'}, cantRead + cfg + " is damaged: cut short at byte 4" + defaults},
        {"language 7", language7, cantRead + cfg + " is damaged: unknown language 7" + defaults},
        {"name longer than its field", longName,
         cantRead + cfg + " is damaged: a name of 200 characters at byte 8" + defaults},
    };
    const TConfigRecord defaultRecord = DefaultConfigRecord();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // "before" makes a record that differs from the defaults, so the memcmp below proves the
        // record was reset, not just left alone.
        ConfigRecord = DefaultConfigRecord();
        ConfigRecord.ConvPasSource1.set("before");
        writeFile(cfg, c.content);
        std::string message, boxTitle, dialogTitle, firstConverter;
        term->pushAction([&] {
            message = topMessage();
            boxTitle = topTitle();
        });
        // Enter closes the single error box; the next action must then already find the dialog on
        // top.
        term->pushKey(kbEnter);
        // One message only: the dialog comes next.
        term->pushAction([&] {
            dialogTitle = topTitle();
            TInputLine* l = inputAt(11, 10);
            firstConverter = l ? l->data : "<none>";
        });
        term->pushKey(kbEsc);
        LoadConfiguration();
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(boxTitle, "Error");
        EXPECT_EQ(dialogTitle, "Configuration Information");
        // The dialog shows the defaults, and Cancel keeps them.
        EXPECT_EQ(firstConverter, "lemnax1");
        // Compares raw bytes, so the padding of every name field must match the default record as
        // well.
        EXPECT_EQ(std::memcmp(&ConfigRecord, &defaultRecord, sizeof defaultRecord), 0);
        EXPECT_TRUE(TargetLanguagePascal);
        // Cancelled: the file stays as it was.
        EXPECT_EQ(readFile(cfg), c.content);
    }
}

TEST_F(ConfigDialogTest, AWrongSignatureKeepsTheDefaultsAndIsReplacedWhenSaved)
{
    // The wrong signature brings the error box. The dialog then shows the defaults, Enter accepts
    // them, and "y" replaces the file with a correct one.
    writeFile(cfg, configFile("XXXX", 1, 0, "", {"a", "b", "c", "d", "e", "f"}));
    std::string firstConverter;
    term->pushKey(kbEnter); // the error box
    term->pushAction([&] {
        TInputLine* l = inputAt(11, 10);
        firstConverter = l ? l->data : "<none>";
    });
    term->pushKey(kbEnter);
    term->pushText("y");
    LoadConfiguration();
    EXPECT_EQ(firstConverter, "lemnax1");
    EXPECT_EQ(readFile(cfg), configFile("TTTT", 0, 1, "", defaultConverters()));
}

TEST_F(ConfigDialogTest, CancelKeepsTheRecordAndAsksNothing)
{
    ConfigRecord.HelpCtxFileName.set("keep.h");
    TConfigRecord before = ConfigRecord;
    auto* probe = new LanguageProbe;
    // Inserted into the desktop so it receives the broadcasts the desktop passes on.
    TProgram::deskTop->insert(probe);
    // Picks C++ and types a new help-context name, then Esc cancels. Nothing may reach the record,
    // the language, the broadcast count or the disk, and all queued input must be used.
    term->pushKey(kbDown); // C++
    term->pushKey(kbAltH);
    term->pushText("changed");
    term->pushKey(kbEsc);
    RunConfigurationDialog();
    EXPECT_EQ(std::memcmp(&ConfigRecord, &before, sizeof before), 0);
    EXPECT_TRUE(TargetLanguagePascal);
    EXPECT_EQ(probe->count, 0);
    EXPECT_FALSE(fs::exists(cfg));
    EXPECT_TRUE(term->scriptEmpty());
}

TEST_F(ConfigDialogTest, SwitchingLanguageAppliesAtOnceWithoutSaving)
{
    auto* probe = new LanguageProbe;
    TProgram::deskTop->insert(probe);
    // Enabled first, so switching to C++ has to disable it.
    TView::enableCommand(cmAddMultiCheckBoxes);
    term->pushKey(kbDown); // C++
    term->pushKey(kbEnter);
    // "n" declines saving: the language change applies anyway and no file is written.
    term->pushText("n");
    RunConfigurationDialog();
    EXPECT_EQ(ConfigRecord.Language, 1);
    EXPECT_FALSE(TargetLanguagePascal);
    EXPECT_FALSE(TView::commandEnabled(cmAddMultiCheckBoxes));
    EXPECT_EQ(probe->count, 1);
    EXPECT_FALSE(fs::exists(cfg));

    term->pushKey(kbUp); // Pascal
    term->pushKey(kbEnter);
    term->pushText("n");
    RunConfigurationDialog();
    EXPECT_EQ(ConfigRecord.Language, 0);
    EXPECT_TRUE(TargetLanguagePascal);
    // Pascal offers the multi-state check boxes once that feature exists.
    EXPECT_EQ(TView::commandEnabled(cmAddMultiCheckBoxes), CommandBuilt(cmAddMultiCheckBoxes));
    EXPECT_EQ(probe->count, 2);
    EXPECT_FALSE(fs::exists(cfg));
}

TEST_F(ConfigDialogTest, TypedNamesAreKeptAndConverterLinesStartAtTheEnd)
{
    // Alt-H: the help-context file line, whose text is selected (typing replaces it).
    // Tab: the first Pascal converter, cursor after its text and nothing selected
    // (typing appends).
    ConfigRecord.HelpCtxFileName.set("old.h");
    // Starting at -1 makes a missing input line show up as a failure.
    int curPos = -1, selStart = -1, selEnd = -1;
    term->pushKey(kbAltH);
    term->pushText("new.h");
    term->pushKey(kbTab);
    term->pushAction([&] {
        TInputLine* l = inputAt(11, 10);
        if (!l) return;
        curPos = l->curPos;
        selStart = l->selStart;
        selEnd = l->selEnd;
    });
    term->pushText("x");
    term->pushKey(kbEnter);
    term->pushText("n");
    RunConfigurationDialog();
    // 7 is the length of "lemnax1". The cursor sits at its end with nothing selected, so the typed
    // "x" gives "lemnax1x".
    EXPECT_EQ(curPos, 7);
    EXPECT_EQ(selStart, selEnd);
    // The selected text "old.h" was replaced whole by the typed "new.h".
    EXPECT_EQ(ConfigRecord.HelpCtxFileName.get(), "new.h");
    EXPECT_EQ(ConfigRecord.ConvPasSource1.get(), "lemnax1x");
    EXPECT_FALSE(fs::exists(cfg));
}

TEST_F(ConfigDialogTest, AFailedWriteIsReportedAndTheSettingsStay)
{
    // A directory below a regular file cannot be created, even by root.
    writeFile(dir / "plain", {0});
    // The old EnvVar restores the previous value before the new one saves it, so TearDown still
    // brings back the value from before the test.
    overrideVar.reset();
    overrideVar.emplace(ConfigDirVariable, dir / "plain/sub");
    std::string message;
    term->pushKey(kbDown); // C++
    term->pushKey(kbEnter);
    term->pushText("y");
    term->pushAction([&] { message = topMessage(); });
    term->pushKey(kbEnter);
    RunConfigurationDialog();
    // ErrorInfo carries the system error number: 20 is ENOTDIR here, and 13, in the next test, is
    // EACCES on Linux.
    EXPECT_EQ(message, "Error writing configuration file " + dir / "plain/sub/talvex.cfg" +
                           ": not a directory\r\nStream Error\r\nStatus = -2\r\nErrorInfo = 20 ($0014)");
    // A failed write keeps the accepted settings in memory.
    EXPECT_EQ(ConfigRecord.Language, 1);
    EXPECT_FALSE(TargetLanguagePascal);
}

TEST_F(ConfigDialogTest, AReadOnlyDirectoryCannotTakeTheFile)
{
    std::string ro = dir / "ro";
    fs::create_directories(ro);
    // Only the owner may write into ro; the other user can enter and read it but cannot create the
    // file.
    fs::permissions(ro, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(dir.path, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
    overrideVar.reset();
    overrideVar.emplace(ConfigDirVariable, ro);
    TAsOtherUser user;
    if (!user.active()) GTEST_SKIP() << "cannot switch to a user that is not root";
    std::string message;
    term->pushKey(kbEnter);
    term->pushText("y");
    term->pushAction([&] { message = topMessage(); });
    term->pushKey(kbEnter);
    RunConfigurationDialog();
    EXPECT_EQ(message, "Error writing configuration file " + ro +
                           "/talvex.cfg: permission denied\r\nStream Error\r\nStatus = -2\r\nErrorInfo = 13 ($000D)");
    EXPECT_FALSE(fs::exists(ro + "/talvex.cfg"));
}

TEST_F(ConfigDialogTest, ANameLongerThanTheFileHoldsIsRefusedNotCut)
{
    // The help-context file name takes a long path (the field scrolls), but
    // the configuration holds 70 characters: OK is refused with a message
    // naming the field, and the record keeps the old name.
    ConfigRecord.HelpCtxFileName.set("old.h");
    // 1 + 80 + 6 = 87 characters, more than the 70 a name field holds.
    const std::string longName = "/" + std::string(80, 'd') + "/ctx.h";
    std::string message, typed;
    term->pushKey(kbAltH);
    term->pushText(longName);
    term->pushKey(kbEnter);
    term->pushAction([&] { message = topMessage(); });
    // Enter closes the message; the dialog is still open with the typed text, and Esc then cancels
    // it.
    term->pushKey(kbEnter); // the message
    term->pushAction([&] {
        if (TInputLine* l = inputAt(28, 6)) typed = l->data;
    });
    term->pushKey(kbEsc);
    RunConfigurationDialog();
    EXPECT_EQ(message, "Help context filename: a name of 87 characters is too long; the configuration file holds 70 at "
                       "most.");
    EXPECT_EQ(typed, longName);
    EXPECT_EQ(ConfigRecord.HelpCtxFileName.get(), "old.h");
    EXPECT_FALSE(fs::exists(cfg));
}

TEST_F(ConfigDialogTest, F1ShowsTheTopicOfTheFocusedField)
{
    // The compiled help file lies in the build directory.
    const char* bin = std::getenv("TALVEX_BINARY_DIR");
    std::string savedProgramDir = ProgramDir;
    // F1 needs the compiled help file; ProgramDir points at the build directory while the test
    // runs.
    ProgramDir = bin ? bin : TALVEX_BUILD_DIR;
    struct Case {
        std::vector<ushort> keys;
        const char* heading;
    } cases[] = {
        {{}, "Configuration | Language"},
        {{kbDown}, "Configuration | Language"}, // C++ chosen: context 108
        {{kbTab}, "Configuration | Startup"},
        {{kbTab, kbDown}, "Configuration | Startup"}, // second check box: context 110
        {{kbTab, kbTab}, "Configuration | Help context filename"},
        {{kbTab, kbTab, kbTab}, "Configuration | Conversion File Names"},
        {{kbTab, kbTab, kbTab, kbTab, kbTab, kbTab, kbTab, kbTab}, "Configuration | Conversion File Names"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        std::string shown;
        for (ushort k : c.keys) term->pushKey(k);
        term->pushKey(kbF1);
        term->pushAction([&] { shown = term->screenText(); });
        // Two Escapes: the first closes the help window, the second the dialog.
        term->pushKey(kbEsc); // the help window
        term->pushKey(kbEsc); // the dialog
        RunConfigurationDialog();
        EXPECT_NE(shown.find(c.heading), std::string::npos);
    }
    ProgramDir = savedProgramDir;
}

}
