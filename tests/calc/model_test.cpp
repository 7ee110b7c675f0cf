// ParseQuantity and FormatResult against the independent model of
// reference_model.h, on many random cases, and the correct rounding of the
// reading at the exact halfway points between neighbouring 80-bit values.

#include "calc/errors.h"
#include "calc/quantity.h"
#include "reference_model.h"
#include "test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using calc_test::Same;
using calc_test::Show;

// Turns a ConvertError into an empty result. Any other exception, OverflowError included, passes
// through and fails the test, so a number beyond the range must also be reported as a
// ConvertError.
std::optional<long double> TryParse(const std::string& text, char32_t separator) {
    try {
        return calc::ParseQuantity(text, separator);
    } catch (const calc::ConvertError&) {
        return std::nullopt;
    }
}

void ExpectAgrees(const std::string& text, char32_t separator) {
    const auto got = TryParse(text, separator);
    const auto want = ref::Parse(text, separator);
    // Validity is compared first, because the values are read only when both sides have one. A
    // failed ASSERT leaves just this helper, and the caller goes on with its next text.
    ASSERT_EQ(got.has_value(), want.has_value()) << "[" << text << "]";
    if (got) {
        ASSERT_TRUE(Same(*got, *want)) << "[" << text << "] " << Show(*got) << " expected " << Show(*want);
    }
}

TEST(Model, RandomTextsAgree) {
    // The engine's sequence is fixed by the standard, so a constant seed gives the same cases on
    // every run.
    std::mt19937_64 random(1);
    // Repeated digits, separators and exponent letters raise the share of texts that come close to
    // being numbers. Both separators occur, so one text can be valid under one reading and invalid
    // under the other.
    const std::string alphabet = "0123456789000111,,..EeE+- - \tx";
    for (int i = 0; i < 40000; ++i) {
        // Lengths run from 0 to 11, so the empty text is among the cases.
        const std::size_t length = random() % 12;
        std::string text;
        for (std::size_t j = 0; j < length; ++j) text += alphabet[random() % alphabet.size()];
        ExpectAgrees(text, U',');
        ExpectAgrees(text, U'.');
    }
}

