// The item list panel's rules: which items each mode lists, the ranked order
// by item score, the cells' own selection, the fill notifications reaching
// only the shown tab's page, the refresh of a carried-only panel and the
// flag checks' early answers.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "features/RegisterTypes.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemListPanel.h"
#include "features/items/StatKeys.h"
#include "features/module63/Module63Window.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "ui/RegisterTypes.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/ItemUtil.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"

using namespace features;
namespace n = features::names;

namespace {

// Items 1000001 ... by id: part (type) and base stats; the stat A bounds
// carry the score.
constexpr const char* kItemListPanelItems = R"({
    "1000001": {"name": "A", "type": 1, "part": 1, "statA1": 10, "statA2": 10},
    "1000002": {"name": "B", "type": 2, "part": 2, "statA1": 50, "statA2": 50},
    "1000003": {"name": "C", "type": 3, "part": 3, "statA1": 30, "statA2": 30},
    "1000004": {"name": "D", "type": 4, "part": 4, "statA1": 30, "statA2": 30},
    "1000005": {"name": "E", "type": 5, "part": 5, "statA1": 30, "statA2": 30},
    "1000006": {"name": "F", "type": 6, "part": 6, "statA1": 90, "statA2": 90}
})";

// Minimums only, with no rows for any module. Tests on this table therefore see the level and
// grade floors, and the limits above them have to come from the code.
constexpr const char* kModule62 = R"({"module60": {"minLevel": 40, "minGrade": 3},
                                      "module61": {"minLevel": 40, "minGrade": 3},
                                      "module63": {"minLevel": 20, "minGrade": 4}})";

// Builds an item that passes the common checks unless told otherwise: state 0 is free and group 1
// is the player's own. The fields are assigned after Fill, so the arguments win over whatever the
// table row supplied.
std::shared_ptr<framework::GeneralItemData> Item(const std::string& id, int32_t grade, int32_t state = 0,
                                                 int32_t group = 1, int32_t level = 50) {
    auto item = std::make_shared<framework::GeneralItemData>();
    item->Fill(id);
    item->itemName = id;
    item->quality = grade;
    item->State = state;
    item->partExtra = group;
    item->level = level;
    // The last two digits of the id: 1000002 gets Index 2, the number the cell test presets as the
    // selected key.
    item->Index = int32_t(item->Id % 100);
    return item;
}

// Turns a list into ids for comparison. An entry without an item becomes a dash instead of being
// skipped, so length and positions still count.
std::vector<std::string> Ids(const ItemListEntries& list) {
    std::vector<std::string> ids;
    for (const auto& e : list) ids.push_back(e.Item ? e.Item->IdText : "-");
    return ids;
}

// Gives each test its own config tables, an empty bag and a new player. The list mode, the
// selection and the sending switch are statics shared by panels and pages, so a test sets the mode
// before it builds a list.
class ItemListPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        features::RegisterTypes();
        ui::UIRoots::Reset();
        ui::WindowManager::ResetForTests();
        framework::AppFacade::Reset();
        // Both tables are replaced before a test makes its first item or asks a filter.
        framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable,
                                                             framework::Json::Deserialize(kItemListPanelItems));
        framework::ConfigTables::Instance().SetTableForTests(n::kModule62Table,
                                                             framework::Json::Deserialize(kModule62));
        Module62Data::ResetForTests();
        ItemCatalog::ResetForTests();
        ItemListPanel::ResetStatics();
        // The fixture and the data manager share this one object, so items a test puts into own
        // are what the pages read as worn.
        own = std::make_shared<framework::LocalPlayerData>();
        own->Field6 = 1;  // the character's item group (Msg0005's model number)
        framework::DataManager::Instance().LocalPlayer = own;
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        // The statics are cleared here as well as in SetUp, so a mode or selection set by the last
        // test does not outlive the fixture.
        ItemListPanel::ResetStatics();
        Module62Data::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Puts the items into the first tab under keys 0, 1, 2 and so on, in the order given. The tabs
    // are assigned anew, so a second call replaces the bag and does not add to it.
    void Carry(const std::vector<std::shared_ptr<framework::GeneralItemData>>& items) {
        ItemCatalog& bag = ItemCatalog::Instance();
        bag.tabs.assign(ItemCatalog::kTabCount, ItemTable{});
        int32_t key = 0;
        for (const auto& item : items) bag.tabs[0][key++] = item;
    }
    // A page object with a page of that kind (started).
    template <class P>
    engine::Handle<P> Page() {
        auto go = engine::GameObject::Create("page");
        auto page = go->AddComponent<P>();
        // One frame, so that the page has started before the test asks it for a list.
        engine::test::Step();
        return page;
    }

    std::shared_ptr<framework::LocalPlayerData> own;
};

