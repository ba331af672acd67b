/*
 * Holds JSON values as a tagged union that owns its strings, lists and objects on the heap, reads
 * them from text and writes them back as pure ASCII. Json::Deserialize runs a recursive reader
 * that pulls tokens, builds values and charges their memory against a budget taken from the text
 * length. Json::Serialize walks the finished tree and appends to one string. Objects keep their
 * items in insertion order and add a hash index once they grow past a small size. The path
 * functions at the end step through a finished tree without changing it.
 */
#include "framework/resources/Json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <new>

#include "engine/core/Text.h"

namespace framework {

// ---------------------------------------------------------------- JsonValue

JsonValue::JsonValue(std::string v) : kind_(Kind::String) { s_ = new std::string(std::move(v)); }
JsonValue::JsonValue(std::string_view v) : kind_(Kind::String) { s_ = new std::string(v); }
// A null pointer becomes an empty string here, because building a std::string from null is
// undefined behaviour.
JsonValue::JsonValue(const char* v) : kind_(Kind::String) { s_ = new std::string(v ? v : ""); }
JsonValue::JsonValue(JsonArray v) : kind_(Kind::Array) { a_ = new JsonArray(std::move(v)); }
JsonValue::JsonValue(JsonObject v) : kind_(Kind::Object) { o_ = new JsonObject(std::move(v)); }

JsonValue::JsonValue(const JsonValue& o) { CopyFrom(o); }
JsonValue::JsonValue(JsonValue&& o) noexcept { MoveFrom(o); }

// Copies into a temporary before anything is released. If an allocation throws, this value is
// still intact, and if o lives inside this value it has been copied before Reset frees it.
JsonValue& JsonValue::operator=(const JsonValue& o) {
    if (this != &o) {
        JsonValue tmp(o);
        Reset();
        MoveFrom(tmp);
    }
    return *this;
}

JsonValue& JsonValue::operator=(JsonValue&& o) noexcept {
    if (this != &o) {
        // o may live inside this value (v = std::move(v.AsArray()[0])).
        JsonValue tmp;
        tmp.MoveFrom(o);
        Reset();
        MoveFrom(tmp);
    }
    return *this;
}

// Frees the heap object that the three pointer kinds own; the other kinds hold plain data. Setting
// the kind to Null keeps a second call from deleting the same pointer again.
void JsonValue::Reset() noexcept {
    switch (kind_) {
        case Kind::String:
            delete s_;
            break;
        case Kind::Array:
            delete a_;
            break;
        case Kind::Object:
            delete o_;
            break;
        default:
            break;
    }
    kind_ = Kind::Null;
}

// Makes a deep copy. It overwrites the union without freeing what was there, so this value must
// hold nothing on the heap when it is called.
void JsonValue::CopyFrom(const JsonValue& o) {
    switch (o.kind_) {
        case Kind::Null:
            break;
        case Kind::Bool:
            b_ = o.b_;
            break;
        case Kind::Int:
            i_ = o.i_;
            break;
        case Kind::Double:
            d_ = o.d_;
            break;
        case Kind::String:
            s_ = new std::string(*o.s_);
            break;
        case Kind::Array:
            a_ = new JsonArray(*o.a_);
            break;
        case Kind::Object:
            o_ = new JsonObject(*o.o_);
            break;
    }
    // Set last on purpose: if one of the allocations above throws, the kind does not yet claim a
    // pointer that was never stored.
    kind_ = o.kind_;
}

// Takes over the pointer instead of copying what it points to. Like CopyFrom it releases nothing,
// so callers either start from a fresh value or call Reset first.
void JsonValue::MoveFrom(JsonValue& o) noexcept {
    switch (o.kind_) {
        case Kind::Null:
            break;
        case Kind::Bool:
            b_ = o.b_;
            break;
        case Kind::Int:
            i_ = o.i_;
            break;
        case Kind::Double:
            d_ = o.d_;
            break;
        case Kind::String:
            s_ = o.s_;
            break;
        case Kind::Array:
            a_ = o.a_;
            break;
        case Kind::Object:
            o_ = o.o_;
            break;
    }
    kind_ = o.kind_;
    // The source must forget its pointer, or both values would delete the same object later.
    o.kind_ = Kind::Null;
}

namespace {
[[noreturn]] void WrongKind(const char* wanted) { throw JsonError(std::string("JSON value is not ") + wanted); }
}  // namespace

bool JsonValue::AsBool() const {
    if (kind_ != Kind::Bool) WrongKind("a boolean");
    return b_;
}
// The accessors are strict and convert nothing: an Int read through AsDouble throws, just as a
// Double read through AsInt does. Check the kind first where the text may hold either.
int64_t JsonValue::AsInt() const {
    if (kind_ != Kind::Int) WrongKind("an integer");
    return i_;
}
double JsonValue::AsDouble() const {
    if (kind_ != Kind::Double) WrongKind("a double");
    return d_;
}
const std::string& JsonValue::AsString() const {
    if (kind_ != Kind::String) WrongKind("a string");
    return *s_;
}
const JsonArray& JsonValue::AsArray() const {
    if (kind_ != Kind::Array) WrongKind("a list");
    return *a_;
}
JsonArray& JsonValue::AsArray() {
    if (kind_ != Kind::Array) WrongKind("a list");
    return *a_;
}
const JsonObject& JsonValue::AsObject() const {
    if (kind_ != Kind::Object) WrongKind("an object");
    return *o_;
}
JsonObject& JsonValue::AsObject() {
    if (kind_ != Kind::Object) WrongKind("an object");
    return *o_;
}

// Unlike AsObject this does not throw on another kind. A value that is no object simply has no
// such key, so lookups can be tried on whatever was read.
const JsonValue* JsonValue::Find(std::string_view key) const noexcept {
    return kind_ == Kind::Object ? o_->Find(key) : nullptr;
}

namespace {

// A double in up to 15 significant digits, as the runtime's default
// number-to-text conversion writes it: "1.5", "1500", "1E+20", "1E-05".
std::string DoubleText(double d) {
    if (std::isnan(d)) return "NaN";
    if (std::isinf(d)) return d > 0 ? "Infinity" : "-Infinity";
    char buf[40];
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 comes out as "0.3", not
    // "0.30000000000000004". The text is therefore meant for display and comparison; AppendDouble
    // writes the form that reads back exactly.
    std::snprintf(buf, sizeof buf, "%.15G", d);
    std::string s(buf);
    // %G writes at least two exponent digits ("1E+20", "1E-05"), as wanted.
    if (s == "-0") s = "0";
    return s;
}

}  // namespace

// Gives plain text, not JSON: null is empty, booleans are capitalised, and lists and objects give
// a fixed word instead of their contents. JsonIntAtPath relies on these forms when it tries to
// read a number out of another kind.
std::string JsonValue::ToText() const {
    switch (kind_) {
        case Kind::Null:
            return {};
        case Kind::Bool:
            return b_ ? "True" : "False";
        case Kind::Int:
            return std::to_string(i_);
        case Kind::Double:
            return DoubleText(d_);
        case Kind::String:
            return *s_;
        case Kind::Array:
            return "List";
        case Kind::Object:
            return "Dictionary";
    }
    return {};
}

bool operator==(const JsonValue& a, const JsonValue& b) {
    // Kinds are compared before contents, so the Int 1 and the Double 1.0 are not equal.
    if (a.kind_ != b.kind_) return false;
    switch (a.kind_) {
        case JsonValue::Kind::Null:
            return true;
        case JsonValue::Kind::Bool:
            return a.b_ == b.b_;
        case JsonValue::Kind::Int:
            return a.i_ == b.i_;
        case JsonValue::Kind::Double:
            // NaN counts as equal to NaN here, against the usual floating-point rule, so that a
            // value containing one still equals its own copy.
            return a.d_ == b.d_ || (std::isnan(a.d_) && std::isnan(b.d_));
        case JsonValue::Kind::String:
            return *a.s_ == *b.s_;
        case JsonValue::Kind::Array:
            return *a.a_ == *b.a_;
        case JsonValue::Kind::Object:
            return *a.o_ == *b.o_;
    }
    return false;
}

// --------------------------------------------------------------- JsonObject

namespace {
inline std::size_t HashKey(std::string_view key) noexcept { return std::hash<std::string_view>()(key); }
}  // namespace

// Goes through Set, so a key listed twice keeps its first place and takes its last value.
JsonObject::JsonObject(std::initializer_list<Item> items) {
    for (const auto& item : items) Set(item.first, item.second);
}

// The index can be copied as it stands because it stores item positions, not pointers; the
// positions mean the same in the copied list.
JsonObject::JsonObject(const JsonObject& o) : items_(o.items_), index_(o.index_) {}

JsonObject& JsonObject::operator=(const JsonObject& o) {
    if (this != &o) {
        items_ = o.items_;
        index_ = o.index_;
    }
    return *this;
}

// Returns the position in items_ or -1. While index_ is empty the items are scanned in turn;
// afterwards the key's hash picks a slot and the search walks on from there, wrapping at the end
// of the table.
std::ptrdiff_t JsonObject::IndexOf(std::string_view key) const noexcept {
    if (index_.empty()) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (items_[i].first == key) return std::ptrdiff_t(i);
        return -1;
    }
    // Masking stands in for a remainder and works because the table size is a power of two: it
    // starts at 32 and doubles.
    const std::size_t mask = index_.size() - 1;
    for (std::size_t slot = HashKey(key) & mask;; slot = (slot + 1) & mask) {
        uint32_t at = index_[slot];
        // Slots hold the item position plus one, so 0 can mean empty. An empty slot ends the
        // search, and there must be one or a missing key would loop for ever; AppendNew sees to
        // that by keeping half the table free.
        if (at == 0) return -1;
        if (items_[at - 1].first == key) return std::ptrdiff_t(at - 1);
    }
}

