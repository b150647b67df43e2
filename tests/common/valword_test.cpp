/*
 * ValWord reads an unsigned 16-bit value from decimal text or from '$' hex, with an optional sign
 * before either. It returns false and leaves the output untouched for malformed text or a value
 * outside 0..65535.
 */
#include "common/valword.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ValCase {
    std::string text;
    bool ok;
    ushort value;
};

class ValWordTest : public ::testing::TestWithParam<ValCase> {};

TEST_P(ValWordTest, ConvertsOrRefuses)
{
    const ValCase& c = GetParam();
    // The 4321 preset shows whether a refused conversion left the output alone.
    ushort value = 4321;
    EXPECT_EQ(ValWord(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.ok ? c.value : 4321) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Table, ValWordTest,
    ::testing::Values(ValCase{"0", true, 0}, ValCase{"1001", true, 1001}, ValCase{"65535", true, 65535},
                      ValCase{"000065535", true, 65535}, ValCase{"+5", true, 5}, ValCase{"-0", true, 0},
                      ValCase{"$10", true, 16}, ValCase{"$ffFF", true, 0xFFFF}, ValCase{"$0000FFFF", true, 0xFFFF},
                      ValCase{"+$1A", true, 26},
                      // Outside 0..65535: the run time's range error.
                      ValCase{"65536", false, 0}, ValCase{"$10000", false, 0}, ValCase{"-1", false, 0},
                      ValCase{"-$1", false, 0}, ValCase{"99999999999999999999", false, 0},
                      // Malformed.
                      ValCase{"", false, 0}, ValCase{"$", false, 0}, ValCase{"-", false, 0},
                      ValCase{"12a", false, 0}, ValCase{"1 2", false, 0}, ValCase{" 5", false, 0},
                      ValCase{"5 ", false, 0}, ValCase{"0x10", false, 0}, ValCase{"$G", false, 0},
                      ValCase{"1E3", false, 0}, ValCase{"$-1", false, 0}, ValCase{"++1", false, 0}));

} // namespace
