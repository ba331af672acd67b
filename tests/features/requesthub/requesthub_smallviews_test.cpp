// The request hub's small panels and popups: the stage star icon's stars
// (a result above three included) and requirement texts, its selection;
// the cooldown counter's run down to -10 and its restart; the choice
// dialog's countdown and answers; the goal panel's goals, pending goals and
// countdown; the stage reward popup's stages, cells and dismissal; the
// number view over a missing entity; the event intro window's item row and
// its single join; the picture window's links and its map watch.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../../support/RecordingWindows.h"
#include "../support/HubTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "features/RegisterTypes.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/module26/Module26Page.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/CooldownCounter.h"
#include "features/requesthub/HubChoiceDialog.h"
#include "features/requesthub/HubEventIntroWindow.h"
#include "features/requesthub/HubGoalPanel.h"
#include "features/requesthub/HubNotes.h"
#include "features/requesthub/HubNumberView.h"
#include "features/requesthub/HubPictureWindow.h"
#include "features/requesthub/HubShortcutOverlay.h"
#include "features/requesthub/HubStageRewardPopup.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageStarIcon.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/resources/AssetPaths.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0856.h"
#include "net/messages/Msg1029.h"
#include "net/messages/Msg1086.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "ui/window/UIRoots.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// One key=value pair per line, with {0}, {1} as placeholders. The expected strings in the tests
// below are these templates filled in, so a changed wording here has to be changed there too. The
// category and display keys share their number: 枪 is category 2 and shows as 枪客, while display5 is
// the text for a name that matches no category.
constexpr const char* kRequesthubSmallviewsTexts =
    "hub.star.category1=剑\nhub.star.category2=枪\nhub.star.category3=弓\nhub.star.category4=法\n"
    "hub.star.display1=剑客\nhub.star.display2=枪客\nhub.star.display3=弓手\nhub.star.display4=法师\n"
    "hub.star.display5=无\nhub.star.met={0}{1}级\nhub.star.met_tier={0}{1}转{2}级\nhub.star.unmet=需{0}级\n"
    "hub.star.unmet_tier=需{0}转{1}级\nhub.choice.second=放弃({0})\nhub.goal.format={0}/{1} {2}/{3} {4}/{5} "
    "{6}/{7}\nhub.goal.countdown=剩余{0}\n";

// Shared ground for the view tests: a UI root to hang components on, a local player the views read
// level and map from, and helpers that stand in for time. Nothing here waits on a clock; a test
// moves the engine with Step and the countdowns by firing the timer channel.
class HubSmallViewsTest : public ::testing::Test {
protected:
    // The text table is loaded and the view state cleared before a test builds its first view, so
    // labels filled during a build already find their templates.
    void SetUp() override {
        features::test::ResetHubViews();
        framework::TextTable::Load(kRequesthubSmallviewsTexts);
        HubViewState::ResetForTests();
        root_ = uikit::UITools::CreateUI(false);
        ui::UIRoots::SetUIRoot(root_->gameObject());
        own_ = std::make_shared<framework::LocalPlayerData>();
        // The map the player stands on while a test runs. The picture window test later changes it
        // to 20999 to make the window close.
        own_->MapId = 20210;
        framework::DataManager::Instance().LocalPlayer = own_;
    }
    // Undoes the state that outlives a single test: the reward table, the counter, number views,
    // guide arguments, player, texts, facade and channels. The counter is stopped while its timer
    // channel still exists, and the engine goes down last, after the code above has let go of its
    // objects.
    void TearDown() override {
        framework::ConfigTables::Instance().SetTableForTests(n::kHubStageRewardTable, nullptr);
        CooldownCounter::Instance().Stop();
        HubNumberViews::ResetForTests();
        GuideWindowArgs::Clear();
        framework::DataManager::Instance().LocalPlayer.reset();
        HubViewState::ResetForTests();
        framework::TextTable::ResetForTests();
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        framework::EventChannels::ClearAll();
        ui::UIRoots::Reset();
        engine::test::Shutdown();
    }
    // Looks the channel up on each call instead of keeping it, since TearDown clears all channels
    // between tests. One Fire() on it counts as one tick of a countdown.
    static std::shared_ptr<framework::TimerChannel> Timer() {
        return framework::EventChannels::GetTimer(framework::kMainChannelName);
    }
    // Adds the component under the root and runs one engine step, so it has started and its child
    // widgets exist when the pointer comes back. A test about the time before the start must
    // create the component itself. The scene owns the object; the returned pointer is only good
    // until it is destroyed.
    template <class T>
    T* Add() {
        auto c = ui::UIFactory::AddChildComponent<T>(root_->gameObject(), 0, 0, 0);
        engine::test::Step(1);
        return c.get();
    }
    // Builds a goal message whose numbers can be told apart by position: goal i carries i and 10 +
    // i, count i carries i. Four of each therefore read "10/0 11/1 12/2 13/3" in the panel.
    // Passing fewer goals than counts gives an incomplete message.
    static std::shared_ptr<net::Msg0856> Goals(size_t goals, size_t counts, int32_t seconds) {
        auto m = std::make_shared<net::Msg0856>();
        for (size_t i = 0; i < goals; ++i) {
            auto g = std::make_unique<net::Msg1029>();
            g->first = int32_t(i);
            g->second = int32_t(10 + i);
            m->goals.push_back(std::move(g));
        }
        for (size_t i = 0; i < counts; ++i) {
            auto c = std::make_unique<net::Msg1029>();
            c->second = int32_t(i);
            m->counts.push_back(std::move(c));
        }
        m->countdown = seconds;
        return m;
    }
    engine::Handle<uikit::UIRenderPanel> root_;
    // The same object the DataManager holds, so a test that sets Level or MapId here changes what
    // the views read.
    std::shared_ptr<framework::LocalPlayerData> own_;
};

