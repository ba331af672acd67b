// The scene-instance rules as tables (tier and sweep record ids, tiers by
// level, level, power and time texts, reward rows, progress classes) and
// the merge of the server's records into the instance table and its lists.
#include "features/instance/Instance.h"

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "InstanceFixture.h"
#include "engine/core/Testing.h"
#include "engine/render/Texture.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/InstanceData.h"
#include "features/instance/InstanceEntryCell.h"
#include "features/instance/InstanceLobby.h"
#include "features/instance/InstanceNames.h"
#include "features/instance/InstanceSidePanel.h"
#include "features/instance/InstanceTeam.h"
#include "features/instance/InstanceWindow.h"
#include "features/module01/Module01Data.h"
#include "features/module85/Module85Names.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/MapResultWindow.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Cores.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0241.h"
#include "net/messages/Msg0478.h"
#include "net/messages/Msg0500.h"
#include "net/messages/Msg0984.h"
#include "net/messages/Msg1086.h"
#include "scene/state/SceneState.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/util/ConfigPath.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/text/UILabel.h"

using namespace features;
using framework::AppFacade;
using framework::JsonValue;
namespace n = features::names;

namespace {

using R = features::test::InstanceRecordRow;
using features::test::MakeInstanceRecords;
using features::test::SetOwnLevel;

}  // namespace

// ---------------------------------------------------------------- rules

TEST(InstanceRules, TierAndSweepRecordIds) {
    // A row holds a map, a tier counted from 0, and the ids expected for that tier's record and
    // for its sweep.
    struct Case {
        int32_t map, tier, tab, sweep;
    };
    // In these rows tiers 0 to 2 add ten per tier to the map id, so 20100 at tier 2 gives 20120.
    // Tier 3 depends on the map: 20100, 20500 and 20800 jump by 40, while 20200 goes on in tens to
    // 20230.
    for (const Case& c : std::vector<Case>{{20100, 0, 20100, 20100},
                                           {20100, 2, 20120, 20120},
                                           {20100, 3, 20140, 20140},
                                           {20500, 3, 20540, 20540},
                                           {20800, 3, 20840, 20840},
                                           {20200, 3, 20230, 20230},
                                           {20400, 1, 20410, 20410}}) {
        EXPECT_EQ(InstanceRules::TierRecordId(c.map, c.tier), c.tab) << c.map << " tier " << c.tier;
        // Sweep and record ids agree in these rows, but the two functions are checked apart so
        // that a change to one alone shows.
        EXPECT_EQ(InstanceRules::SweepRecordId(c.map, c.tier), c.sweep) << c.map << " tier " << c.tier;
    }
}

TEST(InstanceRules, LobbyTierMaps) {
    struct Case {
        int32_t target, tier, map;
    };
    // For 21537 the offset goes on the hundred, not on the target: 21500 + 10 = 21510. Tier 3 adds
    // 40 for 20800 but 30 for 21500. 28120 at tier 2 gives 28130, which ten per tier gives neither
    // from 28100 nor from 28120.
    for (const Case& c : std::vector<Case>{{20800, 0, 20800},
                                           {20800, 1, 20810},
                                           {20800, 2, 20820},
                                           {20800, 3, 20840},
                                           {28120, 2, 28130},
                                           {21500, 3, 21530},
                                           {21537, 1, 21510}})
        EXPECT_EQ(InstanceEnterWindow::TierMapId(c.target, c.tier), c.map) << c.target << " tier " << c.tier;
}

