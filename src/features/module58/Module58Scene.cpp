/*
 * Sets up a test scene for Module58's window. BuildModule58Scene prepares the item table, puts a
 * small socket configuration in place of Module62's table, opens the window and leaves a reply
 * hook that taps a made-up worn item. RegisterModule58Scenes enters the scene under its name.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/items/ItemFeatureLinks.h"
#include "features/items/StatKeys.h"
#include "features/module58/Module58.h"
#include "features/module58/Module58Names.h"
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

void BuildModule58Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    // Twelve rows, counted from 0: row 4 asks for an upgrade, row 5 for a grade and row 6 for
    // level 40, above the worn item's 30.
    features::Module62Data::Table = std::make_shared<framework::JsonValue>(framework::Json::Deserialize(
        R"({"socketing":{"levels":[{},{},{},{},{"upgrade":5},{"grade":3},{"level":40},{},{},{},{},{}]}})"));
    Open(n::kModule58WindowName);
    FeatureSceneTicker::reply = [] {
        auto worn = ItemWindowSceneItem("200501", 2, 2, 0);
        worn->level = 30;
        worn->extraListA = {{260100101, 7}, {260100201, 8}};
        worn->extraListB = {{260100301, 9}};
        framework::Send(ui::ItemIconCell::ItemTapped, features::ItemFeatureItem(worn));
    };
}

}  // namespace

void RegisterModule58Scenes() {
    engine::SceneManager::RegisterScene("Module58", BuildModule58Scene,
                                        "Module58's window with a worn item and three gems set in it");
}

}  // namespace features