// Takes the first free slot from the key's hash onward. It does not look for an equal key, so the
// item must be new to the index.
void JsonObject::IndexInsert(std::size_t item) {
    const std::size_t mask = index_.size() - 1;
    std::size_t slot = HashKey(items_[item].first) & mask;
    while (index_[slot] != 0) slot = (slot + 1) & mask;
    index_[slot] = uint32_t(item + 1);
}

void JsonObject::Rehash(std::size_t slots) {
    // Clears the old slots as well as resizing: positions found with the old mask would be wrong
    // under the new one, so the items are entered afresh.
    index_.assign(slots, 0);
    for (std::size_t i = 0; i < items_.size(); ++i) IndexInsert(i);
}

const JsonValue* JsonObject::Find(std::string_view key) const noexcept {
    std::ptrdiff_t i = IndexOf(key);
    return i < 0 ? nullptr : &items_[std::size_t(i)].second;
}

JsonValue* JsonObject::Find(std::string_view key) noexcept {
    std::ptrdiff_t i = IndexOf(key);
    return i < 0 ? nullptr : &items_[std::size_t(i)].second;
}

// Replacing keeps the item's place in the order; a new key goes to the end. The returned reference
// points into items_, so an append that makes items_ grow can leave it dangling.
JsonValue& JsonObject::Set(std::string key, JsonValue value) {
    std::ptrdiff_t i = IndexOf(key);
    if (i >= 0) {
        items_[std::size_t(i)].second = std::move(value);
        return items_[std::size_t(i)].second;
    }
    return AppendNew(std::move(key), std::move(value));
}

