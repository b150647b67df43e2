// F1 on a field of the Add/Edit dialogs of the cluster, list, memo and
// scroll-bar kinds shows that field's topic from the help file in the build
// directory.
#include "kinds_support.h"

#include <vector>

namespace {

struct KindHelpCase {
    const char* name;
    ushort command;               // the key that opens the dialog
    std::vector<ushort> focusKeys; // from the first field to the one asked about
    const char* text;             // a word of the topic the dialog itself does not show
};

void PrintTo(const KindHelpCase& c, std::ostream* os) { *os << c.name; }

class KindHelpTest : public ControlKindTest, public ::testing::WithParamInterface<KindHelpCase> {
protected:
    void SetUp() override
    {
        ControlKindTest::SetUp();
        useBuiltHelpFile();
    }
};

TEST_P(KindHelpTest, F1ShowsTheFieldsTopic)
{
    const KindHelpCase& c = GetParam();
    term->pushKey(c.command);
    for (ushort k : c.focusKeys) term->pushKey(k);
    std::string shown;
    term->pushKey(kbF1);
    term->pushAction([&] { shown = term->screenText(); });
    term->pushKey(kbEsc); // closes the help window
    term->pushKey(kbEsc); // cancels the dialog
    runScript();
    EXPECT_NE(shown.find(c.text), std::string::npos) << shown;
}

INSTANTIATE_TEST_SUITE_P(
    Fields, KindHelpTest,
    ::testing::Values(KindHelpCase{"ClusterLabel", kbCtrlC, {}, "creates"},
                      KindHelpCase{"ClusterMask", kbCtrlC, {kbTab}, "grey"},
                      KindHelpCase{"ClusterItemLine", kbCtrlC, {kbTab, kbTab, kbDown}, "Ctrl-N"},
                      KindHelpCase{"ClusterFieldName", kbCtrlR, {kbAltF}, "unique"},
                      KindHelpCase{"ClusterWidth", kbCtrlR, {kbAltW}, "longest"},
                      KindHelpCase{"MultiBitsPerBox", kbCtrlT, {kbAltB, kbSpace}, "256)"},
                      KindHelpCase{"ListBoxScrollbar", kbCtrlX, {kbTab, kbTab, kbTab, kbTab}, "uncheck"},
                      KindHelpCase{"MemoBufferSize", kbCtrlM, {kbAltB}, "empties"},
                      KindHelpCase{"MemoFieldNames", kbCtrlM, {kbAlt1}, "itself"},
                      KindHelpCase{"MemoScrollBars", kbCtrlM, {kbTab, kbTab, kbTab, kbTab}, "Unchecking"},
                      KindHelpCase{"ScrollBarVariableName", kbCtrlV, {kbAltV}, "swapped"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
