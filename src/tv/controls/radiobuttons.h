// TRadioButtons: " (\x07) " items of which exactly one is on; value is its
// index, and moving the selection moves the choice.
#pragma once
#include "tv/controls/cluster.h"

class TRadioButtons : public TCluster {
public:
    TRadioButtons(const TRect& bounds, TSItem* aStrings) : TCluster(bounds, aStrings) {}
    void draw() override;
    bool mark(int item) override;
    void movedTo(int item) override;
    void press(int item) override;
    void setData(void* rec) override;

    // Record: the cluster's.
    static TStreamable* load(TStream& s);

protected:
    explicit TRadioButtons(TStream& s);
};
