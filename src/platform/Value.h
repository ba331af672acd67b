// A dynamically typed value: what property lists, user defaults, JSON texts
// and notification user-info carry (null, boolean, integer, real, text,
// bytes, date, array, dictionary). Dictionaries keep their insertion order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Value {
public:
    enum class Type { Null, Bool, Integer, Real, String, Data, Date, Array, Dictionary };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : type_(Type::Bool), b_(b) {}
    Value(int i) : type_(Type::Integer), i_(i) {}
    Value(long i) : type_(Type::Integer), i_(i) {}
    Value(long long i) : type_(Type::Integer), i_(static_cast<int64_t>(i)) {}
    Value(double d) : type_(Type::Real), d_(d) {}
    Value(const char* s) : type_(Type::String), s_(s ? s : "") {}
    Value(std::string s) : type_(Type::String), s_(std::move(s)) {}
    Value(std::string_view s) : type_(Type::String), s_(s) {}

    static Value Bytes(std::vector<uint8_t> bytes);
    // A moment as seconds since 1970 (UTC).
    static Value Date(double unixSeconds);
    static Value Array();
    static Value Dictionary();

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isBool() const { return type_ == Type::Bool; }
    bool isInteger() const { return type_ == Type::Integer; }
    bool isReal() const { return type_ == Type::Real; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real || type_ == Type::Bool; }
    bool isString() const { return type_ == Type::String; }
    bool isData() const { return type_ == Type::Data; }
    bool isDate() const { return type_ == Type::Date; }
    bool isArray() const { return type_ == Type::Array; }
    bool isDictionary() const { return type_ == Type::Dictionary; }

    // Conversions as the platform's number and text classes make them:
    // numbers convert to each other, a text gives its leading number ("12ab"
    // gives 12, "x" gives 0), everything else gives 0 / false.
    bool boolValue() const;
    int64_t integerValue() const;
    int32_t intValue() const { return static_cast<int32_t>(integerValue()); }
    double doubleValue() const;
    // The text of a text value, else empty.
    const std::string& stringValue() const;
    // The bytes of a data value (as raw bytes in a string), else empty.
    const std::string& dataValue() const;
    double dateValue() const { return type_ == Type::Date ? d_ : 0; }

    // The value as "%@" writes it: texts as they are, integers in decimal,
    // reals in the shortest form that reads back, booleans as 1 / 0, null as
    // "(null)"; containers in a compact JSON-like form.
    std::string Description() const;

    // Arrays.
    size_t size() const;                  // items of an array or entries of a dictionary
    const Value& at(size_t index) const;  // null value when out of range
    void push_back(Value v);
    const std::vector<Value>& items() const { return items_; }  // array items, or dictionary values

    // Dictionaries. A missing key reads as the null value.
    bool contains(std::string_view key) const;
    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    const Value& get(std::string_view key) const;
    void set(std::string_view key, Value v);  // replaces in place, or appends
    bool erase(std::string_view key);
    const std::vector<std::string>& keys() const { return keys_; }
    // A text member, or nothing when absent or not a text.
    std::optional<std::string> getString(std::string_view key) const;

    friend bool operator==(const Value& a, const Value& b);

private:
    Type type_ = Type::Null;
    bool b_ = false;
    int64_t i_ = 0;
    double d_ = 0;
    std::string s_;
    std::vector<Value> items_;
    std::vector<std::string> keys_;
};

}  // namespace platform