// The filters are static and look at the item alone, so no page or bag is needed. The table gives
// only the floors of 40 and 3; the cap of 100 and the upper grade limits are the filters' own.
TEST_F(ItemListPanelTest, UpgradeFiltersKeepTheirLevelAndGradeRanges) {
    struct Case {
        int32_t level, grade;
        bool module60, module61;
    } cases[] = {
        {40, 3, true, true},     // both minimums
        {39, 3, false, false},   // below the level floor
        {40, 2, false, false},   // below the grade floor
        {100, 4, true, true},    // the level cap
        {101, 3, false, false},  // above it, whatever the rows say
        {60, 5, true, false},    // Module61 stops below grade 5
        {60, 6, false, false},   // Module60 stops below grade 6
    };
    for (const Case& c : cases) {
        // The id, state and group stay the same, so only grade and level can change the answer.
        auto item = Item("1000001", c.grade, 0, 1, c.level);
        EXPECT_EQ(ItemListPanel::Module60Filter(*item), c.module60) << c.level << "/" << c.grade;
        EXPECT_EQ(ItemListPanel::Module61Filter(*item), c.module61) << c.level << "/" << c.grade;
    }
}

// Score comes before grade: B leads with grade 1, and A ends last in spite of grade 5.
TEST_F(ItemListPanelTest, RankedWornListDropsStatefulItemsAndSortsByScoreGradeAndPart) {
    // Scores: B 50 highest; C, D and E tie at 30 (E and D grade 4 over C's 3,
    // then the higher part first); A last; F is best but not free (state 2).
    own->ItemsA[1] = Item("1000001", 5);
    own->ItemsA[2] = Item("1000002", 1);
    own->ItemsA[3] = Item("1000003", 3);
    own->ItemsA[4] = Item("1000004", 4);
    own->ItemsA[5] = Item("1000005", 4);
    own->ItemsA[6] = Item("1000006", 5, 2);
    // Would show up as a second 1000001 in the result if the builder walked every key instead of
    // the known parts.
    own->ItemsA[13] = Item("1000001", 5);  // no part 13
    ItemListPanel::mode = ItemListMode::Ranked;
    support::NotificationRecorder changed({n::kItemListChanged});
    auto page = Page<EquippedItemsPage>();
    const ItemListEntries list = page->BuildEquippedList();
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"1000002", "1000005", "1000004", "1000003", "1000001"}));
    // Entries built in this mode carry 9, one of the values with which a cell may select itself.
    for (const auto& e : list) EXPECT_EQ(e.Mode, 9);
    // Takes the latest announcement, because the page may have sent one of its own when it
    // started.
    const auto* announced = changed.Last<ItemListEntries>(n::kItemListChanged);
    ASSERT_NE(announced, nullptr);
    // The list is both returned and sent, and the two must be the same.
    EXPECT_EQ(*announced, list);
}

// The second item belongs to group 2 while the player's is 1, and the third has state 3. Ranked
// drops both; Module60 keeps them, as level 50 and grade 5 lie within its range.
TEST_F(ItemListPanelTest, CarriedListLeavesOutOtherGroupsOnlyWhenRanked) {
    Carry({Item("1000001", 5, 0, 1), Item("1000002", 5, 0, 2), Item("1000003", 5, 3, 1)});
    auto page = Page<CarriedItemsPage>();
    ItemListPanel::mode = ItemListMode::Ranked;
    EXPECT_EQ(Ids(page->BuildCarriedList()), (std::vector<std::string>{"1000001"}));
    // The mode is read at each build, so the same page gives the other list without being made
    // again.
    ItemListPanel::mode = ItemListMode::Module60;
    EXPECT_EQ(Ids(page->BuildCarriedList()), (std::vector<std::string>{"1000001", "1000002", "1000003"}));
}

