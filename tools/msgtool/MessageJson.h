// Any message to and from JSON through its slots: an object keyed by field
// number ("1", "2", ...) or by the field's member name from the message
// schema ("account"; fieldN for an unnamed field), in field order;
// sub-messages nested, repeated fields as arrays, bytes as lowercase hex,
// 64-bit integers as JSON numbers. Used by msgtool and the tests.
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

// How ToJson keys the fields: by number, or by member name. A class that
// is not one of the generated ones has no names and is keyed by number.
enum class Keys { Numbers, Names };

// Every field of the message, defaults included. A byte field with no
// bytes is "". Brings the message's slots up to date first.
Json ToJson(net::MessageBase& message, Keys keys = Keys::Numbers);

// Resets the message, then sets the fields the object names, by number or
// by member name; fields it leaves out keep their defaults. Throws
// JsonError for an unknown field, a field given twice (by number and by
// name) or a value of the wrong kind or out of range.
void FromJson(const Json& json, net::MessageBase& message);

std::string ToHex(const uint8_t* data, size_t size);
inline std::string ToHex(const std::vector<uint8_t>& bytes) { return ToHex(bytes.data(), bytes.size()); }
// False when the text is not an even number of hex digits.
bool FromHex(std::string_view text, std::vector<uint8_t>& out);

}  // namespace msgjson
