// The file-name indicator: the name as the file system holds it, shortened
// from the left when the row is too narrow.
#include "designstate/designstate.h"
#include "designstate/indicators.h"
#include "support/designerapp.h"

#include <string>

namespace {

TEST(ShortenFileName, KeepsTheEndAndStartsAtADirectory)
{
    struct Case {
        std::string name;
        std::size_t width;
        std::string shown;
    } cases[] = {
        {"/home/ann/plan.dlg", 40, "/home/ann/plan.dlg"},
        {"/home/ann/plan.dlg", 18, "/home/ann/plan.dlg"},
        // Too long: "..." and whole directory names from the end.
        {"/home/ann/plan.dlg", 17, ".../ann/plan.dlg"},
        {"/home/ann/plan.dlg", 14, ".../plan.dlg"},
        // Never cut at the leading "/" alone: the name part itself is cut.
        {"/home/ann/plan.dlg", 10, "...lan.dlg"},
        {"/averyveryverylongname.dlg", 12, "...gname.dlg"},
        {"plan.dlg", 3, "..."},
        {"plan.dlg", 2, ".."},
    };
    for (const Case& c : cases) EXPECT_EQ(ShortenFileName(c.name, c.width), c.shown) << c.name << " " << c.width;
}

class FileNameIndicatorTest : public DesignerTest {};

TEST_F(FileNameIndicatorTest, ShowsTheNameAsItIsWrittenRightAligned)
{
    struct Case {
        std::string name;
        std::string shown;
    } cases[] = {
        {"", "NONAME.DLG"},
        {"/tmp/Plan.dlg", "/tmp/Plan.dlg"},
        // 80 columns less the two blanks: 78 characters at most, from a "/".
        {"/" + std::string(100, 'd') + "/plan.DLG", ".../plan.DLG"},
        {"/" + std::string(60, 'a') + "/" + std::string(30, 'b') + "/plan.DLG",
         ".../" + std::string(30, 'b') + "/plan.DLG"},
    };
    for (const Case& c : cases) {
        CurrentFileName = c.name;
        UpdateFileNameIndicator(CurrentFileName);
        run();
        EXPECT_EQ(FileNameIndicator->Text, c.shown);
        const std::string row = term->rowText(23);
        EXPECT_EQ(row.substr(80 - c.shown.size() - 2), c.shown + "  ") << c.name;
    }
    CurrentFileName.clear();
}

} // namespace
