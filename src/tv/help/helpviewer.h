// THelpViewer: shows a help topic in a scroller. Tab and Shift-Tab move
// among the cross references, Enter (or a double click) follows the selected
// one, Alt-F1 goes back to the topic shown before.
#pragma once
#include "tv/controls/scroller.h"

#include <vector>

class THelpFile;
class THelpTopic;

class THelpViewer : public TScroller {
public:
    // Takes ownership of hFile.
    THelpViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar, THelpFile* aHelpFile,
                ushort context);
    ~THelpViewer() override;

    void changeBounds(const TRect& bounds) override;
    void draw() override;
    // 1 normal text, 2 cross reference, 3 selected cross reference.
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;

    // Shows the topic for a context, from the top, with no reference selected;
    // the topic shown so far goes on the history.
    void switchToTopic(int keyRef);
    // Goes back to the previous topic of the history (false when there is none).
    bool goBack();
    // Scrolls so that the selected reference is in view.
    void makeSelectVisible();

    THelpFile* hFile;
    THelpTopic* topic = nullptr;
    int topicNumber = 0;
    // The selected cross reference, 1-based; 0 when none is selected.
    int selected = 0;

private:
    struct Visit {
        int topicNumber;
        TPoint delta;
        int selected;
    };
    void showTopic(int number);
    void updateLimit();
    void selectNextRef(bool forwards);
    void followSelected();
    std::vector<Visit> history;
};