// The windows the picture window's links open, as the window command finds them.
using Windows = testsupport::RecordingWindows;

// The counts the counter shows, one per timer firing while it ticks.
std::vector<int32_t> CountsOver(int firings) {
    std::vector<int32_t> seen;
    CooldownCounter& counter = CooldownCounter::Instance();
    for (int i = 0; i < firings; ++i) {
        // Sampled before the firing, because the last tick stops the counter itself. Asking
        // afterwards would drop that tick from the list; this way its count, already back at 15,
        // is still recorded.
        const bool ticking = counter.Ticking();
        framework::EventChannels::GetTimer(framework::kMainChannelName)->Fire();
        if (ticking) seen.push_back(counter.count);
    }
    return seen;
}

}  // namespace

// ---------------------------------------------------------------- stage star icon

TEST_F(HubSmallViewsTest, StarsLightUpToThreeAndTheMarkerShowsForAnUnclearedStage) {
    // One icon serves all the cases in turn, so each record must also switch off what the previous
    // one lit: after result 5 with three stars, result -1 has to leave none.
    StageStarIcon* icon = Add<StageStarIcon>();
    ASSERT_TRUE(icon->stars[2]);
    struct Case {
        int32_t result;
        int32_t lit;
    };
    // The star count is clamped at both ends: 5 lights three stars and -1 lights none.
    for (const Case c : {Case{0, 0}, Case{2, 2}, Case{3, 3}, Case{5, 3}, Case{-1, 0}}) {
        net::Msg1086 r;
        r.stars = c.result;
        // Only the case with result 2 is uncleared, which is why the marker is expected there and
        // must vanish again for the next record.
        r.cleared = c.result == 2 ? 0 : 1;
        icon->SetRecord(&r);
        for (int32_t k = 0; k < 3; ++k)
            EXPECT_EQ(icon->stars[size_t(k)]->GetSpriteName(),
                      k < c.lit ? n::kStageStarLitSprite : n::kStageStarEmptySprite)
                << "result " << c.result << " star " << k + 1;
        EXPECT_EQ(icon->markerLabel->gameObject()->activeSelf(), c.result == 2);
    }
    // Without a record the icon hides as a whole instead of showing three empty stars.
    icon->SetRecord(nullptr);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
}

