#include "tv/tv.h"

// Registers each stream type once, in the order views, dialogs, help,
// editors, validators, then the object layer's collections.
void registerTurboVisionTypes()
{
    static bool done = false;
    if (done) return;
    done = true;

    // Views.
    registerType<TView>(1);
    registerType<TFrame>(2);
    registerType<TScrollBar>(3);
    registerType<TScroller>(4);
    registerType<TListViewer>(5);
    registerType<TGroup>(6);
    registerType<TWindow>(7);
    registerType<TBackground>(31);
    // Menus (40-43: TMenuBar, TMenuBox, TStatusLine, TMenuPopup) have no
    // stream records here and are not registered.

    // Dialogs.
    registerType<TDialog>(10);
    registerType<TInputLine>(11);
    registerType<TButton>(12);
    registerType<TCluster>(13);
    registerType<TRadioButtons>(14);
    registerType<TCheckBoxes>(15);
    registerType<TListBox>(16);
    registerType<TStaticText>(17);
    registerType<TLabel>(18);
    registerType<THistory>(19);
    registerType<TParamText>(20);
    registerType<TMultiCheckBoxes>(27);

    // Help topics (10000) and index (10001).
    registerHelpTypes();

    // Editors. TFileEditor (72) and TEditWindow (74) are not part of this library.
    registerType<TEditor>(70);
    registerType<TMemo>(71);
    registerType<TIndicator>(73);

    // Validators.
    registerType<TPXPictureValidator>(80);
    registerType<TFilterValidator>(81);
    registerType<TRangeValidator>(82);
    registerType<TStringLookupValidator>(83);

    // Collections and string lists (50-52).
    registerObjects();
}
