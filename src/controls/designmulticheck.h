// TDesignMultiCheckBoxes: the design control for multi-state check boxes
// (stream type 519, script kind 10). A cluster like check boxes (label, 16
// item slots with enable mask, columns, width, names, help context, options,
// extra strings) whose boxes step through several states, each shown by its
// own character; the record adds the state characters and the bits each box
// takes in the cluster's value.
#pragma once
#include "controls/clusterparts.h"
#include "tv/controls/multicheckboxes.h"

class TDialog;
class TGroup;

const ushort DesignMultiCheckBoxesType = 519;

// The Turbo Vision flags of the four choices of BitsPerBox (one, eight,
// four, two bits per box).
ushort FlagsOfBitsPerBox(std::int32_t bitsPerBox);

class TDesignMultiCheckBoxes : public TMultiCheckBoxes, public TDesignControl {
public:
    // A new one: the one item " ", 2 states " X", one bit per box.
    explicit TDesignMultiCheckBoxes(const TRect& bounds);
    // Conversion of a Turbo Vision TMultiCheckBoxes (resource import): as a
    // cluster, with its states as the characters and BitsPerBox from its
    // flags (0 for flags of no choice).
    explicit TDesignMultiCheckBoxes(const TMultiCheckBoxes& source);
    ~TDesignMultiCheckBoxes() override;

    // Record: TMultiCheckBoxes's, label text and mask (85 bytes), the 16
    // items (as 25-byte strings in a version 2 design, otherwise as
    // strings), the 380 bytes from the field name to the options, and in
    // version 3 the six extra strings.
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    void Edit() override;
    void WriteScript(TScriptSink& out) override;

    // The record into the view: items and size, enable mask, the number of
    // states (the characters, at most what the bits can count), the state
    // characters, the flags and Options.
    void ApplyRecord();

    TClusterAttributes<TMultiTail> Attr;

protected:
    explicit TDesignMultiCheckBoxes(TStream& s);

private:
    // States, flags and the number of states from the record.
    void applyStates();
};

// A new "Add/Edit MultiCheckboxes" dialog; its data record is a
// TClusterDialogData<TMultiTail>.
TDialog* NewMultiCheckBoxesDialog();

// cmAddMultiCheckBoxes: a new multi-state cluster through its dialog.
void AddMultiCheckBoxes(TGroup* design);
