// The dialogs lemnax1 and lemnax2 wrote Pascal for, compiled with Free
// Pascal, built by the drivers under pascal/ and compared view by view with
// the scripts they came from.
#include "generated/pascal_dump.h"

#include "script/scriptreader.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

// Like the reader in the korvun tests: a failure is reported, and an empty script is returned so
// the test goes on.
script::TScript readScript(const std::string& name)
{
    script::TReadResult r = script::ReadScriptFile(name);
    EXPECT_TRUE(r.ok()) << script::FaultPlace(r.fault) << ": " << r.fault.expected;
    return r.ok() ? std::move(*r.script) : script::TScript{};
}

// The driver's standard output; the test fails when it does not end well.
std::string runDriver(const std::string& program)
{
    std::string out;
    // Standard error is merged into the output, so a failing driver's messages appear in the
    // test's message.
    FILE* p = popen(("'" + program + "' 2>&1").c_str(), "r");
    if (!p) {
        ADD_FAILURE() << "cannot run " << program;
        return out;
    }
    char buf[4096];
    // Reads until fread returns 0, at end of output or on an error.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    // pclose gives the driver's exit status. Anything but 0 fails the test and prints everything
    // the driver wrote.
    EXPECT_EQ(pclose(p), 0) << program << ":\n" << out;
    return out;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string s;
    for (const std::string& l : lines) s += l + "\n";
    return s;
}

std::string allKindsScript() { return std::string(TALVEX_TOOLS_TEST_DIR) + "/lemnax/scripts/ALLKINDS.SCP"; }

// ownType tells CompareWithScript the dialog is the unit's own type. The record size in the dump
// must match the size the script describes, and the dialog's data size must match the record.
void expectAsScript(const TPascalDump& dump, const script::TScript& s, bool ownType, const std::string& what)
{
    EXPECT_EQ(joined(CompareWithScript(dump, s, ownType)), "") << what;
    EXPECT_EQ(dump.views.size(), script::ViewCount(s)) << what;
    EXPECT_EQ(dump.dialog.number("recordsize"), static_cast<long>(PascalDataSize(s))) << what;
    EXPECT_EQ(dump.dialog.number("datasize"), dump.dialog.number("recordsize")) << what;
}

TEST(GeneratedPascal, EveryKindAndValidatorIsBuiltAsTheScriptSays)
{
    const script::TScript s = readScript(allKindsScript());
    struct TCase {
        const char* program;
        bool ownType;
    };
    // The type 1 driver builds a plain dialog; the type 2 driver builds the unit's own type.
    for (const TCase& c : {TCase{LEMNAX_DRIVER_ALLKINDS1, false}, TCase{LEMNAX_DRIVER_ALLKINDS2, true}}) {
        const TPascalDump dump = ParseDump(runDriver(c.program));
        expectAsScript(dump, s, c.ownType, c.program);
        // Views: every control, label, history and owned scroll bar.
        EXPECT_EQ(dump.views.size(), 33u) << c.program;
    }
}

TEST(GeneratedPascal, TheUnitsTypeHoldsItsNamedControlsAndMovesItsData)
{
    const script::TScript s = readScript(allKindsScript());
    const TPascalDump dump = ParseDump(runDriver(LEMNAX_DRIVER_ALLKINDS2));
    std::size_t fields = 0;
    bool dataOk = false;
    for (const TDumpLine& l : dump.other) {
        // A "data" line with an "ok" key means the record came back as it went in. The last such
        // line decides.
        if (l.word == "data") dataOk = l.values.count("ok") != 0;
        if (l.word != "field") continue;
        ++fields;
        // Each field line holds one pair: the variable name and the index of its view in the dump.
        ASSERT_EQ(l.values.size(), 1u);
        const auto& [name, index] = *l.values.begin();
        // The field holds the view of the control of that variable name.
        const long i = std::stol(index);
        // Both bounds are checked before the index is used, so a bad index fails instead of
        // reading past the views.
        ASSERT_GE(i, 0) << name;
        ASSERT_LT(static_cast<std::size_t>(i), dump.views.size()) << name;
        bool found = false;
        for (const script::TControl& c : s.controls)
            if (c.common.varName.text == name) {
                const script::TBounds& b = c.common.bounds;
                // Unlike the C++ test, all four corners are compared, as the dump's "ax,ay,bx,by"
                // text.
                found = dump.views[static_cast<std::size_t>(i)]["bounds"] == std::to_string(b.ax) + "," +
                                                                                   std::to_string(b.ay) + "," +
                                                                                   std::to_string(b.bx) + "," +
                                                                                   std::to_string(b.by);
            }
        EXPECT_TRUE(found) << name;
    }
    // Eight is the number of named controls in ALLKINDS.SCP that the unit's type holds.
    EXPECT_EQ(fields, 8u);
    EXPECT_TRUE(dataOk) << "the data record did not come back as it went in";
}

// Scripts the designer wrote (Pascal mode) for the fixture designs.
TEST(GeneratedPascal, TheDesignersScriptsAreBuilt)
{
    struct TCase {
        const char* script;
        const char* program;
    };
    const std::vector<TCase> cases = {
        {"LABELLED.SCP", LEMNAX_DRIVER_LABELLED1},
        {"TEXTS.SCP", LEMNAX_DRIVER_TEXTS1},
#ifdef LEMNAX_DRIVER_KINDS1
        {"KINDS.SCP", LEMNAX_DRIVER_KINDS1},
#endif
    };
    for (const TCase& c : cases) {
        const script::TScript s = readScript(std::string(LEMNAX_GENERATED_DIR) + "/" + c.script);
        // The designer's scripts are built by type 1 drivers, so ownType is false.
        expectAsScript(ParseDump(runDriver(c.program)), s, false, c.script);
    }
}

} // namespace
