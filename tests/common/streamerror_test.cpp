#include "common/streamerror.h"

#include <gtest/gtest.h>

namespace {

struct StreamErrorCase {
    int status, info;
    std::string text;
};

TEST(StreamErrorText, ThreeLinesWithSignedNumbersAndHexInfo)
{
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
