/*
 * Turns a script whose names pass CheckNames into the text of the two Pascal sources:
 * FunctionSource writes the included function and UnitSource the unit that compiles as it is. Each
 * first returns CheckNames' fault unchanged, then asks one TDialogBuilder of the matching type for
 * the dialog settings, the control statements, the locals and the units, names and types its
 * header comment lists. DataRecord is shared by both and adds, before the packed record, the
 * Sw_Word, Sw_Integer and TListBoxRec declarations that one compiler or the other lacks. The
 * helpers in the unnamed namespace only format text: lists and paragraphs wrapped before 78
 * columns, and text made fit for a { } comment.
 */
#include "passource.h"

#include "pasbuild.h"
#include "pasliteral.h"
#include "pasnames.h"

#include "converter/identifiers.h"

#include <filesystem>

namespace lemnax {

using namespace script;
using converter::SameIgnoringCase;

namespace {
// One level of indentation; fields of a record and object get two (ind + ind).
const std::string ind = TDialogBuilder::indent();

// Word and memoLength both become Sw_Word, longInt and multiState both LongInt. Text of size 20
// gives String[20]; memoText of size 100 gives the zero-based array[0..99] of Char, so the field
// holds exactly size characters. A type outside the switch gives an empty declaration.
std::string fieldDeclaration(const TDataField& f)
{
    const std::string& n = f.name->text;
    switch (f.type) {
    case TDataType::text: return n + ": String[" + std::to_string(f.size) + "];";
    case TDataType::word:
    case TDataType::memoLength: return n + ": Sw_Word;";
    case TDataType::longInt:
    case TDataType::multiState: return n + ": LongInt;";
    case TDataType::listBox: return n + ": TListBoxRec;";
    case TDataType::memoText: return n + ": array[0.." + std::to_string(f.size - 1) + "] of Char;";
    }
    return {};
}

// Text for a comment: a "}" would end it, control characters have no place.
std::string commentText(const std::string& s)
{
    std::string out;
    // The cast makes bytes from 128 up count as unsigned, so they are kept; only bytes 0 to 31 and
    // "}" become "?".
    for (char c : s) out += c == '}' || static_cast<unsigned char>(c) < 32 ? '?' : c;
    return out;
}

std::string fileName(const std::string& outputName)
{
    // Only the last path component reaches the comment; the directory is dropped.
    return commentText(std::filesystem::path(outputName).filename().string());
}

// Lines of Words joined by ", ", each starting with Prefix, wrapped before 78 columns.
std::string wrappedList(const std::vector<std::string>& words, const std::string& prefix)
{
    std::string out, line = prefix;
    // Every word but the last gets its comma before the width test, so the comma counts toward the
    // 78 columns.
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string w = words[i] + (i + 1 < words.size() ? "," : "");
        // A word starts a new line only when the current line already holds a word, so a single
        // word wider than the limit stays alone on an over-long line instead of leaving an empty
        // one behind.
        if (line.size() > prefix.size() && line.size() + 1 + w.size() > 78) {
            out += line + "\n";
            line = prefix;
        }
        line += (line.size() > prefix.size() ? " " : "") + w;
    }
    return out + line;
}

// Text as lines of at most 78 columns, each starting with Prefix.
std::string paragraph(const std::string& text, const std::string& prefix)
{
    std::string out, line = prefix;
    std::size_t p = 0;
    while (p < text.size()) {
        // Words are split at each single space: two spaces in a row give an empty word, which
        // still adds one blank. Empty text returns the prefix alone.
        std::size_t e = text.find(' ', p);
        if (e == std::string::npos) e = text.size();
        const std::string w = text.substr(p, e - p);
        if (line.size() > prefix.size() && line.size() + 1 + w.size() > 78) {
            out += line + "\n";
            line = prefix;
        }
        line += (line.size() > prefix.size() ? " " : "") + w;
        // Stepping past the space also ends the loop after the last word, since e + 1 then passes
        // text.size().
        p = e + 1;
    }
    return out + line;
}

// Drivers comes before Views, as Turbo Vision's own units name them.
std::vector<std::string> usedUnits(const TDialogBuilder& b)
{
    std::vector<std::string> units = {"Objects"};
    std::vector<std::string> more = b.units();
    // Only the first of the builder's units is checked; a "Drivers" later in its list stays where
    // it is.
    if (!more.empty() && more.front() == "Drivers") {
        units.push_back("Drivers");
        more.erase(more.begin());
    }
    units.push_back("Views");
    units.push_back("Dialogs");
    units.insert(units.end(), more.begin(), more.end());
    return units;
}

// The statement assigns R, the rectangle the dialog's Init is given next.
std::string dialogBounds(const TScript& s)
{
    const TBounds& b = s.dialog.common.bounds;
    return ind + "R.Assign(" + std::to_string(b.ax) + ", " + std::to_string(b.ay) + ", " + std::to_string(b.bx) + ", " +
           std::to_string(b.by) + ");\n";
}

// Statements: the dialog's settings and its controls, without a leading blank line.
std::string body(const std::string& settings, const std::string& controls)
{
    // Earlier text ends with a line break, so the "\n" sets non-empty settings off by a blank
    // line; with no settings the controls follow at once.
    return (settings.empty() ? "" : "\n" + settings) + controls;
}
} // namespace

