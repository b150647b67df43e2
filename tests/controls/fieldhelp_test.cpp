// Every field of the Add/Edit dialogs of static texts, input lines,
// long-integer lines, clusters, list boxes, memos and scroll bars, of the
// validator dialogs and of the Color Selection dialog has a topic in the
// compiled help file.
#include "controls/designbutton.h"
#include "controls/designclusters.h"
#include "controls/designinputline.h"
#include "controls/designinputlong.h"
#include "controls/designlabel.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designmulticheck.h"
#include "controls/designscrollbar.h"
#include "controls/designstatictext.h"
#include "editors/colorselect.h"
#include "editors/designvalidators.h"

#include "app/helprequest.h"
#include "common/commands.h"
#include "designstate/designstate.h"
#include "support/designerapp.h"
#include "tv/help/helpfile.h"
#include "tv/help/helpindex.h"
#include "tv/stream/bufstream.h"
#include "tv/views/dialog.h"

#include <set>

namespace {

class FieldHelpTest : public DesignerTest {
protected:
    void SetUp() override
    {
        DesignerTest::SetUp();
        useBuiltHelpFile();
    }
    void TearDown() override
    {
        FieldCounter = 0; // the new input line counted a field
        DesignerTest::TearDown();
    }
};

// The help contexts of the dialog's selectable fields.
std::set<ushort> fieldContexts(TDialog* d)
{
    std::set<ushort> contexts;
    d->forEach([&](TView* v) {
        if ((v->options & ofSelectable) && v->helpCtx != hcNoContext && v->helpCtx != hcNoTopic)
            contexts.insert(v->helpCtx);
    });
    TObject::destroy(d);
    return contexts;
}

TEST_F(FieldHelpTest, EveryFieldOfTheNewDialogsHasATopic)
{
    TDesignInputLine* line = TDesignInputLine::NewInputLine();
    struct Case {
        const char* name;
        TDialog* dialog;
    };
    const Case cases[] = {
        {"static text", NewStaticTextDialog()},
        {"input line", NewInputLineDialog(line)},
        {"input long", NewInputLongDialog()},
        {"picture", NewPictureValidatorDialog()},
        {"range", NewRangeValidatorDialog()},
        {"filter", NewFilterValidatorDialog()},
        {"lookup", NewLookupValidatorDialog()},
        {"colours", NewColorSelectionDialog(nullptr, nullptr)},
        {"check boxes", NewClusterDialog(CheckBoxesKind)},
        {"radio buttons", NewClusterDialog(RadioButtonsKind)},
        {"multi-state check boxes", NewMultiCheckBoxesDialog()},
        {"list box", NewListBoxDialog()},
        {"memo", NewMemoDialog()},
        {"scroll bar", NewScrollBarDialog()},
    };
    const std::string name = FindHelpFile();
    ASSERT_FALSE(name.empty());
    THelpFile file(*new TBufStream(name, stOpenRead));
    ASSERT_TRUE(file.ok());
    for (const Case& c : cases) {
        const std::set<ushort> contexts = fieldContexts(c.dialog);
        EXPECT_FALSE(contexts.empty()) << c.name;
        for (ushort ctx : contexts) EXPECT_NE(file.index->position(ctx), 0) << c.name << ": context " << ctx;
    }
    TObject::destroy(line);
}

} // namespace