// Adds without looking for the key, so the caller must know that it is absent. A duplicate added
// here would break the rule of unique keys that lookup and comparison depend on.
JsonValue& JsonObject::AppendNew(std::string key, JsonValue value) {
    items_.emplace_back(std::move(key), std::move(value));
    // Counted after the append, so a Rehash below already enters the new item and needs no
    // IndexInsert. With 32 slots the 16th item still fits, as 32 < 32 is false; the 17th makes it
    // 32 < 34 and the table doubles to 64.
    const std::size_t n = items_.size();
    if (n > kLinearLimit) {
        // Keep the table at most half full.
        if (index_.size() < 2 * n)
            Rehash(index_.empty() ? 32 : index_.size() * 2);
        else
            IndexInsert(n - 1);
    }
    return items_.back().second;
}

// A missing key is added with a null value, so reading through this operator can change the
// object. Find looks without adding.
JsonValue& JsonObject::operator[](std::string_view key) {
    if (JsonValue* v = Find(key)) return *v;
    return Set(std::string(key), JsonValue());
}

// Order does not matter. Keys are unique within an object, so equal sizes and a match for each key
// of a mean that b has no further keys.
bool operator==(const JsonObject& a, const JsonObject& b) {
    if (a.size() != b.size()) return false;
    for (const auto& [key, value] : a.items_) {
        const JsonValue* other = b.Find(key);
        if (!other || !(*other == value)) return false;
    }
    return true;
}

// ------------------------------------------------------------------- reader

namespace {

// None stands both for the end of the text after white space and for a word that is not true,
// false or null. The containers take it as a reason to give up and return null.
enum class Token {
    None,
    ObjectOpen,
    ObjectClose,
    ArrayOpen,
    ArrayClose,
    Colon,
    Comma,
    String,
    Number,
    True,
    False,
    Null
};

}  // namespace

namespace detail {

class JsonReader {
public:
    explicit JsonReader(std::string_view text)
        : s_(text), budget_(text.size() * Json::kMemoryPerTextByte + Json::kMemorySlack) {}

    // Reads one value and stops; text that follows it is not looked at.
    JsonValue ParseValue() { return ParseByToken(NextToken()); }

private:
    bool AtEnd() const noexcept { return p_ >= s_.size(); }

    // Reading past the end is what makes a cut-off text throw.
    [[noreturn]] static void EndOfText() { throw JsonError("JSON text ended where a value or separator was due"); }
    char NextChar() {
        if (AtEnd()) EndOfText();
        return s_[p_++];
    }

    // Byte length of the white-space character at p_ (Unicode white space,
    // as the runtime's test has it), 0 when there is none.
    std::size_t WhitespaceAt(std::size_t p) const noexcept {
        auto c = static_cast<unsigned char>(s_[p]);
        // 0x09 to 0x0D are tab, line feed, vertical tab, form feed and carriage return.
        if (c < 0x80) return (c == ' ' || (c >= 0x09 && c <= 0x0D)) ? 1 : 0;
        // Bytes past the end read as 0, which matches none of the patterns below, so a character
        // cut off by the end of the text is not taken for white space.
        auto at = [&](std::size_t k) -> unsigned char {
            return p + k < s_.size() ? static_cast<unsigned char>(s_[p + k]) : 0;
        };
        if (c == 0xC2) return (at(1) == 0x85 || at(1) == 0xA0) ? 2 : 0;  // U+0085, U+00A0
        if (c == 0xE1) return (at(1) == 0x9A && at(2) == 0x80) ? 3 : 0;  // U+1680
        // The 0x80 group holds U+2000 to U+200A, U+2028, U+2029 and U+202F.
        if (c == 0xE2) {
            unsigned char c1 = at(1), c2 = at(2);
            if (c1 == 0x80 && ((c2 >= 0x80 && c2 <= 0x8A) || c2 == 0xA8 || c2 == 0xA9 || c2 == 0xAF)) return 3;
            if (c1 == 0x81 && c2 == 0x9F) return 3;  // U+205F
            return 0;
        }
        if (c == 0xE3) return (at(1) == 0x80 && at(2) == 0x80) ? 3 : 0;  // U+3000
        return 0;
    }

