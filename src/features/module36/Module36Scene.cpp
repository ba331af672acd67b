/*
 * Builds and registers four scenes that show Module36's windows with fixed sample data. Each
 * builder prepares the tables and the balance first, so that they are in place when the window is
 * made. Where a window waits for a reply, the builder leaves a callback in
 * FeatureSceneTicker::reply that sends the notification a real reply would lead to. The store
 * scene fills the static store map beforehand, and the popup scene hands its results straight to
 * the popup.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module36/Module36.h"
#include "features/module36/Module36Data.h"
#include "features/module36/Module36Names.h"
#include "features/module36/Module36ResultPopup.h"
#include "features/module36/Module36Window.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0201.h"
#include "net/messages/Msg1047.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::OwnWithBalance;
using scenes::Prepare;

// Module36's main window with its prices and a log of three entries.
void BuildModule36Scene() {
    Prepare({ui::ItemUtil::kItemTable, n::kModule36ConfigTable});
    OwnWithBalance(12800);
    Open(n::kModule36WindowName);
    // The callback captures nothing and makes its data when it runs, so the messages go out after
    // the window has been opened and not while this builder is still at work.
    FeatureSceneTicker::reply = [] {
        auto state = std::make_shared<net::Msg0201>();
        state->runOne = {1, 280};
        state->runTen = {10, 2600};
        state->runFifty = {50, 12000};
        framework::Send(features::Module36ReplyNote::StateUpdated, std::shared_ptr<const net::Msg0201>(state));
        auto log = std::make_shared<std::vector<std::shared_ptr<net::Msg1047>>>();
        const char* names[] = {"云天行", "雪见", "龙葵"};
        for (int32_t i = 0; i < 3; ++i) {
            auto e = std::make_shared<net::Msg1047>();
            e->playerName = names[i];
            e->itemId = 200001 + i;
            e->playerId = 1000 + i;
            log->push_back(e);
        }
        framework::Send(features::Module36ReplyNote::RecordsUpdated, log);
    };
}

// Module36's store window: nine stored items beside the (empty) bag; the
// store list reply would replace the store and send the store-replaced
// notification on frame 3.
void BuildModule36StoreScene() {
    Prepare({ui::ItemUtil::kItemTable, n::kModule36ConfigTable});
    OwnWithBalance(12800);
    // The store is static and may still hold items from a window shown earlier.
    features::Module36Data::store.clear();
    for (int32_t k = 0; k < 9; ++k) {
        // k % 4 repeats four ids: positions 0, 4 and 8 ask for 200001, position 3 for 200004.
        auto item = ui::ItemUtil::GetItemData(std::to_string(200001 + k % 4));
        if (!item) continue;
        item->count = k + 1;
        // The index has to equal the map key, since the grid looks items up by position.
        item->Index = k;
        features::Module36Data::store[k] = item;
    }
    Open(n::kModule36StoreWindowName);
    FeatureSceneTicker::reply = [] { framework::Send(features::Module36StoreNote::StoreReplaced); };
}

// Module36's group window from the development table.
void BuildModule36GroupScene() {
    Prepare({ui::ItemUtil::kItemTable, n::kModule36ConfigTable});
    OwnWithBalance(0);
    Open(n::kModule36GroupWindowName);
}

// Module36's result popup after a ten-run reply.
void BuildModule36PopupScene() {
    Prepare({ui::ItemUtil::kItemTable, n::kModule36ConfigTable});
    OwnWithBalance(12800);
    auto state = std::make_shared<net::Msg0201>();
    state->runOne = {1, 280};
    state->runTen = {10, 2600};
    state->runFifty = {50, 12000};
    // No main window is opened and no reply is scheduled here, so the state is put in place by
    // hand before the popup is shown.
    features::Module36Window::lastState = state;
    std::vector<features::Module36Result> results;
    // Ten results match what mode 2 expects; the ids run from 200001 to 200028 in steps of 3,
    // without stat lines.
    for (int32_t i = 0; i < 10; ++i) results.push_back({200001 + i * 3, 0, {}});
    features::Module36ResultPopup::Instance()->Show(std::move(results), 2);
}

}  // namespace

void RegisterModule36Scenes() {
    engine::SceneManager::RegisterScene("Module36", BuildModule36Scene,
                                        "Module36's main window with its prices and a log of three entries");
    engine::SceneManager::RegisterScene("Module36Popup", BuildModule36PopupScene,
                                        "Module36's result popup after a ten-run reply");
    engine::SceneManager::RegisterScene("Module36Store", BuildModule36StoreScene,
                                        "Module36's store window with nine stored items beside the bag");
    engine::SceneManager::RegisterScene("Module36Group", BuildModule36GroupScene,
                                        "Module36's group window from the development table");
}

}  // namespace features
