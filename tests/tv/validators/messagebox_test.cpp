/*
 * Runs validators inside a headless TApplication without a replacement hook, so a failing valid
 * opens a modal error box that waits for input. Before each valid call the test queues an action
 * that copies the screen text and then an Enter key that closes the box. The copied text is then
 * searched for the box title and the message.
 */
#include "support/headless.h"
#include "tv/app/program.h"
#include "tv/validators/pxpicture.h"
#include "tv/validators/range.h"

#include <string>

namespace {

class ValidatorMessageBoxTest : public HeadlessTest {};

// Without a replacement hook, validators report in an error box.
TEST_F(ValidatorMessageBoxTest, ErrorsAreShownInAMessageBox)
{
    TApplication app;
    std::string picture, range;
    TPXPictureValidator pic("###", false);
    term->pushAction([&] { picture = term->screenText(); });
    term->pushKey(kbEnter);
    EXPECT_FALSE(pic.valid("12"));
    TRangeValidator r(1, 50);
    term->pushAction([&] { range = term->screenText(); });
    term->pushKey(kbEnter);
    EXPECT_FALSE(r.valid("60"));
    EXPECT_NE(picture.find(" Error "), std::string::npos);
    EXPECT_NE(picture.find("Input does not conform to picture:"), std::string::npos);
    EXPECT_NE(range.find("Value not in the range 1 to 50"), std::string::npos);
}

}