std::string Digits(std::mt19937_64& random, std::size_t count) {
    std::string s;
    for (std::size_t i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
}

TEST(Model, RandomNumbersAgree) {
    std::mt19937_64 random(2);
    for (int i = 0; i < 30000; ++i) {
        std::string text(random() % 3, ' ');
        // Half of the picks are a blank, meaning no sign; the next line takes off exactly that
        // blank and leaves the leading ones alone.
        text += "  +-"[random() % 4];
        if (text.back() == ' ') text.pop_back();
        // Shape 0 keeps the whole part to at most two digits and shape 1 the fraction; the other
        // two allow up to 24 on both sides. Either part may be empty, which also yields texts
        // without a digit.
        const int shape = static_cast<int>(random() % 4);
        const std::size_t whole = shape == 0 ? random() % 3 : random() % 25;
        const std::size_t fraction = shape == 1 ? random() % 3 : random() % 25;
        text += Digits(random, whole);
        if (random() % 4 != 0) text += ',';
        text += Digits(random, fraction);
        if (random() % 5 != 0) {
            text += "Ee"[random() % 2];
            const int sign = static_cast<int>(random() % 3);
            if (sign == 1) text += '-';
            if (sign == 2) text += '+';
            text += std::string(random() % 3, '0');
            const int range = static_cast<int>(random() % 3);
            // The three limits give everyday exponents, exponents on both sides of 500, where the
            // reader stops taking further digits, and exponents past the ends of the long double
            // range.
            const int limit = range == 0 ? 30 : range == 1 ? 600 : 5100;
            // One time in eight no digits follow, leaving a bare E, perhaps with a sign or zeros.
            if (random() % 8 != 0) text += std::to_string(random() % limit);
        }
        text += std::string(random() % 3, ' ');
        ExpectAgrees(text, U',');
        std::string point = text;
        // The text holds no point, so replacing one way is enough here.
        for (char& c : point) {
            if (c == ',') c = '.';
        }
        ExpectAgrees(point, U'.');
    }
}

TEST(Model, NumbersNearTheEndsOfTheRangeAgree) {
    std::mt19937_64 random(3);
    for (int i = 0; i < 3000; ++i) {
        const std::string mantissa = Digits(random, 1 + random() % 40);
        // The leading digit's power of ten runs from 4925 to 4934 or from -4956 to -4927, across
        // the largest value, the smallest normal one and the smallest subnormal. The negative
        // branch wraps in unsigned arithmetic, and the cast to int brings the negative number
        // back.
        const int lead = static_cast<int>(random() % 2 == 0 ? 4925 + random() % 10 : -4956 + random() % 30);
        // Offsets the power by the digits written after the leading 1. With mantissa 234 and lead
        // 4930 the first text is 1234E4927, which is 1.234E4930, and the second is ,234E4931,
        // which is 2.34E4930.
        const int exponent = lead - static_cast<int>(mantissa.size()) + 1;
        const std::string text = "1" + mantissa + "E" + std::to_string(exponent - 1);
        ExpectAgrees(text, U',');
        ExpectAgrees("," + mantissa + "E" + std::to_string(lead + 1), U',');
    }
}

// ---------------------------------------------------------------------------
// Exact halfway points.

// An unsigned integer in base 10^9, little-endian.
struct Decimal {
    // There is at least one limb, each is below 10^9, and the last is nonzero unless the number is
    // zero. Text relies on this, and Multiply keeps it as long as the factor is not zero.
    std::vector<std::uint32_t> limbs;

    explicit Decimal(unsigned __int128 v) {
        // The body runs once even for zero, which leaves one limb for Text to read.
        do {
            limbs.push_back(static_cast<std::uint32_t>(v % 1000000000));
            v /= 1000000000;
        } while (v != 0);
    }
    void Multiply(std::uint32_t m) {
        std::uint64_t carry = 0;
        for (auto& limb : limbs) {
            // A limb below 10^9 times a 32-bit factor, plus the carry, stays below 2^64.
            const std::uint64_t p = static_cast<std::uint64_t>(limb) * m + carry;
            limb = static_cast<std::uint32_t>(p % 1000000000);
            carry = p / 1000000000;
        }
        // A factor above 10^9, such as 5^13, can leave a carry of more than one limb.
        while (carry != 0) {
            limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000));
            carry /= 1000000000;
        }
    }
    std::string Text() const {
        std::string s = std::to_string(limbs.back());
        // Lower limbs are padded to nine digits, or their leading zeros would vanish: limbs 5 and
        // 1 must read 1000000005.
        for (std::size_t i = limbs.size() - 1; i-- > 0;) {
            const std::string part = std::to_string(limbs[i]);
            s += std::string(9 - part.size(), '0') + part;
        }
        return s;
    }
};

// The exact decimal text (comma separator) of the point halfway between a
// finite non-negative x and the next value up: (2m + 1) * 2^(q - 1) for
// x = m * 2^q.
std::string HalfwayAbove(long double x) {
    std::uint64_t m;
    std::uint16_t exponentField;
    // Relies on the x87 layout: 64 bits of significand with its leading bit stored, then 16 bits
    // of sign and exponent. As x is not negative, those 16 bits are the exponent alone.
    std::memcpy(&m, &x, 8);
    std::memcpy(&exponentField, reinterpret_cast<const char*>(&x) + 8, 2);
    // Field 0 shares the scale of field 1: 1 - 16383 - 63 = -16445. For 1.0 the field is 16383 and
    // q is -63.
    const int q = exponentField == 0 ? -16445 : exponentField - 16383 - 63;
    // 2m + 1 can need 65 bits, hence the widening before the doubling.
    Decimal d(static_cast<unsigned __int128>(m) * 2 + 1);
    int twos = q - 1;
    if (twos >= 0) {
        for (; twos >= 29; twos -= 29) d.Multiply(1u << 29);
        d.Multiply(1u << twos);
        return d.Text();
    }
    // Dividing by 2^k equals multiplying by 5^k and moving the separator k digits left. For 3/4, 3
    // * 25 gives 75 with two digits after the separator, padded to 075 and written 0,75.
    int fives = -twos;  // digits after the point
    // 5^13 is the largest power of five that fits 32 bits. The rest, at most 5^12, is exact in a
    // double.
    for (int n = fives; n > 0; n -= 13) d.Multiply(n >= 13 ? 1220703125u : static_cast<std::uint32_t>(std::pow(5, n)));
    std::string s = d.Text();
    if (s.size() <= static_cast<std::size_t>(fives)) s.insert(0, fives + 1 - s.size(), '0');
    s.insert(s.size() - fives, ",");
    return s;
}

