// Compares a dialog built by generated code with the script it was
// generated from: the views in insertion order (scroll bars of a list box or
// memo before it, the control, its history, its labels), each one's class,
// bounds, options, event mask, help context, texts, links and settings.
#pragma once
#include "script/scriptmodel.h"

#include <string>
#include <vector>

class TDialog;
class TView;

// The sub-views of a group in the order they were inserted, without the frame.
std::vector<TView*> InsertedViews(TDialog* dialog);

// How the dialog was made: generated C++ code names the classic input line
// and breaks static text lines with LF; a dialog read from a Pascal resource
// has our input line and keeps the script's CR.
struct TCheckStyle {
    bool classicInputLine = true;
    bool lineFeeds = true;
};

// Every difference, in words; empty when the dialog is what the script says.
std::vector<std::string> CompareWithScript(TDialog* dialog, const script::TScript& script, TCheckStyle style = {});

// The size of the data record the script describes, as our Turbo Vision
// moves it.
std::size_t ScriptDataSize(const script::TScript& script);
