/*
 * Checks that every name a script gives can appear in the generated Pascal, and maps model records
 * to the pointer, object and unit names the code uses. CheckNames works in passes and returns the
 * first fault it finds: it checks each used name on its own, then the unit's file and dialog type
 * names, then control variables and data fields against a set of taken names and against each
 * other, and last the data record and function names against the dialog's types. All comparisons
 * ignore case, as Pascal does, so names are lower-cased before any set lookup.
 */
#include "pasnames.h"

#include "converter/identifiers.h"
#include "converter/namecheck.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <set>

namespace lemnax {

using namespace script;

namespace {
// Lower-cases for the sets below, which hold lower-case entries only.
std::string lower(std::string_view s) { return converter::LowerCase(s); }

// Reserved words of Turbo Pascal 7, Borland Pascal 7 and Free Pascal (its
// FPC, TP, OBJFPC and DELPHI modes), in lower case.
const std::set<std::string, std::less<>> keywords = {
    "absolute", "and", "array", "as", "asm", "begin", "case", "class", "const", "constructor", "destructor",
    "dispinterface", "div", "do", "downto", "else", "end", "except", "exports", "file", "finalization", "finally",
    "for", "function", "goto", "if", "implementation", "in", "inherited", "initialization", "inline", "interface",
    "is", "label", "library", "mod", "nil", "not", "object", "of", "on", "operator", "or", "out", "packed",
    "private", "procedure", "program", "property", "protected", "public", "published", "raise", "record",
    "reintroduce", "repeat", "resourcestring", "self", "set", "shl", "shr", "string", "then", "threadvar", "to",
    "try", "type", "unit", "until", "uses", "var", "virtual", "while", "with", "xor"};

// Names the generated code itself uses besides the script's, in lower case:
// its variables, the units, types, routines and constants it names.
const std::set<std::string, std::less<>> generatorNames = {
    "dlg", "r", "control", "view", "vscrollbar", "hscrollbar", "validator", "result",
    // units
    "system", "objects", "drivers", "views", "dialogs", "validate", "editors", "talvexlong", "talvexcolor",
    // types and routines
    "trect", "tview", "pview", "tdialog", "pdialog", "tsitem", "psitem", "tlistboxrec", "pcollection",
    "pstringcollection", "tstringcollection", "tcluster", "pcluster", "tvalidator", "pvalidator", "tscrollbar",
    "pscrollbar", "word", "longint", "integer", "byte", "char", "boolean", "true", "false", "sw_word",
    "sw_integer", "new", "newsitem",
    // constants
    "oftopselect", "ofselectable", "offirstclick", "offramed", "ofpreprocess", "ofpostprocess", "ofbuffered",
    "oftileable", "ofcenterx", "ofcentery", "ofcentered", "ofvalidate", "evmousedown", "evmouseup",
    "evmousemove", "evmouseauto", "evkeydown", "evcommand", "evbroadcast", "gfgrowlox", "gfgrowloy",
    "gfgrowhix", "gfgrowhiy", "gfgrowall", "gfgrowrel", "wfmove", "wfgrow", "wfclose", "wfzoom", "bfnormal",
    "bfdefault", "bfleftjust", "bfbroadcast", "bfgrabfocus", "ilhex", "ilblankeqzero", "ildisplayhex",
    "cfonebit", "cftwobits", "cffourbits", "cfeightbits", "dpbluedialog", "dpcyandialog", "dpgraydialog",
    "votransfer", "cmok", "cmcancel", "cmyes", "cmno", "cmdefault", "hcnocontext"};

// What a dialog type inherits from TObject, TView, TGroup, TWindow and
// TDialog (Borland's and Free Vision's), in lower case: a field of the same
// name cannot be declared in a descendant.
const std::set<std::string, std::less<>> inheritedNames = {
    "init", "free", "done", "is", "options", "eventmask", "helpctx", "growmode", "palette", "flags", "insert",
    "selectnext", "owner", "next", "origin", "size", "cursor", "dragmode", "state", "awaken",
    "backgroundchar", "blockcursor", "ctextwidth", "calcbounds", "changebounds", "clearevent", "colourofs",
    "commandenabled", "count", "datasize", "disablecommands", "dragview", "draw", "drawcursor", "drawview",
    "enablecommands", "endmodal", "eventavail", "execute", "exposed", "focus", "focusfromtop", "getbounds",
    "getcliprect", "getcolor", "getcommands", "getdata", "getevent", "getextent", "gethelpctx", "getpalette",
    "getpeerviewptr", "getstate", "growto", "handleevent", "hide", "hidecursor", "holdlimit", "keyevent", "load",
    "locate", "makefirst", "makeglobal", "makelocal", "mouseevent", "mouseinview", "moveto", "nextview",
    "normalcursor", "overlapsarea", "prev", "prevview", "putevent", "putinfrontof", "putpeerviewptr",
    "resetcursor", "revcol", "select", "setbounds", "setcmdstate", "setcommands", "setcursor", "setdata",
    "setstate", "show", "showcursor", "sizelimits", "store", "tabmask", "textwidth", "topview", "valid",
    "writebuf", "writechar", "writeline", "writestr", "buffer", "clip", "current", "delete", "endstate",
    "eventerror", "execview", "findnext", "first", "firstmatch", "firstthat", "focusnext", "foreach",
    "getsubviewptr", "indexof", "insertbefore", "insertview", "last", "lock", "lockflag", "phase",
    "putsubviewptr", "redraw", "removeview", "resetcurrent", "selectdefaultview", "setcurrent", "unlock",
    "clipchilds", "afterdelete", "afterinsert", "beforedelete", "beforeinsert", "drawsubviews", "close",
    "frame", "gettitle", "initframe", "number", "standardscrollbar", "title", "zoom", "zoomrect"};

// The types the data record's fields are declared with, in lower case.
const std::set<std::string, std::less<>> fieldTypeNames = {"string", "word", "longint", "char", "sw_word",
                                                          "sw_integer", "tlistboxrec", "pcollection", "array"};

using converter::MayBeEmpty;
using converter::NameFault;
using converter::SameIgnoringCase;

// Uses the kind's class with its leading letter replaced by P, e.g. "TButton" gives "PButton". A
// record's type name that is empty or merely names that class or its pointer (in any case) yields
// that pointer; any other name is taken as the program's own pointer type.
std::string pointerFor(const std::string& name, const std::string& cls)
{
    const std::string pointer = "P" + cls.substr(1);
    if (name.empty() || SameIgnoringCase(name, cls) || SameIgnoringCase(name, pointer)) return pointer;
    return name;
}

// An empty name or "Control" means the control is built in the shared variable Control rather than
// one of its own.
bool isDefaultVarName(const std::string& name) { return name.empty() || SameIgnoringCase(name, "control"); }

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// Is the name used by the code of this source type? The dialog's pointer
// type is the function's result in type 1 and the unit's own type in type 2;
// the dialog's variable is the function's in type 1 only.
bool used(const TNameUse& use, const TScript& script, TSourceType type, bool hasData)
{
    // A resource key is never written to the code, so it is never checked. For the dialog's own
    // variable name only the function type counts; the other records' variable names always count.
    switch (use.role) {
    case TNameRole::resourceKey: return false;
    case TNameRole::functionName: return type == TSourceType::function;
    case TNameRole::dataRecord: return hasData;
    case TNameRole::varName: return use.record != &script.dialog || type == TSourceType::function;
    default: return true;
    }
}
} // namespace

// Defers to the shared identifier rule of the converter.
bool IsPascalIdentifier(std::string_view s) { return converter::IsIdentifier(s); }

// The lookup lower-cases first, so "BEGIN" and "Begin" both count as reserved.
bool IsPascalKeyword(std::string_view s) { return keywords.count(lower(s)) != 0; }

std::string PascalPointer(const TRecord& record) { return pointerFor(record.typeName.text, KindClassName(record.kind)); }

std::string PascalValidatorPointer(const TValidatorRecord& v) { return pointerFor(v.typeName.text, ValidatorClassName(v.kind)); }

// KindClassName gives a C string; adding 1 skips its leading T, so "TInputLine" becomes
// "PInputLine".
std::string KindPointer(TKind kind) { return std::string("P") + (KindClassName(kind) + 1); }

// Expects a pointer name starting with P, e.g. "PMyDialog" gives "TMyDialog"; CheckNames enforces
// this for the unit's dialog.
std::string ObjectType(const std::string& pointer) { return "T" + pointer.substr(1); }

bool NamesCollection(const TValidatorRecord& v)
{
    // A lookup validator with no collection name, or one spelled nil in any case, names no
    // collection, and the code passes nil.
    return v.kind == TValidatorKind::lookup && !v.collectionName.empty() && !SameIgnoringCase(v.collectionName.text, "nil");
}

std::string CollectionExpression(const TValidatorRecord& v) { return NamesCollection(v) ? v.collectionName.text : "nil"; }

// The unit takes the output file's name without folder or extension, e.g. "out/MyDlg.pas" gives
// "MyDlg".
std::string UnitName(const std::string& outputName) { return std::filesystem::path(outputName).stem().string(); }

std::optional<converter::TSourceFault> CheckNames(const TScript& script, TSourceType type, const std::string& outputName)
{
    // The data record is only declared, and its name only checked, when the dialog has at least
    // one data field.
    const bool hasData = !DataFields(script).empty();
    const std::vector<TNameUse> uses = NameUses(script, true);
    const bool unit = type == TSourceType::dialogType;

    // Every name by itself.
    for (const TNameUse& u : uses) {
        if (!used(u, script, type, hasData)) continue;
        const std::string& n = u.name->text;
        // Suffix naming the field and its owner, shared by the messages of this pass.
        const std::string as = " as the " + u.field + " of " + u.owner;
        if (n.empty()) {
            // Whether an empty name is allowed is decided per use by MayBeEmpty.
            if (MayBeEmpty(u)) continue;
            return NameFault(u, "expected a Pascal identifier" + as + ", not an empty name");
        }
        // A control's empty or "Control" variable name selects the shared Control variable, so it
        // needs no identifier check; the dialog's own variable name gets no such pass.
        if (u.role == TNameRole::varName && u.record != &script.dialog && isDefaultVarName(n)) continue;
        // "nil" is accepted as a collection name because it stands for no collection rather than a
        // declared one.
        if (u.role == TNameRole::collectionName && SameIgnoringCase(n, "nil")) continue;
        if (!IsPascalIdentifier(n)) return NameFault(u, "expected a Pascal identifier" + as + ", not " + quoted(n));
        if (IsPascalKeyword(n)) return NameFault(u, "expected a name that is no Pascal reserved word" + as + ", not " + quoted(n));
    }

    // The unit's own names: its file's name and the dialog's types.
    const std::string pointer = PascalPointer(script.dialog);
    const std::string unitName = UnitName(outputName);
    if (unit) {
        if (!IsPascalIdentifier(unitName) || IsPascalKeyword(unitName))
            return converter::TSourceFault{0,
                                           "expected an output file whose name is a Pascal identifier (the unit's "
                                           "name), not " + quoted(unitName),
                                           std::filesystem::path(outputName).filename().string()};
        // A pointer PDialog would make the object type TDialog, which is Turbo Vision's own class.
        if (SameIgnoringCase(pointer, "PDialog"))
            return converter::TSourceFault{script.dialog.typeName.line,
                                           "expected a Pointer Name other than PDialog (Edit | Dialog Parameters)", {}};
        // pointerFor never returns an empty string, so pointer[0] can be read before the size
        // check.
        if (std::tolower(static_cast<unsigned char>(pointer[0])) != 'p' || pointer.size() < 2)
            return converter::TSourceFault{script.dialog.typeName.line,
                                           "expected a Pointer Name that starts with P (the dialog's object type "
                                           "has T in its place), not " + quoted(pointer),
                                           {}};
    }

    // Names the code declares or takes from elsewhere: a variable or field
    // of a control must differ from them and from each other.
    std::set<std::string, std::less<>> taken(generatorNames.begin(), generatorNames.end());
    // Stores names lower-cased, so later lookups by lower(n) match in any case.
    auto take = [&taken](const std::string& n) { taken.insert(lower(n)); };
    if (unit) {
        // Only in the unit do control variables become fields of a descendant of TDialog, so only
        // there must they avoid the inherited members.
        taken.insert(inheritedNames.begin(), inheritedNames.end());
        take(unitName);
        take(ObjectType(pointer));
    }
    // The dialog's pointer type is declared in both source types, so no control variable may take
    // it.
    take(pointer);
    if (type == TSourceType::function) take(script.dialog.functionName.text);
    // A control variable must not share the data record's name either.
    if (hasData) take(script.dialog.dataRecName().text);
    for (const TNameUse& u : uses) {
        if (!used(u, script, type, hasData) || u.name->empty()) continue;
        switch (u.role) {
        // The resolved pointer is taken, so an empty type name on a button reserves "PButton" just
        // as the explicit name would.
        case TNameRole::typeName: take(PascalPointer(*u.record)); break;
        case TNameRole::helpCtxName:
        case TNameRole::commandName:
        case TNameRole::collectionName: take(u.name->text); break;
        default: break;
        }
    }
    for (const TControl& c : script.controls) {
        // Every kind in use reserves its pointer, e.g. PInputLine, and an input line's validator
        // reserves its own.
        take(KindPointer(c.kind));
        if (const auto* l = c.as<TInputLineData>(); l && l->validator.kind != TValidatorKind::none)
            take(PascalValidatorPointer(l->validator));
    }

    // Keyed by lower-case name, so the second of two uses differing only in case is reported
    // together with the owner of the first.
    std::map<std::string, const TNameUse*> vars, fields;
    for (const TNameUse& u : uses) {
        const std::string& n = u.name->text;
        const std::string key = lower(n);
        // Only controls with a variable of their own are checked; those built in Control share one
        // name by design.
        if (u.role == TNameRole::varName && u.record != &script.dialog && !isDefaultVarName(n)) {
            if (taken.count(key))
                return NameFault(u, "expected a Variable Name of " + u.owner + " other than " + quoted(n) +
                                    ", which the code uses for something else");
            if (auto [it, fresh] = vars.emplace(key, &u); !fresh)
                return NameFault(u, "expected a Variable Name of " + u.owner + " other than " + quoted(n) + " of " +
                                    it->second->owner + " (Pascal ignores case)");
        }
        // A field lives inside the data record, so it is checked only against the record's name
        // and the type names the record's fields are declared with, not against the taken set.
        if (u.role == TNameRole::fieldName) {
            if (SameIgnoringCase(n, script.dialog.dataRecName().text) || fieldTypeNames.count(key))
                return NameFault(u, "expected a " + u.field + " of " + u.owner + " other than " + quoted(n) +
                                    ", which the data record uses for something else");
            if (auto [it, fresh] = fields.emplace(key, &u); !fresh)
                return NameFault(u, "expected a " + u.field + " of " + u.owner + " other than " + quoted(n) + " of " +
                                    it->second->owner + " (Pascal ignores case)");
        }
    }

    // The declared names among themselves.
    if (hasData && (SameIgnoringCase(script.dialog.dataRecName().text, pointer) ||
                    (unit && SameIgnoringCase(script.dialog.dataRecName().text, ObjectType(pointer))) ||
                    (unit && SameIgnoringCase(script.dialog.dataRecName().text, unitName)) ||
                    (!unit && SameIgnoringCase(script.dialog.dataRecName().text, script.dialog.functionName.text))))
        return converter::TSourceFault{script.dialog.common.fieldName.line,
                                       "expected a Data Record Name other than " +
                                           quoted(script.dialog.dataRecName().text) +
                                           ", which the code uses for something else",
                                       {}};
    if (!unit && (SameIgnoringCase(script.dialog.functionName.text, pointer) ||
                  generatorNames.count(lower(script.dialog.functionName.text))))
        return converter::TSourceFault{script.dialog.functionName.line,
                                       "expected a Dialog Function Name other than " +
                                           quoted(script.dialog.functionName.text) +
                                           ", which the code uses for something else",
                                       {}};
    // No fault: every name can be written as it stands.
    return std::nullopt;
}

} // namespace lemnax
