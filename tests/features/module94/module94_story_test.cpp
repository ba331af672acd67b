// The chapter quests' story scenes: which view a quest gets, the quest
// panel's two modes and its quick-finish question, the reward scene's
// totals and touch rectangles, the choice panel's amounts and view-only
// buttons, and the prize reel's strip.
#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "../support/FeaturesTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"
#include "features/module94/GuideTalkWindow.h"
#include "features/module94/Module94.h"
#include "features/module94/Module94Flow.h"
#include "features/module94/Module94Names.h"
#include "features/module94/Module94StoryViews.h"
#include "features/module94/QuestViews.h"
#include "framework/data/DataManager.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "ui/RegisterTypes.h"
#include "ui/UIFactory.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/util/ItemUtil.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ItemIconCell.h"
#include "ui/widgets/SpriteButton.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILabel.h"

using namespace features;
namespace n = features::names;

namespace {

// Gives each test a registered module, its own text and task tables, a level 40 player, and a UI
// root with a quest tracker under it. Tests choose the current quest through Track and then call
// flow, panels and scenes directly.
class Module94StoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        // The command table and the facade are emptied before the module registers. In the other
        // order its registrations would be lost.
        framework::AppFacade::ClearTableForTests();
        framework::AppFacade::Reset();
        RegisterModule94();
        framework::TextTable::ResetForTests();
        // The short text carries both placeholders and ends in the piece the removal text names.
        // This lets the quick-finish test check filling in and cutting out with one message.
        framework::TextTable::Load(std::string(n::kModule94QuickItemText) + "=用令牌\n" + n::kModule94QuickEnoughText +
                                   "=用体力\n" + n::kModule94QuickShortText + "=体力{0}，差{1}（点）\n" +
                                   n::kModule94QuickRemovalText + "=（点）\n" + n::kModule94ViewOnlyText + "=只能看\n");
        // The quest 100300009 is the chapter quest used through most of these tests. Its
        // description keeps a {target} placeholder, and its two rewards, 7 and 9, differ so that
        // swapped labels would be noticed.
        framework::ConfigTables::Instance().SetTableForTests(
            n::kModule94TaskTable,
            framework::Json::Deserialize(
                R"({"100300009_desc": "击败{target}", "100300009_reward": {"a10": 7, "b10": 9}})"));
        Module94Registry::ResetForTests();
        Module94Flow::ResetForTests();
        auto own = std::make_shared<framework::LocalPlayerData>();
        own->Level = 40;
        framework::DataManager::Instance().LocalPlayer = own;
        // The root must exist before the tracker, which is added as its child. The step at the end
        // lets the new components start before a test uses them.
        root_ = uikit::UITools::CreateUI(false);
        tracker_ = ui::UIFactory::AddChildComponent<QuestTracker>(root_->gameObject(), 0, 0, 0);
        engine::test::Step();
    }
    // Flow and registry are reset while the engine still runs, and the engine shuts down last.
    void TearDown() override {
        Module94Flow::ResetForTests();
        Module94Registry::ResetForTests();
        framework::DataManager::Instance().LocalPlayer.reset();
        framework::TextTable::ResetForTests();
        framework::AppFacade::Reset();
        engine::test::Shutdown();
    }
    // Replaces the tracked quest. The tracker and the caller share the returned record, so a test
    // can go on filling it in after this call, as the panel test does with the target and
    // conditions.
    QuestRecordPtr Track(int32_t id, int32_t state) {
        auto quest = std::make_shared<QuestRecord>(id, state);
        tracker_->SetData(engine::Value(quest));
        return quest;
    }
    engine::GameObject* Root() { return ui::GameObjectUtil::FindCached1(); }
    engine::Handle<uikit::UIRenderPanel> root_;
    engine::Handle<QuestTracker> tracker_;
};

