#include "calc/errors.h"

namespace calc {

namespace {

std::string ConvertMessage(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return message;
}

}  // namespace

ConvertError::ConvertError(std::string_view text) : Error(ConvertMessage(text)) {}

OverflowError::OverflowError() : Error("Floating point overflow") {}

ListInsertError::ListInsertError() : Error("Unable to insert a line") {}

}  // namespace calc