// A requirement code is either a plain level, such as 60, or a tier and a level in one number:
// 2035 reads as tier 2, level 35. The player's level is in the same form, so the two compare
// directly.
TEST_F(HubSmallViewsTest, RequirementTextsFollowTheLevelAndTheTier) {
    struct Case {
        int32_t code, level;
        const char* text;
    };
    // An equal level already meets the requirement, as 2035 against 2035 shows, while 59 against
    // 60 and 1999 against 2035 fall short. The met text names the category; the unmet text leaves
    // it out.
    for (const Case c : {Case{60, 80, "枪客60级"}, Case{60, 59, "需60级"}, Case{2035, 1999, "需2转35级"},
                         Case{2035, 2035, "枪客2转35级"}})
        EXPECT_EQ(StageStarIcon::RequirementText(c.code, c.level, "枪客"), c.text) << c.code << " at " << c.level;

    StageStarIcon* icon = Add<StageStarIcon>();
    icon->categoryName = "枪";
    // SetRequirement takes no level; it compares with the local player's. Level 80 meets 60 but
    // not 2035, so the two calls below give the plain sprite and then the one with the unmet
    // suffix.
    own_->Level = 80;
    icon->SetRequirement(60);
    EXPECT_EQ(icon->requirementLabel->GetText(), "枪客60级");
    // The sprite name ends in the category's number, found by matching the name with the category
    // texts: 枪 is number 2.
    EXPECT_EQ(icon->categoryIcon->GetSpriteName(), std::string(n::kStageStarCategorySprite) + "2");
    icon->SetRequirement(2035);
    EXPECT_EQ(icon->categoryIcon->GetSpriteName(),
              std::string(n::kStageStarCategorySprite) + "2" + n::kStageStarUnmetSuffix);
    // No category text matches this name, so the display text falls back to the fifth entry. The
    // new name takes effect without another SetRequirement call.
    icon->categoryName = "盾";
    EXPECT_EQ(icon->GetCategoryText(), "无");
}

// An icon kept hidden until its owner gives it a record starts only then:
// what it was given shows once it has started.
TEST_F(HubSmallViewsTest, WhatAnIconIsGivenBeforeItStartsShowsOnceItHas) {
    // Created without the Add helper, whose engine step would start the icon at once.
    auto icon = ui::UIFactory::AddChildComponent<StageStarIcon>(root_->gameObject(), 0, 0, 0);
    icon->categoryName = "枪";
    own_->Level = 80;
    // Stays in scope past the step below, because the icon shows the record only when it starts.
    net::Msg1086 r;
    r.stars = 2;
    r.cleared = 0;
    icon->SetRecord(&r);
    icon->SetRequirement(60);
    // A click before the start must be remembered as well: the selection frame does not exist yet
    // and is checked only after the step.
    icon->OnClicked();
    ASSERT_FALSE(icon->requirementLabel) << "not started yet";
    engine::test::Step(1);
    ASSERT_TRUE(icon->requirementLabel);
    EXPECT_EQ(icon->requirementLabel->GetText(), "枪客60级");
    EXPECT_EQ(icon->categoryIcon->GetSpriteName(), std::string(n::kStageStarCategorySprite) + "2");
    // Two stars light indexes 0 and 1, so index 1 and index 2 are the pair on either side of the
    // limit.
    EXPECT_EQ(icon->stars[1]->GetSpriteName(), n::kStageStarLitSprite);
    EXPECT_EQ(icon->stars[2]->GetSpriteName(), n::kStageStarEmptySprite);
    EXPECT_TRUE(icon->markerLabel->gameObject()->activeSelf());
    EXPECT_TRUE(icon->selectionFrame->gameObject()->activeSelf());
}

TEST_F(HubSmallViewsTest, OneIconIsSelectedAndEveryClickTellsTheOwner) {
    std::vector<engine::GameObject*> told;
    // Each icon reports its own game object to the same list, so the list shows both who was
    // clicked and in which order.
    auto make = [&] {
        auto icon = ui::UIFactory::AddChildComponent<StageStarIcon>(root_->gameObject(), 0, 0, 0);
        icon->clickCallback = [&told](engine::GameObject* go) { told.push_back(go); };
        return icon;
    };
    auto a = make(), b = make();
    engine::test::Step(1);
    // The selection is shared by all icons: clicking b has to take the frame away from a, although
    // a gets no call of its own.
    a->OnClicked();
    b->OnClicked();
    EXPECT_FALSE(a->selectionFrame->gameObject()->activeSelf());
    EXPECT_TRUE(b->selectionFrame->gameObject()->activeSelf());
    // Clicking the selected icon again neither clears the selection nor goes unreported, which is
    // why b appears twice in the list of calls.
    b->OnClicked();
    EXPECT_TRUE(b->selectionFrame->gameObject()->activeSelf());
    EXPECT_EQ(StageStarIcon::Selected(), b.get());
    EXPECT_EQ(told, (std::vector<engine::GameObject*>{a->gameObject(), b->gameObject(), b->gameObject()}));
}

