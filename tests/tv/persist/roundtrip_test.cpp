// A dialog holding every standard control, written and read back: compared
// view by view, then shown on the headless terminal and used at once.
#include "persist_fixture.h"
#include "sample.h"
#include "support/headless.h"

#include <algorithm>
#include <typeinfo>

using namespace persist;

namespace {

// SetUp builds the sample dialog, writes it to a memory stream and reads it back, checking that
// the read used every byte written. One test compares each loaded sub-view with the original at
// the same front-to-back position, field by field through expectSameView, and compares peer
// references by position through indexIn. Another inserts the loaded dialog into the headless
// application, checks what it draws and feeds it keys. A third re-stores the sample after
// scrolling its memo. SetUp creates the application before reading the dialog, and TearDown frees
// both dialogs before resetting it.
class RoundTripApp : public TApplication {
public:
    // TProgInit is initialized here directly with TProgram's own factories for the status line,
    // menu bar and desktop.
    RoundTripApp() : TProgInit(&TProgram::initStatusLine, &TProgram::initMenuBar, &TProgram::initDeskTop) {}
};


// Returns p's index in views, or -1 when p is absent, so a null pointer and a view outside the
// group both give -1.
int indexIn(const std::vector<TView*>& views, const void* p)
{
    auto it = std::find(views.begin(), views.end(), p);
    return it == views.end() ? -1 : static_cast<int>(it - views.begin());
}

// A null collection gives an empty list and null items give empty strings, so callers can compare
// the results without null checks.
std::vector<std::string> strings(const TCollection* c)
{
    std::vector<std::string> out;
    if (!c) return out;
    for (int i = 0; i < c->getCount(); ++i) {
        const char* s = static_cast<const char*>(c->at(i));
        out.push_back(s ? s : "");
    }
    return out;
}

// The parts of a validator's description that its record carries.
std::string describe(TValidator* v)
{
    if (!v) return "none";
    // The description starts with the dynamic type name and the options, so a validator read back
    // as another class or with other options fails the comparison.
    std::string d = std::string(typeid(*v).name()) + " options " + std::to_string(v->options);
    if (auto* r = dynamic_cast<TRangeValidator*>(v))
        d += " range " + std::to_string(r->min) + ".." + std::to_string(r->max);
    if (auto* f = dynamic_cast<TFilterValidator*>(v))
        for (uchar b : f->validChars.bytes) d += " " + std::to_string(b);
    if (auto* p = dynamic_cast<TPXPictureValidator*>(v)) d += " picture " + p->getPicture();
    if (auto* l = dynamic_cast<TStringLookupValidator*>(v))
        for (const std::string& s : strings(l->strings)) d += " " + s;
    return d;
}

// Compares the recorded fields of two views; peers are compared by their
// position among their group's sub-views.
void expectSameView(TView* a, TView* b, const std::vector<TView*>& as, const std::vector<TView*>& bs)
{
    ASSERT_EQ(typeid(*a), typeid(*b));
    // Focus and exposure bits are left out of the comparison; all other state bits must match.
    const ushort transient = sfActive | sfSelected | sfFocused | sfExposed;
    EXPECT_EQ(a->getBounds(), b->getBounds());
    EXPECT_EQ(a->cursor, b->cursor);
    EXPECT_EQ(a->growMode, b->growMode);
    EXPECT_EQ(a->dragMode, b->dragMode);
    EXPECT_EQ(a->helpCtx, b->helpCtx);
    EXPECT_EQ(a->state & ~transient, b->state & ~transient);
    EXPECT_EQ(a->options, b->options);
    EXPECT_EQ(a->eventMask, b->eventMask);
    // indexIn gives -1 both for null and for a view outside the group, so the null check tells
    // those two cases apart.
    auto samePeer = [&](const void* pa, const void* pb) {
        EXPECT_EQ(indexIn(as, pa), indexIn(bs, pb));
        EXPECT_EQ(pa == nullptr, pb == nullptr);
    };

    // Each block below runs only for the classes that a belongs to; the ASSERT above returns on a
    // type mismatch, so the matching cast of b cannot yield null.
    if (auto* x = dynamic_cast<TStaticText*>(a)) {
        auto* y = dynamic_cast<TStaticText*>(b);
        EXPECT_EQ(x->text, y->text);
    }
    if (auto* x = dynamic_cast<TLabel*>(a)) {
        samePeer(x->link, dynamic_cast<TLabel*>(b)->link);
    }
    if (auto* x = dynamic_cast<TParamText*>(a)) {
        EXPECT_EQ(x->paramCount, dynamic_cast<TParamText*>(b)->paramCount);
    }
    if (auto* x = dynamic_cast<THistory*>(a)) {
        auto* y = dynamic_cast<THistory*>(b);
        samePeer(x->link, y->link);
        EXPECT_EQ(x->historyId, y->historyId);
    }
    if (auto* x = dynamic_cast<TInputLine*>(a)) {
        auto* y = dynamic_cast<TInputLine*>(b);
        EXPECT_EQ(x->data, y->data);
        EXPECT_EQ(x->maxLen, y->maxLen);
        EXPECT_EQ(x->curPos, y->curPos);
        EXPECT_EQ(x->firstPos, y->firstPos);
        EXPECT_EQ(x->selStart, y->selStart);
        EXPECT_EQ(x->selEnd, y->selEnd);
        EXPECT_EQ(describe(x->getValidator()), describe(y->getValidator()));
    }
    if (auto* x = dynamic_cast<TButton*>(a)) {
        auto* y = dynamic_cast<TButton*>(b);
        EXPECT_EQ(x->title, y->title);
        EXPECT_EQ(x->command, y->command);
        EXPECT_EQ(x->flags, y->flags);
        EXPECT_EQ(x->amDefault, y->amDefault);
    }
    if (auto* x = dynamic_cast<TCluster*>(a)) {
        auto* y = dynamic_cast<TCluster*>(b);
        EXPECT_EQ(x->value, y->value);
        EXPECT_EQ(x->sel, y->sel);
        EXPECT_EQ(x->enableMask, y->enableMask);
        EXPECT_EQ(strings(&x->strings), strings(&y->strings));
        EXPECT_EQ(x->dataSize(), y->dataSize());
    }
    if (auto* x = dynamic_cast<TMultiCheckBoxes*>(a)) {
        auto* y = dynamic_cast<TMultiCheckBoxes*>(b);
        EXPECT_EQ(x->selRange, y->selRange);
        EXPECT_EQ(x->flags, y->flags);
        EXPECT_EQ(x->states, y->states);
    }
    if (auto* x = dynamic_cast<TScrollBar*>(a)) {
        auto* y = dynamic_cast<TScrollBar*>(b);
        EXPECT_EQ(x->value, y->value);
        EXPECT_EQ(x->minVal, y->minVal);
        EXPECT_EQ(x->maxVal, y->maxVal);
        EXPECT_EQ(x->pgStep, y->pgStep);
        EXPECT_EQ(x->arStep, y->arStep);
        // The bar's five drawing characters are compared as raw bytes.
        EXPECT_EQ(std::string(x->chars, 5), std::string(y->chars, 5));
    }
    if (auto* x = dynamic_cast<TScroller*>(a)) {
        auto* y = dynamic_cast<TScroller*>(b);
        samePeer(x->hScrollBar, y->hScrollBar);
        samePeer(x->vScrollBar, y->vScrollBar);
        EXPECT_EQ(x->delta, y->delta);
        EXPECT_EQ(x->limit, y->limit);
    }
    if (auto* x = dynamic_cast<TListViewer*>(a)) {
        auto* y = dynamic_cast<TListViewer*>(b);
        samePeer(x->hScrollBar, y->hScrollBar);
        samePeer(x->vScrollBar, y->vScrollBar);
        EXPECT_EQ(x->numCols, y->numCols);
        EXPECT_EQ(x->topItem, y->topItem);
        EXPECT_EQ(x->focused, y->focused);
        EXPECT_EQ(x->range, y->range);
    }
    if (auto* x = dynamic_cast<TListBox*>(a)) {
        // The lists are compared by content, since the loaded box holds its own list.
        EXPECT_EQ(strings(x->list()), strings(dynamic_cast<TListBox*>(b)->list()));
    }
    if (auto* x = dynamic_cast<TEditor*>(a)) {
        auto* y = dynamic_cast<TEditor*>(b);
        samePeer(x->hScrollBar, y->hScrollBar);
        samePeer(x->vScrollBar, y->vScrollBar);
        samePeer(x->indicator, y->indicator);
        EXPECT_EQ(x->bufSize, y->bufSize);
        EXPECT_EQ(x->canUndo, y->canUndo);
        EXPECT_EQ(x->getText(), y->getText());
    }
}

class RoundTrip : public HeadlessTest {
protected:
    std::unique_ptr<RoundTripApp> app;
    SampleDialog sample;
    TDialog* loaded = nullptr;

