// The bag catalog: its look-ups as a table, tab paging, replacing and
// removing through the queue, slot writes (bounds-checked), room and cost
// checks, and what the popups, the scene and the shortcut bar read of it.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FeaturesTestSupport.h"
#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemServices.h"
#include "features/items/StatKeys.h"
#include "features/names/FeatureNames.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/services/ItemRecord.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/util/ItemUtil.h"

using namespace features;

namespace {

// Makes one server entry for the bag. What the amount means depends on the change it is sent with:
// an amount to take off in a Removed set, the amount left in a queued change.
std::shared_ptr<ItemGroupEntry> Entry(int32_t index, const std::string& id, int32_t amount, int32_t state = 0) {
    return std::make_shared<ItemGroupEntry>(ItemCatalog::kBagContainer, index, id, amount, state);
}

// A view of one identifier in the scene's item view registry: what the
// catalog's changes wrote into its record, and how often it refreshed.
struct ShownItem : scene::ItemView {
    // The registry holds a plain pointer under this id, so the destructor has to take it out under
    // the same id before the view goes away.
    ShownItem(int64_t id) : id(id) { scene::ItemViewRegistry::Instance().Add(id, this); }
    ~ShownItem() override { scene::ItemViewRegistry::Instance().Remove(id, this); }
    // The catalog writes through this pointer, so the tests can read the result straight from the
    // member.
    scene::ItemRecord* GetRecord() override { return &record; }
    void SetRecord(const std::shared_ptr<scene::ItemRecord>&) override {}
    void Refresh() override { ++refreshed; }
    int64_t id;
    scene::ItemRecord record;
    int refreshed = 0;
};

// The reset comes with the new table so that a unit read earlier is not used again. The table has
// a single entry, the cost unit's name with the given number.
void SetCostUnit(int32_t unit) {
    Module62Data::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(
        names::kModule62Table, framework::Json::Deserialize("{\"" + std::string(names::kModule62CostUnit) +
                                                            "\": " + std::to_string(unit) + "}"));
}

// The catalog and the view registry are shared instances, so both are cleared before and after
// each test. The bag itself is not filled here, because some tests look at the state before its
// list arrives.
class Catalog : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetItemConfig();
        SetCostUnit(10);
        ItemCatalog::ResetForTests();
        scene::ItemViewRegistry::Instance().Reset();
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    }
    void TearDown() override {
        scene::ItemViewRegistry::Instance().Reset();
        Module62Data::ResetForTests();
        ItemCatalog::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
    }
    // Capacity 5: general 100301 x3 at 1, equipment 22001 x2 at 3 and x5 (state 2) at 4.
    ItemCatalog& Bag() {
        ItemCatalog& bag = ItemCatalog::Instance();
        // Slots run from 0 to 4, and 0 and 2 stay empty. The two stacks of 22001 differ in state,
        // which lets a test tell a total over both from a filtered one.
        bag.Init(5, ItemGroupList{Entry(1, "100301", 3), Entry(3, "22001", 2), Entry(4, "22001", 5, 2)});
        return bag;
    }
    // Gives the scene's item views their rows from the catalog for the whole test.
    engine::ScopedService<scene::IItemRowSource> rows{&TheCatalogRows()};
};

}  // namespace

