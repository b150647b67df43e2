// The application commands that act on the selection: Select All (F4) and
// Delete selected (Ctrl-Del).
#pragma once

class TDesignDialog;

// Every control joins the selection, front to back; the focus ends on the
// first control in tab order.
void SelectAll(TDesignDialog* design);

// Deletes the selected controls with their labels and histories (the views
// that answer cmFindDependent), after "Delete all selected controls?" when
// more than one is selected. The focused control, if any, is then the only
// selection.
void DeleteSelected(TDesignDialog* design);