TEST_F(ItemListPanelTest, Module63sListKeepsOnlyWhatItsWindowCanUpgrade) {
    // As Module63's window leaves them when it builds: its own test of an item.
    Module63Window::Config = ui::ConfigPath::GetNode(Module62Data::GetTable(), n::kModule63Config);
    Module63Window::InstallListHooks();
    // Grade 4 from level 20 passes; grade 3, level 19, and grade 6 below 50 do not.
    Carry({Item("1000001", 4, 0, 1, 20), Item("1000002", 3, 0, 1, 40), Item("1000003", 4, 0, 1, 19),
           Item("1000004", 6, 0, 1, 49), Item("1000005", 6, 0, 1, 50)});
    auto page = Page<CarriedItemsPage>();
    ItemListPanel::mode = ItemListMode::Module63;
    EXPECT_EQ(Ids(page->BuildCarriedList()), (std::vector<std::string>{"1000001", "1000005"}));
    // The pointer leads into the module's table, which TearDown resets, so it is cleared while
    // that table is still there.
    Module63Window::Config = nullptr;
}

// Follows one shared selection through two cells: the first fill, a preset key, then a tap. The
// announcements add up to one, two and three along the way.
TEST_F(ItemListPanelTest, CellsSelectThemselvesOnlyInTheSelectingModes) {
    support::NotificationRecorder chosen({ui::ItemIconCell::ItemTapped.Name()});
    // Both cells sit on one object; they meet only through the page's static selection.
    auto go = engine::GameObject::Create("cells");
    auto first = go->AddComponent<ItemListCell>();
    auto second = go->AddComponent<ItemListCell>();
    // In these modes a filled cell leaves the selection empty and announces nothing.
    for (int32_t mode : {0, 6, 7}) {
        first->SetData(ItemListEntry{Item("1000001", 3), mode});
        EXPECT_FALSE(ItemListPage::selectedCell) << mode;
    }
    EXPECT_TRUE(chosen.entries.empty());
    first->SetData(ItemListEntry{Item("1000001", 3), 9});
    // A selection already exists, so the second cell leaves it alone, and the recorder stays at
    // one entry.
    second->SetData(ItemListEntry{Item("1000002", 3), 9});
    EXPECT_EQ(ItemListPage::selectedCell.get(), first.get());
    EXPECT_FALSE(second->IsSelected());
    ASSERT_EQ(chosen.entries.size(), 1u);
    // A preset key wins over the earlier selection, which stays shown.
    ItemListPage::selectedKey = 2;
    second->SetData(ItemListEntry{Item("1000002", 3), 9});
    EXPECT_EQ(ItemListPage::selectedCell.get(), second.get());
    EXPECT_TRUE(first->IsSelected());
    EXPECT_TRUE(second->IsSelected());
    EXPECT_EQ(chosen.entries.size(), 2u);
    // A tap clears the key, moves the selection and announces the item.
    first->OnClick(nullptr);
    // Back to -1, meaning no preset key, so that later fills do not bring the preset back over the
    // player's choice.
    EXPECT_EQ(ItemListPage::selectedKey, -1);
    EXPECT_FALSE(second->IsSelected());
    EXPECT_EQ(ItemListPage::selectedCell.get(), first.get());
    ASSERT_EQ(chosen.entries.size(), 3u);
    // TryAs gives null for a body of another type, hence the check before the item is read.
    const auto* body = chosen.entries.back().body.TryAs<ui::ItemRef>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ((*body)->IdText, "1000001");
}

