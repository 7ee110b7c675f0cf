// The product, its overflow, and the row type of tables.h.

#include "calc/errors.h"
#include "calc/quantity.h"
#include "calc/tables.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <type_traits>

namespace {

using calc_test::Same;

// One separator reads the quantity and writes the result.
TEST(Calculate, ReadsAndWritesWithTheSeparatorItIsGiven) {
    EXPECT_EQ(calc::Calculate("2,5", 2.5L, U','), "6,25");
    EXPECT_EQ(calc::Calculate("2.5", 2.5L, U'.'), "6.25");
    EXPECT_THROW(calc::Calculate("2.5", 2.5L, U','), calc::ConvertError);
    EXPECT_THROW(calc::Calculate("2,5", 2.5L, U'.'), calc::ConvertError);
}

TEST(Multiply, InfiniteProductIsAnOverflow) {
    EXPECT_THROW(calc::Multiply(1e4000L, 1e4000L), calc::OverflowError);
    EXPECT_THROW(calc::Multiply(-1e4000L, 1e4000L), calc::OverflowError);
    EXPECT_THROW(calc::Multiply(LDBL_MAX, 2.0L), calc::OverflowError);
    EXPECT_THROW(calc::Calculate("1E4000", 1e4000L, U','), calc::OverflowError);
    EXPECT_TRUE(Same(calc::Multiply(LDBL_MAX, 1.0L), LDBL_MAX));
    EXPECT_TRUE(Same(calc::Multiply(-0.0L, 8.42L), -0.0L));
}

TEST(Multiply, SubnormalProductFormatsAsZero) {
    const long double product = calc::Multiply(1e-4000L, 1e-940L);
    EXPECT_EQ(std::fpclassify(product), FP_SUBNORMAL);
    EXPECT_EQ(calc::FormatResult(product, U','), "0");
    EXPECT_EQ(calc::Calculate("1E-4000", 1e-940L, U','), "0");
    EXPECT_EQ(calc::Calculate("-1E-4000", 1e-940L, U','), "0");
    EXPECT_EQ(calc::Calculate("1E-4000", 1e-4000L, U','), "0");  // underflows to zero
}

TEST(Calculate, ParsesMultipliesAndFormats) {
    EXPECT_EQ(calc::Calculate("1", 8.42L, U','), "8,42");
    EXPECT_EQ(calc::Calculate(" 12,5 ", 8.42L, U','), "105,25");
    EXPECT_EQ(calc::Calculate("1000", 0.11876L, U','), "118,76");
    EXPECT_THROW(calc::Calculate("12a", 8.42L, U','), calc::ConvertError);
    EXPECT_THROW(calc::Calculate("1.5", 8.42L, U','), calc::ConvertError);
}

// A constant is used in 80 bits: rounded to a double first it shows in the last digit.
TEST(Calculate, TheExtendedConstantMatters) {
    EXPECT_EQ(calc::Calculate("200000000000250", 8.42L, U','), "1,68400000000211E15");
    EXPECT_EQ(calc::Calculate("200000000000250", static_cast<long double>(8.42), U','), "1,6840000000021E15");

    constexpr calc::TMassRow row("10", 8.42L, 0.11876L);
    EXPECT_EQ(calc::Calculate("200000000000250", row.constant(calc::TCalcMode::cmMassByQuantity), U','),
              "1,68400000000211E15");
    EXPECT_EQ(calc::Calculate("1", row.constant(calc::TCalcMode::cmQuantityByMass), U','), "0,11876");
    // A row does not take a double: the figure would lose its last bits.
    static_assert(!std::is_constructible_v<calc::TMassRow, const char*, double, double>);
    static_assert(!std::is_constructible_v<calc::TMassRow, const char*, long double, double>);
    static_assert(std::is_constructible_v<calc::TMassRow, const char*, long double, long double>);
}

}  // namespace
