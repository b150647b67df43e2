// The script file: the text description of a design that the conversion
// programs read. "SCRIPT1", the field counter, the dialog's own record, one
// record per control from the back of the Z-order to the front (tab order),
// each written by the control itself through the design protocol
// (cmWriteScript, then cmWriteLinkedScript for its labels), and "-1". Every
// line ends with CR LF.
#pragma once
#include <string>

class TDesignDialog;
class TScriptSink;

// Writes the script of Design to Out. The dialog's function, data-record and
// class names are first brought up to date for the target language; the
// changed names stay in the design (the modified flag is left alone).
void WriteScript(TScriptSink& out, TDesignDialog& design);

// The script of Design as one text.
std::string ScriptText(TDesignDialog& design);

// Writes the script of Design to the file Name as a whole or not at all
// (writeFileSafely, without a backup: a failed write leaves no part of a
// script behind and an older file of that name as it was). Returns the problem in
// words ("Error writing NAME: no space left on device"); empty when the file
// was written.
std::string SaveScriptFile(const std::string& name, TDesignDialog& design);

// The same, telling the user in an error box when it fails; true when the
// file was written.
bool WriteScriptFile(const std::string& name, TDesignDialog& design);
