/*
 * Registers a scene that opens the ranking window on fixed data. BuildModule89Scene prepares the
 * config tables and an own player, opens the window, and leaves a reply closure with the ticker.
 * When it runs, the closure builds three rows and an own row and sends them as one list
 * notification. The player must be set before the window opens, because the rows compare their ids
 * with it.
 */
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "engine/scene/Scene.h"
#include "features/module89/Module89.h"
#include "features/module89/Module89Names.h"
#include "features/scenes/SceneFixtures.h"
#include "features/windows/CountdownListEntry.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "net/messages/Msg1061.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module89's board on kind 1: three rows (the second the own player's), the
// own row not ranked; the list arrives on frame 3.
void BuildModule89Scene() {
    Prepare({ui::ItemUtil::kItemTable, n::kModule89ConfigTable, n::kModule89Kind5Table});
    auto own = std::make_shared<framework::LocalPlayerData>();
    // The second row carries this id too, so its texts are highlighted as the own player's.
    own->EntityId = 42;
    framework::DataManager::Instance().LocalPlayer = own;
    Open(n::kModule89WindowName);
    FeatureSceneTicker::reply = [] {
        std::vector<engine::Value> rows;
        const char* names[] = {"云天行", "雪见", "龙葵"};
        const int64_t ids[] = {9000000001LL, 42, 77};
        for (int32_t i = 0; i < 3; ++i) {
            features::CountdownListEntry e;
            e.listKind = 1;
            e.rank = i + 1;
            e.name = names[i];
            // Gives the scores 88, 79 and 70, falling as the rank rises.
            e.score = 88 - 9 * i;
            e.playerId = ids[i];
            rows.emplace_back(e);
        }
        auto ownRow = std::make_shared<net::Msg1061>();
        // Only the value is set; rank keeps its default, and SetOwnRow shows the not-ranked text
        // when rank is 0.
        ownRow->rankingValue = 12;
        // Reply flag 0 makes OnListData replace the list instead of appending a page.
        framework::Send(
            features::Module89Note::ListReady,
            features::Module89Body{{n::kModule89KindKey, engine::Value(int32_t{1})},
                                   {n::kModule89ReplyFlagKey, engine::Value(int32_t{0})},
                                   {n::kModule89OwnRowKey, engine::Value(std::shared_ptr<const net::Msg1061>(ownRow))},
                                   {n::kModule89RowsKey, engine::Value(std::move(rows))}});
    };
}

}  // namespace

void RegisterModule89Scenes() {
    engine::SceneManager::RegisterScene("Module89", BuildModule89Scene,
                                        "Module89's board on kind 1 with three rows, the second the own player's");
}

}  // namespace features
