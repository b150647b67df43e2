// Damaged design files holding every kind of this design: whatever byte is
// changed or wherever the file ends, reading gives a design whose links hold
// (or a stream error), and the design can be drawn, written as a script and
// emptied control by control.
#include "designfile_support.h"

#include "common/commands.h"
#include "common/scriptsink.h"
#include "controls/designclusters.h"
#include "controls/designlabel.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designmulticheck.h"
#include "controls/designscrollbar.h"
#include "controls/labelling.h"
#include "designfile/savedesign.h"
#include "designstate/selection.h"

#include <random>

namespace {

using namespace dftest;

class KindsDamageTest : public ControlRecordsTest {
protected:
    // A design with one control of each kind, labels and owned scroll bars.
    Bytes designWithEveryKind()
    {
        auto* c = place(new TDesignCheckBoxes(TRect(50, 5, 56, 7)), {3, 2});
        c->Attr.Items[0] = "One";
        c->Attr.Items[1] = "Two";
        c->ApplyRecord();
        AttachLabel(nullptr, "~C~heck", c);
        auto* r = place(new TDesignRadioButtons(TRect(50, 5, 56, 7)), {3, 6});
        r->ApplyRecord();
        auto* m = place(new TDesignMultiCheckBoxes(TRect(50, 5, 56, 7)), {3, 9});
        m->ApplyRecord();
        auto* b = place(new TDesignListBox(), {20, 2});
        b->Rec.Scrollbar = 1;
        b->ApplyRecord(true);
        AttachLabel(nullptr, "~L~ist", b);
        auto* memo = place(new TDesignMemo(), {20, 9});
        memo->Rec.FieldHeight = 3;
        memo->Rec.ScrollBars = memoVScrollBar | memoHScrollBar;
        memo->ApplyRecord(true);
        auto* s = place(new TDesignScrollBar(false), {45, 14});
        s->ApplyRecord();
        EXPECT_TRUE(WriteDesignFile(path("ALL.DLG")));
        return readFile(dir / "ALL.DLG");
    }
    // The links of a loaded design point both ways and stay inside it.
    static void expectLinksHold(TDesignDialog* d, const std::string& what)
    {
        for (TView* v : d->Controls()) {
            if (auto* bar = dynamic_cast<TDesignListScrollBar*>(v)) {
                auto* owner = dynamic_cast<TScrollBarOwner*>(bar->ListBox);
                ASSERT_NE(owner, nullptr) << what;
                EXPECT_TRUE(d->IsControl(bar->ListBox)) << what;
                EXPECT_TRUE(owner->OwnsScrollBar(bar)) << what;
            }
            if (auto* l = dynamic_cast<TListViewer*>(v); l && l->vScrollBar) {
                auto* bar = dynamic_cast<TDesignListScrollBar*>(l->vScrollBar);
                ASSERT_NE(bar, nullptr) << what;
                EXPECT_EQ(bar->ListBox, v) << what;
            }
            if (auto* e = dynamic_cast<TEditor*>(v)) {
                for (TScrollBar* s : {e->hScrollBar, e->vScrollBar}) {
                    if (!s) continue;
                    auto* bar = dynamic_cast<TDesignListScrollBar*>(s);
                    ASSERT_NE(bar, nullptr) << what;
                    EXPECT_EQ(bar->ListBox, v) << what;
                }
            }
            if (auto* label = dynamic_cast<TDesignLabel*>(v); label && label->link) {
                EXPECT_TRUE(d->IsControl(label->link)) << what;
            }
        }
    }
    // Draws the design, writes every control's script and deletes the
    // controls one by one, each with its dependents.
    void useAndEmpty(TDesignDialog* d)
    {
        TDesignDialog* start = CurrentDesign;
        CurrentDesign = d;
        d->drawView();
        TStringScriptSink out;
        {
            TScriptTarget target(out);
            for (TView* v : d->Controls()) {
                message(d, evBroadcast, cmWriteScript, v);
                message(d, evBroadcast, cmWriteLinkedScript, v);
            }
        }
        while (!d->Controls().empty()) {
            TView* p = d->Controls().back();
            while (auto* dep = static_cast<TView*>(message(d, evBroadcast, cmFindDependent, p))) {
                if (dep == p) break;
                d->remove(dep);
                SelectionList.Remove(dep);
                TObject::destroy(dep);
            }
            d->remove(p);
            SelectionList.Remove(p);
            TObject::destroy(p);
        }
        CurrentDesign = start;
        TObject::destroy(d);
    }
};

TEST_F(KindsDamageTest, ChangedBytesNeverBreakALinkOrCrash)
{
    const Bytes good = designWithEveryKind();
    ASSERT_GT(good.size(), 2000u);
    std::mt19937 random(13);
    // The controls lie after the signature and the dialog's view record.
    std::uniform_int_distribution<std::size_t> where(30, good.size() - 1);
    const unsigned char values[] = {0x00, 0x01, 0x02, 0x7F, 0x80, 0xFF};
    int loaded = 0;
    for (int i = 0; i < 300; ++i) {
        Bytes bad = good;
        const std::size_t at = where(random);
        bad[at] = values[i % 6];
        writeFile(dir / "BAD.DLG", bad);
        const std::string what = "byte " + std::to_string(at) + " = " + std::to_string(values[i % 6]);
        std::string shown;
        TDesignDialog* d = read(path("BAD.DLG"), &shown);
        if (!d) continue;
        ++loaded;
        expectLinksHold(d, what);
        useAndEmpty(d);
    }
    // Most single changes still read.
    EXPECT_GT(loaded, 100);
}

TEST_F(KindsDamageTest, AFileCutAnywhereIsAStreamError)
{
    const Bytes good = designWithEveryKind();
    for (std::size_t length = 30; length < good.size() - 2; length += 37) {
        writeFile(dir / "CUT.DLG", Bytes(good.begin(), good.begin() + static_cast<long>(length)));
        std::string shown;
        TDesignDialog* d = read(path("CUT.DLG"), &shown);
        EXPECT_EQ(d, nullptr) << length;
        if (d) useAndEmpty(d);
    }
}

} // namespace
