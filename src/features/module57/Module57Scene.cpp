/*
 * Sets up a development scene for one window: it puts the item table and a small configuration in
 * place, opens the window, and leaves two item taps to be sent when the ticker's reply is called.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/items/ItemFeatureLinks.h"
#include "features/items/StatKeys.h"
#include "features/module57/Module57.h"
#include "features/module57/Module57Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/Json.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::ItemWindowSceneItem;
using scenes::Open;
using scenes::Prepare;

void BuildModule57Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    features::Module62Data::Table = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"module57":{"costItem":"100303","help":"help"}})"));
    Open(n::kModule57WindowName);
    // Only stored here, not run. The taps travel as ItemTapped notifications, so the scene chooses
    // its items through messages and never touches the window's state itself.
    FeatureSceneTicker::reply = [] {
        framework::Send(ui::ItemIconCell::ItemTapped,
                        features::ItemFeatureItem(ItemWindowSceneItem("100301", 3, 2, 4)));
        framework::Send(ui::ItemIconCell::ItemTapped,
                        features::ItemFeatureItem(ItemWindowSceneItem("100302", 5, 2, 0)));
    };
}

}  // namespace

void RegisterModule57Scenes() {
    engine::SceneManager::RegisterScene("Module57", BuildModule57Scene, "Module57's window with two items chosen");
}

}  // namespace features
