// Module43 without a server: the entry list sorted into its groups (and a
// group number outside 1-3 stopping it), the linked-id and key look-ups,
// the reset, the slot positions by entry count, the player pages and the
// tracker's order by seconds left.
#include "features/module43/Module43.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "features/module43/Module43Data.h"
#include "features/module43/Module43EntryCell.h"
#include "features/module43/Module43Tracker.h"
#include "features/module43/Module43Windows.h"
#include "framework/mvc/Services.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// Builds a record with just the fields that the filling and the look-ups are tested on. Leaving
// out the last argument means that the entry has no linked record, which is not the same as a
// linked id of 0.
Module43Record Entry(int32_t key, int64_t entity, int32_t group, std::optional<int64_t> linked = std::nullopt) {
    Module43Record r;
    r.key = key;
    r.entityId = entity;
    r.group = group;
    r.linkedId = linked;
    return r;
}

// Module43Data is static, so it is reset on both sides of each test: before, against what other
// tests left, and after, for those that do not use this fixture.
class Module43DataTest : public ::testing::Test {
protected:
    void SetUp() override { Module43Data::ResetForTests(); }
    void TearDown() override { Module43Data::ResetForTests(); }
};

}  // namespace

TEST_F(Module43DataTest, EntriesGoToTheirGroupsInReplyOrder) {
    // Group numbers in records count from 1 and slots from 0, so group 3 lands in slot 2. Keys 1
    // and 3 both go there and keep their order, although key 2 came between them.
    EXPECT_TRUE(Module43Data::Fill({Entry(1, 10, 3), Entry(2, 20, 1), Entry(3, 30, 3)}));
    ASSERT_TRUE(Module43Data::GetGroup(0) && Module43Data::GetGroup(1) && Module43Data::GetGroup(2));
    ASSERT_EQ(Module43Data::GetGroup(0)->size(), 1u);
    EXPECT_EQ(Module43Data::GetGroup(0)->at(0).key, 2);
    EXPECT_TRUE(Module43Data::GetGroup(1)->empty()) << "an empty list, not an empty slot";
    ASSERT_EQ(Module43Data::GetGroup(2)->size(), 2u);
    EXPECT_EQ(Module43Data::GetGroup(2)->at(0).key, 1);
    EXPECT_EQ(Module43Data::GetGroup(2)->at(1).key, 3);
    // Valid slot indexes are 0 to 2. An index outside them throws, whereas a valid slot that has
    // not been filled simply comes back empty.
    EXPECT_THROW(Module43Data::GetGroup(3), std::out_of_range);
    EXPECT_THROW(Module43Data::GetGroup(-1), std::out_of_range);
}

TEST_F(Module43DataTest, AGroupNumberOutsideOneToThreeStopsTheFilling) {
    for (int32_t bad : {0, 4, -1}) {
        SCOPED_TRACE(bad);
        // The bad entry is in the middle: key 1 has already been stored, and key 3 is dropped
        // although its own group is valid. The size stays 1 on all three passes, so each call
        // starts from new lists and does not append.
        EXPECT_FALSE(Module43Data::Fill({Entry(1, 10, 1), Entry(2, 20, bad), Entry(3, 30, 2)}));
        ASSERT_TRUE(Module43Data::GetGroup(0) && Module43Data::GetGroup(1));
        EXPECT_EQ(Module43Data::GetGroup(0)->size(), 1u) << "the entries before it stay";
        EXPECT_TRUE(Module43Data::GetGroup(1)->empty()) << "the rest are dropped";
    }
}

