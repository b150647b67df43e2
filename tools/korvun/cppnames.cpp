/*
 * Decides which C++ class each record and validator stands for, and checks every name a script
 * gives to the generated C++ code. CheckNames makes three passes over the script's name uses: each
 * name alone must be an identifier and no keyword, control variables must not meet any name the
 * code declares or the generator writes itself, and control variables and data fields must not
 * repeat. It returns the first fault found, so the order of the passes decides which fault a
 * script with several gets reported.
 */
#include "cppnames.h"

#include "converter/identifiers.h"
#include "converter/namecheck.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace korvun {

using namespace script;

namespace {
// Keywords and alternative tokens of C++20, and the names C compilers keep.
const std::set<std::string_view> keywords = {
    "alignas", "alignof", "and", "and_eq", "asm", "auto", "bitand", "bitor", "bool", "break", "case", "catch",
    "char", "char8_t", "char16_t", "char32_t", "class", "compl", "concept", "const", "consteval", "constexpr",
    "constinit", "const_cast", "continue", "co_await", "co_return", "co_yield", "decltype", "default", "delete",
    "do", "double", "dynamic_cast", "else", "enum", "explicit", "export", "extern", "false", "float", "for",
    "friend", "goto", "if", "inline", "int", "long", "mutable", "namespace", "new", "noexcept", "not", "not_eq",
    "nullptr", "operator", "or", "or_eq", "private", "protected", "public", "register", "reinterpret_cast",
    "requires", "return", "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct",
    "switch", "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename",
    "union", "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};

// Names the generated code itself uses besides the script's.
const std::set<std::string_view> generatorNames = {
    "control", "vScrollBar", "hScrollBar", "validator", "view", "r", "TRect", "TSItem", "TView", "TValidator",
    "TListBoxRec", "True", "False", "Boolean", "ushort", "uchar", "int32_t", "uint32_t", "selectNext", "insert",
    "TWindowInit", "initFrame"};

bool sameIgnoringCase(std::string_view a, std::string_view b) { return converter::SameIgnoringCase(a, b); }

// The class when Name is empty or a default of the class in either language
// ("TName" or "PName", case ignored).
std::string classFor(const std::string& name, const std::string& cls)
{
    // For cls "TButton" the defaults are "TButton" and "PButton" in any case, so "pbutton" gives
    // "TButton" while "TMyButton" stays as written.
    if (name.empty() || sameIgnoringCase(name, cls) || sameIgnoringCase(name, "P" + cls.substr(1))) return cls;
    return name;
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

using converter::MayBeEmpty;
using converter::NameFault;

// Is the name used by the code of this source type?
bool used(const TNameUse& use, TSourceType type, bool hasData)
{
    // Resource keys never reach C++ source; the function name matters only to type 1, the dialog's
    // class name only to type 2, and the data record's name only when some control carries data.
    switch (use.role) {
    case TNameRole::resourceKey: return false;
    case TNameRole::functionName: return type == TSourceType::function;
    case TNameRole::dialogClass: return type == TSourceType::dialogClass;
    case TNameRole::dataRecord: return hasData;
    default: return true;
    }
}
} // namespace

bool IsCppIdentifier(std::string_view s) { return converter::IsIdentifier(s); }

bool IsCppKeyword(std::string_view s) { return keywords.count(s) != 0; }

bool IsDefaultVarName(const std::string& name) { return name.empty() || name == "control" || name == "Control"; }

std::string CppClass(const TRecord& record) { return classFor(record.typeName.text, KindClassName(record.kind)); }

std::string CppValidatorClass(const TValidatorRecord& v) { return classFor(v.typeName.text, ValidatorClassName(v.kind)); }

std::string CollectionExpression(const TValidatorRecord& v)
{
    const std::string& n = v.collectionName.text;
    // The comparison ignores case, so "NIL" and "Nil" also give the null pointer "0".
    return n.empty() || sameIgnoringCase(n, "nil") ? std::string("0") : n;
}

std::optional<converter::TSourceFault> CheckNames(const TScript& script, TSourceType type)
{
    // hasData decides whether the data record's name is checked at all.
    const bool hasData = !DataFields(script).empty();
    const std::vector<TNameUse> uses = NameUses(script, false);

    // Every name by itself.
    for (const TNameUse& u : uses) {
        if (!used(u, type, hasData)) continue;
        const std::string& n = u.name->text;
        const std::string as = " as the " + u.field + " of " + u.owner;
        // An empty name passes only where MayBeEmpty allows it; otherwise the message names the
        // field and its owner.
        if (n.empty()) {
            if (MayBeEmpty(u)) continue;
            return NameFault(u, "expected a C++ identifier" + as + ", not an empty name");
        }
        // A control's default variable name means no variable is declared, so it is skipped; the
        // dialog's own variable name is always declared and is checked even when it reads
        // "control".
        if (u.role == TNameRole::varName && u.record != &script.dialog && IsDefaultVarName(n)) continue;
        // CollectionExpression turns "nil" into "0", so it needs no identifier check.
        if (u.role == TNameRole::collectionName && sameIgnoringCase(n, "nil")) continue;
        if (!IsCppIdentifier(n)) return NameFault(u, "expected a C++ identifier" + as + ", not " + quoted(n));
        if (IsCppKeyword(n)) return NameFault(u, "expected a name that is no C++ keyword" + as + ", not " + quoted(n));
    }

    // The dialog's class of type 2 is a class of its own.
    if (type == TSourceType::dialogClass && CppClass(script.dialog) == "TDialog")
        return converter::TSourceFault{script.dialog.typeName.line,
                                       "expected a Class Name other than TDialog (Edit | Dialog Parameters)"};

    // Names the code declares: they must differ from each other and from
    // every other name the code uses.
    std::set<std::string> taken(generatorNames.begin(), generatorNames.end());
    // taken starts with the identifiers the generator writes itself and gains every class, help
    // context, command, dialog variable, function and record name the code will contain, so a
    // control variable can't shadow or redefine any of them.
    for (const TNameUse& u : uses) {
        if (!used(u, type, hasData) || u.name->empty()) continue;
        switch (u.role) {
        // A type name adds the class it resolves to, so a default such as "PButton" adds
        // "TButton".
        case TNameRole::dialogClass: taken.insert(CppClass(script.dialog)); break;
        case TNameRole::typeName: taken.insert(CppClass(*u.record)); break;
        case TNameRole::helpCtxName:
        case TNameRole::commandName: taken.insert(u.name->text); break;
        case TNameRole::varName:
            if (u.record == &script.dialog) taken.insert(u.name->text);
            break;
        default: break;
        }
    }
    if (type == TSourceType::function) taken.insert(script.dialog.functionName.text);
    if (hasData) taken.insert(script.dialog.dataRecName().text);
    // Only input lines with a validator add the validator's class.
    for (const TControl& c : script.controls)
        if (const auto* l = c.as<TInputLineData>(); l && l->validator.kind != TValidatorKind::none)
            taken.insert(CppValidatorClass(l->validator));

    // vars and fields map each name to its first use, so a duplicate is reported together with the
    // owner that had it first.
    std::map<std::string, const TNameUse*> vars, fields;
    // This pass goes over every use, not only those used() keeps, and compares names with case, as
    // C++ does.
    for (const TNameUse& u : uses) {
        const std::string& n = u.name->text;
        if (u.role == TNameRole::varName && u.record != &script.dialog && !IsDefaultVarName(n)) {
            if (taken.count(n)) return NameFault(u, "expected a Variable Name of " + u.owner + " other than " + quoted(n) +
                                                    ", which the code uses for something else");
            if (auto [it, fresh] = vars.emplace(n, &u); !fresh)
                return NameFault(u, "expected a Variable Name of " + u.owner + " other than " + quoted(n) + " of " +
                                    it->second->owner);
        }
        if (u.role == TNameRole::fieldName) {
            if (n == script.dialog.dataRecName().text)
                return NameFault(u, "expected a " + u.field + " of " + u.owner + " other than the data record's name");
            if (auto [it, fresh] = fields.emplace(n, &u); !fresh)
                return NameFault(u, "expected a " + u.field + " of " + u.owner + " other than " + quoted(n) + " of " +
                                    it->second->owner);
        }
    }
    // In type 2 both the class and the data record are declared at file scope, so one name for
    // both is refused.
    if (type == TSourceType::dialogClass && hasData && CppClass(script.dialog) == script.dialog.dataRecName().text)
        return converter::TSourceFault{script.dialog.common.fieldName.line,
                                       "expected a Data Record Name other than the dialog's class name"};
    return std::nullopt;
}

} // namespace korvun