    // An ASCII character that ends a word: a separator or white space.
    static bool IsAsciiBreak(unsigned char c) noexcept {
        static constexpr auto kBreaks = [] {
            std::array<bool, 128> breaks{};
            for (unsigned char b : std::string_view("{}[],:\" \t\n\v\f\r")) breaks[b] = true;
            return breaks;
        }();
        // The range test has to come first, as the table has just 128 entries.
        return c < 0x80 && kBreaks[c];
    }

    bool IsWordBreak(std::size_t p) const noexcept {
        const auto c = static_cast<unsigned char>(s_[p]);
        if (c < 0x80) return IsAsciiBreak(c);
        switch (s_[p]) {
            case '{':
            case '}':
            case '[':
            case ']':
            case ',':
            case ':':
            case '"':
                return true;
            default:
                return WhitespaceAt(p) != 0;
        }
    }

    // Throws if called at the end of the text, but returns normally when white space runs up to
    // the end. NextToken then reports None.
    void EatWhitespace() {
        for (;;) {
            if (AtEnd()) EndOfText();
            // Most tokens follow one another without any.
            const auto c = static_cast<unsigned char>(s_[p_]);
            if (c > ' ' && c < 0x80) return;
            std::size_t n = WhitespaceAt(p_);
            if (n == 0) return;
            p_ += n;
            if (AtEnd()) return;
        }
    }

    // Returns a view into the text and leaves p_ on the character that ended the word, so that a
    // separator is still there for the next token.
    std::string_view NextWord() {
        const std::size_t start = p_;
        for (;;) {
            if (AtEnd()) EndOfText();
            if (IsWordBreak(p_)) break;
            ++p_;
            if (AtEnd()) break;
        }
        return s_.substr(start, p_ - start);
    }

    // How far p_ moves depends on the token. Closing brackets, commas and words are consumed here.
    // Opening brackets, quotes, colons and the first character of a number stay in place, and the
    // code that handles them steps over them. Changing one side without the other would skip or
    // repeat a character.
    Token NextToken() {
        EatWhitespace();
        if (AtEnd()) return Token::None;
        switch (s_[p_]) {
            case '{':
                return Token::ObjectOpen;
            case '}':
                ++p_;
                return Token::ObjectClose;
            case '[':
                return Token::ArrayOpen;
            case ']':
                ++p_;
                return Token::ArrayClose;
            case ',':
                ++p_;
                return Token::Comma;
            case '"':
                return Token::String;
            case ':':
                return Token::Colon;
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                return Token::Number;
            default:
                break;
        }
        std::string_view word = NextWord();
        if (word == "false") return Token::False;
        if (word == "true") return Token::True;
        if (word == "null") return Token::Null;
        return Token::None;
    }

    JsonValue ParseByToken(Token t) {
        switch (t) {
            case Token::ObjectOpen:
                return ParseObject();
            case Token::ArrayOpen:
                return ParseArray();
            case Token::String:
                // Pays for the std::string object that the value will own on the heap. ParseString
                // charges separately for the characters of a long text.
                Charge(sizeof(std::string));
                return JsonValue(ParseString());
            case Token::Number:
                return ParseNumber();
            case Token::True:
                return JsonValue(true);
            case Token::False:
                return JsonValue(false);
            default:
                return JsonValue();
        }
    }

    // Each level of nesting is one more call of the recursive reader: a
    // downloaded text of a few hundred kilobytes of brackets would otherwise
    // run the stack out and end the client.
    struct DepthGuard {
        // Constructed before a container reads anything, so depth_ runs from 1 to kMaxDepth inside
        // one and can index the hint arrays, which have kMaxDepth + 1 entries.
        explicit DepthGuard(int& depth) : depth_(depth) {
            if (++depth_ > Json::kMaxDepth) {
                // Undone by hand because the destructor does not run for an object whose
                // constructor throws.
                --depth_;
                throw JsonError("JSON text nests deeper than the reader allows");
            }
        }
        ~DepthGuard() { --depth_; }
        int& depth_;
    };

