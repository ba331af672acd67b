// The rules of the character module (level texts, the shown level, the set
// state of the equipment, the merge's bonus records and the equipment
// changes), and, on its fixture, Module80's player view requests and
// Module81's first mailbox tab (the player view's pages, Module93's entry
// markers and Module77's data are in their modules' folders).
#include "features/module78/Module78.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/io/AssetBundle.h"
#include "engine/scene/Transform.h"
#include "features/items/ItemNames.h"
#include "features/items/ItemRecords.h"
#include "features/module77/Module77Data.h"
#include "features/module78/Module78Data.h"
#include "features/module78/Module78Window.h"
#include "features/module79/Module79Names.h"
#include "features/module79/Module79Pages.h"
#include "features/module79/PlayerViewRequests.h"
#include "features/module80/Module80.h"
#include "features/module81/Module81.h"
#include "features/module81/Module81Names.h"
#include "features/module81/Module81TabPage.h"
#include "features/names/FeatureNames.h"
#include "features/notes/OwnCharacterNotes.h"
#include "framework/connection/Packet.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Mvc.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0274.h"
#include "net/messages/Msg0327.h"
#include "net/messages/Msg0372.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1031.h"
#include "net/messages/Msg1090.h"
#include "net/messages/Msg1103.h"
#include "scene/combat/PkModePanel.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/EntityNames.h"
#include "scene/player/PlayerLook.h"
#include "ui/RegisterTypes.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/ScalableView.h"

using namespace features;
using framework::AppFacade;

namespace {

class TextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        framework::TextTable::ResetForTests();
        framework::TextTable::Load(
            "module78.level_suffix=级\nmodule78.tier_format={0}转{1}\n110324={0}转{1}级\n110325={0}级\n");
    }
    void TearDown() override { framework::TextTable::ResetForTests(); }
};

// Stands in for the view's proxy under its name and records the requests
// with the target values they would carry.
struct FakeViewProxy : framework::Proxy, IPlayerViewRequests {
    FakeViewProxy() : framework::Proxy(names::kModule79ProxyName) {}
    struct Sent {
        const char* kind;
        int64_t target;
        int32_t detailKind;
        bool operator==(const Sent&) const = default;
    };
    std::vector<Sent> sent;
    void RequestDetail() override {
        sent.push_back({"detail", PlayerViewTarget::TargetId, PlayerViewTarget::DetailKind});
    }
    void RequestExtra() override { sent.push_back({"extra", PlayerViewTarget::TargetId, PlayerViewTarget::ViewKind}); }
};

class FacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
        PlayerViewTarget::Reset();
        Module78Helper::ResetForTests();
        framework::DataManager::Instance().LocalPlayer = std::make_shared<framework::LocalPlayerData>();
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer.reset();
        Module78Helper::ResetForTests();
        PlayerViewTarget::Reset();
        AppFacade::ClearTableForTests();
        AppFacade::Reset();
    }
};

}  // namespace

// The module's name on the shared fixture's tests.
using Module78Texts = TextsTest;

TEST_F(Module78Texts, LevelsFromAThousandShowTheirTier) {
    struct Case {
        int32_t value;
        const char* text;
    };
    for (const Case& c :
         {Case{999, "999级"}, Case{1000, "1转0级"}, Case{2057, "2转57级"}, Case{0, "0级"}, Case{-5, "-5级"}})
        EXPECT_EQ(Module78Helper::FormatThousands(c.value), c.text) << c.value;
    EXPECT_EQ(Module78Window::LevelLine(1234), "1转234级");
    EXPECT_EQ(Module78Window::LevelLine(57), "57级");
}

TEST(Module78Helper, TheShownLevelIsTheLargerOfTheRestAndTheTiersEntry) {
    const auto saved = Module78Helper::LevelTable;
    struct Case {
        int32_t level, tierEntry, expected;
    };
    for (const Case& c : {Case{3005, 3040, 40}, Case{3005, 3001, 5}, Case{57, 3040, 57}, Case{999, 3040, 999}}) {
        Module78Helper::LevelTable[2] = c.tierEntry;
        EXPECT_EQ(Module78Helper::DisplayLevelOf(c.level), c.expected) << c.level << " " << c.tierEntry;
    }
    // A tier past the table shows the level within the tier.
    EXPECT_EQ(Module78Helper::DisplayLevelOf(13025), 25);
    Module78Helper::LevelTable = saved;
}

