/*
 * Sets up a test scene that shows the ladder without a server: it installs a small tier table,
 * opens the window and supplies a state notification in place of the reply. The table comes before
 * the window, because the window reads it while it is built.
 */
#include "engine/scene/Scene.h"
#include "features/module86/Module86.h"
#include "features/module86/Module86Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module86's ladder on its second of three tiers, counting down.
void BuildModule86Scene() {
    Prepare({ui::ItemUtil::kItemTable});
    // Module86Table keeps the first table it gets, so one from an earlier scene would otherwise
    // stay in use.
    features::Module86Table::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        n::kModule86TableName,
        framework::Json::Deserialize(R"({"11": {"items": [{"id": 100301, "count": 2}], "pictures": []},
            "12": {"items": [{"id": 100301, "count": 1}, {"id": 100302, "count": 1}, {"id": 100303, "count": 1},
                             {"id": 100304, "count": 1}, {"id": 100301, "count": 3}], "pictures": []},
            "13": {"items": [{"id": 100302, "count": 9}], "pictures": []}})"));
    Open(n::kModule86WindowName);
    FeatureSceneTicker::reply = [] {
        // Index 1 picks tier 12 with its five items; the 65 seconds left keep the claim button
        // off, and both arrows show.
        framework::Send(features::Module86Note::State, features::Module86State{{11, 12, 13}, 65, 1, 1});
    };
}

}  // namespace

void RegisterModule86Scenes() {
    engine::SceneManager::RegisterScene("Module86", BuildModule86Scene,
                                        "Module86's ladder on its second of three tiers, counting down");
}

}  // namespace features