// The Module94 view's child that takes the popup's confirm: whether the popup
// was still alive when it arrived.
class PopupReceiver : public engine::MonoBehaviour {
public:
    // Static because the receiver is created by the engine inside the test and may be gone when
    // the results are read. The test sets the count back to 0 before it starts.
    static inline int calls = 0;
    static inline bool popupAlive = false;
    // Checks the order of the confirm: the message must arrive while the passed object still has
    // its popup component and the static instance is still set. A popup that closed first would
    // leave popupAlive false.
    void OnConfirmed(engine::GameObject* popup) {
        ++calls;
        popupAlive = popup && popup->GetComponent<Module94Popup>() && Module94Popup::instance;
    }
};

}  // namespace

TEST_F(Module94StoryTest, ThePopupHandsItselfToTheViewBeforeItClosesAndEitherButtonEndsIt) {
    // The popup reaches its receiver by method name, so the class and this method have to be
    // registered before the first confirm.
    engine::Class<PopupReceiver>("PopupReceiver")
        .Base<engine::MonoBehaviour>()
        .Method(n::kModule94PopupMessage, &PopupReceiver::OnConfirmed);
    PopupReceiver::calls = 0;
    for (bool confirm : {true, false}) {
        SCOPED_TRACE(confirm ? "confirm" : "close");
        Module94Popup* popup = Module94Popup::Instance();
        // The first call created the popup; a second must return the same object instead of adding
        // another.
        ASSERT_EQ(Module94Popup::Instance(), popup) << "one popup at a time";
        engine::test::Step();
        if (confirm) {
            // With no view to take the message, a confirm must not close the popup, or the answer
            // would be lost.
            popup->OnConfirm(nullptr);
            EXPECT_EQ(Module94Popup::instance.get(), popup) << "no Module94 view: the popup stays";
            auto view = ui::UIFactory::AddChildComponent<ui::RegisteredView>(Root(), 0, 0, 0);
            // Builds the small tree the confirm walks: the view, a child with the target name, and
            // two children under that. The receiver sits on the second of them.
            auto target = ui::UIFactory::AddChildAt(view->gameObject(), 0, 0, 0);
            target->SetName(n::kModule94PopupTargetName);
            ui::UIFactory::AddChildAt(target.get(), 0, 0, 0);
            ui::UIFactory::AddChildAt(target.get(), 0, 0, 0)->AddComponent<PopupReceiver>();
            // The instance is set by hand since this view is a plain registered one. The same
            // popup is then confirmed again and now finds its way.
            Module94View::instance = view;
            popup->OnConfirm(nullptr);
            EXPECT_EQ(PopupReceiver::calls, 1);
            EXPECT_TRUE(PopupReceiver::popupAlive);
        } else {
            popup->OnClose(nullptr);
        }
        // The static handle must be empty as soon as the handler returns. The step after it lets
        // the destroyed objects go before the next round creates a new popup.
        EXPECT_FALSE(Module94Popup::instance);
        engine::test::Step();
    }
    // The view pointer is static and is not cleared in TearDown, so it is dropped here.
    Module94View::instance = nullptr;
}

TEST_F(Module94StoryTest, TheIntroQuestGetsTheIntroViewAndADoneQuestACompletedPanel) {
    ASSERT_NE(Root(), nullptr);
    // The intro quest gets its own view in both states tried. For the other quest the state
    // decides the panel's mode: 4 gives the completed one, 2 and 3 the normal one.
    const struct {
        int32_t id, state;
        bool intro, completed;
    } cases[] = {{Module94Flow::introQuestId, 4, true, false},
                 {Module94Flow::introQuestId, 2, true, false},
                 {100300009, 4, false, true},
                 {100300009, 2, false, false},
                 {100300009, 3, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " state " + std::to_string(c.state));
        QuestRecord entry(c.id, c.state);
        auto view = Module94Flow::Instance().ShowScene(entry);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->transform()->parent(), Root()->transform());
        auto* panel = dynamic_cast<Module94QuestPanel*>(view.get());
        EXPECT_EQ(dynamic_cast<Module94IntroView*>(view.get()) != nullptr, c.intro);
        // An intro view makes the cast null, so the mode is compared for panels alone.
        if (panel) EXPECT_EQ(panel->completedMode, c.completed);
        // Destroy does not take effect at once, so the view is disabled first and does no work in
        // the meantime.
        view->SetEnabled(false);
        engine::Object::Destroy(view->gameObject());
    }
}

