// The dialogs korvun1 and korvun2 wrote code for, built and compared view by
// view with the scripts they came from.
#include "generated/dialog_check.h"
#include "generated/generated_builds.h"

#include "support/headless.h"

#include "script/scriptreader.h"
#include "tv/tv.h"

#include <gtest/gtest.h>

namespace {

// Reads a script file. A read failure fails the test with the fault's place and what was expected,
// and returns an empty script so the test goes on and its comparisons fail in turn.
script::TScript readScript(const std::string& name)
{
    script::TReadResult r = script::ReadScriptFile(name);
    EXPECT_TRUE(r.ok()) << script::FaultPlace(r.fault) << ": " << r.fault.expected;
    return r.ok() ? std::move(*r.script) : script::TScript{};
}

std::string allKindsScript() { return std::string(TALVEX_TOOLS_TEST_DIR) + "/korvun/scripts/ALLKINDS.SCP"; }

// Puts each difference on a line of its own, so that one EXPECT_EQ against "" prints all of them
// at once. No differences give "".
std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

class GeneratedDialogTest : public HeadlessTest {};

TEST_F(GeneratedDialogTest, EveryKindFromTheScriptIsBuiltAsTheScriptSays)
{
    const script::TScript s = readScript(allKindsScript());
    // The type 1 function and the type 2 class of ALLKINDS must both match the same script. Each
    // dialog is destroyed at the end of its own pass.
    for (TGeneratedDialog g : {BuildAllKindsType1(), BuildAllKindsType2()}) {
        ASSERT_NE(g.dialog, nullptr);
        EXPECT_EQ(joined(CompareWithScript(g.dialog, s)), "");
        // Views: every control, label, history and owned scroll bar.
        EXPECT_EQ(InsertedViews(g.dialog).size(), 33u);
        EXPECT_EQ(script::ViewCount(s), 33u);
        // The record's sizeof, the size the script describes and the dialog's dataSize must all
        // agree, or setData and getData would move the wrong number of bytes.
        EXPECT_EQ(g.recordSize, ScriptDataSize(s));
        EXPECT_EQ(g.dialog->dataSize(), g.recordSize);
        TObject::destroy(g.dialog);
    }
}

// Scripts the designer wrote (C++ mode) for the fixture designs.
TEST_F(GeneratedDialogTest, TheDesignersScriptsAreBuilt)
{
    struct TCase {
        const char* script;
        TGeneratedDialog (*build)();
    };
    // KINDS is listed only when the designer has its kinds, under the same macro that declares
    // BuildKindsType1.
    const std::vector<TCase> cases = {
        {"LABELLED.SCP", BuildLabelledType1},
        {"TEXTS.SCP", BuildTextsType1},
#ifdef KORVUN_KINDS_DESIGN
        {"KINDS.SCP", BuildKindsType1},
#endif
    };
    for (const TCase& c : cases) {
        const script::TScript s = readScript(std::string(KORVUN_GENERATED_DIR) + "/" + c.script);
        TGeneratedDialog g = c.build();
        EXPECT_EQ(joined(CompareWithScript(g.dialog, s)), "") << c.script;
        EXPECT_EQ(InsertedViews(g.dialog).size(), script::ViewCount(s)) << c.script;
        EXPECT_EQ(g.recordSize, ScriptDataSize(s)) << c.script;
        EXPECT_EQ(g.dialog->dataSize(), g.recordSize) << c.script;
        TObject::destroy(g.dialog);
    }
}

TEST_F(GeneratedDialogTest, TheClassHoldsItsNamedControlsInFields)
{
    const script::TScript s = readScript(allKindsScript());
    TGeneratedDialog g = BuildAllKindsType2();
    const std::vector<TView*> views = InsertedViews(g.dialog);
    // Each pair holds a variable name and the class member that BuildAllKindsType2 stored under
    // it.
    for (const auto& [name, view] : g.fields) {
        ASSERT_NE(view, nullptr) << name;
        EXPECT_EQ(view->owner, g.dialog) << name;
        // The field holds the view of the control of that variable name.
        bool found = false;
        // found is overwritten by every control of that name, so the last one decides. Only the
        // top-left corner is compared.
        for (const script::TControl& c : s.controls)
            if (c.common.varName.text == name) {
                const TRect b = view->getBounds();
                found = b.a.x == c.common.bounds.ax && b.a.y == c.common.bounds.ay;
            }
        EXPECT_TRUE(found) << name;
    }
    // Eight is the number of pairs that BuildAllKindsType2 lists.
    EXPECT_EQ(g.fields.size(), 8u);
    TObject::destroy(g.dialog);
}

TEST_F(GeneratedDialogTest, TheDataRecordGoesInAndComesBackOut)
{
    TGeneratedDialog g = BuildAllKindsType2();
    // The round trip returns the names of the fields that differ, so a failure names them.
    EXPECT_EQ(joined(AllKindsDataRoundTrip(g.dialog)), "");
    // The classic input line takes a zero-terminated string and holds limit - 1 characters.
    EXPECT_EQ(AllKindsNameText(g.dialog), "Alice Liddell");
    TObject::destroy(g.dialog);
}

} // namespace
