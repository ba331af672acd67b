/*
 * Registers a scene that opens the window with made-up data. SceneManager keeps BuildModule99Scene
 * under the name "Module99". The builder first prepares the configuration tables, then opens the
 * window and leaves a reply function in FeatureSceneTicker. That function plays the part of
 * incoming data: it fills the static fields of Module99Data, then sends the notifications that
 * announce them.
 */
#include "engine/scene/Scene.h"
#include "features/module99/Module99.h"
#include "features/module99/Module99Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// Module99's window on its board: three tabs, the piece on slot 2; the
// tabs and the board state arrive on frame 3.
void BuildModule99Scene() {
    Prepare({n::kModule99BoardTable, n::kModule99TabOrderTable, n::kModule99MilestoneTable, n::kModule99EntryTab,
             ui::ItemUtil::kItemTable});
    Open(n::kModule99WindowName);
    FeatureSceneTicker::reply = [] {
        features::Module99Data::tabNames = {n::kModule99BoardTab, n::kModule99EntryTab, n::kModule99ActivityTab};
        features::Module99Data::boardSlot = 2;
        features::Module99Data::boardPieceShown = 1;
        // Neither notification carries a body, so a listener has to read Module99Data; the fields
        // above must be set first.
        framework::Send(features::Module99Note::TabListChanged);
        framework::Send(features::Module99Note::BoardState);
    };
}

}  // namespace

void RegisterModule99Scenes() {
    engine::SceneManager::RegisterScene("Module99", BuildModule99Scene,
                                        "Module99's window on its board: three tabs, the piece on slot 2");
}

}  // namespace features
