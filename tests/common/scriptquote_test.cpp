/*
 * QuoteScriptString wraps text in double quotes. It doubles each backslash first and then puts a
 * backslash before each double quote, and cuts the result to 255 characters.
 */
#include "common/scriptquote.h"

#include <gtest/gtest.h>

namespace {

struct QuoteCase {
    std::string in, out;
};

TEST(QuoteScriptString, DoublesBackslashesThenEscapesQuotes)
{
    const QuoteCase cases[] = {
        {"", "\"\""},
        {"Ok", "\"Ok\""},
        {"\\", "\"\\\\\""},
        {"\"", "\"\\\"\""},
        // A backslash followed by a double quote: quote, three backslashes,
        // quote, closing quote.
        {"\\\"", "\"\\\\\\\"\""},
        {"a\\b\"c", "\"a\\\\b\\\"c\""},
        {"'single'", "\"'single'\""},
        {"tab\there", "\"tab\there\""},
        {"~O~k", "\"~O~k\""},
    };
    for (const QuoteCase& c : cases)
        EXPECT_EQ(QuoteScriptString(c.in), c.out) << c.in;
    // The input is a backslash and a quote, 2 characters. It becomes the opening quote, two
    // backslashes, an escaped quote (2 characters) and the closing quote: 6 in all.
    EXPECT_EQ(QuoteScriptString("\\\"").size(), 6u);
}

TEST(QuoteScriptString, LongResultIsCutAt255)
{
    const std::string exact(253, 'a');
    // 253 characters plus two quotes make exactly 255, so nothing is cut.
    EXPECT_EQ(QuoteScriptString(exact), "\"" + exact + "\"");

    const std::string longer(254, 'a');
    // 254 characters would make 256, so the cut drops only the closing quote.
    EXPECT_EQ(QuoteScriptString(longer), "\"" + longer);

    // Escapes count with their backslashes.
    const std::string quotes(200, '"');
    const std::string q = QuoteScriptString(quotes);
    ASSERT_EQ(q.size(), 255u);
    EXPECT_EQ(q[0], '"');
    // Each quote becomes 2 characters, so after the opening quote every odd position holds a
    // backslash. The cut at 255 ends on a whole pair: 127 of them.
    for (std::size_t i = 1; i < q.size(); i += 2)
        EXPECT_EQ(q[i], '\\') << i;
}

} // namespace
