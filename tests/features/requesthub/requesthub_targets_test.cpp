// The hub's target list and its reward popup, the number banner, the map
// countdown label, the entity markers and the shortcut overlay's score:
// the list's rows (duplicates, the completion label, finishing), the
// popup's cell grid and label places and its closing off map 50101, the
// banner's cap at 100 from the reply, its slide-in and its map bands, the
// label's texts tick by tick, one marker per entity and the markers'
// render queue.
#include <gtest/gtest.h>

#include "../support/HubTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/module01/Module01StageHud.h"
#include "features/requesthub/EntityAttachmentRegistry.h"
#include "features/requesthub/HubNumberBanner.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubShortcutOverlay.h"
#include "features/requesthub/HubSlotBonusCard.h"
#include "features/requesthub/HubTargetListPanel.h"
#include "features/requesthub/HubTargetWalk.h"
#include "features/requesthub/MapCountdownLabel.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0227.h"
#include "net/messages/Msg0628.h"
#include "net/messages/Msg0629.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1107.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entry/MapEntryHooks.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteNumber.h"
#include "ui/window/UIRoots.h"
#include "uikit/UITools.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;

namespace {

// The entities the tests place, without scene objects.
struct Actor : scene::ActorEntity {
    // Loads nothing, so an entity made through the hooks below has no model; the marker test
    // counts on this when it expects an entry without a holder.
    void Load() override {}
};
// Answers the entity registry's questions for these tests: whatever class is asked for, Create
// returns a plain Actor, nobody is hostile and picking is not suspended. The fixture keeps it
// installed through actorSlot_, so CreateEntity works in each test without further setup.
struct Actors : ui::IEntityRegistryHooks {
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass) override { return std::make_shared<Actor>(); }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
};

// Notes each walk order as (entity id, action) in the order given and moves nobody, so a test can
// check who would be walked to and how.
struct Walks : IHubTargetWalk {
    std::vector<std::pair<int64_t, int32_t>> moves;
    void MoveTo(int64_t id, int32_t action) override { moves.emplace_back(id, action); }
};

// The argument order matters, since all four are plain int32_t: record id, target id, current
// count, required count. Records passes its array columns in this same order.
std::unique_ptr<net::Msg1107> Record(int32_t recordId, int32_t targetId, int32_t current, int32_t required) {
    auto r = std::make_unique<net::Msg1107>();
    r->recordId = recordId;
    r->targetId = targetId;
    r->current = current;
    r->required = required;
    return r;
}

