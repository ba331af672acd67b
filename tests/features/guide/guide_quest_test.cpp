// The guided moments of single quests on the fixed clock: the dispatcher's
// table, quest 03's marker and arrival, quest 04's blocker, quest 10's
// runner, quest 49's panel and teardown, quest 56's wait, route and
// highlights, and the drop watch of both.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "GuideTestSupport.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/Guide.h"
#include "features/guide/GuideNames.h"
#include "features/guide/QuestGuideSteps.h"
#include "features/module94/Module94Data.h"
#include "features/names/MainScreenNames.h"
#include "framework/mvc/WindowCommands.h"
#include "framework/text/Texts.h"
#include "scene/combat/PkModePanel.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/SceneLookups.h"
#include "scene/main/LocalPlayerEntry.h"
#include "ui/globals/GameGlobals.h"
#include "ui/travel/AutoTravel.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/TextureView.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace {

using namespace features;
using features::test::AddActor;
using features::test::TestGuideWindow;
namespace n = features::names;
using support::NotificationRecorder;

// Each test starts quest steps by hand, moves the fixed clock with Ticks or TickUntil and then
// reads what the step did: its own handles, the guide window's list of opened passages, and the
// calls recorded in fake_. The steps also work through static state such as
// SceneLookups::GuidedMove, the map id text and the Current pointers, so one test could colour the
// next. The fixture therefore sets that state before each test and drops it again afterwards.
// Timers of the main channel are not left to the clock here; tests that need a walk's end place
// the player and fire the timer themselves.
class QuestGuide : public features::test::GuideScene {
protected:
    void SetUp() override {
        GuideScene::SetUp();
        // Quest 03 hangs its marker under this object, so its child count shows both a doubled
        // marker and anything left behind.
        sceneRoot_ = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[3]);
        // Quest 56's test selects its target through this id, so it goes back to 0 before and
        // after each test.
        scene::SkillTargetState::selectedTargetId = 0;
        framework::SceneContext::PeriodicActionRunning = false;
        // Module82's panel stands at its rest place.
        fake_.restPosition = engine::Vector2(0, 0);
    }
    void TearDown() override {
        // Current is a static shared pointer: left set, it would keep a step alive into the next
        // test, where a waiting step would find another one running. It is dropped before the base
        // class takes the scene down.
        QuestGuideStep49::Current.reset();
        QuestGuideStep56::Current.reset();
        scene::SkillTargetState::selectedTargetId = 0;
        scene::SceneLookups::GuidedMove = false;
        GuideScene::TearDown();
    }
    int32_t Children(engine::GameObject* parent) const { return parent->transform()->childCount(); }
    engine::Handle<engine::GameObject> sceneRoot_;
};

// Events of the wrong type and of an unlisted quest come first, while nothing is shown, so that
// anything started by them would be seen. Only then follow the two events that must start
// something.
TEST_F(QuestGuide, TheDispatcherStartsOnlyTheListedQuestsOnTheirEventTypes) {
    // The map is already quest 49's, so a quest 49 step started by mistake would show its passage
    // at its next poll instead of staying unseen.
    framework::SceneMath::MapIdText = n::kGuideQuest49MapId;
    Module94Registry::ResetForTests();
    QuestGuideDispatcher::ClearInstance();
    // A type-4 event needs its quest in the registry; this record is what lets the later event for
    // quest 49 start its step.
    Module94Registry::Instance().Second.push_back(std::make_shared<QuestRecord>(100100049, 4));
    Module94Registry::Instance().Second.back()->KeepActing = 1;
    QuestGuideDispatcher::OnQuestEvent(100100003, 4);
    QuestGuideDispatcher::OnQuestEvent(100100004, 3);
    QuestGuideDispatcher::OnQuestEvent(100100010, 3);
    QuestGuideDispatcher::OnQuestEvent(100100077, 3);
    QuestGuideDispatcher::OnQuestEvent(100100077, 4);
    // A polling step shows itself within about 12 ticks, so 30 ticks leave room for more than one
    // poll.
    Ticks(30);
    EXPECT_TRUE(TestGuideWindow::opened.empty());
    EXPECT_EQ(Children(sceneRoot_.get()), 0) << "quest 03 starts on type 3 only";
    QuestGuideDispatcher::OnQuestEvent(100100003, 3);
    EXPECT_TRUE(sceneRoot_->transform()->Find(n::kGuideQuest03MarkerName));
    QuestGuideDispatcher::OnQuestEvent(100100049, 4);
    // Quest 49's step opens its passage from a poll and not inside the event, hence the wait of up
    // to 12 ticks.
    ASSERT_TRUE(TickUntil([] { return TestGuideWindow::IsShowing(n::kGuideQuest49PassageA); }, 12));
    // A type-4 event of a quest the registry does not hold starts nothing
    // and reports nothing.
    Module94Registry::ResetForTests();
    // Quest 49's passage is already in the list, so the check compares the count before and after
    // instead of expecting an empty list.
    const size_t opened = TestGuideWindow::opened.size();
    EXPECT_NO_THROW(QuestGuideDispatcher::OnQuestEvent(100100051, 4));
    EXPECT_EQ(TestGuideWindow::opened.size(), opened);
    QuestGuideDispatcher::ClearInstance();
}