// ---------------------------------------------------------------- cooldown counter

TEST_F(HubSmallViewsTest, TheCooldownRunsDownToMinusTenAndRestartsAt15) {
    CooldownCounter& counter = CooldownCounter::Instance();
    counter.Start();
    std::vector<int32_t> expected;
    // Start sets the count to 15 and a tick lowers it before it is read, so the first value seen
    // is 14. From 14 down to -10 makes 25 entries.
    for (int32_t c = 14; c >= -10; --c) expected.push_back(c);
    expected.back() = 15;  // the tick that reaches -10 stops the counter
    // Thirty firings are five more than the run needs. The extra ones must add nothing, which
    // shows that the counter has left the timer.
    EXPECT_EQ(CountsOver(30), expected);
    EXPECT_FALSE(counter.Ticking());
    EXPECT_EQ(counter.count, 15);

    counter.Start();
    std::vector<int32_t> seen = CountsOver(5);
    counter.Start();
    counter.Start();  // a second start runs no second tick
    // The two starts set the count back to 15, so one firing gives 14. If the second start had
    // added another listener, this firing would count twice and give 13.
    Timer()->Fire();
    seen.push_back(counter.count);
    EXPECT_EQ(seen, (std::vector<int32_t>{14, 13, 12, 11, 10, 14}));
    // It stops after 25 ticks.
    counter.Start();
    // After 24 ticks from 15 the count is -9 and the counter still runs; the next tick reaches -10
    // and ends it.
    for (int i = 0; i < 24; ++i) Timer()->Fire();
    EXPECT_TRUE(counter.Ticking());
    Timer()->Fire();
    EXPECT_FALSE(counter.Ticking());
}

TEST_F(HubSmallViewsTest, EachCountReachesTheLivePanelsCellsInListOrder) {
    // Writes its own index beside each count, so the log shows the order of the cells as well as
    // the values they got.
    struct Cell : InstanceListCell {
        std::vector<std::pair<int, int32_t>>* log;
        int index;
        Cell(std::vector<std::pair<int, int32_t>>* l, int i) : log(l), index(i) {}
        void ApplyCooldown(int32_t count) override { log->push_back({index, count}); }
    };
    struct Panel : InstanceListPanel {
        std::vector<Cell> cells;
        // Hands out pointers into the vector, so cells must not grow or be replaced while the
        // panel is the live one. The test fills it before setting Instance.
        std::vector<InstanceListCell*> CooldownCells() override {
            std::vector<InstanceListCell*> out;
            for (Cell& c : cells) out.push_back(&c);
            return out;
        }
    };
    std::vector<std::pair<int, int32_t>> log;
    Panel panel;
    panel.cells = {Cell(&log, 0), Cell(&log, 1)};
    InstanceListPanel::Instance = &panel;
    CooldownCounter& counter = CooldownCounter::Instance();
    counter.Start();
    Timer()->Fire();
    Timer()->Fire();
    // Instance is a plain pointer to a panel on this test's stack, so it has to be cleared before
    // the test returns.
    InstanceListPanel::Instance = nullptr;
    Timer()->Fire();  // no live panel: the count still runs down
    EXPECT_EQ(log, (std::vector<std::pair<int, int32_t>>{{0, 14}, {1, 14}, {0, 13}, {1, 13}}));
    EXPECT_EQ(counter.count, 12);
    counter.Stop();
}

// ---------------------------------------------------------------- choice dialog

TEST_F(HubSmallViewsTest, TheChoiceDialogAnswersZeroOnceWhenTheTimeRunsOut) {
    support::NotificationRecorder recorder({HubNote::Msg0324.Name()});
    // Instance() makes the dialog when there is none and returns the same one afterwards. Live()
    // only looks, so the end of the test can ask whether the dialog is gone without making a new
    // one.
    HubChoiceDialog* dialog = HubChoiceDialog::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(HubChoiceDialog::Instance(), dialog);
    engine::test::Step(1);
    dialog->Show();
    ASSERT_TRUE(dialog->secondButton);
    EXPECT_EQ(dialog->secondButton->GetText(), "放弃(30)");
    // The countdown lives in the second button's text, and a firing takes one second off: 30
    // becomes 29.
    Timer()->Fire();
    EXPECT_EQ(dialog->secondButton->GetText(), "放弃(29)");
    // More firings than the 29 seconds left. A dialog that kept counting after its answer would
    // send a second note, so a single entry also proves the countdown ended.
    for (int i = 0; i < 40; ++i) Timer()->Fire();
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(*recorder.entries[0].body.TryAs<int32_t>(), 0);
    EXPECT_EQ(HubChoiceDialog::LastChoice, 0);
    EXPECT_EQ(HubChoiceDialog::Live(), nullptr);
}

