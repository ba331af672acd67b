// The current match's two-side result that Module68 and Module46 fill and
// the main screen's arena display reads: three header values and, per
// side, its id, name, four values and two bars (value and maximum). Beside
// it Module68's shared state: the match log (newest first), the arena
// entity's id, and the arena switch that runs on map entry and at a match
// start. Main thread only; nothing here is ever reset during a run.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Value.h"
#include "features/module65/Module65Names.h"
#include "features/names/FeatureNames.h"
#include "framework/mvc/Notifications.h"

namespace features {

struct Module68Result {
    struct Side {
        int64_t Id = 0;
        std::string Name;
        int32_t ValueA = 0, ValueB = 0;
        int32_t BarA = 0, BarAMax = 0, BarB = 0, BarBMax = 0;
        int32_t ValueC = 0, ValueD = 0;
    };
    int32_t Head1 = 0, Head2 = 0, Head3 = 0;
    Side First, Second;
};

// A key-value body of Module68 (a log record, a ranking page, the
// activity state), keyed by the Module68Keys names.
using Module68Body = std::map<std::string, engine::Value>;

// What the arena switch asks of Module68's windows (Module68 installs it;
// none installed: there is no window to close or show).
class IModule68Windows {
public:
    static constexpr const char* kServiceName = "features::IModule68Windows";
    virtual ~IModule68Windows() = default;
    // The window and the countdown window closed, each when it is open.
    virtual void CloseForArena() = 0;
    // The window made when there is none, and shown.
    virtual void ShowWindow() = 0;
};

struct Module68Data {
    // Every log record of the run, newest first.
    static inline std::vector<Module68Body> Log;
    // The arena entity's id, removed from the scene on every switch: the
    // entity table keeps it when an entity changes its id on the arena map.
    static inline int64_t ArenaEntityId = 0;
    // None until a match reply makes one; replaced or updated, never reset.
    static inline std::shared_ptr<Module68Result> CurrentResult;
    // The current result, made when there is none.
    static Module68Result& EnsureResult() {
        if (!CurrentResult) CurrentResult = std::make_shared<Module68Result>();
        return *CurrentResult;
    }
    static void AddLogEntry(Module68Body record);
    // The arena switch: on the arena map with a match the feature's windows
    // close, the main screen gives way to the arena display and the own
    // character (and what it carries) turns towards the middle; anywhere
    // else the main screen comes back. On the window's map the window opens.
    static void UpdateForMap();
    static void ResetForTests();
};

// The battle bar of the HUD is redrawn (bars) or bound again (names and
// sides) from the current result; the first is also the bar update of
// Module68's own match replies.
struct Module68Note {
    static constexpr framework::NotificationDef<> ResultNumbersSet{names::kHudCompactBarRefreshNote};
    static constexpr framework::NotificationDef<> ResultSidesSet{names::kHudCompactBarRebuildNote};
    // The HUD's bottom parts slid out (false, on the arena with a match) or
    // in (true, elsewhere), the arena entry (the HUD's battle-bar timer: a
    // shown battle bar starts its countdown), and the HUD hidden for the
    // battle bar and shown again.
    static constexpr framework::NotificationDef<bool> MainScreenSwitch{names::kHudMainToggleNote};
    static constexpr framework::NotificationDef<> ArenaEntered{names::kHudCompactBarTimerNote};
    static constexpr framework::NotificationDef<> HideMainParts{names::kHudHideNote};
    static constexpr framework::NotificationDef<> ShowMainParts{names::kHudShowNote};

    // Module68's requests (the command's; the two pages carry the page)...
    static constexpr framework::NotificationDef<> Join{Module68Notes::Join};
    static constexpr framework::NotificationDef<> RequestEnter{Module68Notes::RequestEnter};
    static constexpr framework::NotificationDef<> RequestState{Module68Notes::RequestState};
    static constexpr framework::NotificationDef<int32_t> RankPage{Module68Notes::RankPage};
    static constexpr framework::NotificationDef<int32_t> GroupRankPage{Module68Notes::GroupRankPage};
    static constexpr framework::NotificationDef<> Opened{Module68Notes::Opened};
    static constexpr framework::NotificationDef<> Closed{Module68Notes::Closed};
    static constexpr framework::NotificationDef<> InfoPageShown{Module68Notes::InfoPageShown};
    // ... and its replies' (the mediator's).
    static constexpr framework::NotificationDef<> Joined{Module68Notes::Joined};
    static constexpr framework::NotificationDef<> Entered{Module68Notes::Entered};
    static constexpr framework::NotificationDef<> StateChanged{Module68Notes::StateChanged};
    static constexpr framework::NotificationDef<Module68Body> RankPageArrived{Module68Notes::RankPageArrived};
    static constexpr framework::NotificationDef<Module68Body> GroupRankPageArrived{Module68Notes::GroupRankPageArrived};
    static constexpr framework::NotificationDef<> LogChanged{Module68Notes::LogChanged};
    static constexpr framework::NotificationDef<Module68Body> ActivityStateArrived{Module68Notes::ActivityStateArrived};
    static constexpr framework::NotificationDef<> ExtraArrived{Module68Notes::ExtraArrived};
};

}  // namespace features
