// Reading one value out of a configuration table by a dotted path.
//
//   const JsonValue* row = ConfigPath::GetNode(table, "10100");
//   int32_t level = ConfigPath::GetInt(table, "10100.level");
//   std::string name = ConfigPath::GetString(table, "10100.names.0").value_or("");
//
// A path is cut at every '.' into steps (empty steps are kept). A step is an
// object key, or the decimal index of an array element. Missing data is not
// an error: a null root, a missing key, a JSON null or a path that runs past
// a leaf give no node, no text and 0. Wrong data is: a leaf that is not a
// number of the wanted kind throws ConfigFormatError, a value outside the
// range ConfigRangeError, and so does a bad array step or index. Nothing is
// cached between calls; main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/resources/Json.h"

namespace ui {

class ConfigFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
class ConfigRangeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ConfigPath {
public:
    static const framework::JsonValue* GetNode(const framework::JsonValue* root, std::string_view path);
    // One step of the walk.
    static const framework::JsonValue* GetChild(const framework::JsonValue* node, std::string_view step);
    static std::optional<std::string> GetString(const framework::JsonValue* root, std::string_view path);
    static int32_t GetInt(const framework::JsonValue* root, std::string_view path);
    static int64_t GetLong(const framework::JsonValue* root, std::string_view path);
    static float GetFloat(const framework::JsonValue* root, std::string_view path);

    // The text form of a node: a text is itself, an integer its decimal
    // digits, a double its shortest general form (at most 15 significant
    // digits, no trailing ".0"), a boolean "True" or "False"; objects and
    // arrays their JSON text.
    static std::string TextOf(const framework::JsonValue& node);
    // Parsers of the readers (surrounding white space allowed).
    static int64_t ParseInteger(std::string_view text, int64_t min, int64_t max);
    static float ParseFloat(std::string_view text);
};

// Look-ups of one id in the two fixed tables of map and entity data.
class ConfigLookup {
public:
    // The table of the id's resource entry and its two fields.
    static constexpr const char* kIdTable = "idmap";
    static constexpr const char* kIdField = ".resId";
    static constexpr const char* kNodeField = ".data";
    // The table of entries keyed by id.
    static constexpr const char* kKeyTable = "entity";

    // The stored id of the entry, or the id itself when it is 0 or missing.
    static int32_t IntById(int32_t id);
    static const framework::JsonValue* NodeById(int32_t id);
    static const framework::JsonValue* NodeByKey(int32_t id);
};

}  // namespace ui
