/*
 * Registers a test scene that opens Module06's window and plays the server's part with a fixed
 * state.
 */
#include "engine/scene/Scene.h"
#include "features/module06/Module06.h"
#include "features/module06/Module06Data.h"
#include "features/module06/Module06Names.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule06Scene() {
    Prepare({n::kModule06FeatureName, ui::ItemUtil::kItemTable});
    Open(n::kModule06WindowName);
    // The fields are filled before Changed goes out, so its listeners read the new state. Two days
    // are claimed, the third is claimable and five are not reached, so FindDayToShow returns index
    // 2.
    FeatureSceneTicker::reply = [] {
        features::Module06Data& d = features::Module06Data::Instance();
        d.count = 3;
        d.statuses = {2, 2, 1, 0, 0, 0, 0, 0};
        d.active = true;
        d.startTime = 1700000000;
        framework::Send(features::Module06Note::Changed);
    };
}

}  // namespace

void RegisterModule06Scenes() {
    engine::SceneManager::RegisterScene("Module06", BuildModule06Scene,
                                        "Module06's window with three of eight steps done and the activity running");
}

}  // namespace features
