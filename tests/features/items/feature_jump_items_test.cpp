// The dispatcher's item operations: the extended record of a server item,
// the better-equipment offer, the configured item's prompt, the paged
// window and the jump item table.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/guidance/GuideSession.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/StatKeys.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1113.h"
#include "net/messages/Msg1114.h"
#include "net/messages/Msg1115.h"
#include "ui/RegisterTypes.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"

using namespace features;

namespace {

// The arguments go by field position, not by the order of the names: the second is the stat index
// and the first lands in entryValue3.
std::unique_ptr<net::Msg1113> Attribute(int32_t f1, int32_t f2, int32_t f3, int32_t f4, int32_t f5) {
    auto m = std::make_unique<net::Msg1113>();
    m->entryValue3 = f1;
    m->statIndex = f2;
    m->value = f3;
    m->colourIndex = f4;
    m->highBound = f5;
    return m;
}

// The list owns its entries; each row is moved in as a new message and keeps its place.
std::unique_ptr<net::Msg1114> List(std::vector<std::tuple<int, int, int, int, int>> rows) {
    auto l = std::make_unique<net::Msg1114>();
    for (auto [a, b, c, d, e] : rows) l->entries.push_back(Attribute(a, b, c, d, e));
    return l;
}

std::unique_ptr<net::Msg1029> Pair(int32_t a, int32_t b) {
    auto p = std::make_unique<net::Msg1029>();
    p->first = a;
    p->second = b;
    return p;
}

TEST(ItemExtras, ListsTakeTheirFifthFieldTheAttributeListTakesItsRangeFromTheTable) {
    // One stat for each outcome of the range lookup: 7 has a usable array, 8 has a text in its
    // place, and 99, used below, has no node.
    Module62Data::Table = std::make_shared<framework::JsonValue>(
        framework::Json::Deserialize(R"({"7": {"range": [5, 9]}, "8": {"range": "wide"}})"));
    net::Msg1015 record;
    record.starLevel = 3;
    record.slot11Value = 11;
    record.statLists = std::make_unique<net::Msg1115>();
    // No number repeats within the lists, so a field copied to the wrong place shows up by its
    // value.
    record.statLists->firstList = List({{1, 2, 3, 4, 5}});
    record.statLists->secondList = List({{6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}});
    record.statLists->listValue = 42;
    record.attributes = List({{21, 7, 23, 24, 25}, {31, 8, 33, 34, 35}, {41, 99, 43, 44, 45}});
    record.extraListA.push_back(Pair(1, 2));
    record.extraListB.push_back(Pair(3, 4));
    record.extraListB.push_back(Pair(5, 6));

    framework::GeneralItemData item;
    FeatureJumpDispatcher::FillItemExtras(item, record);
    EXPECT_EQ(item.general3, 3);
    EXPECT_EQ(item.general4, 11);
    EXPECT_EQ(item.attributeLists.value, 42);
    EXPECT_TRUE(item.attributeLists.nested.empty()) << "no nested lists were sent";
    ASSERT_EQ(item.attributeLists.first.size(), 1u);
    const framework::Module64Entry& f = item.attributeLists.first[0];
    // Traced for {1, 2, 3, 4, 5}: field 2 becomes the stat index, 1 goes to Value3, 4 to Value4, 3
    // to Value5 and 5 to Value6. Value and Value7 stay 0.
    EXPECT_EQ(std::tie(f.StatIndex, f.Value, f.Value3, f.Value4, f.Value5, f.Value6, f.Value7),
              std::make_tuple(2, 0, 1, 4, 3, 5, 0));
    ASSERT_EQ(item.attributeLists.second.size(), 2u);
    EXPECT_EQ(item.attributeLists.second[1].Value6, 15);

    ASSERT_EQ(item.attributeList.size(), 3u) << "every attribute is kept, ranged or not";
    const framework::Module64Entry& a = item.attributeList[0];
    // The range [5, 9] is stored upper end first: 9 in Value6 and 5 in Value7. The 25 sent as
    // field 5 is dropped.
    EXPECT_EQ(std::tie(a.StatIndex, a.Value3, a.Value4, a.Value5, a.Value6, a.Value7),
              std::make_tuple(7, 21, 24, 23, 9, 5))
        << "value 6 from the table, not from field 5";
    // Without a usable range both ends stay 0; the sent 35 and 45 do not step in.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(item.attributeList[i].Value6, 0) << i;
        EXPECT_EQ(item.attributeList[i].Value7, 0) << i;
    }
    EXPECT_EQ(item.extraListA, (std::vector<std::pair<int32_t, int32_t>>{{1, 2}}));
    EXPECT_EQ(item.extraListB, (std::vector<std::pair<int32_t, int32_t>>{{3, 4}, {5, 6}}));

