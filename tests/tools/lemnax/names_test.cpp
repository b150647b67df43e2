// Names the generated Pascal cannot use are refused with the line they stand
// on and the designer's field that holds them; nothing is generated then.
// Pascal ignores case, so names that differ only in case clash.
#include "lemnax_support.h"

#include "pasnames.h"
#include "passource.h"

namespace {

using namespace lemnaxtest;

// One refusal. The text from is replaced by to in the script, and the fault must name line and
// contain expected.
struct TNameCase {
    const char* what;
    std::string from, to;
    int line;
    const char* expected;
};

// Generates a dialog function (function) or a unit with a dialog type (dialogType) from the script
// text. The unit takes its name from out.
converter::TSourceResult convert(const std::string& text, lemnax::TSourceType type, const std::string& out = "ALLDLG.PAS")
{
    const script::TScript s = readText(text);
    return type == lemnax::TSourceType::function ? lemnax::FunctionSource(s, out) : lemnax::UnitSource(s, out);
}

TEST(LemnaxNames, NamesThatAreNoIdentifiersAreRefusedNamingTheirField)
{
    const std::string text = fileText(pascalScript("ALLKINDS.SCP"));
    // Each line is where the replaced name sits in ALLKINDS.SCP. expected only has to occur
    // somewhere in the fault text, because it is matched with find.
    const std::vector<TNameCase> cases = {
        {"space", "  \"okButton\"", "  \"ok button\"", 16,
         "expected a Pascal identifier as the Variable Name of push button \"O~k~\", not \"ok button\""},
        {"reserved word", "  \"okButton\"", "  \"Begin\"", 16, "no Pascal reserved word as the Variable Name"},
        {"reserved word of a mode", "  \"okButton\"", "  \"property\"", 16, "no Pascal reserved word"},
        {"digit first", "  \"Name\"", "  \"1Name\"", 56, "Pascal identifier as the Field Name of input line"},
        {"letter beyond ASCII", "  \"Name\"", "  \"N\xe4me\"", 56, "Pascal identifier as the Field Name"},
        {"field is a keyword", "  \"Name\"", "  \"record\"", 56, "no Pascal reserved word as the Field Name"},
        {"empty field", "  \"Name\"", "  \"\"", 56, "as the Field Name of input line, not an empty name"},
        {"help context", "  \"hcOk\"", "  \"hc Ok\"", 14, "as the Help Context of push button"},
        {"command", "  \"cmLookUp\"", "  \"cm-LookUp\"", 33, "as the Command of push button \"~L~ook up\""},
        {"pointer type", "\"TButton\"  \"PButton\"", "\"TButton\"  \"P Button\"", 11,
         "as the Pointer Name of push button"},
        {"memo text field", "  \"NotesText\"", "  \"Notes Text\"", 219, "as the Field Name2 (Text) of memo"},
        {"validator type", "\"PRangeValidator\"", "\"P Range\"", 99, "input line's validator"},
        {"collection", "  \"Colours\"", "  \"my list\"", 118, "String Collection Pointer Name"},
        {"data record", "  \"AllData\"", "  \"All Data\"", 7, "as the Data Record Name of the dialog"},
        {"two variables", "  \"banner\"", "  \"OKBUTTON\"", 49,
         "Variable Name of coloured text \"Say \"hi\" \\ bye\" other than \"OKBUTTON\" of push button \"O~k~\" "
         "(Pascal ignores case)"},
        {"two fields", "  \"Phone\"", "  \"name\"", 79, "Field Name of input line other than \"name\" of input line"},
        {"field is the record", "  \"Phone\"", "  \"alldata\"", 79, "which the data record uses for something else"},
        {"field is a type of the record", "  \"Phone\"", "  \"Word\"", 79, "which the data record uses"},
        {"variable of the code", "  \"banner\"", "  \"vscrollbar\"", 49, "which the code uses for something else"},
        {"variable is a help context", "  \"banner\"", "  \"HCOK\"", 49, "which the code uses for something else"},
        {"variable is a pointer type", "  \"banner\"", "  \"PButton\"", 49, "which the code uses for something else"},
        {"variable is a constant", "  \"banner\"", "  \"ofCentered\"", 49, "which the code uses for something else"},
        {"variable is a collection", "  \"banner\"", "  \"colours\"", 49, "which the code uses for something else"},
    };
    // Each case runs through both source types and must be refused the same way in both. The fault
    // carries an empty file name, since the fault lies in the script and not in the output file.
    for (const TNameCase& c : cases) {
        for (lemnax::TSourceType type : {lemnax::TSourceType::function, lemnax::TSourceType::dialogType}) {
            const converter::TSourceResult r = convert(replaced(text, c.from, c.to), type);
            const auto* f = std::get_if<converter::TSourceFault>(&r);
            ASSERT_NE(f, nullptr) << c.what;
            EXPECT_EQ(f->line, c.line) << c.what << ": " << f->expected;
            EXPECT_NE(f->expected.find(c.expected), std::string::npos) << c.what << ": " << f->expected;
            EXPECT_EQ(f->fileName, "") << c.what;
        }
    }
}

// Cases where the two source types differ. A line of 0 means the change must be accepted for that
// type. For example, "make all" as the function name is refused for a function but accepted for a
// dialog type, which is given no such name.
TEST(LemnaxNames, EachSourceTypeChecksTheNamesItDeclares)
{
    const std::string text = fileText(pascalScript("ALLKINDS.SCP"));
    using lemnax::TSourceType;
    struct TCase {
        const char* what;
        std::string from, to;
        TSourceType type;
        int line; // 0: the names are good
        const char* expected;
    };
    const std::vector<TCase> cases = {
        {"function", "\"MakeAllKinds\"", "\"make all\"", TSourceType::function, 9, "as the Dialog Function Name"},
        {"function is no name of type 2", "\"MakeAllKinds\"", "\"make all\"", TSourceType::dialogType, 0, ""},
        {"function is the record", "\"MakeAllKinds\"", "\"AllData\"", TSourceType::function, 7,
         "Data Record Name other than \"AllData\""},
        // A field of the unit's type may not take an inherited name; a local variable of type 1 may.
        {"inherited name", "  \"banner\"", "  \"Frame\"", TSourceType::dialogType, 49, "which the code uses"},
        {"inherited name in a function", "  \"banner\"", "  \"Frame\"", TSourceType::function, 0, ""},
        {"variable is the function", "  \"banner\"", "  \"makeallkinds\"", TSourceType::function, 49,
         "which the code uses"},
        {"variable is the dialog type", "  \"banner\"", "  \"TAllKindsDialog\"", TSourceType::dialogType, 49,
         "which the code uses"},
        {"variable is the unit", "  \"banner\"", "  \"AllDlg\"", TSourceType::dialogType, 49, "which the code uses"},
        {"the resource key is no name", "\"ALLKINDS\"", "\"ALL KINDS\"", TSourceType::dialogType, 0, ""},
        {"type 2 needs a type of its own", "\"PAllKindsDialog\"", "\"pdialog\"", TSourceType::dialogType, 3,
         "expected a Pointer Name other than PDialog"},
        {"type 1 may build a PDialog", "\"PAllKindsDialog\"", "\"PDialog\"", TSourceType::function, 0, ""},
        {"a pointer type starts with P", "\"PAllKindsDialog\"", "\"AllKinds\"", TSourceType::dialogType, 3,
         "that starts with P"},
    };
    for (const TCase& c : cases) {
        const converter::TSourceResult r = convert(replaced(text, c.from, c.to), c.type);
        const auto* f = std::get_if<converter::TSourceFault>(&r);
        // For an accepted change f is null, so the message prints an empty string.
        if (c.line == 0) {
            EXPECT_EQ(f, nullptr) << c.what << ": " << (f ? f->expected : "");
            continue;
        }
        ASSERT_NE(f, nullptr) << c.what;
        EXPECT_EQ(f->line, c.line) << c.what << ": " << f->expected;
        EXPECT_NE(f->expected.find(c.expected), std::string::npos) << c.what << ": " << f->expected;
    }
}

// The unit name is the file name without directory and extension: /some/dir/FindDlg.PAS gives
// FindDlg and NONAME.$TM gives NONAME.
TEST(LemnaxNames, TheUnitIsNamedAfterItsFile)
{
    const std::string text = fileText(pascalScript("SMALL.SCP"));
    EXPECT_EQ(lemnax::UnitName("/some/dir/FindDlg.PAS"), "FindDlg");
    EXPECT_EQ(lemnax::UnitName("NONAME.$TM"), "NONAME");
    for (const char* out : {"/tmp/find dialog.PAS", "/tmp/2find.PAS", "/tmp/end.PAS", "/tmp/find-it.PAS"}) {
        const converter::TSourceResult r = convert(text, lemnax::TSourceType::dialogType, out);
        const auto* f = std::get_if<converter::TSourceFault>(&r);
        ASSERT_NE(f, nullptr) << out;
        EXPECT_EQ(f->fileName, fs::path(out).filename().string());
        EXPECT_EQ(f->line, 0);
        EXPECT_NE(f->expected.find("expected an output file whose name is a Pascal identifier"), std::string::npos)
            << f->expected;
    }
    // Type 1 is included, not named: any file will do.
    EXPECT_TRUE(std::holds_alternative<std::string>(convert(text, lemnax::TSourceType::function, "/tmp/find it.SRC")));
}

// Empty, wrongly cased or T-prefixed spellings of the kind's own type all give PMultiCheckBoxes.
// Any other name, such as PMyBoxes, is kept as written.
TEST(LemnaxNames, PointerTypesOfEitherLanguageMeanTheKindsOwn)
{
    script::TRecord r;
    r.kind = script::TKind::multiCheckBoxes;
    for (const char* name : {"", "PMultiCheckboxes", "TMultiCheckBoxes", "pmulticheckboxes"}) {
        r.typeName.text = name;
        EXPECT_EQ(lemnax::PascalPointer(r), "PMultiCheckBoxes") << name;
    }
    r.typeName.text = "PMyBoxes";
    EXPECT_EQ(lemnax::PascalPointer(r), "PMyBoxes");
    // ObjectType swaps the leading P for T. The keyword check ignores case, and Result is not a
    // reserved word.
    EXPECT_EQ(lemnax::ObjectType("PFindDialog"), "TFindDialog");
    EXPECT_TRUE(lemnax::IsPascalKeyword("ImPlEmEnTaTiOn"));
    EXPECT_FALSE(lemnax::IsPascalKeyword("Result"));
}

} // namespace
