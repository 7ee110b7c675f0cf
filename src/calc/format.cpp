// Writing a result (FormatResult) from an x87 80-bit long double.
//
// 18 significant digits correctly rounded (what std::to_chars(scientific, 17)
// gives), computed exactly with 128-bit integers for results between about
// 1e-10 and 1e45 and taken from std::to_chars for the rest; then rounded half up
// to 15 digits, and only then the notation is chosen.

#include "calc/quantity.h"

#include "calc/powers.h"
#include "calc/utf8.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

namespace calc {

namespace {

using detail::kPow5;
using detail::u128;
using detail::Utf8Char;

// A positive value rounded to 18 significant digits: digits * 10^(exp10 - 17),
// 10^17 <= digits < 10^18.
struct Digits18 {
    std::uint64_t digits;
    int exp10;
};

enum class Rest { kZero, kBelowHalf, kHalf, kAboveHalf };

// The 18-digit rounding computed exactly with 128-bit integers, for a normal
// positive value between about 1e-10 and 1e45; false outside.
bool ExactDigits18(long double x, Digits18& out) {
    std::uint64_t m;
    std::uint16_t signExponent;
    std::memcpy(&m, &x, sizeof m);
    std::memcpy(&signExponent, reinterpret_cast<const char*>(&x) + 8, sizeof signExponent);
    if ((m >> 63) == 0) return false;               // not a normal number
    const int b = (signExponent & 0x7FFF) - 16383;  // 2^b <= x < 2^(b+1)
    if (b < -40 || b > 150) return false;
    const int q = b - 63;  // x = m * 2^q
    // floor(b * log10 2); exact for |b| <= 200 (the error 1.5e-5 is far below
    // the distance of b*log10(2) from any integer there).
    const int estimate = static_cast<int>((static_cast<std::int64_t>(b) * 315653) >> 20);
    const int p = 17 - estimate;  // scale x * 10^p into [1e17, 1e19)
    if (p < -27 || p > 27) return false;

    u128 floorValue;
    Rest rest;
    if (p >= 0) {
        // x * 10^p = m * 5^p * 2^(q + p)
        const u128 a = static_cast<u128>(m) * kPow5.v[p];
        const int t = -(q + p);
        if (t < 0 || t > 127) return false;
        if (t == 0) {
            floorValue = a;
            rest = Rest::kZero;
        } else {
            floorValue = a >> t;
            const u128 r = a & ((static_cast<u128>(1) << t) - 1);
            const u128 half = static_cast<u128>(1) << (t - 1);
            rest = r == 0 ? Rest::kZero : r < half ? Rest::kBelowHalf : r == half ? Rest::kHalf : Rest::kAboveHalf;
        }
    } else {
        // x * 10^p = m * 2^(q - u) / 5^u with u = -p
        const int u = -p;
        const int s = q - u;
        u128 num;
        u128 den;
        if (s >= 0) {
            if (s > 63) return false;
            num = static_cast<u128>(m) << s;
            den = kPow5.v[u];
        } else {
            if (-s > 64) return false;
            num = m;
            den = static_cast<u128>(kPow5.v[u]) << (-s);
        }
        floorValue = num / den;
        const u128 r = num % den;
        const u128 twice = r << 1;  // r < den < 2^127
        rest = r == 0 ? Rest::kZero : twice < den ? Rest::kBelowHalf : twice == den ? Rest::kHalf : Rest::kAboveHalf;
    }

    constexpr std::uint64_t k17 = 100000000000000000ULL;
    constexpr std::uint64_t k18 = 1000000000000000000ULL;
    constexpr std::uint64_t k19 = 10000000000000000000ULL;
    if (floorValue < k17 || floorValue >= k19) return false;
    std::uint64_t f = static_cast<std::uint64_t>(floorValue);
    int exp10 = estimate;
    bool up;
    if (f < k18) {
        up = rest == Rest::kAboveHalf || (rest == Rest::kHalf && (f & 1) != 0);
    } else {
        const unsigned lastDigit = static_cast<unsigned>(f % 10);
        f /= 10;
        ++exp10;
        up = lastDigit > 5 || (lastDigit == 5 && (rest != Rest::kZero || (f & 1) != 0));
    }
    if (up && ++f == k18) {
        f = k17;
        ++exp10;
    }
    out = {f, exp10};
    return true;
}

// The 18-digit rounding as std::to_chars gives it; false if its text is not
// "d.ddddddddddddddddde[+-]x..." (which no value the x87 makes gives).
bool LibraryDigits18(long double x, Digits18& out) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::scientific, 17);
    if (result.ec != std::errc() || result.ptr - buffer < 22 || buffer[1] != '.' || buffer[19] != 'e' ||
        (buffer[20] != '+' && buffer[20] != '-'))
        return false;
    std::uint64_t digits = static_cast<std::uint64_t>(buffer[0] - '0');
    for (int i = 2; i < 19; ++i) digits = digits * 10 + static_cast<std::uint64_t>(buffer[i] - '0');
    int exp10 = 0;
    for (const char* p = buffer + 21; p < result.ptr; ++p) exp10 = exp10 * 10 + (*p - '0');
    out = {digits, buffer[20] == '-' ? -exp10 : exp10};
    return digits >= 100000000000000000ULL;
}

char* AppendSeparator(char* out, const Utf8Char& sep) {
    std::memcpy(out, sep.bytes, sep.size);
    return out + sep.size;
}

std::string FormatResultImpl(long double value, const Utf8Char& sep) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    const long double magnitude = std::fabs(value);
    if (!(magnitude >= LDBL_MIN)) return "0";  // zero, negative zero, subnormal

    Digits18 d;
    if (!ExactDigits18(magnitude, d) && !LibraryDigits18(magnitude, d)) return "NAN";

    // Half up to 15 digits: only the 16th digit decides.
    std::uint64_t digits = (d.digits + 500) / 1000;
    int e = d.exp10 + 1;  // value = 0.d1d2... * 10^e
    if (digits == 1000000000000000ULL) {
        digits = 100000000000000ULL;
        ++e;
    }
    char text[15];
    for (int i = 14; i >= 0; --i) {
        text[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    int n = 15;
    while (text[n - 1] == '0') --n;

    char buffer[64];
    char* out = buffer;
    if (value < 0) *out++ = '-';
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            *out++ = '0';
            out = AppendSeparator(out, sep);
            for (int i = 0; i < -e; ++i) *out++ = '0';
            std::memcpy(out, text, static_cast<std::size_t>(n));
            out += n;
        } else if (n <= e) {
            std::memcpy(out, text, static_cast<std::size_t>(n));
            out += n;
            for (int i = n; i < e; ++i) *out++ = '0';
        } else {
            std::memcpy(out, text, static_cast<std::size_t>(e));
            out += e;
            out = AppendSeparator(out, sep);
            std::memcpy(out, text + e, static_cast<std::size_t>(n - e));
            out += n - e;
        }
    } else {
        *out++ = text[0];
        if (n > 1) {
            out = AppendSeparator(out, sep);
            std::memcpy(out, text + 1, static_cast<std::size_t>(n - 1));
            out += n - 1;
        }
        *out++ = 'E';
        out = std::to_chars(out, buffer + sizeof buffer, e - 1).ptr;
    }
    return std::string(buffer, out);
}

}  // namespace

std::string FormatResult(long double value, char32_t separator) {
    return FormatResultImpl(value, detail::EncodeUtf8(separator));
}

}  // namespace calc
