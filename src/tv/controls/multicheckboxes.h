// TMultiCheckBoxes: check boxes with more than two states. flags gives the
// bits per item (high byte) and their mask (low byte); item i's state is
// (value >> (i * bits)) & mask and shows as states[state]. Pressing steps the
// state down, from 0 round to selRange - 1. Data record: 32-bit value.
#pragma once
#include "tv/controls/cluster.h"

const ushort cfOneBit = 0x0101, cfTwoBits = 0x0203, cfFourBits = 0x040F, cfEightBits = 0x08FF;

class TMultiCheckBoxes : public TCluster {
public:
    TMultiCheckBoxes(const TRect& bounds, TSItem* aStrings, uchar aSelRange, ushort aFlags, const char* aStates);

    // Record: the cluster's, SelRange (byte), Flags (word), the state characters.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    ushort dataSize() override;
    void draw() override;
    void getData(void* rec) override;
    uchar multiMark(int item) override;
    void press(int item) override;
    void setData(void* rec) override;

    uchar selRange;
    ushort flags;
    std::string states;

protected:
    explicit TMultiCheckBoxes(TStream& s);
};
