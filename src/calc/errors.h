#pragma once
// The calculator's errors: a quantity that is no number, a product beyond the
// range. The message is the exact text the user sees (UTF-8).

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// An error whose message is the exact text the user sees. Each layer derives
// its own base from it (calc::Error, platform::Error), neither of them the
// other's, so that a handler names which layer's errors it takes.
template <class Base>
class MessageError : public std::runtime_error {
public:
    explicit MessageError(const std::string& message)
        : std::runtime_error(message), message_(std::make_shared<const std::string>(message)) {}
    // The whole message; what() ends at the first NUL a typed text may hold.
    const std::string& message() const noexcept { return *message_; }

private:
    std::shared_ptr<const std::string> message_;  // shared, so copies cannot throw
};

class Error : public MessageError<Error> {
public:
    using MessageError::MessageError;
};

// The text in single quotes, as messages show a name or a typed text. Text that
// could change the writing direction (anything but printable ASCII) is set in
// first-strong isolates, and each of its lines after a left-to-right mark, so
// whatever it holds cannot turn the sentence around it.
std::string Quoted(std::string_view text);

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

}  // namespace calc