class HubTargetsTest : public ::testing::Test {
protected:
    // Starts from clean static state, then loads the two texts and the one table row before any
    // view is made, because the views look them up while building. The UI root and the own
    // character come last; own_ is the object the DataManager holds, so a test changes the current
    // map just by writing own_->MapId.
    void SetUp() override {
        features::test::ResetHubViews();
        // Both values end in a blank before the line break. The tests build their expected strings
        // with GetText, so they hold however the table treats that blank.
        framework::TextTable::Load(std::string(names::kMapCountdownPrefixText) + "=剩余 \n" +
                                   names::kHubTargetRewardButtonText + "=OK \n");
        // Just target 4001 has a row here. The tests also use 4002 and 4005, so they cover targets
        // without a table entry as well.
        framework::ConfigTables::Instance().SetTableForTests(
            names::kHubTargetTable, framework::Json::Deserialize(R"({"4001": {"name": "山魈"}})"));
        HubViewState::ResetForTests();
        ui::EntityRegistry::Clear();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        own_ = std::make_shared<framework::LocalPlayerData>();
        // The reward popup stays open on this map and closes on another, so the popup tests need
        // it as the start value.
        own_->MapId = 50101;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    // What is emptied here is static and would reach the next test otherwise. Markers go before
    // the entities they belong to, and the engine shuts down last, when no registry or channel
    // still refers to its objects.
    void TearDown() override {
        EntityAttachmentRegistry::Instance().Clear();
        ui::EntityRegistry::Clear();
        HubViewState::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        // An empty table takes the place of the row for 4001, so later tests do not find that
        // name.
        framework::ConfigTables::Instance().SetTableForTests(names::kHubTargetTable,
                                                             framework::Json::Deserialize("{}"));
        framework::TextTable::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // Makes a list panel under a holder of its own and runs one frame, so the panel's start is
    // over when the caller gets it. A list the proxy kept earlier is therefore already shown. The
    // scene owns the panel; the pointer is good until its object is destroyed.
    HubTargetListPanel* Panel() {
        auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
        auto panel = ui::UIFactory::AddChildComponent<HubTargetListPanel>(holder.get(), 0, 0, 0);
        engine::test::Step(1);
        return panel.get();
    }
    // Takes the records by value and moves them into the message, which then owns them; nothing is
    // shared with the caller's vector.
    static std::shared_ptr<net::Msg0628> List(int32_t status, std::vector<std::unique_ptr<net::Msg1107>> records) {
        auto m = std::make_shared<net::Msg0628>();
        m->status = status;
        for (auto& r : records) m->targets.push_back(std::move(r));
        return m;
    }
    // An initializer list hands out const elements, and a unique_ptr cannot be moved from one. The
    // rows are therefore given as plain numbers, and the records are made here.
    static std::vector<std::unique_ptr<net::Msg1107>> Records(std::initializer_list<std::array<int32_t, 4>> rows) {
        std::vector<std::unique_ptr<net::Msg1107>> out;
        for (const auto& r : rows) out.push_back(Record(r[0], r[1], r[2], r[3]));
        return out;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    std::shared_ptr<framework::LocalPlayerData> own_;
    // Declared before actorSlot_, which takes its address: members are destroyed in reverse order,
    // so the hooks are uninstalled while this object still exists.
    Actors actors_;
    engine::ScopedService<ui::IEntityRegistryHooks> actorSlot_{&actors_};
};

}  // namespace

// ---------------------------------------------------------------- target list

TEST_F(HubTargetsTest, RowsAreMadeOncePerTargetAndFollowTheirCounts) {
    // Rows are keyed by target id and not by record id, which is why the checks below index with
    // 4001 and 4002.
    HubTargetListPanel* panel = Panel();
    // The same target twice: the second record updates the first's row.
    panel->Refresh(*List(0, Records({{1, 4001, 1, 3}, {2, 4002, 3, 3}, {3, 4001, 2, 3}})));
    // Three records name two targets, 4001 twice and 4002 once, so two rows are right.
    ASSERT_EQ(panel->rows.size(), 2u);
    // The text is 2 of 3 from the third record, not 1 of 3 from the first: the last record of a
    // target wins.
    EXPECT_EQ(panel->rows[4001].progressLabel->GetText(), HubTargetListPanel::ProgressText(2, 3));
    EXPECT_FALSE(panel->rows[4001].completeShown);
    // Built done: the completion label shows at once; a lower count hides it again.
    EXPECT_TRUE(panel->rows[4002].completeShown);
    EXPECT_FLOAT_EQ(panel->rows[4002].completionLabel->GetAlpha(), 1.0f);
    // This list names 4002 alone and takes it from 3 of 3 back to 2 of 3, which tests the way back
    // from done and the fate of the row it leaves out.
    panel->Refresh(*List(0, Records({{2, 4002, 2, 3}})));
    EXPECT_FALSE(panel->rows[4002].completeShown);
    EXPECT_FLOAT_EQ(panel->rows[4002].completionLabel->GetAlpha(), 0.0f);
    // A record missing from a later list keeps its row.
    EXPECT_EQ(panel->rows.size(), 2u);
    EXPECT_FALSE(panel->finishedLabel->gameObject()->activeSelf());
}

TEST_F(HubTargetsTest, AFinishedListGoesAndOnlyTheFinishedTextStays) {
    struct Case {
        const char* name;
        std::vector<std::array<int32_t, 4>> records;
    };
    for (const Case& c : {Case{"with targets", {{1, 4001, 1, 3}}}, Case{"without targets", {}}}) {
        SCOPED_TRACE(c.name);
        // A finished panel stays finished, so each case needs a new one.
        HubTargetListPanel* panel = Panel();
        auto m = std::make_shared<net::Msg0628>();
        // Status 1 is the finished list; the other lists of this file go out with status 0.
        m->status = 1;
        for (const auto& r : c.records) m->targets.push_back(Record(r[0], r[1], r[2], r[3]));
        panel->Refresh(*m);
        EXPECT_TRUE(panel->completed);
        // The grid handle tests false here, so code that adds rows must not use the grid once
        // completed is set.
        EXPECT_FALSE(panel->grid);
        EXPECT_TRUE(panel->finishedLabel->gameObject()->activeSelf());
        // Later refreshes build no rows.
        const size_t rows = panel->rows.size();
        // An ordinary list with a new, undone target 4005 is the strongest try at bringing rows
        // back; the row count must stay as it was.
        panel->Refresh(*List(0, Records({{5, 4005, 0, 1}})));
        EXPECT_EQ(panel->rows.size(), rows);
        // Destroy takes effect with the next frame, so the step makes sure the next case does not
        // run beside this panel.
        engine::Object::Destroy(panel->gameObject());
        engine::test::Step(1);
    }
}

TEST_F(HubTargetsTest, TheReplyFeedsTheLiveListAndAListKeptBeforeItsStart) {
    // The install below may fill these two service slots. Whether they were filled before is
    // noted, so that the end of the test empties just the ones this test filled.
    const bool hooksBefore = engine::Service<scene::IRequestHubHooks>::Installed();
    const bool hudBefore = engine::Service<IModule01HudHooks>::Installed();
    InstallRequestHubServices();
    // Not registered with the facade: the test calls the reply handlers directly and no packet is
    // involved.
    RequestHubProxy proxy;
    // Before a panel: only kept.
    proxy.OnMsg0628(*List(0, Records({{1, 4001, 1, 3}})));
    HubTargetListPanel* panel = Panel();
    ASSERT_EQ(panel->rows.size(), 1u) << "the kept list is shown at the start";
    // The second list meets a live panel. It moves 4001 from 1 to 2 and brings 4002 as a new row,
    // so both the update and the insert are covered.
    proxy.OnMsg0628(*List(0, Records({{1, 4001, 2, 3}, {2, 4002, 1, 2}})));
    EXPECT_EQ(panel->rows.size(), 2u);
    EXPECT_EQ(panel->rows[4001].progressLabel->GetText(), HubTargetListPanel::ProgressText(2, 3));

    // A finished target opens its popup beside the panel with one cell a reward.
    net::Msg0629 reward;
    // Record 2 is target 4002 in the last list, at 1 of 2. The popup finds its target through this
    // id, and its text still says 2/2, as it takes the required count for both numbers.
    reward.recordId = 2;
    for (int i = 0; i < 9; ++i) {
        auto& r = reward.rewards.emplace_back(std::make_unique<net::Msg1014>());
        r->itemId = 900000 + i;  // not items: the fixed icon and the value
        r->amount = 10 + i;
        r->state = 1;
    }
    proxy.OnMsg0629(reward);
    engine::test::Step(1);
    // The popup goes under the first cached UI root when there is one.
    engine::GameObject* popupRoot = ui::GameObjectUtil::FindCached1();
    if (!popupRoot) popupRoot = root_->gameObject();
    // The argument true includes inactive objects, so a popup that was made but not shown would be
    // counted too.
    auto popups = popupRoot->GetComponentsInChildren<HubTargetRewardPopup>(true);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_TRUE(popups[0]->built);
    EXPECT_EQ(popups[0]->countText, "(2/2)") << "the target's required count, twice";
    // A record id the last list does not hold shows nothing.
    reward.recordId = 77;
    proxy.OnMsg0629(reward);
    engine::test::Step(1);
    EXPECT_EQ(popupRoot->GetComponentsInChildren<HubTargetRewardPopup>(true).size(), 1u);
    // The scene views are taken out in any case, while the two hooks below go only if they were
    // absent at the start.
    engine::Service<IHubSceneViews>::Uninstall(engine::Service<IHubSceneViews>::Find());
    if (!hooksBefore)
        engine::Service<scene::IRequestHubHooks>::Uninstall(engine::Service<scene::IRequestHubHooks>::Find());
    if (!hudBefore) engine::Service<IModule01HudHooks>::Uninstall(engine::Service<IModule01HudHooks>::Find());
}

// GoToTarget looks for an entity whose ConfigKey matches the target. The key is a string and the
// target a number, so "4002" has to match 4002.
TEST_F(HubTargetsTest, ARowTapWalksToTheFirstCharacterOfItsTarget) {
    Walks walks;
    engine::ScopedService<IHubTargetWalk> walkSlot{&walks};
    auto record = std::make_shared<framework::EntityData>();
    record->EntityId = 31;
    record->ConfigKey = "4002";
    ui::EntityRegistry::CreateEntity(record);
    ASSERT_TRUE(ui::EntityRegistry::Get(31));
    // The one entity in the registry belongs to 4002, so for 4001 there is nobody to walk to and
    // no order may go out.
    HubTargetListPanel::GoToTarget(4001);
    EXPECT_TRUE(walks.moves.empty()) << "no character of that target";
    HubTargetListPanel::GoToTarget(4002);
    ASSERT_EQ(walks.moves.size(), 1u);
    EXPECT_EQ(walks.moves[0].first, 31);
    // The action is 3 for a fixed kind and 1 for the others. The test asks IsFixedKind itself and
    // so does not depend on which kind 4002 is.
    EXPECT_EQ(walks.moves[0].second, HubTargetListPanel::IsFixedKind(4002) ? 3 : 1);
}

// ---------------------------------------------------------------- reward popup

TEST_F(HubTargetsTest, RewardCellsFillFourColumnsAndTheLabelsFollowTheTexts) {
    struct Cell {
        int32_t index;
        float x, y;
    };
    // Cells run left to right in fours, 73 apart both ways, from (-110, 37). Index 3 is the fourth
    // column: -110 + 3 * 73 = 109. Index 8 is column 0 of the third row: 37 - 2 * 73 = -109.
    for (const Cell& c : {Cell{0, -110, 37}, Cell{3, 109, 37}, Cell{4, -110, -36}, Cell{8, -110, -109}}) {
        const engine::Vector3 at = HubTargetRewardPopup::CellPosition(c.index);
        EXPECT_FLOAT_EQ(at.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(at.y, c.y) << c.index;
    }
    EXPECT_EQ(HubTargetRewardPopup::CountLabelX(5), -10);
    EXPECT_EQ(HubTargetRewardPopup::ClosingLabelX(5, 7), 53);
}

TEST_F(HubTargetsTest, ThePopupCountsDownAndClosesOffItsMap) {
    auto popup = ui::UIFactory::AddChildComponent<HubTargetRewardPopup>(root_->gameObject(), 0, 0, 0);
    // Without a reward message the popup has no cells to fill, and the test is left with the
    // countdown and the map check.
    popup->Setup("t", "山魈", 3, 3, nullptr);
    engine::test::Step(2);
    ASSERT_TRUE(popup);
    // After two frames the button still shows its text followed by the full 10, so the number has
    // not dropped yet.
    EXPECT_EQ(popup->countdownButton->GetText(),
              framework::TextTable::GetText(names::kHubTargetRewardButtonText) + "10");
    // One map further is enough. The popup reads the current map while it runs, and its handle
    // tests false once it is destroyed.
    own_->MapId = 50102;
    engine::test::Step(2);
    EXPECT_FALSE(popup) << "closed on leaving map 50101";
}

// A reward that is no item shows the popup's own icon with its value and
// the mark over it; every cell opens the hub's item detail.
TEST_F(HubTargetsTest, ARewardThatIsNoItemShowsTheFixedIconAndItsValue) {
    net::Msg0629 reward;
    auto entry = std::make_unique<net::Msg1014>();
    entry->itemId = 5;
    entry->amount = 500;
    entry->state = 1;
    reward.rewards.push_back(std::move(entry));
    auto popup = ui::UIFactory::AddChildComponent<HubTargetRewardPopup>(root_->gameObject(), 0, 0, 0);
    popup->Setup("t", "山魈", 3, 3, &reward);
    auto cells = popup->gameObject()->GetComponentsInChildren<ui::ItemIconCell>(true);
    ASSERT_EQ(cells.size(), 1u);
    const ui::ItemIconCell& cell = *cells[0];
    // The kind is a plain number on the cell; a change here changes which detail a tap opens.
    EXPECT_EQ(cell.GetContextKind(), 12);
    EXPECT_EQ(cell.GetText(), framework::AssetPaths::BundlePathMapped(names::kHubTargetRewardIconBundle,
                                                                      names::kHubTargetRewardIconSprite,
                                                                      names::kHubTargetRewardBundleFolder));
    EXPECT_EQ(cell.GetCount(), 500);
    EXPECT_TRUE(cell.IsCountLabelShown());
    auto marks = cell.gameObject()->GetComponentsInChildren<ui::GameSprite>(true);
    // Needed before marks.back(), which is undefined on an empty vector.
    ASSERT_FALSE(marks.empty());
    // The mark is the last sprite found under the cell, after any the cell has itself; adding
    // another sprite later would break this lookup.
    EXPECT_EQ(marks.back()->GetSpritePath(), framework::AssetPaths::BundlePathMapped(
                                                 names::kHubTargetRewardIconBundle, names::kHubTargetRewardMarkSprite,
                                                 names::kHubTargetRewardBundleFolder));
}

// ---------------------------------------------------------------- number banner

TEST_F(HubTargetsTest, TheReplyCapsTheBannersSecondValueAt100) {
    // Keeps the pair in the order of the call, second value first, so the expected pair below
    // reads (capped percent, 7).
    struct Views : IHubSceneViews {
        std::vector<std::pair<int32_t, int32_t>> shown;
        void NumberBannerShow(int32_t second, int32_t first) override { shown.emplace_back(second, first); }
    } views;
    engine::ScopedService<IHubSceneViews> slot{&views};
    RequestHubProxy proxy;
    struct Case {
        int32_t percent, expected;
    };
    // 250 is cut to 100, 100 is the edge that passes, and 99 and 0 go through unchanged. The first
    // value, 7, is never capped or mixed up with the second.
    for (const Case& c : {Case{250, 100}, Case{100, 100}, Case{99, 99}, Case{0, 0}}) {
        net::Msg0227 m;
        m.bannerValue = 7;
        m.bannerPercent = c.percent;
        proxy.OnMsg0227(m);
        ASSERT_FALSE(views.shown.empty());
        EXPECT_EQ(views.shown.back(), std::make_pair(c.expected, 7)) << c.percent;
    }
}

TEST_F(HubTargetsTest, TheBannerSlidesANewSecondValueInAndLeavesItsMapBands) {
    own_->MapId = 20150;
    auto banner = ui::UIFactory::AddChildComponent<HubNumberBanner>(root_->gameObject(), 0, 0, 0);
    // The handle tests false after the banner is destroyed, so the bare pointer is kept as the key
    // for asking about the listener. It is compared and not dereferenced after that.
    HubNumberBanner* raw = banner.get();
    // Values before the build are only stored; the build shows them again.
    banner->SetValues(4, 12);
    EXPECT_FALSE(banner->secondNumber);
    banner->BuildOver(nullptr);
    ASSERT_TRUE(banner->secondNumber);
    EXPECT_EQ(banner->shownSecond, 4);
    EXPECT_FLOAT_EQ(banner->secondNumber->transform()->localPosition().y, -96) << "4 slides in";
    // Just the first value changes, from 12 to 13. The second is still 4, so its number lies at
    // the resting height of -26 and does not start another slide.
    banner->SetValues(4, 13);
    EXPECT_FLOAT_EQ(banner->secondNumber->transform()->localPosition().y, -26) << "the same value stays";
    // 5 differs from the shown 4, so the number starts from -96 again and the sweep is back at
    // step 0.
    banner->SetValues(5, 13);
    EXPECT_FLOAT_EQ(banner->secondNumber->transform()->localPosition().y, -96);
    EXPECT_EQ(banner->sweepStep, 0);
    // A map of the other band closes the banner on the next tick, and its listener goes.
    own_->MapId = 20205;
    framework::EventChannels::TickAll();  // the listener is first seen
    framework::EventChannels::TickAll();
    // The tick asks for the banner's destruction; this frame carries it out, and then the handle
    // tests false.
    engine::test::Step(1);
    EXPECT_FALSE(banner);
    EXPECT_FALSE(framework::EventChannels::Get(framework::kMainChannelName)
                     ->HasListener(framework::ChannelListener(raw, &HubNumberBanner::Tick)));
}

TEST_F(HubTargetsTest, ABannerDestroyedWithItsParentStopsListening) {
    own_->MapId = 20350;
    auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    auto banner = ui::UIFactory::AddChildComponent<HubNumberBanner>(holder.get(), 0, 0, 0);
    banner->BuildOver(nullptr);
    const auto main = framework::EventChannels::Get(framework::kMainChannelName);
    // Building the banner registers Tick on the main channel. This check makes the later absence
    // mean something.
    ASSERT_TRUE(main->HasListener(framework::ChannelListener(banner.get(), &HubNumberBanner::Tick)));
    HubNumberBanner* raw = banner.get();
    // The banner goes as a child here, without any close of its own, so taking the listener off
    // has to be tied to its destruction.
    engine::Object::Destroy(holder.get());
    engine::test::Step(1);
    EXPECT_FALSE(main->HasListener(framework::ChannelListener(raw, &HubNumberBanner::Tick)));
    framework::EventChannels::TickAll();  // no call into the destroyed banner
}

// ---------------------------------------------------------------- map countdown label

TEST_F(HubTargetsTest, TheCountdownLabelCountsToZeroAndGoes) {
    struct Case {
        const char* name;
        int32_t seconds;
        int32_t leaveAfter;  // ticks before the map changes (-1: stays)
        std::vector<int32_t> shown;
    };
    for (const Case& c :
         {Case{"five", 5, -1, {5, 4, 3, 2, 1, 0}}, Case{"zero", 0, -1, {0}}, Case{"map change", 5, 2, {5, 4, 3}}}) {
        SCOPED_TRACE(c.name);
        own_->MapId = 50101;
        auto label = ui::UIFactory::AddChildComponent<MapCountdownLabel>(root_->gameObject(), 0, 0, 0);
        // The test sets the instance itself; the loop below runs until the label clears it.
        MapCountdownLabel::Instance = label;
        label->SetData(c.seconds, {50101, 50102});
        engine::test::Step(1);
        ASSERT_TRUE(label->label);
        label->CancelInvoke();  // the ticks are driven here one by one
        std::vector<std::string> seen;
        // The limit of ten ticks ends the loop even if the label never goes. The longest case
        // needs six, for the texts 5 to 0.
        for (int tick = 0; tick < 10 && MapCountdownLabel::Instance; ++tick) {
            // With leaveAfter 2 the map changes before the third tick. That tick still writes its
            // 3 and then ends the label, which gives 5, 4, 3.
            if (tick == c.leaveAfter) own_->MapId = 20100;
            label->Tick();
            // Reading the text after the last tick works because the object is not destroyed until
            // the next frame.
            seen.push_back(label->label->GetText());
        }
        std::vector<std::string> expected;
        for (const int32_t n : c.shown)
            expected.push_back(framework::TextTable::GetText(names::kMapCountdownPrefixText) + std::to_string(n));
        EXPECT_EQ(seen, expected);
        engine::test::Step(1);
        EXPECT_FALSE(label) << "removed right after its last text";
    }
}

// ---------------------------------------------------------------- entity markers

TEST_F(HubTargetsTest, OneMarkerEntryPerEntityAndNoneForAnAbsentEntity) {
    auto& registry = EntityAttachmentRegistry::Instance();
    // Entity 55 is not in the entity registry yet, and Add leaves no entry behind that would have
    // to be repaired later.
    registry.Add({55});
    EXPECT_FALSE(registry.Has(55)) << "not in the scene";
    auto record = std::make_shared<framework::EntityData>();
    record->EntityId = 55;
    ui::EntityRegistry::CreateEntity(record);
    ASSERT_TRUE(ui::EntityRegistry::Get(55));
    registry.Add({55});
    // The second Add for the same id must keep the one entry, otherwise a later Remove would leave
    // a marker over.
    registry.Add({55});
    EXPECT_EQ(registry.Size(), 1u);
    ASSERT_TRUE(registry.Find(55));
    EXPECT_FALSE(registry.Find(55)->holder) << "no model loaded yet: no holder";
    registry.Remove(99);  // never added
    EXPECT_EQ(registry.Size(), 1u);
    registry.Clear();
    EXPECT_EQ(registry.Size(), 0u);
    // Clearing an empty registry must be harmless, and the id has to be usable afterwards: entity
    // 55 is still in the scene, so the next Add takes it.
    registry.Clear();
    registry.Add({55});
    EXPECT_TRUE(registry.Has(55)) << "added again after the clear";
}

TEST_F(HubTargetsTest, AMarkersDirectChildrenDrawInTheMarkerQueue) {
    auto material = engine::Material::Create();
    auto prefab = engine::GameObject::Create("mark");
    auto child = engine::GameObject::Create("a");
    child->transform()->SetParent(prefab->transform(), false);
    child->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto bare = engine::GameObject::Create("b");  // no renderer: skipped
    bare->transform()->SetParent(prefab->transform(), false);
    auto grandchild = engine::GameObject::Create("c");
    grandchild->transform()->SetParent(child->transform(), false);
    grandchild->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    auto holder = ui::UIFactory::AddChildAt(root_->gameObject(), 0, 0, 0);
    // What comes back hangs directly under the holder. The checks go through this object and not
    // through the prefab.
    auto placed = EntityAttachment::PlacePrefab(holder.get(), prefab);
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->transform()->parent(), holder->transform());
    auto renderers = placed->GetComponentsInChildren<engine::MeshRenderer>(true);
    // "a" and "c" have renderers and "b" has none, so two are found at two different depths.
    ASSERT_EQ(renderers.size(), 2u);
    for (const auto& r : renderers) {
        // "a" is a direct child and gets the marker queue. "c" sits one level deeper and keeps the
        // queue of the material it was given.
        const bool direct = r->transform()->parent() == placed->transform();
        EXPECT_EQ(r->material()->renderQueue(), direct ? EntityAttachment::kRenderQueue : material->renderQueue())
            << r->gameObject()->name();
    }
}
