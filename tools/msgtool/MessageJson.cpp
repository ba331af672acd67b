/*
 * Converts messages to JSON trees and back by walking their field slots and branching on the
 * slot's type code, so a message class needs no code of its own here. ToJson reads slot views and
 * calls itself for nested messages. FromJson goes through Fill, which resets the message, turns
 * keys into field numbers and hands the values to SetField, which calls Fill again for nested
 * messages. Both directions take member names from one generated table. The readers check kind and
 * range before a value is stored, and a misfit leaves as a JsonError with the path built up on the
 * way down.
 */
#include "MessageJson.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

namespace net::detail {
// Generated beside the classes: per class number, the class name, then
// its members' names in field order, then a null.
extern const char* const* const kFieldNameTable[];
// The table is declared without a length, so this is the bound for indexing it by class number.
extern const size_t kFieldNameTableSize;
}  // namespace net::detail

namespace msgjson {

using net::FieldSlot;
using net::MessageBase;
using Bytes = std::optional<std::vector<uint8_t>>;

namespace {

// The member names of the class, one per field, or null for a class that
// is not the generated one of its number.
const char* const* NamesOf(const net::MessageType& type) {
    using net::detail::kFieldNameTable;
    if (type.classNumber < 0 || static_cast<size_t>(type.classNumber) >= net::detail::kFieldNameTableSize)
        return nullptr;
    // Entry 0 is the class name and the member names follow up to the null.
    const char* const* entry = kFieldNameTable[type.classNumber];
    // A class can carry a number inside the table without being the generated one; its name then
    // differs and it gets no names.
    if (std::strcmp(entry[0], type.name) != 0) return nullptr;
    uint32_t count = 0;
    while (entry[1 + count]) ++count;
    // Skipping the class name makes names[0] belong to field 1. The count must match because
    // callers index the result by field position without looking for the null.
    return count == type.fieldCount ? entry + 1 : nullptr;
}

// The cast is unchecked: T must be the element type that the slot's code stands for, and the slot
// must have an object. The case labels at the call sites keep the two in step.
template <class T>
std::vector<T>& List(const FieldSlot& s) {
    return *static_cast<std::vector<T>*>(s.GetObject());
}

// Absent bytes and empty bytes both become "", so the difference is lost on the way out; reading
// "" back gives bytes that are present but empty.
std::string HexOf(const Bytes& b) { return b ? ToHex(*b) : std::string(); }

Json ScalarJson(const FieldSlot& s) {
    switch (s.ValueType()) {
        case net::kInt32:
            return s.GetInt32();
        case net::kInt64:
            return s.GetInt64();
        case net::kUInt32:
            return s.GetUInt32();
        case net::kUInt64:
            return s.GetUInt64();
        case net::kFloat:
            // Widening is exact, so a float shows its real stored value: 0.1f comes out near
            // 0.100000001, not 0.1.
            return static_cast<double>(s.GetFloat());
        case net::kDouble:
            return s.GetDouble();
        case net::kBool:
            // Bools share the 32-bit integer accessor; SetField writes them the same way as 1 or
            // 0.
            return s.GetInt32() != 0;
        default:
            return nullptr;
    }
}

template <class T>
Json ArrayOf(const FieldSlot& s) {
    Json a = Json::array();
    for (const auto& v : List<T>(s)) a.push_back(v);
    return a;
}

}  // namespace

Json ToJson(MessageBase& message, Keys keys) {
    Json out = Json::object();
    // Stays null for keys by number and for classes NamesOf does not recognise; both then use the
    // number keys below.
    const char* const* names = keys == Keys::Names ? NamesOf(message.Type()) : nullptr;
    for (uint64_t i = 0; i < message.FieldCount(); ++i) {
        const FieldSlot s = message.FieldView(i);
        // Slots count from 0 and field numbers from 1, so slot 0 is keyed "1".
        std::string key = names ? std::string(names[i]) : std::to_string(i + 1);
        void* obj = s.GetObject();
        switch (s.GetCode()) {
            case net::kString:
                out[key] = obj ? *static_cast<std::string*>(obj) : std::string();
                break;
            case net::kBytes:
                out[key] = obj ? HexOf(*static_cast<Bytes*>(obj)) : std::string();
                break;
            case net::kMessage:
                // A sub-message without an instance is written as null, which SetField accepts on
                // the way back.
                out[key] = obj ? ToJson(*static_cast<MessageBase*>(obj), keys) : Json(nullptr);
                break;
            case net::kRepeated + net::kInt32:
                out[key] = ArrayOf<int32_t>(s);
                break;
            case net::kRepeated + net::kInt64:
                out[key] = ArrayOf<int64_t>(s);
                break;
            case net::kRepeated + net::kUInt32:
                out[key] = ArrayOf<uint32_t>(s);
                break;
            case net::kRepeated + net::kUInt64:
                out[key] = ArrayOf<uint64_t>(s);
                break;
            case net::kRepeated + net::kFloat: {
                Json a = Json::array();
                for (float v : List<float>(s)) a.push_back(static_cast<double>(v));
                out[key] = a;
                break;
            }
            case net::kRepeated + net::kDouble:
                out[key] = ArrayOf<double>(s);
                break;
            case net::kRepeated + net::kString:
                out[key] = ArrayOf<std::string>(s);
                break;
            case net::kRepeated + net::kBool: {
                Json a = Json::array();
                // std::vector<bool> hands out proxy objects instead of bools, so ArrayOf does not
                // suit it; the loop variable turns each one into a real bool.
                for (bool v : List<bool>(s)) a.push_back(v);
                out[key] = a;
                break;
            }
            case net::kRepeated + net::kBytes: {
                Json a = Json::array();
                for (const Bytes& v : List<Bytes>(s)) a.push_back(HexOf(v));
                out[key] = a;
                break;
            }
            case net::kRepeated + net::kMessage: {
                Json a = Json::array();
                // The element class is not known here, so the list is walked through the count and
                // at functions of its MessageType. Without a list or a type the array stays empty.
                const net::MessageType* t = s.GetType();
                if (obj && t) {
                    for (size_t k = 0, n = t->count(obj); k < n; ++k) {
                        MessageBase* e = t->at(obj, k);
                        a.push_back(e ? ToJson(*e, keys) : Json(nullptr));
                    }
                }
                out[key] = a;
                break;
            }
            default:
                // Single numbers and bools land here, and so does any code without a case above,
                // which ScalarJson turns into null.
                out[key] = ScalarJson(s);
                break;
        }
    }
    return out;
}

// ---------------------------------------------------------------- from JSON

namespace {

// Being noreturn lets the readers below use it as a guard and carry on with a value known to fit.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw JsonError("field " + path + ": " + what);
}

int64_t Signed(const Json& v, const std::string& path, int64_t lo, int64_t hi) {
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) Fail(path, "out of range");
        return static_cast<int64_t>(u);
    }
    if (!v.is_number_integer()) Fail(path, "expected an integer");
    int64_t x = v.get<int64_t>();
    if (x < lo || x > hi) Fail(path, "out of range");
    return x;
}

