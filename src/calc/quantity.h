#pragma once
// Reading a typed quantity and writing a result, with the user's decimal separator.

#include <string>
#include <string_view>

namespace calc {

// The process-wide decimal separator (one character, possibly outside ASCII).
// The application sets it from the system locale; tests set it directly.
char32_t DecimalSeparator();
void SetDecimalSeparator(char32_t separator);

// Reads the whole UTF-8 text as an 80-bit number; throws ConvertError.
long double ParseQuantity(std::string_view text, char32_t separator);
long double ParseQuantity(std::string_view text);  // with DecimalSeparator()

// 15 significant digits, general format; never throws.
std::string FormatResult(long double value, char32_t separator);
std::string FormatResult(long double value);  // with DecimalSeparator()

// The one multiplication of every result; throws OverflowError on an infinite product.
long double Multiply(long double quantity, long double constant);

// FormatResult(Multiply(ParseQuantity(text), constant)).
std::string Calculate(std::string_view quantityText, long double constant);

}  // namespace calc