TEST(InstanceRules, TiersByLevel) {
    const JsonValue node = framework::Json::Deserialize(R"({"level1":10,"level2":30,"level3":50,"level4":70})");
    // The thresholds need not rise. Level 60 has reached level1 (10) and level3 (50) but not
    // level2 (80), so a rule that stops at the first unreached tier would give 0 where 2 is
    // expected.
    const JsonValue gap = framework::Json::Deserialize(R"({"level1":10,"level2":80,"level3":50,"level4":200})");
    struct Case {
        const JsonValue* node;
        int32_t level, unlocked, last;
    };
    // Tiers count from 0, so reaching level4 means tier 3. A level equal to its threshold has
    // reached it (30 gives 1, 70 gives 3). Level 5 reaches nothing and still gives 0, the same
    // answer as for the first tier.
    for (const Case& c : std::vector<Case>{{&node, 5, 0, 0},
                                           {&node, 30, 1, 1},
                                           {&node, 69, 2, 2},
                                           {&node, 70, 3, 3},
                                           // levels 1 and 3 reached, 2 not: the last reached wins
                                           {&gap, 60, 2, 2}}) {
        EXPECT_EQ(InstanceRules::UnlockedTier(c.level, c.node), c.unlocked) << c.level;
        EXPECT_EQ(InstanceRules::LastReachedTier(c.level, c.node), c.last) << c.level;
    }
    EXPECT_EQ(InstanceRules::LastReachedTier(99, nullptr), 3) << "a missing node makes every level 0";
}

TEST(InstanceRules, TextsAndNumbers) {
    // The text table is shared by the whole test program, so it is emptied before and after, and
    // the formats loaded here are the ones that shape the texts below.
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("instance.level.format={0}转{1}级\ninstance.level.unit=级\n110215={0}千{1}\n");
    EXPECT_EQ(InstanceRules::LevelText(999), "999级");
    EXPECT_EQ(InstanceRules::LevelText(1001), "1转1级");
    // The level is split into thousands and a rest without padding: 2500 gives 2 and 500, 1001
    // gives 1 and 1.
    EXPECT_EQ(InstanceRules::LevelText(2500), "2转500级");
    EXPECT_EQ(InstanceRules::LevelText(0), "0级");
    EXPECT_EQ(InstanceRules::FormatPower(1000), "1千0");
    EXPECT_EQ(InstanceRules::FormatPower(999), "999");
    // The split goes by magnitude and C++ division truncates toward zero, so -2500 gives -2 and
    // -500 and both parts carry the sign.
    EXPECT_EQ(InstanceRules::FormatPower(-2500), "-2千-500");
    framework::TextTable::ResetForTests();
    // The offset is -46.5 for each reward after the first: 3 rewards give -2 * 46.5 = -93, 4 give
    // -3 * 46.5 = -139.5, and 1 gives 0.
    EXPECT_FLOAT_EQ(InstanceRules::RewardRowX(3), -93);
    EXPECT_FLOAT_EQ(InstanceRules::RewardRowX(4), -139.5f);
    EXPECT_FLOAT_EQ(InstanceRules::RewardRowX(1), 0);
    EXPECT_EQ(InstanceRules::TotalCost(0, 5, 5), 0);
    EXPECT_EQ(InstanceRules::TotalCost(3, 5, 5), 3 * 5 + 5 * 3);
    EXPECT_EQ(InstanceRules::TierColor(0), engine::Color(1, 1, 1, 1));
    EXPECT_EQ(InstanceRules::TierName(5), "");
    // The rows stand at the ends of the id runs, where an error of one would show: 508000085 to
    // 508000088 are the first kind, 508000089 to 508000092 the second, and 508000093 begins the
    // third. An id far outside, such as 100, falls back to the second kind.
    for (auto [entity, icon, text] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{{508000085, 508000009, 1},
                                                                                        {508000088, 508000009, 1},
                                                                                        {508000089, 508000010, 2},
                                                                                        {508000092, 508000010, 2},
                                                                                        {508000093, 508000011, 3},
                                                                                        {100, 508000010, 2}}) {
        EXPECT_EQ(InstanceRules::KindIconId(entity), icon) << entity;
        EXPECT_EQ(InstanceRules::KindTextIndex(entity), text) << entity;
    }
    EXPECT_EQ(InstanceRules::MinutesSeconds(70), std::make_pair(1, 10));
    // A negative time is not clamped: -1 / 60 is 0 and -1 % 60 is -1, so a caller can receive
    // negative seconds.
    EXPECT_EQ(InstanceRules::MinutesSeconds(-1), std::make_pair(0, -1));
}

