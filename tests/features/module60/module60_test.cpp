// The upgrade twins' preview and cost rules: the upgrade test of each twin,
// the stat lines of both sides, the cost row (the first row of the item's
// level, its grade and part steps), the upgrade state and the confirmation it
// asks for, and the list's opening tab.
#include "features/module60/Module60.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/RegisterTypes.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemListPanel.h"
#include "features/items/StatKeys.h"
#include "features/module60/Module60Names.h"
#include "features/module60/Module60Window.h"
#include "features/names/FeatureNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/RegisterTypes.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"

using namespace features;
namespace n = features::names;

namespace {

// Stats left out here count as 0 in the tests: 1000501 has statA2 9 but no statA1, so its range
// line stays away, and 1000601 has no statB, so the preview of it shows 0. 1000501 and 1000512
// differ in type, 1 and 12, which leads them to different cost entries.
constexpr const char* kItems = R"({
    "1000501": {"name": "A", "quality": 5, "type": 1, "level": 40, "statB": 12, "statA2": 9},
    "1000601": {"name": "A2", "quality": 5, "type": 1, "level": 50},
    "1000512": {"name": "B", "quality": 5, "type": 12, "level": 40},
    "200004": {"name": "M", "quality": 2},
    "200008": {"name": "N", "quality": 2}
})";

// Level 40 twice (the first row counts), grade step 0, parts 1 and 12.
constexpr const char* kModule62 = R"({
    "module60": {"minLevel": 40, "minGrade": 5, "upgradeRows": [
        {"level": 30, "material": {"0": {"0": {"id": 200008, "count": 9}}}, "money": {"0": {"0": 1}}},
        {"level": 40, "material": {"0": {"0": {"id": 200004, "count": 2}, "11": {"id": 200008, "count": 3}}},
         "money": {"0": {"0": 500, "11": 700}}},
        {"level": 40, "material": {"0": {"0": {"id": 200008, "count": 5}}}, "money": {"0": {"0": 900}}}]},
    "module61": {"minLevel": 40, "minGrade": 4, "upgradeRows": []}})";

// Builds an item from kItems. The id must be in that table, because the cast's result is used
// unchecked. Each call must give an object of its own: the tests lower the level of one item and
// expect an earlier one with the same id to keep 40.
std::shared_ptr<framework::GeneralItemData> Module60Item(const std::string& id, int32_t state = 0) {
    auto item = std::dynamic_pointer_cast<framework::GeneralItemData>(ui::ItemUtil::GetItemData(id));
    item->State = state;
    item->Index = 3;
    item->Container = 2;
    return item;
}

// Whether the bag holds the material (the catalog's answer to HasAny).
struct Catalog : ui::IItemCatalog {
    // Set this before OnItemChosen, since the upgrade state is worked out there and not at the
    // click.
    bool holds = false;
    std::optional<ui::CatalogItem> CreateItem(std::string_view id) override {
        return ui::CatalogItem{std::string(id), "M", 2, holds ? 1 : 0, 0};
    }
    // One piece counts as held even though the level-40 row asks for 2, so the cost test covers
    // the case of some material but too little.
    int32_t CombinedCount(std::string_view) override { return holds ? 1 : 0; }
    void OpenForItem(int32_t, std::string_view) override {}
    bool CheckFree(std::string_view) override { return true; }
};

// Drives a Module60Window through its handlers without a server: the tests call OnItemChosen,
// OnUpgradeClick or OnUpgradeDone directly and read the window's fields or the notifications sent.
// Every test starts from fresh tables, a new local player without worn items and a new window.
class UpgradeRules : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        features::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        framework::AppFacade::Reset();
        // Module60Item reads this table through ItemUtil, so it must be in place before a test
        // creates its first item.
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                             framework::Json::Deserialize(kItems));
        framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                             framework::Json::Deserialize(kModule62));
        Module62Data::ResetForTests();
        ItemListPanel::ResetStatics();
        own = std::make_shared<framework::LocalPlayerData>();
        // The data manager and the fixture share one player object, so what a test puts in
        // own->ItemsA is what the window finds.
        framework::DataManager::Instance().LocalPlayer = own;
        RegisterModule60();
        window = engine::GameObject::Create("w")->AddComponent<Module60Window>();
        engine::test::Step(2);
    }
    void TearDown() override {
        // The handle is empty when a test has closed the window itself, as the listener test does.
        // Closing comes first here, while the player and the tables' data are still there.
        if (window) window->Close();
        framework::DataManager::Instance().LocalPlayer.reset();
        ItemListPanel::ResetStatics();
        Module62Data::ResetForTests();
        ui::ConfirmDialog::ResetOptions();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }

    Catalog catalog;
    // Declared after the catalog it points to: members are destroyed in reverse order, so the
    // service slot lets go before the catalog ends. Both outlive TearDown, so the window can still
    // ask the catalog while it closes.
    engine::ScopedService<ui::IItemCatalog> slot{&catalog};
    std::shared_ptr<framework::LocalPlayerData> own;
    engine::Handle<Module60Window> window;
};

// The module's name on the shared fixture's tests.
using Module60UpgradeRules = UpgradeRules;