// The quest ids used here are not ones that start a step in these tests, so only the dispatcher's
// own bookkeeping changes.
TEST_F(QuestGuide, TheFirstEventSkipsTheSessionStateHooksAndRepeatedStateThreeForwardsOnce) {
    Module94Registry::ResetForTests();
    QuestGuideDispatcher::ClearInstance();
    // The instance was cleared just before, so this one still has its first event ahead of it.
    auto& dispatcher = QuestGuideDispatcher::Instance();
    QuestGuideDispatcher::OnQuestEvent(100100099, 3);
    EXPECT_FALSE(dispatcher.firstEvent);
    EXPECT_EQ(dispatcher.lastState3QuestId, 0) << "the first event is not forwarded";
    // This is the second event and the first whose quest id is kept; the same event once more
    // leaves that id as it is.
    QuestGuideDispatcher::OnQuestEvent(100100098, 3);
    QuestGuideDispatcher::OnQuestEvent(100100098, 3);
    EXPECT_EQ(dispatcher.lastState3QuestId, 100100098);
    QuestGuideDispatcher::ClearInstance();
}

// The stages follow each other on the clock: marker, arrival with its effect, 40 ticks later the
// note and the effect on the player, then the passage over the blocker. Closing the passage takes
// all of it away at once.
TEST_F(QuestGuide, Quest03MarksItsPlaceAndItsPassageOverABlockerEndsIt) {
    NotificationRecorder notes({n::kGuideValueNote, framework::kWindowOpen.Name()});
    auto step = std::make_shared<QuestGuideStep03>();
    step->Start();
    // A separate object is used because the guard against a second marker is not a matter of one
    // step's own fields: this step has no marker yet and still makes none.
    auto second = std::make_shared<QuestGuideStep03>();
    second->Start();
    EXPECT_EQ(Children(sceneRoot_.get()), 1) << "one marker; the second start does nothing";
    ASSERT_TRUE(step->Marker);
    EXPECT_EQ(step->Marker->transform()->position(), engine::Vector3(2290, -45, 4985));
    // 290 units short of x 2290, which is too far to count as arrived.
    PutPlayerAt(2000, 5230);
    Ticks(20);
    EXPECT_FALSE(step->ArrivalEffect) << "not there yet";
    // 99 units off on both axes still counts as arrived, although the straight distance to (2290,
    // 5230) is about 140.
    PutPlayerAt(2290 + 99, 5230 - 99);
    ASSERT_TRUE(TickUntil([&] { return bool(step->ArrivalEffect); }, 10));
    EXPECT_TRUE(scene::SceneLookups::GuidedMove);
    EXPECT_EQ(fake_.calls, (std::vector<std::string>{"stopPeriodic"}));
    EXPECT_EQ(step->ArrivalEffect->transform()->localPosition(), engine::Vector3(2200, -100, 5200));
    // The delay is exact: 40 ticks pass in silence and the next one sends the note. A wait one
    // tick shorter or longer fails here.
    Ticks(40);
    EXPECT_TRUE(notes.entries.empty());
    Ticks(1);
    ASSERT_EQ(notes.entries.size(), 1u) << "40 ticks after the arrival";
    EXPECT_EQ(notes.entries[0].body.As<int32_t>(), QuestGuideStep03::kQuestId);
    ASSERT_TRUE(step->PlayerEffect);
    // The effect is a child of the player's root object, so it moves along with the player.
    EXPECT_EQ(step->PlayerEffect->transform()->parent(), player_->GetRootObject()->transform());
    ASSERT_TRUE(TickUntil([] { return TestGuideWindow::IsShowing(n::kGuideQuest03Passage); }, 62));
    ASSERT_TRUE(step->BlockerRoot);
    // The recorder holds the guide's value note as well, so the window request is picked out by
    // its name.
    const auto* request = notes.Last<framework::WindowOpenRequest>(framework::kWindowOpen.Name());
    ASSERT_TRUE(request);
    EXPECT_EQ(*request, (framework::WindowOpenRequest{n::kGuideQuest03ClosedWindow, -1, 2, {}}));
    const std::string speaker = framework::TextTable::GetTextById(QuestGuideStep03::kSpeakerText);
    Ticks(6);
    for (const auto& line : TestGuideWindow::current->lines) EXPECT_EQ(line.SpeakerName, speaker);
    TestGuideWindow::Tap();
    // The tap only closes the passage; the clean-up is checked one tick later. GuidedMove must be
    // released too, or the player would stay held after the guide has gone.
    Ticks(1);
    EXPECT_FALSE(step->BlockerRoot);
    EXPECT_FALSE(step->Marker);
    EXPECT_FALSE(step->ArrivalEffect);
    EXPECT_FALSE(step->PlayerEffect);
    EXPECT_FALSE(scene::SceneLookups::GuidedMove);
    EXPECT_EQ(Children(sceneRoot_.get()), 0);
}

