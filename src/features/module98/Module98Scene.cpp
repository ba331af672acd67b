/*
 * Registers a scene that shows the window filled with made-up progress. BuildModule98Scene
 * prepares the tables, opens the window and leaves a reply lambda with FeatureSceneTicker. When
 * that runs, it puts a record into Module98State and sends the two notifications the window's
 * mediator listens for.
 */
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module98/Module98.h"
#include "features/module98/Module98Data.h"
#include "features/module98/Module98Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module98's window at level 4 (103) of ten, 320 of 500 towards the next;
// level 2's rewards wait to be claimed and the item list holds items of
// level 2; the status arrives on frame 3.
void BuildModule98Scene() {
    Prepare({n::kModule98Name, ui::ItemUtil::kItemTable});
    Open(n::kModule98Name);
    FeatureSceneTicker::reply = [] {
        auto record = std::make_shared<features::Module98Record>();
        record->level = 103;
        record->required = 500;
        record->current = 320;
        for (int32_t level = 100; level < 110; ++level) {
            features::Module98LevelRewards rewards;
            rewards.LevelId = level;
            // Level 100 gets state 2, level 101 state 1 and the rest 0, so Module98InitialFocus
            // picks 101.
            rewards.RewardState = level < 101 ? 2 : level == 101 ? 1 : 0;
            rewards.Rewards = {{0, 1300102, level - 98, 0}, {1, 1300201, 1, 0}, {2, 1300102, 5, 0}, {3, 1300201, 2, 0}};
            record->levelRewards.push_back(std::move(rewards));
        }
        // The record must be in place before the status goes out, because the window's Refresh
        // reads Module98State::current and not the notification.
        features::Module98State::current = record;
        framework::Send(features::PayNotes::Module98Status);
        framework::Send(features::Module98Note::ItemList,
                        std::vector<features::Module98Item>{{1300102, 101}, {1300201, 101}});
    };
}

}  // namespace

void RegisterModule98Scenes() {
    engine::SceneManager::RegisterScene("Module98", BuildModule98Scene,
                                        "Module98's window at level 4 of ten, level 2's rewards waiting");
}

}  // namespace features
