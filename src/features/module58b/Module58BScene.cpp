/*
 * Registers a scene that opens the window and fills its four slots by imitating item taps. The
 * builder prepares the item table, opens the window and stores a callback for the ticker, and the
 * taps go out only when that callback runs.
 */
#include <cstdint>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "features/module58b/Module58B.h"
#include "features/module58b/Module58BNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module58B's window with four items of one grade and level in its slots.
void BuildModule58BScene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule58BWindowName);
    FeatureSceneTicker::reply = [] {
        for (int32_t i = 0; i < 4; ++i) {
            auto item = std::make_shared<framework::GeneralItemData>();
            item->IdText = "200003";
            // Grade 2 and level 30 lie within the window's limits of grade 5 and levels 20-99.
            item->quality = 2;
            item->level = 30;
            // Indexes 10 to 13 keep four otherwise equal items distinct.
            item->Index = 10 + i;
            item->Container = 1;
            framework::Send(ui::ItemIconCell::ItemTapped, ui::ItemRef(item));
        }
    };
}

}  // namespace

void RegisterModule58BScenes() {
    engine::SceneManager::RegisterScene("Module58B", BuildModule58BScene,
                                        "Module58B's window with four items of one grade and level in its slots");
}

}  // namespace features
