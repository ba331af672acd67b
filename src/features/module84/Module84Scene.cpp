#include <memory>

#include "engine/scene/Scene.h"
#include "features/module84/Module84.h"
#include "features/module84/Module84Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0904.h"
#include "net/messages/Msg1140.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// Module84's window for an entry at level 25 with two rewards claimed, its
// stage model from the development bundles; the info arrives on frame 3.
void BuildModule84Scene() {
    UseDevBundles();
    Prepare({n::kModule84TableName, ui::ItemUtil::kItemTable});
    Open(n::kModule84WindowName);
    FeatureSceneTicker::reply = [] {
        auto info = std::make_shared<net::Msg0904>();
        auto& entry = info->entries.emplace_back(std::make_unique<net::Msg1140>());
        entry->entryId = 1;
        entry->level = 25;
        entry->progress = 400;
        info->rewardCount = 2;
        framework::Send(features::Module84Note::InfoReceived, info);
    };
}

}  // namespace

void RegisterModule84Scenes() {
    engine::SceneManager::RegisterScene(
        "Module84", BuildModule84Scene,
        "Module84's window for an entry at level 25 with two rewards claimed, its stage model from the bundles");
}

}  // namespace features
