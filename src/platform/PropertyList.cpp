#include "platform/PropertyList.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "platform/Log.h"

namespace platform {

// ---------------------------------------------------------------- Base64

namespace {
const char kB64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
}

std::string Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        out += kB64[(n >> 18) & 63];
        out += kB64[(n >> 12) & 63];
        out += kB64[(n >> 6) & 63];
        out += kB64[n & 63];
    }
    if (i + 1 == bytes.size()) {
        uint32_t n = uint8_t(bytes[i]) << 16;
        out += kB64[(n >> 18) & 63];
        out += kB64[(n >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        uint32_t n = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8);
        out += kB64[(n >> 18) & 63];
        out += kB64[(n >> 12) & 63];
        out += kB64[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string out;
    uint32_t acc = 0;
    int bits = 0;
    int padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (padding) return std::nullopt;  // data after padding
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= 'a' && c <= 'z')
            v = c - 'a' + 26;
        else if (c >= '0' && c <= '9')
            v = c - '0' + 52;
        else if (c == '+')
            v = 62;
        else if (c == '/')
            v = 63;
        else
            return std::nullopt;
        acc = (acc << 6) | uint32_t(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 0xff);
        }
    }
    if (padding > 2) return std::nullopt;
    return out;
}

// ---------------------------------------------------------------- XML plist

namespace {

struct XmlNode {
    std::string name;
    std::string text;  // character data (entities decoded)
    std::vector<XmlNode> children;
};

class XmlReader {
public:
    explicit XmlReader(std::string_view s) : s_(s) {}

    bool ReadDocument(XmlNode& root, std::string& error) {
        SkipMisc();
        if (!ReadElement(root, 0)) {
            error = error_.empty() ? "no root element" : error_;
            return false;
        }
        SkipMisc();
        if (pos_ != s_.size()) {
            error = "text after the root element";
            return false;
        }
        return true;
    }

private:
    bool Fail(const char* why) {
        if (error_.empty()) error_ = why;
        return false;
    }

    void SkipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\r' || s_[pos_] == '\t'))
            ++pos_;
    }

    bool StartsWith(std::string_view what) const { return s_.substr(pos_, what.size()) == what; }

