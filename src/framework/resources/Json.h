// The tolerant JSON reader and the matching writer.
//
// The configuration tables and the texts fetched from the network are read
// with this reader. It reads what it can rather than validating: objects
// become insertion-ordered text-keyed dictionaries (a repeated key keeps the
// last value), arrays lists, strings text, numbers without '.' 64-bit
// integers and numbers with '.' doubles. Some malformed texts give null
// (an unquoted key, a misspelt word, a missing colon, a stray closer); some
// throw JsonError (an empty text, a text cut off where a value or separator
// is due without a white-space character after it, a bad "\u" escape, and
// nesting deeper than kMaxDepth, and a text whose values would take more
// memory than kMemoryPerTextByte times its length). No input crashes it or
// makes it loop.
//
//   JsonValue v = Json::Deserialize(R"({"a": [1, 2.5, "x"]})");
//   const JsonValue* a = v.Find("a");      // the list
//   std::string text = Json::Serialize(v); // {"a":[1,2.5,"x"]}
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace framework {

class JsonValue;
class JsonObject;
namespace detail {
class JsonReader;
}
using JsonArray = std::vector<JsonValue>;

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JsonValue {
public:
    enum class Kind : uint8_t { Null, Bool, Int, Double, String, Array, Object };

    JsonValue() noexcept {}
    JsonValue(std::nullptr_t) noexcept {}
    JsonValue(bool v) noexcept : kind_(Kind::Bool) { b_ = v; }
    template <class I>
    requires(std::is_integral_v<I> && !std::is_same_v<I, bool> && !std::is_same_v<I, char>) JsonValue(I v)
    noexcept : kind_(Kind::Int) { i_ = static_cast<int64_t>(v); }
    JsonValue(double v) noexcept : kind_(Kind::Double) { d_ = v; }
    JsonValue(float v) noexcept : kind_(Kind::Double) { d_ = v; }
    JsonValue(std::string v);
    JsonValue(std::string_view v);
    JsonValue(const char* v);
    JsonValue(JsonArray v);
    JsonValue(JsonObject v);

    JsonValue(const JsonValue& o);
    JsonValue(JsonValue&& o) noexcept;
    JsonValue& operator=(const JsonValue& o);
    JsonValue& operator=(JsonValue&& o) noexcept;
    ~JsonValue() { Reset(); }

    Kind kind() const noexcept { return kind_; }
    bool IsNull() const noexcept { return kind_ == Kind::Null; }
    bool IsBool() const noexcept { return kind_ == Kind::Bool; }
    bool IsInt() const noexcept { return kind_ == Kind::Int; }
    bool IsDouble() const noexcept { return kind_ == Kind::Double; }
    bool IsString() const noexcept { return kind_ == Kind::String; }
    bool IsArray() const noexcept { return kind_ == Kind::Array; }
    bool IsObject() const noexcept { return kind_ == Kind::Object; }

    // The held value; these throw JsonError when the kind differs.
    bool AsBool() const;
    int64_t AsInt() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const JsonArray& AsArray() const;
    JsonArray& AsArray();
    const JsonObject& AsObject() const;
    JsonObject& AsObject();

    // Pointers that are null when the kind differs.
    const std::string* TryString() const noexcept { return kind_ == Kind::String ? s_ : nullptr; }
    const JsonArray* TryArray() const noexcept { return kind_ == Kind::Array ? a_ : nullptr; }
    JsonArray* TryArray() noexcept { return kind_ == Kind::Array ? a_ : nullptr; }
    const JsonObject* TryObject() const noexcept { return kind_ == Kind::Object ? o_ : nullptr; }
    JsonObject* TryObject() noexcept { return kind_ == Kind::Object ? o_ : nullptr; }

    // The member under key when this is an object that has it, else null.
    const JsonValue* Find(std::string_view key) const noexcept;

    // The value's text form as the game's code prints a boxed value: text
    // as it is, integers in decimal, doubles in up to 15 significant digits
    // ("1.5", "1500", "1E+20"), "True"/"False", "" for null, and the type
    // names "List" and "Dictionary" for the containers.
    std::string ToText() const;

    friend bool operator==(const JsonValue& a, const JsonValue& b);
    friend bool operator!=(const JsonValue& a, const JsonValue& b) { return !(a == b); }

private:
    void Reset() noexcept;
    void CopyFrom(const JsonValue& o);
    void MoveFrom(JsonValue& o) noexcept;

    Kind kind_ = Kind::Null;
    union {
        bool b_;
        int64_t i_;
        double d_;
        // Held apart, as the containers are: a value takes 16 bytes, not
        // the 40 of a text kept in place, and most values of a table
        // (numbers, lists, rows) hold no text.
        std::string* s_;
        JsonArray* a_;
        JsonObject* o_;
    };
};

// A text-keyed dictionary that keeps its keys in insertion order. Setting a
// key that is present replaces its value in place. Lookups are linear for
// small objects and hashed once an object grows past a few keys.
class JsonObject {
public:
    using Item = std::pair<std::string, JsonValue>;

    JsonObject() = default;
    JsonObject(std::initializer_list<Item> items);
    JsonObject(const JsonObject& o);
    JsonObject(JsonObject&& o) noexcept = default;
    JsonObject& operator=(const JsonObject& o);
    JsonObject& operator=(JsonObject&& o) noexcept = default;

    std::size_t size() const noexcept { return items_.size(); }
    bool empty() const noexcept { return items_.empty(); }
    bool Contains(std::string_view key) const noexcept { return IndexOf(key) >= 0; }
    const JsonValue* Find(std::string_view key) const noexcept;
    JsonValue* Find(std::string_view key) noexcept;
    // Inserts or replaces; returns the stored value.
    JsonValue& Set(std::string key, JsonValue value);
    // The value under key, inserted as null when missing.
    JsonValue& operator[](std::string_view key);
    void reserve(std::size_t n) { items_.reserve(n); }
    void ShrinkToFit() { items_.shrink_to_fit(); }
    // Bytes of the object's own tables (not of what its keys and values hold).
    std::size_t HeapBytes() const noexcept {
        return items_.capacity() * sizeof(Item) + index_.capacity() * sizeof(uint32_t);
    }

    std::vector<Item>::const_iterator begin() const noexcept { return items_.begin(); }
    std::vector<Item>::const_iterator end() const noexcept { return items_.end(); }
    const Item& at(std::size_t i) const { return items_.at(i); }

    friend bool operator==(const JsonObject& a, const JsonObject& b);

private:
    friend class detail::JsonReader;
    static constexpr std::size_t kLinearLimit = 16;
    std::ptrdiff_t IndexOf(std::string_view key) const noexcept;
    // Adds a key the caller knows is not there yet.
    JsonValue& AppendNew(std::string key, JsonValue value);
    void Rehash(std::size_t slots);
    void IndexInsert(std::size_t item);

    std::vector<Item> items_;
    // Open addressing over item positions (position + 1; 0 is an empty slot),
    // built once the object holds more than kLinearLimit keys.
    std::vector<uint32_t> index_;
};

// The node at a dotted path ("sound.click.kind"): each step is looked up in
// the object (or, as a decimal index, in the list) reached so far. Null when
// the root is null or a step finds nothing.
const JsonValue* JsonAtPath(const JsonValue* root, std::string_view dottedPath) noexcept;
// The node's text form parsed as a decimal integer: 0 for a missing node,
// none for a text that is no integer (or out of range).
std::optional<int64_t> JsonIntAtPath(const JsonValue* root, std::string_view dottedPath) noexcept;

class Json {
public:
    // What the reader may allocate for one text: this many bytes for each
    // byte of text, plus kMemorySlack. A text whose values would need more
    // (millions of empty objects, say) throws JsonError instead of taking
    // gigabytes. A table's rows take a few bytes a byte of text; a list of
    // empty objects, the most a text can ask for, about 24.
    static constexpr std::size_t kMemoryPerTextByte = 16;
    static constexpr std::size_t kMemorySlack = std::size_t(1) << 20;
    // Objects and arrays may nest this deep; deeper texts throw JsonError.
    static constexpr int kMaxDepth = 256;

    // Reads one value from the start of the text; what follows it is ignored.
    static JsonValue Deserialize(std::string_view text);
    static std::string Serialize(const JsonValue& value);
    // Appends the quoted, escaped form of a UTF-8 text.
    static void SerializeString(std::string& out, std::string_view text);
};

}  // namespace framework
