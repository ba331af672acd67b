// XML property lists (the platform's "plist" files) and JSON texts, both
// read into and written from Value.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Value.h"

namespace platform {

class PropertyList {
public:
    // Parses an XML property list; nothing when the text is not one.
    static std::optional<Value> Parse(std::string_view xml, std::string* error = nullptr);
    static std::string Write(const Value& root);

    static std::optional<Value> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);
    // Atomic: a reader sees the old or the new file, never a part. `mode`:
    // the file's permission bits (0600 for receipts).
    static bool WriteFile(const std::filesystem::path& path, const Value& root, std::string* error = nullptr,
                          unsigned mode = 0644);
    // A stored file that does not read is set aside (engine::SetAsideFile)
    // under a unique name and the fact logged as "WHO: unreadable WHAT,
    // kept as NAME"; the caller then starts empty.
    static void SetAsideUnreadable(const std::filesystem::path& path, std::string_view who, std::string_view what);
};

class JSONSerialization {
public:
    // Parses any JSON value; nothing when the text is not JSON. Integers that
    // fit in 64 bits stay integers; other numbers are reals.
    static std::optional<Value> Parse(std::string_view text);
    // An object only: nothing when the text is not JSON or not an object.
    static std::optional<Value> ParseObject(std::string_view text);
    // Writes compact JSON (UTF-8 kept as it is). Data and dates are written
    // as Base64 text and seconds.
    static std::string Write(const Value& value);
};

// Standard Base64 with padding.
std::string Base64Encode(std::string_view bytes);
std::optional<std::string> Base64Decode(std::string_view text);

}  // namespace platform