// A signed value can still be non-negative when the Json was built in code, so it is checked
// rather than refused. The test for x < 0 must come before the cast, which would turn -1 into the
// largest uint64.
uint64_t Unsigned(const Json& v, const std::string& path, uint64_t hi) {
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > hi) Fail(path, "out of range");
        return u;
    }
    if (!v.is_number_integer()) Fail(path, "expected an integer");
    int64_t x = v.get<int64_t>();
    if (x < 0 || static_cast<uint64_t>(x) > hi) Fail(path, "out of range");
    return static_cast<uint64_t>(x);
}

// Integers are accepted too; beyond 2^53 they may be rounded to the nearest double.
double Real(const Json& v, const std::string& path) {
    if (!v.is_number()) Fail(path, "expected a number");
    return v.get<double>();
}

float Float(const Json& v, const std::string& path) {
    double d = Real(v, path);
    // Checked before the cast, since converting a finite double outside float's range is
    // undefined: 1e39 fails here. Infinity and NaN have float forms and pass through.
    if (std::isfinite(d) && std::fabs(d) > FLT_MAX) Fail(path, "out of range for a float");
    return static_cast<float>(d);
}

bool Boolean(const Json& v, const std::string& path) {
    if (!v.is_boolean()) Fail(path, "expected true or false");
    return v.get<bool>();
}

