/*
 * Fills the design dialog with a fixed pattern, can be loaded from a stream, and takes its single
 * colour from its owner: on a cyan window it uses a different owner entry.
 */
#include "design/designbackground.h"

#include "tv/views/dialog.h"

TDesignBackground::TDesignBackground(const TRect& bounds) : TBackground(bounds, '\xB0')
{
    // It can never take the focus by click or Tab.
    options &= ~ofSelectable;
}

TDesignBackground::TDesignBackground(TStream& s) : TBackground(s) {}

TStreamable* TDesignBackground::load(TStream& s) { return new TDesignBackground(s); }

TPalette& TDesignBackground::getPalette() const
{
    static TPalette onCyan("\x02", 1);
    static TPalette other("\x01", 1);
    // An owner that is not a TWindow gets entry 1.
    auto* dialog = dynamic_cast<TWindow*>(owner);
    return dialog && dialog->palette == dpCyanDialog ? onCyan : other;
}
