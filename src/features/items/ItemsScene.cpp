/*
 * Registers named test scenes for the stat tip, the item list window and the item detail window,
 * and builds the data they show. The list scene fills the tables, the player and the bag, then
 * opens its window at once. A detail scene loads the development tables and leaves a callback in
 * FeatureSceneTicker::reply, which makes the item, lets an optional function reshape it and opens
 * the window later. They write to shared singletons, and tables have to be in place before items
 * are made from them.
 */
#include "features/items/ItemsScene.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/ItemCatalog.h"
#include "features/items/StatTipPopup.h"
#include "features/items/WindowOpenHelper.h"
#include "features/names/FeatureNames.h"
#include "features/scenes/DevData.h"
#include "features/scenes/SceneFixtures.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "net/messages/Msg1090.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/UIRoots.h"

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
    // Gives null both for an id without an item and for an item that is not a general one. The ids
    // passed below are all rows of kUpgradeSceneItems.
    auto item = std::dynamic_pointer_cast<framework::GeneralItemData>(ui::ItemUtil::GetItemData(id));
    if (!item) return nullptr;
    // The configuration row describes the item in general; place and state belong to the single
    // piece and are written here. The callers pass distinct indexes: 7, 8, 10 and 11.
    item->Index = index;
    item->Container = 2;
    item->State = state;
    // The group that ItemValues::PartGroup reads, equal to the Field6 = 1 given to the player
    // below.
    item->partExtra = 1;
    return item;
}

}  // namespace

void PrepareItemScene(int32_t wornState) {
    Prepare({n::kModule62Table});
    // Must precede the SceneItem calls, which make their items from this table.
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                         framework::Json::Deserialize(kUpgradeSceneItems));
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Field6 = 1;  // the character's item group (Msg0005's model number)
    own->Level = 1050;
    // The keys are the parts, matching the rows' types: 1000501 has type 1 and 1000502 has type 2.
    // PanelHooks::WornItem looks pieces up by this key.
    own->ItemsA[1] = SceneItem("1000501", 7, wornState);
    own->ItemsA[2] = SceneItem("1000502", 8, wornState);
    framework::DataManager::Instance().LocalPlayer = own;
    features::ItemCatalog& bag = features::ItemCatalog::Instance();
    // Replaces whatever an earlier scene left with empty tables and makes sure that tab 0 exists
    // before it is filled.
    bag.tabs.assign(features::ItemCatalog::kTabCount, features::ItemTable{});
    // Carried pieces have state 0, whatever state the worn ones were given. One is of type 3,
    // which has no worn piece; the next is of type 1 and can be compared with the worn 1000501.
    bag.tabs[0][0] = SceneItem("1000503", 10, 0);
    bag.tabs[0][1] = SceneItem("1000601", 11, 0);
}

namespace {

void BuildItemListScene() {
    // Opened after the data is complete, since the player and the bag are what the window shows.
    PrepareItemScene(2);
    Open(n::kItemListWindowName);
}

// The detail window on an item of the development item table, opened from
// the bag (context kind 0) on frame 3, after `adjust` made it what the bag
// would hold; the models come from the development bundles.
void OpenDetailScene(
    const char* itemId, int32_t contextKind = 0,
    std::function<std::shared_ptr<framework::ItemData>(std::shared_ptr<framework::ItemData>)> adjust = nullptr) {
    UseDevBundles();
    // Every table of the development data, as the game holds them: the
    // buttons read the modules' tables, the panels Module62's and the packs'.
    std::vector<std::string> tables;
    std::istringstream list(scenes::DevConfigFile("list.gz"));
    // Splits the list at commas and skips empty names, so "a,,b" gives a and b.
    for (std::string name; std::getline(list, name, ',');)
        if (!name.empty()) tables.push_back(name);
    Prepare(tables);
    // A fresh player replaces the one of an earlier scene, so worn pieces set by PrepareItemScene
    // do not carry over.
    auto own = std::make_shared<framework::LocalPlayerData>();
    own->Level = 30;
    framework::DataManager::Instance().LocalPlayer = own;
    // The callback runs after this function has returned, so it captures by value. For itemId that
    // copies just the pointer, which is why callers pass string literals: their text lasts for the
    // whole run.
    FeatureSceneTicker::reply = [itemId, contextKind, adjust] {
        std::shared_ptr<framework::ItemData> item = ui::ItemUtil::GetItemData(itemId);
        if (!item) return;
        item->Container = 2;
        item->Index = 18;
        // Runs after Container and Index are set, so the function sees them. Its result replaces
        // the item, which lets it return a different object.
        if (adjust) item = adjust(item);
        WindowOpenHelper::OpenForItem(contextKind, item);
    };
}

// The development bag's sword as the server sends it: star level 23, two
// extra attributes, three gems, two linked items and the set record the
// item module makes for a bag item with details.
std::shared_ptr<framework::ItemData> WithDetails(std::shared_ptr<framework::ItemData> item) {
    auto* general = dynamic_cast<framework::GeneralItemData*>(item.get());
    // An item of another kind has no room for the details and goes back unchanged.
    if (!general) return item;
    general->general3 = 23;
    general->attributeList = {{0, 0, 0, 0, 64, 0, 0}, {3, 0, 0, 0, 21, 0, 0}};
    for (auto& e : general->attributeList) {
        // Derives the last two values from the stat's index, counted from 1: for StatIndex 3, i is
        // 4, so Value7 is 20 and Value6 is 80.
        const int32_t i = e.StatIndex + 1;
        e.Value7 = 5 * i, e.Value6 = 20 * i;
    }
    general->attributeLists.first = {{1, 0, 0, 3, 18, 0, 0}, {5, 0, 0, 4, 9, 0, 0}, {2, 0, 0, 2, 12, 0, 0}};
    general->extraListA = {{200001, 1}, {1400301, 1}};
    auto set = std::make_shared<net::Msg1090>();
    // Level and grade are copied from the item, so the set record agrees with the piece it hangs
    // on.
    set->setLevel = item->level;
    set->setGrade = item->quality;
    set->pieceCount = 4;
    item->StatRecord = set;
    return item;
}

}  // namespace

