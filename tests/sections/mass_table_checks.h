#pragma once
// Invariants of the one-key mass tables, checked row by row.

#include <gtest/gtest.h>

#include <cmath>

#include "calc/tables.h"

namespace test {

// The stored inverse is exactly the literal 1 / mass rounded half up to five decimals:
// the rounded figure n / 100000 is formed by one correctly rounded division, which is
// the value the compiler gives the five-decimal literal.
inline void ExpectRoundedReciprocals(calc::TMassTable table) {
    for (const calc::TMassRow& row : table) {
        SCOPED_TRACE(row.item);
        const long double n = std::floor(100000.0L / row.perUnit + 0.5L);
        EXPECT_EQ(row.perKg, n / 100000.0L) << "mass " << static_cast<double>(row.perUnit) << ", inverse "
                                            << static_cast<double>(row.perKg) << ", rounded reciprocal "
                                            << static_cast<double>(n / 100000.0L);
    }
}

}  // namespace test
