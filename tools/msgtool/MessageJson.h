// Any message to and from JSON through its slots: an object keyed by field
// number ("1", "2", ...) in field order; sub-messages nested, repeated
// fields as arrays, bytes as lowercase hex, 64-bit integers as JSON numbers.
// Used by msgtool and the tests.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "net/Message.h"

namespace msgjson {

using Json = nlohmann::ordered_json;

// A JSON value that does not fit the message; what() names the field path.
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Every field of the message, defaults included. A byte field with no
// bytes is "". Brings the message's slots up to date first.
Json ToJson(net::MessageBase& message);

// Resets the message, then sets the fields the object names; fields it
// leaves out keep their defaults. Throws JsonError for an unknown field
// number or a value of the wrong kind or out of range.
void FromJson(const Json& json, net::MessageBase& message);

std::string ToHex(const uint8_t* data, size_t size);
inline std::string ToHex(const std::vector<uint8_t>& bytes) { return ToHex(bytes.data(), bytes.size()); }
// False when the text is not an even number of hex digits.
bool FromHex(std::string_view text, std::vector<uint8_t>& out);

}  // namespace msgjson
