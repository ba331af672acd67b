/*
 * Fills Module51Data with a game in progress, opens the main window on it and registers this
 * builder with the scene manager under a name. The data has to be set before the window opens,
 * because the window's Build reads it to decide between the option choice and the running game.
 */
#include "engine/scene/Scene.h"
#include "features/module51/Module51.h"
#include "features/module51/Module51Data.h"
#include "features/module51/Module51Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module51's catch game in its second round, as a running game reopens.
void BuildModule51Scene() {
    Prepare({});
    features::Module51Data::infoOpened = true;
    // Any number but 0 makes the window resume the game; 0 would show the option choice.
    features::Module51Data::chosenOption = 2;
    features::Module51Data::round = 2;
    features::Module51Data::roundCount = 5;
    features::Module51Data::countA = 7;
    features::Module51Data::countB = 3;
    features::Module51Data::countC = 12;
    features::Module51Data::total = 480;
    Open(n::kModule51WindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module51Note::Refresh); };
}

}  // namespace

void RegisterModule51Scenes() {
    engine::SceneManager::RegisterScene("Module51", BuildModule51Scene,
                                        "Module51's catch game in its second round of five");
}

}  // namespace features
