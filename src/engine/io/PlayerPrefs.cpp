/*
 * Keeps typed values in one process-wide map behind a single mutex and moves them to and from a
 * JSON file. Reads, sets and deletes take the lock, call EnsureLoaded() and then touch the map, so
 * the file is read once, on first use. Changes stay in memory with a dirty flag raised until
 * Save() serializes the whole map. Unload() drops the map, and the next access loads again.
 */
#include "engine/io/PlayerPrefs.h"

#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

using json = nlohmann::json;
using PrefValue = std::variant<int32_t, float, std::string>;

constexpr const char* kFileName = "playerprefs.json";
constexpr const char* kFormat = "vrtk-playerprefs";

// The mutex is not recursive, so a method holding it must not call another public PlayerPrefs
// method. The path is fixed at load time, so Save() writes to the file that was loaded even if the
// persistent folder has moved since.
struct PrefsState {
    std::mutex mutex;
    bool loaded = false;
    bool dirty = false;
    std::string path;
    std::map<std::string, PrefValue> values;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

// JSON has no literal for NaN or infinity, and the library would write null, which FloatFromJson()
// turns down, so those go out as strings. Widening a float to double is exact, so finite values
// keep their precision.
json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    return double(f);
}

std::optional<float> FloatFromJson(const json& j) {
    if (j.is_number()) return float(j.get<double>());
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

// Parses the file's contents; throws std::runtime_error describing the fault.
std::map<std::string, PrefValue> Parse(const std::string& text) {
    json doc = json::parse(text);  // throws json::parse_error
    if (!doc.is_object() || doc.value("format", "") != kFormat || !doc.contains("entries") ||
        !doc["entries"].is_array())
        throw std::runtime_error("not a preferences file");
    std::map<std::string, PrefValue> out;
    // A single malformed entry throws, so the caller gets either the whole map or nothing; if a
    // key occurs twice, the later entry wins.
    for (const json& e : doc["entries"]) {
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string() || !e.contains("type") ||
            !e["type"].is_string() || !e.contains("value"))
            throw std::runtime_error("malformed entry");
        const std::string& key = e["key"].get_ref<const std::string&>();
        const std::string& type = e["type"].get_ref<const std::string&>();
        const json& v = e["value"];
        if (type == "int") {
            if (!v.is_number_integer()) throw std::runtime_error("int entry without an integer: " + key);
            // Read as 64 bits first so the range check sees the full number: 3000000000 is above
            // 2147483647 and throws instead of wrapping to a negative int.
            int64_t i = v.get<int64_t>();
            if (i < INT32_MIN || i > INT32_MAX) throw std::runtime_error("int entry out of range: " + key);
            out[key] = int32_t(i);
        } else if (type == "float") {
            auto f = FloatFromJson(v);
            if (!f) throw std::runtime_error("float entry without a number: " + key);
            out[key] = *f;
        } else if (type == "string") {
            if (!v.is_string()) throw std::runtime_error("string entry without a string: " + key);
            out[key] = v.get<std::string>();
        } else {
            throw std::runtime_error("unknown entry type: " + type);
        }
    }
    return out;
}

std::string Serialize(const std::map<std::string, PrefValue>& values) {
    json entries = json::array();
    for (const auto& [key, value] : values) {
        json e;
        e["key"] = key;
        if (auto* i = std::get_if<int32_t>(&value)) {
            e["type"] = "int";
            e["value"] = *i;
        } else if (auto* f = std::get_if<float>(&value)) {
            e["type"] = "float";
            e["value"] = FloatToJson(*f);
        } else {
            e["type"] = "string";
            e["value"] = std::get<std::string>(value);
        }
        entries.push_back(std::move(e));
    }
    json doc;
    doc["format"] = kFormat;
    doc["version"] = 1;
    doc["entries"] = std::move(entries);
    return doc.dump(1) + "\n";
}

std::string CurrentFilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / kFileName).string();
}

// Caller holds the mutex.
void EnsureLoaded(PrefsState& s) {
    if (s.loaded) return;
    // Set before reading, so a file that fails to load is not tried again at every access, only
    // after Unload().
    s.loaded = true;
    s.dirty = false;
    s.values.clear();
    s.path = CurrentFilePath();
    std::error_code ec;
    if (!std::filesystem::exists(s.path, ec)) return;
    std::string error;
    auto text = Files::ReadText(std::filesystem::path(s.path).parent_path(), kFileName, &error);
    if (!text) {
        Debug::LogWarning("PlayerPrefs: cannot read " + s.path + " (" + error + "); starting with no preferences");
        return;
    }
    try {
        s.values = Parse(*text);
    } catch (const std::exception& e) {
        s.values.clear();
        std::string why;
        // Moving the damaged file away keeps the next Save() from replacing it; an empty result
        // means that failed, with the reason in `why`.
        std::filesystem::path aside = SetAsideFile(s.path, &why);
        Debug::LogWarning(
            "PlayerPrefs: " + s.path + " is corrupted (" + e.what() + "); " +
            (aside.empty() ? "could not set it aside (" + why + ")" : "kept as " + aside.filename().string()) +
            "; starting with no preferences");
    }
}

// Gives nullopt both for a missing key and for a value of another type, so the caller's default
// covers both cases. The key is sanitized just as in Set(), or a key stored with invalid bytes
// would not be found again.
template <class T>
std::optional<T> Get(std::string_view key) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(SanitizeUtf8(key));
    if (it == s.values.end()) return std::nullopt;
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return std::nullopt;
}

// Replaces whatever type the key held before, and raises the dirty flag even when the value is
// equal.
void Set(std::string_view key, PrefValue value) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    s.values[SanitizeUtf8(key)] = std::move(value);
    s.dirty = true;
}

}  // namespace

void PlayerPrefs::SetInt(std::string_view key, int32_t value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, SanitizeUtf8(value)); }

int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Get<int32_t>(key).value_or(defaultValue);
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key).value_or(defaultValue); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto v = Get<std::string>(key);
    return v ? *v : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return s.values.count(SanitizeUtf8(key)) != 0;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    if (s.values.erase(SanitizeUtf8(key))) s.dirty = true;
}

// Loading first matters: on an unloaded state Save() would skip the write, and the next access
// would bring the old values back from the file.
void PlayerPrefs::DeleteAll() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    s.values.clear();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    // A session that only reads, or does not touch the preferences at all, writes no file.
    if (!s.loaded || !s.dirty) return true;
    std::string error;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(s.path).parent_path(), ec);
    if (!AtomicWriteFile(s.path, Serialize(s.values), &error)) {
        Debug::LogError("PlayerPrefs: cannot save " + s.path + ": " + error);
        return false;
    }
    // Cleared only after a successful write, so a failed Save() can be repeated.
    s.dirty = false;
    return true;
}

void PlayerPrefs::Unload() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.dirty = false;
    s.values.clear();
}

std::string PlayerPrefs::FilePath() {
    PrefsState& s = State();
    std::lock_guard lock(s.mutex);
    // Answers without loading, so asking for the path does not pin it.
    return s.loaded ? s.path : CurrentFilePath();
}

}  // namespace engine