TEST_F(Module94StoryTest, ShowForCurrentQuestNeedsAChapterQuestInTheTracker) {
    // Counts are compared with this starting value, because the root may already have children of
    // its own.
    const size_t before = Root()->transform()->childCount();
    Module94Flow::Instance().ShowForCurrentQuest();
    EXPECT_EQ(Root()->transform()->childCount(), before) << "no quest tracked";
    // Both quests are tracked in state 2, so the id is the one thing that can explain why the
    // first shows nothing and the second adds a child.
    Track(100100004, 2);
    Module94Flow::Instance().ShowForCurrentQuest();
    EXPECT_EQ(Root()->transform()->childCount(), before) << "not a chapter quest";
    Track(100300009, 2);
    Module94Flow::Instance().ShowForCurrentQuest();
    EXPECT_EQ(Root()->transform()->childCount(), before + 1);
}

TEST_F(Module94StoryTest, AChapterQuestGivenToThePlayerPlaysItsScene) {
    // The main screen's tracker is the host's.
    engine::Object::Destroy(tracker_->gameObject());
    // The destroyed tracker is gone after this step, so the host added next is the one that takes
    // the quests.
    engine::test::Step();
    auto host = ui::UIFactory::AddChildComponent<QuestTrackerHost>(root_->gameObject(), 0, 0, 0);
    engine::test::Step();
    support::NotificationRecorder notes({n::kModule94StoryNote});
    // Counts the root's direct children that are a story scene of either kind. Other children,
    // such as the host, do not disturb the number.
    auto scenes = [&] {
        size_t count = 0;
        for (int32_t i = 0; i < Root()->transform()->childCount(); ++i) {
            engine::GameObject* child = Root()->transform()->GetChild(i)->gameObject();
            if (child->GetComponent<Module94QuestPanel>() || child->GetComponent<Module94IntroView>()) ++count;
        }
        return count;
    };
    auto& registry = Module94Registry::Instance();
    registry.ApplyChange(Module96Node(100100001, 1, 2));
    EXPECT_EQ(scenes(), 0u) << "not a chapter quest";
    // In these nodes the middle number parts a quest just given, 1, from an update, 3. The same
    // quest with the same last number plays its scene for 1 and nothing for 3.
    registry.ApplyChange(Module96Node(100300009, 1, 4));
    ASSERT_EQ(scenes(), 1u);
    EXPECT_EQ(notes.entries.size(), 1u);
    registry.ApplyChange(Module96Node(100300009, 3, 4));
    EXPECT_EQ(scenes(), 1u) << "an update of the quest plays nothing more";
    registry.ApplyChange(Module96Node(Module94Flow::introQuestId, 1, 2));
    EXPECT_EQ(scenes(), 2u);
    // The intro view is disabled so that it does not run on while the fixture is taken down.
    for (int32_t i = 0; i < Root()->transform()->childCount(); ++i)
        if (auto intro = Root()->transform()->GetChild(i)->gameObject()->GetComponent<Module94IntroView>())
            intro->SetEnabled(false);
}

TEST_F(Module94StoryTest, TheQuickFinishQuestionFollowsTheItemAndTheStatus) {
    // An item decides first, whatever the status. Without one, 10 is enough, and below it the
    // message names the status and what is lacking: 9 gives 10 - 9 = 1, and 0 gives 10. The
    // expected texts lack the bracketed ending because the removal text has been cut out.
    const struct {
        int32_t item, status;
        std::string message;
    } cases[] = {{0, 9, "体力9，差1"}, {0, 0, "体力0，差10"}, {0, 10, "用体力"},
                 {0, 25, "用体力"},    {1, 0, "用令牌"},      {3, 9, "用令牌"}};
    for (const auto& c : cases)
        EXPECT_EQ(Module94QuestPanel::QuickFinishMessage(c.item, c.status), c.message) << c.item << " " << c.status;
}