// The hold on the player spans two stages, the effect on the character and then the blocker with
// the passage, and must not lapse at the change between them.
TEST_F(QuestGuide, Quest04HoldsTheCharacterUntilItsPassageCloses) {
    auto without = std::make_shared<QuestGuideStep04>();
    scene::LocalPlayer::ResetInstance();
    without->Start();
    EXPECT_FALSE(scene::SceneLookups::GuidedMove) << "no own character: nothing";
    // ResetInstance took the fixture's player away, so player_ has to point at the newly spawned
    // one before anything uses it again.
    player_ = &scene::LocalPlayer::Spawn(own_);
    auto step = std::make_shared<QuestGuideStep04>();
    step->Start();
    EXPECT_TRUE(scene::SceneLookups::GuidedMove);
    ASSERT_TRUE(step->CharacterEffect);
    // Up to and including tick 60 only the effect stands; on the next tick the blocker replaces it
    // and the passage opens.
    Ticks(60);
    EXPECT_FALSE(step->BlockerRoot);
    Ticks(1);
    ASSERT_TRUE(step->BlockerRoot) << "60 ticks after the start";
    EXPECT_FALSE(step->CharacterEffect);
    EXPECT_TRUE(TestGuideWindow::IsShowing(n::kGuideQuest04Passage));
    auto blocker = step->BlockerRoot->GetComponentInChildren<uikit::UIAtlasSprite>();
    ASSERT_TRUE(blocker);
    // The pixel size is divided by the last argument and 200 is added: 1136 / 2 + 200 = 768 and
    // 640 / 2 + 200 = 520.
    const engine::Vector2 size = ScreenBlockerSize(1136, 640, 2);
    EXPECT_EQ(size, engine::Vector2(768, 520)) << "200 units beyond the screen";
    EXPECT_EQ(blocker->GetDepth(), -1);
    EXPECT_TRUE(scene::SceneLookups::GuidedMove) << "also during the blocker";
    TestGuideWindow::Tap();
    Ticks(1);
    EXPECT_FALSE(step->BlockerRoot);
    EXPECT_FALSE(scene::SceneLookups::GuidedMove);
}

