// TGroup: a view that owns other views. Its sub-views form a ring through
// `next`; `last` is the back-most view and first() the front-most. Keyboard and
// command events go to the focused view (with pre- and post-processing), mouse
// events to the view under the mouse, broadcasts to all.
#pragma once
#include "tv/stream/owner.h"
#include "tv/views/view.h"

#include <functional>
#include <vector>

class TGroup : public TView, public TStreamOwner {
public:
    explicit TGroup(const TRect& bounds);
    ~TGroup() override;

    // Streams: TView's record, the sub-views front to back, then the current one.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);
    int indexOfSubView(const TStreamable* obj) const override;
    TStreamable* subViewAt(int index) const override;
    void shutDown() override;

    ushort execView(TView* p);
    ushort execute() override;
    void awaken() override;

    void insertView(TView* p, TView* target);
    void remove(TView* p);
    void removeView(TView* p);
    void resetCurrent();
    void setCurrent(TView* p, selectMode mode);
    void selectNext(bool forwards);
    bool focusNext(bool forwards);
    TView* firstThat(bool (*func)(TView*, void*), void* args);
    TView* firstThat(const std::function<bool(TView*)>& func);
    void forEach(void (*func)(TView*, void*), void* args);
    void forEach(const std::function<void(TView*)>& func);
    void insert(TView* p);
    void insertBefore(TView* p, TView* target);
    TView* at(short index);
    TView* firstMatch(ushort aState, ushort aOptions);
    short indexOf(TView* p);
    bool matches(TView* p);
    TView* first();

    void changeBounds(const TRect& bounds) override;
    ushort dataSize() override;
    void getData(void* rec) override;
    void setData(void* rec) override;
    void draw() override;
    void drawSubViews(TView* p, TView* bottom);
    void redraw();
    void lock();
    void unlock();
    void resetCursor() override;
    void endModal(ushort command) override;
    virtual void eventError(TEvent& event);
    ushort getHelpCtx() override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, bool enable) override;
    bool valid(ushort command) override;

    void getBuffer();
    void freeBuffer();
    TView* findNext(bool forwards);

    TView* last = nullptr;
    TView* current = nullptr;
    phaseType phase = phFocused;
    TScreenCell* buffer = nullptr;
    uchar lockFlag = 0;
    ushort endState = 0;
    TRect clip;

protected:
    explicit TGroup(TStream& s);
    // Index of p counted from the front (1), 0 when p is not a sub-view.
    int frontIndexOf(const TView* p) const;
    TView* atFrontIndex(int index) const;

private:
    void destroySubViews();
    void forEachDataPart(void* rec, void (*fn)(TView*, void*));
    void focusView(TView* p, bool enable);
    void selectView(TView* p, bool enable);
    void doHandle(TView* p, TEvent& event);
    // forEach without the cost of a std::function call per view (events
    // walk every sub-view, often).
    template <class F>
    void forEachView(F&& func)
    {
        if (!last) return;
        TView* term = last;
        TView* p = first();
        while (p) {
            TView* nxt = p->next;
            const bool atEnd = (p == term);
            func(p);
            if (atEnd || !last) break;
            p = nxt;
        }
    }
};

// The view a modal loop currently runs (set by execView).
extern TView* TheTopView;