std::string DataRecord(const TScript& script)
{
    const std::vector<TDataField> fields = DataFields(script);
    // No data fields gives an empty string, and both callers then add nothing, not even a blank
    // line.
    if (fields.empty()) return {};
    bool switchedWords = false, listBox = false;
    for (const TDataField& f : fields) {
        switchedWords = switchedWords || f.type == TDataType::word || f.type == TDataType::memoLength;
        listBox = listBox || f.type == TDataType::listBox;
    }
    std::string out;
    // A list box needs the Borland shim as well, because the TListBoxRec declared next uses
    // Sw_Integer.
    if (switchedWords || listBox)
        out += "{$IFNDEF FPC}\ntype\n" + ind + "{ Free Vision's word types; Turbo Vision's are 16 bits. }\n" + ind +
               "Sw_Word = Word;\n" + ind + "Sw_Integer = Integer;\n{$ENDIF}\n";
    if (listBox)
        out += "{$IFDEF FPC}\ntype\n" + ind + "{ A list box's data; Free Vision keeps its own record of it to itself. }\n" +
               ind + "TListBoxRec = packed record\n" + ind + ind + "List: PCollection;\n" + ind + ind +
               "Selection: Sw_Integer;\n" + ind + "end;\n{$ENDIF}\n";
    // A blank line between the shim declarations and the record's own type section.
    if (!out.empty()) out += "\n";
    out += "type\n" + ind + "{ The dialog's data record: what GetData and SetData move. }\n" + ind +
           script.dialog.dataRecName().text + " = packed record\n";
    for (const TDataField& f : fields) out += ind + ind + fieldDeclaration(f) + "\n";
    return out + ind + "end;\n";
}

converter::TSourceResult FunctionSource(const TScript& script, const std::string& outputName)
{
    // The fault comes back before the builder exists, so a bad script gives no partial text.
    if (auto f = CheckNames(script, TSourceType::function, outputName)) return *f;
    TDialogBuilder b(script, TSourceType::function);
    const std::string settings = b.dialogSettings();
    const std::string controls = b.controls();
    const TDialogRecord& d = script.dialog;
    const std::string& fn = d.functionName.text;
    const std::string& dlg = d.common.varName.text;

    std::string out = "{ " + paragraph(fileName(outputName) + ": the function " + fn +
                                      " that builds the dialog and its data record, written by lemnax1 from a "
                                      "Talvex script.",
                                  "  ").substr(2) +
                      "\n\n";
    out += "  Include it with the $I directive in a program or unit that uses\n" +
           wrappedList(usedUnits(b), "    ");
    // Everything the including program must define: help contexts and commands, string
    // collections, the dialog pointer type when it is not PDialog (in any case), and its own
    // types.
    std::vector<std::string> names;
    for (const converter::TNamedNumber& n : b.names()) names.push_back(n.name);
    for (const std::string& c : b.collections()) names.push_back(c);
    if (!SameIgnoringCase(PascalPointer(d), "PDialog")) names.push_back(PascalPointer(d));
    for (const std::string& t : b.ownTypes()) names.push_back(t);
    if (!names.empty())
        out += "\n  and whose own units define the help contexts, commands, string collections\n  and types it "
               "names:\n" +
               wrappedList(names, "    ");
    out += " }\n\n";
    if (const std::string rec = DataRecord(script); !rec.empty()) out += rec + "\n";
    out += "function " + fn + ": " + PascalPointer(d) + ";\nvar\n" + b.locals() + "begin\n";
    // The dialog comes from New with the pointer type; the title is a Pascal string literal whose
    // continuation lines get two indents.
    out += dialogBounds(script) + ind + dlg + " := New(" + PascalPointer(d) + ", Init(R, " +
           PascalString(d.title, TDialogBuilder::indent(2)) + "));\n";
    out += body(settings, controls) + "\n";
    // SelectNext(False), as BuildDialog's selectNext(false), then the function returns the dialog
    // variable.
    out += ind + dlg + "^.SelectNext(False);\n" + ind + fn + " := " + dlg + ";\nend;\n";
    return out;
}