    // Declarations, processing instructions, comments, doctype and space.
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (StartsWith("<?")) {
                size_t end = s_.find("?>", pos_);
                pos_ = end == std::string_view::npos ? s_.size() : end + 2;
            } else if (StartsWith("<!--")) {
                size_t end = s_.find("-->", pos_);
                pos_ = end == std::string_view::npos ? s_.size() : end + 3;
            } else if (StartsWith("<!DOCTYPE") || StartsWith("<!doctype")) {
                int depth = 0;
                for (; pos_ < s_.size(); ++pos_) {
                    if (s_[pos_] == '[')
                        ++depth;
                    else if (s_[pos_] == ']')
                        --depth;
                    else if (s_[pos_] == '>' && depth <= 0) {
                        ++pos_;
                        break;
                    }
                }
            } else {
                return;
            }
        }
    }

    static void AppendUtf8(std::string& out, uint32_t cp) {
        if (cp < 0x80)
            out += char(cp);
        else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    bool ReadText(std::string& out) {
        while (pos_ < s_.size() && s_[pos_] != '<') {
            char c = s_[pos_];
            if (c != '&') {
                out += c;
                ++pos_;
                continue;
            }
            size_t end = s_.find(';', pos_);
            if (end == std::string_view::npos || end - pos_ > 12) return Fail("bad entity");
            std::string_view ent = s_.substr(pos_ + 1, end - pos_ - 1);
            if (ent == "lt")
                out += '<';
            else if (ent == "gt")
                out += '>';
            else if (ent == "amp")
                out += '&';
            else if (ent == "quot")
                out += '"';
            else if (ent == "apos")
                out += '\'';
            else if (!ent.empty() && ent[0] == '#') {
                uint32_t cp = 0;
                bool hex = ent.size() > 1 && (ent[1] == 'x' || ent[1] == 'X');
                std::string digits(ent.substr(hex ? 2 : 1));
                if (digits.empty()) return Fail("bad character reference");
                char* e = nullptr;
                unsigned long v = std::strtoul(digits.c_str(), &e, hex ? 16 : 10);
                if (*e || v > 0x10FFFF || v == 0) return Fail("bad character reference");
                cp = uint32_t(v);
                AppendUtf8(out, cp);
            } else {
                return Fail("unknown entity");
            }
            pos_ = end + 1;
        }
        return true;
    }

    bool ReadElement(XmlNode& node, int depth) {
        if (depth > 256) return Fail("nesting too deep");
        if (!StartsWith("<")) return Fail("element expected");
        ++pos_;
        size_t nameStart = pos_;
        while (pos_ < s_.size() && s_[pos_] != '>' && s_[pos_] != '/' && s_[pos_] != ' ' && s_[pos_] != '\t' &&
               s_[pos_] != '\n' && s_[pos_] != '\r')
            ++pos_;
        node.name = std::string(s_.substr(nameStart, pos_ - nameStart));
        if (node.name.empty()) return Fail("element without a name");
        // Attributes are skipped (the plist root's version is not needed).
        bool quoted = false;
        char quote = 0;
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (quoted) {
                if (c == quote) quoted = false;
            } else if (c == '"' || c == '\'') {
                quoted = true;
                quote = c;
            } else if (c == '>' || c == '/') {
                break;
            }
            ++pos_;
        }
        if (pos_ >= s_.size()) return Fail("unterminated tag");
        if (s_[pos_] == '/') {
            if (!StartsWith("/>")) return Fail("bad empty tag");
            pos_ += 2;
            return true;
        }
        ++pos_;  // '>'
        for (;;) {
            if (!ReadText(node.text)) return false;
            if (pos_ >= s_.size()) return Fail("unterminated element");
            if (StartsWith("<!--")) {
                size_t end = s_.find("-->", pos_);
                if (end == std::string_view::npos) return Fail("unterminated comment");
                pos_ = end + 3;
                continue;
            }
            if (StartsWith("<![CDATA[")) {
                size_t end = s_.find("]]>", pos_);
                if (end == std::string_view::npos) return Fail("unterminated CDATA");
                node.text += s_.substr(pos_ + 9, end - pos_ - 9);
                pos_ = end + 3;
                continue;
            }
            if (StartsWith("</")) {
                pos_ += 2;
                size_t end = s_.find('>', pos_);
                if (end == std::string_view::npos) return Fail("unterminated end tag");
                std::string_view closing = s_.substr(pos_, end - pos_);
                while (!closing.empty() && (closing.back() == ' ' || closing.back() == '\n')) closing.remove_suffix(1);
                if (closing != node.name) return Fail("mismatched end tag");
                pos_ = end + 1;
                return true;
            }
            node.children.emplace_back();
            if (!ReadElement(node.children.back(), depth + 1)) return false;
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string error_;
};

std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\n' || s[a] == '\r' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\n' || s[b - 1] == '\r' || s[b - 1] == '\t')) --b;
    return s.substr(a, b - a);
}

// "2001-01-01T00:00:00Z"
std::optional<double> ParseIsoDate(const std::string& text) {
    engine::DateTime t;
    char z = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &t.year, &t.month, &t.day, &t.hour, &t.minute, &t.second,
                    &z) < 6)
        return std::nullopt;
    return double(engine::Clock::FromUtc(t)) / 1000.0;
}

std::string IsoDate(double unixSeconds) {
    engine::DateTime t = engine::Clock::Utc(int64_t(std::floor(unixSeconds)) * 1000);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02dZ", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return buf;
}