TEST(InstanceRules, CandidateTexts) {
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("110215={0}万{1}\n110216={0}\n110310=战士\n110312=道士\n");
    EXPECT_EQ(TeamCandidateCell::FormatPower(999), "999");
    EXPECT_EQ(TeamCandidateCell::FormatPower(1000), "1万0");
    // Unlike InstanceRules::FormatPower, this one gives a negative number no thousands part: -1500
    // shows just its remainder, -1500 % 1000 = -500.
    EXPECT_EQ(TeamCandidateCell::FormatPower(-1500), "-500");
    EXPECT_EQ(TeamCandidateCell::KindText(1), "战士");
    // A kind on either side of the class names, 0 below or 4 above, gives an empty text.
    EXPECT_EQ(TeamCandidateCell::KindText(0), "");
    EXPECT_EQ(TeamCandidateCell::KindText(4), "");
    framework::TextTable::ResetForTests();
}

// ---------------------------------------------------------------- records

class InstanceRecords : public ::testing::Test {
protected:
    void SetUp() override {
        // The nodes are chosen against level 20: 20100 (from 10) and 20300 (from 0) can be listed,
        // 20500 (from 50) is too high, and the others each give the lists a reason to leave them
        // out.
        framework::ConfigTables::Instance().SetTableForTests(
            n::kInstanceConfigTable,
            framework::Json::Deserialize(
                R"({"20100":{"kind":"A","level1":10,"remain":1},"20300":{"kind":"B","level1":0,"remain":4},)"
                R"("20500":{"kind":"B","level1":50},"20600":{"kind":"B","level1":0},"HubView4":{"level1":0},)"
                R"("settings":{"level1":0},"29110":{"kind":"B"}})"));
        // Reset after the configuration is replaced, so that nodes kept from an earlier test
        // cannot answer for these.
        InstanceTable::ResetForTests();
    }
    void TearDown() override { InstanceTable::ResetForTests(); }
};

