#pragma once
// Exact decimal-to-binary rounding with unsigned big integers, for the rare
// values below the normal range.

#include <cstddef>
#include <cstdint>

namespace calc::detail {

// The value digits * 10^exponent (exponent < 0), known to lie below the normal
// range, rounded to nearest (ties to even) in units of the smallest subnormal
// 2^-16445.
long double RoundBelowNormal(const char* digits, std::size_t count, std::int64_t exponent);

}  // namespace calc::detail