TEST_F(HubSmallViewsTest, TheFirstButtonAnswersOneAndStopsTheCountdown) {
    support::NotificationRecorder recorder({HubNote::Msg0324.Name()});
    HubChoiceDialog* dialog = HubChoiceDialog::Instance();
    engine::test::Step(1);
    dialog->Show();
    // Leaves 18 of the 30 seconds, so the answer comes while the countdown is still running.
    for (int i = 0; i < 12; ++i) Timer()->Fire();
    dialog->Choose1();
    dialog->Choose0();  // a press while closing sends nothing more
    // Runs well past the 18 seconds left. Had the first button not stopped the countdown, a late 0
    // would follow the 1 in the recorder.
    for (int i = 0; i < 40; ++i) Timer()->Fire();
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(*recorder.entries[0].body.TryAs<int32_t>(), 1);
    EXPECT_EQ(HubChoiceDialog::Live(), nullptr);
    EXPECT_NE(HubChoiceDialog::Instance(), nullptr) << "a new request makes a new dialog";
}

// ---------------------------------------------------------------- goal panel

TEST_F(HubSmallViewsTest, GoalsArriveBeforeTheBuildAndTheCountdownStopsAtItsLastText) {
    // The message is kept in the view state before a panel exists; the panel picks it up when its
    // parts are built.
    HubViewState::LastMsg0856 = Goals(4, 4, 2);
    HubGoalPanel* panel = Add<HubGoalPanel>();
    ASSERT_EQ(HubGoalPanel::Instance(), panel);
    auto atlas = engine::GameObject::Create("atlas")->AddComponent<uikit::UISpriteAtlas>();
    panel->BuildParts(atlas.get());
    ASSERT_TRUE(panel->Built());
    EXPECT_EQ(panel->goalsLabel->GetText(), "10/0 11/1 12/2 13/3");
    // A firing shows the remaining time first and lowers it afterwards. With 2 seconds the texts
    // are 00:02 and 00:01, and the third firing changes nothing, so 00:00 is never shown.
    Timer()->Fire();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余00:02");
    Timer()->Fire();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余00:01");
    Timer()->Fire();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余00:01");
    // A negative index means the panel's Tick is no longer registered: the countdown removes
    // itself instead of idling on the channel.
    EXPECT_LT(Timer()->IndexOf(framework::ChannelListener(panel, &HubGoalPanel::Tick)), 0);

    // Three goals leave the text but restart the countdown.
    panel->SetGoals(*Goals(3, 4, 70));
    // The goal text has eight placeholders and needs four goals, so a message with three keeps the
    // old text. Its 70 seconds are still taken over and show as 01:10 on the next firing.
    EXPECT_EQ(panel->goalsLabel->GetText(), "10/0 11/1 12/2 13/3");
    Timer()->Fire();
    EXPECT_EQ(panel->countdownLabel->GetText(), "剩余01:10");

    // The countdown and the kept goals end with the panel.
    engine::Object::Destroy(panel->gameObject());
    // Destruction takes effect in this step. It must clear the kept message too, or a later panel
    // would begin with this one's goals.
    engine::test::Step(1);
    EXPECT_EQ(HubGoalPanel::Instance(), nullptr);
    EXPECT_EQ(HubViewState::LastMsg0856, nullptr);
    EXPECT_EQ(Timer()->EntryCount(), 0);
}

// ---------------------------------------------------------------- stage reward popup

