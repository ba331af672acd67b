// The failures the tween engine raises out of its calls. They mirror the
// scripting runtime's errors the game code was written against: a missing
// value, a repeated key, an index outside its array, a key that a map does
// not hold. A value of the wrong type is engine::BadValueCast (Value.h).
#pragma once

#include <stdexcept>
#include <string>

namespace tween {

// A required object, table or value is missing (null).
class NullReferenceError : public std::runtime_error {
public:
    explicit NullReferenceError(const std::string& what) : std::runtime_error(what) {}
};

// A key added twice to a table, or another bad argument.
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& what) : std::invalid_argument(what) {}
};

// An index outside its array (empty paths, negative path fractions).
class IndexOutOfRangeError : public std::out_of_range {
public:
    explicit IndexOutOfRangeError(const std::string& what) : std::out_of_range(what) {}
};

// A key that a map does not hold.
class KeyNotFoundError : public std::out_of_range {
public:
    explicit KeyNotFoundError(const std::string& what) : std::out_of_range(what) {}
};

}  // namespace tween