    // A record built without its sub-records fills empty lists.
    framework::GeneralItemData bare;
    FeatureJumpDispatcher::FillItemExtras(bare, net::Msg1015{});
    EXPECT_TRUE(bare.attributeList.empty());
    EXPECT_TRUE(bare.attributeLists.first.empty());
    // The table is static and would otherwise answer for later tests.
    Module62Data::ResetForTests();
}

// Stands in for the guide's item panels and records what is asked of it. It reports no open panel
// to refresh and every item as usable, so neither answer holds an offer back.
struct Panels final : IGuideItemPanels {
    void Show(const std::string& id, const std::string&, bool, bool, bool) override { shown.push_back(id); }
    void ShowTitled(const std::string& title, const std::string& id, const std::string& text, bool a, bool b,
                    bool c) override {
        // The three flags become digits, so a single string compare covers title, text and flags.
        titles.push_back(title + "|" + text + "|" + std::to_string(a) + std::to_string(b) + std::to_string(c));
        // A titled panel is recorded in shown as well, so shown lists the panels of both kinds in
        // call order.
        Show(id, text, a, b, c);
    }
    bool RefreshOpen(const std::string&) override { return false; }
    bool IsUsable(const std::string&) override { return true; }
    std::vector<std::string> shown, titles;
};

// Low and high attack are equal, so which of two pieces is better hangs on one number.
std::shared_ptr<framework::GeneralItemData> Gear(const std::string& id, int32_t kind, int32_t level, int32_t attack) {
    auto g = std::make_shared<framework::GeneralItemData>();
    g->IdText = id;
    g->partExtra = kind;
    g->level = level;
    g->generalValues[4] = attack;
    g->generalValues[5] = attack;
    return g;
}

// Resets every singleton the dispatcher's operations touch, on both sides of a test, and gives the
// player class 2 and level 30, against which the gear below is chosen.
class ItemOperations : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        framework::AppFacade::Reset();
        test::SetItemConfig();
        // The catalogue is reset after the item configuration is set, so nothing read from an
        // earlier one remains.
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::TextTable::Load("106000=更好的装备\n100217=装备\n107570=使用{0}？");
        own = std::make_shared<framework::LocalPlayerData>();
        own->Field6 = 2;  // the own class
        own->Level = 30;
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        ItemCatalog::ResetForTests();
        FeatureJumpDispatcher::ResetForTests();
        framework::TextTable::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        framework::AppFacade::Reset();
        // The facade's window command stays with the shared controller: gone
        // again, as later tests of this program expect.
        framework::Controller::Instance().RemoveCommand(framework::kWindowOpen.Name());
        engine::test::Shutdown();
    }
    std::shared_ptr<framework::LocalPlayerData> own;
    Panels panels;
    // Declared after panels because it takes its address: members are built in this order and
    // destroyed in reverse, so the service is withdrawn before the recorder goes away.
    engine::ScopedService<IGuideItemPanels> panelSlot{&panels};
};

