// The script file: the designs of tests/output/designs give, byte for byte,
// the scripts worked out by hand in tests/output/scripts.
#include "script_support.h"

#include "support/designsurface.h"

#include "common/scriptsink.h"
#include "design/designdialog.h"
#include "designfile/readdesign.h"
#include "output/scriptfile.h"

namespace {

using namespace scripttest;
namespace fs = std::filesystem;

class ScriptFileTest : public DesignSurfaceTest {
protected:
    TDesignDialog* load(const std::string& design)
    {
        TDesignDialog* d = ReadDesignFile(designPath(design), true);
        EXPECT_NE(d, nullptr) << design;
        return d;
    }
};

TEST_F(ScriptFileTest, FixtureDesignsGiveTheirHandWorkedScripts)
{
    struct Case {
        const char* design;
        bool pascal;
        const char* golden;
    };
    const Case cases[] = {
        {"ONEBTN.DLG", true, "ONEBTN.SCP"},
        // A label added after other controls follows the control it names.
        {"LABELLED.DLG", true, "LABELLED.SCP"},
        // C++: "TDialog" twice, default Options 67, "dlg", the C++ names.
        {"LABELLED.DLG", false, "LABELLED.cpp.SCP"},
        // Quoted strings double backslashes and escape double quotes;
        // extra strings are written as they are.
        {"QUOTING.DLG", true, "QUOTING.SCP"},
        {"NOTITLE.DLG", true, "NOTITLE.SCP"},
        {"VERSION0.DLG", true, "VERSION0.SCP"},
        // Static and coloured texts, input lines with every validator kind,
        // labels and histories, a long-integer line.
        {"TEXTS.DLG", true, "TEXTS.SCP"},
        // C++: no validators ("-1"), the C++ names, Options without the
        // ofVersion bits.
        {"TEXTS.DLG", false, "TEXTS.cpp.SCP"},
        // Clusters, a list box and a memo with the scroll bars they write,
        // labels after their controls, a stand-alone scroll bar.
        {"KINDS.DLG", true, "KINDS.SCP"},
        {"KINDS.DLG", false, "KINDS.cpp.SCP"},
    };
    for (const Case& c : cases) {
        TargetLanguagePascal = c.pascal;
        TDesignDialog* d = load(c.design);
        if (!d) continue;
        const std::string got = ScriptText(*d), want = fileText(goldenPath(c.golden));
        EXPECT_EQ(got, want) << c.golden << " " << firstDifference(got, want);
        TObject::destroy(d);
    }
}

TEST_F(ScriptFileTest, TheDialogsNamesAreBroughtUpToDateAndStayWithoutMarkingTheDesignChanged)
{
    TargetLanguagePascal = false;
    TDesignDialog* d = load("LABELLED.DLG");
    ASSERT_NE(d, nullptr);
    Modified = false;
    ScriptText(*d);
    EXPECT_EQ(d->Attr.Block.FunctionName.get(), "makeDialog");
    EXPECT_EQ(d->Attr.Block.ClassName.get(), "TDialog");
    EXPECT_EQ(d->Attr.Block.DataRecName.get(), "MyData"); // typed by the user: kept
    EXPECT_FALSE(Modified);
    TObject::destroy(d);
}

TEST_F(ScriptFileTest, RecordsFollowTheZOrderFromTheBackgroundForward)
{
    // Three buttons; the first one added is then brought to the front, so it
    // comes last.
    TDesignButton* one = addButton(TRect(2, 2, 12, 4), "one");
    addButton(TRect(2, 5, 12, 7), "two");
    addButton(TRect(2, 8, 12, 10), "three");
    one->makeFirst();
    const std::string s = ScriptText(*CurrentDesign);
    const std::size_t two = s.find("\"two\""), three = s.find("\"three\""), first = s.find("\"one\"");
    ASSERT_NE(first, std::string::npos);
    EXPECT_LT(two, three);
    EXPECT_LT(three, first);
    // Every line ends with CR LF, the last one too.
    EXPECT_EQ(s.substr(s.size() - 4), "-1\r\n");
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n') {
            ASSERT_EQ(s[i - 1], '\r') << i;
        }
    }
}

TEST_F(ScriptFileTest, ADesignWithoutControlsHasTheDialogsLinesOnly)
{
    FieldCounter = 0;
    const std::string s = ScriptText(*CurrentDesign);
    EXPECT_EQ(s.substr(s.find("  \"Talvex\"\r\n")), "  \"Talvex\"\r\n-1\r\n");
}

TEST_F(ScriptFileTest, TheFieldCounterIsWrittenSigned)
{
    FieldCounter = 40000;
    const std::string head = "SCRIPT1\r\n  \"\" -25536\r\n";
    EXPECT_EQ(ScriptText(*CurrentDesign).substr(0, head.size()), head);
}

class ScriptFileWriteTest : public ScriptFileTest {
protected:
    TTempDir temp{"talvex-script"};
    const fs::path& dir = temp.path;
};

TEST_F(ScriptFileWriteTest, TheFileGetsTheScriptAndReplacesAnOlderOne)
{
    addButton(TRect(2, 2, 12, 4));
    const fs::path p = dir / "PLAN.SCP";
    std::ofstream(p) << "an older, much longer file that must not survive in part";
    ASSERT_TRUE(WriteScriptFile(p.string(), *CurrentDesign));
    EXPECT_EQ(fileText(p), ScriptText(*CurrentDesign));
    EXPECT_EQ(temp.entries(), 1u);
}

TEST_F(ScriptFileWriteTest, AFileThatCannotBeWrittenIsReportedAndNothingIsLeftBehind)
{
    addButton(TRect(2, 2, 12, 4));
    for (const fs::path& p : {dir / "missing" / "PLAN.SCP", dir}) {
        std::string shown;
        whenWaiting([&] { shown = screen(); }, {kbEnter});
        EXPECT_FALSE(WriteScriptFile(p.string(), *CurrentDesign)) << p;
        EXPECT_TRUE(squeeze(shown).find(squeeze("Error writing " + p.string())) != std::string::npos) << shown;
        EXPECT_EQ(temp.entries(), 0u);
    }
}

} // namespace
