/*
 * Builds a test scene that opens the entry window on three made-up entries. The build function
 * loads the tables and a new own character first, then opens the window, and last gives the ticker
 * a callback that sends the entries as an entry-list notification, in place of a server's reply.
 */
#include "features/module31/Module31Scene.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/module29/Module29Names.h"
#include "features/module29/Module29Upgrade.h"
#include "features/module31/Module31.h"
#include "features/module31/Module31Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

void BuildModule31Scene() {
    PrepareModule31EntryScene();
    Open(n::kModule31WindowName);
    // The lambda captures nothing: the entries are made when the callback runs, not while the
    // scene is built.
    FeatureSceneTicker::reply = [] { framework::Send(features::Module31Note::EntryList, Module31SceneEntries(true)); };
}

}  // namespace

// The entries of Module30's and Module31's scenes: entry 1 at level 15 and
// training level 3 (owned), entry 2 not owned, entry 3 locked.
std::vector<features::Module29EntryPtr> Module31SceneEntries(bool trackA) {
    std::vector<features::Module29EntryPtr> list;
    // Columns: id, track A level, track B level, state (1 owned, 0 not owned, 2 locked).
    const int32_t rows[3][4] = {{1, 15, 3, 1}, {2, 3, 0, 0}, {3, 0, 0, 2}};
    for (const auto& r : rows) {
        auto e = std::make_shared<features::Module29UpgradeEntry>();
        e->Id = r[0];
        e->LevelA = r[1];
        e->TierA = features::Module29UpgradeEntry::TierOf(r[1]);
        // The stage is the level's last digit: level 15 gives stage 5.
        e->StageA = r[1] % 10;
        e->LevelB = r[2];
        e->StageB = r[2] % 10;
        e->State = r[3];
        e->GroupRank = 1;
        e->UsesTrackA = trackA;
        list.push_back(e);
    }
    return list;
}

void PrepareModule31EntryScene() {
    Prepare({n::kModule29UpgradeTable, n::kModule29GroupTable, ui::ItemUtil::kItemTable});
    // A new object replaces the previous own character, so none of its values reach this scene.
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
}

void RegisterModule31Scenes() {
    engine::SceneManager::RegisterScene(
        "Module31", BuildModule31Scene,
        "Module31's entry window on track A: one entry owned, one not owned, one locked");
}

}  // namespace features