    // Memory the values read so far hold (their tables and long strings).
    void Charge(std::size_t bytes) {
        used_ += bytes;
        if (used_ > budget_)
            throw JsonError("JSON text of " + std::to_string(s_.size()) + " bytes would take more than " +
                            std::to_string(budget_) + " bytes of memory");
    }
    // Books the change in size of one table. Giving back is capped at used_, since an unsigned
    // count going below zero would wrap to a huge number and trip the budget at the next charge.
    void Account(std::size_t before, std::size_t after) {
        if (after > before)
            Charge(after - before);
        else
            used_ -= std::min(used_, before - after);
    }

    // One of 64 marks for a key, from its length and its first and last bytes.
    static unsigned KeyMark(std::string_view key) noexcept {
        if (key.empty()) return 0;
        const unsigned h = unsigned(key.size()) * 37u + static_cast<unsigned char>(key.front()) * 11u +
                           static_cast<unsigned char>(key.back());
        return (h ^ (h >> 6)) & 63u;
    }

    JsonValue ParseObject() {
        DepthGuard guard(depth_);
        Charge(sizeof(JsonObject));
        JsonObject object;
        // Rows of a table have the same keys: room for as many as the last
        // object at this depth had, so that most objects neither grow nor
        // shrink (the room is charged, and given back if it is not used).
        std::size_t& hint = objectHint_[std::size_t(depth_)];
        if (hint) {
            object.reserve(hint);
            Account(0, object.HeapBytes());
        }
        ++p_;                // '{'
        uint64_t marks = 0;  // one of 64 marks for each key read so far
        for (;;) {
            Token t = NextToken();
            // Nothing usable follows, so the whole object is dropped and null returned, not the
            // items read so far.
            if (t == Token::None) return JsonValue();
            if (t == Token::Comma) continue;
            if (t == Token::ObjectClose) {
                // Remembers the number of items for the next object at this depth. Nested objects
                // write to the entries of deeper levels, so the reference still belongs to this
                // level after the children are read.
                hint = object.size();
                const std::size_t before = object.HeapBytes();
                object.ShrinkToFit();
                Account(before, object.HeapBytes());
                return JsonValue(std::move(object));
            }
            // The key is read as a string whatever the token was.
            std::string key = ParseString();
            if (NextToken() != Token::Colon) return JsonValue();
            ++p_;  // ':'
            JsonValue value = ParseByToken(NextToken());
            // Measured after the value has been read, because the nested value has already charged
            // for itself; the difference below covers the growth of this object's own tables.
            const std::size_t before = object.HeapBytes();
            // A key whose mark no earlier key of the object set is new: it
            // is added without a look for it.
            const uint64_t mark = uint64_t(1) << KeyMark(key);
            // Equal keys have equal marks, so an unset bit proves the key is new and AppendNew may
            // be used. A set bit proves nothing, and Set then finds out; a repeated key takes the
            // later value.
            if (marks & mark)
                object.Set(std::move(key), std::move(value));
            else
                object.AppendNew(std::move(key), std::move(value));
            marks |= mark;
            Account(before, object.HeapBytes());
        }
    }

    JsonValue ParseArray() {
        DepthGuard guard(depth_);
        Charge(sizeof(JsonArray));
        JsonArray array;
        // As for objects: the last array at this depth gives the room.
        std::size_t& hint = arrayHint_[std::size_t(depth_)];
        if (hint) {
            array.reserve(hint);
            Account(0, array.capacity() * sizeof(JsonValue));
        }
        ++p_;  // '['
        for (;;) {
            Token t = NextToken();
            if (t == Token::None) return JsonValue();
            if (t == Token::Comma) continue;
            if (t == Token::ArrayClose) {
                hint = array.size();
                const std::size_t before = array.capacity();
                array.shrink_to_fit();
                Account(before * sizeof(JsonValue), array.capacity() * sizeof(JsonValue));
                return JsonValue(std::move(array));
            }
            // A colon is never consumed by the value readers; taking it as
            // an element would read the same colon for ever.
            if (t == Token::Colon) return JsonValue();
            JsonValue element = ParseByToken(t);
            // From empty the room goes 4, 6, 9, 13. The minimum of 4 is also needed for a capacity
            // of 1, where 1 + 1/2 is still 1 in whole numbers and would add no room.
            const std::size_t before = array.capacity();
            // Grown by half, not doubled: less room left unused in long lists.
            if (array.size() == before) array.reserve(std::max<std::size_t>(4, before + before / 2));
            array.push_back(std::move(element));
            Account(before * sizeof(JsonValue), array.capacity() * sizeof(JsonValue));
        }
    }