    void SetUp() override
    {
        HeadlessTest::SetUp();
        // Types must be registered before get can find a loader; seek(0) rewinds over what put
        // wrote, and getPos equal to getSize shows the read consumed exactly those bytes.
        registerTurboVisionTypes();
        app = std::make_unique<RoundTripApp>();
        sample = makeSampleDialog();
        TMemoryStream s;
        s.put(sample.dialog.get());
        ASSERT_EQ(s.status, stOk);
        s.seek(0);
        TStreamable* p = s.get();
        ASSERT_EQ(s.status, stOk);
        ASSERT_EQ(s.getPos(), s.getSize());
        loaded = dynamic_cast<TDialog*>(p);
        ASSERT_NE(loaded, nullptr);
    }
    void TearDown() override
    {
        // A dialog inserted into the desktop has an owner and is skipped here; otherwise it is
        // destroyed.
        if (loaded && !loaded->owner) TObject::destroy(loaded);
        // Assigning a default SampleDialog frees the original dialog before the application is
        // reset.
        sample = SampleDialog();
        app.reset();
        HeadlessTest::TearDown();
    }
    // Processes the events queued on the headless terminal so that drawing and key presses take
    // effect.
    void run() { app->processPendingEvents(); }
    // The loaded view at the position the sample view p has in its dialog.
    template <class T>
    T* twin(T* p)
    {
        // Maps a sample view to the loaded view at the same index; for example, the sample's third
        // sub-view maps to bs[2] cast to T, and a view not in the sample dialog gives null.
        auto as = subViews(sample.dialog.get());
        auto bs = subViews(loaded);
        int i = indexIn(as, p);
        return i < 0 ? nullptr : dynamic_cast<T*>(bs[static_cast<size_t>(i)]);
    }
    std::string row(TView* v, int y = 0)
    {
        // makeGlobal turns row y of the view into screen coordinates, and only the view's own
        // width is read from that row.
        TPoint p = v->makeGlobal(TPoint(0, y));
        return term->rowText(p.y, p.x, v->size.x);
    }
};

} // namespace

