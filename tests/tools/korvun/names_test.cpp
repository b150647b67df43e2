// Names the generated C++ cannot use are refused with the line they stand on
// and the designer's field that holds them; nothing is generated then.
#include "korvun_support.h"

#include "cppnames.h"
#include "cppsource.h"

namespace {

using namespace korvuntest;

// One damaged script: the first from in ALLKINDS.SCP becomes to. line is the script line the fault
// must name, and expected is a piece the fault's message must contain.
struct TNameCase {
    const char* what;
    std::string from, to;
    int line;
    const char* expected;
};

// Reads the damaged text and asks for type 1 (a function) or type 2 (a class) source. The output
// name "OUT" is used only by the generator.
converter::TSourceResult convert(const std::string& text, korvun::TSourceType type)
{
    const script::TScript s = readText(text);
    return type == korvun::TSourceType::function ? korvun::FunctionSource(s, "OUT") : korvun::ClassSource(s, "OUT");
}

TEST(KorvunNames, NamesThatAreNoIdentifiersAreRefusedNamingTheirField)
{
    const std::string text = fileText(scriptPath("ALLKINDS.SCP"));
    const std::vector<TNameCase> cases = {
        {"space", "  \"okButton\"", "  \"ok button\"", 16,
         "expected a C++ identifier as the Variable Name of push button \"O~k~\", not \"ok button\""},
        {"keyword", "  \"okButton\"", "  \"new\"", 16, "no C++ keyword as the Variable Name"},
        {"digit first", "  \"Name\"", "  \"1Name\"", 56, "C++ identifier as the Field Name of input line"},
        {"empty field", "  \"Name\"", "  \"\"", 56, "as the Field Name of input line, not an empty name"},
        {"help context", "  \"hcOk\"", "  \"hc Ok\"", 14, "as the Help Context of push button"},
        {"command", "  \"cmLookUp\"", "  \"cm-LookUp\"", 33, "as the Command of push button \"~L~ook up\""},
        {"class name", "\"TButton\"  \"TButton\"", "\"TButton\"  \"T Button\"", 11, "as the Class Name of push button"},
        {"memo text field", "  \"NotesText\"", "  \"Notes Text\"", 219, "as the Field Name2 (Text) of memo"},
        {"validator class", "\"PRangeValidator\"", "\"P Range\"", 99, "input line's validator"},
        {"collection", "  \"Nil\"", "  \"my list\"", 118, "String Collection Pointer Name"},
        {"function", "\"makeAllKinds\"", "\"make all\"", 9, "as the Dialog Function Name of the dialog"},
        {"data record", "  \"AllData\"", "  \"All Data\"", 7, "as the Data Record Name of the dialog"},
        {"two variables", "  \"banner\"", "  \"okButton\"", 49,
         "Variable Name of coloured text \"Say \"hi\" \\ bye\" other than \"okButton\" of push button \"O~k~\""},
        {"two fields", "  \"Phone\"", "  \"Name\"", 79, "Field Name of input line other than \"Name\" of input line"},
        {"field is the record", "  \"Phone\"", "  \"AllData\"", 79, "other than the data record's name"},
        {"variable of the code", "  \"banner\"", "  \"vScrollBar\"", 49, "which the code uses for something else"},
        {"variable is a help context", "  \"banner\"", "  \"hcOk\"", 49, "which the code uses for something else"},
        {"variable is a class", "  \"banner\"", "  \"TButton\"", 49, "which the code uses for something else"},
    };
    for (const TNameCase& c : cases) {
        // Each damage must be refused by both source types.
        for (korvun::TSourceType type : {korvun::TSourceType::function, korvun::TSourceType::dialogClass}) {
            // Only type 1 uses the dialog function's name, so type 2 must accept it (the next test
            // checks that).
            if (type == korvun::TSourceType::dialogClass && std::string(c.what) == "function") continue;
            const converter::TSourceResult r = convert(replaced(text, c.from, c.to), type);
            const auto* f = std::get_if<converter::TSourceFault>(&r);
            // Stops at the first case that converts instead of being refused, because f is read
            // below.
            ASSERT_NE(f, nullptr) << c.what;
            EXPECT_EQ(f->line, c.line) << c.what << ": " << f->expected;
            // Only a part of the message is matched, so a case can check just the field's name or
            // the clash it reports.
            EXPECT_NE(f->expected.find(c.expected), std::string::npos) << c.what << ": " << f->expected;
        }
    }
}

TEST(KorvunNames, OnlyTheNamesASourceTypeUsesAreChecked)
{
    const std::string text = fileText(scriptPath("ALLKINDS.SCP"));
    // Type 2 does not use the function's name, type 1 not the dialog's class.
    EXPECT_TRUE(std::holds_alternative<std::string>(
        convert(replaced(text, "\"makeAllKinds\"", "\"make all\""), korvun::TSourceType::dialogClass)));
    // Type 1 writes no dialog class, so even "TDialog" passes here, though type 2 refuses it
    // below.
    EXPECT_TRUE(std::holds_alternative<std::string>(
        convert(replaced(text, "\"TAllKindsDialog\"", "\"TDialog\""), korvun::TSourceType::function)));
    // The resource key is no name of the code.
    EXPECT_TRUE(std::holds_alternative<std::string>(
        convert(replaced(text, "\"ALLKINDS\"", "\"ALL KINDS\""), korvun::TSourceType::function)));
}

TEST(KorvunNames, TypeTwoNeedsAClassOfItsOwn)
{
    const std::string text = fileText(scriptPath("ALLKINDS.SCP"));
    // A T or P prefix, in any case, all name the Turbo Vision TDialog, and type 2 needs a class
    // derived from it.
    for (const char* name : {"\"TDialog\"", "\"PDialog\"", "\"tdialog\""}) {
        const converter::TSourceResult r =
            convert(replaced(text, "\"TAllKindsDialog\"", name), korvun::TSourceType::dialogClass);
        const auto* f = std::get_if<converter::TSourceFault>(&r);
        ASSERT_NE(f, nullptr) << name;
        EXPECT_EQ(f->line, 3);
        EXPECT_NE(f->expected.find("Class Name other than TDialog"), std::string::npos) << f->expected;
    }
}

TEST(KorvunNames, DefaultNamesOfEitherLanguageMeanTheTurboVisionClass)
{
    using script::TKind;
    script::TRecord r;
    r.kind = TKind::multiCheckBoxes;
    // An empty name, a Pascal P name or the T name in any case all give the one C++ spelling
    // TMultiCheckBoxes.
    for (const char* n : {"", "TMultiCheckboxes", "PMultiCheckboxes", "tmulticheckboxes", "TMultiCheckBoxes"}) {
        r.typeName.text = n;
        EXPECT_EQ(korvun::CppClass(r), "TMultiCheckBoxes") << n;
    }
    // Any other class name is passed through as it stands.
    r.typeName.text = "TMyBoxes";
    EXPECT_EQ(korvun::CppClass(r), "TMyBoxes");
    // "control" with either case of first letter counts as the default, but all capitals does not.
    for (const char* v : {"", "control", "Control"}) EXPECT_TRUE(korvun::IsDefaultVarName(v)) << v;
    EXPECT_FALSE(korvun::IsDefaultVarName("CONTROL"));
    EXPECT_TRUE(korvun::IsCppIdentifier("_a1"));
    // A byte outside ASCII letters, digits and underscore makes a name refused.
    EXPECT_FALSE(korvun::IsCppIdentifier("a\xe9"));
    EXPECT_TRUE(korvun::IsCppKeyword("xor_eq"));
}

} // namespace
