/*
 * Builds a test scene that shows the shop window without a server. It prepares a local player with
 * known balances, opens the window, and leaves a reply function that writes an offer straight into
 * Module91State and announces it, bypassing the proxy.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module91/Module91.h"
#include "features/module91/Module91Names.h"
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

// Module91's window on page 0: two purchases left at the first price, none
// at the second; the offer arrives on frame 3.
void BuildModule91Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    // The player must exist before the window opens, since the buy button reads its balances.
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    net::Msg0041 balances;
    balances.value1 = 7;
    // Exactly the first price set below, so a click on the first button buys at once without a
    // question.
    balances.value2 = 100;
    scenes::ServerSendsBalances(balances);
    Open(n::kModule91WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module91State::firstPrice = 100;
        features::Module91State::secondPrice = 20;
        features::Module91State::firstCount = 2;
        features::Module91State::secondCount = 0;
        // rewardAmount is not set, so at its default of 0 the reward counts as a catalog item and
        // can be tapped.
        features::Module91State::rewardItem = ui::ItemUtil::GetItemData("200001");
        framework::Send(features::Module91Note::OfferUpdated);
    };
}

}  // namespace

void RegisterModule91Scenes() {
    engine::SceneManager::RegisterScene(
        "Module91", BuildModule91Scene,
        "Module91's window on page 0: two purchases left at the first price, none at the second");
}

}  // namespace features
