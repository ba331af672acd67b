/*
 * Implements a variant that holds null, a scalar, text, bytes, a date, an array or a dictionary.
 * Reading a value as the wrong type gives a neutral result such as 0, an empty string or the
 * shared null, so lookups can be chained without checks. Text and bytes share s_, and reals and
 * dates share d_, so type_ decides how a field is to be read. A dictionary keeps its entries in
 * insertion order in two parallel vectors, keys_ and items_, which must change together.
 */
#include "platform/Value.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// One shared null, so that at and get can return a reference even when nothing was found.
const Value& NullValue() {
    static const Value* v = new Value();
    return *v;
}

const std::string& EmptyString() {
    static const std::string* s = new std::string();
    return *s;
}

// Leading number of a text, as the platform's text class reads it: optional
// white space, a sign, digits (and for reals a fraction and exponent).
int64_t LeadingInteger(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    int64_t value = 0;
    bool overflow = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        int digit = s[i] - '0';
        // Tests before multiplying, because signed overflow is undefined. With value
        // 922337203685477580 a digit 7 still fits and gives INT64_MAX, while an 8 stops the loop.
        if (value > (INT64_MAX - digit) / 10) {
            overflow = true;
            break;
        }
        value = value * 10 + digit;
    }
    // Out-of-range text saturates. "-9223372036854775808" also takes this path and still gives its
    // exact value, INT64_MIN.
    if (overflow) return negative ? INT64_MIN : INT64_MAX;
    return negative ? -value : value;
}

double LeadingReal(const std::string& s) {
    errno = 0;
    char* end = nullptr;
    double d = std::strtod(s.c_str(), &end);
    // No number was read, so the text counts as 0.
    if (end == s.c_str()) return 0;
    return d;
}

std::string RealText(double d) {
    if (std::isnan(d)) return "nan";
    if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
    char buf[64];
    // Takes the shortest of three precisions that reads back as the same double: 0.1 is done at 15
    // digits, while 0.1 + 0.2 needs 17 and prints 0.30000000000000004.
    for (int precision = 15; precision <= 17; ++precision) {
        std::snprintf(buf, sizeof buf, "%.*g", precision, d);
        if (std::strtod(buf, nullptr) == d) break;
    }
    return buf;
}

void AppendQuoted(std::string& out, const std::string& s) {
    out += '"';
    for (char c : s) {
        // Only quotes and backslashes are escaped; line breaks and other control characters go
        // through unchanged.
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    out += '"';
}

}  // namespace

Value Value::Bytes(std::vector<uint8_t> bytes) {
    Value v;
    v.type_ = Type::Data;
    v.s_.assign(bytes.begin(), bytes.end());
    return v;
}

Value Value::Date(double unixSeconds) {
    Value v;
    v.type_ = Type::Date;
    v.d_ = unixSeconds;
    return v;
}

Value Value::Array() {
    Value v;
    v.type_ = Type::Array;
    return v;
}

Value Value::Dictionary() {
    Value v;
    v.type_ = Type::Dictionary;
    return v;
}

bool Value::boolValue() const {
    switch (type_) {
        case Type::Bool:
            return b_;
        case Type::Integer:
            return i_ != 0;
        case Type::Real:
            return d_ != 0;
        case Type::String: {
            // As the text class does: "Y", "y", "T", "t" or a non-zero digit first.
            size_t i = 0;
            while (i < s_.size() && (s_[i] == ' ' || s_[i] == '+' || s_[i] == '-' || s_[i] == '0')) ++i;
            // Nothing but skipped characters, as in "", "0" or "-00", is false.
            if (i >= s_.size()) return false;
            char c = s_[i];
            // "007" is true through its 7, but "0.5" is false, since the scan stops at the point.
            return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
        }
        default:
            return false;
    }
}

int64_t Value::integerValue() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? 1 : 0;
        case Type::Integer:
            return i_;
        case Type::Real:
            if (std::isnan(d_)) return 0;
            // The limits lie a little inside the int64 range of about 9.223e18, because casting a
            // double outside it is undefined. Other reals lose their fraction: -2.9 gives -2.
            if (d_ >= 9.2e18) return INT64_MAX;
            if (d_ <= -9.2e18) return INT64_MIN;
            return static_cast<int64_t>(d_);
        case Type::String:
            return LeadingInteger(s_);
        default:
            return 0;
    }
}

double Value::doubleValue() const {
    switch (type_) {
        case Type::Bool:
            return b_ ? 1 : 0;
        case Type::Integer:
            return static_cast<double>(i_);
        case Type::Real:
            return d_;
        // Dates convert here but not in integerValue, where they give 0.
        case Type::Date:
            return d_;
        case Type::String:
            return LeadingReal(s_);
        default:
            return 0;
    }
}

