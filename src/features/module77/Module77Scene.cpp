/*
 * Registers a test scene that opens the Module77 window and later feeds it two fixed entries
 * through the ticker's reply.
 */
#include "engine/scene/Scene.h"
#include "features/module77/Module77.h"
#include "features/module77/Module77Data.h"
#include "features/module77/Module77Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module77's window; its two entries arrive on frame 3.
void BuildModule77Scene() {
    Prepare({});
    Open(n::kModule77WindowName);
    FeatureSceneTicker::reply = [] {
        // The first entry is claimable with 5 of 30 remaining, the second not yet open. They are
        // stored before Updated goes out, so listeners read the new values.
        features::Module77Data::entries = {{1, 5, 30, 0}, {0, 0, 30, 2}};
        framework::Send(features::Module77Note::Updated);
    };
}

}  // namespace

void RegisterModule77Scenes() {
    engine::SceneManager::RegisterScene("Module77", BuildModule77Scene, "Module77's window with its two entries");
}

}  // namespace features
