/*
 * Sets up three scenes that show Module46's views with fixed numbers and registers each builder
 * under a name. Each builder calls Prepare first and then brings up its view. The board and the
 * panel get their numbers straight as arguments, while the window reads the shared Module46Data,
 * so its scene fills that data in a reply and announces it with StateChanged, which the window's
 * mediator picks up.
 */
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module46/Module46.h"
#include "features/module46/Module46Data.h"
#include "features/module46/Module46Names.h"
#include "features/module46/Module46Outcome.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule46Scene() {
    Prepare({});
    if (features::Module46CounterBoard* board = features::Module46CounterBoard::Instance())
        board->ShowValues(30, 45, -12);
}

void BuildModule46WindowScene() {
    Prepare({});
    Open(n::kModule46WindowName);
    // The data is filled inside the reply, not here, because StateChanged only reaches the window
    // once its mediator is registered.
    FeatureSceneTicker::reply = [] {
        using features::Module46Data;
        Module46Data::headerNumber = 3;
        Module46Data::remainingCount = 2;
        Module46Data::cooldownSeconds = 40;
        Module46Data::refreshSeconds = 600;
        const char* names[] = {"云天行", "龙葵"};
        // The window pads this list to four and reverses it in place, so a reply that runs again
        // has to start from an empty list.
        Module46Data::players.clear();
        for (int32_t i = 0; i < 2; ++i) {
            features::Module46PlayerEntry entry;
            // The first player gets value 4, id 9 and numberC 7, the second value 3, id 8 and
            // numberC 8.
            entry.value = 4 - i;
            entry.entityId = 9 - i;
            entry.name = names[i];
            entry.numberC = 7 + i;
            Module46Data::players.push_back(entry);
        }
        Module46Data::entries = {{30, 0, true, "雪见", 5, false}, {90, 2, false, "紫萱", 3, true}};
        framework::Send(features::Module46Note::StateChanged);
    };
}

void BuildModule46ResultScene() {
    Prepare({});
    features::Module46ResultPanel::Instance()->Show(false, 120, 340, 7, 0, 9, 50001);
}

}  // namespace

void RegisterModule46Scenes() {
    engine::SceneManager::RegisterScene("Module46", BuildModule46Scene, "Module46's counter board with three values");
    engine::SceneManager::RegisterScene("Module46Window", BuildModule46WindowScene,
                                        "Module46's window with two players and two entries");
    engine::SceneManager::RegisterScene("Module46Result", BuildModule46ResultScene,
                                        "Module46's result panel with its values on map 50001");
}

}  // namespace features
