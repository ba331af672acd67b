/*
 * Registers a scene named ModelViewer that supplies the server's state itself. Its builder puts a
 * local player and the item table in place, opens the window and leaves a reply function that
 * posts a made-up state as StateReceived when called.
 */
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/scene/Scene.h"
#include "features/items/ItemRecords.h"
#include "features/modelviewer/ModelViewer.h"
#include "features/modelviewer/ModelViewerNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// The model viewer with seven entries (six cells), a featured item and the
// action on; the class model and its backdrop load from the development data.
void BuildModelViewerScene() {
    UseDevBundles();
    auto player = std::make_shared<framework::LocalPlayerData>();
    player->Field6 = 1;
    framework::DataManager::Instance().LocalPlayer = player;
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModelViewerWindowName);
    // The table is built inside the function and nothing is captured, so each call sends a full
    // state even though the list and the table are moved away.
    FeatureSceneTicker::reply = [] {
        features::ModelViewerEntries list;
        // The last pass, i = 6, adds {6, 200007, 7, 0}, one record more than the window has cells.
        for (int32_t i = 0; i < 7; ++i) list.push_back({i, 200001 + i, i + 1, 0});
        features::BodyTable table;
        table[n::kModelViewerRecordKey] = features::ModelViewerEntry{9, 200001, 0, 0};
        table[n::kModelViewerFlagKey] = int32_t(1);
        table[n::kModelViewerEntriesKey] = std::move(list);
        framework::Send(features::ModelViewerNote::StateReceived, std::move(table));
    };
}

}  // namespace

void RegisterModelViewerScenes() {
    engine::SceneManager::RegisterScene(
        "ModelViewer", BuildModelViewerScene,
        "the model viewer with seven entries, a featured item and the class model on its backdrop");
}

}  // namespace features
