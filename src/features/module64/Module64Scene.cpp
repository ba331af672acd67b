/*
 * Sets up a test scene that shows Module64's window without a server. It fills the configuration,
 * the item table and the local player first, opens the window, and leaves a callback that sends
 * the two result notifications in the proxy's place.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/items/StatKeys.h"
#include "features/module64/Module64.h"
#include "features/module64/Module64Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module64's window on a worn item: two rows in force and one rolled set,
// arriving on frame 3 as their replies would.
void BuildModule64Scene() {
    Prepare({});
    // The cost row is named by the item's quality above minLevel: quality 5 less 3 gives "cost2".
    // Changing either number needs a matching row here.
    features::Module62Data::Table = std::make_shared<framework::JsonValue>(framework::Json::Deserialize(
        R"({"module64": {"minLevel": 3, "progressMax": 100, "cost2": {"id": "200100", "count": 2}}})"));
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                         framework::Json::Deserialize(R"({"300101": {"type": 3}})"));
    auto item = std::make_shared<framework::GeneralItemData>();
    // The same id stands in the item table above and in both notifications below.
    item->IdText = "300101";
    item->quality = 5;
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->ItemsA[3] = item;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule64WindowName);
    FeatureSceneTicker::reply = [] {
        // One set of two rows, in mode 0 with progress 40; the rolled result that follows raises
        // progress to 50 of 100.
        features::Module64ItemInfoBody info{300101, 0, 40, {{{5, 0, 120, 4, 0}, {6, 2, 30, 2, 0}}}};
        framework::Send(features::Module64Note::ItemInfo, info);
        features::Module64RerollResultBody rolled;
        rolled.itemId = 300101;
        rolled.progress = 50;
        rolled.rows = {{{0, 1, 90, 3, 0}, {0, 3, 15, 5, 0}}};
        framework::Send(features::Module64Note::RerollResult, rolled);
    };
}

}  // namespace

void RegisterModule64Scenes() {
    engine::SceneManager::RegisterScene("Module64", BuildModule64Scene,
                                        "Module64's window with a worn item: two rows in force and one rolled set");
}

}  // namespace features
