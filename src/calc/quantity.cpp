// The one multiplication of every result; the reading is in parse.cpp, the
// writing in format.cpp.

#include "calc/quantity.h"

#include "calc/errors.h"

#include <cmath>
#include <string>

namespace calc {

long double Multiply(long double quantity, long double constant) {
    const long double product = quantity * constant;
    if (std::isinf(product)) throw OverflowError();
    return product;
}

std::string Calculate(std::string_view quantityText, long double constant, char32_t separator) {
    return FormatResult(Multiply(ParseQuantity(quantityText, separator), constant), separator);
}

}  // namespace calc