TEST_F(Module43DataTest, TheLinkedIdComesFromTheFirstEntryWithALinkedRecord) {
    // Entity 7 occurs three times in group 2. Key 1 has no linked record and is passed over, key 2
    // gives 71, and key 3 with 72 is never reached.
    Module43Data::Fill({Entry(1, 7, 2), Entry(2, 7, 2, 71), Entry(3, 7, 2, 72), Entry(4, 8, 1, 81)});
    Module43Data::currentGroup = 1;
    EXPECT_EQ(Module43Data::FindLinkedId(7), 71);
    EXPECT_EQ(Module43Data::FindLinkedId(8), 0) << "another group";
    EXPECT_EQ(Module43Data::FindLinkedId(9), 0);
    // The first argument is the slot index and the second the key. Unlike FindLinkedId, this
    // look-up is told its group, so key 4, stored in slot 0, is not found in slot 1.
    ASSERT_NE(Module43Data::FindByKey(1, 3), nullptr);
    EXPECT_EQ(Module43Data::FindByKey(1, 3)->linkedId, 72);
    EXPECT_EQ(Module43Data::FindByKey(1, 4), nullptr);
}

// The switches the module's link sits on: what reaches them.
struct RecordedSwitches : framework::IFeatureSwitches {
    bool DialogWindowEnabled() const override { return true; }
    void ClearRequestPending() override {}
    bool TouchMaskShown() const override { return false; }
    bool DimOverlayShown() const override { return false; }
    // A recognisable value, so that the test can tell that the link hands back the answer from
    // beneath it.
    int32_t GuideLevelThreshold() const override { return 12; }
    void SetFeatureOpen(const std::string&, bool) override {}
    void SetFeatureFlag(bool) override {}
    void SetFeatureIndex(int32_t i) override { index = i; }
    // Starts at a value that no test passes, so a call which never arrived cannot look like a
    // recorded one.
    int32_t index = -9;
};

// The own character's record names its group (field 34, less 1, from the
// data manager): the linked ids are looked up in that group; the calls go
// on to the switches under the module's link.
TEST_F(Module43DataTest, TheOwnCharactersGroupIsTheCurrentGroup) {
    RecordedSwitches base;
    // The recorder is installed before the module's services so that the link has switches beneath
    // it to pass calls on to. The scoped slot takes it out again when the test ends.
    engine::ScopedService<framework::IFeatureSwitches> slot(&base);
    InstallModule43Services();
    Module43Data::Fill({Entry(1, 7, 1, 71), Entry(2, 7, 3, 73)});
    // One call has two effects: it sets Module43Data's current group and still reaches the
    // recorder. Index 2 means group 3, so entity 7 now resolves to 73 and no longer to the 71 of
    // group 1.
    framework::services::SetFeatureIndex(3 - 1);
    EXPECT_EQ(Module43Data::currentGroup, 2);
    EXPECT_EQ(Module43Data::FindLinkedId(7), 73);
    EXPECT_EQ(base.index, 2);
    EXPECT_EQ(framework::services::GuideLevelThreshold(), 12);
    framework::services::SetFeatureIndex(1 - 1);
    EXPECT_EQ(Module43Data::FindLinkedId(7), 71);
}

TEST_F(Module43DataTest, ResetEmptiesTheSlotsAndKeepsTheGroup) {
    Module43Data::Fill({Entry(1, 7, 2, 71)});
    Module43Data::currentGroup = 1;
    const int32_t arrival = Module43Data::arrivalTime;
    // Reset drops the lists only. The slots become unfilled, not empty lists, while the current
    // group and the arrival time survive, unlike the clean start the fixture makes with
    // ResetForTests.
    Module43Data::Reset();
    EXPECT_FALSE(Module43Data::GetGroup(1));
    EXPECT_EQ(Module43Data::FindLinkedId(7), 0);
    EXPECT_EQ(Module43Data::FindByKey(1, 1), nullptr);
    EXPECT_EQ(Module43Data::currentGroup, 1);
    EXPECT_EQ(Module43Data::arrivalTime, arrival);
}

