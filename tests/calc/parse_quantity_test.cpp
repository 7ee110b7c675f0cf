// ParseQuantity: plain cases and the traps of the
// grammar, each on a comma and on a point separator.

#include "calc/errors.h"
#include "calc/quantity.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <optional>
#include <string>

namespace {

using calc_test::Same;
using calc_test::Show;
using calc_test::SwapSeparators;

struct ParseRow {
    const char* text;                  // written for the comma separator
    // Empty means a ConvertError is expected, which covers numbers too large as well as malformed
    // text. Numbers too small are valid and give a zero with their sign.
    std::optional<long double> value;  // nothing: invalid
};

// An exponent digit is taken while the value so far is below 500. 4999 passes through 4, 49 and
// 499, so its last digit is taken; 5000 reaches 500 after three, and the zero left over makes the
// text invalid, even for 0E5000. Leading zeros do not count towards this. 1E27 and 1E28 lie on
// either side of the largest power of ten an 80-bit value holds exactly, since 5^27 is below 2^64
// and 5^28 above it.
const ParseRow kRows[] = {
    // Plain cases.
    {" 12,5 ", 12.5L},
    {",5", 0.5L},
    {"5,", 5.0L},
    {",", 0.0L},
    {"1E", 1.0L},
    {"1e+", 1.0L},
    {"2,5e-3", 0.0025L},
    {"1E4000", 1e4000L},
    {"", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"E5", std::nullopt},
    {"1.5", std::nullopt},
    {"1 000", std::nullopt},
    {"12a", std::nullopt},
    {"1E5000", std::nullopt},
    {"1E-5000", std::nullopt},
    // Blanks: only code 32, before and after.
    {"   7   ", 7.0L},
    {"\t1", std::nullopt},
    {"1\t", std::nullopt},
    {"1 ", 1.0L},
    {" -1 ", -1.0L},
    {"- 1", std::nullopt},
    {"1 E5", std::nullopt},
    {"1E 5", std::nullopt},
    {"1E5 ", 1e5L},
    {"1E ", 1.0L},
    // Signs.
    {"+5", 5.0L},
    {"-3", -3.0L},
    {"-0", -0.0L},
    {"-,", -0.0L},
    {"+", std::nullopt},
    {"+-1", std::nullopt},
    {"--1", std::nullopt},
    {"1-", std::nullopt},
    {"-E5", std::nullopt},
    {",E5", 0.0L},
    {",e-", 0.0L},
    // Separator: one, and only the configured one.
    {"1,2,3", std::nullopt},
    {",,", std::nullopt},
    {"0,1", 0.1L},
    {"1000", 1000.0L},
    {"0012,5000", 12.5L},
    // Exponent: digits taken while the exponent so far is below 500.
    {"1E-", 1.0L},
    {"1e-0", 1.0L},
    {"1E0000000000000003", 1000.0L},
    {"1E05000", std::nullopt},
    {"0E5000", std::nullopt},
    {"1E499", 1e499L},
    {"1E-499", 1e-499L},
    {"1E4999", std::nullopt},  // read as 10^4999: beyond the range
    {"1E-4999", 0.0L},         // read, too small: zero
    {"-1E-4999", -0.0L},
    {"1E+4000", 1e4000L},
    {"1EE5", std::nullopt},
    {"1E5,", std::nullopt},
    {"1E5E5", std::nullopt},
    // Range.
    {"1E4932", 1e4932L},
    {"1,18973149535723176502E4932", LDBL_MAX},
    {"1,2E4932", std::nullopt},
    {"-1,2E4932", std::nullopt},
    {"1E4933", std::nullopt},
    {"0,001E4935", 1e4932L},
    {"100000E4927", 1e4932L},
    {"1E-4950", 1e-4950L},  // a subnormal
    {"-1E-4950", -1e-4950L},
    {"3,3621031431120935063E-4932", LDBL_MIN},
    {"4E-4951", LDBL_TRUE_MIN},
    {"1E-4952", 0.0L},
    {"1E-4940", 1e-4940L},
    // Long mantissas.
    {"1234567890123456789012345678901234567890", 1234567890123456789012345678901234567890.0L},
    {",1234567890123456789012345678901234567891", 0.1234567890123456789012345678901234567891L},
    {"18446744073709551615", 18446744073709551615.0L},
    {"18446744073709551617", 18446744073709551617.0L},
    {"9999999999999999999", 9999999999999999999.0L},
    {"0,0000000000000000000000000000000000000001", 1e-40L},
    {"1000000000000000000000000000000000000000000000", 1e45L},
    // The fast path's edges.
    {"1E27", 1e27L},
    {"1E28", 1e28L},
    {"123E40", 123e40L},
    {"1E-27", 1e-27L},
    {"1E-28", 1e-28L},
    {"12345678901234567E30", 12345678901234567e30L},
};

void CheckRows(char32_t separator, bool swap) {
    for (const ParseRow& row : kRows) {
        // Both separators are exchanged, so the invalid 1.5 becomes 1,5 and stays invalid in the
        // point run. Replacing only commas would leave a text that is valid there.
        const std::string text = swap ? SwapSeparators(row.text) : std::string(row.text);
        // The brackets make leading and trailing blanks visible in a failure message.
        SCOPED_TRACE("[" + text + "]");
        if (row.value) {
            // A value no row expects, so a result that was never assigned cannot pass for a match.
            long double v = -12345;
            // An unexpected exception ends this run of the table, and the rows after it are not
            // tried.
            ASSERT_NO_THROW(v = calc::ParseQuantity(text, separator));
            EXPECT_TRUE(Same(v, *row.value)) << Show(v) << " expected " << Show(*row.value);
        } else {
            EXPECT_THROW(calc::ParseQuantity(text, separator), calc::ConvertError);
        }
    }
}

TEST(ParseQuantity, RowsWithComma) { CheckRows(U',', false); }

TEST(ParseQuantity, RowsWithPoint) { CheckRows(U'.', true); }

TEST(ParseQuantity, SubnormalResultIsNotAnError) {
    const long double v = calc::ParseQuantity("1E-4950", U',');
    // Checks the class of the result as well, as a reader that flushed tiny numbers to zero would
    // also return without an error.
    EXPECT_EQ(std::fpclassify(v), FP_SUBNORMAL);
    EXPECT_GT(v, 0);
}

TEST(ParseQuantity, NonAsciiSeparator) {
    const char32_t momayyez = U'\u066B';  // Arabic decimal separator, two bytes in UTF-8
    EXPECT_TRUE(Same(calc::ParseQuantity("12\u066B5", momayyez), 12.5L));
    EXPECT_TRUE(Same(calc::ParseQuantity("\u066B5", momayyez), 0.5L));
    EXPECT_TRUE(Same(calc::ParseQuantity("\u066B", momayyez), 0.0L));
    EXPECT_TRUE(Same(calc::ParseQuantity(" 2\u066B5e-3 ", momayyez), 0.0025L));
    EXPECT_THROW(calc::ParseQuantity("12,5", momayyez), calc::ConvertError);
    EXPECT_THROW(calc::ParseQuantity("12.5", momayyez), calc::ConvertError);
    // D9 is the first of the separator's two bytes; the whole sequence has to match before it
    // counts.
    EXPECT_THROW(calc::ParseQuantity("12\xD9", momayyez), calc::ConvertError);  // half a separator
    EXPECT_THROW(calc::ParseQuantity("1\u066B2\u066B3", momayyez), calc::ConvertError);
    // Three and four bytes.
    EXPECT_TRUE(Same(calc::ParseQuantity("1\u239625", U'\u2396'), 1.25L));
    EXPECT_TRUE(Same(calc::ParseQuantity("1\U0001F4A925", U'\U0001F4A9'), 1.25L));
}

TEST(ParseQuantity, HugeMantissas) {
    // 10 000 digits, and more than the digits kept for the conversion.
    const std::string ones(10000, '1');
    // The 27 digits of the literal are more than 80 bits can tell apart, so it rounds to the same
    // value as the full 10000.
    EXPECT_TRUE(Same(calc::ParseQuantity("0," + ones, U','), 0.111111111111111111111111111L));
    EXPECT_TRUE(Same(calc::ParseQuantity("1," + ones, U','), 1.11111111111111111111111111L));
    EXPECT_THROW(calc::ParseQuantity(ones + "E-4999", U','), calc::ConvertError);  // 1.1 * 10^5000
    EXPECT_TRUE(
        Same(calc::ParseQuantity("0," + std::string(4940, '0') + ones, U','), 1.111111111111111111111111e-4941L));
    const std::string zeros(30000, '0');
    EXPECT_THROW(calc::ParseQuantity("1" + zeros + "," + zeros, U','), calc::ConvertError);  // 10^30000
    // Zeros on either side add nothing to the value, so they must not use up the digits kept and
    // push out the 1.
    EXPECT_TRUE(Same(calc::ParseQuantity(zeros + "1," + zeros, U','), 1.0L));
    EXPECT_TRUE(Same(calc::ParseQuantity("-0," + zeros + "1E4999", U','), -0.0L));         // -10^-25001
    // The exponent reads 3, 30, 300 and 3000, and the fifth digit is refused. The text is
    // therefore invalid although its value would be 1.
    EXPECT_THROW(calc::ParseQuantity("1" + zeros + "E-30000", U','), calc::ConvertError);  // "0" left over
    EXPECT_THROW(calc::ParseQuantity("1" + zeros + "E-4999", U','), calc::ConvertError);   // 10^25001
    // A mantissa of zeros alone is still a number, whatever its length and exponent.
    EXPECT_TRUE(Same(calc::ParseQuantity("," + zeros + "E-1", U','), 0.0L));
    EXPECT_TRUE(Same(calc::ParseQuantity("2," + zeros + "1", U','), 2.0L));
    // 1 + 2^-64 is halfway between 1 and the next value up; anything above it, however far down
    // the digits, rounds up.
    const std::string half = "1,0000000000000000000542101086242752217003726400434970855712890625";
    // The significand of 1.0 is 2^63, which is even, so the exact tie goes down to 1.
    EXPECT_TRUE(Same(calc::ParseQuantity(half, U','), 1.0L));  // a tie: to even
    // The deciding 1 comes after 30000 zeros, past the digits kept. A reader that merely dropped
    // the tail would see the tie above and return 1, so it has to note that something nonzero was
    // cut off. LDBL_EPSILON is the step from 1 to the next value.
    EXPECT_TRUE(Same(calc::ParseQuantity(half + zeros + "1", U','), 1.0L + LDBL_EPSILON));
    EXPECT_TRUE(Same(calc::ParseQuantity(half + zeros, U','), 1.0L));
}

}  // namespace
