// "Operations | Write script file...": the script of the current design to a
// file the user names, or on screen in the Source window.
#pragma once
#include <string>

// History list of script file names.
const unsigned char ScriptFileHistory = 103;

// The name first offered for a file the design is written to: the design
// file's directory and name with the extension Ext ("SCP", "CPP" ...), or
// "*.Ext" for an unnamed design.
std::string DefaultOutputName(const std::string& designName, const std::string& ext);
inline std::string DefaultScriptName(const std::string& designName) { return DefaultOutputName(designName, "SCP"); }

// Does nothing while the design has no controls. Otherwise asks for the
// destination; File asks for the name ("Save script file as", asking before
// it overwrites) and writes the script there; Screen writes it to a
// temporary file, shows that in the Source window and deletes it.
void WriteScriptCommand();

// Writes the current design's script to a new private temporary file, shows
// it in the Source window and deletes the file.
void ShowScriptOnScreen();
