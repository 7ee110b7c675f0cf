// FormatResult: plain cases, the double rounding and
// the choice of notation after rounding, on a comma and on a point separator.

#include "calc/quantity.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>
#include <string>

namespace {

using calc_test::Show;
using calc_test::SwapSeparators;

// The value is a long double so that the digits beyond a double's precision, on which the rounding
// rows depend, reach FormatResult.
struct FormatRow {
    long double value;
    const char* text;  // written for the comma separator
};

// For 0.1234567890123454999 the 18-digit step gives ...345500, and half up then gives ...346;
// rounding straight to 15 digits would give ...345. Fixed notation covers rounded magnitudes from
// 0.0001 to below 1E15, which is why 999999999999999.5 turns into 1E15 while ...999.4 stays fixed.
// A zero or subnormal value loses its sign as well.
const FormatRow kRows[] = {
    // Plain cases.
    {8.42L, "8,42"},
    {0.11876L, "0,11876"},
    {1e15L, "1E15"},
    {1e-5L, "1E-5"},
    {1e-4L, "0,0001"},
    {123456789012345678.0L, "1,23456789012346E17"},
    {-8.42L, "-8,42"},
    // Rounded to 18 digits first, then half up to 15.
    {0.1234567890123454999L, "0,123456789012346"},
    {0.00009999999999999995L, "0,0001"},
    {0.1234567890123444999L, "0,123456789012345"},
    {0.1234567890123444499L, "0,123456789012344"},
    {1.000000000000004999L, "1,00000000000001"},
    {1.0000000000000049L, "1"},
    // The notation is chosen after rounding.
    {999999999999999.5L, "1E15"},
    {999999999999999.4L, "999999999999999"},
    {1e15L - 1, "999999999999999"},
    {1e15L + 1, "1E15"},
    {1e15L + 10, "1,00000000000001E15"},
    {0.000099999999999999L, "9,9999999999999E-5"},
    {0.0000999999999999995L, "9,99999999999995E-5"},
    {0.00001L, "1E-5"},
    // Zero and everything below the normal range.
    {0.0L, "0"},
    {-0.0L, "0"},
    {LDBL_MIN / 2, "0"},
    {-LDBL_MIN / 4, "0"},
    {LDBL_TRUE_MIN, "0"},
    {LDBL_MIN, "3,36210314311209E-4932"},
    {-LDBL_MAX, "-1,18973149535723E4932"},
    // Fixed notation.
    {1.0L, "1"},
    {100.0L, "100"},
    {1e14L, "100000000000000"},
    {123.456L, "123,456"},
    {0.001L, "0,001"},
    {0.5L, "0,5"},
    {-0.0025L, "-0,0025"},
    {12345678.9L, "12345678,9"},
    {0.000123456789012345678L, "0,000123456789012346"},
    // Exponent notation.
    {1e16L, "1E16"},
    {1.5e-10L, "1,5E-10"},
    {2.5e100L, "2,5E100"},
    {-1e-300L, "-1E-300"},
    {1e4000L, "1E4000"},
    {1.23e-4000L, "1,23E-4000"},
    {6.02214076e23L, "6,02214076E23"},
    {1.68400000000210499e15L, "1,6840000000021E15"},
};

void CheckRows(char32_t separator, bool swap) {
    for (const FormatRow& row : kRows) {
        // The table is written once. For the point run the expected text is converted, not the
        // value, so both runs check the same numbers.
        const std::string expected = swap ? SwapSeparators(row.text) : std::string(row.text);
        // Show writes 21 significant digits, enough to tell neighbouring 80-bit values apart in a
        // failure message.
        SCOPED_TRACE(Show(row.value));
        EXPECT_EQ(calc::FormatResult(row.value, separator), expected);
    }
}

TEST(FormatResult, RowsWithComma) { CheckRows(U',', false); }

TEST(FormatResult, RowsWithPoint) { CheckRows(U'.', true); }

// The separator is one code point but two bytes in UTF-8 in the first case and four in the second,
// so it has to be encoded into the result, not cut down to a char.
TEST(FormatResult, NonAsciiSeparator) {
    EXPECT_EQ(calc::FormatResult(12.5L, U'\u066B'), "12\u066B5");
    EXPECT_EQ(calc::FormatResult(1.5e-10L, U'\U0001F4A9'), "1\U0001F4A95E-10");
}

// The names come out in capitals and hold no separator. An exception from any of these calls would
// fail the test.
TEST(FormatResult, NotANumberNorInfinityNeverThrows) {
    EXPECT_EQ(calc::FormatResult(std::numeric_limits<long double>::infinity(), U','), "INF");
    EXPECT_EQ(calc::FormatResult(-std::numeric_limits<long double>::infinity(), U','), "-INF");
    EXPECT_EQ(calc::FormatResult(std::numeric_limits<long double>::quiet_NaN(), U','), "NAN");
}

}  // namespace
