// Reading a typed quantity and writing a result (ParseQuantity and FormatResult),
// in x87 80-bit long double.
//
// Reading: a hand-written scanner of the grammar, then a canonical decimal
// (significant digits D, exponent X, value D * 10^X). Short mantissas with a
// small exponent are converted exactly by one correctly rounded x87 operation
// (Clinger's fast path: D < 2^64 and 10^|X| <= 10^27 are both exact). Everything
// else goes through std::from_chars(scientific), which reports any result below
// the normal range as out of range; those results are rounded here with exact
// integer arithmetic.
//
// Writing: 18 significant digits correctly rounded (what
// std::to_chars(scientific, 17) gives), computed exactly with 128-bit integers
// for results between about 1e-10 and 1e45 and taken from std::to_chars for the
// rest; then rounded half up to 15 digits, and only then the notation is chosen.

#include "calc/quantity.h"

#include "calc/errors.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381,
              "the calculator core needs the x87 80-bit long double");

namespace calc {

namespace {

using u128 = unsigned __int128;

char32_t gSeparator = U',';

// ---------------------------------------------------------------------------
// Separator

struct Utf8Char {
    char bytes[4];
    unsigned size;
};

Utf8Char EncodeUtf8(char32_t c) {
    Utf8Char u{};
    if (c < 0x80) {
        u.bytes[0] = static_cast<char>(c);
        u.size = 1;
    } else if (c < 0x800) {
        u.bytes[0] = static_cast<char>(0xC0 | (c >> 6));
        u.bytes[1] = static_cast<char>(0x80 | (c & 0x3F));
        u.size = 2;
    } else if (c < 0x10000) {
        u.bytes[0] = static_cast<char>(0xE0 | (c >> 12));
        u.bytes[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        u.bytes[2] = static_cast<char>(0x80 | (c & 0x3F));
        u.size = 3;
    } else {
        // Beyond U+10FFFF is no character; it is encoded the same way and so
        // never matches well-formed text.
        u.bytes[0] = static_cast<char>(0xF0 | ((c >> 18) & 0x07));
        u.bytes[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        u.bytes[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        u.bytes[3] = static_cast<char>(0x80 | (c & 0x3F));
        u.size = 4;
    }
    return u;
}

// ---------------------------------------------------------------------------
// Powers

constexpr long double kPow10[28] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,
    1e10L, 1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L,
    1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};

constexpr std::uint64_t kPow10u[20] = {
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
constexpr Pow5Table kPow5;  // 5^27 < 2^63

// ---------------------------------------------------------------------------
// A little unsigned big integer (little-endian 64-bit limbs, no leading zero
// limb), only for the rare results below the normal range.

using Big = std::vector<std::uint64_t>;

void Trim(Big& a) {
    while (!a.empty() && a.back() == 0) a.pop_back();
}

void MulAdd(Big& a, std::uint64_t m, std::uint64_t add) {
    u128 carry = add;
    for (auto& limb : a) {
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
    for (; n >= 27; n -= 27) MulAdd(a, kPow5.v[27], 0);
    if (n > 0) MulAdd(a, kPow5.v[n], 0);
    return a;
}

// The value digits * 10^exponent (exponent < 0), known to lie below the normal
// range, rounded to nearest (ties to even) in units of the smallest subnormal
// 2^-16445.
long double RoundBelowNormal(const char* digits, std::size_t count, std::int64_t exponent) {
    constexpr std::int64_t kUnitShift = 16445;
    const std::int64_t n = -exponent;  // value = digits * 2^16445 / (5^n * 2^n) units
    Big num = BigFromDigits(digits, count);
    Big den = BigPow5(n);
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
    if ((c > 0 || (c == 0 && (k & 1) != 0)) && k != UINT64_MAX) ++k;
    return std::ldexp(static_cast<long double>(k), -static_cast<int>(kUnitShift));
}

// ---------------------------------------------------------------------------
// Reading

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
        v = RoundBelowNormal(buffer, digitCount, bufferExponent);
        return s.negative ? -v : v;
    }
    Invalid(text);  // beyond the extended range
}

// ---------------------------------------------------------------------------
// Writing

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
    if ((m >> 63) == 0) return false;  // not a normal number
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

char32_t DecimalSeparator() { return gSeparator; }

void SetDecimalSeparator(char32_t separator) { gSeparator = separator; }

long double ParseQuantity(std::string_view text, char32_t separator) {
    return ParseQuantityImpl(text, EncodeUtf8(separator));
}

long double ParseQuantity(std::string_view text) { return ParseQuantity(text, gSeparator); }

std::string FormatResult(long double value, char32_t separator) {
    return FormatResultImpl(value, EncodeUtf8(separator));
}

std::string FormatResult(long double value) { return FormatResult(value, gSeparator); }

long double Multiply(long double quantity, long double constant) {
    const long double product = quantity * constant;
    if (std::isinf(product)) throw OverflowError();
    return product;
}

std::string Calculate(std::string_view quantityText, long double constant) {
    return FormatResult(Multiply(ParseQuantity(quantityText), constant));
}

}  // namespace calc
