// Module12, the upgrade module: what other modules use of it. Its entry
// record, its configuration reader (group of an id, unlocked ids, bonus
// texts, stats, costs) and its notifications with their bodies.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"

namespace framework {
class JsonValue;
}
namespace net {
class Msg0985;
class Msg0988;
class Msg0990;
}  // namespace net

namespace features {

struct Module12Entry {
    int32_t Id = 0;
    int32_t Level = 0;
    int32_t Progress = 0;
    int32_t Option = 0;  // 0-2
    int32_t Extra = 0;
    bool operator==(const Module12Entry&) const = default;
};

// The option choice and the upgrade request.
struct Module12Choice {
    int32_t id = 0;
    int32_t option = 0;
    int32_t autoBuy = 0;
    bool operator==(const Module12Choice&) const = default;
};

// The item use request: the item id as a decimal text or a number, and the count.
struct Module12ItemUse {
    engine::Value id;
    int32_t count = 0;
};

struct Module12Notes {
    static constexpr framework::NotificationDef<> RequestList{"Module12Note.RequestList"};
    static constexpr framework::NotificationDef<Module12Choice> SelectOption{"Module12Note.SelectOption"};
    static constexpr framework::NotificationDef<Module12Choice> RequestUpgrade{"Module12Note.RequestUpgrade"};
    static constexpr framework::NotificationDef<Module12ItemUse> UseItem{"Module12Note.UseItem"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0985>> ListReceived{
        "Module12Note.ListReceived"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0988>> EntryChanged{
        "Module12Note.EntryChanged"};
    static constexpr framework::NotificationDef<std::shared_ptr<net::Msg0990>> ValuePopup{"Module12Note.ValuePopup"};
};

// The seven stats S2-S8 and the number n of each (its name is text 10490n).
using Module12Stats = std::map<std::string, int32_t>;

class Module12Config {
public:
    static constexpr const char* kStatKeys[7] = {names::kStatA, names::kStatB, names::kStatC, names::kStatD,
                                                 names::kStatE, names::kStatF, names::kStatG};

    // The main table (kept once it is a JSON object) and the rule table
    // (taken anew on every call).
    static const framework::JsonValue* Table();
    static const framework::JsonValue* RuleTable();
    // 1-based group holding the id; 0 in none. A groups node that is not a
    // list of lists throws std::runtime_error.
    static int32_t GroupIndexOf(int32_t id);
    // The id is listed for the own character's current step.
    static bool IsUnlocked(int32_t id);
    // The bonus text of the entry's star (current) or of its next star.
    static std::string BuildBonusText(const Module12Entry& entry, bool current);
    static int32_t IntAt(const std::string& path);
    static void ResetForTests();

    // --- the panels' stat operations
    static Module12Stats GetStats(const Module12Entry& entry, int32_t level);
    static Module12Stats StatDeltas(const Module12Entry& entry);
    static std::string FormatStats(const Module12Stats& stats, bool named);
    static std::string StatName(int32_t n, bool named);
    // The power score with the own character's two coefficients.
    static int32_t Score(const Module12Stats& stats, double factorA, double factorB);
    static int32_t Score(const Module12Stats& stats);
    // The cost path's int for the entry's option and level and the last part.
    static int32_t CostAt(const Module12Entry& entry, const char* part);
    static const char* OptionKey(int32_t option);
};

// What Module12 needs of modules built elsewhere; the default (none
// installed) logs.
class IModule12Hooks {
public:
    static constexpr const char* kServiceName = "features::IModule12Hooks";
    virtual ~IModule12Hooks() = default;
    // The entry detail panel with the offered item and the action caption;
    // onAction runs on the panel's action, onClosed when it closes without it.
    virtual void ShowOffer(const std::string& itemId, const std::string& caption, engine::Callback<void()> onAction,
                           engine::Callback<void()> onClosed);
};
IModule12Hooks& Module12Hooks();

}  // namespace features
