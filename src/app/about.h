// The About box.
#pragma once

class TDialog;

// Builds the About dialog: product name, version and a description line.
TDialog* NewAboutDialog();
// Shows it until the user closes it.
void ShowAbout();
