/*
 * Reads values out of JSON tables by dotted paths and converts them to text or numbers. GetNode
 * walks the path through GetChild; the typed getters then turn the node into text with TextOf and
 * parse that text, so a number may be stored as a number or as a string. An absent node gives
 * nullopt or 0, while a present value that does not parse throws. ConfigLookup puts fixed tables
 * and id-based paths on top of this.
 */
#include "ui/util/ConfigPath.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

#include "engine/core/Text.h"
#include "framework/resources/ConfigTables.h"

namespace ui {

using framework::JsonValue;

namespace {

std::string DoubleText(double v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    // The shortest of up to 15 significant digits that reads back the same;
    // 15 at most even when none does.
    char buf[64];
    int digits = 1;
    for (; digits <= 15; ++digits) {
        // The precision counts digits after the point, so digits - 1 gives that many significant
        // digits. 0.25 fails with one digit and passes with two, as "2.5E-01".
        std::snprintf(buf, sizeof buf, "%.*E", digits - 1, v);
        if (std::strtod(buf, nullptr) == v) break;
    }
    // The loop leaves 16 when no form reads back the same. 0.1 + 0.2 ends here with 15 digits and
    // comes out as "0.3" after the zeros are cut.
    if (digits > 15) digits = 15;
    std::snprintf(buf, sizeof buf, "%.*E", digits - 1, v);
    const int exponent = std::atoi(std::strchr(buf, 'E') + 1);
    // The general form: plain decimals (30, 1500, 0.25) unless the exponent
    // is below -5 or reaches the 15 digits, where it is written "1.5E+20".
    if (exponent >= -5 && exponent < 15) {
        // The decimals are the digits left after the point has moved by the exponent: 0.25 has 2 -
        // 1 + 1 = 2, and 1500 has 2 - 1 - 3, which is raised to 0.
        std::snprintf(buf, sizeof buf, "%.*f", std::max(0, digits - 1 - exponent), v);
        std::string s = buf;
        // Only zeros after a point may go; without this test 1500 would shrink to "15".
        if (s.find('.') != std::string::npos) {
            while (s.back() == '0') s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
        return s;
    }
    std::string s = buf;
    std::string mant = s.substr(0, s.find('E')), exp = s.substr(s.find('E') + 1);
    if (mant.find('.') != std::string::npos) {
        while (mant.back() == '0') mant.pop_back();
        if (mant.back() == '.') mant.pop_back();
    }
    char sign = exp[0];
    // The sign is kept apart so that leading zeros can be cut down to two exponent digits;
    // 0.0000001 gives "1E-07".
    exp = exp.substr(1);
    while (exp.size() > 2 && exp[0] == '0') exp.erase(0, 1);
    return mant + "E" + sign + exp;
}

const JsonValue* TableObject(const char* name) {
    std::shared_ptr<const JsonValue> t = framework::ConfigTables::Instance().Get(name);
    // The table manager keeps its tables for the run, so the pointer stays valid.
    return t && t->IsObject() ? t.get() : nullptr;
}

}  // namespace

// Whole doubles lose their point, so a stored 30.0 becomes "30" and still parses as an integer;
// 2.5 does not. From 1E+15 on the exponent form is used, which ParseInteger refuses.
std::string ConfigPath::TextOf(const JsonValue& node) {
    switch (node.kind()) {
        case JsonValue::Kind::Null:
            return "";
        case JsonValue::Kind::Bool:
            return node.AsBool() ? "True" : "False";
        case JsonValue::Kind::Int:
            return std::to_string(node.AsInt());
        case JsonValue::Kind::Double:
            return DoubleText(node.AsDouble());
        case JsonValue::Kind::String:
            return node.AsString();
        default:
            return framework::Json::Serialize(node);
    }
}

int64_t ConfigPath::ParseInteger(std::string_view text, int64_t min, int64_t max) {
    std::string_view t = engine::TrimSpace(text);
    std::size_t i = 0;
    bool negative = false;
    // At most one sign is taken; a second one fails the digit test below.
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
    if (i == t.size()) throw ConfigFormatError("not an integer: '" + std::string(text) + "'");
    // Accumulated as a negative number so that the minimum fits.
    int64_t value = 0;
    bool overflow = false;
    for (; i < t.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(t[i])))
            throw ConfigFormatError("not an integer: '" + std::string(text) + "'");
        int digit = t[i] - '0';
        // Tests whether value * 10 - digit would pass below the minimum, before computing it. At
        // -922337203685477580 a digit 8 still fits and a 9 does not.
        if (value < (std::numeric_limits<int64_t>::min() + digit) / 10) overflow = true;
        // After an overflow the loop goes on checking characters, so a long text with a letter in
        // it is a format error, not a range error.
        if (!overflow) value = value * 10 - digit;
    }
    // The minimum has no positive counterpart, so 9223372036854775808 without a minus sign must be
    // caught before the negation.
    if (!overflow && !negative && value == std::numeric_limits<int64_t>::min()) overflow = true;
    if (!overflow && !negative) value = -value;
    if (overflow || value < min || value > max)
        throw ConfigRangeError("integer out of range: '" + std::string(text) + "'");
    return value;
}

