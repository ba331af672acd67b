/*
 * Registers three scenes that show Module21's windows with fixed data. Each builder calls Prepare
 * first, puts in whatever tables of its own it needs and then opens its window or tip, so the data
 * is in place when the view reads it. The main window's scene also supplies a state reply, sent as
 * the notification that the window's mediator listens for.
 */
#include <memory>

#include "engine/scene/Scene.h"
#include "features/config/ConfigCache.h"
#include "features/items/WindowOpenHelper.h"
#include "features/module21/Module21.h"
#include "features/module21/Module21Names.h"
#include "features/module88/Module88TipView.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg0862.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/ComponentRegistry.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;

// The values are strings of decimal digits and the keys run from 1 without a gap, as the product
// reader expects. The pay amounts have one, two or three digits, which exercises the layout: 6
// puts the big number at x = 14 * 1 - 48 = -34, 648 at 14 * 3 - 48 = -6.
constexpr const char* kModule21Products = R"({"1": {"pay": "6", "shown": "60", "number": "1"},
    "2": {"pay": "30", "shown": "300", "number": "2"}, "3": {"pay": "648", "shown": "6480", "number": "3"},
    "4": {"pay": "98", "shown": "980", "number": "4"}})";

void BuildModule21PayScene() {
    Prepare({});
    // Both platform tables get the same products, so the scene does not depend on which one
    // LoadProducts picks.
    framework::ConfigTables::Instance().SetTableForTests(n::kModule21ProductTableB,
                                                         framework::Json::Deserialize(kModule21Products));
    framework::ConfigTables::Instance().SetTableForTests(n::kModule21ProductTableA,
                                                         framework::Json::Deserialize(kModule21Products));
    Open(n::kModule21PayWindowName);
}

// The model's place and turn are the shared table's (ConfigCache's first).
void BuildModule21Scene() {
    Prepare({features::ConfigCache::kNames[0]});
    Open(n::kModule21WindowName);
    FeatureSceneTicker::reply = [] {
        auto state = std::make_shared<net::Msg0862>();
        state->modelId = 600000001;
        // Seven values are needed here: StatsText throws when there are fewer.
        state->stats = {1200, 340, 210, 95, 80, 60, 45};
        framework::Send(features::Module21Notes::Got0862, state);
    };
}

// A Module21 item in the item tip window: base stats, attributes, bonuses,
// a linked item and a price.
void BuildModule21ItemTipScene() {
    Prepare({});
    framework::ConfigTables::Instance().SetTableForTests(
        ui::ItemUtil::kItemTable,
        framework::Json::Deserialize(R"({"1000013": {"name": "玄铁戒", "quality": 4, "statA": 120, "statC": 35,
                                                     "statE": 18},
                                         "1000020": {"name": "青玉佩", "quality": 3, "statB": 40}})"));
    features::Module88TipView::RegisterType();
    auto* tip = dynamic_cast<features::Module88TipView*>(
        ui::ComponentRegistry::Instance().Get(features::Module88TipView::kRegistryName, true));
    if (!tip) return;
    tip->Open(0);
    auto item = std::make_shared<framework::GeneralItemData>();
    // Fill comes before the assignments, so the values set by hand below stand over anything it
    // took from the table.
    item->Fill("1000013");
    item->itemName = "玄铁戒";
    item->quality = 4;
    item->Container = 7;
    item->level = 45;
    item->price = 300;
    item->attributeList = {{0, 0, 0, 0, 28, 40, 10}, {2, 0, 0, 0, 12, 20, 5}};
    item->attributeLists.first = {{1, 0, 0, 2, 15, 0, 0}, {3, 0, 0, 3, 8, 0, 0}, {4, 0, 0, 4, 6, 0, 0}};
    // The linked item's id has to be in the table set above, where 1000020 is the second entry.
    item->extraListA = {{1000020, 0}};
    tip->Show(item, std::make_shared<features::PendingItemOpen>());
}

}  // namespace

void RegisterModule21Scenes() {
    engine::SceneManager::RegisterScene("Module21Pay", BuildModule21PayScene,
                                        "Module21's pay window with four products");
    engine::SceneManager::RegisterScene("Module21", BuildModule21Scene,
                                        "Module21's window with a model and seven stats");
    engine::SceneManager::RegisterScene(
        "Module21ItemTip", BuildModule21ItemTipScene,
        "a Module21 item in the item tip window: base stats, attributes, bonuses, a linked item and a price");
}

}  // namespace features
