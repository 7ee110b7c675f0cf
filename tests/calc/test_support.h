#pragma once
// Small helpers shared by the calculator tests.

#include "calc/quantity.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

namespace calc_test {

// The text written for the point separator: ',' and '.' exchanged.
inline std::string SwapSeparators(std::string_view text) {
    std::string s(text);
    for (char& c : s) {
        if (c == ',') {
            c = '.';
        } else if (c == '.') {
            c = ',';
        }
    }
    return s;
}

// Bit for bit the same value, the sign of a zero included.
inline bool Same(long double a, long double b) { return a == b && std::signbit(a) == std::signbit(b); }

inline std::string Show(long double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.21Lg", x);
    return buffer;
}

}  // namespace calc_test