TEST_F(HubSmallViewsTest, TheRewardPopupKnowsItsStagesAndLaysOutOneCellARow) {
    // The ids mix numbers and strings, and "502" is read back as a string. The rows under key "1"
    // belong to the second reward stage, kRewardStages[1], since stages are counted from zero
    // here.
    framework::ConfigTables::Instance().SetTableForTests(
        n::kHubStageRewardTable,
        framework::Json::Deserialize(
            R"({"stageRewardIds":[501,"502",503],)"
            R"("stageRewardRows":{"1":[["1001","2","1"],["1002","3","0"],["1003","1","1"]]}})"));
    // Not a reward stage. The index still comes back as 0, the same as for the first stage, so it
    // cannot be trusted without IsRewardStage; the reward id is accordingly the fallback and not
    // 501.
    HubViewState::RewardPopupValue = 12345;
    EXPECT_FALSE(HubStageRewardPopup::IsRewardStage());
    EXPECT_EQ(HubStageRewardPopup::IndexOfCurrent(), 0);
    EXPECT_EQ(HubStageRewardPopup::GetRewardId(), n::kHubStageRewardFallbackId);
    HubViewState::RewardPopupValue = HubStageRewardPopup::kRewardStages[1];
    EXPECT_TRUE(HubStageRewardPopup::IsRewardStage());
    EXPECT_EQ(HubStageRewardPopup::GetRewardId(), "502");
    // The id list has no entry for the fourth stage.
    HubViewState::RewardPopupValue = HubStageRewardPopup::kRewardStages[3];
    EXPECT_EQ(HubStageRewardPopup::GetRewardId(), n::kHubStageRewardFallbackId);

    HubViewState::RewardPopupValue = HubStageRewardPopup::kRewardStages[1];
    // Listens for two notes although only the window note is expected, so the exact comparison of
    // names further down also proves that Msg0857 was not sent.
    support::NotificationRecorder recorder({HubNote::Msg0857.Name(), framework::kWindowOpen.Name()});
    HubStageRewardPopup* popup = HubStageRewardPopup::Create();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(HubStageRewardPopup::Create(), popup);
    engine::test::Step(1);
    popup->Build();
    ASSERT_EQ(popup->itemCells.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const ui::ItemIconCell& cell = *popup->itemCells[i];
        // Cells stand 100 apart on one line, at x = -24, 76 and 176, one for each row of the
        // table.
        EXPECT_EQ(cell.transform()->localPosition(), engine::Vector3(-24 + 100 * float(i), -252, 0));
        EXPECT_TRUE(cell.IsCountLabelShown() && cell.IsStateMarkShown()) << "the count and the state mark";
        EXPECT_FALSE(cell.GetBadgeA() || cell.GetBadgeB()) << "no badges";
    }

    // Lowered first so that the check after the click can see the dismissal raise it again.
    GuideFlags::Instance().GuideReady = false;
    popup->OnBlockerClicked();
    engine::test::Step(1);
    EXPECT_EQ(HubStageRewardPopup::Instance(), nullptr);
    EXPECT_TRUE(GuideFlags::Instance().GuideReady);
    ASSERT_EQ(recorder.Names(), (std::vector<std::string>{framework::kWindowOpen.Name()}));
    // Dismissing the popup sends an open request to the guide window, told apart by the argument
    // -1 and mode 2.
    const auto* close = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_TRUE(close);
    EXPECT_EQ(close->windowName, n::kGuideWindowName);
    EXPECT_EQ(close->openArgument, -1);
    EXPECT_EQ(close->mode, 2);
}

// ---------------------------------------------------------------- number view

TEST_F(HubSmallViewsTest, ANumberViewWithoutItsEntityIgnoresNumbers) {
    // No entity has this id, so Attach leaves no view behind. The later calls must then pass
    // without effect, and NumberOf answers null instead of 125.
    HubNumberViews::Attach(4242);
    EXPECT_FALSE(HubNumberViews::Alive(4242));
    HubNumberViews::SetNumber(4242, 125);
    HubNumberViews::Destroy(4242);
    EXPECT_EQ(HubNumberViews::NumberOf(4242), nullptr);
}

// ---------------------------------------------------------------- event intro window

TEST_F(HubSmallViewsTest, TheIntroShowsSevenItemsInOneRowAndJoinsOnce) {
    support::NotificationRecorder recorder({HubNote::Command10401511.Name()});
    HubEventIntroWindow* window = Add<HubEventIntroWindow>();
    ASSERT_TRUE(window->picture);
    EXPECT_EQ(window->picture->GetName(), framework::AssetPaths::SimplePath(names::kHubEventIntroPicture));
    for (size_t i = 0; i < window->items.size(); ++i) {
        ASSERT_TRUE(window->items[i]);
        // The items share one height and stand 80 apart from x = 81, so the third one sits at 241.
        EXPECT_EQ(window->items[i]->transform()->localPosition(), engine::Vector3(81 + 80 * float(i), -393, 0));
    }
    // The second click must send nothing, since the window remembers that it has already asked to
    // join.
    window->OnJoinClicked();
    window->OnJoinClicked();
    EXPECT_EQ(recorder.entries.size(), 1u);
}

