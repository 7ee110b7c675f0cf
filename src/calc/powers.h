/*
 * Lookup tables indexed by decimal exponent, so that scaling by a power of ten adds no error ahead
 * of a conversion's own rounding.
 */
#pragma once
// Exact powers of ten and five, shared by the reading and the writing of 80-bit
// values.

#include <cfloat>
#include <cstdint>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "the calculator core needs the x87 80-bit long double");

namespace calc::detail {

using u128 = unsigned __int128;

// The table stops at 27 because 10^27 = 5^27 * 2^27 and 5^27 still fits the 64-bit mantissa; 5^28
// does not, so 10^28 would be rounded.
inline constexpr long double kPow10[28] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};

// 10^19 is the largest power of ten below 2^64.
inline constexpr std::uint64_t kPow10u[20] = {
    1ULL,
    10ULL,
    100ULL,
    1000ULL,
    10000ULL,
    100000ULL,
    1000000ULL,
    10000000ULL,
    100000000ULL,
    1000000000ULL,
    10000000000ULL,
    100000000000ULL,
    1000000000000ULL,
    10000000000000ULL,
    100000000000000ULL,
    1000000000000000ULL,
    10000000000000000ULL,
    100000000000000000ULL,
    1000000000000000000ULL,
    10000000000000000000ULL,
};

// Exact for n up to 27; 5^28 exceeds 2^64 and would wrap.
constexpr std::uint64_t Pow5(int n) {
    std::uint64_t p = 1;
    for (int i = 0; i < n; ++i) p *= 5;
    return p;
}

struct Pow5Table {
    std::uint64_t v[28];
    constexpr Pow5Table() : v{} {
        for (int i = 0; i < 28; ++i) v[i] = Pow5(i);
    }
};
inline constexpr Pow5Table kPow5;  // 5^27 < 2^63

}  // namespace calc::detail