TEST_F(Module94StoryTest, ThePanelsTwoModesShowTheirOwnButtonsAndIntroLine) {
    auto quest = Track(100300009, 2);
    quest->TargetId1 = 3001;
    framework::ConfigTables::Instance().SetTableForTests(n::kQuestNpcTable,
                                                         framework::Json::Deserialize(R"({"3001": {"name": "村长"}})"));
    // Runs both modes against both condition kinds, with a fresh panel each time, since Build lays
    // out the panel for the mode set before it.
    for (bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "completed" : "normal");
        for (const char* kind : {"kill", "collect"}) {
            quest->EditTexts().Conditions = framework::Json::Deserialize(std::string(R"([{"kind": ")") + kind + "\"}]");
            auto panel = ui::UIFactory::AddChildComponent<Module94QuestPanel>(Root(), 0, 0, 0);
            // Disabled so that the panel does not build itself on its own start. The mode has to
            // be set before Build, which is then called by hand.
            panel->SetEnabled(false);
            panel->completedMode = completed;
            panel->Build();
            EXPECT_EQ(panel->quickButton->gameObject()->activeSelf(), !completed);
            EXPECT_EQ(panel->acceptButton->gameObject()->activeSelf(), !completed);
            EXPECT_EQ(panel->startButton->gameObject()->activeSelf(), completed);
            // In completed mode the collider of the intro line is off, so the line can still be
            // seen but takes no click.
            EXPECT_EQ(panel->introLabel->gameObject()->GetComponent<engine::BoxCollider>()->enabled(), !completed);
            EXPECT_EQ(panel->completedMark.get() != nullptr, completed);
            // For a kill condition the target id 3001 is looked up in the NPC table and its name
            // fills the placeholder. For any other kind tried here the placeholder stays as
            // written.
            EXPECT_EQ(panel->descriptionLabel->GetText(), std::string(kind) == "kill" ? "击败村长" : "击败{target}");
            // The reward names are not among the texts SetUp loads, so the expectation asks the
            // table the same way the panel does and fixes just the amount.
            EXPECT_EQ(panel->rewardLabelA->GetText(), framework::TextTable::GetText(n::kModule94RewardNameAText) + "7");
            EXPECT_EQ(panel->rewardLabelB->GetText(), framework::TextTable::GetText(n::kModule94RewardNameBText) + "9");
            EXPECT_EQ(panel->gameObject()->GetComponent<uikit::UIRenderPanel>()->depth, Module94QuestPanel::kDepth);
            engine::Object::Destroy(panel->gameObject());
        }
    }
}

TEST_F(Module94StoryTest, RewardTotalsAndTouchRectangles) {
    // The rows fit a total of 20 + 10 * count, shared out over the count to a whole number: 3
    // gives 50, and 50 / 3 = 16.67 becomes 17; 7 gives 90, and 90 / 7 = 12.86 becomes 13.
    const struct {
        int32_t count;
        float total;
        int32_t burst;
    } totals[] = {{3, 50, 17}, {1, 30, 30}, {7, 90, 13}};
    for (const auto& t : totals) {
        auto [total, burst] = Module94RewardScene::Totals(t.count);
        EXPECT_EQ(total, t.total) << t.count;
        EXPECT_EQ(burst, t.burst) << t.count;
    }
    // The item is at the origin and the flag chooses between two rectangles. The first takes x
    // from -50 up to but not including 50, and y from 50 up to but not including 150. The second
    // lies lower: it takes y 40 and 45 but not 145. At -50, 50 they overlap, so both are hit.
    const struct {
        float x, y;
        bool first, second;
    } touches[] = {{0, 45, false, true},   {0, 145, true, false},  {50, 100, false, false}, {-50, 50, true, true},
                   {-50, 40, false, true}, {49, 149, true, false}, {0, 150, false, false}};
    for (const auto& t : touches) {
        SCOPED_TRACE(std::to_string(t.x) + ", " + std::to_string(t.y));
        EXPECT_EQ(Module94RewardScene::Hits({0, 0}, false, {t.x, t.y}), t.first);
        EXPECT_EQ(Module94RewardScene::Hits({0, 0}, true, {t.x, t.y}), t.second);
    }
}

