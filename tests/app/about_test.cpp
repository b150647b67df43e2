#include "common/commands.h"
#include "support/designerapp.h"

#include <string>

namespace {

class AboutTest : public DesignerTest {};

TEST_F(AboutTest, HelpMenuOpensTheAboutBox)
{
    // Help menu, "About" by its hot letter.
    term->pushKey(kbAltH);
    term->pushKey(0x3062); // 'b'
    std::string title, name, version, description, button;
    uchar frameAttr = 0, nameAttr = 0, versionAttr = 0;
    term->pushAction([&] {
        // 51x13 centred on the 80x23 desktop: (14, 5) -> screen (14, 6).
        title = term->rowText(6, 14, 51);
        name = term->rowText(8, 32, 14);
        version = term->rowText(10, 18, 43);
        description = term->rowText(11, 18, 43);
        button = term->rowText(15, 34, 10);
        frameAttr = term->attrAt(14, 6);
        nameAttr = term->attrAt(39, 8);
        versionAttr = term->attrAt(38, 10);
    });
    term->pushKey(kbEnter);
    run();
    EXPECT_NE(title.find(" About "), std::string::npos);
    EXPECT_EQ(name, "    Talvex    ");
    EXPECT_EQ(version, std::string(15, ' ') + "Version 4.00" + std::string(16, ' '));
    EXPECT_NE(description.find("Dialog box designer for Turbo Vision"), std::string::npos);
    EXPECT_NE(button.find("Ok"), std::string::npos);
    // The active frame of a cyan dialog: its entry 2 (0x61), application entry 97.
    EXPECT_EQ(frameAttr, 0x3F);
    // The coloured texts draw in their own attributes.
    EXPECT_EQ(nameAttr, 0x3F);
    EXPECT_EQ(versionAttr, 0x31);
}

}
