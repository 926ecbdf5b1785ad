#pragma once
#include <stdexcept>
#include <string>

// Errors that the program does not catch where they arise: they travel to the
// handler's guard, which reports them like an application's default error handler.
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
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
