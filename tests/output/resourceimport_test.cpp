// "Load Pascal resource file...": designs written by lemnaxr come back as the
// same design (the same script), and every bad file leaves the current design.
#include "script_support.h"
#include "support/designsurface.h"
#include "support/screentext.h"

#include "common/commands.h"
#include "design/designdialog.h"
#include "designfile/readdesign.h"
#include "designstate/designstate.h"
#include "output/resourcecommand.h"
#include "output/resourceimport.h"
#include "output/scriptfile.h"
#include "script/scriptreader.h"
#include "tv/controls/statictext.h"
#include "tv/cppstream/registercpp.h"
#include "tv/stream/bufstream.h"
#include "tv/stream/resourcefile.h"
#include "tv/views/window.h"

#include <sys/wait.h>

#include <cstdlib>

namespace {

using namespace scripttest;
namespace fs = std::filesystem;

const fs::path buildDir = TALVEX_BUILD_DIR;

class ResourceImportTest : public DesignSurfaceTest {
protected:
    TTempDir temp{"talvex-rezimport"};
    fs::path dir = temp.path;
    fs::path savedDir;
    std::string savedName;

    void SetUp() override
    {
        savedDir = fs::current_path();
        fs::current_path(dir);
        DesignSurfaceTest::SetUp();
        savedName = ResourceFileName;
        TargetLanguagePascal = true;
    }
    void TearDown() override
    {
        ResourceFileName = savedName;
        DesignSurfaceTest::TearDown();
        std::error_code ec;
        fs::current_path(savedDir, ec);
    }

    // Writes the design's script and lets lemnaxr store it under Key in Rez.
    void writeResource(TDesignDialog& design, const fs::path& rez, const std::string& key)
    {
        const fs::path script = dir / "TALTMP.SCP";
        std::ofstream(script, std::ios::binary) << ScriptText(design);
        const std::string cmd = "'" + (buildDir / "lemnaxr").string() + "' '" + script.string() + "' '" +
                                rez.string() + "' '" + key + "' '" + (dir / "error.log").string() + "'";
        const int status = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << fileText(dir / "error.log");
    }
    // Runs the command with the file name typed into the file dialog.
    void loadResource(const std::string& file, std::function<void()> look = nullptr)
    {
        term->pushText(file);
        term->pushKey(kbEnter);
        if (look) whenWaiting(std::move(look), {kbEnter});
        else term->pushKey(kbEnter); // Ok in Resource Selection
        LoadResourceCommand();
    }
};

// What a resource carries of two scripts, as text, record by record: kinds,
// bounds, options (a label's without ofVersion20, which an imported label
// gets), event masks, help-context numbers and each kind's own settings.
// Names (variables, fields, types, help contexts, collections) and extra
// strings are the design's own and are not in a resource.
std::string carried(const std::string& text)
{
    const script::TReadResult r = script::ReadScript(text, "T.SCP");
    EXPECT_TRUE(r.ok()) << script::FaultPlace(r.fault) << ": " << r.fault.expected;
    if (!r.ok()) return {};
    const script::TScript& s = *r.script;
    auto common = [](const script::TRecord& rec) {
        const script::TCommon& c = rec.common;
        const unsigned options = rec.kind == script::TKind::label ? c.options & ~0x1000u : c.options;
        return std::to_string(static_cast<int>(rec.kind)) + " " + std::to_string(c.bounds.ax) + "," +
               std::to_string(c.bounds.ay) + "," + std::to_string(c.bounds.bx) + "," + std::to_string(c.bounds.by) +
               " o" + std::to_string(options) + " e" + std::to_string(c.eventMask) + " h" + std::to_string(c.helpCtx);
    };
    std::string out = common(s.dialog) + " \"" + s.dialog.title + "\" w" + std::to_string(s.dialog.windowFlags) +
                      " p" + std::to_string(s.dialog.palette) + "\n";
    for (const script::TControl& c : s.controls) {
        out += common(c);
        if (const auto* b = c.as<script::TButtonData>())
            out += " \"" + b->text + "\" " + std::to_string(b->command) + " " + std::to_string(b->flags);
        // A plain text's attribute is the design's own (no colour is stored).
        if (const auto* t = c.as<script::TStaticTextData>())
            out += " \"" + t->text + "\"" + (c.kind == script::TKind::coloredText ? " " + std::to_string(t->attr) : "");
        if (const auto* l = c.as<script::TInputLineData>()) {
            const script::TValidatorRecord& v = l->validator;
            out += " " + std::to_string(l->maxLen) + " v" + std::to_string(static_cast<int>(v.kind)) + " " + v.picture +
                   " " + std::to_string(v.autoFill) + " " + std::to_string(v.min) + ".." + std::to_string(v.max) + " " +
                   std::to_string(v.transferLong) + " " + v.charsText;
        }
        if (const auto* l = c.as<script::TInputLongData>())
            out += " " + std::to_string(l->maxLen) + " " + std::to_string(l->lowerLimit) + ".." +
                   std::to_string(l->upperLimit) + " " + std::to_string(l->flags);
        if (const auto* l = c.as<script::TLabelData>()) out += " \"" + l->text + "\" ->" + std::to_string(l->link);
        if (const script::THistoryRecord* h = c.history()) out += " | " + common(*h) + " " + std::to_string(h->historyId);
        out += "\n";
    }
    return out;
}

} // namespace

TEST_F(ResourceImportTest, IsAvailable) { EXPECT_TRUE(TView::commandEnabled(cmLoadPascalResource)); }

// Design -> script -> lemnaxr -> import -> the same script: byte for byte
// for a design with the default names, otherwise in all a resource carries.
TEST_F(ResourceImportTest, AWrittenDesignComesBackWithTheSameScript)
{
    for (const char* name : {"ONEBTN.DLG", "LABELLED.DLG", "TEXTS.DLG"}) {
        TDesignDialog* d = ReadDesignFile(designPath(name), true);
        ASSERT_NE(d, nullptr) << name;
        const std::string key = d->Attr.Block.ResourceKey.get().empty() ? "KEY" : d->Attr.Block.ResourceKey.get();
        d->Attr.Block.ResourceKey.set(key);
        const std::string want = ScriptText(*d);
        writeResource(*d, dir / "ROUND.REZ", key);
        TObject::destroy(d);

        TResourceFile rf(new TBufStream((dir / "ROUND.REZ").string(), stOpenRead), true);
        std::unique_ptr<TDialog> source(dynamic_cast<TDialog*>(rf.get(key)));
        ASSERT_NE(source, nullptr) << name;
        std::vector<std::string> skipped;
        FieldCounter = 0;
        TDesignDialog* imported = ImportResourceDialog(*source, skipped);
        imported->Attr.Block.ResourceKey.set(key);
        const std::string got = ScriptText(*imported);
        if (std::string(name) == "ONEBTN.DLG")
            EXPECT_EQ(got, want) << name << " " << firstDifference(got, want);
        else
            EXPECT_EQ(carried(got), carried(want)) << name;
        EXPECT_TRUE(skipped.empty()) << name;
        TObject::destroy(imported);
    }
}