namespace {}  // namespace

// Each scene is registered as a name, a builder and a description. The builders are handed over as
// functions, so their tables, players and windows are made when a builder runs, not here.
void RegisterItemScenes() {
    engine::SceneManager::RegisterScene(
        "StatTip",
        [] {
            Prepare({n::kModule62Table});
            StatTipPopup::RegisterType();
            StatTipPopup* tip = StatTipPopup::Instance();
            // The game's UI root holds it; the scene's root stands in.
            engine::GameObject* root = ui::UIRoots::UIRoot();
            // Layer and parent are set before Show, so the tip is already part of the UI tree when
            // it fills itself.
            tip->gameObject()->SetLayer(root->layer());
            tip->transform()->SetParent(root->transform(), false);
            tip->Show(StatTipRecord{10, 0, 20, 0, 12, false});
        },
        "the stat tip of the equipment set at level 10 of 12 pieces, with the four stats of level 20 under it");
    engine::SceneManager::RegisterScene("ItemList", BuildItemListScene,
                                        "the item list window on the own character's worn and carried pieces");
    // With just an id given, the context kind is 0 and no adjusting function runs: the item is
    // shown as made from its row, apart from Container 2 and Index 18.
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
    engine::SceneManager::RegisterScene(
        "StatItemDetail", [] { OpenDetailScene("200001"); },
        "the item detail window on a bag item of kind 2: its stat lines, state, source and price");
    engine::SceneManager::RegisterScene(
        "ExtendedItemDetail",
        [] {
            OpenDetailScene("200015", 12, [](std::shared_ptr<framework::ItemData> item) {
                // An object cannot change its type once made, so a new ExtendedItemData is built
                // from *item, which by then has its container and index.
                return std::make_shared<framework::ExtendedItemData>("攻击+30", "暴击+2%", "防御+12", *item);
            });
        },
        "the item detail window on an item with three texts of its own: the fixed description and three lines");
    engine::SceneManager::RegisterScene(
        "EquipItemDetail", [] { OpenDetailScene("1400101", 0, WithDetails); },
        "the item detail window on a piece of equipment: stars, base and extra attributes, gems, linked items, set");
    engine::SceneManager::RegisterScene(
        "EquipItemDetailSet",
        [] {
            OpenDetailScene("1400201", 0, [](std::shared_ptr<framework::ItemData> item) {
                // Starts from the full details and cuts them down, so the set record with its
                // piece count of 4 stays.
                item = WithDetails(item);
                if (auto* general = dynamic_cast<framework::GeneralItemData*>(item.get())) {
                    general->general3 = 6;
                    // Keeps the first of the two extra attributes.
                    general->attributeList.resize(1);
                    general->attributeLists.first.clear();
                    general->extraListA.clear();
                }
                return item;
            });
        },
        "the item detail window on a piece of equipment of a set: four of six pieces, the lower tier in force");
    engine::SceneManager::RegisterScene(
        "PackItemDetail", [] { OpenDetailScene("209201"); },
        "the item detail window on a pack (kind number 3003): the four items it holds and its price");
    engine::SceneManager::RegisterScene(
        "Kind3004ItemDetail", [] { OpenDetailScene("209202"); },
        "the item detail window on a prize of kind number 3004: its number line and description");
}

}  // namespace features
