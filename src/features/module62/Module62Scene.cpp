/*
 * Sets up a test scene that shows Module62's window with canned data: player data, balances, a
 * small configuration table and a reply. The table is put in place before the window opens,
 * because the window reads it while building. The reply callback then plays a tap on an item and
 * the item's state, both as the notifications the window's mediator listens for.
 */
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/items/ItemWindowShared.h"
#include "features/module62/Module62.h"
#include "features/module62/Module62Names.h"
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

// Module62's level bonuses and level list, and an item of part 3 at level 1
// with its state reply.
constexpr const char* kModule62SceneTable = R"({"maxLevels": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10],
    "bonus": {"valueMode": 3, "rows": [{"part": 3,
        "statB": [{"low": 10, "high": 12}, {"low": 20, "high": 24}, {"low": 30, "high": 36}],
        "statC": [{"low": 5, "high": 6}, {"low": 8, "high": 9}, {"low": 11, "high": 12}]}],
        "extra": {"1": {"item": 200008, "count": 2}}}})";

void BuildModule62Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    net::Msg0041 balances;
    balances.value1 = 120;
    balances.value3 = 5000;
    balances.value4 = 800;
    scenes::ServerSendsBalances(balances);
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                         framework::Json::Deserialize(kModule62SceneTable));
    Open(n::kModule62WindowName);
    // The tap has to come first: the window draws a state only when it has an item, so a state
    // sent before the tap would be stored but not shown.
    FeatureSceneTicker::reply = [] {
        auto item = std::make_shared<framework::GeneralItemData>();
        item->Fill("200003");
        item->part = 3;
        // At level 1 the window shows the first entry of each stat list and previews the second.
        // Level 1 is also the one key under "extra", so the extra toggle appears too.
        item->general3 = 1;
        item->Container = 1;
        item->Index = 3;
        framework::Send(ui::ItemIconCell::ItemTapped, features::ItemDataPtr(item));
        features::Module62ItemState state;
        state.progress = 35;
        state.costA = 300;
        state.costB = 54;
        state.extraValue = 1;
        state.materials = std::vector<features::Module62Material>{{"200004", 3}, {"200012", 1}};
        state.shortfallCost = 40;
        framework::Send(features::Module62Note::ItemState, state);
    };
}

}  // namespace

void RegisterModule62Scenes() {
    engine::SceneManager::RegisterScene("Module62", BuildModule62Scene,
                                        "Module62's window with an item of part 3 at level 1 and its state");
}

}  // namespace features