// The search result counts only when the name is found past position 0. The same item name gives 1
// behind a folder and no value at the start of the path; a path with no known name gives no value
// either.
TEST_F(Module94StoryTest, ALoadedPathNamesItsAssetOnlyAfterItsFirstCharacter) {
    const std::string item = n::kModule94RewardItemB, extra = n::kModule94RewardExtra;
    EXPECT_EQ(Module94RewardScene::AssetOfPath("effect/" + item + ".bundle"), 1);
    EXPECT_EQ(Module94RewardScene::AssetOfPath("effect/" + extra + ".bundle"), 4);
    EXPECT_EQ(Module94RewardScene::AssetOfPath(item + ".bundle"), std::nullopt) << "at position 0: the model";
    EXPECT_EQ(Module94RewardScene::AssetOfPath("effect/module94_reward_model.bundle"), std::nullopt);
}

TEST_F(Module94StoryTest, TouchingOverlappingItemsCollectsThemAllAndEndsTheCollecting) {
    Track(100300009, 2);
    support::NotificationRecorder notes({Module94Note::kComplete});
    // The scene gets a holder of its own, because ending it removes the object it was added under
    // and must not take the root along.
    auto holder = ui::UIFactory::AddChildAt(Root(), 0, 0, 0);
    auto scene = ui::UIFactory::AddChildComponent<Module94RewardScene>(holder.get(), 0, 0, 0);
    scene->SetEnabled(false);
    // Adds an item the way the scene keeps it, as a named child that is also in its list. The name
    // tells the scene which kind of item it is.
    auto item = [&](const char* name, float x, float y) {
        auto go = ui::UIFactory::AddChildAt(scene->gameObject(), x, y, 0);
        go->SetName(name);
        scene->items.push_back(go);
    };
    item(n::kModule94ItemAName, 0, 0);
    item(n::kModule94ItemBName, 10, 0);
    item(n::kModule94ItemAName, 300, 300);
    // Seen from the first item the touch is at 5, 95 and from the second at -5, 95, so both are
    // hit. The third is far off and stays, which is why no completion is sent yet.
    scene->Collect({5, 95});
    EXPECT_EQ(scene->items.size(), 1u) << "both items under the touch go in one frame";
    EXPECT_TRUE(notes.entries.empty());
    // This is 0, 100 from the last item. Once the list is empty, the scene reports the completion
    // with the tracked quest's id.
    scene->Collect({300, 400});
    EXPECT_TRUE(scene->items.empty());
    ASSERT_EQ(notes.entries.size(), 1u);
    EXPECT_EQ(*notes.entries[0].body.TryAs<int32_t>(), 100300009);
    EXPECT_EQ(scene->questId, 100300009);
}

TEST_F(Module94StoryTest, ShowExtraCountsEveryCall) {
    auto scene = ui::UIFactory::AddChildComponent<Module94RewardScene>(Root(), 0, 0, 0);
    scene->SetEnabled(false);
    scene->count = 1;
    scene->model = ui::UIFactory::AddChildAt(scene->gameObject(), 0, 0, 0);
    // The count is 1 and the calls are three, so the counter must follow the calls and not stop at
    // the count.
    for (int i = 0; i < 3; ++i) scene->ShowExtra();
    EXPECT_EQ(scene->extraShown, 3);
}

TEST_F(Module94StoryTest, AmountsShiftLeftByHalfADigitForEachDigitPastTheFirst) {
    // 12345 has four digits past the first and moves by 46, or 11.5 for each: -287 becomes -333.
    // The base can be positive too, 285 to 239. The minus sign counts as a digit: -5 moves by 11.5
    // to -298.5, which is cut to -298.
    const struct {
        int32_t value;
        float base;
        int32_t x;
    } cases[] = {{5, -287, -287}, {12345, -287, -333}, {12345, 285, 239}, {0, 285, 285}, {-5, -287, -298}};
    for (const auto& c : cases) EXPECT_EQ(Module94ChoicePanel::AmountX(c.value, c.base), c.x) << c.value;
}

