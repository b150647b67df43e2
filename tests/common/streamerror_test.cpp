/*
 * StreamErrorText builds three CR LF lines from a stream status and its error info, treating both
 * as signed 16-bit numbers and showing the info also as four hex digits. ReadFaultText and
 * SaveFaultText put a fault into words naming the file. ReadErrorText and SaveErrorText append the
 * StreamErrorText lines after those words.
 */
#include "common/streamerror.h"

#include <gtest/gtest.h>

namespace {

struct StreamErrorCase {
    int status, info;
    std::string text;
};

TEST(StreamErrorText, ThreeLinesWithSignedNumbersAndHexInfo)
{
    // The last two rows show the 16-bit wrap: 40000 − 65536 = −25536, shown with hex $9C40, and a
    // status of 65535 reads as −1.
    const StreamErrorCase cases[] = {
        {-5, 300, "Stream Error\r\nStatus = -5\r\nErrorInfo = 300 ($012C)"},
        {0, 0, "Stream Error\r\nStatus = 0\r\nErrorInfo = 0 ($0000)"},
        {-3, -1, "Stream Error\r\nStatus = -3\r\nErrorInfo = -1 ($FFFF)"},
        {-2, 2, "Stream Error\r\nStatus = -2\r\nErrorInfo = 2 ($0002)"},
        // Both values are 16-bit integers.
        {-6, 40000, "Stream Error\r\nStatus = -6\r\nErrorInfo = -25536 ($9C40)"},
        {65535, 10000, "Stream Error\r\nStatus = -1\r\nErrorInfo = 10000 ($2710)"},
    };
    for (const StreamErrorCase& c : cases)
        EXPECT_EQ(StreamErrorText(c.status, c.info), c.text);
}

} // namespace

#include "tv/stream/safefile.h"

#include <cerrno>

namespace {

TEST(StreamFaultText, NamesTheFileAndTheReasonInWords)
{
    // Going by the expected texts, a fault holds a status, an errno or other detail, a byte
    // position, and a flag that marks a file cut short.
    struct Case {
        TStreamFault fault;
        std::string text;
    } cases[] = {
        {{stInitError, EACCES, 0, false}, "Cannot open plan.DLG: permission denied"},
        {{stInitError, ENOENT, 0, false}, "Cannot open plan.DLG: no such file or directory"},
        {{stReadError, EIO, 10, false}, "Cannot read plan.DLG: input/output error"},
        {{stReadError, 0, 50, true}, "plan.DLG is damaged: cut short at byte 50"},
        {{stReadError, 0, 77, false}, "plan.DLG is damaged: wrong data at byte 77"},
        {{stGetError, 409, 1234, false}, "plan.DLG is damaged: unknown object type 409 at byte 1234"},
        {{stError, 0, 8, false}, "plan.DLG is damaged: a position outside the file at byte 8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadFaultText("plan.DLG", c.fault), c.text);
        // The codes stay, on the lines after the words.
        EXPECT_EQ(ReadErrorText("plan.DLG", c.fault), c.text + "\r\n" + StreamErrorText(c.fault.status, c.fault.errorInfo));
    }
}

TEST(StreamFaultText, SaysWhyASaveFailed)
{
    // Builds a result field by field, since the cases give only a step, the codes and a file name.
    auto result = [](TSafeWriteStep step, int status, int info, std::string file) {
        TSafeWriteResult r;
        r.step = step;
        r.status = status;
        r.errorInfo = info;
        r.fileName = std::move(file);
        return r;
    };
    struct Case {
        TSafeWriteResult r;
        std::string text;
    } cases[] = {
        {result(TSafeWriteStep::write, stWriteError, ENOSPC, "/d/plan.DLG"), "Cannot write /d/plan.DLG: no space left on device"},
        {result(TSafeWriteStep::create, stInitError, EACCES, "/d/plan.DLG"), "Cannot write /d/plan.DLG: permission denied"},
        {result(TSafeWriteStep::create, stInitError, ENAMETOOLONG, "/d/plan.DLG"), "Cannot write /d/plan.DLG: file name too long"},
        {result(TSafeWriteStep::write, stPutError, 0, "/d/plan.DLG"),
         "Cannot write /d/plan.DLG: an object that cannot be stored"},
        {result(TSafeWriteStep::backup, stWriteError, EISDIR, "/d/plan.BKP"),
         "Cannot make the backup /d/plan.BKP: is a directory; /d/plan.DLG was not saved"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SaveFaultText("/d/plan.DLG", c.r), c.text);
        EXPECT_EQ(SaveErrorText("/d/plan.DLG", c.r), c.text + "\r\n" + StreamErrorText(c.r.status, c.r.errorInfo));
    }
}

} // namespace
