/*
 * Registers two development scenes that open Module28's windows on data made here. Each builder
 * prepares bundles, tables and a fresh player, clears the module's shared state, opens its window
 * and then leaves a function in FeatureSceneTicker::reply. That function sends the notification a
 * reply would cause, so the window fills through its usual path. Both builders write the same
 * static reply, so the scene built last decides which data is sent.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module28/Module28.h"
#include "features/module28/Module28Names.h"
#include "features/module28/Module28State.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg0959.h"
#include "net/messages/Msg0960.h"
#include "net/messages/Msg1149.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;

// Module28's first list as its reply would bring it.
std::shared_ptr<net::Msg0960> Module28SampleList() {
    auto m = std::make_shared<net::Msg0960>();
    m->level = 3;
    m->progress = 150;
    m->inUseId = 2002;
    // 90061 seconds is 1 day, 1 hour, 1 minute and 1 second, so no unit of the countdown is zero.
    // The flagged entry, 2002, is also the one in inUseId; keep the two in step.
    const std::vector<std::tuple<int32_t, int64_t, bool>> owned{
        {2001, 0, false}, {2002, 0, true}, {2004, 90061, false}};
    for (const auto& [id, seconds, flag] : owned) {
        auto& e = m->entries.emplace_back(std::make_unique<net::Msg1149>());
        e->entryId = id;
        e->secondsLeft = seconds;
        e->flag = flag;
    }
    return m;
}

// The development bundles, skin, texts and the tables named, a new own
// character and the loader ticking each frame.
void PrepareModule28Scene(const std::vector<std::string>& tables) {
    scenes::UseDevBundles();
    scenes::Prepare(tables);
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
}

void BuildModule28Scene() {
    PrepareModule28Scene({n::kModule28Table, ui::ItemUtil::kItemTable});
    features::Module28State::ResetForTests();
    Open(n::kModule28WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module28Note::FirstList, Module28SampleList()); };
}

void BuildModule28SecondScene() {
    PrepareModule28Scene({n::kModule28Table, ui::ItemUtil::kItemTable});
    features::Module28State::ResetForTests();
    Open(n::kModule28SecondWindowName);
    FeatureSceneTicker::reply = [] {
        auto state = std::make_shared<net::Msg0959>();
        // At level 37 seven pips light and positions 1 to 4 are unlocked (37 / 10 + 1 = 4), so
        // entry 1002, position 2, can be shown as in use.
        state->level = 37;
        state->progress = 300;
        state->progressMax = n::kModule28ProgressMax;
        state->chosenId = 1002;
        framework::Send(features::Module28Note::SecondState, state);
    };
}

}  // namespace

void RegisterModule28Scenes() {
    engine::SceneManager::RegisterScene("Module28", BuildModule28Scene,
                                        "Module28's first window with three owned entries, one counting down");
    engine::SceneManager::RegisterScene("Module28Second", BuildModule28SecondScene,
                                        "Module28's second window at level 37 with an entry chosen");
}

}  // namespace features