// Does not convert: an integer 5 gives the empty string here, while Description gives "5".
const std::string& Value::stringValue() const { return type_ == Type::String ? s_ : EmptyString(); }
const std::string& Value::dataValue() const { return type_ == Type::Data ? s_ : EmptyString(); }

// A string on its own is returned bare, but inside an array or dictionary it is quoted, so the
// text "1" and the number 1 can be told apart there.
std::string Value::Description() const {
    switch (type_) {
        case Type::Null:
            return "(null)";
        case Type::Bool:
            return b_ ? "1" : "0";
        case Type::Integer:
            return std::to_string(i_);
        case Type::Real:
            return RealText(d_);
        case Type::String:
            return s_;
        case Type::Data:
            return "<" + std::to_string(s_.size()) + " bytes>";
        case Type::Date:
            return RealText(d_);
        case Type::Array: {
            std::string out = "[";
            for (size_t i = 0; i < items_.size(); ++i) {
                if (i) out += ", ";
                if (items_[i].isString())
                    AppendQuoted(out, items_[i].s_);
                else
                    out += items_[i].Description();
            }
            return out + "]";
        }
        case Type::Dictionary: {
            std::string out = "{";
            for (size_t i = 0; i < keys_.size(); ++i) {
                if (i) out += ", ";
                AppendQuoted(out, keys_[i]);
                out += ": ";
                if (items_[i].isString())
                    AppendQuoted(out, items_[i].s_);
                else
                    out += items_[i].Description();
            }
            return out + "}";
        }
    }
    return {};
}

// Strings and data report 0, not their length.
size_t Value::size() const { return (type_ == Type::Array || type_ == Type::Dictionary) ? items_.size() : 0; }

const Value& Value::at(size_t index) const {
    if (type_ != Type::Array || index >= items_.size()) return NullValue();
    // The reference points into items_, so a later push_back may invalidate it.
    return items_[index];
}

void Value::push_back(Value v) {
    // A null value becomes an array on its first push_back; on other types the call is ignored.
    if (type_ == Type::Null) type_ = Type::Array;
    if (type_ != Type::Array) return;
    items_.push_back(std::move(v));
}

bool Value::contains(std::string_view key) const { return find(key) != nullptr; }

// A linear search; the index found in keys_ is also the index in items_. Null means no such key or
// not a dictionary, whereas a key holding a null value is found.
const Value* Value::find(std::string_view key) const {
    if (type_ != Type::Dictionary) return nullptr;
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

// The cast to const selects the other overload; without it this function would call itself
// forever.
Value* Value::find(std::string_view key) { return const_cast<Value*>(static_cast<const Value*>(this)->find(key)); }

const Value& Value::get(std::string_view key) const {
    const Value* v = find(key);
    return v ? *v : NullValue();
}

void Value::set(std::string_view key, Value v) {
    // A null value becomes a dictionary on its first set; on other types the call is ignored.
    if (type_ == Type::Null) type_ = Type::Dictionary;
    if (type_ != Type::Dictionary) return;
    // Replacing in place keeps the entry's position and keeps keys unique, which operator== relies
    // on.
    if (Value* existing = find(key)) {
        *existing = std::move(v);
        return;
    }
    keys_.emplace_back(key);
    items_.push_back(std::move(v));
}

bool Value::erase(std::string_view key) {
    if (type_ != Type::Dictionary) return false;
    for (size_t i = 0; i < keys_.size(); ++i) {
        if (keys_[i] == key) {
            // Both vectors lose the same index; otherwise later keys would be paired with the
            // wrong values.
            keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// Unlike get followed by stringValue, this tells a missing or non-text entry from an empty string.
std::optional<std::string> Value::getString(std::string_view key) const {
    const Value* v = find(key);
    if (!v || !v->isString()) return std::nullopt;
    return v->s_;
}

bool operator==(const Value& a, const Value& b) {
    // No numeric conversion takes place: integer 1, real 1.0 and true are all unequal.
    if (a.type_ != b.type_) return false;
    switch (a.type_) {
        case Value::Type::Null:
            return true;
        case Value::Type::Bool:
            return a.b_ == b.b_;
        case Value::Type::Integer:
            return a.i_ == b.i_;
        case Value::Type::Real:
        case Value::Type::Date:
            return a.d_ == b.d_;
        case Value::Type::String:
        case Value::Type::Data:
            return a.s_ == b.s_;
        case Value::Type::Array:
            return a.items_ == b.items_;
        case Value::Type::Dictionary: {
            // Order of entries does not matter for equality.
            if (a.keys_.size() != b.keys_.size()) return false;
            // With equal sizes and unique keys, checking in one direction is enough: if each key
            // of a is in b, b has no others.
            for (size_t i = 0; i < a.keys_.size(); ++i) {
                const Value* other = b.find(a.keys_[i]);
                if (!other || !(*other == a.items_[i])) return false;
            }
            return true;
        }
    }
    return false;
}

}  // namespace platform
