#pragma once
// Errors a handler can raise. The message is the exact text the user sees (UTF-8).

#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// "'%s' is not a valid floating point value"
class ConvertError : public Error {
public:
    explicit ConvertError(std::string_view text);
};

// "Floating point overflow"
class OverflowError : public Error {
public:
    OverflowError();
};

// "Unable to insert a line"
class ListInsertError : public Error {
public:
    ListInsertError();
};

// Ends a handler without any message. Deliberately not a calc::Error.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

}  // namespace calc