TEST_F(InstanceRecords, RecordsFindTheirBaseNodeAndListsFollowTheRules) {
    // A row is a record id followed by its fields, counted from 2. 30000 matches no configured
    // node and must not disturb the rest.
    InstanceTable::Merge(*MakeInstanceRecords(
        {{20100, 0, 3, 1, 1, 6}, {20130, 2}, {20300, 0, 0, 0, 1, 9}, {20600, 1, 0, 0, 0}, {20540, 3}, {30000, 1}}));
    const JsonValue* node = InstanceTable::Node("20100");
    ASSERT_NE(node, nullptr);
    // The merged values win over the configured ones: 20100 starts with remain 1 and ends at 0,
    // and the row's last value, 6, becomes its purchasable count.
    EXPECT_EQ(ui::ConfigPath::GetInt(node, n::kInstanceKeyRemaining), 0);
    EXPECT_EQ(ui::ConfigPath::GetInt(node, n::kInstanceKeyPurchasable), 6);
    // 20130 has no node of its own: it goes to 20100 (20130 - 30).
    EXPECT_EQ(InstanceTable::RecordField(InstanceTable::Record(node, 20130), 2), 2);
    // 20300 keeps its attempts.
    EXPECT_EQ(ui::ConfigPath::GetInt(InstanceTable::Node("20300"), n::kInstanceKeyRemaining), 4);
    // The configuration above has no HubView1, so this node can only come from the instance table
    // itself.
    EXPECT_NE(InstanceTable::Node("HubView1"), nullptr) << "20540 is also kept under list tab A's node";
    // A side panel's tiers go to the panel's node; a map past its fourth
    // tier or between tiers has no node.
    InstanceTable::Merge(*MakeInstanceRecords({{23000, 2}, {23030, 1}, {23040, 5}, {23005, 5}}));
    const JsonValue* panel = InstanceTable::Node("HubView4");
    EXPECT_EQ(InstanceTable::RecordField(InstanceTable::Record(panel, 23000), 2), 2);
    EXPECT_EQ(InstanceTable::RecordField(InstanceTable::Record(panel, 23030), 2), 1);
    EXPECT_EQ(InstanceTable::Record(panel, 23040), nullptr);
    EXPECT_EQ(InstanceTable::Record(panel, 23005), nullptr);

    // The own level equals the level passed to BuildLists, 20, which lies between 20100's 10 and
    // 20500's 50.
    SetOwnLevel(20);
    const InstanceTable::Lists lists = InstanceTable::BuildLists(20, 20630, "A");
    EXPECT_EQ(lists.a, std::vector<std::string>{"20100"});
    EXPECT_EQ(lists.newA, std::vector<bool>{false});
    // 20500 is above the level, 20600's own record has field 5 = 0, the
    // side panel, the excluded member and Module01's stage map are not listed.
    EXPECT_EQ(lists.b, std::vector<std::string>{"20300"});
    // The flags run parallel to the ids, so newB[0] speaks for 20300.
    EXPECT_EQ(lists.newB, std::vector<bool>{true});
    EXPECT_FALSE(lists.listBPending);
    // 20399 / 100 and 20300 / 100 are both 203, so the listed 20300 counts as pending. 20630 above
    // shares its hundred with 20600, which is not listed, and so marks nothing.
    EXPECT_TRUE(InstanceTable::BuildLists(20, 20399, "A").listBPending) << "pending ids match by hundreds";
    // The merge works on the table's own copy: 20100 has 0 attempts there while the configuration
    // still says 1.
    EXPECT_EQ(framework::ConfigTables::Instance().Get(n::kInstanceConfigTable)->Find("20100")->Find("remain")->AsInt(),
              1)
        << "the loaded configuration stays as it was";
}

// The entry cells' host as the client installs it: a cell's chosen row
// becomes the selected entry and the entry whose attempts are bought, and its
// attempt values go back into the table; the window's depth and purchase
// count reach the cells, and a purchase forgets the pending map.
TEST_F(InstanceRecords, TheInstalledEntryHostKeepsTheCellsChoiceInTheTable) {
    InstallInstanceServices();
    IInstanceEntryHost* host = engine::Service<IInstanceEntryHost>::Find();
    ASSERT_NE(host, nullptr);
    InstanceTable::Merge(*MakeInstanceRecords({{20300, 0, 0, 0, 1, 9}}));
    // The row's keys cross over on the way to the table: "raised" (2) becomes the remaining
    // attempts, replacing 4, and "remaining" (0) becomes the purchasable count, replacing 9.
    host->SetSelectedRow(
        std::make_shared<JsonValue>(framework::Json::Deserialize(R"({"id":"20300","raised":2,"remaining":0})")));
    EXPECT_EQ(InstanceWindow::selectedEntry, "20300");
    EXPECT_EQ(InstanceWindow::purchaseEntry, "20300");
    const JsonValue* node = InstanceTable::Node("20300");
    EXPECT_EQ(ui::ConfigPath::GetInt(node, n::kInstanceKeyRemaining), 2);
    EXPECT_EQ(ui::ConfigPath::GetInt(node, n::kInstanceKeyPurchasable), 0);
    // A row without an entry id changes nothing.
    host->SetSelectedRow(std::make_shared<JsonValue>(framework::Json::Deserialize(R"({"raised":5})")));
    EXPECT_EQ(InstanceWindow::selectedEntry, "20300");

    // The host reads these statics at the time of the call, so they can be set after it was
    // installed.
    InstanceWindow::listDepth = 12;
    AttemptPurchaseWindow::lastCount = 3;
    EXPECT_EQ(host->ListDepth(), 12);
    EXPECT_EQ(host->RaiseStep(), 3);
    scene::SceneState::SpecialMapId = 20310;
    host->ClearPendingValue();
    EXPECT_EQ(scene::SceneState::SpecialMapId, 0);
    // These statics outlive the test and TearDown resets just the InstanceTable, so they are put
    // back by hand.
    InstanceWindow::listDepth = 0;
    AttemptPurchaseWindow::lastCount = 0;
    InstanceWindow::selectedEntry.clear();
    InstanceWindow::purchaseEntry.clear();
}