// The script runs passage, walk, action, glide and travel in that order, each stage starting from
// the end of the one before.
TEST_F(QuestGuide, Quest10WalksActsGlidesAndTravels) {
    NotificationRecorder notes({n::kGuideTravelNote, ui::kHudExpandedNote.Name()});
    auto timer = framework::EventChannels::GetTimer(framework::kMainChannelName);
    // 6355 is one unit past the limit and 6354 lies on it. The first start leads to nothing, while
    // the second opens its passage inside Start, before any tick.
    own_->MapX = 6355;
    ui::LoadingOverlay::showing = true;
    auto late = std::make_shared<QuestGuideStep10>();
    late->Start();
    Ticks(60);
    EXPECT_TRUE(TestGuideWindow::opened.empty()) << "east of 6354 nothing polls";
    ui::LoadingOverlay::showing = false;
    own_->MapX = 6354;
    auto step = std::make_shared<QuestGuideStep10>();
    step->Start();
    ASSERT_TRUE(TestGuideWindow::IsShowing(n::kGuideQuest10Passage));
    EXPECT_FALSE(GuideWindowArgs::Instance->NotifyOnClose);
    EXPECT_TRUE(scene::SceneLookups::GuidedMove);
    TestGuideWindow::Tap();
    ASSERT_TRUE(step->Walk);
    EXPECT_TRUE(step->Script.front()->IsKind(n::kGuideKindAction));
    // This is where the walk ends. The arrival is taken up from the main channel's timer, so the
    // player is put on the spot and the timer fired by hand.
    PutPlayerAt(5650, 7693);
    timer->Fire();
    // The action, the glide (42 a tick over 1261 units: 30 ticks).
    EXPECT_EQ(animator_->GetInteger(n::kGuideActionParameter), 5);
    EXPECT_EQ(player_->GetDirection(), ActorStatics::Directions[2]);
    EXPECT_TRUE(notes.entries.empty());
    // The glide needs 30 ticks and two are left over for what follows it. Until the glide is over
    // neither of the two notes may be sent.
    Ticks(32);
    ASSERT_EQ(notes.entries.size(), 2u);
    EXPECT_EQ(notes.entries[0].body.As<::scene::TravelTarget>().mapId, 10100);
    EXPECT_EQ(notes.entries[0].body.As<::scene::TravelTarget>().x, 6911);
    // The order counts as well as the content: the travel request goes out first and the HUD note
    // after it.
    EXPECT_EQ(notes.entries[1].name, ui::kHudExpandedNote.Name());
    EXPECT_EQ(notes.entries[1].body.As<int32_t>(), 1);
    EXPECT_EQ(animator_->GetInteger(n::kGuideActionParameter), 0);
    EXPECT_FALSE(scene::SceneLookups::GuidedMove);
    // 30 steps of 1/30.02 of the way: short of the point by under a unit.
    EXPECT_NEAR(RootPoint(player_)->x, 6911, 1);
    EXPECT_NEAR(RootPoint(player_)->y, 7450, 1);
}

