/*
 * Registers a scene that prepares the two tables, opens the module's window and supplies three
 * entries as the reply. The reply sets the marked ids before it sends the list, because the cells
 * read them while they are drawn.
 */
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module47/Module47.h"
#include "features/module47/Module47Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule47Scene() {
    Prepare({n::kModule47ConfigTable, ui::ItemUtil::kItemTable});
    Open(n::kModule47WindowName);
    FeatureSceneTicker::reply = [] {
        // Entry 200120 is marked and not completed, which is what its cell needs to show the new
        // marker.
        features::Module47Data::markedIds = {200120};
        std::vector<features::Module47Entry> entries = {
            {0, 0, 0, 0, {1, 3}, 200100}, {1, 1, 150, 1, {}, 200110}, {0, 0, 0, 0, {}, 200120}};
        framework::Send(features::Module47Notes::EntryList, entries);
    };
}

}  // namespace

void RegisterModule47Scenes() {
    engine::SceneManager::RegisterScene("Module47", BuildModule47Scene,
                                        "Module47's window with three entries, one marked");
}

}  // namespace features