float ConfigPath::ParseFloat(std::string_view text) {
    std::string t(engine::TrimSpace(text));
    // Thousands separators are accepted in the integer part only (after its
    // first digit); a comma in the fraction or the exponent is not a number.
    std::string cleaned;
    bool inInteger = true;
    for (char c : t) {
        // "1,234.5" is read as 1234.5. A comma that is not skipped stays in the text and makes the
        // check below fail.
        if (c == ',' && inInteger && !cleaned.empty() && std::isdigit(static_cast<unsigned char>(cleaned.back())))
            continue;
        if (c == '.' || c == 'e' || c == 'E') inInteger = false;
        cleaned += c;
    }
    if (cleaned.empty()) throw ConfigFormatError("not a number: '" + std::string(text) + "'");
    const char* begin = cleaned.c_str();
    std::size_t i = 0;
    // The index is valid here, since an empty text has already been refused.
    if (cleaned[i] == '+' || cleaned[i] == '-') ++i;
    // Digits with an optional point and fraction, an optional exponent; no
    // hexadecimal, no words.
    bool digits = false;
    while (i < cleaned.size() && std::isdigit(static_cast<unsigned char>(cleaned[i]))) ++i, digits = true;
    if (i < cleaned.size() && cleaned[i] == '.') {
        ++i;
        while (i < cleaned.size() && std::isdigit(static_cast<unsigned char>(cleaned[i]))) ++i, digits = true;
    }
    if (digits && i < cleaned.size() && (cleaned[i] == 'e' || cleaned[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < cleaned.size() && (cleaned[j] == '+' || cleaned[j] == '-')) ++j;
        std::size_t k = j;
        while (k < cleaned.size() && std::isdigit(static_cast<unsigned char>(cleaned[k]))) ++k;
        // Without exponent digits the index stays on the "e", so "1e" and "1e+" are refused by the
        // final check.
        if (k > j) i = k;
    }
    if (!digits || i != cleaned.size()) throw ConfigFormatError("not a number: '" + std::string(text) + "'");
    errno = 0;
    // The shape has been checked by now, so words and hexadecimal forms that strtod would take
    // never reach it.
    double d = std::strtod(begin, nullptr);
    // A text that reads as an infinity at double precision narrows to the
    // float infinity; only a finite value beyond the float range fails.
    if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
        throw ConfigRangeError("number out of range: '" + std::string(text) + "'");
    return static_cast<float>(d);
}

// Array steps are strict and object steps are not: a step that is no integer or lies outside the
// array throws, while an unknown key gives null. A plain value has no children and gives null too.
const JsonValue* ConfigPath::GetChild(const JsonValue* node, std::string_view step) {
    if (node == nullptr) return nullptr;
    if (node->IsArray()) {
        int64_t index = ParseInteger(step, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        const auto& items = node->AsArray();
        if (index < 0 || index >= int64_t(items.size()))
            throw ConfigRangeError("array index " + std::to_string(index) + " outside 0.." +
                                   std::to_string(int64_t(items.size()) - 1));
        return &items[std::size_t(index)];
    }
    if (node->IsObject()) return node->AsObject().Find(step);
    return nullptr;
}

// "3.exits" looks up "3" and then "exits" in the result. A key that itself contains a dot cannot
// be reached this way. The returned pointer points into the root's tree and must not outlive it.
const JsonValue* ConfigPath::GetNode(const JsonValue* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    const JsonValue* current = root;
    std::size_t start = 0;
    while (true) {
        std::size_t dot = path.find('.', start);
        std::string_view step =
            path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        current = GetChild(current, step);
        // A stored JSON null counts as no node.
        if (current == nullptr || current->IsNull()) return nullptr;
        if (dot == std::string_view::npos) return current;
        start = dot + 1;
    }
}

// Absent and empty stay distinct here: no node gives nullopt, a stored empty string gives an empty
// string.
std::optional<std::string> ConfigPath::GetString(const JsonValue* root, std::string_view path) {
    const JsonValue* node = GetNode(root, path);
    if (node == nullptr) return std::nullopt;
    return TextOf(*node);
}

// A result of 0 may mean a stored 0 or an absent node; callers that must tell them apart need
// GetNode.
int32_t ConfigPath::GetInt(const JsonValue* root, std::string_view path) {
    const JsonValue* node = GetNode(root, path);
    if (node == nullptr) return 0;
    return int32_t(
        ParseInteger(TextOf(*node), std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t ConfigPath::GetLong(const JsonValue* root, std::string_view path) {
    const JsonValue* node = GetNode(root, path);
    if (node == nullptr) return 0;
    return ParseInteger(TextOf(*node), std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
}

float ConfigPath::GetFloat(const JsonValue* root, std::string_view path) {
    const JsonValue* node = GetNode(root, path);
    if (node == nullptr) return 0;
    return ParseFloat(TextOf(*node));
}

// An id without an entry, or with a stored 0, stands for itself.
int32_t ConfigLookup::IntById(int32_t id) {
    int32_t value = ConfigPath::GetInt(TableObject(kIdTable), std::to_string(id) + kIdField);
    return value == 0 ? id : value;
}

const JsonValue* ConfigLookup::NodeById(int32_t id) {
    // The field is appended to the id as it is, so a dot between the two steps has to be part of
    // the field.
    return ConfigPath::GetNode(TableObject(kIdTable), std::to_string(id) + kNodeField);
}

const JsonValue* ConfigLookup::NodeByKey(int32_t id) {
    return ConfigPath::GetNode(TableObject(kKeyTable), std::to_string(id));
}

}  // namespace ui