// A tap in mode 4 sends a query and nothing else, although the same tap in mode 9 announces the
// item.
TEST_F(ItemListPanelTest, Module64TapQueriesInsteadOfChoosing) {
    support::NotificationRecorder sent({ui::ItemIconCell::ItemTapped.Name(), n::kModule64QueryItem});
    auto cell = engine::GameObject::Create("cell")->AddComponent<ItemListCell>();
    ItemListPage::selectedKey = 99;  // keeps the first fill from choosing
    cell->SetData(ItemListEntry{Item("1000001", 3), 4});
    cell->OnClick(nullptr);
    // Both names are recorded and only one may appear, so this also proves that the item was not
    // announced.
    ASSERT_EQ(sent.Names(), (std::vector<std::string>{n::kModule64QueryItem}));
    const auto* query = sent.entries[0].body.TryAs<Module64ItemQuery>();
    ASSERT_NE(query, nullptr);
    // The query has a mode of its own: 0 here, though the entry was filled with 4.
    EXPECT_EQ(query->mode, 0);
    EXPECT_EQ(query->item->IdText, "1000001");
}

// Fill notifications go out to whoever listens, so a page must take only those meant for its tab.
// The second half covers a panel with one page, which has to be filled through Refresh.
TEST_F(ItemListPanelTest, FillsReachOnlyTheShownTabsPageAndRefreshRebuildsCarriedOnlyPanels) {
    own->ItemsA[1] = Item("1000001", 5);
    Carry({Item("1000002", 5), Item("1000003", 5)});
    ItemListPanel::mode = ItemListMode::Module60;
    auto panel = engine::GameObject::Create("panel")->AddComponent<ItemListPanel>();
    // Set before the first step, because the panel builds its pages from these values when it
    // starts.
    panel->pageSet = 3;
    panel->currentTab = 0;
    engine::test::Step(4);
    auto* equipped = panel->ShownPage(true);
    ASSERT_NE(equipped, nullptr);
    EXPECT_EQ(Ids(equipped->data), (std::vector<std::string>{"1000001"}));
    // The carried page is asked for while tab 0 shows the equipped one, so there is none to
    // return.
    EXPECT_EQ(panel->ShownPage(false), nullptr);
    // Meant for the second tab: the shown page keeps 1000001, and only the first-tab fill below
    // replaces it.
    framework::Send(framework::AppFacade::Instance(), ItemListNote::FillSecondTab,
                    ItemListEntries{{Item("1000004", 5), 10}});
    EXPECT_EQ(Ids(equipped->data), (std::vector<std::string>{"1000001"}));
    framework::Send(framework::AppFacade::Instance(), ItemListNote::FillFirstTab,
                    ItemListEntries{{Item("1000004", 5), 10}});
    EXPECT_EQ(Ids(equipped->data), (std::vector<std::string>{"1000004"}));

    // Module59's panel: the carried page alone, as tab 0.
    ItemListPanel::mode = ItemListMode::Gated;
    // A static switch, so it holds for every panel until it is turned on again.
    ItemListPanel::sendEnabled = false;
    auto carriedOnly = engine::GameObject::Create("panel2")->AddComponent<ItemListPanel>();
    carriedOnly->pageSet = 2;
    engine::test::Step(4);
    auto* carried = carriedOnly->ShownPage(false);
    ASSERT_NE(carried, nullptr);
    EXPECT_TRUE(carried->data.empty());  // nothing published while sending is off
    // Fills the page even though sending is still off, so a refresh does not depend on the switch.
    carriedOnly->Refresh();
    EXPECT_EQ(Ids(carried->data), (std::vector<std::string>{"1000002", "1000003"}));
    // Closing turns the switch back on; otherwise the next panel to open would stay empty.
    carriedOnly->OnClose();
    EXPECT_TRUE(ItemListPanel::sendEnabled);
}

// The item stands at the top level and the table has no rows to compare it with.
TEST_F(ItemListPanelTest, Module62CheckAtTheLevelCapIsFalseWithoutRows) {
    auto item = Item("1000001", 5);
    item->general3 = Module62Data::MaxLevel;
    // Opens the module's gate, so that the answer of false below cannot come from a closed module.
    ItemListHosts::module62Open = [] { return true; };
    EXPECT_FALSE(ItemListCell::Module62Check(item));
    // The early answer also leaves the mark table untouched.
    EXPECT_TRUE(ItemCatalog::markTableA.empty());
    // A missing item is answered with false and is not dereferenced.
    EXPECT_FALSE(ItemListCell::Module62Check(nullptr));
}

}  // namespace
