/*
 * Builds a test scene that puts the Module04 window on fixed data without a server: a
 * configuration table, a function for the held amounts and a hand-made list reply. The table and
 * the amounts are set before the window is opened, so both are there when it first reads them. The
 * reply is only stored with the scene ticker; when it runs, it sends the same ListReady
 * notification that carries a real list.
 */
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module04/Module04.h"
#include "features/names/FeatureNames.h"
#include "features/notes/SharedNotes.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0366.h"
#include "net/messages/Msg1028.h"
#include "net/messages/Msg1029.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module04's categories in Module62's table, and the holdings the scene shows.
constexpr const char* kModule04Config = R"({"module04": {
    "kinds": [101, 102, 117], "0": {"start": 101},
    "101": {"name": "宝石", "201": {"cost": [200001, 3]}, "202": {"cost": [200002, 5]}},
    "102": {"name": "材料", "301": {"cost": [200003, 4]}}, "117": {"name": "限定"}}})";

void BuildModule04Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                         framework::Json::Deserialize(kModule04Config));
    // Seven of item 200001 and four of anything else: this pays the first offer below twice (3
    // each), falls one short for the second (4 of 5) and pays the third four times.
    features::Module04Window::HeldAmount = [](int32_t id) { return id == 200001 ? 7 : 4; };
    Open(features::Module04Start::kWindowName);
    FeatureSceneTicker::reply = [] {
        auto list = std::make_shared<net::Msg0366>();
        list->kind = 101;
        // Each row is the offered item, then its costs as item id and number needed. The rows
        // cover both one cost and four.
        const std::vector<std::pair<int32_t, std::vector<std::pair<int32_t, int32_t>>>> offers = {
            {200010, {{200001, 3}}},
            {200011, {{200002, 5}}},
            {200012, {{200001, 1}, {200002, 1}, {200003, 1}, {200004, 1}}}};
        for (const auto& [item, costs] : offers) {
            auto offer = std::make_unique<net::Msg1028>();
            offer->itemId = item;
            for (const auto& [id, needed] : costs) {
                auto cost = std::make_unique<net::Msg1029>();
                cost->first = id;
                cost->second = needed;
                offer->costs.push_back(std::move(cost));
            }
            list->entries.push_back(std::move(offer));
        }
        framework::Send(features::Module04Note::ListReady, std::shared_ptr<const net::Msg0366>(std::move(list)));
    };
}

}  // namespace

void RegisterModule04Scenes() {
    engine::SceneManager::RegisterScene("Module04", BuildModule04Scene,
                                        "Module04's window on its first category with three entries and their costs");
}

}  // namespace features
