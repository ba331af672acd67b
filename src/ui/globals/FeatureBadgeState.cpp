/*
 * Builds two lookups from one configuration list, feature id to badge state and feature id to
 * window name, each on first need and independently of the other. Both go through BadgeList, which
 * throws when the table or its list is missing, and IdOf, which turns a key into an id. SetState
 * builds the states before it writes and then notifies, while StateOf only reads what is there.
 */
#include "ui/globals/FeatureBadgeState.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/mvc/Facade.h"
#include "framework/resources/ConfigTables.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/util/ConfigPath.h"

namespace ui {

std::shared_ptr<const framework::JsonValue> FeatureBadgeConfig::Cached;
std::optional<std::vector<std::pair<int32_t, std::optional<std::string>>>> FeatureBadgeState::WindowNames;
std::optional<std::map<int32_t, int32_t>> FeatureBadgeState::States;

namespace {

const framework::JsonObject& BadgeList() {
    const framework::JsonValue* node =
        ConfigPath::GetNode(FeatureBadgeConfig::Table(), globals_names::kFeatureBadgeListPath);
    if (node == nullptr || !node->IsObject()) throw std::runtime_error("feature badges: no badge list");
    return node->AsObject();
}

int32_t IdOf(const std::string& key) {
    try {
        return int32_t(ConfigPath::ParseInteger(key, INT32_MIN, INT32_MAX));
    } catch (const std::exception&) {
        throw std::runtime_error("feature badges: the key \"" + key + "\" is no feature id");
    }
}

}  // namespace

const framework::JsonValue* FeatureBadgeConfig::Table() {
    if (!Cached) {
        auto table = framework::ConfigTables::Instance().Get(globals_names::kFeatureBadgeTableName);
        // Only an object is kept, so a failed load is tried again on the next call.
        if (table && table->IsObject()) Cached = table;
    }
    return Cached.get();
}

void FeatureBadgeState::EnsureStates() {
    if (States) return;
    // Stored before the list is read: after a failure the next call returns at once instead of
    // throwing again.
    States.emplace();
    for (const auto& [key, value] : BadgeList()) (*States)[IdOf(key)] = 0;
}

void FeatureBadgeState::EnsureWindowNames() {
    if (!WindowNames) {
        WindowNames.emplace();
        const framework::JsonValue* table =
            ConfigPath::GetNode(FeatureBadgeConfig::Table(), globals_names::kFeatureBadgeListPath);
        for (const auto& [key, value] : BadgeList()) {
            const int32_t id = IdOf(key);
            std::optional<std::string> window =
                ConfigPath::GetString(table, key + globals_names::kBadgeWindowKeySuffix);
            // Two keys that parse to one id share an entry, which keeps the first key's place and
            // takes the later key's window.
            auto it =
                std::find_if(WindowNames->begin(), WindowNames->end(), [id](const auto& e) { return e.first == id; });
            if (it != WindowNames->end())
                it->second = std::move(window);
            else
                WindowNames->emplace_back(id, std::move(window));
        }
    }
}

int32_t FeatureBadgeState::IdForWindow(const std::string& name) {
    EnsureWindowNames();
    // An entry without a window name stays in the list but matches nothing, not even an empty
    // name.
    for (const auto& [id, window] : *WindowNames)
        if (window && *window == name) return id;
    return 0;
}

int32_t FeatureBadgeState::StateOf(int32_t id) {
    if (!States) return 0;
    auto it = States->find(id);
    return it == States->end() ? 0 : it->second;
}

void FeatureBadgeState::SetState(int32_t id, int32_t state) {
    // If this throws, the state is not stored and no notification goes out. An id outside the
    // configuration still gets an entry below.
    EnsureStates();
    (*States)[id] = state;
    framework::Facade::InstanceBase().SendNotification(globals_names::kFeatureBadgeChanged, engine::Value(id));
}

void FeatureBadgeState::ResetStates() {
    // Dropped first, since EnsureStates leaves an existing table untouched.
    States.reset();
    // The reset goes on without badges when the table is missing or broken:
    // a failure here would leave the rest of the start-up's reset undone.
    try {
        EnsureStates();
    } catch (const std::exception& e) {
        engine::Debug::LogWarning(std::string("feature badges: states not rebuilt: ") + e.what());
    }
}

void FeatureBadgeState::ResetForTests() {
    FeatureBadgeConfig::Cached = nullptr;
    WindowNames.reset();
    States.reset();
}

}  // namespace ui
