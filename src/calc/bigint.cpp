/*
 * Rounds a decimal number to a long double with exact integers. RoundBelowNormal writes the value
 * as a fraction num / den in units of 2^-16445, finds the 64-bit whole part bit by bit and rounds
 * by the remainder. The helpers work in place on Big values, where zero is the empty vector.
 * Compare depends on there being no leading zero limbs, which is why MulAdd and Subtract end with
 * Trim.
 */
#include "calc/bigint.h"

#include "calc/powers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

namespace calc::detail {

namespace {

// A little unsigned big integer: little-endian 64-bit limbs, no leading zero limb.
using Big = std::vector<std::uint64_t>;

void Trim(Big& a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
}

void MulAdd(Big& a, std::uint64_t m, std::uint64_t add) {
    u128 carry = add;
    for (auto& limb : a) {
        // Cannot overflow: (2^64 - 1)^2 plus a carry of at most 2^64 - 1 stays below 2^128.
        const u128 p = static_cast<u128>(limb) * m + carry;
        limb = static_cast<std::uint64_t>(p);
        carry = p >> 64;
    }
    if (carry != 0) a.push_back(static_cast<std::uint64_t>(carry));
    Trim(a);
}

void ShiftLeft(Big& a, std::int64_t bits) {
    if (a.empty() || bits <= 0) return;
    const std::size_t limbs = static_cast<std::size_t>(bits / 64);
    const unsigned rest = static_cast<unsigned>(bits % 64);
    // Shifting a limb by 64 is undefined, so whole limbs are left to the insert below: 70 bits are
    // 6 bits here and one zero limb there.
    if (rest != 0) {
        std::uint64_t carry = 0;
        for (auto& limb : a) {
            const std::uint64_t next = limb >> (64 - rest);
            limb = (limb << rest) | carry;
            carry = next;
        }
        if (carry != 0) a.push_back(carry);
    }
    a.insert(a.begin(), limbs, 0);
}

int Compare(const Big& a, const Big& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// a -= b, with a >= b.
void Subtract(Big& a, const Big& b) {
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t bi = i < b.size() ? b[i] : 0;
        const std::uint64_t d = a[i] - bi - borrow;
        borrow = (a[i] < bi || (a[i] == bi && borrow)) ? 1 : 0;
        a[i] = d;
    }
    Trim(a);
}

Big BigFromDigits(const char* digits, std::size_t count) {
    Big a;
    std::size_t i = 0;
    while (i < count) {
        // 19 digits always fit 64 bits, as 10^19 - 1 is below 2^64. 25 digits go in as 19, then 6
        // with a factor of 10^6.
        const std::size_t n = std::min<std::size_t>(19, count - i);
        std::uint64_t chunk = 0;
        for (std::size_t j = 0; j < n; ++j) chunk = chunk * 10 + static_cast<std::uint64_t>(digits[i + j] - '0');
        if (a.empty()) {
            if (chunk != 0) a.push_back(chunk);
        } else {
            MulAdd(a, kPow10u[n], chunk);
        }
        i += n;
    }
    return a;
}

Big BigPow5(std::int64_t n) {
    Big a{1};
    // 5^27 is the largest power of five below 2^64; n = 60 takes 27, 27 and then 6.
    for (; n >= 27; n -= 27) MulAdd(a, kPow5.v[27], 0);
    if (n > 0) MulAdd(a, kPow5.v[n], 0);
    return a;
}

}  // namespace

long double RoundBelowNormal(const char* digits, std::size_t count, std::int64_t exponent) {
    constexpr std::int64_t kUnitShift = 16445;
    const std::int64_t n = -exponent;  // value = digits * 2^16445 / (5^n * 2^n) units
    Big num = BigFromDigits(digits, count);
    Big den = BigPow5(n);
    // Common powers of two cancel: n = 5000 shifts num by 11445, n = 16500 shifts den by 55.
    if (kUnitShift >= n) {
        ShiftLeft(num, kUnitShift - n);
    } else {
        ShiftLeft(den, n - kUnitShift);
    }
    // The quotient is below 2^64 for every value below 2^-16381.
    Big limit = den;
    ShiftLeft(limit, 64);
    if (Compare(num, limit) >= 0) return LDBL_MIN;  // not reached: the caller only asks below LDBL_MIN
    std::uint64_t k = 0;
    Big product;
    for (int bit = 63; bit >= 0; --bit) {
        const std::uint64_t candidate = k | (std::uint64_t{1} << bit);
        product = den;
        MulAdd(product, candidate, 0);
        if (Compare(product, num) <= 0) k = candidate;
    }
    Big remainder = num;
    if (k != 0) {
        product = den;
        MulAdd(product, k, 0);
        Subtract(remainder, product);
    }
    ShiftLeft(remainder, 1);
    const int c = Compare(remainder, den);
    // The doubled remainder is compared with den: 7 / 2 gives k = 3 and a tie, so 4, while 5 / 2
    // stays at 2. The UINT64_MAX test keeps k from wrapping to 0.
    if ((c > 0 || (c == 0 && (k & 1) != 0)) && k != UINT64_MAX) ++k;
    return std::ldexp(static_cast<long double>(k), -static_cast<int>(kUnitShift));
}

}  // namespace calc::detail
