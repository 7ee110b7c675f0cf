// The process-wide separator and the one multiplication of every result; the
// reading is in parse.cpp, the writing in format.cpp.

#include "calc/quantity.h"

#include "calc/errors.h"

#include <cmath>
#include <string>

namespace calc {

namespace {

char32_t gSeparator = U',';

}  // namespace

char32_t DecimalSeparator() { return gSeparator; }

void SetDecimalSeparator(char32_t separator) { gSeparator = separator; }

long double Multiply(long double quantity, long double constant) {
    const long double product = quantity * constant;
    if (std::isinf(product)) throw OverflowError();
    return product;
}

std::string Calculate(std::string_view quantityText, long double constant) {
    return FormatResult(Multiply(ParseQuantity(quantityText), constant));
}

}  // namespace calc