    static int HexDigit(char c) noexcept {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Four characters as the runtime's base-16 conversion reads them: four
    // hexadecimal digits, or "0x" followed by two.
    static unsigned ParseHex4(const char h[4]) {
        // With the prefix the first two characters are skipped: "0x41" gives 0x41, the same as
        // "0041".
        int start = (h[0] == '0' && (h[1] == 'x' || h[1] == 'X')) ? 2 : 0;
        unsigned v = 0;
        for (int i = start; i < 4; ++i) {
            int d = HexDigit(h[i]);
            if (d < 0) throw JsonError("bad hexadecimal digits in a \\u escape");
            v = v * 16 + unsigned(d);
        }
        return v;
    }

    // Appends one UTF-16 unit from a \u escape; pairs of surrogates become
    // one character, a lone surrogate the replacement character.
    static void AppendUnit(std::string& out, unsigned unit, unsigned& pendingHigh) {
        if (pendingHigh != 0) {
            unsigned high = pendingHigh;
            pendingHigh = 0;
            if (unit >= 0xDC00 && unit <= 0xDFFF) {
                AppendCodePoint(out, 0x10000 + ((high - 0xD800) << 10) + (unit - 0xDC00));
                return;
            }
            AppendCodePoint(out, 0xFFFD);
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            pendingHigh = unit;
            return;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) unit = 0xFFFD;
        AppendCodePoint(out, unit);
    }

    static void AppendCodePoint(std::string& out, unsigned cp) { engine::AppendUtf8(out, char32_t(cp)); }

    // The first quote or backslash at or after p (the end when none), eight
    // bytes at a time while eight are left.
    std::size_t PlainRunEnd(std::size_t p) const noexcept {
        const char* d = s_.data();
        const std::size_t n = s_.size();
        // The trick needs the first byte of the text in the lowest bits of the word, hence
        // little-endian only; other machines use the byte loop below throughout.
        if constexpr (std::endian::native == std::endian::little) {
            constexpr uint64_t kOnes = 0x0101010101010101ull, kHighs = 0x8080808080808080ull;
            for (; p + 8 <= n; p += 8) {
                uint64_t w;
                // Copied with memcpy because p need not be aligned for a 64-bit read.
                std::memcpy(&w, d + p, 8);
                // A byte of w ^ c is zero where w holds c; the lowest flagged
                // byte is always a true one.
                const uint64_t quote = w ^ (kOnes * '"'), slash = w ^ (kOnes * '\\');
                // Subtracting one sets the high bit of a zero byte, and the mask drops bytes whose
                // high bit was set before. A borrow can wrongly flag a byte above a real match,
                // such as the '#' in "\"#", but not one below it, so the lowest flag can be relied
                // on. A match in the third byte sets bit 23, and 23 / 8 gives offset 2.
                const uint64_t hit = (((quote - kOnes) & ~quote) | ((slash - kOnes) & ~slash)) & kHighs;
                if (hit != 0) return p + std::size_t(std::countr_zero(hit) / 8);
            }
        }
        while (p < n && d[p] != '"' && d[p] != '\\') ++p;
        return p;
    }

    std::string ParseString() {
        if (!AtEnd()) ++p_;  // the opening quote (or whatever stands there)
        // Most texts hold no escape: made at once from the run up to their quote.
        if (const std::size_t run = PlainRunEnd(p_); run < s_.size() && s_[run] == '"') {
            std::string whole(s_.data() + p_, run - p_);
            p_ = run + 1;
            // The same threshold as in ParseEscapedString. The memory exists already when it is
            // charged, and if the budget is exceeded the exception frees it.
            if (whole.size() >= sizeof(std::string)) Charge(whole.capacity());
            return whole;
        }
        return ParseEscapedString();
    }

    // The rest of a text that holds an escape or is cut off.
    std::string ParseEscapedString() {
        std::string out;
        unsigned pendingHigh = 0;
        // Must run before other output is added: a high surrogate still waiting at that point has
        // no partner, and its replacement character belongs ahead of what follows.
        auto flush = [&] {
            if (pendingHigh != 0) {
                AppendCodePoint(out, 0xFFFD);
                pendingHigh = 0;
            }
        };
        for (;;) {
            if (AtEnd()) break;
            // Copy a run of plain characters at once.
            const std::size_t run = PlainRunEnd(p_);
            if (run > p_) {
                flush();
                out.append(s_.data() + p_, run - p_);
                p_ = run;
                continue;
            }
            // The run was empty, so this is a quote or a backslash and nothing else.
            char c = s_[p_++];
            if (c == '"') break;
            // A backslash.
            if (AtEnd()) break;
            char e = s_[p_++];
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    flush();
                    out.push_back(e);
                    break;
                case 'b':
                    flush();
                    out.push_back('\b');
                    break;
                case 'f':
                    flush();
                    out.push_back('\f');
                    break;
                case 'n':
                    flush();
                    out.push_back('\n');
                    break;
                case 'r':
                    flush();
                    out.push_back('\r');
                    break;
                case 't':
                    flush();
                    out.push_back('\t');
                    break;
                case 'u': {
                    char hex[4];
                    for (char& h : hex) h = NextChar();
                    AppendUnit(out, ParseHex4(hex), pendingHigh);
                    break;
                }
                default:
                    break;  // unknown escapes are dropped with their backslash
            }
        }
        flush();
        // Short texts live inside the value; longer ones on the heap.
        if (out.size() >= sizeof(std::string)) Charge(out.capacity());
        return out;
    }

