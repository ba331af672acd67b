// Module05's task board data: the configured tasks (page, name, target text
// and one reward a stage) and the server's task states in display order.
// The main screen's proxy fills the states from the task list message and
// reads the claimable flag for its entry badge; Module05's window shows them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/resources/Json.h"

namespace framework {
class ItemData;
}
namespace net {
class Msg1093;
}
namespace uikit {
class UIAtlasSprite;
}

namespace features {

struct Module05Task {
    int32_t id = 0;
    int32_t page = 0;
    std::string name;
    std::string description;
    // One reward a stage, keyed by the stage's target in decimal.
    std::map<std::string, std::shared_ptr<framework::ItemData>> rewards;
};

struct Module05TaskState {
    static constexpr int32_t kInProgress = 0, kClaimable = 1, kDone = 2;

    int32_t id = 0;
    int32_t progress = 0;
    int32_t target = 0;
    int32_t claimable = 0;
    int32_t finished = 0;

    // Done when finished and not claimable; claimable when claimable; else in progress.
    int32_t DisplayState() const;
};

class Module05Config {
public:
    static Module05Config& Instance();

    std::shared_ptr<const framework::JsonValue> table;
    // Unset without a configuration table.
    std::optional<std::map<std::string, Module05Task>> tasks;
    std::vector<Module05TaskState> states;

    void Parse();
    const Module05Task* TaskOf(int32_t id) const;
    static Module05TaskState MakeState(const net::Msg1093& m);
    // Claimable first, then in progress, then done; each group keeps its order.
    static void SortStates(std::vector<Module05TaskState>& list);
    std::vector<Module05TaskState> GetStatesOfPage(int32_t page) const;
    // Some state claimable, on the page (-1: on any page).
    bool HasClaimable(int32_t page) const;
    // The task's icon (task 1's for an id outside 1-35) from the first shared
    // atlas that holds it.
    static void SetTaskIcon(uikit::UIAtlasSprite* sprite, int32_t taskId);
    static const char* IconName(int32_t taskId);

    // The next Instance reads the configuration again (tests).
    static void ResetForTests();

private:
    Module05Config();
};

}  // namespace features
