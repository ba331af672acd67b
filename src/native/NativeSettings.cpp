/*
 * Keeps one process-wide dictionary of settings behind a mutex and hands out its entries as text
 * copies. Load and Clear replace the whole dictionary, and Set changes one entry. Whenever the
 * time-out entry may have changed, it is passed to the HTTP client under the same lock, so the two
 * stay in step.
 */
#include "native/NativeSettings.h"

#include <mutex>

#include "platform/Http.h"
#include "platform/PropertyList.h"

namespace native {

namespace {

struct SettingsState {
    std::mutex mutex;
    platform::Value values = platform::Value::Dictionary();
};

SettingsState& N() {
    static auto* n = new SettingsState();
    return *n;
}

void ApplyTimeout(const platform::Value& values) {
    const platform::Value& t = values.get("HttpTimeoutSeconds");
    platform::HttpClient::SetDefaultTimeout(t.isNull() ? 0 : t.doubleValue());
}

}  // namespace

bool NativeSettings::Load(const std::filesystem::path& file, std::string* error) {
    auto v = platform::PropertyList::ReadFile(file, error);
    if (!v || !v->isDictionary()) {
        if (error && error->empty()) *error = "settings file is not a dictionary";
        return false;
    }
    // Taken once the file has been read and checked, so a failed load changes nothing and readers
    // do not wait for the disk.
    std::lock_guard<std::mutex> lock(N().mutex);
    N().values = *v;
    ApplyTimeout(N().values);
    return true;
}

std::string NativeSettings::Get(std::string_view key, std::string_view fallback) {
    std::lock_guard<std::mutex> lock(N().mutex);
    const platform::Value& v = N().values.get(key);
    if (v.isString()) return v.stringValue();
    if (v.isNumber()) return v.Description();
    return std::string(fallback);
}

void NativeSettings::Set(std::string_view key, std::string value) {
    std::lock_guard<std::mutex> lock(N().mutex);
    N().values.set(key, platform::Value(std::move(value)));
    if (key == "HttpTimeoutSeconds") ApplyTimeout(N().values);
}

void NativeSettings::Clear() {
    std::lock_guard<std::mutex> lock(N().mutex);
    N().values = platform::Value::Dictionary();
    ApplyTimeout(N().values);
}

std::string NativeSettings::ProductIdentifierPattern() {
    std::string p = Get("ProductIdentifierPattern");
    // An unset pattern reads as empty text, which has no "%d" either, so it takes the built-in
    // pattern too.
    return p.find("%d") == std::string::npos ? "com.xb.vrtk.yuanbao%d" : p;
}

}  // namespace native
