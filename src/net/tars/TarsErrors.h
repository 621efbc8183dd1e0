#pragma once

#include "engine/base/Error.h"

#include <exception>

namespace nox {

/// A value or a tag that the field format cannot hold.
class TarsEncodeException : public Error {
public:
    using Error::Error;
};

/// Malformed input.
class TarsDecodeException : public Error {
public:
    using Error::Error;
};

/// The input ends in the middle of a number. It is no `TarsDecodeException`, because the search for a field
/// takes one of those to mean that the field is absent.
class EndOfDataError : public Error {
public:
    EndOfDataError() : Error("the data ends in the middle of a value") {}
};

/// An attribute does not decode as the kind asked for. The nested exception says why.
class ObjectCreateException : public Error, public std::nested_exception {
public:
    ObjectCreateException() : Error("ObjectCreateException") {}
};

} // namespace nox
