/*
 * Writes the two C++ source files from a script; each is checked by CheckNames first and built
 * from one TDialogBuilder. Both call dialogSettings and then controls on the builder, and only
 * then read locals, the used classes and the names, since those are gathered while the statements
 * are built. The output puts the locals first, then the dialog settings and the controls, and ends
 * with selectNext(False).
 */
#include "cppsource.h"

#include "cppbuild.h"
#include "cppliteral.h"
#include "cppnames.h"

#include <filesystem>

namespace korvun {

using namespace script;

namespace {
std::string fieldDeclaration(const TDataField& f)
{
    const std::string& n = f.name->text;
    switch (f.type) {
    // A text field gets one byte more than its size, room for the terminating null.
    case TDataType::text: return "char " + n + "[" + std::to_string(f.size + 1) + "];";
    case TDataType::word:
    case TDataType::memoLength: return "ushort " + n + ";";
    case TDataType::longInt: return "int32_t " + n + ";";
    case TDataType::multiState: return "uint32_t " + n + ";";
    case TDataType::listBox: return "TListBoxRec " + n + ";";
    case TDataType::memoText: return "char " + n + "[" + std::to_string(f.size) + "];";
    }
    return {};
}

// The fixed-width types int32_t and uint32_t need <stdint.h>, which both sources include only when
// a field uses them.
bool usesFixedWidth(const TScript& s)
{
    for (const TDataField& f : DataFields(s))
        if (f.type == TDataType::longInt || f.type == TDataType::multiState) return true;
    return false;
}

std::string fileName(const std::string& outputName) { return std::filesystem::path(outputName).filename().string(); }

// Shared by both types: the TDialog constructor's bounds and title, as in TRect(0, 0, 40, 10),
// "Title" for a 40 by 10 dialog at the origin.
std::string dialogConstruction(const TScript& s)
{
    return "TRect(" + std::to_string(s.dialog.common.bounds.ax) + ", " + std::to_string(s.dialog.common.bounds.ay) +
           ", " + std::to_string(s.dialog.common.bounds.bx) + ", " + std::to_string(s.dialog.common.bounds.by) +
           "), " + CppString(s.dialog.title);
}

// The lines "//   word, word, ..." listing Words, wrapped before 78 columns.
std::string wrappedList(const std::vector<std::string>& words)
{
    // Each line starts "//  " and each word adds a space before it and a comma after all but the
    // last; a line is closed when the next word would take it past 78 characters, so ["A", "B"]
    // gives "//   A, B".
    std::string out, line = "//  ";
    for (std::size_t i = 0; i < words.size(); ++i) {
        std::string w = " " + words[i] + (i + 1 < words.size() ? "," : "");
        if (line.size() + w.size() > 78) {
            out += line + "\n";
            line = "//  ";
        }
        line += w;
    }
    return out + line + "\n";
}
} // namespace

std::string DataRecord(const TScript& script)
{
    const std::vector<TDataField> fields = DataFields(script);
    if (fields.empty()) return {};
    // pack(1) leaves no padding, so the fields lie one after another in the struct, as the data
    // transfer expects.
    std::string out = "// The dialog's data record: what getData and setData move.\n#pragma pack(push, 1)\nstruct " +
                      script.dialog.dataRecName().text + " {\n";
    for (const TDataField& f : fields) out += TDialogBuilder::indent() + fieldDeclaration(f) + "\n";
    return out + "};\n#pragma pack(pop)\n";
}

converter::TSourceResult FunctionSource(const TScript& script, const std::string& outputName)
{
    // A bad name stops the conversion before any code is built; the fault becomes the result.
    if (auto f = CheckNames(script, TSourceType::function)) return *f;
    TDialogBuilder b(script, TSourceType::function);
    // dialogSettings runs before controls, so the dialog's help context is registered before the
    // controls' names and leads the list.
    const std::string settings = b.dialogSettings();
    const std::string controls = b.controls();
    const TDialogRecord& d = script.dialog;
    const std::string& dlg = d.common.varName.text;

    std::string out = "// " + fileName(outputName) + ": the function " + d.functionName.text + " that builds the dialog " +
                      CppString(d.title) + "\n// and its data record, written by korvun1 from a Talvex script.\n//\n";
    std::vector<std::string> uses;
    for (const std::string& c : b.usedClasses()) uses.push_back("Uses_" + c);
    out += "// Include it after <tvision/tv.h>, with these defined before it:\n" + wrappedList(uses);
    if (b.usesInputLong() || b.usesColoredText()) {
        out += "// and after Talvex's run-time header";
        out += b.usesInputLong() && b.usesColoredText() ? "s <runtime/inputlong.h> and <runtime/coloredtext.h>"
               : b.usesInputLong()                      ? " <runtime/inputlong.h>"
                                                        : " <runtime/coloredtext.h>";
        out += ".\n";
    }
    if (!b.names().empty()) {
        std::vector<std::string> names;
        for (const converter::TNamedNumber& n : b.names()) names.push_back(n.name);
        out += "// The program's own header defines the help contexts and commands it names:\n" + wrappedList(names);
    }
    out += "\n";
    if (usesFixedWidth(script)) out += "#include <stdint.h>\n\n";
    if (const std::string rec = DataRecord(script); !rec.empty()) out += rec + "\n";
    out += "TDialog* " + d.functionName.text + "()\n{\n";
    // The function allocates the dialog under the script's variable name, the same variable the
    // builder's statements refer to.
    out += TDialogBuilder::indent() + "TDialog* " + dlg + " = new TDialog(" + dialogConstruction(script) + ");\n";
    // locals is called after controls even though its declarations come first in the output,
    // because it declares only what controls needed.
    out += b.locals() + (settings.empty() ? "" : "\n" + settings) + controls + "\n";
    out += TDialogBuilder::indent() + dlg + "->selectNext(False);\n";
    out += TDialogBuilder::indent() + "return " + dlg + ";\n}\n";
    return out;
}

converter::TSourceResult ClassSource(const TScript& script, const std::string& outputName)
{
    if (auto f = CheckNames(script, TSourceType::dialogClass)) return *f;
    TDialogBuilder b(script, TSourceType::dialogClass);
    const std::string settings = b.dialogSettings();
    const std::string controls = b.controls();
    const TDialogRecord& d = script.dialog;
    const std::string& dlg = d.common.varName.text;
    // The class of type 2 is the dialog's type name, which CheckNames has made sure is not
    // TDialog.
    const std::string cls = CppClass(d);
    const std::string ind = TDialogBuilder::indent();

    std::string out = "// " + fileName(outputName) + ": the dialog class " + cls + " that builds the dialog " +
                      CppString(d.title) + "\n// and its data record, written by korvun2 from a Talvex script.\n//\n";
    const bool hasData = !DataFields(script).empty();
    out += "// It builds against Talvex's <tvision/tv.h> or another implementation of the\n// classic C++ API";
    if (b.usesInputLong() || b.usesColoredText()) out += ", with Talvex's run-time library";
    out += ". Use:\n";
    if (hasData) out += "//   " + d.dataRecName().text + " data;   // filled in\n";
    out += "//   ushort result = TProgram::application->executeDialog(new " + cls + (hasData ? ", &data);\n" : ", 0);\n");
    out += "\n";
    for (const std::string& c : b.usedClasses()) out += "#define Uses_" + c + "\n";
    out += "#include <tvision/tv.h>\n";
    if (b.usesInputLong()) out += "#include <runtime/inputlong.h>\n";
    if (b.usesColoredText()) out += "#include <runtime/coloredtext.h>\n";
    if (usesFixedWidth(script)) out += "#include <stdint.h>\n";
    out += "\n";
    if (const std::string rec = DataRecord(script); !rec.empty()) out += rec + "\n";

    out += "class " + cls + " : public TDialog {\npublic:\n";
    if (!b.names().empty()) {
        out += ind + "// The help contexts and commands the dialog names, with the numbers of the design.\n";
        out += ind + "enum {\n";
        for (std::size_t i = 0; i < b.names().size(); ++i)
            out += ind + ind + b.names()[i].name + " = " + std::to_string(b.names()[i].value) +
                   (i + 1 < b.names().size() ? ",\n" : "\n");
        out += ind + "};\n\n";
    }
    out += ind + cls + "();\n";
    if (!b.namedControls().empty()) {
        out += "\n";
        for (const auto& [type, name] : b.namedControls()) out += ind + type + "* " + name + ";\n";
    }
    out += "};\n\n";

    // As a virtual base of TWindow, TWindowInit is initialised by the most derived class, here
    // with the initFrame reached through cls.
    out += cls + "::" + cls + "()\n" + ind + ": TWindowInit(&" + cls + "::initFrame), TDialog(" +
           dialogConstruction(script) + ")\n{\n";
    // The dialog variable is aliased to this, so the builder's statements read the same in both
    // source types.
    out += ind + "TDialog* " + dlg + " = this;\n" + b.locals() + (settings.empty() ? "" : "\n" + settings) + controls +
           "\n";
    out += ind + "selectNext(False);\n}\n";
    return out;
}

} // namespace korvun
