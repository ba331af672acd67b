/*
 * Registers two development scenes that open Module85's windows on fixed sample data. A builder
 * switches to the development bundles, prepares the configuration tables, opens the window by name
 * and leaves a callback in FeatureSceneTicker::reply, which sends the notification the window
 * fills itself from. The callback is stored rather than run at once, so the window is asked for
 * before its data is sent.
 */
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "features/config/ConfigCache.h"
#include "features/module85/Module85.h"
#include "features/module85/Module85Data.h"
#include "features/module85/Module85Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0838.h"
#include "net/messages/Msg1133.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// Module85's track at level 5 (the first model in use), with its model and
// effects from the development bundles; the progress arrives on frame 3.
void BuildModule85Scene() {
    UseDevBundles();
    Prepare({n::kModule85TableName, features::ConfigCache::kNames[0], ui::ItemUtil::kItemTable});
    Open(n::kModule85WindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(features::Module85Note::ProgressChanged, features::Module85Progress{5, 0, 600000001, 0});
    };
}

// Module85's collection of seven models, three owned, the second active;
// the list arrives on frame 3.
void BuildModule85ModelsScene() {
    UseDevBundles();
    Prepare({n::kModule85TableName, features::ConfigCache::kNames[0], ui::ItemUtil::kItemTable});
    Open(n::kModule85ModelWindowName);
    FeatureSceneTicker::reply = [] {
        // The list is made afresh when the callback runs, so it belongs to the notification and
        // nothing here holds on to it afterwards.
        auto list = std::make_shared<net::Msg0838>();
        list->level = 2;
        list->progressValue = 15;
        list->activeId = 600000002;
        // The ids run from 600000001 to 600000007; i < 3 marks the first three as owned, so the
        // activeId 600000002 belongs to an owned entry.
        for (int32_t i = 0; i < 7; ++i) {
            auto& e = list->models.emplace_back(std::make_unique<net::Msg1133>());
            e->modelId = 600000001 + i;
            e->owned = i < 3;
            e->state = 1;
        }
        framework::Send(features::Module85Note::ModelList, list);
    };
}

}  // namespace

void RegisterModule85Scenes() {
    engine::SceneManager::RegisterScene("Module85", BuildModule85Scene,
                                        "Module85's track at level 5 with its model and effects from the bundles");
    engine::SceneManager::RegisterScene("Module85Models", BuildModule85ModelsScene,
                                        "Module85's collection of seven models, three owned, the second active");
}

}  // namespace features