    // The point decides the kind: "2" gives an Int and "2.0" a Double. Text that cannot be read to
    // its last character, or whose number is out of range, gives 0 of that kind and no exception.
    JsonValue ParseNumber() {
        // The common case first: a whole number of at most 18 digits that a
        // separator, white space or the end follows (no overflow possible).
        std::size_t q = p_;
        const bool negative = s_[q] == '-';
        if (negative) ++q;
        const std::size_t from = q;
        int64_t whole = 0;
        while (q < s_.size() && q - from < 18 && s_[q] >= '0' && s_[q] <= '9') whole = whole * 10 + (s_[q++] - '0');
        // A nineteenth digit is no break: such a number takes the long way.
        if (q > from && (q == s_.size() || IsAsciiBreak(static_cast<unsigned char>(s_[q])))) {
            p_ = q;
            return JsonValue(negative ? -whole : whole);
        }
        std::string_view word = NextWord();
        const char* first = word.data();
        const char* last = first + word.size();
        // from_chars handles the sign and reports overflow, so 19-digit numbers that fit in 64
        // bits are still read exactly.
        if (word.find('.') == std::string_view::npos) {
            int64_t v = 0;
            auto r = std::from_chars(first, last, v);
            if (r.ec != std::errc() || r.ptr != last) v = 0;
            return JsonValue(v);
        }
        double d = 0;
        auto r = std::from_chars(first, last, d, std::chars_format::general);
        if (r.ec != std::errc() || r.ptr != last) d = 0;
        return JsonValue(d);
    }

    // Only a view: the caller's text must stay alive while the reader works. p_ is the next byte
    // to read.
    std::string_view s_;
    std::size_t p_ = 0;
    int depth_ = 0;
    std::array<std::size_t, Json::kMaxDepth + 1> objectHint_{};
    std::array<std::size_t, Json::kMaxDepth + 1> arrayHint_{};
    std::size_t budget_;
    std::size_t used_ = 0;
};

}  // namespace detail

namespace {

// ------------------------------------------------------------------- writer

void AppendDouble(std::string& out, double d) {
    if (std::isnan(d)) {
        out += "NaN";
        return;
    }
    if (std::isinf(d)) {
        out += d > 0 ? "Infinity" : "-Infinity";
        return;
    }
    char buf[64];
    // Writes the shortest digits that read back as the same double, whatever the locale.
    auto r = std::to_chars(buf, buf + sizeof buf, d);
    std::string_view s(buf, std::size_t(r.ptr - buf));
    // A double always carries a '.', so that reading it back gives a double.
    std::size_t e = s.find('e');
    // The exponent is set aside so that ".0" lands before it: 1e+20 is written as 1.0e+20, and 3
    // as 3.0. Without the point ParseNumber would take the text for an integer.
    std::string_view mantissa = s.substr(0, e);
    out.append(mantissa);
    if (mantissa.find('.') == std::string_view::npos) out += ".0";
    if (e != std::string_view::npos) out.append(s.substr(e));
}

// Appends v to out without white space, calling itself for nested values. Object items come out in
// insertion order, so the same sequence of additions gives the same text.
void SerializeValue(std::string& out, const JsonValue& v) {
    switch (v.kind()) {
        case JsonValue::Kind::Null:
            out += "null";
            break;
        case JsonValue::Kind::Bool:
            out += v.AsBool() ? "true" : "false";
            break;
        case JsonValue::Kind::Int: {
            // The longest int64_t, -9223372036854775808, takes 20 characters, so the conversion
            // cannot run out of room.
            char buf[24];
            auto r = std::to_chars(buf, buf + sizeof buf, v.AsInt());
            out.append(buf, r.ptr);
            break;
        }
        case JsonValue::Kind::Double:
            AppendDouble(out, v.AsDouble());
            break;
        case JsonValue::Kind::String:
            Json::SerializeString(out, v.AsString());
            break;
        case JsonValue::Kind::Array: {
            out.push_back('[');
            bool first = true;
            for (const JsonValue& e : v.AsArray()) {
                if (!first) out.push_back(',');
                first = false;
                SerializeValue(out, e);
            }
            out.push_back(']');
            break;
        }
        case JsonValue::Kind::Object: {
            out.push_back('{');
            bool first = true;
            for (const auto& [key, value] : v.AsObject()) {
                if (!first) out.push_back(',');
                first = false;
                Json::SerializeString(out, key);
                out.push_back(':');
                SerializeValue(out, value);
            }
            out.push_back('}');
            break;
        }
    }
}

void AppendUnitEscape(std::string& out, unsigned unit) {
    static const char kHex[] = "0123456789abcdef";
    char buf[6] = {'\\', 'u', kHex[(unit >> 12) & 15], kHex[(unit >> 8) & 15], kHex[(unit >> 4) & 15], kHex[unit & 15]};
    out.append(buf, 6);
}

// Decodes one UTF-8 character at s[i]; invalid bytes give U+FFFD and
// advance by one.
unsigned DecodeAt(std::string_view s, std::size_t& i) {
    auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned c = b(i);
    auto cont = [&](std::size_t k) { return k < s.size() && (b(k) & 0xC0) == 0x80; };
    if (c < 0x80) {
        ++i;
        return c;
    }
    // Lead bytes C0 and C1 are left out because they could only encode ASCII in a longer form than
    // allowed.
    if (c >= 0xC2 && c <= 0xDF && cont(i + 1)) {
        unsigned cp = ((c & 0x1F) << 6) | (b(i + 1) & 0x3F);
        i += 2;
        return cp;
    }
    if (c >= 0xE0 && c <= 0xEF && cont(i + 1) && cont(i + 2)) {
        unsigned cp = ((c & 0x0F) << 12) | ((b(i + 1) & 0x3F) << 6) | (b(i + 2) & 0x3F);
        // Refuses values that fit in two bytes and the surrogate range, neither of which is valid
        // in UTF-8. The four-byte case checks its own range in the same way.
        if (cp >= 0x800 && !(cp >= 0xD800 && cp <= 0xDFFF)) {
            i += 3;
            return cp;
        }
    }
    if (c >= 0xF0 && c <= 0xF4 && cont(i + 1) && cont(i + 2) && cont(i + 3)) {
        unsigned cp = ((c & 0x07) << 18) | ((b(i + 1) & 0x3F) << 12) | ((b(i + 2) & 0x3F) << 6) | (b(i + 3) & 0x3F);
        if (cp >= 0x10000 && cp <= 0x10FFFF) {
            i += 4;
            return cp;
        }
    }
    ++i;
    return 0xFFFD;
}

}  // namespace

