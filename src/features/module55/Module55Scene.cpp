/*
 * Fills the page's static state by hand and opens the window on it, so the page can be seen
 * without server replies.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "features/module55/Module55.h"
#include "features/module55/Module55Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg1047.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module55's page with sixteen prize items, two drawn, three rewards and two
// winners (the module itself fills nothing).
void BuildModule55Scene() {
    // The item table has to be ready before the lookups below. An id it lacks still gets a blank
    // item, so the counts hold.
    Prepare({ui::ItemUtil::kItemTable});
    using features::Module55Data;
    Module55Data::Reset();
    auto item = [](int32_t id, int32_t index, int32_t count) {
        auto data = ui::ItemUtil::GetItemData(std::to_string(id));
        if (!data) data = std::make_shared<framework::ItemData>();
        data->Index = index;
        data->count = count;
        return data;
    };
    // Ids go up in sevens, so position 1 is 200008 and position 6 is 200043. The two results use
    // these ids with the same indexes, which lets the ring mark them as drawn.
    for (int32_t i = 0; i < 16; ++i) Module55Data::Items.push_back(item(200001 + i * 7, i, 1));
    Module55Data::Results = {item(200008, 1, 2), item(200043, 6, 1)};
    Module55Data::Rewards = {item(200008, 1, 1), item(200015, 2, 1), item(200022, 3, 1)};
    for (const char* name : {"云天行", "雪见"}) {
        auto record = std::make_shared<net::Msg1047>();
        record->playerName = name;
        record->itemId = 200008;
        record->number = 2;
        Module55Data::AddRecord(record);
    }
    Open(n::kModule55WindowName);
    // Stands in for the proxy's notes. Draw is not among them, so the ring does not run.
    FeatureSceneTicker::reply = [] {
        framework::Send(features::Module55Note::RefreshRingAndBoard);
        framework::Send(features::Module55Note::RefreshCost);
        framework::Send(features::Module55Note::RefreshRewards);
    };
}

}  // namespace

void RegisterModule55Scenes() {
    engine::SceneManager::RegisterScene(
        "Module55", BuildModule55Scene,
        "Module55's page with sixteen prize items, two drawn, three rewards and two winners");
}

}  // namespace features
