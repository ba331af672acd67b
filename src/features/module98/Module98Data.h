// Module98, the own character's level feature, as the other modules see
// it: the last status record (Module98Record in Module98State), the pending
// item claim, the module's configuration table (Module98Data), the own
// level kept on the character's record and the module's notifications.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/module21/Module21PayNotes.h"
#include "features/module98/Module98Names.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"

namespace features {

// A level's rewards: the reward records' item id, amount and state, the
// level id and whether the level counts as claimed (0: not yet).
struct Module98Reward {
    int32_t Index = 0;
    int32_t ItemId = 0;
    int32_t Amount = 0;
    int32_t State = 0;
};
struct Module98LevelRewards {
    std::vector<Module98Reward> Rewards;
    int32_t LevelId = 0;
    int32_t RewardState = 0;
};

// One status reply (Msg0185).
struct Module98Record {
    int32_t level = 0;
    int32_t spare = 0;
    int32_t value2 = 0, value3 = 0, value4 = 0, value5 = 0, value6 = 0;
    int32_t value11 = 0;
    // Needed for the next level; below 1 when no further level exists.
    int32_t required = 0;
    int32_t current = 0;
    std::vector<Module98LevelRewards> levelRewards;
};

// An item record of the item list (item id, level id).
struct Module98Item {
    int32_t ItemId = 0;
    int32_t LevelId = 0;
    bool operator==(const Module98Item&) const = default;
};

// A level row offered for exchange: its value and its cost (kind, amount),
// when it has one.
struct Module98ExchangeRow {
    int32_t Value = 0;
    std::optional<Module98Item> Cost;  // ItemId: the cost kind, LevelId: the amount
};

class Module98State {
public:
    static inline std::shared_ptr<const Module98Record> current;
    static inline bool active = false;
    // The level id of the last item claim and copies of its item records.
    static inline int32_t pendingLevel = -1;
    static inline std::optional<std::vector<Module98Item>> pendingItems;
    // Written by the main screen before it opens the window; reset on close.
    static inline int32_t presetLevel = -1;

    static void ResetForTests();
};

// The module's configuration table (the module name), asked for until it
// is there.
class Module98Data {
public:
    static const framework::JsonValue* GetTable();
    static void ResetForTests() { table.reset(); }

private:
    static inline std::shared_ptr<const framework::JsonValue> table;
};

// The own character's Module98 level, kept on its record.
struct Module98OwnLevel {
    int32_t Level = 0;
};
inline int32_t& Module98LevelOf(framework::PlayerData& player) { return player.Modules.Get<Module98OwnLevel>().Level; }

// The display number of a level id: 100 -> 1, 109 -> 10, 0 stays 0.
inline int32_t Module98DisplayNumber(int32_t levelId) { return levelId == 0 ? 0 : levelId % 100 + 1; }

struct Module98Note {
    // Requests (the command's six). The request-all is the pay window's
    // level record request.
    static constexpr framework::NotificationDef<int32_t> ClaimLevel{names::kModule98ClaimLevelNote};
    static constexpr framework::NotificationDef<int32_t> ChooseValue{names::kModule98ChooseValueNote};
    static constexpr framework::NotificationDef<> Fourth{names::kModule98FourthNote};
    static constexpr framework::NotificationDef<int32_t> ClaimItems{names::kModule98ClaimItemsNote};
    static constexpr framework::NotificationDef<int32_t> Sixth{names::kModule98SixthNote};
    // What the proxy and the cells tell the window and the main screen.
    // The status record's arrival is PayNotes::Module98Status (the top-up
    // window starts its payment on it).
    static constexpr framework::NotificationDef<int32_t> Level{names::kModule98LevelNote};
    static constexpr framework::NotificationDef<> LevelUp{names::kModule98LevelUpNote};
    static constexpr framework::NotificationDef<int32_t> FocusLevel{names::kModule98FocusLevelNote};
    static constexpr framework::NotificationDef<std::vector<Module98Item>> ItemList{names::kModule98ItemListNote};
    static constexpr framework::NotificationDef<> ItemsClaimed{names::kModule98ItemsClaimedNote};
    static constexpr framework::NotificationDef<> RewardsClaimable{names::kModule98RewardsClaimableNote};
    static constexpr framework::NotificationDef<> RewardsClaimed{names::kModule98RewardsClaimedNote};
    static constexpr framework::NotificationDef<> NoOp{names::kModule98NoOpNote};
    // A level row to exchange (no sender in this client yet).
    static constexpr framework::NotificationDef<Module98ExchangeRow> ExchangeRequest{
        names::kModule98ExchangeRequestNote};
};

// What Module98 calls in modules not reached from here. Fallback: nothing.
class IModule98Neighbours {
public:
    static constexpr const char* kServiceName = "features::IModule98Neighbours";
    virtual ~IModule98Neighbours() = default;
    // After a level-up: Module15's update, when Module15 asks for it.
    virtual void AfterLevelUp() {}
    // The window opens: the model viewer's models hidden, the configured
    // windows that are open closed, the scene's touch collider off.
    virtual void WindowOpening() {}
    // The window closes: the model viewer's models shown again (whether or
    // not the window was open), then, for an open window, the scene's touch
    // collider on again.
    virtual void WindowClosing() {}
    virtual void WindowClosed() {}
    // The own character's amount that an exchange is paid with.
    virtual int64_t ExchangeAmount() { return 0; }
};

}  // namespace features