// The same text less one unit in its last digit and followed by a 9: a little below.
std::string JustBelow(std::string s) {
    std::size_t i = s.size();
    // Borrows from the right: trailing zeros become nines until a nonzero digit can give one up.
    // 100 becomes 099,9 and 0,75 becomes 0,749. The text must hold a nonzero digit, or the index
    // would run past the front; a halfway point has one, as 2m + 1 is never zero.
    while (true) {
        --i;
        if (s[i] == ',') continue;
        if (s[i] != '0') {
            --s[i];
            break;
        }
        s[i] = '9';
    }
    return s + (s.find(',') == std::string::npos ? ",9" : "9");
}

std::string JustAbove(const std::string& s, std::size_t zeros) {
    // A whole number needs the separator first, or the added digits would multiply it instead of
    // raising it slightly.
    return s + (s.find(',') == std::string::npos ? "," : "") + std::string(zeros, '0') + "1";
}

void CheckHalfway(long double x) {
    // The target overflows to infinity, so the step is upward, and from LDBL_MAX it gives infinity
    // itself.
    const long double next = std::nextafter(x, LDBL_MAX * 2);
    std::uint64_t m;
    std::memcpy(&m, &x, 8);
    const std::string half = HalfwayAbove(x);
    SCOPED_TRACE(Show(x));
    const auto even = TryParse(half, U',');
    const auto below = TryParse(JustBelow(half), U',');
    const auto above = TryParse(JustAbove(half, 0), U',');
    const auto farAbove = TryParse(JustAbove(half, 13000), U',');  // beyond the digits kept
    // Zeros alone keep the value an exact tie however many follow, whereas farAbove has a 1 behind
    // as many zeros.
    const auto tie = TryParse(half + (half.find(',') == std::string::npos ? "," : "") + std::string(13000, '0'), U',');
    ASSERT_TRUE(below.has_value());
    EXPECT_TRUE(Same(*below, x)) << Show(*below);
    // Above LDBL_MAX the halfway point already rounds out of range and must be refused, while
    // anything below it still reads as LDBL_MAX.
    if (std::isinf(next)) {
        EXPECT_FALSE(even.has_value());
        EXPECT_FALSE(above.has_value());
        EXPECT_FALSE(farAbove.has_value());
        return;
    }
    // Neighbours differ in the lowest significand bit, so a tie goes to x when its bit is 0 and to
    // next otherwise.
    const long double expectedTie = (m & 1) == 0 ? x : next;
    ASSERT_TRUE(even && above && farAbove && tie);
    EXPECT_TRUE(Same(*even, expectedTie)) << Show(*even);
    EXPECT_TRUE(Same(*tie, expectedTie)) << Show(*tie);
    EXPECT_TRUE(Same(*above, next)) << Show(*above);
    EXPECT_TRUE(Same(*farAbove, next)) << Show(*farAbove);
}

// The field carries the sign in its top bit. With a nonzero field the mantissa needs bit 63 set,
// or the x87 format has no valid number for it; callers set that bit first.
long double FromBits(std::uint64_t mantissa, std::uint16_t exponentField) {
    long double x = 0;
    std::memcpy(&x, &mantissa, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &exponentField, 2);
    return x;
}