bool ToValue(const XmlNode& n, Value& out, std::string& error) {
    if (n.name == "string") {
        out = Value(n.text);
    } else if (n.name == "integer") {
        std::string t = Trim(n.text);
        char* end = nullptr;
        errno = 0;
        long long v = std::strtoll(t.c_str(), &end, 10);
        if (t.empty() || *end || errno == ERANGE) {
            error = "bad integer";
            return false;
        }
        out = Value(v);
    } else if (n.name == "real") {
        std::string t = Trim(n.text);
        char* end = nullptr;
        double v = std::strtod(t.c_str(), &end);
        if (t.empty() || *end) {
            error = "bad real";
            return false;
        }
        out = Value(v);
    } else if (n.name == "true") {
        out = Value(true);
    } else if (n.name == "false") {
        out = Value(false);
    } else if (n.name == "date") {
        auto d = ParseIsoDate(Trim(n.text));
        if (!d) {
            error = "bad date";
            return false;
        }
        out = Value::Date(*d);
    } else if (n.name == "data") {
        auto bytes = Base64Decode(n.text);
        if (!bytes) {
            error = "bad data";
            return false;
        }
        out = Value::Bytes(std::vector<uint8_t>(bytes->begin(), bytes->end()));
    } else if (n.name == "array") {
        out = Value::Array();
        for (const auto& c : n.children) {
            Value item;
            if (!ToValue(c, item, error)) return false;
            out.push_back(std::move(item));
        }
    } else if (n.name == "dict") {
        out = Value::Dictionary();
        for (size_t i = 0; i < n.children.size(); i += 2) {
            if (n.children[i].name != "key" || i + 1 >= n.children.size()) {
                error = "dictionary entry without key or value";
                return false;
            }
            Value item;
            if (!ToValue(n.children[i + 1], item, error)) return false;
            out.set(n.children[i].text, std::move(item));
        }
    } else {
        error = "unknown element <" + n.name + ">";
        return false;
    }
    return true;
}

void Escape(std::string& out, const std::string& s) {
    for (char c : s) {
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            default:
                out += c;
        }
    }
}

void WriteNode(std::string& out, const Value& v, int indent) {
    std::string pad(size_t(indent), '\t');
    out += pad;
    switch (v.type()) {
        case Value::Type::Null:
            out += "<string></string>\n";
            break;  // no null in property lists
        case Value::Type::Bool:
            out += v.boolValue() ? "<true/>\n" : "<false/>\n";
            break;
        case Value::Type::Integer:
            out += "<integer>" + std::to_string(v.integerValue()) + "</integer>\n";
            break;
        case Value::Type::Real:
            out += "<real>" + v.Description() + "</real>\n";
            break;
        case Value::Type::String:
            out += "<string>";
            Escape(out, v.stringValue());
            out += "</string>\n";
            break;
        case Value::Type::Data:
            out += "<data>" + Base64Encode(v.dataValue()) + "</data>\n";
            break;
        case Value::Type::Date:
            out += "<date>" + IsoDate(v.dateValue()) + "</date>\n";
            break;
        case Value::Type::Array:
            if (v.size() == 0) {
                out += "<array/>\n";
                break;
            }
            out += "<array>\n";
            for (const auto& item : v.items()) WriteNode(out, item, indent + 1);
            out += pad + "</array>\n";
            break;
        case Value::Type::Dictionary:
            if (v.size() == 0) {
                out += "<dict/>\n";
                break;
            }
            out += "<dict>\n";
            for (size_t i = 0; i < v.keys().size(); ++i) {
                out += pad + "\t<key>";
                Escape(out, v.keys()[i]);
                out += "</key>\n";
                WriteNode(out, v.items()[i], indent + 1);
            }
            out += pad + "</dict>\n";
            break;
    }
}

}  // namespace

