/*
 * Registers two scenes that show the shop and its combine window with made-up data. Each builder
 * prepares the item table, opens its window and leaves a lambda in FeatureSceneTicker::reply to
 * fill it later. The shop's lambda sends ListReceived with a list, while the other writes
 * candidates straight into the window. Both use the same static reply, so the builder run last
 * decides its content.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "features/module20/Module20.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Windows.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg0041.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// The shop with two entries of its first kind (one limited, one unlimited).
void BuildModule20Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    auto own = std::make_shared<framework::LocalPlayerData>();
    framework::DataManager::Instance().LocalPlayer = own;
    net::Msg0041 balances;
    balances.value2 = 120;
    balances.value3 = 3456;
    scenes::ServerSendsBalances(balances);
    Open(n::kModule20WindowName);
    FeatureSceneTicker::reply = [] {
        auto data = std::make_shared<features::Module20ListData>();
        auto a = std::make_shared<features::Module20Record>();
        a->kind = 1, a->index = 1, a->itemId = 200001, a->currency = 3, a->price = 20;
        auto b = std::make_shared<features::Module20Record>();
        b->kind = 1, b->index = 3, b->itemId = 200002, b->currency = 3, b->value5 = 80, b->price = 50;
        b->limitKind = 1, b->remaining = 10, b->limitTotal = 10, b->values = {1002, 1009, 1007};
        // The key must match the records' kind, and the order must follow index: a has 1 and b has
        // 3, so they are already sorted.
        data->lists[1] = {a, b};
        framework::Send(features::Module20Note::ListReceived, data);
    };
}

// The combine window with five candidates of one quality placed.
void BuildModule20CombineScene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule20CombineWindowName);
    FeatureSceneTicker::reply = [] {
        // Looked up when the lambda runs, not captured, so a missing window or one of another type
        // ends it quietly.
        auto* window = dynamic_cast<features::Module20CombineWindow*>(
            ui::ComponentRegistry::Instance().Get(n::kModule20CombineWindowName, false));
        if (!window) return;
        window->candidates.clear();
        const int32_t ids[7] = {200002, 200005, 200008, 200011, 200014, 200001, 200004};
        for (int32_t i = 0; i < 7; ++i) {
            auto item = ui::ItemUtil::BuildItemData(std::to_string(ids[i]));
            if (!item) continue;
            item->Index = 10 + i;
            // i 0 to 4 get quality 2 at Index 10 to 14; i 5 and 6 get quality 1 at 15 and 16.
            item->quality = i < 5 ? 2 : 1;
            window->candidates[item->Index] = item;
        }
        // Comes last, once the candidates are in the map.
        window->AutoFill();
    };
}

}  // namespace

void RegisterModule20Scenes() {
    engine::SceneManager::RegisterScene(
        "Module20", BuildModule20Scene,
        "the Module20 shop with two entries of its first kind, one limited and one unlimited");
    engine::SceneManager::RegisterScene("Module20Combine", BuildModule20CombineScene,
                                        "Module20's combine window with five candidates of one quality placed");
}

}  // namespace features
