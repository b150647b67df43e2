// What a Pascal driver (pascal/viewdump.pas) tells about a dialog that
// generated Pascal built, read back and compared with the script the code
// was generated from: the views in insertion order (scroll bars of a list box
// or memo before it, the control, its history, its labels), each one's
// class, bounds, options, event mask, help context, texts, links and
// settings; the dialog's data size and the size of the generated record.
#pragma once
#include "script/scriptmodel.h"

#include <map>
#include <string>
#include <vector>

// One line of the dump: its first word and its key=value pairs.
struct TDumpLine {
    std::string word;
    std::map<std::string, std::string> values;
    std::string operator[](const std::string& key) const;
    long number(const std::string& key) const;
    std::string text(const std::string& key) const; // a hexadecimal string decoded
};

struct TPascalDump {
    TDumpLine dialog;
    std::vector<TDumpLine> views;
    std::vector<TDumpLine> other; // lines after "end": fields, data checks
    bool complete = false;        // "end" was seen
};

TPascalDump ParseDump(const std::string& output);

// Every difference, in words; empty when the dialog is what the script
// says. OwnType: the dialog is of a type of its own (type 2).
std::vector<std::string> CompareWithScript(const TPascalDump& dump, const script::TScript& script, bool ownType);

// The size of the data record the script describes, as Free Vision moves it
// on this machine (Sw_Word and Sw_Integer of 32 bits, pointers of the machine).
std::size_t PascalDataSize(const script::TScript& script);