TEST(Module78EquipView, TheSetHoldsOnlyWithTwelveItemsAtTheFirstLevel) {
    using R = Module78EquipView::SetResult;
    const std::vector<int32_t> levels{3, 6, 9};
    struct Case {
        const char* name;
        std::vector<int32_t> metrics;
        R expected;
    };
    const std::vector<Case> cases{
        {"no items", {}, R{0, 0, 1}},
        {"eleven items", std::vector<int32_t>(11, 9), R{0, 9, 3}},
        {"twelve between two levels", std::vector<int32_t>(12, 7), R{1, 6, 2}},
        {"twelve at the top", std::vector<int32_t>(12, 12), R{1, 9, 3}},
        {"twelve below the first", std::vector<int32_t>(12, 2), R{0, 2, 1}},
    };
    for (const Case& c : cases) EXPECT_EQ(Module78EquipView::SetStateOf(c.metrics, levels), c.expected) << c.name;
    // Without configured levels no set is reached.
    EXPECT_EQ(Module78EquipView::SetStateOf(std::vector<int32_t>(12, 5), {}).setActive, 0);
    EXPECT_EQ(Module78EquipView::SetNameOf(6), Module78EquipView::SetNameOf(5));
    EXPECT_EQ(Module78EquipView::SetNameOf(8), "");
}

TEST(Module78EquipView, TheSetTooltipCountsTheItemsAtTheCurrentAndTheNextLevel) {
    const std::vector<int32_t> levels{3, 6, 9};
    struct Case {
        const char* name;
        int32_t active, level;
        std::vector<int32_t> levels, metrics;
        SetTipInfo expected;
    };
    const std::vector<Case> cases{
        // Inactive: the first level is the current one, whatever the state holds.
        {"inactive", 0, 7, levels, {2, 3, 5, 7}, {3, 6, 3, 1, false}},
        {"active between levels", 1, 6, levels, std::vector<int32_t>(12, 7), {6, 9, 12, 0, true}},
        // At the top there is no next level: every item reaches level 0.
        {"active at the top", 1, 9, levels, {9, 12}, {9, 0, 2, 2, true}},
        {"no levels", 0, 0, {}, {1}, {0, 0, 1, 1, false}},
    };
    for (const Case& c : cases) {
        net::Msg1103 state;
        state.setActive = c.active;
        state.setLevel = c.level;
        EXPECT_EQ(Module78EquipView::TipInfoOf(state, c.levels, c.metrics), c.expected) << c.name;
    }
}

TEST_F(Module78Texts, TheExtraTipNamesTheGradeFromNinetyEightOn) {
    framework::TextTable::Load("110022=A,B,C\n110023=v{0}\n110024= g{1}\n110025=;\n110026=;\n110027=;\n110028=.\n");
    EXPECT_EQ(Module78EquipView::ExtraTipText(7, 98), "v7 gA;;;.");
    // The default grade (100) is the third name.
    EXPECT_EQ(Module78EquipView::ExtraTipText(7, 100), "v7 gC;;;.");
    // Before the first grade reply (0) and past the names: no name.
    EXPECT_EQ(Module78EquipView::ExtraTipText(0, 0), "v0 g;;;.");
    EXPECT_EQ(Module78EquipView::ExtraTipText(1, 101), "v1 g;;;.");
}

// The module's name on the shared fixture's tests.
using Module78Facade = FacadeTest;

