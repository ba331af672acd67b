#include "features/items/ItemsScene.h"

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/WindowOpenHelper.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/util/ItemUtil.h"

namespace features {
namespace {

namespace n = features::names;
using scenes::FeatureSceneTicker;
using scenes::Open;
using scenes::Prepare;
using scenes::UseDevBundles;

// The item features' scenes: worn and carried pieces of the own class, the
// upgrade window (Module60) and the item list window on them.
constexpr const char* kUpgradeSceneItems = R"({
    "1000501": {"name": "青锋剑", "quality": 5, "type": 1, "level": 40, "statA": 120, "statC": 30,
                "statA1": 100, "statA2": 140, "icon": 1001},
    "1000601": {"name": "青锋宝剑", "quality": 5, "type": 1, "level": 50, "statA": 160, "statC": 40,
                "statA1": 130, "statA2": 180, "icon": 1001},
    "1000502": {"name": "玄铁甲", "quality": 5, "type": 2, "level": 50, "statB": 80, "icon": 1002},
    "1000503": {"name": "白玉冠", "quality": 4, "type": 3, "level": 40, "statD": 25, "icon": 1003},
    "200004": {"name": "强化石", "quality": 2, "icon": 1004},
    "200008": {"name": "精炼石", "quality": 3, "icon": 1004}})";

std::shared_ptr<framework::GeneralItemData> SceneItem(const std::string& id, int32_t index, int32_t state) {
    auto item = std::dynamic_pointer_cast<framework::GeneralItemData>(ui::ItemUtil::GetItemData(id));
    if (!item) return nullptr;
    item->Index = index;
    item->Container = 2;
    item->State = state;
    item->partExtra = 1;
    return item;
}

}  // namespace

void PrepareItemScene(int32_t wornState) {
    Prepare({n::kModule62Table});
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                         framework::Json::Deserialize(kUpgradeSceneItems));
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Kind = 1;
    own->Level = 1050;
    own->ItemsA[1] = SceneItem("1000501", 7, wornState);
    own->ItemsA[2] = SceneItem("1000502", 8, wornState);
    framework::DataManager::Instance().LocalPlayer = own;
    features::ItemCatalog& bag = features::ItemCatalog::Instance();
    bag.tabs.assign(features::ItemCatalog::kTabCount, features::ItemTable{});
    bag.tabs[0][0] = SceneItem("1000503", 10, 0);
    bag.tabs[0][1] = SceneItem("1000601", 11, 0);
}

namespace {

void BuildItemListScene() {
    PrepareItemScene(2);
    Open(n::kItemListWindowName);
}

// The detail window on an item of the development item table, opened from
// the bag (context kind 0) on frame 3; the models come from the
// development bundles.
void OpenDetailScene(const char* itemId) {
    UseDevBundles();
    Prepare({ui::ItemUtil::kItemTable});
    framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    FeatureSceneTicker::reply = [itemId] {
        std::shared_ptr<framework::ItemData> item = ui::ItemUtil::GetItemData(itemId);
        if (!item) return;
        item->Container = 2;
        item->Index = 18;
        WindowOpenHelper::OpenForItem(0, item);
    };
}

}  // namespace

void RegisterItemScenes() {
    engine::SceneManager::RegisterScene("ItemList", BuildItemListScene,
                                        "the item list window on the own character's worn and carried pieces");
    engine::SceneManager::RegisterScene(
        "ModelItemDetail", [] { OpenDetailScene("209102"); },
        "the item detail window on a model item (kind number 3002): its model, price and source");
    engine::SceneManager::RegisterScene(
        "ModelItemDetailFree", [] { OpenDetailScene("209101"); },
        "the item detail window on a model item that is not for sale: the small model, no currency icon");
    engine::SceneManager::RegisterScene(
        "PreviewItemDetail", [] { OpenDetailScene("103000101"); },
        "the item detail window on an outfit to try on: the character wearing it, its stats and price");
    engine::SceneManager::RegisterScene(
        "PreviewItemDetailHeld", [] { OpenDetailScene("103000201"); },
        "the item detail window on a held item to try on: level above 1000, the character holding it");
}

}  // namespace features
