/*
 * Builds two test scenes that show the shop windows with fixed goods in place of server data. Each
 * build function prepares the configuration tables, sets a new local player, opens its window and
 * leaves in FeatureSceneTicker::reply a function that sends the goods as the shared entry list.
 * The window's mediator takes that list through its normal handling, so the window has to be open
 * before the reply runs.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module92/Module92.h"
#include "features/module92/Module92Names.h"
#include "features/module92/Module92Shared.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0041.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Items 200001 to 200003 get goods ids 1 to 3. With amount5 the unit prices are 30, 45 and 60 in
// price5; without it Price is 40, 80 and 120 in currency kind 3. One entry never gets both prices.
std::vector<features::Module92Entry> Module92SceneGoods(int32_t shopId, bool amount5) {
    std::vector<features::Module92Entry> list(3);
    for (int32_t i = 0; i < 3; ++i) {
        features::Module92Entry& e = list[size_t(i)];
        e.shopId = shopId;
        e.ItemId = std::to_string(200001 + i);
        e.goodsId = i + 1;
        if (amount5) {
            e.price5 = 30 + 15 * i;
        } else {
            e.Kind = 3;
            e.Price = 40 * (i + 1);
        }
    }
    if (!amount5) list[2].Pairs = {{200003, 2}};
    return list;
}

// Module92's shop window on its default shop, three goods (one with a cost
// item); the list arrives on frame 3.
void BuildModule92Scene() {
    // The shop window builds none of its parts without its configuration table, so that table is
    // prepared before the window opens.
    Prepare({ui::ItemUtil::kItemTable, n::kModule92ConfigTable});
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    Open(n::kModule92WindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(features::Module92Note::EntryList,
                        Module92SceneGoods(features::Module92Data::IdOf(features::Module92Data::ShopKey2), false));
    };
}

// Module92's list window of the wallet-amount-5 shop.
void BuildModule92ListScene() {
    Prepare({ui::ItemUtil::kItemTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    net::Msg0041 balances;
    // The balance is larger than 32 bits can hold. It is sent before the window opens because
    // building the window already reads it.
    balances.value5 = 90000000000LL;
    scenes::ServerSendsBalances(balances);
    Open(n::kModule92ListWindowName);
    FeatureSceneTicker::reply = [] {
        framework::Send(features::Module92Note::EntryList,
                        Module92SceneGoods(features::Module92Data::IdOf(features::Module92Data::ShopKey8), true));
    };
}

}  // namespace

void RegisterModule92Scenes() {
    engine::SceneManager::RegisterScene(
        "Module92", BuildModule92Scene,
        "Module92's shop window on its default shop with three goods, one with a cost item");
    engine::SceneManager::RegisterScene("Module92List", BuildModule92ListScene,
                                        "Module92's list window of the wallet-amount-5 shop");
}

}  // namespace features
