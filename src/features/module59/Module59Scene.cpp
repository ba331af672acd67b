/*
 * Registers a test scene that prepares the item table, opens the window and installs a reply hook
 * on the scene ticker. When the ticker runs the hook, it sends one item-tapped notification for
 * each of three generated bag items.
 */
#include <cstdint>
#include <memory>

#include "engine/scene/Scene.h"
#include "features/module59/Module59.h"
#include "features/module59/Module59Names.h"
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

// Module59's window with three bag items chosen in the item list panel.
void BuildModule59Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule59WindowName);
    FeatureSceneTicker::reply = [] {
        int32_t key = 7;
        for (const char* id : {"200003", "200004", "200005"}) {
            auto item = std::make_shared<framework::GeneralItemData>();
            item->Fill(id);
            item->IdText = id;
            // The items take the indices 7, 8 and 9. They must differ, because the window keys
            // placed items by index when it leaves them out of the bag list.
            item->Index = key++;
            item->Container = 1;
            framework::Send(ui::ItemIconCell::ItemTapped, ui::ItemRef(item));
        }
    };
}

}  // namespace

void RegisterModule59Scenes() {
    engine::SceneManager::RegisterScene("Module59", BuildModule59Scene,
                                        "Module59's window with three bag items chosen in the item list panel");
}

}  // namespace features
