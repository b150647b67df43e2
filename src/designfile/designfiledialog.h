// The file dialog that asks for a design file to read (Load and Merge).
#pragma once
#include <string>
#include <string_view>

// History list of the design file dialogs.
const unsigned char DesignFileHistory = 100;

// Runs Turbo Vision's file dialog ("*.DLG", an Open button, history list
// 100) on the desktop. Name gets the entered name, with ".DLG" added when it
// has no extension; with Remember it is also added to the history list,
// whatever the dialog's result. True when the dialog ended with Open or OK.
bool AskDesignFile(std::string_view title, bool remember, std::string& name);