TEST(Module43Layout, SlotsByEntryCountAndPlayerPages) {
    // A count of zero or less gives no layout at all, so callers must test the result before using
    // it.
    EXPECT_FALSE(Module43SlotGroup::SlotPositions(0));
    EXPECT_FALSE(Module43SlotGroup::SlotPositions(-2));
    // Each count from 1 to 4 has its own layout, and 5 falls back to the four places of 4. The
    // size of the result, not the entry count, is therefore the limit for indexing it.
    const std::vector<std::pair<int32_t, std::vector<engine::Vector2>>> cases{
        {1, {{310, -370}}},
        {2, {{170, -340}, {400, -340}}},
        {3, {{300, -453}, {445, -300}, {150, -320}}},
        {4, {{290, -460}, {260, -272}, {140, -390}, {430, -360}}},
        {5, {{290, -460}, {260, -272}, {140, -390}, {430, -360}}},
    };
    for (const auto& [count, expected] : cases) {
        SCOPED_TRACE(count);
        const auto positions = Module43SlotGroup::SlotPositions(count);
        ASSERT_TRUE(positions);
        ASSERT_EQ(positions->size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ((*positions)[i].x, expected[i].x);
            EXPECT_EQ((*positions)[i].y, expected[i].y);
        }
    }
    // Pages are rounded up at six players each: 13 players need two full pages and one more for
    // the last, exactly 6 need one, and none need none.
    EXPECT_EQ(Module43SecondWindow::PagesOf(13), 3);
    EXPECT_EQ(Module43SecondWindow::PagesOf(6), 1);
    EXPECT_EQ(Module43SecondWindow::PagesOf(0), 0);
    // Places run left to right, then down, in two columns with rows 113 apart. Index 5 is column 1
    // of row 2, which gives x 170 and y -226.
    const std::vector<engine::Vector2> places{{-160, 0},   {170, 0},     {-160, -113},
                                              {170, -113}, {-160, -226}, {170, -226}};
    for (int32_t i = 0; i < 6; ++i) {
        EXPECT_EQ(Module43PlayerPage::PositionOf(i).x, places[size_t(i)].x) << i;
        EXPECT_EQ(Module43PlayerPage::PositionOf(i).y, places[size_t(i)].y) << i;
    }
}

TEST(Module43Tracker, EntriesStayInOrderOfSecondsLeft) {
    engine::test::Reset();
    auto go = engine::GameObject::Create("Tracker");
    auto panel = go->AddComponent<Module43TrackerPanel>();
    auto entry = [](int32_t key, int32_t seconds) {
        return std::make_shared<Module43Entry>(Module43Entry{key, seconds, key});
    };
    auto keys = [&] {
        std::vector<int32_t> out;
        for (const auto& e : panel->entries) out.push_back(e->configKey);
        return out;
    };
    // Inserted as 30, 0, 10, 10 seconds: key 2 goes ahead of key 1, key 3 between them, and key 4
    // behind key 3 because a tie goes after its equals.
    for (const auto& [key, seconds] : std::vector<std::pair<int32_t, int32_t>>{{1, 30}, {2, 0}, {3, 10}, {4, 10}})
        panel->InsertSorted(entry(key, seconds));
    EXPECT_EQ(keys(), (std::vector<int32_t>{2, 3, 4, 1})) << "equal seconds keep their arrival order";
    // A ready entry replaces its element in place; inserted again it moves.
    panel->ReplaceEntry(entry(1, 0));
    EXPECT_EQ(keys(), (std::vector<int32_t>{2, 3, 4, 1}));
    EXPECT_EQ(panel->entries.back()->secondsLeft, 0);
    // Inserting a key already in the list removes its old element first, so the size stays 4. With
    // 0 seconds, key 1 now ties with key 2 and goes behind it.
    panel->InsertSorted(entry(1, 0));
    EXPECT_EQ(keys(), (std::vector<int32_t>{2, 1, 3, 4}));
    panel->ReplaceEntry(entry(9, 0));
    EXPECT_EQ(panel->entries.size(), 4u) << "a key not shown replaces nothing";
    // Two entries share a line and an odd one takes a line of its own: 3 entries need 2 lines and
    // 5 need 3.
    EXPECT_EQ(Module43TrackerPanel::LinesOf(3), 2);
    EXPECT_EQ(Module43TrackerPanel::LinesOf(4), 2);
    EXPECT_EQ(Module43TrackerPanel::LinesOf(5), 3);
    // The target is static and set here directly, so the check shows that the panel's SetTarget(0)
    // clears a pick it did not make itself.
    Module43TrackerPanel::targetId = 5;
    panel->SetTarget(0);
    EXPECT_EQ(Module43TrackerPanel::targetId, 0);
    engine::test::Shutdown();
}

