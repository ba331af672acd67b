/*
 * Registers a scene that shows the external link window with made-up data, without a server. The
 * builder prepares the item table, opens the window and leaves a reply with the scene ticker.
 */
#include "engine/scene/Scene.h"
#include "features/externallink/ExternalLink.h"
#include "features/externallink/ExternalLinkNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildExternalLinkScene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kExternalLinkWindowName);
    // Stored here, not sent: the lambda builds its data afresh and sends DataReady when it is
    // called.
    FeatureSceneTicker::reply = [] {
        features::ExternalLinkData data;
        data.rewards = {{200001, 2, 0}, {200002, 1, 0}, {200003, 5, 0}};
        data.address = "https://game.example.org/event";
        framework::Send(features::ExternalLinkNote::DataReady, data);
    };
}

}  // namespace

void RegisterExternalLinkScenes() {
    engine::SceneManager::RegisterScene("ExternalLink", BuildExternalLinkScene,
                                        "the external link window with its address and three rewards");
}

}  // namespace features
