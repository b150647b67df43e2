// "Load Pascal resource file...": designs written by lemnaxr come back as the
// same design (the same script), and every bad file leaves the current design.
#include "script_support.h"
#include "support/designsurface.h"
#include "support/screentext.h"

#include "common/commands.h"
#include "controls/designlabel.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designscrollbar.h"
#include "controls/listscrollbar.h"
#include "design/designdialog.h"
#include "designfile/readdesign.h"
#include "designstate/designstate.h"
#include "output/resourcecommand.h"
#include "output/resourceimport.h"
#include "output/scriptfile.h"
#include "script/scriptreader.h"
#include "tv/controls/label.h"
#include "tv/controls/listbox.h"
#include "tv/controls/scrollbar.h"
#include "tv/controls/statictext.h"
#include "tv/editors/memo.h"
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
    // Runs the command with File typed into the file dialog, then Keys;
    // Look sees the screen at the next modal view, which Enter closes.
    void loadResource(const std::string& file, std::initializer_list<ushort> keys, std::function<void()> look = nullptr)
    {
        term->pushText(file);
        term->pushKey(kbEnter);
        for (ushort k : keys) term->pushKey(k);
        if (look) whenWaiting(std::move(look), {kbEnter});
        LoadResourceCommand();
    }
    // A Pascal resource file holding Obj under Key.
    void pascalFile(const fs::path& file, const TStreamable* obj, const std::string& key)
    {
        TResourceFile rf(new TBufStream(file.string(), fs::exists(file) ? stOpen : stCreate), true);
        rf.put(obj, key);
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
        if (const script::TClusterData* k = c.cluster()) {
            out += " m" + std::to_string(k->mask);
            for (const std::string& item : k->items) out += " \"" + item + "\"";
        }
        if (const auto* m = c.as<script::TMultiCheckBoxesData>())
            out += " f" + std::to_string(m->flags) + " r" + std::to_string(m->selRange) + " \"" + m->states + "\"";
        if (const auto* l = c.as<script::TListBoxData>()) {
            out += " c" + std::to_string(l->columns);
            if (l->scrollBar) out += " | " + common(*l->scrollBar);
        }
        if (const auto* m = c.as<script::TMemoData>()) {
            out += " b" + std::to_string(m->bufferSize);
            if (m->vScrollBar) out += " | v " + common(*m->vScrollBar);
            if (m->hScrollBar) out += " | h " + common(*m->hScrollBar);
        }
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
    for (const char* name : {"ONEBTN.DLG", "LABELLED.DLG", "TEXTS.DLG", "KINDS.DLG"}) {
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
        FieldCounter = 0;
        TDesignDialog* imported = ImportResourceDialog(*source);
        imported->Attr.Block.ResourceKey.set(key);
        const std::string got = ScriptText(*imported);
        if (std::string(name) == "ONEBTN.DLG")
            EXPECT_EQ(got, want) << name << " " << firstDifference(got, want);
        else
            EXPECT_EQ(carried(got), carried(want)) << name;
        TObject::destroy(imported);
    }
}

TEST_F(ResourceImportTest, ThePickedDialogBecomesTheDesignWithoutAFileName)
{
    TDesignDialog* d = ReadDesignFile(designPath("LABELLED.DLG"), true);
    ASSERT_NE(d, nullptr);
    writeResource(*d, dir / "plan.REZ", "LAB");
    const std::size_t controls = d->Controls().size();
    TObject::destroy(d);
    TStaticText other(TRect(0, 0, 4, 1), "text");
    pascalFile(dir / "plan.REZ", &other, "ZZ");
    CurrentFileName = (dir / "old.DLG").string();
    Modified = false;

    std::string list;
    loadResource("plan", {}, [&] { list = screen(); }); // Enter: Ok on the first key
    EXPECT_TRUE(shows(list, "Resource Selection")) << list;
    EXPECT_LT(list.find("LAB"), list.find("ZZ")) << list;
    ASSERT_NE(CurrentDesign, nullptr);
    EXPECT_EQ(CurrentDesign->Controls().size(), controls);
    EXPECT_EQ(std::string(CurrentDesign->Attr.Block.ResourceKey.get()), "LAB");
    EXPECT_EQ(CurrentFileName, "");
    EXPECT_FALSE(Modified);
    EXPECT_EQ(FieldCounter, 0);
    EXPECT_EQ(ResourceFileName, (dir / "plan.REZ").string());
    run();
    EXPECT_TRUE(onScreen("Alpha")) << screen();
    EXPECT_TRUE(onScreen("NONAME.DLG")) << screen();
}