TEST_F(Module94StoryTest, ViewOnlyChoicesSendNothingButTheReelStillOpens) {
    Track(100300009, 2);
    support::NotificationRecorder notes({Module94Note::kChoice, n::kModule94StepDoneNote, Module94Note::kComplete});
    for (bool viewOnly : {true, false}) {
        SCOPED_TRACE(viewOnly ? "view only" : "choosing");
        // The panel and the reel it opens both live under this object, so the reel can be searched
        // for here and one Destroy removes both.
        auto view = ui::UIFactory::AddChildAt(Root(), 0, 0, 0);
        auto panel = ui::UIFactory::AddChildComponent<Module94ChoicePanel>(view.get(), 0, 0, 0);
        // Set before the step, because the panel starts during the step and needs its mode by
        // then.
        panel->viewOnly = viewOnly;
        engine::test::Step();
        ASSERT_EQ(Module94ChoicePanel::instance.get(), panel.get());
        // Drops anything sent while the panel was starting, so the list holds just what the click
        // causes.
        notes.entries.clear();
        panel->OnClick(panel->choiceButtonB->gameObject());
        if (viewOnly) {
            EXPECT_TRUE(notes.entries.empty());
        } else {
            // The order is fixed: the step is reported, then the choice goes out, then the
            // completion. The indexes read below depend on it.
            EXPECT_EQ(notes.Names(), (std::vector<std::string>{n::kModule94StepDoneNote, Module94Note::kChoice,
                                                               Module94Note::kComplete}));
            EXPECT_EQ(*notes.entries[1].body.TryAs<int32_t>(), 2);
            // The completion names the intro quest although the tracker holds 100300009, so the id
            // does not come from the tracked quest.
            EXPECT_EQ(*notes.entries[2].body.TryAs<std::vector<int32_t>>(),
                      (std::vector<int32_t>{Module94Flow::introQuestId, 2}))
                << "the intro quest's completion with the choice asks for the answer";
        }
        panel->OnClick(panel->reelButton->gameObject());
        engine::test::Step();
        auto reel = view->GetComponentInChildren<Module94PrizeReel>();
        ASSERT_TRUE(reel);
        // The reel takes over the panel's mode; otherwise a view-only player could still spin from
        // here.
        EXPECT_EQ(reel->viewOnly, viewOnly);
        engine::Object::Destroy(view.get());
        engine::test::Step();
    }
}

