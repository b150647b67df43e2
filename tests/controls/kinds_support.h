// Helpers of the tests of the cluster, list and scroll-bar kinds: controls
// put straight into the design dialog, and the script record of a view.
#pragma once
#include "support/designsurface.h"

#include "common/commands.h"
#include "common/scriptsink.h"
#include "controls/designclusters.h"
#include "controls/designlistbox.h"
#include "controls/designmemo.h"
#include "controls/designmulticheck.h"
#include "controls/designscrollbar.h"

#include <initializer_list>
#include <string>

class ControlKindTest : public DesignSurfaceTest {
protected:
    // Puts V at Origin in front of all controls and focuses it.
    template <class V>
    V* place(V* v, TPoint origin)
    {
        v->moveTo(origin.x, origin.y);
        CurrentDesign->insert(v);
        CurrentDesign->FocusControl(v);
        SelectionList.SelectOnly(v);
        return v;
    }

    // A new scroll bar joins the selection, which then allows no Edit
    // selected; a click selects the control alone again, as a user does.
    void selectByClick(TView* v)
    {
        click(v->origin + TPoint{1, 1});
        runScript();
    }

    // A cluster with Items in Columns at Origin, applied as its dialog's OK does.
    template <class C>
    C* addCluster(TPoint origin, std::initializer_list<const char*> items, int columns = 1)
    {
        auto* c = new C(TRect(50, 5, 56, 7));
        std::size_t i = 0;
        for (const char* t : items) c->Attr.Items[i++] = t;
        c->Attr.Rec.Columns = columns;
        c->ApplyRecord();
        return place(c, origin);
    }

    // A list box of the record's size at Origin, with or without its scroll bar.
    TDesignListBox* addListBox(TPoint origin, int width, int height, bool scrollBar, int columns = 1)
    {
        auto* b = place(new TDesignListBox(), origin);
        b->Rec.Width = width;
        b->Rec.Height = height;
        b->Rec.Columns = columns;
        b->Rec.Scrollbar = scrollBar ? 1 : 0;
        b->ApplyRecord(true);
        selectByClick(b);
        return b;
    }

    TDesignMemo* addMemo(TPoint origin, int width, int height, std::uint16_t scrollBars)
    {
        auto* m = place(new TDesignMemo(), origin);
        m->Rec.FieldWidth = width;
        m->Rec.FieldHeight = height;
        m->Rec.ScrollBars = scrollBars;
        m->ApplyRecord(true);
        selectByClick(m);
        return m;
    }
};