std::string Text(const Json& v, const std::string& path) {
    if (!v.is_string()) Fail(path, "expected a string");
    return v.get<std::string>();
}

// Null means no value at all, while "" gives a present, empty byte vector.
Bytes HexBytes(const Json& v, const std::string& path) {
    if (v.is_null()) return std::nullopt;
    if (!v.is_string()) Fail(path, "expected a hex string");
    std::vector<uint8_t> b;
    if (!FromHex(v.get_ref<const std::string&>(), b)) Fail(path, "expected an even number of hex digits");
    return b;
}

// Declared early because SetField and Fill call each other for nested messages.
void Fill(const Json& json, MessageBase& message, const std::string& prefix);

// Returns the argument itself, so the result lives only as long as v.
const Json& Array(const Json& v, const std::string& path) {
    if (!v.is_array()) Fail(path, "expected an array");
    return v;
}

// Writes into the slot, not the message's members; Fill must have stored the slots before and
// loads them back afterwards.
void SetField(FieldSlot& s, const Json& v, const std::string& path) {
    void* obj = s.GetObject();
    // Runs add on the elements in order with an indexed path, so the third element of field 4 is
    // reported as "4[2]". The array check comes first: null is refused for a repeated field, not
    // taken as an empty list.
    auto each = [&](auto&& add) {
        const Json& a = Array(v, path);
        for (size_t k = 0; k < a.size(); ++k) add(a[k], path + "[" + std::to_string(k) + "]");
    };
    switch (s.GetCode()) {
        case net::kInt32:
            // The narrowing cast loses nothing, because Signed has already held the value to the
            // int32 range.
            s.SetInt32(static_cast<int32_t>(Signed(v, path, INT32_MIN, INT32_MAX)));
            break;
        case net::kInt64:
            s.SetInt64(Signed(v, path, INT64_MIN, INT64_MAX));
            break;
        case net::kUInt32:
            s.SetUInt32(static_cast<uint32_t>(Unsigned(v, path, UINT32_MAX)));
            break;
        case net::kUInt64:
            s.SetUInt64(Unsigned(v, path, UINT64_MAX));
            break;
        case net::kFloat:
            s.SetFloat(Float(v, path));
            break;
        case net::kDouble:
            s.SetDouble(Real(v, path));
            break;
        case net::kBool:
            s.SetInt32(Boolean(v, path) ? 1 : 0);
            break;
        case net::kString:
            *static_cast<std::string*>(obj) = Text(v, path);
            break;
        case net::kBytes:
            *static_cast<Bytes*>(obj) = HexBytes(v, path);
            break;
        case net::kMessage:
            if (v.is_null()) break;  // stays at its defaults
            if (!obj) Fail(path, "no instance to fill");
            // The dot makes the path a prefix for the inner keys: field 2 inside field 3 is
            // reported as "3.2".
            Fill(v, *static_cast<MessageBase*>(obj), path + ".");
            break;
        case net::kRepeated + net::kInt32:
            each([&](const Json& e, const std::string& p) {
                // Elements are appended, so the list must start out empty; Fill resets the message
                // before any field is set.
                List<int32_t>(s).push_back(static_cast<int32_t>(Signed(e, p, INT32_MIN, INT32_MAX)));
            });
            break;
        case net::kRepeated + net::kInt64:
            each([&](const Json& e, const std::string& p) {
                List<int64_t>(s).push_back(Signed(e, p, INT64_MIN, INT64_MAX));
            });
            break;
        case net::kRepeated + net::kUInt32:
            each([&](const Json& e, const std::string& p) {
                List<uint32_t>(s).push_back(static_cast<uint32_t>(Unsigned(e, p, UINT32_MAX)));
            });
            break;
        case net::kRepeated + net::kUInt64:
            each([&](const Json& e, const std::string& p) { List<uint64_t>(s).push_back(Unsigned(e, p, UINT64_MAX)); });
            break;
        case net::kRepeated + net::kFloat:
            each([&](const Json& e, const std::string& p) { List<float>(s).push_back(Float(e, p)); });
            break;
        case net::kRepeated + net::kDouble:
            each([&](const Json& e, const std::string& p) { List<double>(s).push_back(Real(e, p)); });
            break;
        case net::kRepeated + net::kString:
            each([&](const Json& e, const std::string& p) { List<std::string>(s).push_back(Text(e, p)); });
            break;
        case net::kRepeated + net::kBool:
            each([&](const Json& e, const std::string& p) { List<bool>(s).push_back(Boolean(e, p)); });
            break;
        case net::kRepeated + net::kBytes:
            each([&](const Json& e, const std::string& p) { List<Bytes>(s).push_back(HexBytes(e, p)); });
            break;
        case net::kRepeated + net::kMessage: {
            const net::MessageType* t = s.GetType();
            each([&](const Json& e, const std::string& p) {
                // Tested before append, so a wrong element adds nothing to the list. Null is
                // refused here, unlike for a single sub-message.
                if (!e.is_object()) Fail(p, "expected an object");
                Fill(e, *t->append(obj), p + ".");
            });
            break;
        }
        default:
            Fail(path, "has no value type");
            break;
    }
}