TEST_F(Catalog, LookUpsAnswerFromTheBag) {
    // Registered before the bag is filled, or it would miss the writes that Init makes.
    ShownItem feather(22001);
    ItemCatalog& bag = Bag();
    struct Case {
        const char* what;
        std::function<int32_t()> ask;
        int32_t expected;
    };
    // A row adds up the amounts, 2 + 5 = 7, but takes index and state from the last stack, 4 and
    // 2. Restricting the states to 0 and 1 leaves out the stack at 4, so 2 pieces at index 3
    // remain. An identifier that is merely absent gives a row of zeros, while one without item
    // data gives no item.
    const std::vector<Case> cases = {
        {"pieces of 22001 over both stacks", [&] { return bag.GetRow("22001")->amount; }, 7},
        {"the last stack gives the index", [&] { return bag.GetRow("22001")->index; }, 4},
        {"and the state", [&] { return bag.GetRow("22001")->state; }, 2},
        {"an identifier the bag lacks", [&] { return bag.GetRow("22002")->amount; }, 0},
        {"CreateItem carries the totals", [&] { return bag.CreateItem("22001")->count; }, 7},
        {"CreateItem's container", [&] { return bag.CreateItem("100301")->Container; }, 2},
        {"only stacks in states 0 or 1", [&] { return bag.CreateItemForStates("22001", 0, 1)->count; }, 2},
        {"their index", [&] { return bag.CreateItemForStates("22001", 0, 1)->Index; }, 3},
        {"entries in use", [&] { return bag.CountEntries(); }, 3},
        {"GetById of a slot", [&] { return bag.GetById(1)->count; }, 3},
        {"GetById of an empty slot is none", [&] { return bag.GetById(2) ? 1 : 0; }, 0},
        {"a free slot takes anything", [&] { return bag.CheckFree("100302") ? 1 : 0; }, 1},
        {"no item data: no item", [&] { return bag.CreateItem("300001") ? 1 : 0; }, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.ask(), c.expected) << c.what;
    EXPECT_EQ(feather.refreshed, 2) << "once for each of its two entries, both after the whole list";
    // Both refreshes come after the whole list is in, so the record holds the total of 7 and never
    // just the first stack's 2.
    EXPECT_EQ(feather.record.GetAmount(), 7);
    EXPECT_EQ(feather.record.GetNumberB(), 4) << "the index";
    EXPECT_EQ(feather.record.GetNumberA(), ItemCatalog::kBagContainer);
}

TEST_F(Catalog, QueriesBeforeTheBagListAnswerEmpty) {
    ItemCatalog& bag = ItemCatalog::Instance();
    // Before the list there is no row at all, unlike the row of zeros a filled bag gives for an
    // identifier it lacks.
    EXPECT_FALSE(bag.GetRow("22001"));
    EXPECT_EQ(bag.CreateItem("22001"), nullptr);
    EXPECT_FALSE(bag.SelectId(0));
    // No list is not the same as an empty one: the capacity is taken, but the bag stays
    // uninitialised.
    bag.Init(30, std::nullopt);
    EXPECT_EQ(bag.GetCount(), 30) << "a count without a list sets the capacity only";
    EXPECT_FALSE(bag.IsInitialised());
    ItemChangeSet set{ItemChangeTags::Added, 1, 2, {Entry(0, "100301", 1)}};
    bag.ApplyChanges(&set);
    EXPECT_FALSE(bag.IsInitialised()) << "changes before the list are ignored";
}

TEST_F(Catalog, TabsPageTheBag) {
    ItemCatalog& bag = Bag();
    // A negative tab is refused and leaves the current tab as it was.
    EXPECT_FALSE(bag.SelectId(-3));
    EXPECT_EQ(ItemCatalog::currentTab, 0);
    auto all = bag.SelectId(0);
    ASSERT_TRUE(all);
    std::vector<int32_t> keys, empty;
    // Tab 0 shows each slot, with a null item where the slot is empty. The other tabs hold only
    // stacks, so their size is their number of items.
    for (const auto& [k, item] : *all) {
        keys.push_back(k);
        if (!item) empty.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(empty, (std::vector<int32_t>{0, 2}));
    // Tab 9 has no page of its own and is answered with tab 4, which holds both stacks of 22001.
    // The number kept as current is still the one asked for.
    auto tab4 = bag.SelectId(9);
    ASSERT_TRUE(tab4);
    EXPECT_EQ(tab4->size(), 2u) << "equipment of another kind lies in tab 4";
    EXPECT_EQ(ItemCatalog::currentTab, 9);
    EXPECT_EQ(bag.SelectId(1)->size(), 1u);
}

TEST_F(Catalog, AReplaceKeepsOnlyTheNewItemAndAnAddAfterARemovalKeepsBothNeighbours) {
    ItemCatalog& bag = Bag();
    ShownItem potion(100301), chest(100302);
    // The view was made after the bag was filled, so its record is given the old amount by hand.
    // Otherwise the 0 expected later would prove nothing.
    potion.record.SetAmount(3);
    // Slot 1 already holds 100301, so this addition replaces it. The old item has to leave its tab
    // too, or the tab would list both.
    bag.QueueChanges({Entry(1, "100302", 1)}, 1);
    EXPECT_EQ(bag.GetById(1)->IdText, "100302");
    ASSERT_EQ(bag.tabs[1].size(), 1u);
    EXPECT_EQ(bag.tabs[1].begin()->second->IdText, "100302");
    // The views are not told during the change, only when the pending marks are applied.
    scene::ItemViewRegistry::Instance().ApplyPending();
    EXPECT_EQ(potion.refreshed, 1) << "the old identifier is marked";
    EXPECT_EQ(potion.record.GetAmount(), 0) << "none of it is left";
    EXPECT_EQ(chest.refreshed, 0);

    // Tab 4 holds keys 0 and 1; take out key 0, then add: the stack at key 1 stays.
    bag.QueueChanges({Entry(3, "22001", 0)}, 2);
    // After the removal tab 4 has one stack, at key 1. A new key taken from the size would also be
    // 1 and overwrite it, so the new stack must go behind: index 4 first, then 2.
    bag.QueueChanges({Entry(2, "22001", 1)}, 1);
    std::vector<int32_t> indexes;
    for (const auto& [k, item] : bag.tabs[4]) indexes.push_back(item->Index);
    EXPECT_EQ(indexes, (std::vector<int32_t>{4, 2}));
}

TEST_F(Catalog, ARemovalOfMoreThanTheStackTakesItOut) {
    ItemCatalog& bag = Bag();
    // Held here because the bag lets go of the stack, and its final count is still to be read.
    auto stack = bag.GetById(3);
    ItemChangeSet set{ItemChangeTags::Removed, 1, 2, {Entry(3, "", 3)}};
    bag.ApplyChanges(&set);
    // The full amount is taken off without a floor: 2 - 3 = -1. Anything at or below zero has to
    // count as gone, not just an exact 0.
    EXPECT_EQ(stack->count, -1);
    EXPECT_EQ(bag.GetById(3), nullptr);
    EXPECT_EQ(set.entries[0]->id, "22001") << "the entry learns the identifier";
    // Only the stack at index 4 is left, so the total drops from 7 to 5.
    EXPECT_EQ(bag.GetRow("22001")->amount, 5);
}

TEST_F(Catalog, OnlyARemovalTurnsTheAutomaticPlaysPickupBackOn) {
    // A full bag had switched the pickup off.
    ui::PeriodicActionService& play = ui::PeriodicActionService::Instance();
    ItemCatalog& bag = Bag();
    // Switched off after the bag is filled, so that only the two change sets below can have an
    // effect on it.
    play.SetPickupEnabled(false);
    ItemChangeSet added{ItemChangeTags::Added, 1, 2, {Entry(2, "100302", 1)}};
    bag.ApplyChanges(&added);
    EXPECT_FALSE(play.IsPickupEnabled()) << "an addition leaves it off";
    // One of three pieces goes and the slot stays in use, so the removal itself turns the pickup
    // on, not a freed slot.
    ItemChangeSet removed{ItemChangeTags::Removed, 1, 2, {Entry(1, "", 1)}};
    bag.ApplyChanges(&removed);
    EXPECT_TRUE(play.IsPickupEnabled());
    // The service is shared and the fixture does not reset it.
    ui::PeriodicActionService::ResetForTests();
}

TEST_F(Catalog, AnItemWithAnExtraRecordStaysOutOfTheRebuiltList) {
    // 100303's row gives the four values of an extra record; 100302's
    // server details carry one.
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize(R"({
        "100301": {"name": "药水", "quality": 2, "type": 3, "level": 5},
        "100302": {"name": "宝箱", "quality": 1, "type": 3, "level": 1},
        "100303": {"name": "符文", "quality": 1, "type": 2, "sub": 1, "subA": 1, "subB": 2, "subC": 3, "subD": 4}
    })"));
    auto carried = Entry(2, "100302", 1);
    carried->details = std::make_shared<ItemListPair>();
    auto record = std::make_shared<int>(7);
    // The record travels in the entry's details. An int is enough, because only the pointer's
    // identity is compared.
    carried->details->extraRecord = record;
    ItemCatalog& bag = ItemCatalog::Instance();
    bag.Init(5, ItemGroupList{Entry(1, "100301", 1), carried, Entry(3, "100303", 1)});
    // The extra record belongs to general items, so the cast also proves which type the bag built.
    auto fromDetails = std::dynamic_pointer_cast<framework::GeneralItemData>(bag.GetById(2));
    ASSERT_TRUE(fromDetails);
    EXPECT_EQ(fromDetails->extraRecord, record) << "the details' record is the item's extra record";
    EXPECT_FALSE(fromDetails->Extra) << "the carried reference is not it";
    // Two of the three stacks have an extra record, one from its details and one from its table
    // row, and both are left out.
    auto rebuilt = bag.Rebuild();
    ASSERT_EQ(rebuilt.size(), 1u);
    EXPECT_EQ(rebuilt[0]->IdText, "100301");
}

TEST_F(Catalog, PutItemWritesOnlySlotsOfTheBag) {
    ItemCatalog& bag = Bag();
    auto item = [](int32_t container, int32_t index, int32_t amount) {
        auto i = std::make_shared<framework::EquipmentData>();
        i->IdText = "22001";
        i->Container = container;
        i->Index = index;
        i->count = amount;
        return i;
    };
    bag.PutItem(item(3, 2, 1));
    // The index is a valid empty slot, so only container 3 can be the reason for the refusal.
    EXPECT_EQ(bag.GetById(2), nullptr) << "another container";
    // With a capacity of 5 the last slot is 4, so 5 is the first index outside. The next two try a
    // negative index and a huge one, 1 << 30.
    bag.PutItem(item(2, 5, 1));
    bag.PutItem(item(2, -1, 1));
    bag.PutItem(item(2, 1 << 30, 1));
    EXPECT_EQ(bag.items->size(), 3u) << "indexes outside the slots are refused";
    bag.PutItem(item(2, 2, 4));
    EXPECT_EQ(bag.GetById(2)->count, 4);
    auto stored = bag.GetById(3);
    // The amount is set, not added: the stack of 2 ends at 1. The object stays the same, so
    // whoever holds it sees the new count.
    bag.PutItem(item(2, 3, 1));
    EXPECT_EQ(bag.GetById(3), stored) << "the stored object takes the amount";
    EXPECT_EQ(stored->count, 1);
    // An amount of 0 empties the slot, and the page of all slots must show nothing there either.
    bag.PutItem(item(2, 3, 0));
    EXPECT_EQ(bag.GetById(3), nullptr);
    EXPECT_EQ(bag.tabs[0][3], nullptr);
}

TEST_F(Catalog, AFullBagHasRoomOnlyOnAStackBelowItsLimit) {
    ItemCatalog& bag = ItemCatalog::Instance();
    // Both slots are taken, so room can only come from a stack that is not yet full.
    bag.Init(2, ItemGroupList{Entry(0, "100301", 1), Entry(1, "22001", 4)});
    test::NoticeLog notices;
    // Answers and shows the notice in one call, so it is not a silent query.
    EXPECT_TRUE(bag.CheckFull());
    EXPECT_EQ(notices.shown, (std::vector<std::string>{ItemCatalog::kFullNotice}));
    EXPECT_FALSE(bag.CheckFree("100301")) << "a general item";
    EXPECT_TRUE(bag.CheckFree("22001")) << "4 of 5";
    EXPECT_FALSE(bag.CheckFree("22002")) << "no stack of it";
    EXPECT_TRUE(bag.CheckFree(ItemCatalog::kAlwaysFreeId));
    // Written straight into the stored stack: at 5 of 5 the room that was there at 4 is gone.
    bag.GetById(1)->count = 5;
    EXPECT_FALSE(bag.CheckFree("22001"));
}

TEST_F(Catalog, CheckAmountCountsMissingUnits) {
    test::ServerSendsBalances(0, 0, 30, 20);
    const ItemCatalog& bag = ItemCatalog::Instance();
    // The balances 30 and 20 make 50, so 25 are missing from 75. In units of 10 that is 2.5,
    // rounded up to 3. A price of exactly 50 misses nothing.
    EXPECT_EQ(bag.CheckAmount(75), 3);
    EXPECT_EQ(bag.CheckAmount(50), 0);
    // A unit of 0 must not be divided by, so the shortfall is returned as it is.
    SetCostUnit(0);
    EXPECT_EQ(bag.CheckAmount(75), 25) << "without a unit the shortfall itself";
    Module62Data::ResetForTests();
    framework::ConfigTables::Instance().SetTableForTests(names::kModule62Table, framework::Json::Deserialize("{}"));
    EXPECT_EQ(bag.CheckAmount(75), 25) << "nor with a table that names none";
}

TEST_F(Catalog, ThePopupsAndTheSceneReadTheBagsRowOfAnItem) {
    // The revive popups ask by key, the scene's item views by number; both
    // get amount, index, container and state of the bag's stacks.
    engine::ScopedService<ui::IItemRows> byKey(&TheCatalogRows());
    engine::ScopedService<scene::IItemRowSource> byNumber(&TheCatalogRows());
    EXPECT_EQ(ui::popup::ItemRow("22001"), std::nullopt) << "before the bag list";
    EXPECT_EQ(engine::Service<scene::IItemRowSource>::Get()->GetRow(22001), std::nullopt);
    Bag();
    using Row = std::array<int32_t, 4>;
    struct Case {
        int64_t id;
        Row row;
    };
    // The four values are amount, index, container and state. For 22001 that is 7 pieces, last
    // index 4, container 2, state 2. The missing 22002 gives zeros, container included, and not an
    // empty result.
    for (const Case& c : {Case{22001, Row{7, 4, 2, 2}}, Case{100301, Row{3, 1, 2, 0}}, Case{22002, Row{0, 0, 0, 0}}}) {
        EXPECT_EQ(ui::popup::ItemRow(std::to_string(c.id)), c.row) << c.id;
        EXPECT_EQ(engine::Service<scene::IItemRowSource>::Get()->GetRow(c.id), c.row) << c.id;
    }
}

TEST_F(Catalog, TheShortcutBarReadsTheMarkTablesAndTheGuidesInputSwitch) {
    ShortcutBarReads& reads = TheShortcutBarReads();
    struct Case {
        std::map<int32_t, bool> a, b;
        std::optional<bool> holdsA, holdsB;
    };
    // Having an entry is not enough: a table counts only if one of its values is true, so {3:
    // false} answers like an empty table. Each table is also asked while the other holds
    // something, to show that they are not mixed up.
    const std::vector<Case> cases = {
        {{}, {}, false, false},
        {{{3, false}}, {{1, false}}, false, false},
        {{{3, false}, {5, true}}, {}, true, false},
        {{}, {{2, true}}, false, true},
    };
    for (const Case& c : cases) {
        ItemCatalog::markTableA = c.a;
        ItemCatalog::markTableB = c.b;
        EXPECT_EQ(reads.CatalogSetHoldsOne(0), c.holdsA);
        EXPECT_EQ(reads.CatalogSetHoldsOne(1), c.holdsB);
    }
    EXPECT_EQ(reads.CatalogSetHoldsOne(2), std::nullopt) << "no third table";
    // Both tables are static and would otherwise keep the last case's marks.
    ItemCatalog::markTableA.clear();
    ItemCatalog::markTableB.clear();
    // Runs through false first and ends on true, so the static switch is left on.
    for (bool enabled : {false, true}) {
        GuideSession::inputEnabled = enabled;
        EXPECT_EQ(reads.GuideInputEnabled(), enabled);
    }
}