converter::TSourceResult UnitSource(const TScript& script, const std::string& outputName)
{
    if (auto f = CheckNames(script, TSourceType::dialogType, outputName)) return *f;
    TDialogBuilder b(script, TSourceType::dialogType);
    const std::string settings = b.dialogSettings();
    const std::string controls = b.controls();
    const TDialogRecord& d = script.dialog;
    const std::string pointer = PascalPointer(d);
    // ObjectType turns the pointer name into its object name, e.g. "PFindDialog" into
    // "TFindDialog".
    const std::string object = ObjectType(pointer);
    const std::string unit = UnitName(outputName);
    // With no data the usage example passes nil to ExecuteDialog and shows no Data variable.
    const bool hasData = !DataFields(script).empty();

    std::string out = "{ " + paragraph(fileName(outputName) + ": the unit " + unit + " with the dialog type " + object +
                                          " and its data record, written by lemnax2 from a Talvex script.",
                                      "  ").substr(2) +
                      "\n\n";
    std::string compiles = "It compiles with Free Pascal and Free Vision";
    // Each Talvex unit is named only if the dialog uses its control: both give "units TalvexLong
    // and TalvexColor", one alone gives "unit" with its name.
    if (b.usesInputLong() || b.usesColoredText())
        compiles += std::string(" (with Talvex's unit") +
                    (b.usesInputLong() && b.usesColoredText() ? "s TalvexLong and TalvexColor)"
                     : b.usesInputLong()                      ? " TalvexLong)"
                                                              : " TalvexColor)");
    out += paragraph(compiles + " and with Borland Pascal 7. Use:", "  ") + "\n";
    if (hasData) out += "    Data: " + d.dataRecName().text + ";   (filled in)\n";
    // The usage line is written as it is, not wrapped.
    out += "    Result := Application^.ExecuteDialog(New(" + pointer + ", Init), " + (hasData ? "@Data" : "nil") + ");";
    if (!b.ownTypes().empty()) {
        std::string types;
        for (const std::string& t : b.ownTypes()) types += (types.empty() ? "" : ", ") + t;
        out += "\n\n" + paragraph("It names types of the program's own (" + types +
                                       "): add the unit that defines them to its uses clause.",
                                   "  ");
    }
    out += " }\n";
    // Under Free Pascal the unit sets {$MODE FPC} itself; Borland Pascal skips the directive.
    out += "unit " + unit + ";\n\n{$IFDEF FPC}\n  {$MODE FPC}\n{$ENDIF}\n\ninterface\n\n";
    // substr(2) drops the prefix of the first line because "uses " already stands before it;
    // wrapped lines keep two blanks.
    out += "uses " + wrappedList(usedUnits(b), "  ").substr(2) + ";\n\n";
    if (!b.names().empty()) {
        out += "const\n" + ind + "{ The help contexts and commands the dialog names, with the numbers of the design. }\n";
        // Each help context and command becomes a constant with the number the design gives it.
        for (const converter::TNamedNumber& n : b.names()) out += ind + n.name + " = " + std::to_string(n.value) + ";\n";
        out += "\n";
    }
    if (const std::string rec = DataRecord(script); !rec.empty()) out += rec + "\n";
    out += "type\n" + ind + pointer + " = ^" + object + ";\n" + ind + object + " = object(TDialog)\n";
    // Each named control becomes a field of the object type, in the order the builder lists them.
    for (const auto& [var, type] : b.namedControls()) out += ind + ind + var + ": " + type + ";\n";
    out += ind + ind + "constructor Init;\n" + ind + "end;\n\n";
    // The collections are interface variables so that the program can fill them before it creates
    // the dialog.
    if (!b.collections().empty()) {
        out += "var\n" + ind + "{ The string collections of the lookup validators: the program fills them\n" + ind +
               "  before it builds the dialog. }\n";
        for (const std::string& c : b.collections()) out += ind + c + ": PStringCollection;\n";
        out += "\n";
    }
    out += "implementation\n\nconstructor " + object + ".Init;\nvar\n" + b.locals() + "begin\n";
    // Inside the constructor the dialog is Self, so inherited Init stands where the function uses
    // New, and SelectNext needs no variable.
    out += dialogBounds(script) + ind + "inherited Init(R, " + PascalString(d.title, TDialogBuilder::indent(2)) + ");\n";
    out += body(settings, controls) + "\n" + ind + "SelectNext(False);\nend;\n\nend.\n";
    return out;
}

} // namespace lemnax
