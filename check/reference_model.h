#pragma once
// An independent model of ParseQuantity and FormatResult, written
// straight from the rules and deliberately unlike src/calc: string splitting
// instead of a scanner, glibc strtold_l in a private "C" locale for the value,
// std::to_chars and decimal string arithmetic for the digits. The tests and the
// fuzzer use it as an oracle. It models separators that are not a blank, a sign,
// a digit or the letter E.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

namespace ref {

inline std::string Utf8(char32_t c) {
    std::string s;
    if (c <= 0x7F) {
        s += static_cast<char>(c);
    } else if (c <= 0x7FF) {
        s += static_cast<char>(0xC0 + c / 64);
        s += static_cast<char>(0x80 + c % 64);
    } else if (c <= 0xFFFF) {
        s += static_cast<char>(0xE0 + c / 4096);
        s += static_cast<char>(0x80 + c / 64 % 64);
        s += static_cast<char>(0x80 + c % 64);
    } else {
        s += static_cast<char>(0xF0 + c / 262144 % 8);
        s += static_cast<char>(0x80 + c / 4096 % 64);
        s += static_cast<char>(0x80 + c / 64 % 64);
        s += static_cast<char>(0x80 + c % 64);
    }
    return s;
}

inline bool AllDigits(std::string_view s) {
    return s.find_first_not_of("0123456789") == std::string_view::npos;
}

inline locale_t CLocale() {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

// The value of a valid text, or nothing for an invalid one.
inline std::optional<long double> Parse(std::string_view text, char32_t separator) {
    const std::string sep = Utf8(separator);
    const std::size_t begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return std::nullopt;
    std::string_view t = text.substr(begin, text.find_last_not_of(' ') + 1 - begin);

    std::string c;  // the same number as a C-locale text
    if (t.front() == '+' || t.front() == '-') {
        if (t.front() == '-') c += '-';
        t.remove_prefix(1);
    }
    const std::size_t letter = t.find_first_of("Ee");
    const std::string_view mantissa = t.substr(0, letter);
    const std::size_t point = mantissa.find(sep);
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : mantissa.substr(point + sep.size());
    if (!AllDigits(whole) || !AllDigits(fraction)) return std::nullopt;
    if (whole.empty() && point == std::string_view::npos) return std::nullopt;

    int exponent = 0;
    if (letter != std::string_view::npos) {
        std::string_view e = t.substr(letter + 1);
        bool negative = false;
        if (!e.empty() && (e.front() == '+' || e.front() == '-')) {
            negative = e.front() == '-';
            e.remove_prefix(1);
        }
        if (!AllDigits(e)) return std::nullopt;
        const std::size_t nonzero = e.find_first_not_of('0');
        const std::string_view significant = nonzero == std::string_view::npos ? std::string_view() : e.substr(nonzero);
        // Digits are taken while the exponent so far is below 500, so all of
        // them are taken only for at most three significant digits, or four
        // whose first three make less than 500.
        if (significant.size() > 4) return std::nullopt;
        if (significant.size() == 4 && std::stoi(std::string(significant.substr(0, 3))) >= 500) return std::nullopt;
        exponent = significant.empty() ? 0 : std::stoi(std::string(significant));
        if (negative) exponent = -exponent;
    }

    c += whole.empty() ? std::string("0") : std::string(whole);
    if (!fraction.empty()) {
        c += '.';
        c += fraction;
    }
    c += 'e';
    c += std::to_string(exponent);
    char* end = nullptr;
    const long double value = strtold_l(c.c_str(), &end, CLocale());
    if (end != c.c_str() + c.size()) std::abort();  // the model itself is wrong
    if (std::isinf(value)) return std::nullopt;      // beyond the extended range
    return value;
}

// The text of a value, following FormatResult's steps literally.
inline std::string Format(long double x, char32_t separator) {
    const std::string sep = Utf8(separator);
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x < 0 ? "-INF" : "INF";
    if (x == 0 || std::fpclassify(x) == FP_SUBNORMAL) return "0";
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x), std::chars_format::scientific, 17);
    const std::string s(buffer, r.ptr);
    const std::size_t letter = s.find('e');
    const std::string digits = s.substr(0, 1) + s.substr(2, letter - 2);  // 18 digits
    int exponent = std::stoi(s.substr(letter + 1));
    std::string d = digits.substr(0, 15);
    if (digits[15] >= '5') {
        int i = 14;
        while (i >= 0 && d[i] == '9') d[i--] = '0';
        if (i < 0) {
            d = "1" + d.substr(0, 14);
            ++exponent;
        } else {
            ++d[i];
        }
    }
    while (d.back() == '0') d.pop_back();
    const int e = exponent + 1;  // 0.d1d2... * 10^e
    const int n = static_cast<int>(d.size());
    std::string out = x < 0 ? "-" : "";
    if (e >= -3 && e <= 15) {
        if (e <= 0) {
            out += "0" + sep + std::string(-e, '0') + d;
        } else {
            std::string whole = d.substr(0, std::min(n, e));
            whole.append(e - whole.size(), '0');
            out += whole;
            if (n > e) out += sep + d.substr(e);
        }
    } else {
        out += d[0];
        if (n > 1) out += sep + d.substr(1);
        out += "E" + std::to_string(e - 1);
    }
    return out;
}

}  // namespace ref