// The list cells whose selection frame lies at the depth of their labels and
// buttons: in the development skin the frame is a sliced edge with a clear
// centre, so the selected cell's texts still show.
TEST(SelectionFrameSkin, TheFramesOverCellTextsAreHollowSlicedEdges) {
    engine::test::Reset();
    auto atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(atlas);
    const auto* texture = dynamic_cast<const engine::Texture2D*>(atlas->GetTexture());
    ASSERT_NE(texture, nullptr);
    for (const char* name : {n::kInstanceEntryFrameSprite, n::kModule85SelectionSprite}) {
        SCOPED_TRACE(name);
        const uikit::SpriteRecordRef sprite = atlas->GetSprite(name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_TRUE(sprite->HasBorder()) << "sliced, to stretch over the cell";
        // Records count rows from the top; the texture's from the bottom.
        auto alphaAt = [&](int x, int y) {
            // With a texture 256 rows high, row 1 of a sprite at y 0 is read at 256 - 1 - 1 = 254.
            return texture->GetPixel(sprite->x + x, texture->height() - 1 - (sprite->y + y)).a;
        };
        // One sample in the middle and two one pixel inside the top and left edges tell a hollow
        // frame from a filled one.
        EXPECT_EQ(alphaAt(sprite->width / 2, sprite->height / 2), 0.0f) << "the centre is clear";
        EXPECT_EQ(alphaAt(sprite->width / 2, 1), 1.0f) << "the edge is drawn";
        EXPECT_EQ(alphaAt(1, sprite->height / 2), 1.0f) << "the edge is drawn";
    }
}

// A sweep tells the map result window its map and opens it, and asks for
// the map's result itself.
TEST(InstanceSidePanelSweep, TheResultWindowTakesTheSweptMap) {
    engine::test::Reset();
    framework::AppFacade::Reset();
    // The request is only recorded: no window is registered here.
    framework::AppFacade::Instance();
    // The facade is created first because that registers the window command; removing it any
    // earlier would let it come back, and an open request would then be carried out.
    framework::Controller::Instance().RemoveCommand(framework::kWindowOpen.Name());
    // Both names are recorded so that a window opened too early would raise the count to 2.
    support::NotificationRecorder notes({framework::kWindowOpen.Name(), HubNote::Msg0382.Name()});
    MapResultWindow::CurrentMapId = 0;
    auto go = engine::GameObject::Create("side panel");
    auto panel = go->AddComponent<InstanceSidePanel>();
    // Kind 1 with tier 2 is expected to sweep map 22020, that is 22000 + 2 * 10.
    panel->kind = 1;
    panel->selectedTier = 2;
    panel->OnSweepConfirmed();
    EXPECT_EQ(MapResultWindow::CurrentMapId, 22020);
    // Only the sweep goes out: its reply opens the result window.
    ASSERT_EQ(notes.entries.size(), 1u);
    EXPECT_EQ(notes.entries[0].name, HubNote::Msg0382.Name());
    // A body of another type yields a null pointer; -1 then fails the comparison instead of the
    // test crashing.
    EXPECT_EQ(notes.entries[0].body.TryAs<int32_t>() ? *notes.entries[0].body.TryAs<int32_t>() : -1, 22020);
    MapResultWindow::CurrentMapId = 0;
    framework::AppFacade::Reset();
    engine::test::Shutdown();
}