TEST_F(QuestGuide, Quest49ReplacesThePanelAndLeavingTheMapPutsItBack) {
    fake_.questState = 1;
    // The fractions tell the two uses of this place apart: the step's own panel takes 12.7 and
    // -40.2 as they are, while Module82's panel later returns to 12 and -40. Rounding down would
    // give -41.
    fake_.restPosition = engine::Vector2(12.7f, -40.2f);
    auto step = std::make_shared<QuestGuideStep49>();
    step->Start();
    auto other = std::make_shared<QuestGuideStep49>();
    other->Start();
    Ticks(30);
    EXPECT_FALSE(QuestGuideStep49::Current) << "on another map both poll";
    framework::SceneMath::MapIdText = n::kGuideQuest49MapId;
    ASSERT_TRUE(TickUntil([] { return bool(QuestGuideStep49::Current); }, 12));
    // Which of the two objects polls first is not fixed. The names are swapped so that step is the
    // running one and other the waiting one for the rest of the test.
    if (QuestGuideStep49::Current != step) std::swap(step, other);
    ASSERT_TRUE(step->Panel);
    EXPECT_EQ(step->Panel->transform()->localPosition(), engine::Vector3(12.7f, -40.2f, 0));
    ASSERT_EQ(fake_.panelPlaces.size(), 1u);
    // Module82's panel is moved aside to x -2000 while the step's own panel stands in its place.
    EXPECT_EQ(fake_.panelPlaces[0], engine::Vector3(-2000, 0, 0));
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1}));
    EXPECT_TRUE(TestGuideWindow::IsShowing(n::kGuideQuest49PassageA));
    Ticks(30);
    EXPECT_EQ(TestGuideWindow::opened.size(), 1u) << "the second waits while the first runs";
    TestGuideWindow::Tap();
    ASSERT_TRUE(step->WalkStep);
    EXPECT_TRUE(scene::SceneLookups::GuidedMove);
    // The panel button walks to the fallback point without a target.
    step->OnPanelButton(nullptr);
    // std::get throws if the target holds another kind of value, so this also proves that the
    // player was sent to a point.
    EXPECT_EQ(std::get<engine::Vector2>(player_->target), engine::Vector2(1312, 1336));
    // Leaving the map during the walk.
    framework::SceneMath::MapIdText = "10100";
    // The map is watched by a poll, so leaving it is noticed within 11 ticks and not at once.
    Ticks(11);
    EXPECT_FALSE(QuestGuideStep49::Current);
    EXPECT_FALSE(step->Panel);
    EXPECT_FALSE(scene::SceneLookups::GuidedMove);
    ASSERT_EQ(fake_.panelPlaces.size(), 2u);
    EXPECT_EQ(fake_.panelPlaces[1], engine::Vector3(12, -40, 0)) << "truncated toward zero";
    auto timer = framework::EventChannels::GetTimer(framework::kMainChannelName);
    // Reaching this point during a live walk opens passage B, as the test of the hub codes shows.
    // After the cancel the same arrival must open nothing.
    PutPlayerAt(793, 1719);
    timer->Fire();
    EXPECT_EQ(TestGuideWindow::opened.size(), 1u) << "the cancelled walk continues nothing";
    // Back on the map the second object runs the whole passage again.
    framework::SceneMath::MapIdText = n::kGuideQuest49MapId;
    ASSERT_TRUE(TickUntil([] { return bool(QuestGuideStep49::Current); }, 12));
    EXPECT_EQ(QuestGuideStep49::Current, other);
}

// Current and the map watch are set up before the panel's place is needed; the passage and the
// stage report come after it. The failure therefore leaves the first two in force and the others
// undone, and leaving the map still clears Current.
TEST_F(QuestGuide, Quest49WithoutModule82sPanelStopsItsStartButStaysCurrent) {
    fake_.questState = 1;
    fake_.restPosition.reset();
    framework::SceneMath::MapIdText = n::kGuideQuest49MapId;
    auto step = std::make_shared<QuestGuideStep49>();
    step->Start();
    // The exception is thrown inside the step's poll and passes out through Ticks.
    EXPECT_THROW(Ticks(12), std::invalid_argument);
    EXPECT_EQ(QuestGuideStep49::Current, step);
    EXPECT_FALSE(step->Panel) << "no panel of its own";
    EXPECT_TRUE(TestGuideWindow::opened.empty()) << "no passage";
    EXPECT_TRUE(fake_.stages.empty()) << "no stage report";
    framework::SceneMath::MapIdText = "10100";
    Ticks(11);
    EXPECT_FALSE(QuestGuideStep49::Current) << "its map watch still runs";
}