// The order matters: reset, store the members into slots, set the slots, load them back into the
// members, drop them. A nested message finishes its own round before its parent loads. A throw
// midway skips the load, and the message's earlier contents are already gone by then.
void Fill(const Json& json, MessageBase& message, const std::string& prefix) {
    // Cuts the trailing dot for the error text: "3." becomes "3", and the empty prefix of the top
    // level becomes "(message)".
    std::string where = prefix.empty() ? "(message)" : prefix.substr(0, prefix.size() - 1);
    if (!json.is_object()) throw JsonError(where + ": expected a JSON object");
    message.Reset();
    message.StoreSlots();
    const char* const* names = NamesOf(message.Type());
    std::vector<bool> given(message.FieldCount());
    for (auto it = json.begin(); it != json.end(); ++it) {
        const std::string& key = it.key();
        std::string path = prefix + key;
        uint64_t number = 0;
        // Nine digits at most keep std::stoull from overflowing. A leading zero is not a number,
        // so "0" and "01" are tried as member names instead, and number 0 stays free to mean not
        // found.
        bool digits = !key.empty() && key.size() <= 9 && key[0] != '0';
        for (char c : key) digits = digits && c >= '0' && c <= '9';
        if (digits) {
            number = std::stoull(key);
        } else if (names) {
            for (uint64_t i = 0; i < message.FieldCount() && number == 0; ++i)
                if (key == names[i]) number = i + 1;
        }
        // The test for 0 and IsValidField must both pass before number - 1 is used as an index
        // below.
        if (number == 0 || !message.IsValidField(number)) {
            Fail(path, std::string("no such field in ") + message.Type().name);
        }
        // A JSON object holds a key once, so a repeat can only come from two spellings of one
        // field, such as "1" and its member name.
        if (given[number - 1]) Fail(path, "given twice, by number and by name");
        given[number - 1] = true;
        SetField(message.Slot(number - 1), it.value(), path);
    }
    message.LoadSlots();
    message.DropSlots();  // the values are in the members now
}

}  // namespace

// The empty prefix marks the top level, so paths start with the bare key.
void FromJson(const Json& json, MessageBase& message) { Fill(json, message, ""); }

// Two digits per byte, high half first: 175 gives "af". With size 0 the data pointer is not read.
std::string ToHex(const uint8_t* data, size_t size) {
    static const char digits[] = "0123456789abcdef";
    std::string s(size * 2, '0');
    for (size_t i = 0; i < size; ++i) {
        s[2 * i] = digits[data[i] >> 4];
        s[2 * i + 1] = digits[data[i] & 15];
    }
    return s;
}

// Takes both letter cases, though ToHex writes lowercase. Empty text succeeds with no bytes. After
// a false the output is not to be used: "12zz" leaves the byte 0x12 in it.
bool FromHex(std::string_view text, std::vector<uint8_t>& out) {
    out.clear();
    // An even length is also what keeps text[i + 1] inside the text in the loop.
    if (text.size() % 2) return false;
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    out.reserve(text.size() / 2);
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = nibble(text[i]), lo = nibble(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        // The shift binds tighter than the or: "a3" is 10 << 4 | 3, which is 163.
        out.push_back(static_cast<uint8_t>(hi << 4 | lo));
    }
    return true;
}

}  // namespace msgjson
