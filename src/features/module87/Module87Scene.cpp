/*
 * Registers a development scene that shows the Module87 window with made-up data. The builder
 * opens the window and hands the ticker a reply, which fills the shared Module87Data and then
 * sends StateChanged so that the window draws from it.
 */
#include <cstdint>

#include "engine/scene/Scene.h"
#include "features/module87/Module87.h"
#include "features/module87/Module87Data.h"
#include "features/module87/Module87Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module87's ring with twelve prizes and its clock; the state arrives on frame 3.
void BuildModule87Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule87WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module87Data& d = features::Module87Data::Instance();
        d.value1 = 1700000000;
        d.value2 = 1700086400;
        // 3725 seconds is 1:02:05, so the clock shows an hours digit and both colons.
        d.countdown = 3725;
        d.prizes.clear();
        // Four item ids, 100301 to 100304, repeat round the twelve cells.
        for (int32_t i = 0; i < 12; ++i) d.prizes.push_back({i, 100301 + i % 4, i + 1, 0});
        d.bigNumber = 305;
        d.price = 20;
        d.cooldown = 90;
        framework::Send(features::Module87Note::StateChanged);
    };
}

}  // namespace

void RegisterModule87Scenes() {
    engine::SceneManager::RegisterScene("Module87", BuildModule87Scene,
                                        "Module87's ring with twelve prizes and its clock");
}

}  // namespace features