// The table gives only the lower bounds. Module61 has minGrade 4 yet refuses grade 5, and Module60
// has minGrade 5 yet refuses grade 6, so each twin also has an upper grade. Level 100 still passes
// and 101 does not; 39 falls below the table's minLevel of 40.
TEST_F(Module60UpgradeRules, EachTwinKeepsItsGradeRangeAndTheLevelCap) {
    struct Case {
        int32_t level, grade;
        bool module60, module61;
    } cases[] = {{40, 5, true, false},  {40, 4, false, true},   {40, 6, false, false},
                 {100, 5, true, false}, {101, 5, false, false}, {39, 4, false, false}};
    for (const Case& c : cases) {
        auto item = Module60Item("1000501");
        item->level = c.level;
        item->quality = c.grade;
        EXPECT_EQ(UpgradeWindow::CanUpgrade(Module60Window::kTwin, *item), c.module60) << c.level << "/" << c.grade;
        EXPECT_EQ(UpgradeWindow::CanUpgrade(Module61Window::kTwin, *item), c.module61) << c.level << "/" << c.grade;
    }
}

// The first argument supplies the numbers, the second decides which lines appear, and the flag
// selects the green markup of the right side. The next tier's missing statB therefore still gets a
// line, because the chosen item has 12.
TEST_F(Module60UpgradeRules, StatLinesFollowTheChosenItemsValues) {
    // statA 0 gives no line 1; statB 12 gives line 2 on both sides, the right
    // side with the next tier's 0; statA1 0 gives no range line for A.
    const auto chosen = Module60Item("1000501"), next = Module60Item("1000601");
    const std::string b = StatKeys::NameOf(n::kStatB);
    EXPECT_EQ(UpgradeWindow::StatLines(*chosen, *chosen, false), b + "：12\n");
    EXPECT_EQ(UpgradeWindow::StatLines(*next, *chosen, true), b + "：[00ff00]0[-]\n");
}

// Type 1 reads key 0 and type 12 reads key 11 of the material map. For 1000501 the first level-40
// row gives 200004; taking the second would give 200008. That second row has no key 11, so 1000512
// can get its 200008 only from the first.
TEST_F(Module60UpgradeRules, TheFirstRowOfTheLevelSetsTheCostAndTheState) {
    struct Case {
        const char* id;
        int32_t state;
        bool held;
        const char* material;
        int32_t upgradeState;
        bool asks;
    } cases[] = {
        {"1000501", 2, false, "200004", 2, false},  // nothing held: the row value, sent at once
        {"1000501", 2, true, "200004", 0, true},    // held: 0, and row value 2 asks first
        {"1000501", 4, true, "200004", 4, false},   // row value 4 is always state 4
        {"1000512", 0, false, "200008", 0, false},  // part 12: the part step 11
    };
    for (const Case& c : cases) {
        catalog.holds = c.held;
        ui::ConfirmDialog::ResetOptions();
        // Created anew in each round, so the count below covers this case's click alone.
        support::NotificationRecorder sent({n::kModule60Upgrade});
        window->OnItemChosen(Module60Item(c.id, c.state));
        EXPECT_EQ(window->MaterialId, c.material) << c.id;
        EXPECT_EQ(window->UpgradeState, c.upgradeState) << c.id << " " << c.state;
        window->OnUpgradeClick(nullptr);
        // Exactly one of two things follows a click: the dialog opens and the request is held
        // back, or the request leaves at once.
        EXPECT_EQ(ui::ConfirmDialog::isShowing, c.asks) << c.id << " " << c.state;
        EXPECT_EQ(sent.entries.size(), c.asks ? 0u : 1u);
        // The showing flag is shared by all dialogs, so one left open by the second case would
        // fail the third, which expects none.
        if (ui::ConfirmDialog::instance) ui::ConfirmDialog::instance->Dismiss();
    }
}

// Level 10 is below the minimum of 40 and null is no item at all. Both calls return without
// clearing the selection, so a refused tap costs the player nothing.
TEST_F(Module60UpgradeRules, ARejectedChoiceKeepsTheEarlierOne) {
    window->OnItemChosen(Module60Item("1000501"));
    auto low = Module60Item("1000501");
    low->level = 10;
    window->OnItemChosen(low);
    ASSERT_TRUE(window->selected);
    EXPECT_EQ(window->selected->level, 40);
    window->OnItemChosen(nullptr);
    EXPECT_TRUE(window->selected);
}

// OnUpgradeDone puts a delayed reset on the main channel. If Close left it there, the channel
// would later call into a closed window.
TEST_F(Module60UpgradeRules, ClosingBeforeTheResetTakesItsListenerAway) {
    window->OnItemChosen(Module60Item("1000501"));
    window->OnUpgradeDone(1000601);
    auto main = framework::EventChannels::Get(framework::kMainChannelName);
    // A listener equal to the window's own, built from the same object and method. The cast to
    // UpgradeWindow matches the class that declares the method.
    const framework::ChannelListener reset(static_cast<UpgradeWindow*>(window.get()),
                                           &UpgradeWindow::ResetAfterUpgrade);
    EXPECT_TRUE(main->HasListener(reset));
    window->Close();
    EXPECT_FALSE(main->HasListener(reset));
    // Empties the handle so that TearDown does not close the window a second time.
    window = {};
}

TEST_F(Module60UpgradeRules, TheListOpensOnTheWornTabOnlyWhenAWornItemQualifies) {
    EXPECT_EQ(window->InitialTab(), 1);
    auto low = Module60Item("1000501");
    low->level = 10;
    own->ItemsA[1] = low;
    EXPECT_EQ(window->InitialTab(), 1);
    // Slot 1 still holds the level-10 item, so this also shows that an unfit item does not end the
    // search through the worn slots.
    own->ItemsA[12] = Module60Item("1000512");
    EXPECT_EQ(window->InitialTab(), 0);
}

}  // namespace
