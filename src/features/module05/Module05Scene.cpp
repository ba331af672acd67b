/*
 * Registers a scene that opens Module05's window on fixed task states.
 */
#include "engine/scene/Scene.h"
#include "features/module05/Module05.h"
#include "features/module05/Module05Config.h"
#include "features/module05/Module05Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule05Scene() {
    Prepare({n::kModule05FeatureName, ui::ItemUtil::kItemTable});
    features::Module05Config& config = features::Module05Config::Instance();
    // Values are id, progress, target, claimable, finished. The rows already stand in display
    // order: 13 claimable, 3 and 28 in progress, 6 and 1 done.
    config.states = {{13, 2, 2, 1, 0}, {3, 2, 5, 0, 0}, {28, 9, 4, 0, 0}, {6, 3, 3, 0, 1}, {1, 1, 1, 0, 1}};
    Open(n::kModule05WindowName);
    // The states are already in the config, so the reply only announces the change.
    FeatureSceneTicker::reply = [] { framework::Send(features::Module05Note::ListChanged); };
}

}  // namespace

void RegisterModule05Scenes() {
    engine::SceneManager::RegisterScene("Module05", BuildModule05Scene,
                                        "Module05's window with five states of its list");
}

}  // namespace features
