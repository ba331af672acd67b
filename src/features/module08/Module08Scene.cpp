/*
 * Registers a test scene that opens the ranking list window with a made-up own character and feeds
 * it three rows through the ListData note.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module08/Module08.h"
#include "features/module08/Module08Data.h"
#include "features/module08/Module08Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module08's ranking list with three rows, the own one green.
void BuildModule08Scene() {
    Prepare({n::kModule08ConfigTable});
    auto player = std::make_shared<framework::LocalPlayerData>();
    // The same text as the name in the first row below, the row the scene shows as the own one.
    player->ExtraText = "云天行";
    framework::DataManager::Instance().LocalPlayer = player;
    Open(n::kModule08ListWindowName);
    // The rows are not sent while the scene is built but from this callback, which makes a fresh
    // table on each call.
    FeatureSceneTicker::reply = [] {
        features::Module08ListTable table;
        table[n::kModule08ListKey] = {{1, "云天行", 900, 12}, {2, "雪见", 850, 9}, {3, "龙葵", 720, 4}};
        framework::Send(features::Module08Note::ListData, table);
    };
}

}  // namespace

void RegisterModule08Scenes() {
    engine::SceneManager::RegisterScene("Module08", BuildModule08Scene,
                                        "Module08's ranking list with three rows, the own one green");
}

}  // namespace features
