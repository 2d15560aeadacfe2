#pragma once

#include <stdexcept>

namespace Engine {

/// Base of every error that the runtime and the toolkit raise; also the "plain" error with only a message.
///
/// One that escapes a callback, routine, tween callback or UI handler is logged with the object's path and ends that
/// call only (see `Guarded`). The frame goes on.
struct Error : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A bad argument, a duplicate key included.
struct ArgumentError : Error {
    using Error::Error;
};

/// A required argument that is absent or empty.
struct ArgumentNullError : ArgumentError {
    using ArgumentError::ArgumentError;
};

/// An index or value outside its range.
struct OutOfRangeError : ArgumentError {
    using ArgumentError::ArgumentError;
};

struct KeyNotFoundError : Error {
    using Error::Error;
};

/// A text or document that does not have the expected form.
struct FormatError : Error {
    using Error::Error;
};

struct OverflowError : Error {
    using Error::Error;
};

struct DivideByZeroError : Error {
    using Error::Error;
};

struct InvalidCastError : Error {
    using Error::Error;
};

/// An operation that the object's present state does not allow: an empty queue, a search without a match.
struct InvalidOperationError : Error {
    using Error::Error;
};

struct NotImplementedError : Error {
    using Error::Error;
};

/// The use of a false `Ref`.
struct NullReferenceError : Error {
    using Error::Error;
};

/// A file that cannot be read or written.
struct FileError : Error {
    using Error::Error;
};

/// An asset that cannot be loaded. The message names the file and the place in it.
struct AssetError : Error {
    using Error::Error;
};

}  // namespace Engine