TEST_F(ItemOperations, EveryBagItemOfTheOwnClassAndLevelThatBeatsTheWornOneGetsAPanel) {
    // Both part-3 items beat the worn one; part 5 has nothing worn; the rest
    // are of another class, too high, or not better.
    own->ItemsA[3] = Gear("100302", 2, 1, 10);
    ItemCatalog& catalog = ItemCatalog::Instance();
    catalog.tabs.assign(ItemCatalog::kTabCount, {});
    // In order: 20 beats 10; 11 beats 10, and level 30 equals the own level, which is allowed;
    // class 1 is not the own class; level 31 is too high; 10 against 10 is no gain; 22001 scores 1
    // with nothing worn; 24001 scores 0 and is left out.
    catalog.tabs[1] = {{0, Gear("100301", 2, 5, 20)},  {1, Gear("100301", 2, 30, 11)}, {2, Gear("100301", 1, 5, 90)},
                       {3, Gear("100301", 2, 31, 90)}, {4, Gear("100301", 2, 5, 10)},  {5, Gear("22001", 2, 1, 1)},
                       {6, Gear("24001", 2, 1, 0)}};
    FeatureJumpDispatcher::PromptBetterEquipment();
    // Both better pieces are offered, each with its own panel; the stronger one does not replace
    // the other.
    EXPECT_EQ(panels.shown, (std::vector<std::string>{"100301", "100301", "22001"}))
        << "two beat the worn part-3 item; 22001 has no worn part and scores above 0";
    ASSERT_FALSE(panels.titles.empty());
    // The digits 011 are the three flags: false, true, true.
    EXPECT_EQ(panels.titles[0], "更好的装备|装备|011");

    catalog.tabs.clear();
    panels.shown.clear();
    FeatureJumpDispatcher::PromptBetterEquipment();
    EXPECT_TRUE(panels.shown.empty()) << "no bag tabs, no panel";
}

TEST_F(ItemOperations, TheConfiguredItemAsksOnlyFromIdOneOnInItsTwoButtonDialog) {
    // An id of 0 stands for no item: it is stored like any other, but no question is asked.
    for (auto [id, shown] : {std::pair{0, false}, {100301, true}}) {
        framework::ConfigTables::Instance().SetTableForTests(
            names::kRouteConfigTable,
            framework::Json::Deserialize(R"({"10400": {"item": )" + std::to_string(id) + "}}"));
        // The flag is static, so it is cleared for each pass and can only be set by the prompt
        // under test.
        ui::ConfirmDialog::isShowing = false;
        FeatureJumpDispatcher::PromptConfiguredItem();
        // The dialog is looked at after one frame has run.
        engine::test::Step(1);
        EXPECT_EQ(FeatureJumpDispatcher::configuredItemId, id);
        EXPECT_EQ(ui::ConfirmDialog::isShowing, shown) << id;
        // Without a dialog on show there is nothing to measure or close, so the pass ends here.
        if (!shown) continue;
        ui::ConfirmDialog* dialog = ui::ConfirmDialog::Instance();
        EXPECT_EQ(dialog->GetWidth(), 400);
        EXPECT_EQ(dialog->GetHeight(), 250);
        dialog->Close();
    }
}

TEST_F(ItemOperations, APagedJumpRequestsItsPageAndTheItemTableIsKeptOnceItIsAnObject) {
    test::NotificationRecorder recorder{{framework::kWindowOpen.Name()}};
    FeatureJumpDispatcher& d = FeatureJumpDispatcher::Instance();
    auto item = std::make_shared<framework::GeneralItemData>();
    item->jumpId = 1401;
    // The dispatcher shares this item, so changing jumpId below also changes what its entry says.
    d.entry = item;
    d.OpenPagedWindow();
    EXPECT_TRUE(FeatureJumpDispatcher::pagedWindowRequested);
    // Jump 1401 asks for page 1, and the window is opened through the recorded request.
    EXPECT_EQ(FeatureJumpDispatcher::pagedWindowPage, 1);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(recorder.entries[0].body.As<framework::WindowOpenRequest>().windowName, names::kJumpPagedWindow);
    item->jumpId = 1403;
    d.OpenPagedWindow();
    // With 1403 the count stays at the one request from before.
    EXPECT_EQ(recorder.entries.size(), 1u) << "another jump opens nothing";

    framework::ConfigTables::Instance().SetTableForTests(names::kJumpItemTable, framework::Json::Deserialize("[1]"));
    // An array is refused and not kept, so the next call looks again and finds the object set
    // below.
    EXPECT_EQ(FeatureJumpDispatcher::ItemTable(), nullptr);
    framework::ConfigTables::Instance().SetTableForTests(names::kJumpItemTable,
                                                         framework::Json::Deserialize(R"({"a": 1})"));
    ASSERT_NE(FeatureJumpDispatcher::ItemTable(), nullptr) << "fetched again while empty";
    EXPECT_TRUE(FeatureJumpDispatcher::ItemTable()->IsObject());
}

}  // namespace
