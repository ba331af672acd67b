/*
 * Builds a test scene that opens the main window on made-up data: it prepares the tables, the
 * proxy, a local player and balances, and sets a reply that sends a hand-made state with the same
 * note the proxy uses.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module13/Module13.h"
#include "features/module13/Module13Names.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0041.h"
#include "net/messages/Msg0922.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module13 at step 23 with node 2 claimed.
void BuildModule13Scene() {
    Prepare({n::kModule13Table, n::kModule12RuleTable, ui::ItemUtil::kItemTable});
    scenes::UseProxy<features::Module13Proxy>();
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    net::Msg0041 balances;
    balances.value3 = 1000;
    scenes::ServerSendsBalances(balances);
    Open(n::kModule13WindowName);
    FeatureSceneTicker::reply = [] {
        auto m = std::make_shared<net::Msg0922>();
        // Step 23 puts the window on chapter 3 (23 / 10 + 1) with step digit 3 and three full
        // pips.
        m->steps = 23;
        m->progress = 400;
        m->claimedRewards = {features::kModule13FirstRewardId + 1};
        // The second value, 20, keeps the badge of node 2 off; the others leave it to the badge
        // flags.
        m->nodeValues = {5, 20, 5, 5};
        framework::Send(features::Module13Note::InfoReceived, std::shared_ptr<const net::Msg0922>(m));
    };
}

}  // namespace

void RegisterModule13Scenes() {
    engine::SceneManager::RegisterScene("Module13", BuildModule13Scene,
                                        "Module13's window at step 23 with node 2 claimed");
}

}  // namespace features
