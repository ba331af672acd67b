/*
 * Registers a test scene that opens the Module17 window and, in place of a server's answer, sends
 * it a fixed state through the scene ticker's reply.
 */
#include "engine/scene/Scene.h"
#include "features/module17/Module17.h"
#include "features/module17/Module17Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule17Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule17WindowName);
    FeatureSceneTicker::reply = [] {
        // The value is one short of the target, 99 of 100, and only the first of the three entries
        // has marker 1.
        features::Module17State state{100, 99, {{200001, 1, 0, 0, 1}, {200002, 2, 0, 0, 0}, {200003, 3, 0, 0, 0}}};
        framework::Send(features::Module17Notes::StateUpdated, state);
    };
}

}  // namespace

void RegisterModule17Scenes() {
    engine::SceneManager::RegisterScene("Module17", BuildModule17Scene,
                                        "Module17's window with three rewards, the first claimable");
}

}  // namespace features
