/*
 * Registers a scene that opens a window on invented data. The builder creates a local player, puts
 * two players in the list 1 that belongs to it, opens the window and then leaves a hook that
 * listens on the main channel and sends the list notification when the event arrives.
 */
#include <cstdint>
#include <memory>
#include <tuple>

#include "engine/scene/Scene.h"
#include "features/module75/Module75.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "ui/globals/GameGlobals.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module75's window on its first page: two players of list 1 (one of them
// away); the list notification comes once the page has built its list.
void SendModule75List1Changed() { framework::Send(features::Module75Note::List1Changed); }

void BuildModule75Scene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 500;
    framework::DataManager::Instance().LocalPlayer = own;
    ui::GameGlobals::Switch23 = true;
    // The state belongs to the local player object, so that player has to exist first; the
    // reference writes straight into its list.
    features::Module75State& state = features::Module75StateOf(*own);
    const std::tuple<int64_t, const char*, int32_t, int32_t, bool> players[] = {{11, "雪见", 45, 2, true},
                                                                                {12, "云天河", 1203, 3, false}};
    for (const auto& [id, name, level, icon, active] : players) {
        auto r = std::make_shared<framework::Module75Data>();
        r->Id = id, r->Name = name, r->Level = level, r->IconIndex = icon, r->Active = active, r->Value12 = 3;
        state.list1.push_back(r);
    }
    // Opened after the list is filled, so the window can find both players from the start.
    Open(n::kModule75WindowName);
    FeatureSceneTicker::reply = [] {
        framework::EventChannels::Get("main")->AddListener(10, 1,
                                                           framework::ChannelListener(&SendModule75List1Changed));
    };
}

}  // namespace

// Hands over the builder as a function; nothing here calls it directly.
void RegisterModule75Scenes() {
    engine::SceneManager::RegisterScene("Module75", BuildModule75Scene,
                                        "Module75's window on its first page: two players of list 1, one of them away");
}

}  // namespace features