TEST_F(Module94StoryTest, TheReelSpinsOnceAndFollowsItsStrip) {
    EXPECT_EQ(Module94PrizeReel::FixedEntries().size(), 37u);
    // The strip moves left as it runs, so a smaller x means a later entry: 160 is entry 2 and 60
    // is entry 3.
    EXPECT_EQ(Module94PrizeReel::IndexAt(160), 2);
    EXPECT_EQ(Module94PrizeReel::IndexAt(60), 3);
    EXPECT_EQ(Module94PrizeReel::TargetX(37, 0), -2803);
    Track(100300009, 2);
    framework::ConfigTables::Instance().SetTableForTests(ui::ItemUtil::kItemTable, framework::Json::Deserialize("{}"));
    support::NotificationRecorder notes({Module94Note::kChoice});
    auto view = ui::UIFactory::AddChildAt(Root(), 0, 0, 0);
    auto reel = ui::UIFactory::AddChildComponent<Module94PrizeReel>(view.get(), 0, 0, 0);
    engine::test::Step();
    // The 37 entries are followed by five more cells, 42 in all. They fill the view while the end
    // of the strip passes, so the jump back to the start is not seen.
    ASSERT_EQ(reel->cells.size(), 42u);
    for (size_t i = 0; i < 42; ++i) {
        auto data = reel->cells[i]->GetData();
        ASSERT_TRUE(data) << i;
        // The index wraps at 37, so cell 37 must show entry 0 and cell 41 entry 4. An entry is
        // text in the form of id, comma, count, which is rebuilt from the cell's data to compare.
        const std::string& entry = reel->entries[i % 37];
        EXPECT_EQ(data->IdText + "," + std::to_string(data->count), entry) << i << ": the last five repeat the first";
    }
    // Stops the timed steps, so that the calls below are all that moves the strip.
    reel->CancelInvoke();
    reel->position = 0;
    reel->Step();
    // Position 0 less the step of 2 leaves the strip at 158, so it rests at 160 for position 0.
    EXPECT_EQ(reel->strip->transform()->localPosition().x, 158) << "the step of 2 before a result";
    // One step from here reaches -2961, and the position returns to 0 instead of running off the
    // end.
    reel->position = -2959;
    reel->Step();
    EXPECT_EQ(reel->position, 0) << "below a full set the strip jumps back";
    // Both clicks come without a step between them, so the second one meets a spin that has just
    // begun.
    reel->OnSpin(nullptr);
    reel->OnSpin(nullptr);
    ASSERT_EQ(notes.entries.size(), 1u) << "a second click during a spin does nothing";
    // The choice sent is 3, apart from the 2 that the panel's second button sends.
    EXPECT_EQ(*notes.entries[0].body.TryAs<int32_t>(), 3);
    // The way back is shut during the spin, so the reel cannot be left before its result.
    EXPECT_FALSE(reel->backButton->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(Module94StoryTest, ACountOf0ReportsTheStepAndClosesTheRewardScene) {
    Track(100300009, 2);
    support::NotificationRecorder notes({Module94Note::kComplete, ui::kHudExpandedNote.Name()});
    auto holder = ui::UIFactory::AddChildAt(Root(), 0, 0, 0);
    auto scene = ui::UIFactory::AddChildComponent<Module94RewardScene>(holder.get(), 0, 0, 0);
    scene->SetEnabled(false);
    // Set by hand so that the test can see Play clear it.
    Module94RewardScene::instance = scene;
    // With nothing to collect there is no touch to end the scene, so Play itself has to report and
    // close. Otherwise the quest would wait for good.
    scene->Play(0);
    // The completion comes first and the HUD note second; both indexes below rely on that order.
    ASSERT_EQ(notes.entries.size(), 2u);
    EXPECT_EQ(*notes.entries[0].body.TryAs<int32_t>(), 100300009);
    EXPECT_EQ(*notes.entries[1].body.TryAs<int32_t>(), 1) << "the full-screen scene has ended";
    // The instance is cleared before Play returns, while the holder lasts until the next step
    // carries out its destruction.
    EXPECT_FALSE(Module94RewardScene::instance);
    engine::test::Step();
    EXPECT_FALSE(holder) << "the scene goes with the object it was added under";
}

// Start on a completed panel slides the talk bar's portraits out to both
// sides and hides the bar before the reward scene comes.
TEST_F(Module94StoryTest, StartSlidesTheTalkBarsPortraitsAwayAndHidesTheBar) {
    auto go = ui::UIFactory::AddChildAt(Root(), 0, 0, 0);
    auto window = go->AddComponent<GuideTalkWindow>();
    using test::TalkLine;
    // One line from a speaker and one from the player's own side, because a portrait appears when
    // its side first talks and the slide needs both.
    window->lines = std::vector<Module96Data>{TalkLine("3001"), TalkLine(n::kQuestTalkOwnMarker)};
    engine::test::Step(5);
    // The lines are shown by hand in turn, so that both portraits exist without waiting for clicks
    // or timers.
    window->index = 0;
    window->ShowLine();
    window->index = 1;
    window->ShowLine();
    ASSERT_TRUE(window->speakerPortrait && window->ownPortrait && window->background);
    ASSERT_EQ(ui::GameObjectUtil::FindCached0(), go.get()) << "the talk bar is the guide window's object";

    Track(100300009, 4);
    auto panel = ui::UIFactory::AddChildComponent<Module94QuestPanel>(Root(), 0, 0, 0);
    panel->SetEnabled(false);
    // The start button belongs to the completed mode, so the panel is built in it before OnStart
    // is called.
    panel->completedMode = true;
    panel->Build();
    panel->OnStart(nullptr);
    EXPECT_FALSE(window->background->gameObject()->activeSelf()) << "the bar hides at once";
    // The bar hides at once but the portraits take time to move. After 0.6 seconds both have
    // reached their end positions, so exact values can be compared.
    engine::test::StepFor(0.6);
    EXPECT_EQ(window->speakerPortrait->transform()->localPosition(), engine::Vector3(-700, 0, 0));
    EXPECT_EQ(window->ownPortrait->transform()->localPosition(), engine::Vector3(300, 0, 0));
}
