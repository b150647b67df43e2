// TDesignDialog: the dialog being designed. A real dialog on the desktop whose
// sub-views are the design controls, plus the attributes only generated code
// needs (names, resource key, help context, memo, window flags, options,
// extra strings).
#pragma once
#include "design/dialogattributes.h"
#include "tv/base/commandset.h"
#include "tv/views/dialog.h"

#include <vector>

class TDesignBackground;
class TPositionIndicator;

// Stream type number of the design dialog.
const ushort DesignDialogType = 500;

class TDesignDialog : public TDialog {
public:
    TDesignDialog(const TRect& bounds, std::string_view aTitle);
    // Conversion of an ordinary dialog (resource import): its bounds, title,
    // window and view settings; the language's default names; its flags as
    // the window flags, its help context (with its name from the list) and
    // its options and event mask in the options record; a frame, position
    // indicator and background of its own; no controls.
    explicit TDesignDialog(const TDialog& source);
    ~TDesignDialog() override;

    // The record: TDialog's (without the position indicator), the background's
    // sub-view reference, SavedBounds, the first 796 bytes of the attribute
    // record and the six extra strings. Always written as version 3; read in
    // the version of the design file being read (DesignFileVersion).
    void store(TStream& s) const override;
    static TStreamable* load(TStream& s);

    // The defaults of a new design: names for the target language,
    // "hcNoContext", Options 0x1043, EventMask 0xFFFF, window flags 5.
    void InitDefaults();
    // Brings the function, data-record and class names that are still the
    // other language's defaults (or empty) up to date for the target language.
    void NormalizeNames();

    // True for the frame, the background and the position indicator: the
    // sub-views every design has, as opposed to its controls.
    bool IsFixedSubView(const TView* v) const;

    // The design controls: every sub-view but the frame, the background and
    // the position indicator, front to back (the last is the first in tab order).
    std::vector<TView*> Controls() const;
    bool IsControl(const TView* v) const;
    // The focused control; null when the dialog has none.
    TView* FocusedControl() const;
    // The front-most control under the mouse (global coordinates); never
    // the frame, the background or the position indicator.
    TView* HitControl(TPoint mouse);

    // Focuses one of the dialog's controls without changing the Z-order
    // (null and views that cannot be focused are ignored).
    void FocusControl(TView* v);
    // Draws every sub-view again (the selection colour follows the selection
    // list), then shows the result at once.
    void RedrawControls();

    // The control after (forwards) or before c in tab order, wrapping
    // around; null when c is not one of the controls.
    TView* TabNeighbour(TView* c, bool forwards) const;

    // Rubber band: while the left button is held from a press on empty
    // space, shows the rectangle swept and then selects the controls lying
    // wholly inside it.
    virtual void SelectByRectangle(TEvent& event);

    // A left-button drag of controls is under way: mouse events belong to
    // the dialog wherever the mouse is.
    bool Dragging() const { return Editing.LeftButton && Editing.MoveEnabled && Editing.Hit; }

    // A change of the desktop's size (a terminal made smaller or larger)
    // leaves the design's bounds as they are: the desktop clips the dialog.
    void calcBounds(TRect& bounds, TPoint delta) override;
    // Moving, resizing (keys or mouse) and zooming change the design: they
    // set the modified flag when the bounds changed.
    void dragView(TEvent& event, uchar mode, TRect& limits, TPoint minSize, TPoint maxSize) override;
    void zoom() override;
    ushort getHelpCtx() override;
    TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(ushort aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    void shutDown() override;

    TDesignBackground* Background = nullptr;
    TPositionIndicator* PosIndicator = nullptr;
    TRect SavedBounds;
    TDialogAttributes Attr;
    // Either Shift key was down at the last event outside a left-button drag.
    bool ShiftDown = false;

    // The editing state kept from a mouse press to its release.
    struct TEditingState {
        TView* Hit = nullptr;     // control under the last press
        bool LeftButton = false;  // the last press was the left button and its drag goes on
        TPoint Anchor;            // last mouse position in dialog coordinates
        bool ResizeMode = false;  // the drag grows Hit instead of moving the selection
        bool MovedFlag = true;    // false while a click on a member of a multiple selection moved nothing
        bool MoveEnabled = false; // a drag may move or resize
    } Editing;

    // Ordering mode: the control placed last (the background when the mode
    // starts) and the command set to give back when the mode ends.
    struct TOrderingState {
        TView* LastPlaced = nullptr;
        TCommandSet SavedCommands;
    } Ordering;

protected:
    explicit TDesignDialog(TStream& s);

private:
    void createPositionIndicator();
    void dropBadLinks();
    // Reads the attribute record as the given design file version wrote it.
    void loadAttributes(TStream& s, int version);
    void updateEditCommands();
    // Editing in design mode; each clears what it handles.
    void editEvent(TEvent& event);
    void mouseDown(TEvent& event);
    void mouseDrag(TEvent& event);
    void mouseUp(TEvent& event);
    void keyDown(TEvent& event);
    void toolDropped(TEvent& event);
    // Ordering mode; each clears what it handles.
    void orderingEvent(TEvent& event);
    void enterOrdering();
    void leaveOrdering();
    void orderingMouseDown(TEvent& event);
    void orderingKeyDown(TEvent& event);
    // Puts c directly after the control placed last in tab order.
    void placeNext(TView* c);
    // Try mode: empties the selection, ends the run on cmTry.
    void tryEvent(TEvent& event);
    void bringToFront();
    // True while Hit is still one of this dialog's controls.
    bool hitStillHere() const;
    bool bringingToFront = false;
};

// The frame, background and position indicator's size: cut titles to this.
const unsigned maxDialogTitle = 80;
// The title of a new design.
inline constexpr const char* ProductName = "Talvex";
