/*
 * Registers the SlotDraw scene, which shows the draw window at work with data made here: a ticket
 * goes into the bag, the window opens, and a list reply then fills its twelve slots.
 */
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Reflection.h"
#include "engine/core/Value.h"
#include "engine/scene/Scene.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemRecords.h"
#include "features/module88/Module88.h"
#include "features/module88/Module88Names.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// The twelve-slot draw with its prizes and the ticket in the bag; the list
// arrives on frame 3.
void BuildSlotDrawScene() {
    Prepare({ui::ItemUtil::kItemTable});
    features::ItemCatalog::ResetForTests();
    features::ItemCatalog::Instance().Init(40, features::ItemGroupList{std::make_shared<features::ItemGroupEntry>(
                                                   features::ItemCatalog::kBagContainer, 7, "100301", 3, 0)});
    // The queue is worked off before the window opens, so that the ticket is in the catalog when
    // the list makes the window read its count.
    features::ItemCatalog::Instance().ProcessQueue();
    Open(features::names::kSlotDrawWindowName);
    FeatureSceneTicker::reply = [] {
        features::ItemGroupList prizes;
        // The ids repeat in fours: slot 5 gets 100301 + 5 % 4 = 100302, with 6 as its number.
        for (int32_t i = 0; i < 12; ++i)
            prizes.push_back(
                std::make_shared<features::ItemGroupEntry>(0, i, std::to_string(100301 + i % 4), i + 1, 0));
        // First is 7, the ticket's id in the bag above, by which the count line finds it. The
        // target step 5 ends the first run on slot 5.
        framework::Send(framework::AppFacade::Instance(), features::item_names::Msg0429Reply,
                        features::BodyTable{{features::keys::First, int32_t{7}},
                                            {features::keys::SecondLess1, int32_t{5}},
                                            {features::keys::Entries, engine::Value(prizes)}});
    };
}

}  // namespace

void RegisterModule88Scenes() {
    engine::SceneManager::RegisterScene("SlotDraw", BuildSlotDrawScene,
                                        "the twelve-slot draw with its prizes and the ticket in the bag");
}

}  // namespace features
