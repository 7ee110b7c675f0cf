#pragma once
// Errors of the program's handlers and files; calc keeps the errors of its own
// arithmetic. Every message is the exact text the user sees (UTF-8).

#include <exception>

#include "calc/errors.h"

namespace platform {

// What the error box shows: Dispatch catches it, and the calculator's own
// errors, as the user's error.
class Error : public calc::MessageError<Error> {
public:
    using MessageError::MessageError;
};

// "Unable to insert a line"
class ListInsertError : public Error {
public:
    ListInsertError();
};

// A file or folder that could not be found, read or written: the message names
// it and the reason.
class FileError : public Error {
public:
    using Error::Error;
};

// Ends a handler without any message. Deliberately not an Error.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

}  // namespace platform
