/*
 * Serves keyed preferences from one dictionary in memory that is filled from the sandbox file on
 * first use. The public accessors take the lock, load if needed, and then read or change the
 * dictionary; changes are written out before the lock is released. The typed getters build on
 * objectForKey and convert its result.
 */
#include "platform/UserDefaults.h"

#include <mutex>

#include "platform/Log.h"
#include "platform/Paths.h"
#include "platform/PropertyList.h"

namespace platform {

namespace {

struct DefaultsState {
    std::mutex mutex;
    bool loaded = false;
    Value values = Value::Dictionary();
};

DefaultsState& D() {
    static DefaultsState* d = new DefaultsState();
    return *d;
}

std::filesystem::path DefaultsFile() { return Paths::Preferences() / "standard.plist"; }

// Caller holds the lock.
void UserDefaultsLoad(DefaultsState& d) {
    if (d.loaded) return;
    // Set first, so that a missing or unreadable file is not tried again; the values then stay an
    // empty dictionary.
    d.loaded = true;
    std::error_code ec;
    auto file = DefaultsFile();
    if (!std::filesystem::exists(file, ec)) return;
    auto v = PropertyList::ReadFile(file);
    if (v && v->isDictionary())
        d.values = *v;
    else
        PropertyList::SetAsideUnreadable(file, "UserDefaults", "preferences file");
}

// Caller holds the lock and has loaded; saving before loading would replace the file with an empty
// dictionary.
bool UserDefaultsSave(DefaultsState& d) {
    std::string error;
    if (!PropertyList::WriteFile(DefaultsFile(), d.values, &error)) {
        NSLog("UserDefaults: cannot write preferences: " + error);
        return false;
    }
    return true;
}

}  // namespace

UserDefaults& UserDefaults::standardUserDefaults() {
    static UserDefaults* u = new UserDefaults();
    return *u;
}

Value UserDefaults::objectForKey(std::string_view key) {
    std::lock_guard<std::mutex> lock(D().mutex);
    UserDefaultsLoad(D());
    // Copied while the lock is held, so the caller's value does not change with later writes.
    return D().values.get(key);
}

std::optional<std::string> UserDefaults::stringForKey(std::string_view key) {
    Value v = objectForKey(key);
    if (v.isString()) return v.stringValue();
    // A stored integer 5 comes back as "5"; types other than text and numbers count as absent.
    if (v.isNumber()) return v.Description();
    return std::nullopt;
}

double UserDefaults::doubleForKey(std::string_view key) { return objectForKey(key).doubleValue(); }
int64_t UserDefaults::integerForKey(std::string_view key) { return objectForKey(key).integerValue(); }

void UserDefaults::setObject(std::string_view key, Value value) {
    std::lock_guard<std::mutex> lock(D().mutex);
    UserDefaultsLoad(D());
    D().values.set(key, std::move(value));
    // A failed write leaves the new value in memory; synchronize can try again and reports the
    // result.
    UserDefaultsSave(D());
}

void UserDefaults::removeObjectForKey(std::string_view key) {
    std::lock_guard<std::mutex> lock(D().mutex);
    UserDefaultsLoad(D());
    // An absent key causes no write.
    if (D().values.erase(key)) UserDefaultsSave(D());
}

bool UserDefaults::synchronize() {
    std::lock_guard<std::mutex> lock(D().mutex);
    UserDefaultsLoad(D());
    return UserDefaultsSave(D());
}

void UserDefaults::ResetForTesting() {
    std::lock_guard<std::mutex> lock(D().mutex);
    D().loaded = false;
    D().values = Value::Dictionary();
}

}  // namespace platform
