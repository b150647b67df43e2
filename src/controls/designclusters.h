// TDesignCheckBoxes (stream type 502, script kind 8) and TDesignRadioButtons
// (stream type 506, script kind 9): the design controls for a group of check
// boxes and a group of radio buttons with up to 16 items. The two differ only
// in their Turbo Vision class, names, stream type and kind code; they share
// one record layout, one Add/Edit dialog, one design-file record and one
// script writer.
#pragma once
#include "controls/clusterparts.h"
#include "tv/controls/checkboxes.h"
#include "tv/controls/radiobuttons.h"

class TDialog;
class TGroup;

const ushort DesignCheckBoxesType = 502, DesignRadioButtonsType = 506;

struct TClusterKind {
    int scriptCode;
    const char* className; // the Turbo Vision class the script names
    TClusterTypeNames typeNames;
    const char* title; // of the Add/Edit dialog
};
extern const TClusterKind CheckBoxesKind, RadioButtonsKind;

template <class Base>
class TDesignCluster : public Base, public TDesignControl {
public:
    ~TDesignCluster() override;

    // Record: the cluster's, the label text and mask (85 bytes), the 16 items
    // as strings, the 120 bytes from the field name to the options, the six
    // extra strings. Versions 1 and 2 hold the items as 25-byte strings and
    // no extra strings (version 1 no mask either); version 0 a 489-byte record.
    void store(TStream& s) const override;

    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void sizeLimits(TPoint& min, TPoint& max) override;

    void Edit() override;
    void WriteScript(TScriptSink& out) override;

    // The record into the view: items and size, enable mask, Options.
    void ApplyRecord();
    // Makes a new cluster a Tools window sample: the items "Label1" and
    // "Label2" in the bounds it has.
    void MakeToolSample();

    TClusterAttributes<TClusterTail> Attr;
    const TClusterKind& Kind;

protected:
    // A new cluster with the one item " " and the record of a new one.
    TDesignCluster(const TRect& bounds, const TClusterKind& kind);
    // Conversion of a Turbo Vision cluster (resource import).
    TDesignCluster(const TCluster& source, const TClusterKind& kind);
    TDesignCluster(TStream& s, const TClusterKind& kind);

private:
    void loadRecord(TStream& s);
};

class TDesignCheckBoxes : public TDesignCluster<TCheckBoxes> {
public:
    explicit TDesignCheckBoxes(const TRect& bounds) : TDesignCluster(bounds, CheckBoxesKind) {}
    explicit TDesignCheckBoxes(const TCheckBoxes& source) : TDesignCluster(source, CheckBoxesKind) {}
    static TStreamable* load(TStream& s);

protected:
    explicit TDesignCheckBoxes(TStream& s) : TDesignCluster(s, CheckBoxesKind) {}
};

class TDesignRadioButtons : public TDesignCluster<TRadioButtons> {
public:
    explicit TDesignRadioButtons(const TRect& bounds) : TDesignCluster(bounds, RadioButtonsKind) {}
    explicit TDesignRadioButtons(const TRadioButtons& source) : TDesignCluster(source, RadioButtonsKind) {}
    static TStreamable* load(TStream& s);

protected:
    explicit TDesignRadioButtons(TStream& s) : TDesignCluster(s, RadioButtonsKind) {}
};

// A new "Add/Edit Checkboxes" or "Add/Edit RadioButtons" dialog; its data
// record is a TClusterDialogData<TClusterTail>. In C++ mode the mask boxes
// cannot be changed.
TDialog* NewClusterDialog(const TClusterKind& kind);

// cmAddCheckBoxes, cmAddRadioButtons: a new cluster through its dialog; on
// OK it is placed in the design's bottom right corner with its label.
void AddCheckBoxes(TGroup* design);
void AddRadioButtons(TGroup* design);
