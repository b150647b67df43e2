// TStreamOwner: what a stream needs from a group to write and resolve
// references between the views it holds (peer-view references).
#pragma once

class TStreamable;

class TStreamOwner {
public:
    virtual ~TStreamOwner() = default;
    // Position of obj among the owner's sub-views, 1 for the front one; 0 when
    // obj is not one of them.
    virtual int indexOfSubView(const TStreamable* obj) const = 0;
    // The sub-view at a 1-based position; null when the position is out of range.
    virtual TStreamable* subViewAt(int index) const = 0;
};