TEST_F(ResourceImportTest, BadFilesAndAnswersLeaveTheDesign)
{
    addButton(TRect(2, 2, 12, 4), "~K~eep");
    Modified = false;
    TDesignDialog* before = CurrentDesign;

    TStaticText text(TRect(0, 0, 4, 1), "text");
    pascalFile(dir / "text.REZ", &text, "T");
    TWindow window(TRect(0, 0, 20, 6), "W", 0);
    pascalFile(dir / "win.REZ", &window, "W");
    {
        TResourceFile cpp(new TBufStream((dir / "cpp.REZ").string(), stCreate), true, TResourceFormat::cpp);
        registerCppTypes();
        cpp.put(&text, "C");
    }
    {
        TResourceFile empty(new TBufStream((dir / "empty.REZ").string(), stCreate), true);
        empty.put(&text, "E");
        empty.remove("E");
    }
    // A cut file, and one holding an object of a type nobody registered.
    std::string whole = fileText(dir / "text.REZ");
    std::ofstream(dir / "cut.REZ", std::ios::binary) << whole.substr(0, whole.size() - 12);
    std::string unknown = whole;
    unknown[12] = '\xE7'; // type 17 (TStaticText) becomes 999
    unknown[13] = '\x03';
    std::ofstream(dir / "unknown.REZ", std::ios::binary) << unknown;
    // A block chain that turns back on itself ("FB" block of length -8).
    std::ofstream(dir / "loop.REZ", std::ios::binary) << std::string("FBXX\xF8\xFF\xFF\xFF", 8) << whole;

    struct Case {
        const char* file;
        std::initializer_list<ushort> keys;
        std::string message;
    };
    const Case cases[] = {
        {"none", {}, "Can't find " + (dir / "none.REZ").string()},
        {"cpp", {}, "Sorry, I can't read C++ resources"},
        {"empty", {}, (dir / "empty.REZ").string() + " contains no resources"},
        {"loop", {}, (dir / "loop.REZ").string() + " contains no resources"},
        {"cut", {}, "cut.REZ is damaged"},
        {"unknown", {kbEnter}, "unknown.REZ is damaged"},
        {"text", {kbEnter}, "T is not a TDialog"},
        {"win", {kbEnter}, "W is not a TDialog"},
    };
    for (const Case& c : cases) {
        std::string shown;
        loadResource(c.file, c.keys, [&] { shown = screen(); });
        EXPECT_TRUE(shows(shown, c.message)) << c.file << "\n" << shown;
        EXPECT_EQ(CurrentDesign, before) << c.file;
        EXPECT_EQ(CurrentDesign->Controls().size(), 1u) << c.file;
    }
    // The selection cancelled.
    loadResource("text", {kbEsc});
    EXPECT_EQ(CurrentDesign, before);
    EXPECT_FALSE(Modified);
}

// A list box's scroll bar becomes the design list box's own, whether the bar
// lies behind the list box (the usual order) or in front of it (converted on
// its own first, then replaced); a memo keeps both of its bars; a label of a
// replaced bar names the bar that replaced it.
TEST_F(ResourceImportTest, ScrollBarsOfListBoxesAndMemosStayTheirs)
{
    for (bool barInFront : {false, true}) {
        TDialog source(TRect(0, 0, 60, 20), "Lists");
        auto* bar = new TScrollBar(TRect(20, 2, 21, 8));
        auto* list = new TListBox(TRect(2, 2, 20, 8), 1, bar);
        if (barInFront) {
            source.insert(list);
            source.insert(bar);
        } else {
            source.insert(bar);
            source.insert(list);
        }
        source.insert(new TLabel(TRect(2, 1, 10, 2), "~B~ar", bar));
        auto* mv = new TScrollBar(TRect(40, 2, 41, 8));
        auto* mh = new TScrollBar(TRect(25, 8, 40, 9));
        source.insert(mv);
        source.insert(mh);
        source.insert(new TMemo(TRect(25, 2, 40, 8), mh, mv, nullptr, 300));

        TDesignDialog* d = ImportResourceDialog(source);
        int alone = 0, owned = 0;
        TDesignListBox* box = nullptr;
        TDesignMemo* memo = nullptr;
        TDesignLabel* label = nullptr;
        for (TView* v : d->Controls()) {
            alone += dynamic_cast<TDesignScrollBar*>(v) != nullptr;
            owned += dynamic_cast<TDesignListScrollBar*>(v) != nullptr;
            if (auto* b = dynamic_cast<TDesignListBox*>(v)) box = b;
            if (auto* m = dynamic_cast<TDesignMemo*>(v)) memo = m;
            if (auto* l = dynamic_cast<TDesignLabel*>(v)) label = l;
        }
        EXPECT_EQ(alone, 0) << barInFront;
        EXPECT_EQ(owned, 3) << barInFront;
        ASSERT_NE(box, nullptr);
        ASSERT_NE(memo, nullptr);
        EXPECT_NE(dynamic_cast<TDesignListScrollBar*>(box->vScrollBar), nullptr) << barInFront;
        // Packed record fields, read by value.
        const unsigned bars = memo->Rec.ScrollBars;
        const int bufferSize = memo->Rec.BufferSize;
        EXPECT_EQ(bars, unsigned(memoVScrollBar | memoHScrollBar));
        EXPECT_EQ(bufferSize, 300);
        ASSERT_NE(label, nullptr) << barInFront;
        EXPECT_EQ(label->link, box->vScrollBar) << barInFront;
        TObject::destroy(d);
    }
}