void Json::SerializeString(std::string& out, std::string_view text) {
    out.push_back('"');
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c >= 32 && c <= 126) {
            if (c == '"')
                out += "\\\"";
            else if (c == '\\')
                out += "\\\\";
            else
                out.push_back(char(c));
            ++i;
            continue;
        }
        switch (c) {
            case '\b':
                out += "\\b";
                ++i;
                // Inside the switch, continue goes on with the while loop and so skips the
                // decoding below.
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            default:
                break;
        }
        unsigned cp = DecodeAt(text, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            AppendUnitEscape(out, 0xD800 + (cp >> 10));
            AppendUnitEscape(out, 0xDC00 + (cp & 0x3FF));
        } else {
            AppendUnitEscape(out, cp);
        }
    }
    out.push_back('"');
}

// Follows a path such as "items.2.name": a step is a key in an object and a position from 0 in a
// list. Returns null if root is null, a step is missing or a plain value is reached too early. A
// key that contains a dot cannot be reached, and an empty path looks for the empty key, not for
// root itself.
const JsonValue* JsonAtPath(const JsonValue* root, std::string_view path) noexcept {
    const JsonValue* node = root;
    while (node) {
        std::size_t dot = path.find('.');
        std::string_view step = path.substr(0, dot);
        if (const JsonObject* o = node->TryObject()) {
            node = o->Find(step);
        } else if (const JsonArray* a = node->TryArray()) {
            std::size_t index = 0;
            auto r = std::from_chars(step.data(), step.data() + step.size(), index);
            // The whole step must be a number within the list, so "", "-1" and "2x" find nothing.
            if (r.ec != std::errc() || r.ptr != step.data() + step.size() || index >= a->size()) return nullptr;
            node = &(*a)[index];
        } else {
            return nullptr;
        }
        // This was the last step. The node is returned even when null, so a missing last key and
        // an earlier miss look the same to the caller.
        if (dot == std::string_view::npos) return node;
        path.remove_prefix(dot + 1);
    }
    return nullptr;
}

// Tells three cases apart: a missing or null value gives 0, a readable one its number, and
// anything else nullopt. Other kinds go through their text, so the string "12" gives 12 and the
// Double 3.0 gives 3, while 3.5 and true give nullopt.
std::optional<int64_t> JsonIntAtPath(const JsonValue* root, std::string_view path) noexcept {
    const JsonValue* node = JsonAtPath(root, path);
    if (!node || node->IsNull()) return 0;
    if (node->IsInt()) return node->AsInt();
    std::string text;
    // ToText may fail to allocate, and an exception leaving a noexcept function would end the
    // program.
    try {
        text = node->ToText();
    } catch (...) {
        return std::nullopt;
    }
    std::string_view t = text;
    // from_chars accepts a minus sign but no plus sign, so "+5" needs its sign removed first.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    int64_t v = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), v);
    if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return v;
}

// A fresh reader for each text, since position, budget and hints belong to one run. The result
// holds its own copies of the strings, so the text may be freed afterwards.
JsonValue Json::Deserialize(std::string_view text) {
    detail::JsonReader reader(text);
    return reader.ParseValue();
}

std::string Json::Serialize(const JsonValue& value) {
    std::string out;
    SerializeValue(out, value);
    return out;
}

}  // namespace framework
