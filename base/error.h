// The few kinds of error that the game raises.
#pragma once

#include <stdexcept>

namespace kvr {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Outside data (a file, a record, an answer) is malformed.
class DataError : public Error {
public:
    using Error::Error;
};

// Outside data stops in the middle of a field.
class EndOfDataError : public DataError {
public:
    EndOfDataError() : DataError("Fim inesperado dos dados.") {}
};

// The caller passed a value that the operation cannot take.
class ArgumentError : public Error {
public:
    using Error::Error;
};

// An invariant is broken, or something required is missing.
class StateError : public Error {
public:
    using Error::Error;
};

// A file or a device refused the operation.
class IoError : public Error {
public:
    using Error::Error;
};

}  // namespace kvr