TEST(Model, HalfwayPointsRoundToNearestEven) {
    // Edges where the spacing or the format changes: zero, both ends of the subnormals, 2^64 - 1
    // with all significand bits set, and the largest values.
    const long double fixed[] = {
        0.0L,
        LDBL_TRUE_MIN,
        2 * LDBL_TRUE_MIN,
        LDBL_MIN - LDBL_TRUE_MIN,
        LDBL_MIN,
        1.0L,
        1.5L,
        8.42L,
        0.1L,
        1e15L,
        18446744073709551615.0L,
        18446744073709551616.0L,
        1e27L,
        1e-27L,
        LDBL_MAX,
        std::nextafter(LDBL_MAX, 0.0L),
        1e4000L,
        1e-4000L,
    };
    for (long double x : fixed) CheckHalfway(x);
    std::mt19937_64 random(4);
    for (int i = 0; i < 60; ++i) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        // Mostly everyday magnitudes, some anywhere, some subnormal.
        const int kind = i % 3;
        const std::uint16_t field = kind == 0   ? static_cast<std::uint16_t>(16383 - 40 + random() % 100)
                                    : kind == 1 ? static_cast<std::uint16_t>(1 + random() % 32766)
                                                : 0;
        // A shift of at most 63 keeps the top bit somewhere in the mantissa, so a subnormal case
        // is never zero.
        CheckHalfway(FromBits(kind == 2 ? mantissa >> (random() % 64) : mantissa, field));
    }
}

// ---------------------------------------------------------------------------
// Writing.

void ExpectFormatAgrees(long double x) { ASSERT_EQ(calc::FormatResult(x, U','), ref::Format(x, U',')) << Show(x); }

TEST(Model, RandomValuesFormatAlike) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 50000; ++i) {
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const int kind = i % 4;
        // Fields 1 to 32766 leave out zero, subnormals, infinities and NaNs. Half of the cases lie
        // between 2^-16 and 2^54, which spans both changes of notation, at 0.0001 and at 1E15.
        const std::uint16_t field = kind == 0   ? static_cast<std::uint16_t>(1 + random() % 32766)
                                    : kind == 1 ? static_cast<std::uint16_t>(16383 - 45 + random() % 200)
                                                : static_cast<std::uint16_t>(16383 - 16 + random() % 70);
        const std::uint16_t sign = random() % 2 ? 0x8000 : 0;
        ExpectFormatAgrees(FromBits(mantissa, field | sign));
    }
}

TEST(Model, EverydayProductsFormatAlike) {
    std::mt19937_64 random(6);
    const long double constants[] = {8.42L, 0.11876L, 0.617L, 1.58L, 2.47L, 7.85L, 0.000785L, 1234.5L, 1.0L / 3};
    for (int i = 0; i < 50000; ++i) {
        const std::string text = std::to_string(random() % 100000) + "," + std::to_string(random() % 1000) + "E" +
                                 std::to_string(static_cast<int>(random() % 30) - 15);
        const long double q = calc::ParseQuantity(text, U',');
        // Products carry rounding errors of their own, giving digit patterns that typed decimals
        // would not.
        ExpectFormatAgrees(calc::Multiply(q, constants[i % std::size(constants)]));
    }
}

TEST(Model, DecimalTiesFormatAlike) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 30000; ++i) {
        // 19 digits ending in 5: exact in 80 bits, a tie at 18 digits.
        const std::uint64_t n = (1000000000000000000ULL + random() % 8000000000000000000ULL) / 10 * 10 + 5;
        ExpectFormatAgrees(static_cast<long double>(n));
        ExpectFormatAgrees(static_cast<long double>(n) / 1e10L);
        // 16 digits ending in 5: a tie at 15 digits, as near as 80 bits come.
        const std::uint64_t s = (1000000000000000ULL + random() % 9000000000000000ULL) / 10 * 10 + 5;
        // Scales run from -30 to 29, so the same kind of digits is written in both notations.
        const int scale = static_cast<int>(random() % 60) - 30;
        ExpectFormatAgrees(calc::ParseQuantity(std::to_string(s) + "E" + std::to_string(scale), U','));
        ExpectFormatAgrees(static_cast<long double>(s));
    }
}

}  // namespace
