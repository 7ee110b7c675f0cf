#pragma once
// Reading a typed quantity and writing a result, with the user's decimal separator.

#include <string>
#include <string_view>

namespace calc {

// The decimal separator is one character, possibly outside ASCII; the caller
// passes the user's.

// Reads the whole UTF-8 text as an 80-bit number; throws ConvertError.
long double ParseQuantity(std::string_view text, char32_t separator);

// 15 significant digits, general format; never throws.
std::string FormatResult(long double value, char32_t separator);

// The one multiplication of every result; throws OverflowError on an infinite product.
long double Multiply(long double quantity, long double constant);

// FormatResult(Multiply(ParseQuantity(text), constant)), with the one separator.
std::string Calculate(std::string_view quantityText, long double constant, char32_t separator);

}  // namespace calc