TEST_F(RoundTrip, EveryViewComesBackWithItsFieldsAndLinks)
{
    auto as = subViews(sample.dialog.get());
    auto bs = subViews(loaded);
    ASSERT_EQ(as.size(), bs.size());
    ASSERT_EQ(as.size(), 23u); // the frame and 22 controls
    for (size_t i = 0; i < as.size(); ++i) {
        // Traces number the sub-views from 1, matching the positions used in the stream.
        SCOPED_TRACE("sub-view " + std::to_string(i + 1) + " " + typeid(*as[i]).name());
        expectSameView(as[i], bs[i], as, bs);
    }
    EXPECT_EQ(indexIn(bs, loaded->current), indexIn(as, sample.dialog->current));
    EXPECT_EQ(indexIn(bs, loaded->frame), indexIn(as, sample.dialog->frame));
    EXPECT_EQ(loaded->title, "Every control");
    EXPECT_EQ(loaded->helpCtx, 400);
    // The links point at the loaded views, not at the originals.
    EXPECT_EQ(twin(sample.nameLabel)->link, twin(sample.name));
    EXPECT_EQ(twin(sample.history)->link, twin(sample.name));
    EXPECT_EQ(twin(sample.listBox)->vScrollBar, twin(sample.listBar));
    EXPECT_EQ(twin(sample.memo)->vScrollBar, twin(sample.memoBar));
    EXPECT_EQ(twin(sample.memo)->indicator, twin(sample.indicator));
    EXPECT_EQ(twin(sample.scroller)->hScrollBar, twin(sample.scrollerBar));
    // A list box read from a stream has its own copy of the list.
    EXPECT_NE(twin(sample.listBox)->list(), sample.list.get());
}

