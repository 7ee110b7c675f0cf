// Reading a typed quantity (ParseQuantity) as an x87 80-bit long double.
//
// A hand-written scanner of the grammar, then a canonical decimal (significant
// digits D, exponent X, value D * 10^X). Short mantissas with a small exponent
// are converted exactly by one correctly rounded x87 operation (Clinger's fast
// path: D < 2^64 and 10^|X| <= 10^27 are both exact). Everything else goes
// through std::from_chars(scientific), which reports any result below the
// normal range as out of range; those results are rounded here with exact
// integer arithmetic.

#include "calc/quantity.h"

#include "calc/bigint.h"
#include "calc/errors.h"
#include "calc/powers.h"
#include "calc/utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>

namespace calc {

namespace {

using detail::kPow10;
using detail::kPow10u;
using detail::Utf8Char;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Scanned {
    bool negative;
    const char* intBegin;
    std::size_t intCount;
    const char* fracBegin;
    std::size_t fracCount;
    int exponent;  // |exponent| <= 4999
};

bool Scan(std::string_view text, const Utf8Char& sep, Scanned& s) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p != end && *p == ' ') ++p;
    s.negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        s.negative = *p == '-';
        ++p;
    }
    s.intBegin = p;
    while (p != end && IsDigit(*p)) ++p;
    s.intCount = static_cast<std::size_t>(p - s.intBegin);
    bool separator = false;
    if (static_cast<std::size_t>(end - p) >= sep.size && std::memcmp(p, sep.bytes, sep.size) == 0) {
        separator = true;
        p += sep.size;
    }
    s.fracBegin = p;
    if (separator) {
        while (p != end && IsDigit(*p)) ++p;
    }
    s.fracCount = static_cast<std::size_t>(p - s.fracBegin);
    if (s.intCount == 0 && !separator) return false;
    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        ++p;
        bool negativeExponent = false;
        if (p != end && (*p == '+' || *p == '-')) {
            negativeExponent = *p == '-';
            ++p;
        }
        // A digit is taken only while the exponent read so far is below 500.
        while (p != end && IsDigit(*p) && exponent < 500) {
            exponent = exponent * 10 + (*p - '0');
            ++p;
        }
        if (negativeExponent) exponent = -exponent;
    }
    s.exponent = exponent;
    while (p != end && *p == ' ') ++p;
    return p == end;
}

// Digits kept for from_chars. Every halfway point between two neighbouring
// 80-bit values has at most about 11 520 significant digits, so a mantissa cut
// after this many digits, with a nonzero digit appended for the rest (all of
// which are not zero, as the last significant digit never is), rounds the same.
constexpr std::size_t kKeptDigits = 12000;

// Decimal exponent bounds (of the leading digit) outside which no conversion is
// needed: above 4932 every value exceeds LDBL_MAX (about 1.19e4932), below
// -4952 every value is under half the smallest subnormal (about 1.8e-4951).
constexpr std::int64_t kMaxLeadExponent = 4932;
constexpr std::int64_t kMinLeadExponent = -4952;

[[noreturn]] void Invalid(std::string_view text) { throw ConvertError(text); }

long double ParseQuantityImpl(std::string_view text, const Utf8Char& sep) {
    Scanned s;
    if (!Scan(text, sep, s)) Invalid(text);

    const std::size_t total = s.intCount + s.fracCount;
    const auto digitAt = [&s](std::size_t i) -> char {
        return i < s.intCount ? s.intBegin[i] : s.fracBegin[i - s.intCount];
    };
    std::size_t first = 0;
    while (first < total && digitAt(first) == '0') ++first;
    if (first == total) return s.negative ? -0.0L : 0.0L;
    std::size_t last = total - 1;
    while (digitAt(last) == '0') --last;
    const std::size_t count = last - first + 1;  // significant digits, first and last nonzero
    // value = digits[first..last] * 10^exponent
    const std::int64_t exponent = static_cast<std::int64_t>(s.exponent) - static_cast<std::int64_t>(s.fracCount) +
                                  static_cast<std::int64_t>(total - 1 - last);

    if (count <= 19) {
        std::uint64_t d = 0;
        for (std::size_t i = first; i <= last; ++i) d = d * 10 + static_cast<std::uint64_t>(digitAt(i) - '0');
        long double v;
        bool exact = true;
        if (exponent >= 0 && exponent <= 27) {
            v = static_cast<long double>(d) * kPow10[exponent];
        } else if (exponent < 0 && exponent >= -27) {
            v = static_cast<long double>(d) / kPow10[-exponent];
        } else if (exponent > 27 && exponent - 27 <= 19 && d <= UINT64_MAX / kPow10u[exponent - 27]) {
            v = static_cast<long double>(d * kPow10u[exponent - 27]) * kPow10[27];
        } else {
            exact = false;
            v = 0;
        }
        if (exact) return s.negative ? -v : v;
    }

    const std::int64_t lead = exponent + static_cast<std::int64_t>(count) - 1;
    if (lead > kMaxLeadExponent) Invalid(text);
    if (lead < kMinLeadExponent) return s.negative ? -0.0L : 0.0L;

    // Canonical text "DDDD...e-NNNN" for from_chars.
    const std::size_t kept = count > kKeptDigits ? kKeptDigits : count;
    const std::size_t length = kept + 1 /* sticky */ + 1 /* e */ + 24;
    char stackBuffer[96];
    std::string heapBuffer;
    char* buffer = stackBuffer;
    if (length > sizeof stackBuffer) {
        heapBuffer.resize(length);
        buffer = heapBuffer.data();
    }
    char* out = buffer;
    {
        std::size_t i = first;
        // Copy the digits in at most two runs (integer part, fraction part).
        std::size_t left = kept;
        if (i < s.intCount) {
            const std::size_t n = std::min(left, s.intCount - i);
            std::memcpy(out, s.intBegin + i, n);
            out += n;
            left -= n;
            i += n;
        }
        if (left > 0) {
            std::memcpy(out, s.fracBegin + (i - s.intCount), left);
            out += left;
        }
    }
    std::int64_t bufferExponent = exponent;
    if (count > kept) {
        *out++ = '1';
        bufferExponent = exponent + static_cast<std::int64_t>(count - kept) - 1;
    }
    const std::size_t digitCount = static_cast<std::size_t>(out - buffer);
    *out++ = 'e';
    out = std::to_chars(out, buffer + length, bufferExponent).ptr;

    long double v = 0;
    const auto result = std::from_chars(buffer, out, v, std::chars_format::scientific);
    if (result.ec == std::errc() && result.ptr == out && std::isfinite(v)) return s.negative ? -v : v;
    if (result.ec == std::errc::result_out_of_range && lead < 0) {
        // Below the normal range: from_chars leaves the value unset.
        v = detail::RoundBelowNormal(buffer, digitCount, bufferExponent);
        return s.negative ? -v : v;
    }
    Invalid(text);  // beyond the extended range
}

}  // namespace

long double ParseQuantity(std::string_view text, char32_t separator) {
    return ParseQuantityImpl(text, detail::EncodeUtf8(separator));
}

}  // namespace calc