TEST_F(Module78Facade, AnEquipmentChangeRemovesFromBothTablesAndNotifies) {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    auto item = std::make_shared<framework::GeneralItemData>();
    Module78Helper::EquipStore[4] = item;
    own->ItemsA[4] = item;
    support::NotificationRecorder slots({Module78Note::EquipSlotChanged.Name()});
    ItemChangeSet set;
    set.tag = ItemChangeTags::Removed;
    auto worn = std::make_shared<ItemGroupEntry>(1, 4, "", 0, 0);
    auto carried = std::make_shared<ItemGroupEntry>(2, 7, "", 0, 0);
    set.entries = {worn, carried};
    Module78Command::ChangeEquipment(set);
    EXPECT_FALSE(Module78Helper::EquipStore.contains(4));
    EXPECT_FALSE(own->ItemsA.contains(4));
    // Only the own equipment's entry notifies, with its slot key.
    ASSERT_EQ(slots.entries.size(), 1u);
    const int32_t* key = slots.entries[0].body.TryAs<int32_t>();
    ASSERT_TRUE(key);
    EXPECT_EQ(*key, 4);
}

TEST_F(Module78Facade, TheOwnEntitysReportsFillTheCharacterWindowsPoolsUnderTheRecordsMaxima) {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    own->Field14 = 3600;
    own->Field16 = 1500;
    support::NotificationRecorder notes({Module78Note::OwnPoolOneChanged.Name(), Module78Note::OwnPoolTwoChanged.Name(),
                                         OwnCharacterNote::PlayerValuesChanged.Name()});
    Module78OwnValues::Apply(Module78OwnValues::Kind::PoolOne, 3200);
    Module78OwnValues::Apply(Module78OwnValues::Kind::PoolTwo, 1280);
    Module78OwnValues::Apply(Module78OwnValues::Kind::Score, 12345);
    const Module78State& s = Module78StateOf(*own);
    EXPECT_EQ(s.PoolOneCurrent, 3200);
    EXPECT_EQ(s.PoolOneMax, 3600);
    EXPECT_EQ(s.PairOneCurrent, 3200);
    EXPECT_EQ(s.PairOneMax, 3600);
    EXPECT_EQ(s.PoolTwoCurrent, 1280);
    EXPECT_EQ(s.PoolTwoMax, 1500);
    EXPECT_EQ(s.PairTwoMax, 1500);
    EXPECT_EQ(s.Score, 12345);
    // The second pool's change carries its new value (the window's bar takes it).
    EXPECT_EQ(notes.Names(), (std::vector<std::string>{
                                 Module78Note::OwnPoolOneChanged.Name(), OwnCharacterNote::PlayerValuesChanged.Name(),
                                 Module78Note::OwnPoolTwoChanged.Name(), OwnCharacterNote::PlayerValuesChanged.Name(),
                                 OwnCharacterNote::PlayerValuesChanged.Name()}));
    const int32_t* second = notes.entries[2].body.TryAs<int32_t>();
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, 1280);
}

// The total value the own entity reports becomes the window's score; the
// main screen's bare refresh of its player frame, under the same name,
// carries none and leaves the score as it is.
TEST_F(Module78Facade, TheReportedTotalValueIsTheScoreAndTheBareRefreshKeepsIt) {
    auto& own = framework::DataManager::Instance().LocalPlayer;
    Module78OwnValues values;
    framework::Notification reported(scene::entity_names::kTotalValue.Name(), engine::Value(int64_t(8650)));
    values.HandleNotification(reported);
    EXPECT_EQ(Module78StateOf(*own).Score, 8650);
    framework::Notification bare(scene::entity_names::kTotalValue.Name());
    values.HandleNotification(bare);
    EXPECT_EQ(Module78StateOf(*own).Score, 8650);
}

TEST(Module78Command, ABonusNeedsAListedNodeAndEnoughUpgradesOrTheForcedFlag) {
    // No configuration table: the node is missing and no percentage is read.
    ItemGroupEntry entry;
    net::Msg1090 record;
    record.setGrade = 4;
    record.setLevel = 20;
    record.pieceCount = 9;
    Module78Command::ApplyBonus(entry, record, names::kStatA);
    EXPECT_EQ(entry.bonusFirst, 0.0f);
    EXPECT_EQ(entry.bonusSecond, 0.0f);
}

// The module's name on the shared fixture's tests.
using Module80Facade = FacadeTest;

