// "Operations | Load Pascal resource file...": a dialog stored in a Pascal
// resource file becomes a new design. The dialog's Turbo Vision controls
// become design controls (labels and histories linked to the controls made
// from their links); the imported design has no file name yet.
#pragma once
#include <map>
#include <string>
#include <vector>

class TDialog;
class TDesignDialog;
class TView;

// The "Resource Selection" dialog over Keys (sorted; copies are taken); the
// key chosen with Ok or a double click, or false.
bool SelectResourceKey(const std::vector<std::string>& keys, std::string& key);

// The design made from Source (which stays the caller's): the design dialog
// and, front to back as in Source, the controls converted in two passes (a
// list box's or memo's scroll bars with it, replacing a stand-alone one made
// for the same bar before). With Made, Made[v] is the design control made
// from source view v (labels and histories included).
TDesignDialog* ImportResourceDialog(const TDialog& source, std::map<const TView*, TView*>* made = nullptr);

// Asks for the file ("Load a Resource File"), checks it, asks "Save
// changes?", lets the user pick the resource and installs the design made
// from it. Every failure leaves the current design as it was.
void LoadResourceCommand();
