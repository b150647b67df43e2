// TCheckBoxes: " [X] " items; bit i of value is item i's state, Space or a
// click toggles it.
#pragma once
#include "tv/controls/cluster.h"

class TCheckBoxes : public TCluster {
public:
    TCheckBoxes(const TRect& bounds, TSItem* aStrings) : TCluster(bounds, aStrings) {}
    void draw() override;
    bool mark(int item) override;
    void press(int item) override;

    // Record: the cluster's.
    static TStreamable* load(TStream& s);

protected:
    explicit TCheckBoxes(TStream& s);
};
