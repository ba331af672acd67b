/*
 * Opens the level reward window with prepared rows in place of a server reply, sent as the same
 * ListUpdated note that the proxy uses.
 */
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module15/Module15.h"
#include "features/module15/Module15Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule15Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    Open(n::kModule15WindowName);
    FeatureSceneTicker::reply = [] {
        // One row for each button state: claimed, claimable and not reachable. Level 1001 is the
        // lowest that shows the two-number format, here 1 and 1.
        std::vector<features::Module15Row> rows = {{30, 2, {{200001, 2, 0}}},
                                                   {40, 1, {{200001, 1, 0}, {200002, 5, 0}, {200003, 1, 0}}},
                                                   {1001, 0, {{200002, 3, 0}}}};
        framework::Send(features::Module15Notes::ListUpdated, rows);
    };
}

}  // namespace

void RegisterModule15Scenes() {
    engine::SceneManager::RegisterScene("Module15", BuildModule15Scene, "Module15's window with three rows of rewards");
}

}  // namespace features