std::optional<Value> PropertyList::Parse(std::string_view xml, std::string* error) {
    XmlNode root;
    std::string why;
    XmlReader reader(xml);
    if (!reader.ReadDocument(root, why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    if (root.name != "plist" || root.children.size() != 1) {
        if (error) *error = "not a property list";
        return std::nullopt;
    }
    Value v;
    if (!ToValue(root.children[0], v, why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    return v;
}

std::string PropertyList::Write(const Value& root) {
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        "<plist version=\"1.0\">\n";
    WriteNode(out, root, 0);
    out += "</plist>\n";
    return out;
}

std::optional<Value> PropertyList::ReadFile(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot open file";
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return Parse(ss.str(), error);
}

bool PropertyList::WriteFile(const std::filesystem::path& path, const Value& root, std::string* error, unsigned mode) {
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    return engine::AtomicWriteFile(path, Write(root), error, mode);
}

void PropertyList::SetAsideUnreadable(const std::filesystem::path& path, std::string_view who, std::string_view what) {
    std::string why;
    auto aside = engine::SetAsideFile(path, &why);
    NSLog(std::string(who) + ": unreadable " + std::string(what) + ", " +
          (aside.empty() ? "could not set it aside: " + why : "kept as " + aside.filename().string()));
}

// ---------------------------------------------------------------- JSON

namespace {

Value FromJson(const nlohmann::ordered_json& j) {
    switch (j.type()) {
        case nlohmann::ordered_json::value_t::null:
            return Value();
        case nlohmann::ordered_json::value_t::boolean:
            return Value(j.get<bool>());
        case nlohmann::ordered_json::value_t::number_integer:
            return Value(static_cast<long long>(j.get<int64_t>()));
        case nlohmann::ordered_json::value_t::number_unsigned: {
            uint64_t u = j.get<uint64_t>();
            if (u <= uint64_t(INT64_MAX)) return Value(static_cast<long long>(u));
            return Value(double(u));
        }
        case nlohmann::ordered_json::value_t::number_float:
            return Value(j.get<double>());
        case nlohmann::ordered_json::value_t::string:
            return Value(j.get<std::string>());
        case nlohmann::ordered_json::value_t::array: {
            Value a = Value::Array();
            for (const auto& item : j) a.push_back(FromJson(item));
            return a;
        }
        case nlohmann::ordered_json::value_t::object: {
            Value d = Value::Dictionary();
            for (auto it = j.begin(); it != j.end(); ++it) d.set(it.key(), FromJson(it.value()));
            return d;
        }
        default:
            return Value();
    }
}

nlohmann::ordered_json ToJson(const Value& v) {
    switch (v.type()) {
        case Value::Type::Null:
            return nullptr;
        case Value::Type::Bool:
            return v.boolValue();
        case Value::Type::Integer:
            return v.integerValue();
        case Value::Type::Real:
            return v.doubleValue();
        case Value::Type::String:
            return v.stringValue();
        case Value::Type::Data:
            return Base64Encode(v.dataValue());
        case Value::Type::Date:
            return v.dateValue();
        case Value::Type::Array: {
            auto a = nlohmann::ordered_json::array();
            for (const auto& item : v.items()) a.push_back(ToJson(item));
            return a;
        }
        case Value::Type::Dictionary: {
            auto o = nlohmann::ordered_json::object();
            for (size_t i = 0; i < v.keys().size(); ++i) o[v.keys()[i]] = ToJson(v.items()[i]);
            return o;
        }
    }
    return nullptr;
}

}  // namespace

std::optional<Value> JSONSerialization::Parse(std::string_view text) {
    // ordered_json keeps the members in the order of the text.
    auto j = nlohmann::ordered_json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded()) return std::nullopt;
    return FromJson(j);
}

std::optional<Value> JSONSerialization::ParseObject(std::string_view text) {
    auto v = Parse(text);
    if (!v || !v->isDictionary()) return std::nullopt;
    return v;
}

std::string JSONSerialization::Write(const Value& value) {
    return ToJson(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace platform