// ---------------------------------------------------------------- shortcut overlay

TEST_F(HubSmallViewsTest, EachShortcutOpensItsWindowAndTheFirstOnModule26sSecondPage) {
    struct Case {
        const char* pressed;
        const char* opened;  // none: no window
        int32_t page;
    };
    const Case cases[] = {
        {n::kHubShortcutAName, n::kHubShortcutWindowA, 1},
        {n::kHubShortcutBName, n::kHubShortcutWindowB, 0},
        {n::kHubShortcutCName, n::kHubShortcutWindowC, 0},
        {"Elsewhere", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pressed);
        // A fresh recorder for each case, so Last() cannot return the request of the case before
        // it and the last case really sees none.
        support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
        // The page is a static that keeps its value between cases. Without the reset, the 1 set by
        // the first shortcut would still be there when the second expects 0.
        Module26Page::OpenPage = 0;
        auto object = engine::GameObject::Create("Overlay");
        auto overlay = object->AddComponent<HubShortcutOverlay>();
        auto button = engine::GameObject::Create(c.pressed);
        // The overlay recognises a shortcut by the name of the pressed object, so a bare object
        // with the right name is enough.
        overlay->OnPress(button.get(), true);
        const auto* request = recorder.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
        if (c.opened) {
            ASSERT_NE(request, nullptr);
            EXPECT_EQ(request->windowName, c.opened);
        } else {
            EXPECT_EQ(request, nullptr);
        }
        EXPECT_EQ(Module26Page::OpenPage, c.page);
        // Holds for "Elsewhere" as well: a press beside the shortcuts counts as a choice, though
        // it opens no window.
        EXPECT_TRUE(overlay->chosen);
        engine::Object::Destroy(button);
        engine::test::Step(1);
    }
    // TearDown does not touch this static, so the test puts it back itself.
    Module26Page::OpenPage = 0;
}

// ---------------------------------------------------------------- picture window

TEST_F(HubSmallViewsTest, ThePictureWindowActsOnAPressAndClosesOnAnotherMap) {
    // Declared before the slot that points to it: locals are destroyed in reverse order, so the
    // registry is withdrawn before the recorder behind it goes.
    Windows windows;
    engine::ScopedService<framework::IViewRegistry> windowSlot{&windows};
    support::NotificationRecorder recorder({framework::kWindowOpen.Name()});
    HubPictureWindow* window = Add<HubPictureWindow>();
    window->Show();
    ASSERT_TRUE(window->picture);
    EXPECT_EQ(window->picture->GetName(), framework::AssetPaths::SimplePath(names::kHubPictureBundle))
        << "the picture loads its texture";
    auto linkA = engine::GameObject::Find(names::kHubPictureLinkA);
    ASSERT_NE(linkA, nullptr);
    Module26Page::OpenPage = 0;
    window->OnLinkPressed(linkA.get(), false);
    EXPECT_TRUE(recorder.entries.empty()) << "a release does nothing";
    EXPECT_TRUE(window->IsOpen());
    // One press does three things: it sets the page the module opens on, opens that window through
    // the registry, and closes the picture window.
    window->OnLinkPressed(linkA.get(), true);
    EXPECT_EQ(Module26Page::OpenPage, 1);
    ASSERT_EQ(recorder.entries.size(), 1u);
    EXPECT_EQ(windows.opened, (std::vector<std::string>{n::kModule26PanelName}));
    EXPECT_FALSE(window->IsOpen());
    Module26Page::OpenPage = 0;

    HubPictureWindow* second = Add<HubPictureWindow>();
    second->Show();
    // Changed after Show, so the window sees the player leave the map it was opened on.
    own_->MapId = 20999;
    // The window watches the map on the ticking main channel, not on the timer channel. It need
    // not notice on the first tick, only within 31, and the loop ends as soon as it has closed.
    for (int i = 0; i < 31 && second->IsOpen(); ++i) framework::EventChannels::Get(framework::kMainChannelName)->Tick();
    EXPECT_FALSE(second->IsOpen());
}