TEST_F(Module80Facade, ThePlayerViewsCommandSendsTheRequestOfItsNotification) {
    auto proxy = std::make_shared<FakeViewProxy>();
    AppFacade::Instance().RegisterProxy(proxy);
    AppFacade::Instance().RegisterCommands<Module80Command>(
        {PlayerViewNote::DetailRequest.Name(), PlayerViewNote::ExtraRequest.Name(), "SomethingElse"});
    using S = FakeViewProxy::Sent;
    // Before any opener: target 0, view kind 2, detail kind 0.
    framework::Send(AppFacade::Instance(), PlayerViewNote::ExtraRequest);
    framework::Send(AppFacade::Instance(), PlayerViewNote::DetailRequest);
    PlayerViewTarget::TargetId = 42;
    framework::Send(AppFacade::Instance(), PlayerViewNote::DetailRequest);
    AppFacade::Instance().SendNotification("SomethingElse");
    // The body is not read: the request carries what its sender set (a view
    // asking about a player of its own sets detail kind 2 around its send).
    AppFacade::Instance().SendNotification(PlayerViewNote::DetailRequest.Name(), engine::Value(int64_t{77}));
    PlayerViewTarget::TargetId = 77;
    PlayerViewTarget::DetailKind = 2;
    framework::Send(AppFacade::Instance(), PlayerViewNote::DetailRequest);
    EXPECT_EQ(
        proxy->sent,
        (std::vector<S>{{"extra", 0, 2}, {"detail", 0, 0}, {"detail", 42, 0}, {"detail", 42, 0}, {"detail", 77, 2}}));
    PlayerViewTarget::Reset();
}

// The module's name on the shared fixture's tests.
using Module81Facade = FacadeTest;

TEST_F(Module81Facade, TheMailboxsFirstTabAsksForTheWholeListEachTimeItIsSelected) {
    engine::test::Reset();
    support::NotificationRecorder requests({Module81Note::RequestMailList.Name()});
    Module81Data::viewKey = names::kModule81ViewRead;
    engine::Handle<engine::GameObject> go = engine::GameObject::Create("tab");
    auto page = go->AddComponent<Module81TabPage>();
    EXPECT_EQ(go->name(), names::kModule81AllTabName);
    page->OnShow();
    page->OnShow();
    EXPECT_EQ(Module81Data::viewKey, names::kModule81ViewAll);
    EXPECT_EQ(requests.entries.size(), 2u);
    engine::test::Shutdown();
}

TEST_F(Module78Facade, TheModeReplyRefreshesTheSelectorOrFoldsItOnARefusal) {
    ui::RegisterTypes();
    InstallModule78Services();
    auto selector = engine::GameObject::Create("Selector");
    auto* panel = selector->AddComponent<scene::PkModePanel>().get();
    panel->Start();
    panel->Build(nullptr);
    scene::SkillTargetState::selectedTargetId = 55;
    Module78Proxy proxy;
    net::Msg0372 reply;
    framework::NetPacket packet;

    panel->SetExpanded(true);
    reply.mode = scene::PkMode::AllButTeam;
    proxy.OnMsg0372(reply, packet);
    EXPECT_EQ(panel->GetMode(), scene::PkMode::AllButTeam);
    EXPECT_EQ(framework::DataManager::Instance().LocalPlayer->PkMode, scene::PkMode::AllButTeam);
    EXPECT_FALSE(panel->IsExpanded());
    EXPECT_EQ(scene::SkillTargetState::selectedTargetId, 55);

    panel->SetExpanded(true);
    framework::NetPacket::HeaderBytes refused{};
    refused[4] = 7;  // the result code
    packet.SetHeader(refused);
    reply.mode = scene::PkMode::None;
    proxy.OnMsg0372(reply, packet);
    EXPECT_FALSE(panel->IsExpanded()) << "a refusal folds the drop-down";
    EXPECT_EQ(panel->GetMode(), scene::PkMode::AllButTeam) << "and keeps the mode";

    proxy.OnMsg0372(reply, framework::NetPacket());
    EXPECT_EQ(panel->GetMode(), scene::PkMode::None);
    EXPECT_EQ(scene::SkillTargetState::selectedTargetId, 0) << "mode 0 drops the selected target";

    scene::PkModePanel::ClearShared();
    engine::Object::Destroy(selector.get());
    engine::test::Shutdown();
}