TEST_F(QuestGuide, Quest49CodesShowTheLaterPassagesAndCollectTheDrops) {
    fake_.questState = 1;
    framework::SceneMath::MapIdText = n::kGuideQuest49MapId;
    auto step = std::make_shared<QuestGuideStep49>();
    step->Start();
    ASSERT_TRUE(TickUntil([] { return bool(QuestGuideStep49::Current); }, 12));
    TestGuideWindow::Tap();
    // The end of the walk that follows passage A; firing the timer there opens passage B.
    PutPlayerAt(793, 1719);
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Fire();
    ASSERT_TRUE(TestGuideWindow::IsShowing(n::kGuideQuest49PassageB));
    TestGuideWindow::Tap();
    EXPECT_EQ(fake_.menuMarks, (std::vector<float>{0.5f})) << "the script's end marks the menu";
    OnQuestGuideHubEvent(1);  // as the hub's step reply passes it on
    EXPECT_TRUE(TestGuideWindow::IsShowing(n::kGuideQuest49PassageC));
    EXPECT_EQ(step->Label->GetText(), framework::TextTable::GetTextById(QuestGuideStep49::kPanelTextCodeOne));
    // Stage 1 came with the start and stage 2 comes with hub code 1.
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1, 2}));
    TestGuideWindow::Tap();
    EXPECT_EQ(fake_.menuMarks.size(), 2u) << "the end runs again";
    // Code 2 off the map: no passage, the panel goes, the watch stops at its first check.
    framework::SceneMath::MapIdText = "10100";
    // Set by hand, so that its release shows that the drop watch has stopped.
    scene::SceneLookups::GuidedMove = true;
    NotificationRecorder notes({n::kGuideDropsCollectedNote});
    step->OnHubEvent(2);
    EXPECT_FALSE(step->Panel);
    EXPECT_EQ(TestGuideWindow::opened.size(), 3u);
    Ticks(31);
    EXPECT_FALSE(scene::SceneLookups::GuidedMove);
    // Quest 56 collects its drops about 150 ticks after a check that finds none, so 300 ticks
    // would also catch a late collection here.
    Ticks(300);
    EXPECT_TRUE(notes.entries.empty()) << "nothing is collected off the map";
}

// Two callbacks that normally come from elsewhere, the route's end and the menu's continuation,
// are kept by fake_ and run by hand, so each stage can be checked on its own.
TEST_F(QuestGuide, Quest56WaitsForItsTargetAndHighlightsUntilTheHubsMessage) {
    NotificationRecorder notes({n::kGuideTargetHighlightNote, n::kGuideDropsCollectedNote});
    fake_.questState = 1;
    framework::SceneMath::MapIdText = n::kGuideQuest56MapId;
    auto target = AddActor(90, nullptr, 500, 500);
    // This text marks actor 90 as the quest's target.
    target->GetData()->ExtraText = framework::TextTable::GetTextById(QuestGuideStep56::kTargetText);
    auto* values = target->GetActorData();
    values->maxHp = 100;
    values->hp = 100;
    // With direction 0 the arrow's turn of 90 - d comes to 90 degrees, which is checked further
    // down.
    target->SetDirection(0);
    auto first = std::make_shared<QuestGuideStep56>();
    first->Start();
    auto second = std::make_shared<QuestGuideStep56>();
    second->Start();
    Ticks(11);
    // Both run their passage; the one whose poll came later is current and
    // its continuation is the window's.
    ASSERT_TRUE(QuestGuideStep56::Current == first || QuestGuideStep56::Current == second);
    auto running = QuestGuideStep56::Current;
    // One call for each of the two objects: the second does not wait for the first, as it does
    // with quest 49.
    EXPECT_EQ(fake_.calls, (std::vector<std::string>{"module25Off", "module25Off"}));
    TestGuideWindow::Tap();
    ASSERT_EQ(fake_.routeEnds.size(), 1u) << "the wait started the route";
    // The route stage ends: the menu is marked, stage 1, highlights every 30 ticks.
    fake_.routeEnds[0]();
    EXPECT_EQ(fake_.menuMarks, (std::vector<float>{0.5f}));
    fake_.menuCallbacks[0]();
    EXPECT_EQ(fake_.calls.back(), "continueFromMenu");
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1}));
    scene::SkillTargetState::selectedTargetId = 90;
    // One round takes 31 ticks, the wait of 30 and the tick that sends, so 155 ticks give exactly
    // five highlights.
    Ticks(31 * 5);
    EXPECT_EQ(notes.entries.size(), 5u);
    EXPECT_TRUE(target->IsSelected());
    // The target falls below half: an arrow over it for 60 ticks, turned by 90 - d.
    values->hp = 49;
    Ticks(3);
    ASSERT_TRUE(running->Marker);
    EXPECT_EQ(running->Marker->transform()->parent(), target->GetRootObject()->transform());
    EXPECT_EQ(running->Marker->transform()->localPosition(), engine::Vector3(50, 0, 0));
    EXPECT_NEAR(running->Marker->transform()->localEulerAngles().y, 90, 0.01);
    Ticks(61);
    EXPECT_FALSE(running->Marker);
    OnQuestGuideHubEvent(7);  // any step code moves it on
    EXPECT_FALSE(QuestGuideStep56::Current);
    EXPECT_EQ(fake_.calls.back(), "module25On");
    // The count is kept because highlights went on while the arrow stood; from here on it may grow
    // only by the collection note.
    const size_t highlights = notes.entries.size();
    // No drops on the first check: the collection 150 ticks after it.
    Ticks(31);
    // Again an exact delay: nothing in 150 ticks, the collection note on the next.
    Ticks(150);
    EXPECT_EQ(notes.entries.size(), highlights) << "no more highlights";
    Ticks(1);
    ASSERT_EQ(notes.entries.size(), highlights + 1);
    EXPECT_EQ(notes.entries.back().name, n::kGuideDropsCollectedNote);
}

