/*
 * Registers a scene that shows Module63's window with a chosen item and no real server. The
 * builder sets up a local player, balances and two configuration tables, opens the window, and
 * leaves a reply that taps an item into it. The tables have to be in place before the window
 * opens, since its Build reads them once and stops early without one.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/items/ItemWindowShared.h"
#include "features/module63/Module63.h"
#include "features/module63/Module63Names.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0041.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module63's cost rows and three tiers of one item.
constexpr const char* kModule63SceneTable = R"({"module63": {"minLevel": 20, "minGrade": 5, "rows": [
    {"level": 30, "material": [[], [[{"item": 200004, "count": 2}, {"item": 200008, "count": 1}]]],
     "money": [[], [1200]]}]}})";

// 100102 is 100101 plus one, which is how the window finds the next tier, and 200004 and 200008
// are the materials named in the cost rows.
constexpr const char* kModule63SceneItems = R"({
    "100101": {"name": "青锋剑", "quality": 5, "level": 30, "type": 1, "statA": 120, "statC": 15,
               "statA1": 100, "statA2": 140},
    "100102": {"name": "青锋剑+", "quality": 5, "level": 31, "type": 1, "statA": 150, "statC": 18,
               "statA1": 130, "statA2": 170},
    "200004": {"name": "玄铁", "quality": 2}, "200008": {"name": "金砂", "quality": 3}})";

void BuildModule63Scene() {
    Prepare({});
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    net::Msg0041 balances;
    balances.value1 = 120;
    balances.value3 = 5000;
    balances.value4 = 800;
    scenes::ServerSendsBalances(balances);
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                         framework::Json::Deserialize(kModule63SceneTable));
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                         framework::Json::Deserialize(kModule63SceneItems));
    Open(n::kModule63WindowName);
    // The tap is stored as a reply instead of being sent here, so the builder itself returns with
    // no item chosen.
    FeatureSceneTicker::reply = [] {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->Fill("100101");
        item->itemName = "青锋剑";
        item->quality = 5;
        // Level 30 matches the only cost row; quality 5 and part 1 pick lists 5 - 4 = 1 and 1 - 1
        // = 0, so the window shows two materials and 1200 money.
        item->level = 30;
        item->part = 1;
        item->Container = 1;
        item->Index = 1;
        framework::Send(ui::ItemIconCell::ItemTapped, features::ItemDataPtr(item));
    };
}

}  // namespace

void RegisterModule63Scenes() {
    engine::SceneManager::RegisterScene("Module63", BuildModule63Scene,
                                        "Module63's window with an item, its cost rows and three tiers");
}

}  // namespace features
