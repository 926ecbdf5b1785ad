// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <stdexcept>
#include <string>

// Errors that the program does not catch where they arise: they travel to the
// handler's guard, which reports them like an application's default error handler.
class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string &message) : std::runtime_error(message), message_(message)
    {
    }
    // The whole message, UTF-8. what() stops at the first NUL, and a pasted
    // text quoted in the message may hold one.
    const std::string &message() const { return message_; }

private:
    std::string message_;
};

// Text that is not a number ("'x' is not a valid integer value").
class ConvertError : public AppError {
public:
    using AppError::AppError;
};

// A size or index outside its range ("Range check error").
class RangeError : public AppError {
public:
    RangeError() : AppError("Range check error") {}
};