TEST_F(RoundTrip, LoadedDialogDrawsAndTakesKeysAtOnce)
{
    // Inserting the dialog gives it an owner, so TearDown skips destroying it.
    TProgram::deskTop->insert(loaded);
    run();
    EXPECT_NE(term->screenText().find("Every control"), std::string::npos);
    EXPECT_NE(row(twin(sample.nameLabel)).find("Name"), std::string::npos);
    EXPECT_NE(row(twin(sample.name)).find("Bob"), std::string::npos);
    EXPECT_NE(row(twin(sample.ok)).find("OK"), std::string::npos);
    EXPECT_NE(row(twin(sample.checks)).find("[X] Read"), std::string::npos);
    EXPECT_NE(row(twin(sample.listBox), 0).find("apple"), std::string::npos);
    EXPECT_NE(row(twin(sample.staticText)).find("Static words"), std::string::npos);
    EXPECT_NE(row(twin(sample.memo), 0).find("memo line 1"), std::string::npos);

    // The memo was current when stored, so typing goes into it.
    TMemo* memo = twin(sample.memo);
    ASSERT_EQ(loaded->current, memo);
    term->pushText("Z");
    run();
    // The Z lands at the cursor, which is at the start of the text after loading.
    EXPECT_EQ(memo->getText().substr(0, 12), "Zmemo line 1");
    EXPECT_NE(row(memo, 0).find("Zmemo line 1"), std::string::npos);
    // Its scroll bar follows the text: one line per row beyond the memo's height.
    EXPECT_EQ(twin(sample.memoBar)->maxVal, sampleMemoLines + 1 - memo->size.y);

    // The label's resolved link takes the focus on Alt+N.
    term->pushKey(kbAltN);
    run();
    TInputLine* name = twin(sample.name);
    EXPECT_EQ(loaded->current, name);
    EXPECT_TRUE(name->getState(sfFocused));

    // Down in the list box moves its scroll bar with the focused item.
    TListBox* box = twin(sample.listBox);
    // select makes the list box current so that Down reaches it; the bar must then show the same
    // value 3 as the focused item.
    box->select();
    term->pushKey(kbDown);
    run();
    EXPECT_EQ(box->focused, 3);
    EXPECT_EQ(twin(sample.listBar)->value, 3);
}

TEST_F(RoundTrip, LoadedMemoStartsAtTheTopOfItsTextAndItsBarFollows)
{
    // Scroll the original to the end of its text before writing it.
    sample.memo->setCurPtr(sample.memo->bufLen, 0);
    sample.memo->trackCursor(false);
    ASSERT_GT(sample.memoBar->value, 0);
    TMemoryStream s;
    s.put(sample.dialog.get());
    s.seek(0);
    TStreamable* p = s.get();
    ASSERT_EQ(s.status, stOk);
    auto* d = dynamic_cast<TDialog*>(p);
    ASSERT_NE(d, nullptr);
    // The dialog read in SetUp is replaced by this one, so TearDown destroys the new dialog.
    TObject::destroy(loaded);
    loaded = d;

    TMemo* memo = twin(sample.memo);
    // The loaded memo must start with cursor, scroll and indicator at the origin while keeping the
    // original text and the bar's range.
    EXPECT_EQ(memo->curPtr, 0u);
    EXPECT_EQ(memo->delta, TPoint(0, 0));
    EXPECT_EQ(memo->getText(), sample.memo->getText());
    EXPECT_EQ(twin(sample.memoBar)->value, 0);
    EXPECT_EQ(twin(sample.memoBar)->maxVal, sample.memoBar->maxVal);
    EXPECT_EQ(twin(sample.indicator)->location, TPoint(0, 0));
}