// The route's end through the shared route state: out of its end mode the
// first advance marks the route's label and the label's tap its last row,
// and the route does not end; in its end mode quest 56's wait ends the
// route stage at once, which clears the session's callback, marks the menu
// and reports stage 1.
TEST_F(QuestGuide, Quest56sRouteStageEndsThroughTheSharedRouteState) {
    GuideSession::ResetForTests();
    engine::ScopedService<scene::IPkModeGuide> routeGuide(&RouteGuide());
    auto routeObject = engine::GameObject::Create("route");
    auto route = routeObject->AddComponent<scene::PkModePanel>();
    // The panel is available through GetShared once a tick has run.
    Ticks(1);
    ASSERT_EQ(scene::PkModePanel::GetShared(), route.get());
    route->Build(nullptr);
    // PkMode::None is outside the route's end mode and PkMode::Marked, used in the second half, is
    // the end mode.
    route->Refresh(scene::PkMode::None);
    int ends = 0;
    IGuideWorld game;
    game.AdvanceRoute([&] { ++ends; });
    EXPECT_EQ(GuideSession::step, 1);
    EXPECT_EQ(GuideSession::stepKey, scene::PkModePanel::kGuideKey);
    ASSERT_TRUE(GuideSession::lastRegion);
    EXPECT_EQ(GuideSession::lastTarget.get(), route->Label()->gameObject());
    // The callback is copied out first, because running it puts a new region into lastRegion.
    auto tap = GuideSession::lastRegion->Callback;
    ASSERT_TRUE(tap) << "the label's tap runs the stage again";
    tap();
    EXPECT_EQ(GuideSession::step, 2);
    EXPECT_EQ(GuideSession::lastTarget.get(), route->Row(4)->gameObject());
    EXPECT_EQ(GuideSession::lastRegion->Width, 280);
    EXPECT_EQ(GuideSession::lastRegion->X, 50);
    EXPECT_EQ(ends, 0);

    // The first half left the session at step 2. The second half starts again from 0, and the
    // check at the end expects 0 to have stayed.
    GuideSession::step = 0;
    route->Refresh(scene::PkMode::Marked);
    // With this set the route's end comes from the route itself: the test runs no callback from
    // routeEnds, yet the menu is marked and stage 1 reported.
    fake_.realRoute = true;
    fake_.questState = 1;
    framework::SceneMath::MapIdText = n::kGuideQuest56MapId;
    auto target = AddActor(91, nullptr, 500, 500);
    target->GetData()->ExtraText = framework::TextTable::GetTextById(QuestGuideStep56::kTargetText);
    target->GetActorData()->maxHp = 100;
    target->GetActorData()->hp = 100;
    auto quest = std::make_shared<QuestGuideStep56>();
    quest->Start();
    Ticks(11);
    TestGuideWindow::Tap();
    EXPECT_EQ(fake_.menuMarks, (std::vector<float>{0.5f}));
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1}));
    EXPECT_FALSE(GuideSession::routeDone) << "the stage's end clears the session's callback";
    EXPECT_EQ(GuideSession::step, 0);
    // The counter belongs to the first half's callback, which must not be run by quest 56's route
    // stage either.
    EXPECT_EQ(ends, 0);
    // The shared panel and the session are static and would outlast this test's route object.
    scene::PkModePanel::ClearShared();
    GuideSession::ResetForTests();
}

}  // namespace