// A target given while no tracker panel is there is kept as its linked id,
// and a deselection then clears it: the next panel shows no old pick.
TEST(Module43Tracker, ATargetGivenWithoutAPanelIsKeptForTheNextOne) {
    engine::test::Reset();
    Module43Data::ResetForTests();
    InstallModule43Tracker();
    IModule43Tracker* tracker = engine::Service<IModule43Tracker>::Get();
    ASSERT_FALSE(tracker->Exists());
    Module43Record linked;
    linked.key = 1;
    linked.entityId = 77;
    linked.linkedId = 500;
    linked.group = 1;
    // The list must be filled and the group chosen before a target is given, because the entity id
    // 77 is translated to 500 through the current group's entries at that moment.
    ASSERT_TRUE(Module43Data::Fill({linked}));
    Module43Data::currentGroup = 0;
    tracker->SetTarget(77);
    EXPECT_EQ(Module43TrackerPanel::targetId, 500) << "the linked record's id";
    tracker->SetTarget(0);
    EXPECT_EQ(Module43TrackerPanel::targetId, 0) << "a deselection clears it";
    // Set once more so that a target is waiting when the panel is created. The step below then
    // runs the panel's first frame, in which it looks for that entity.
    tracker->SetTarget(77);
    auto go = engine::GameObject::Create("Tracker");
    go->AddComponent<Module43TrackerPanel>();
    engine::test::Step();
    EXPECT_TRUE(tracker->Exists());
    EXPECT_EQ(Module43TrackerPanel::targetId, 0) << "no entity 500 in the scene: the panel clears it";
    EXPECT_EQ(go->GetComponent<Module43TrackerPanel>()->background->GetSpriteType(), uikit::UISpriteType::Sliced);
    // The service slot is global, so the tracker is taken out by hand or later tests would still
    // find it.
    engine::Service<IModule43Tracker>::Uninstall(tracker);
    Module43Data::ResetForTests();
    engine::test::Shutdown();
}

// The tracker's entry cell: its picture is a child of the cell (moving it
// leaves the cell where the list put it); an entry with one second left
// shows it once, and the next tick shows the name alone, takes the
// highlight off and stops the countdown; another object keeps the texts.
TEST(Module43EntryCellTest, TheLastSecondEndsTheCountdownAndThePictureIsTheCellsChild) {
    engine::test::Reset();
    auto go = engine::GameObject::Create("Cell");
    auto cell = go->AddComponent<Module43EntryCell>();
    // Called directly, since no list is there to build the cell; the picture and the label are
    // tested right after it.
    cell->Build();
    ASSERT_TRUE(cell->picture && cell->label);
    EXPECT_NE(cell->picture->gameObject(), go.get());
    EXPECT_EQ(cell->picture->transform()->parent(), go->transform());
    EXPECT_EQ(cell->picture->transform()->localPosition(), engine::Vector3(1, 17, 0));
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(0, 0, 0));
    auto entry = std::make_shared<Module43Entry>(Module43Entry{7, 1, 7});
    cell->SetData(engine::Value(entry));
    // The name is overwritten after SetData so that the text expected from the tick does not
    // depend on any table.
    cell->name = "宝箱";
    EXPECT_TRUE(cell->listening);
    EXPECT_TRUE(cell->picture->disabledTint);
    // The tick counts the shared entry from 1 down to 0, so the change is visible through the
    // test's own pointer too. Reaching 0 ends the countdown within the same call.
    cell->Tick();
    EXPECT_EQ(entry->secondsLeft, 0);
    EXPECT_EQ(cell->label->GetText(), "宝箱");
    EXPECT_FALSE(cell->picture->disabledTint);
    EXPECT_FALSE(cell->listening);
    // The value holds a string and not an entry, so the cell lets go of its entry but does not
    // blank the label.
    cell->SetData(engine::Value(std::string("other")));
    EXPECT_EQ(cell->entry, nullptr);
    EXPECT_EQ(cell->label->GetText(), "宝箱");
    engine::test::Shutdown();
}
