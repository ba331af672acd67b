/*
 * Resolves folders and resource files from two overridable roots, home and bundle, held in one
 * mutex-guarded state. An empty root means the engine's default, worked out at each call, so a
 * changed root takes effect on the next lookup. The sandbox getters create what they return,
 * whereas bundle lookups only read: they all pass through pathForResource, which vets the name
 * before the disk is touched.
 */
#include "platform/Paths.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/Application.h"
#include "platform/PropertyList.h"

namespace platform {

namespace {

struct PathState {
    std::mutex mutex;
    std::filesystem::path home;
    std::filesystem::path bundle;
};

PathState& P() {
    static PathState* p = new PathState();
    return *p;
}

std::filesystem::path Ensure(std::filesystem::path p) {
    // The error code keeps a failure from throwing; the path is returned either way, so a caller
    // learns of it only when using the folder.
    std::error_code ec;
    std::filesystem::create_directories(p, ec);
    return p;
}

bool SafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name)
        if (c == '/' || c == '\\' || c == '\0') return false;
    // Refuses two dots anywhere, so "a..b" is turned down as well.
    return name.find("..") == std::string_view::npos;
}

}  // namespace

std::filesystem::path Paths::Home() {
    std::filesystem::path home;
    {
        // Held just for the copy, so the engine call and the folder creation below run without the
        // lock.
        std::lock_guard<std::mutex> lock(P().mutex);
        home = P().home;
    }
    if (home.empty()) home = std::filesystem::path(engine::Application::persistentDataPath()) / "native";
    return Ensure(home);
}

void Paths::SetHome(std::filesystem::path home) {
    std::lock_guard<std::mutex> lock(P().mutex);
    P().home = std::move(home);
}

std::filesystem::path Paths::Documents() { return Ensure(Home() / "Documents"); }
std::filesystem::path Paths::Library() { return Ensure(Home() / "Library"); }
std::filesystem::path Paths::Caches() { return Ensure(Home() / "Library" / "Caches"); }
std::filesystem::path Paths::Preferences() { return Ensure(Home() / "Library" / "Preferences"); }

Bundle& Bundle::mainBundle() {
    static Bundle* b = new Bundle();
    return *b;
}

void Bundle::SetMainBundlePath(std::filesystem::path path) {
    std::lock_guard<std::mutex> lock(P().mutex);
    P().bundle = std::move(path);
}

std::filesystem::path Bundle::bundlePath() const {
    std::lock_guard<std::mutex> lock(P().mutex);
    if (!P().bundle.empty()) return P().bundle;
    return std::filesystem::path(engine::Application::dataPath()) / "bundle";
}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name, std::string_view type) const {
    // An empty type is allowed and adds no dot: "PushData" with "txt" gives "PushData.txt", and
    // with no type just "PushData".
    if (!SafeName(name) || (!type.empty() && !SafeName(type))) return std::nullopt;
    std::string file(name);
    if (!type.empty()) file += "." + std::string(type);
    auto p = bundlePath() / file;
    std::error_code ec;
    // A folder of that name counts as absent, and a failed check gives the same answer instead of
    // throwing.
    if (!std::filesystem::is_regular_file(p, ec)) return std::nullopt;
    return p;
}

std::optional<std::string> Bundle::textResource(std::string_view name, std::string_view type,
                                                std::string* error) const {
    auto p = pathForResource(name, type);
    if (!p) {
        if (error) *error = "no resource " + std::string(name) + "." + std::string(type) + " in the bundle";
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored, with no line-ending conversion.
    std::ifstream in(*p, std::ios::binary);
    if (!in) {
        if (error) *error = "cannot read " + p->filename().string();
        return std::nullopt;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::optional<Value> Bundle::propertyListResource(std::string_view name, std::string* error) const {
    auto p = pathForResource(name, "plist");
    if (!p) {
        if (error) *error = "no property list " + std::string(name);
        return std::nullopt;
    }
    return PropertyList::ReadFile(*p, error);
}

Value Bundle::infoDictionary() const {
    auto v = propertyListResource("Info");
    // A file that fails to parse or whose root is another type also counts as empty, so callers
    // can look up keys without checking.
    if (!v || !v->isDictionary()) return Value::Dictionary();
    return *v;
}

// Reads and parses the file again for each key, so several lookups are cheaper on one
// infoDictionary() result.
Value Bundle::objectForInfoDictionaryKey(std::string_view key) const { return infoDictionary().get(key); }

}  // namespace platform
