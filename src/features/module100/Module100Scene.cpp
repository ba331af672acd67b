/*
 * Registers a scene named Module100 that opens the window on made-up data instead of a server's.
 * The builder names the tables it needs, sets an own character, opens the window and leaves a
 * function in FeatureSceneTicker::reply. When run, that function fills Module100Data first and
 * sends the notification last, because the window reads the data while handling it.
 */
#include <memory>
#include <utility>

#include "engine/scene/Scene.h"
#include "features/module100/Module100.h"
#include "features/module100/Module100Data.h"
#include "features/module100/Module100Names.h"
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

// Module100's window on its second stage (level 9); the stages arrive on
// frame 3.
void BuildModule100Scene() {
    Prepare({n::kModule100Table, ui::ItemUtil::kItemTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 500;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule100WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module100Data::SelectedStage = 2;
        features::Module100Data::Entries.clear();
        // Entries go in by stage order, since the window looks for stage n at index n - 1: stage 2
        // must be Entries[1].
        for (auto [stage, level] : {std::pair{1, 0}, std::pair{2, 9}}) {
            auto entry = std::make_shared<features::Module100Entry>();
            entry->Stage = stage;
            entry->Level = level;
            entry->Progress = 40;
            features::Module100Data::Entries.push_back(entry);
        }
        framework::Send(features::Module100Note::InfoUpdated);
    };
}

}  // namespace

void RegisterModule100Scenes() {
    engine::SceneManager::RegisterScene("Module100", BuildModule100Scene,
                                        "Module100's window on its second stage at level 9");
}

}  // namespace features
