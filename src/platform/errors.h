#pragma once
// Errors of the program's handlers and files; calc keeps the errors of its own
// arithmetic. Every message is the exact text the user sees (UTF-8).

#include <exception>

#include "calc/errors.h"

namespace platform {

// "Unable to insert a line"
class ListInsertError : public calc::Error {
public:
    ListInsertError();
};

// A file or folder that could not be found, read or written: the message names
// it and the reason.
class FileError : public calc::Error {
public:
    using calc::Error::Error;
};

// Ends a handler without any message. Deliberately not a calc::Error.
class SilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

}  // namespace platform
