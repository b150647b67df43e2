// Stream records of the clusters: TCluster, TRadioButtons, TCheckBoxes and
// TMultiCheckBoxes. The item strings follow the cluster's fields as a string
// collection record without a type number.
#include "tv/controls/checkboxes.h"
#include "tv/controls/multicheckboxes.h"
#include "tv/controls/radiobuttons.h"
#include "tv/stream/stream.h"

// ---------------------------------------------------------------- TCluster

TCluster::TCluster(TStream& s) : TView(s)
{
    // Views written before ofVersion20 existed have a 16-bit value and no
    // enable mask.
    if (options & ofVersion20) {
        value = static_cast<uint32>(s.readLong());
        sel = s.readInt16();
        enableMask = static_cast<uint32>(s.readLong());
    } else {
        value = s.readWord();
        sel = s.readInt16();
    }
    strings.read(s);
}

void TCluster::store(TStream& s) const
{
    TView::store(s);
    if (options & ofVersion20) {
        s.writeLong(static_cast<int32>(value));
        s.writeInt16(static_cast<int16>(sel));
        s.writeLong(static_cast<int32>(enableMask));
    } else {
        s.writeWord(static_cast<ushort>(value));
        s.writeInt16(static_cast<int16>(sel));
    }
    strings.store(s);
}

TStreamable* TCluster::load(TStream& s) { return new TCluster(s); }

// ---------------------------------------------------------------- TRadioButtons, TCheckBoxes

TRadioButtons::TRadioButtons(TStream& s) : TCluster(s) {}

TStreamable* TRadioButtons::load(TStream& s) { return new TRadioButtons(s); }

TCheckBoxes::TCheckBoxes(TStream& s) : TCluster(s) {}

TStreamable* TCheckBoxes::load(TStream& s) { return new TCheckBoxes(s); }

// ---------------------------------------------------------------- TMultiCheckBoxes

TMultiCheckBoxes::TMultiCheckBoxes(TStream& s) : TCluster(s), selRange(0), flags(0)
{
    selRange = s.readByte();
    flags = s.readWord();
    states = s.readStr();
    longData = true;
}

void TMultiCheckBoxes::store(TStream& s) const
{
    TCluster::store(s);
    s.writeByte(selRange);
    s.writeWord(flags);
    s.writeStr(states);
}

TStreamable* TMultiCheckBoxes::load(TStream& s) { return new TMultiCheckBoxes(s); }
