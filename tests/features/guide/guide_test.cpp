// The guide's runners and steps without a server: the story script of map
// 10100 from its checkpoints, the delay and glide conversions, the steps'
// single continuation, and the guide window request.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../../support/FacadeRecorders.h"
#include "GuideTestSupport.h"
#include "engine/core/Application.h"
#include "engine/render/Model.h"
#include "engine/scene/Physics.h"
#include "features/guide/GuideController.h"
#include "features/guide/GuideNames.h"
#include "features/guide/GuideNotes.h"
#include "features/guide/GuideScenes.h"
#include "features/guide/NextRunSlots.h"
#include "features/guide/StoryIntroView.h"
#include "features/module94/Module94Data.h"
#include "features/names/FeatureNames.h"
#include "features/names/MainScreenNames.h"
#include "features/requesthub/RequestHub.h"
#include "features/settings/FrameRateMonitor.h"
#include "features/windows/TouchMask.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "framework/text/Texts.h"
#include "net/messages/Msg0544.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/player/PlayerEntity.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/state/SceneState.h"
#include "ui/globals/GameGlobals.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/TextureCells.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/text/UILabel.h"

namespace {

using namespace features;
using features::test::TestGuideWindow;
namespace n = features::names;
using support::NotificationRecorder;

// Keeps the notes in the order they were sent and takes only the step-reached ones. A recorder may
// listen to other notes too, whose bodies need not be an int32_t, so the name is tested before the
// body is read.
std::vector<int32_t> Ids(const NotificationRecorder& notes) {
    std::vector<int32_t> ids;
    for (const auto& e : notes.entries)
        if (e.name == n::kGuideStepReachedNote) ids.push_back(e.body.As<int32_t>());
    return ids;
}

// Two pure conversions, checked without a scene: a record's delay in seconds to whole ticks, and
// the requested start id to the checkpoint the script takes up.
TEST(GuideTimes, DelaysBecomeTicksAndStartIdsCheckpoints) {
    struct Delay {
        float seconds;
        int32_t ticks;
    };
    // The count is cut, not rounded, and is not a multiple of the one-second count: 1 s gives 25
    // ticks, but 2 s give 51 and 3 s give 77. A delay under one tick, such as 0.01 s, becomes 0.
    for (const Delay& d : {Delay{1, 25}, Delay{0.5f, 12}, Delay{2, 51}, Delay{0.1f, 2}, Delay{0.01f, 0},
                           Delay{1.8f, 46}, Delay{3, 77}, Delay{0.6f, 15}})
        EXPECT_EQ(StoryRunner::DelayTicks(d.seconds), d.ticks) << d.seconds << " s";
    struct Start {
        int32_t id, checkpoint;
    };
    // A start id between checkpoints can move either way. 23 to 39 go forward to 40 and 202 to 208
    // forward to 209, while 103 to 114 go back to 102. A negative id is taken like 5 and gives 22;
    // only 0 in this table stays at 0.
    for (const Start& s :
         {Start{0, 0}, Start{-3, 22}, Start{5, 22}, Start{22, 22}, Start{23, 40}, Start{30, 40}, Start{39, 40},
          Start{40, 40}, Start{102, 102}, Start{103, 102}, Start{110, 102}, Start{114, 102}, Start{115, 115},
          Start{150, 150}, Start{202, 209}, Start{205, 209}, Start{208, 209}, Start{209, 209}})
        EXPECT_EQ(StoryRunner::Checkpoint(s.id), s.checkpoint) << "start id " << s.id;
}

// The glide time is the larger of the two axis distances divided by the speed in map units a tick.
// From (100, 100) to (400, 200) at 50 that is 300 / 50 = 6 ticks; the 100 on y does not count.
TEST(GuideTimes, GlideTicksFollowTheLongerAxis) {
    struct Glide {
        engine::Vector2 from, to;
        int32_t speed;
        float ticks;
    };
    // The fraction is kept in the result (45 at speed 10 is 4.5), since the steps decide
    // themselves what to do with a part of a tick. The sign of the distance does not matter, and
    // equal points give 0.
    for (const Glide& g :
         {Glide{{0, 0}, {40, 10}, 10, 4}, Glide{{0, 0}, {0, 45}, 10, 4.5f}, Glide{{0, 0}, {15, 0}, 10, 1.5f},
          Glide{{0, 0}, {-30, 30}, 10, 3}, Glide{{100, 100}, {400, 200}, 50, 6}, Glide{{0, 0}, {125, 0}, 50, 2.5f},
          Glide{{5, 5}, {5, 5}, 4, 0}})
        EXPECT_FLOAT_EQ(CameraPanStep::GlideTicks(g.from, g.to, g.speed), g.ticks)
            << "(" << g.to.x << ", " << g.to.y << ") at " << g.speed;
}

// The step tests below fill in only the record fields they need and lean on these defaults for the
// others, for example the speed of 1 in the camera pan and Enabled being false in the actor
// filter.
TEST(GuideRecords, DefaultsAndTheDialogueLineText) {
    Module96Params p;
    EXPECT_EQ(p.Value, 1);
    EXPECT_TRUE(p.TrackView && p.AutoContinue);
    EXPECT_EQ(p.Position, engine::Vector3(0, 0, 0));
    EXPECT_FALSE(p.Enabled || p.ReadyValue || p.Kind);
    // With nothing but Portrait filled in, the line's text reads the portrait's value; after
    // SetText it reads the new one.
    Module96Data line;
    line.Portrait = "face_07";
    EXPECT_EQ(line.GetText(), "face_07");
    line.SetText("npc3");
    EXPECT_EQ(line.GetText(), "npc3");
}

using StoryRun = features::test::GuideScene;

TEST_F(StoryRun, StartAtThirtyTakesRecordFortyOnceTheSceneIsReady) {
    NotificationRecorder notes({n::kGuideStepReachedNote});
    // Checkpoint turns 30 into 40. Start cuts the script down to that record at once, which is why
    // the front can be checked here, but leaves running it to a later tick.
    StoryRunner::Instance().Start(30);
    EXPECT_TRUE(notes.entries.empty()) << "nothing runs inside Start";
    EXPECT_EQ(StoryRunner::Instance().Script.front()->Id, 40);
    Ticks(1);
    EXPECT_TRUE(notes.entries.empty()) << "the listener's first tick only sees it";
    // The second tick runs the record. The same one-tick offset explains most of the odd tick
    // counts in this file: a wait of n ticks is over after n + 1.
    Ticks(1);
    // Record 40 opens the story dialogue and installs no continuation.
    EXPECT_EQ(Ids(notes), (std::vector<int32_t>{40}));
    EXPECT_EQ(TestGuideWindow::opened.size(), 1u);
    // A long stretch with nobody closing the dialogue: time alone must not carry the script past
    // record 40.
    Ticks(100);
    EXPECT_EQ(Ids(notes), (std::vector<int32_t>{40}));
}

// The script is one list that is built once and then cut from the front by each later start, so
// the order of the starts in this test matters: each size follows from the one before.
TEST_F(StoryRun, TheFreshScriptHoldsTheEscortsAndABuiltOneIsKept) {
    StoryRunner::Instance().Start(0);
    // Taken by reference, so the sizes below show what each later Start does to the same list.
    auto& script = StoryRunner::Instance().Script;
    // The escorts' records sit in the middle, from index 100 to 103, with record 207 behind them
    // at 104. The row numbers in the messages below leave these four out.
    ASSERT_EQ(script.size(), 111u);
    EXPECT_TRUE(script[100]->IsKind(n::kGuideKindSpawnActor));
    EXPECT_EQ(script[100]->EntityId, 50001);
    EXPECT_EQ(script[103]->Position, engine::Vector3(915, 2415, 0));
    EXPECT_EQ(script[104]->Id, 207);
    EXPECT_EQ(script[1]->EntityId, 7) << "the own id at build time";
    // A later start only drops further records.
    StoryRunner::Instance().Start(102);
    // Record 102 is at index 75, so 111 - 75 = 36 records stay, the four escorts among them.
    EXPECT_EQ(script.size(), 36u) << "rows 76 onward with the escorts";
    StoryRunner::Instance().Start(205);
    // 205 becomes checkpoint 209, which was at index 106 of the full script: row 103 counted from
    // one is index 102, plus the four escorts. 111 - 106 leaves 5.
    EXPECT_EQ(script.size(), 5u) << "209 drops the escorts with what is before row 103";
    StoryRunner::Instance().Start(30);
    EXPECT_TRUE(script.empty()) << "a start never moves the script back: a passed checkpoint empties it";
}

// Follows the script through its different kinds of waiting: a position polled on the timer
// channel, a passage that a tap closes, a delay in ticks and loads that fail. After each one the
// list of step notes shows how far the script has come.
TEST_F(StoryRun, FromCheckpointFiftyFiveTheWalkTheActionAndThePassagesFollow) {
    // A data folder without the story's bundles: each load fails.
    engine::Application::SetPersistentDataPath(CLIENT_TEST_SOURCE_DIR);
    // Two notes are recorded here, so the checks go through Ids, which leaves the HUD note out.
    NotificationRecorder notes({n::kGuideStepReachedNote, ui::kHudExpandedNote.Name()});
    // The walk is checked on this timer channel, so the test fires it by hand; Ticks alone does
    // not stand in for it.
    auto timer = framework::EventChannels::GetTimer(framework::kMainChannelName);
    StoryRunner::Instance().Start(55);
    Ticks(2);
    ASSERT_EQ(Ids(notes), (std::vector<int32_t>{55}));
    EXPECT_FALSE(FrameRateMonitor::Enabled) << "the display settings stay while the sequence runs";
    // The walk waits for the player on its target (whole map units).
    timer->Fire();
    EXPECT_EQ(Ids(notes).size(), 1u);
    // Fractions on purpose: the target is compared in whole units, so 1154.7 and 2505.2 have to
    // count as 1154 and 2505.
    PutPlayerAt(1154.7f, 2505.2f);
    timer->Fire();
    // Record 56 (the action, at once), the skip button, then passage 04.
    EXPECT_EQ(Ids(notes), (std::vector<int32_t>{55, 56, 0, 56}));
    EXPECT_EQ(animator_->GetInteger(n::kGuideActionParameter), 0);
    EXPECT_EQ(player_->GetDirection(), 90);
    auto skip = engine::GameObject::Find(n::kGuideSkipButtonName);
    ASSERT_TRUE(skip);
    EXPECT_EQ(skip->transform()->localPosition().x, 150);
    EXPECT_EQ(skip->transform()->localPosition().y, 30);
    ASSERT_TRUE(TestGuideWindow::IsShowing(n::kGuideStoryPassage04));
    EXPECT_FALSE(GuideFlags::Instance().GuideReady);
    // Closing the passage is what continues the script. Record 57 has already been reached when
    // Tap returns, with no tick between.
    TestGuideWindow::Tap();
    // The introduction: its blocker over the screen and its passage; when
    // that closes, its 1 s (25 ticks from the tick that first sees the
    // listener).
    EXPECT_EQ(Ids(notes).back(), 57);
    // The passage comes some ticks after record 57. TickUntil stops at the first tick that shows
    // it, so the count of 25 below starts from the close and not from a fixed tick.
    ASSERT_TRUE(TickUntil([] { return TestGuideWindow::IsShowing(n::kGuideStoryIntroPassage); }, 5));
    auto intro = engine::GameObject::Find("UI Root")->GetComponentInChildren<StoryIntroView>();
    ASSERT_TRUE(intro && intro->Blocker);
    TestGuideWindow::Tap();
    // One second is 25 ticks by DelayTicks, and the first tick only sees the listener. So after 25
    // ticks the script still stands at 57, and the 26th moves it to 58.
    Ticks(25);
    EXPECT_EQ(Ids(notes).back(), 57);
    Ticks(1);
    EXPECT_EQ(Ids(notes).back(), 58);
    // Four models 0.1 s apart, the effect, its 0.5 s, the tile swap's end at
    // once and passage 05.
    EXPECT_TRUE(TickUntil([] { return TestGuideWindow::IsShowing(n::kGuideStoryPassage05); }, 300));
    // Each record sends its note once, also those that share an id: six records carry 58, so a
    // repeated or skipped one shows up as a wrong count.
    EXPECT_EQ(Ids(notes), (std::vector<int32_t>{55, 56, 0, 56, 57, 58, 58, 58, 58, 58, 58, 59}));
    EXPECT_TRUE(TestGuideWindow::IsShowing(n::kGuideStoryPassage05));
    EXPECT_TRUE(fake_.steps.empty());
    EXPECT_FALSE(MapTileSwap::Current) << "no tile swap was begun before 55: its end goes on at once";
    EXPECT_FALSE(engine::GameObject::Find("UI Root")->GetComponentInChildren<StoryIntroView>()) << "the intro went";
    EXPECT_TRUE(Logged("show model: no bundle at")) << "a missing model does not hold the story";
    EXPECT_TRUE(Logged("entity effect: no bundle at")) << "a missing effect does not hold the story";
}

// A record that throws must not take the tick down with it. The error is logged with the step's
// name, and as nothing calls the continuation, the script stays where it is.
TEST_F(StoryRun, AFailingRecordIsLoggedAndTheScriptWaits) {
    NotificationRecorder notes({n::kGuideStepReachedNote});
    engine::Object::DestroyImmediate(anchors_.get());  // the skip button has no host now
    StoryRunner::Instance().Start(55);
    Ticks(2);
    PutPlayerAt(1154, 2505);
    framework::EventChannels::GetTimer(framework::kMainChannelName)->Fire();
    // The failing record's 0 is in the list: the note goes out before the record is run, so a step
    // note means reached, not completed.
    EXPECT_EQ(Ids(notes), (std::vector<int32_t>{55, 56, 0}));
    EXPECT_TRUE(Logged("failed: skip button: no main UI object"));
    EXPECT_TRUE(Logged("ShowSkipButton"));
    // Long enough for a retry or a late continuation to show; the count must stay at the three
    // notes from before.
    Ticks(60);
    EXPECT_EQ(Ids(notes).size(), 3u);
}

// A runner whose take may schedule the next take again.
struct CountingRunner : std::enable_shared_from_this<CountingRunner>, NextRunSlots<CountingRunner> {
    int takes = 0;
    // The delay in ticks that the next take passes on, or -1 for a take that schedules nothing.
    int again = -1;
    void RunNext() {
        ++takes;
        if (again < 0) return;
        // Read and cleared before scheduling, so one setting gives one successor. Left standing,
        // it would make every later take schedule another and the counts below would go on
        // growing.
        const int ticks = again;
        again = -1;
        ScheduleNext(ticks);
    }
    using NextRunSlots::ScheduleNext;
};

TEST_F(StoryRun, ATakeSchedulesItsSuccessorAndAScheduleFromOutsideReplacesThePendingOne) {
    // Owned by a shared_ptr because the type hands out shared ownership of itself;
    // shared_from_this throws on an object without such an owner.
    auto runner = std::make_shared<CountingRunner>();
    runner->again = 5;
    runner->ScheduleNext(10);
    // Ten ticks and the one that first sees the listener make eleven, so twelve hold the first
    // take. Its successor, 5 ticks on, needs six more and falls within the next eight.
    Ticks(12);
    EXPECT_EQ(runner->takes, 1);
    Ticks(8);
    EXPECT_EQ(runner->takes, 2) << "the take scheduled while firing is kept";

    // A take schedules one 20 ticks on; a schedule from outside before then
    // replaces it: one take follows, not two.
    runner->again = 20;
    // The take comes on the fourth of the five ticks and leaves its successor 20 ticks away, still
    // pending when the outside schedule arrives.
    runner->ScheduleNext(3);
    Ticks(5);
    EXPECT_EQ(runner->takes, 3);
    runner->ScheduleNext(4);
    // Covers both the new delay of 4 and the replaced one of 20. Had the old one stayed, the count
    // would be 5.
    Ticks(40);
    EXPECT_EQ(runner->takes, 4);
}

// The opening story's guard: other players lose their colliders; whoever
// carries the story actor's text, a player character too, is marked (the
// selection is one entity at a time, so each case stands alone).
TEST_F(StoryRun, TheStoryGuardStripsOtherPlayersAndMarksTheStoryActor) {
    // The text table is shared by the whole process, so it is emptied before the one text is
    // loaded and again at the end; other tests must not find this entry.
    framework::TextTable::ResetForTests();
    framework::TextTable::Load("110439=神秘剑客");
    const std::string story = framework::TextTable::GetTextById(110439);
    struct Case {
        bool player;
        std::string text;
        bool keepsCollider;
        bool marked;
    };
    // The story text decides first and the class second: a player with the text keeps the collider
    // and is marked, a player without it loses the collider, and a character that is no player
    // keeps it either way.
    const std::vector<Case> cases = {
        {true, "路人", false, false},
        {true, story, true, true},
        {false, story, true, true},
        {false, "路人", true, false},
    };
    int64_t id = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        // Cleared for each case, so a mark left by the case before cannot pass for one made by
        // this guard.
        scene::SkillTargetState::selectedTargetId = 0;
        std::shared_ptr<scene::ActorEntity> actor =
            c.player ? std::make_shared<scene::PlayerEntity>() : std::make_shared<scene::ActorEntity>();
        auto data = std::make_shared<scene::ActorData>();
        data->EntityId = id;
        data->ExtraText = c.text;
        actor->SetEntityData(data);
        actor->EnsureRoot();
        // Given by hand, as the guard needs a collider to strip; without it the first row would
        // hold even if the guard did nothing.
        actor->GetRootObject()->AddComponent<engine::BoxCollider>();
        ui::EntityRegistry::Add(actor);
        GuideController::Create()->GuardPlayers();
        Ticks(1);
        EXPECT_EQ(actor->GetRootObject()->GetComponent<engine::Collider>() != nullptr, c.keepsCollider);
        EXPECT_EQ(actor->IsSelected(), c.marked);
        EXPECT_EQ(scene::SkillTargetState::selectedTargetId, c.marked ? id : 0);
        // Takes the entity out and moves on to the next id, so each guard finds one of these
        // actors and not the ones from earlier rows.
        ui::EntityRegistry::Remove(id++);
    }
    framework::TextTable::ResetForTests();
}

// The server's later entries into the opening story: stage 3 takes the
// next record, stage 4 only schedules the drop collection, stage 5 goes on
// at the thirteenth passage, the final reply at the fifteenth and lets the
// story go from the request hub.
TEST_F(StoryRun, TheOpeningStorysLaterStagesTakeUpTheirRecords) {
    const struct {
        int32_t stage;  // 0: the final reply
        // Records still in the script right after the reply, before any tick; the trimming is done
        // inside the reply itself.
        size_t left;
        // The passage that must open within ten ticks, or null when none may.
        const char* opened;
        bool attached;
    } cases[] = {{3, 41, nullptr, true},
                 {4, 43, nullptr, true},
                 {5, 7, n::kGuideIntroPassage13, true},
                 {0, 3, n::kGuideIntroPassage15, false}};
    // The own character has to be on the story's map before the controller starts.
    own_->MapId = GuideController::kMapId;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // The list of opened windows is shared by all cases, so it has to start empty in each.
        TestGuideWindow::opened.clear();
        auto story = GuideController::Create();
        story->Start();
        if (c.stage == 0)
            story->OnFinalReply();
        else
            story->OnStageReply(c.stage);
        EXPECT_EQ(story->Script.size(), c.left);
        Ticks(10);
        // Null must not reach the std::string list, so the rows without a passage are checked for
        // an empty list instead.
        if (c.opened)
            EXPECT_EQ(TestGuideWindow::opened, (std::vector<std::string>{c.opened}));
        else
            EXPECT_TRUE(TestGuideWindow::opened.empty());
        // After the final reply the controller is no longer the current instance, while the local
        // shared_ptr keeps the object alive for the calls below.
        EXPECT_EQ(GuideController::Instance == story, c.attached);
        // Ends this case's story and gives whatever it still had pending time to run out, so that
        // nothing of it runs into the next stage's checks.
        story->Skip(nullptr);
        Ticks(200);
    }
}

// Steps report their end through OnDone, exactly once. A glide shorter than one tick does so
// inside Run or Start, so a caller must have OnDone set before starting the step.
TEST_F(StoryRun, GlidesOfNoTicksEndAtOnceAndContinueOnce) {
    PutPlayerAt(100, 100);
    int done = 0;
    auto glide = std::make_shared<GuideCameraStep>();
    glide->Record = std::make_shared<Module96Params>();
    glide->Record->Position = engine::Vector3(110, 100, 0);
    // 10 units at 50 a tick are 0.2 ticks, less than one, so no listener is needed.
    glide->Record->Value = 50;
    glide->OnDone = [&](engine::GameObject*) { ++done; };
    glide->Run();
    EXPECT_EQ(done, 1) << "less than a tick's travel ends at once";
    glide->Cancel();
    EXPECT_EQ(done, 1) << "a cancel after the end continues nothing";
    auto pan = std::make_shared<CameraPanStep>();
    pan->Record = std::make_shared<Module96Params>();
    pan->Record->Position = engine::Vector3(100, 100, 0);
    pan->OnDone = [&](engine::GameObject*) { ++done; };
    pan->Start();
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(GuideFlags::Instance().GuideReady);
    auto stalled = std::make_shared<GuideCameraStep>();
    stalled->Record = std::make_shared<Module96Params>();
    stalled->Record->Value = 0;
    stalled->OnDone = [&](engine::GameObject*) { ++done; };
    // The distance is divided by this speed, so 0 is refused with an exception before any listener
    // is added.
    EXPECT_THROW(stalled->Run(), std::invalid_argument) << "a speed of 0 never arrives";
    // Neither the two glides that ended at once nor the refused one may leave an entry behind on
    // the tick channel.
    EXPECT_EQ(framework::EventChannels::Get(framework::kMainChannelName)->Entries().size(), 0u);
}

TEST_F(StoryRun, APlayerGlideStopsShortOfAFractionalTargetAndACancelKeepsThePoint) {
    PutPlayerAt(0, 0);
    int done = 0;
    auto glide = std::make_shared<GuideCameraStep>();
    glide->Record = std::make_shared<Module96Params>();
    // 125 / 50 is 2.5 ticks, of which the two whole ones are walked: the player stops at 100 and
    // is not moved the last 25 units. With the tick that first sees the listener this takes three
    // ticks.
    glide->Record->Position = engine::Vector3(125, 0, 0);
    glide->Record->Value = 50;
    glide->OnDone = [&](engine::GameObject*) { ++done; };
    glide->Run();
    Ticks(3);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(own_->MapX, 100);
    EXPECT_EQ(player_->GetRootObject()->transform()->localPosition(), engine::Vector3(100, 0, 0));
    // Six ticks of (+50, +16.67), cancelled after three.
    PutPlayerAt(100, 100);
    auto second = std::make_shared<GuideCameraStep>();
    second->Record = std::make_shared<Module96Params>();
    second->Record->Position = engine::Vector3(400, 200, 0);
    second->Record->Value = 50;
    second->OnDone = [&](engine::GameObject*) { ++done; };
    second->Run();
    Ticks(4);  // the first tick only sees the listener
    // A cancel in the middle still continues the script, but it neither jumps to the target nor
    // goes back: three moves from (100, 100) leave the player at (250, 150).
    second->Cancel();
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(player_->GetPosition().x, 250);
    EXPECT_NEAR(player_->GetPosition().y, 150, 0.01);
    // More ticks than the glide had left, so a listener that survived the cancel would move the
    // player on or continue a second time.
    Ticks(10);
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(player_->GetPosition().x, 250);
}

// Both conditions are static functions of plain numbers, so their limits can be tested without
// running the steps that poll them.
TEST_F(StoryRun, ConditionWaitsTestTheirBoundsStrictly) {
    struct At {
        engine::Vector2 player, target;
        const char* map;
        bool arrived;
    };
    // On map 1001 both distances must be under 100: 99 has arrived, 100 has not. The map of
    // kGuideWaitPlayerMapId has a rule of its own: the point 800 and 400 beyond the target counts
    // there but not on 1001, while one to the left of the target does not.
    for (const At& a :
         {At{{1099, 599}, {1000, 500}, "1001", true}, At{{1100, 500}, {1000, 500}, "1001", false},
          At{{1800, 900}, {1000, 500}, n::kGuideWaitPlayerMapId, true},
          At{{900, 900}, {1000, 500}, n::kGuideWaitPlayerMapId, false}, At{{1800, 900}, {1000, 500}, "1001", false}})
        EXPECT_EQ(WaitPlayerAtStep::Arrived(a.player, a.target, a.map), a.arrived)
            << a.player.x << ", " << a.player.y << " on " << a.map;
    struct Points {
        int32_t points, max, percent;
        bool below;
    };
    // A maximum of 0 is never below, whatever the points. Exactly 50 % and 95 % are not below, yet
    // 300 of 1000 is expected to be below 30, so equal values do not all fall on one side; writing
    // the comparison with other arithmetic can flip a row.
    for (const Points& p : {Points{500, 1000, 50, false}, Points{499, 1000, 50, true}, Points{300, 1000, 30, true},
                            Points{950, 1000, 95, false}, Points{10, 0, 50, false}})
        EXPECT_EQ(WaitActorPointsStep::Below(p.points, p.max, p.percent), p.below)
            << p.points << " of " << p.max << " below " << p.percent << " %";
}

TEST_F(StoryRun, TheWindowRequestKeepsOneArgumentHolder) {
    // The first passage is a list of lines, the form BuildEntries reads; the second is a bare
    // dictionary, there to be refused further down.
    framework::ConfigTables::Instance().SetTableForTests(n::kGuideDialogTable, framework::Json::Deserialize(R"({
        "story01": [{"speaker": "npc3", "text": "你来了。", "variantA": ["甲", "乙"], "variantB": ["一", "二"]},
                    {"speakerId": "9", "text": "走吧。", "variantA": ["丙"]}],
        "story02": {"speaker": "npc3"}
    })"));
    framework::ConfigTables::Instance().SetTableForTests(n::kGuideNameTable,
                                                         framework::Json::Deserialize(R"({"npc3": {"name": "老周"}})"));
    // Selects from the variant lists, counting from one: 2 takes the second of each pair. A list
    // with a single element gives that one even so.
    own_->Field5 = 2;
    GuideActions::OpenGuideWindow(n::kGuideStoryPassage02);
    // Changed between the two requests to show that the second one reuses the holder instead of
    // making a new one with fresh values.
    GuideWindowArgs::Instance->NotifyOnClose = false;
    GuideActions::OpenGuideWindow(n::kGuideStoryPassage01);
    EXPECT_FALSE(GuideWindowArgs::Instance->NotifyOnClose) << "a later request keeps what an earlier caller left";
    EXPECT_EQ(TestGuideWindow::opened, (std::vector<std::string>{n::kGuideStoryPassage02}))
        << "the open window is not opened again";
    // The entries are those of passage 01: the second request changed the key although the window
    // itself was already open.
    auto entries = GuideWindowArgs::Instance->BuildEntries();
    ASSERT_TRUE(entries && entries->size() == 2);
    EXPECT_EQ((*entries)[0].SpeakerName, "老周");
    EXPECT_EQ((*entries)[0].VariantA, "乙");
    EXPECT_EQ((*entries)[0].VariantB, "二");
    EXPECT_EQ((*entries)[1].VariantA, "丙") << "a one-element list gives its first";
    // This line has a speakerId but no speaker key to look up in the name table, so its name stays
    // unset.
    EXPECT_FALSE((*entries)[1].SpeakerName);
    GuideWindowArgs::Instance->Key = n::kGuideStoryPassage02;
    EXPECT_FALSE(GuideWindowArgs::Instance->BuildEntries()) << "a dictionary is no passage";
    own_->Field5 = 3;
    GuideWindowArgs::Instance->Key = n::kGuideStoryPassage01;
    // With 3 chosen, the first line's lists of two have no such element. Only the one-element list
    // is excused from the choice; a longer one that is too short throws.
    EXPECT_THROW(GuideWindowArgs::Instance->BuildEntries(), std::out_of_range);
    // After clearing, the next Instance call makes new flags, and those start out ready.
    GuideFlags::ClearInstance();
    EXPECT_TRUE(GuideFlags::Instance().GuideReady);
}

TEST_F(StoryRun, QuestSixteensPassageWaitsForTheStoryMapThenMarksTheMenu) {
    // The registry and the dispatcher outlive a single test, so both are emptied first; the check
    // for an unlisted quest depends on the registry holding nothing.
    Module94Registry::ResetForTests();
    QuestGuideDispatcher::ClearInstance();
    // Another quest with the same event type. It must open no passage; the count of one at the end
    // covers it as well.
    QuestGuideDispatcher::OnQuestEvent(100100099, 3);
    // A quest the registry does not list starts nothing on type 4.
    EXPECT_NO_THROW(QuestGuideDispatcher::OnQuestEvent(100100016, 4)) << "an unlisted quest";
    QuestGuideDispatcher::OnQuestEvent(100100016, 3);
    // The map is already the right one here, so the loading overlay is the single thing that holds
    // the passage back during the 40 ticks.
    ui::LoadingOverlay::showing = true;
    framework::SceneMath::MapIdText = n::kGuideStoryMapId;
    Ticks(40);
    EXPECT_TRUE(TestGuideWindow::opened.empty()) << "not while loading";
    ui::LoadingOverlay::showing = false;
    ASSERT_TRUE(TickUntil([] { return TestGuideWindow::IsShowing(n::kGuideQuest16Passage); }, 20));
    // Showing the passage is not enough: the menu mark and the stage report both wait until it is
    // closed.
    EXPECT_TRUE(fake_.menuMarks.empty());
    TestGuideWindow::Tap();
    EXPECT_EQ(fake_.menuMarks, (std::vector<float>{0.3f}));
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1}));
    Ticks(40);
    EXPECT_EQ(TestGuideWindow::opened.size(), 1u) << "the passage opens once";
}

// Prompts 0, 2 and 4 open a passage, and its close reports the stage one higher: 1, 3 and 5.
// Stages 1 and 5 are reported within the tap, stage 3 only after the map change and the long wait.
TEST_F(StoryRun, StoryStagesReportTheNextStageWhenTheirPassageCloses) {
    NotificationRecorder notes({n::kGuideMainUiFlagNote, n::kGuideMainUiTextNote, n::kGuideMainUiModeNote});
    // The server's stage prompt reaches the guide through the request hub.
    InstallGuideServices();
    RequestHubProxy hub;
    // Goes through the hub's message handler rather than calling the guide, so the installed
    // services are tested along with it.
    auto prompt = [&hub](int32_t kind) {
        net::Msg0544 m;
        m.guideKind = kind;
        hub.HandleMsg0544(m);
    };
    // An odd kind opens nothing here: 1 is a stage the client reports, not one it is prompted for.
    prompt(1);
    EXPECT_TRUE(TestGuideWindow::opened.empty());
    prompt(0);
    ASSERT_TRUE(TestGuideWindow::IsShowing(n::kGuideStagePassageA));
    TestGuideWindow::Tap();
    EXPECT_EQ(notes.Names(),
              (std::vector<std::string>{n::kGuideMainUiFlagNote, n::kGuideMainUiTextNote, n::kGuideMainUiModeNote}));
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1}));
    // Passage B: the map change waits for the loading overlay; the scene
    // change and stage 3 come 315 ticks after the close.
    own_->MapId = 10100;
    prompt(2);
    TestGuideWindow::Tap();
    own_->MapId = 20100;
    ui::LoadingOverlay::showing = true;
    // The new map id is set already, but it is not taken as a change while the overlay shows,
    // however long that lasts.
    Ticks(100);
    EXPECT_FALSE(StoryStageHandler::Instance().MapLeft);
    ui::LoadingOverlay::showing = false;
    Ticks(6);
    EXPECT_TRUE(StoryStageHandler::Instance().MapLeft);
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1}));
    // 100 + 6 + 210 makes 316 ticks since the tap: the 315 and the one that first sees the
    // listener. The 100 ticks under the overlay count toward it.
    Ticks(210);
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(Logged("the main screen has no feature panel")) << "the panel highlight ran without its panel";
    prompt(4);
    TestGuideWindow::Tap();
    EXPECT_EQ(fake_.stages, (std::vector<int32_t>{1, 3, 5}));
}

using features::test::AddActor;

TEST_F(StoryRun, TheActorFilterKeepsTheSceneCastAndARestoreShowsEverybody) {
    // One actor that neither the id nor the name matches, one kept by its name and one without a
    // name, kept by its id.
    auto a = AddActor(31, "guard", 0, 0), b = AddActor(32, "elder", 0, 0), c = AddActor(33, nullptr, 0, 0);
    auto filter = std::make_shared<ActorFilterStep>();
    filter->Record = std::make_shared<Module96Params>();
    filter->Record->EntityId = 33;
    filter->Record->Name = "elder";
    // The list holds the record's entity, then the own character (7), then those found by name.
    // Actors outside it are hidden as well as held still.
    filter->Run();
    EXPECT_EQ(ui::EntityRegistry::updateFilter, (std::vector<int64_t>{33, 7, 32}))
        << "the placement update keeps only these moving";
    EXPECT_FALSE(a->GetRootObject()->activeSelf());
    EXPECT_TRUE(b->GetRootObject()->activeSelf() && c->GetRootObject()->activeSelf());
    EXPECT_TRUE(player_->GetRootObject()->activeSelf());
    // The second run starts a new list, so the elder, kept before by name, is now hidden too.
    filter->Record->Name = "nobody";
    filter->Run();
    EXPECT_EQ(ui::EntityRegistry::updateFilter, (std::vector<int64_t>{33, 7})) << "a new list, never merged";
    EXPECT_FALSE(b->GetRootObject()->activeSelf());
    // With Enabled set the step restores: the filter is dropped altogether, not emptied, and the
    // hidden actors are shown again.
    filter->Record->Enabled = true;
    filter->Run();
    EXPECT_FALSE(ui::EntityRegistry::updateFilter);
    EXPECT_TRUE(a->GetRootObject()->activeSelf() && b->GetRootObject()->activeSelf());
}

TEST_F(StoryRun, AnEntityGlideStopsShortByItsFractionAndAShortOneEndsAtOnce) {
    auto actor = AddActor(40, nullptr, 0, 0);
    int done = 0;
    auto glide = std::make_shared<EntityGlideStep>();
    glide->Record = std::make_shared<Module96Params>();
    glide->Record->EntityId = 40;
    glide->Record->Position = engine::Vector3(0, 105, 0);
    glide->Record->Value = 10;
    glide->OnDone = [&](engine::GameObject*) { ++done; };
    glide->Start();
    // 105 units at 10 a tick. The fraction stays in Steps, but ten whole moves are made, so the
    // actor ends at 100 and not at 105.
    EXPECT_FLOAT_EQ(glide->Steps, 10.5f);
    Ticks(10);
    EXPECT_EQ(done, 0);
    Ticks(1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(actor->GetData()->MapY, 100) << "ten of 10.5 ticks";
    // The root follows the data; the map's y of 100 is found on its z axis.
    EXPECT_EQ(actor->GetRootObject()->transform()->localPosition(), engine::Vector3(0, 0, 100));
    // A second leg of less than one tick's travel ends at once.
    glide->Record->Position = engine::Vector3(4, 100, 0);
    // The same step object can be started again. From (0, 100) to (4, 100) is 0.4 ticks, so it
    // ends inside Start.
    glide->Start();
    EXPECT_EQ(done, 2);
    EXPECT_EQ(framework::EventChannels::Get(framework::kMainChannelName)->Entries().size(), 0u);
    glide->Record->Value = -1;
    // A negative speed is refused like a speed of 0, also on a step that has already run twice.
    EXPECT_THROW(glide->Start(), std::invalid_argument);
}

TEST_F(StoryRun, AnEntityEffectContinuesOnceAlsoWhenCancelledAfterItsEnd) {
    auto follow = engine::GameObject::Create(n::kGuideFollowObject);
    int done = 0;
    auto effect = std::make_shared<EntityEffectStep>();
    effect->Record = std::make_shared<Module96Params>();
    // 7 is the own character, which PutPlayerAt moves below; the effect has to take its place from
    // there.
    effect->Record->EntityId = 7;
    effect->Record->Name = n::kGuideTimedSignal;
    effect->Record->Position = engine::Vector3(-80, 0, 0);
    effect->OnDone = [&](engine::GameObject*) { ++done; };
    PutPlayerAt(300, 500);
    GuideFlags::Instance().GuideReady = false;
    effect->Run();
    Ticks(1);
    EXPECT_EQ(done, 0);
    Ticks(1);
    EXPECT_EQ(done, 1) << "two ticks after it shows";
    // The record's position is an offset here, not a map point: 300 - 80 gives 220 on x.
    EXPECT_EQ(follow->transform()->localPosition(), engine::Vector3(220, 0, 400)) << "it follows the root";
    effect->Cancel();
    EXPECT_EQ(done, 1) << "a cancel after the end continues nothing";
    // The destruction shows after a tick, so the object is checked only then.
    Ticks(1);
    EXPECT_FALSE(follow) << "the cancel destroys the effect";
    // A different scale from the story's delays: 0.5 s are 30 ticks here, where
    // StoryRunner::DelayTicks gives 12. The two conversions must not be exchanged. Both cut a part
    // of a tick to 0.
    EXPECT_EQ(EntityEffectStep::LifetimeTicks(0.5f), 30);
    EXPECT_EQ(EntityEffectStep::LifetimeTicks(0.01f), 0);
}

TEST_F(StoryRun, AShownModelGlidesAtItsDepthAndContinuesOnce) {
    // The development data's held-item effect stands in for a story model.
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    int done = 0;
    auto show = std::make_shared<ShowModelStep>();
    show->Record = std::make_shared<Module96Params>();
    show->Record->Name = "sword_glow";
    show->Record->Folder = "playerfx";
    show->Record->Position = engine::Vector3(0, 0, 50);
    show->Record->EndPosition = engine::Vector2(300, 0);
    // 300 units at 30 a tick make the ten steps checked after Run; they are known before the model
    // has loaded.
    show->Record->Value = 30;
    show->Record->LingerTime = 0.5f;
    show->OnDone = [&](engine::GameObject*) { ++done; };
    show->Run();
    EXPECT_FLOAT_EQ(show->Steps, 10);
    // Loading takes an unknown number of ticks, so the test waits for the model and counts the
    // glide from there: eleven ticks, ten steps and the first sight.
    ASSERT_TRUE(TickUntil([&] { return bool(show->Model); }, 600)) << "the bundle loads";
    EXPECT_EQ(show->Model->name(), std::string(n::kGuideShowModelPrefix) + "sword_glow");
    Ticks(11);
    EXPECT_EQ(show->Model->transform()->localPosition(), engine::Vector3(300, 0, 50));
    // The LingerTime of 0.5 s does not hold the script up: the continuation has already come by
    // the eleventh tick, when the glide ends.
    EXPECT_EQ(done, 1) << "the glide is the show time";
    show->Cancel();
    EXPECT_EQ(done, 1) << "a cancel after the show continues nothing";
    Ticks(1);
    EXPECT_FALSE(show->Model);
    // The angle is in degrees; straight up the y axis is 90.
    EXPECT_EQ(ShowModelStep::FacingBetween({0, 0}, {0, 10}), 90);
}

TEST_F(StoryRun, TheGuidedAnimationGlidesTwoLegsAndTellsTheHubForTheOwnCharacter) {
    NotificationRecorder notes({HubNote::Msg0377.Name()});
    // The fixture's player has no loaded body, so the clip's component is put on the root; the
    // next test covers an entity with its real model.
    player_->GetRootObject()->AddComponent<engine::Animation>();
    // 80 units short of the first leg's end, which gives that leg a round ten steps.
    PutPlayerAt(2377 - 80, 2199);
    StartGuideAnimation(7);
    ASSERT_EQ(notes.entries.size(), 1u) << "at the start";
    // What is sent is the end of the second leg, and it goes out before the character has moved at
    // all.
    EXPECT_EQ(notes.entries[0].body.As<engine::Vector2>(), engine::Vector2(1982, 2482));
    Ticks(11);
    EXPECT_EQ(player_->GetPosition(), engine::Vector2(2377, 2199)) << "ten steps of 8";
    Ticks(60);
    EXPECT_EQ(player_->GetPosition(), engine::Vector2(1982, 2482)) << "placed on the final point";
    EXPECT_EQ(notes.entries.size(), 1u);
    // Starts on the final point, so it goes out to the middle point and back; hence the longer run
    // of 120 ticks.
    auto other = AddActor(41, nullptr, 1982, 2482);
    other->GetRootObject()->AddComponent<engine::Animation>();
    StartGuideAnimation(41);
    EXPECT_EQ(notes.entries.size(), 1u) << "another entity sends nothing";
    Ticks(120);
    EXPECT_EQ(other->GetPosition(), engine::Vector2(1982, 2482));
}

// The entities as the game loads them: the body's clips are on the model
// under the root. The clip plays there; the own character's final point
// goes to the hub; both legs and the placement follow, also for an entity
// without a clip.
TEST_F(StoryRun, TheGuidedAnimationPlaysOnTheLoadedModelAndRunsToItsEnd) {
    engine::Application::SetPersistentDataPath(DEVDATA_DIR);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    NotificationRecorder notes({HubNote::Msg0377.Name()});
    // Drops the model the entity had and loads the named one. The result is whether the body was
    // ready within 600 ticks, so each caller has to assert it before touching the clips.
    auto load = [&](scene::SceneEntity& entity) {
        entity.modelObject = {};
        entity.GetData()->ModelName = "role1";
        entity.Load();
        return TickUntil([&] { return entity.modelReady; }, 600);
    };
    ASSERT_TRUE(load(*player_));
    auto other = AddActor(41, nullptr, 0, 0);
    ASSERT_TRUE(load(*other));
    // Not on the final point, so ending there can only come from the glide and the placement.
    other->SetMapPosition(1982 - 80, 2482);
    for (scene::SceneEntity* entity :
         {static_cast<scene::SceneEntity*>(player_), static_cast<scene::SceneEntity*>(other.get())}) {
        EXPECT_FALSE(entity->GetRootObject()->GetComponent<engine::Animation>()) << "the root has none";
        ASSERT_TRUE(entity->GetGameObject()->GetComponent<engine::Animation>()) << "the body has its clips";
    }
    PutPlayerAt(2377 - 80, 2199);
    StartGuideAnimation(7);
    EXPECT_TRUE(player_->GetGameObject()->GetComponent<engine::Animation>()->IsPlaying(n::kGuideAnimClip));
    ASSERT_EQ(notes.entries.size(), 1u) << "sent at the start";
    EXPECT_EQ(notes.entries[0].body.As<engine::Vector2>(), engine::Vector2(1982, 2482));
    Ticks(11);
    EXPECT_EQ(player_->GetPosition(), engine::Vector2(2377, 2199));
    Ticks(60);
    EXPECT_EQ(player_->GetPosition(), engine::Vector2(1982, 2482)) << "placed on the final point";
    // The entity's data has to follow along with its position; other code reads the map point from
    // there.
    EXPECT_EQ(player_->GetData()->MapX, 1982);

    StartGuideAnimation(41);
    EXPECT_TRUE(other->GetGameObject()->GetComponent<engine::Animation>()->IsPlaying(n::kGuideAnimClip));
    EXPECT_EQ(notes.entries.size(), 1u) << "another entity sends nothing";
    Ticks(120);
    EXPECT_EQ(other->GetPosition(), engine::Vector2(1982, 2482));

    // An entity whose model has no clips: the step fails where it looks
    // for the clip, and the glide it started still runs both legs and
    // places the entity.
    auto bare = AddActor(42, nullptr, 2377 - 80, 2199);
    // The exception comes after the glide has been started, so a caller that catches it must still
    // expect the entity to move for both legs.
    EXPECT_THROW(StartGuideAnimation(42), std::invalid_argument);
    Ticks(11);
    EXPECT_EQ(bare->GetPosition(), engine::Vector2(2377, 2199)) << "the first leg";
    Ticks(60);
    EXPECT_EQ(bare->GetPosition(), engine::Vector2(1982, 2482)) << "the second leg and the placement";
    EXPECT_EQ(bare->GetData()->MapY, 2482);
    // An entity that is not there starts no glide and keeps nothing.
    EXPECT_THROW(StartGuideAnimation(43), std::invalid_argument);
}

// The registry makes drop items and characters as the scene does (the rest is not needed).
class DropHooks : public ui::IEntityRegistryHooks {
public:
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind) override {
        // Actors are needed for the spawned escorts and drop items for the story drops; any other
        // class gives null.
        if (kind == ui::EntityClass::Actor) return std::make_shared<scene::ActorEntity>();
        if (kind != ui::EntityClass::DropItem) return nullptr;
        return std::make_shared<scene::DropItemEntity>();
    }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
};

TEST_F(StoryRun, TheEscortsWalkToTheMeetingPointAndTheOwnCharacterStaysPut) {
    std::vector<std::shared_ptr<scene::ActorEntity>> escorts;
    for (int64_t id = 50001; id <= 50004; ++id) escorts.push_back(AddActor(id, nullptr, 0, 0));
    player_->position = engine::Vector2(100, 200);
    // The walk order takes its target from where the own character stands, so the character is
    // moved to the meeting point for the order and put back before the call returns.
    StoryRunner::Instance().CommandEscorts();
    EXPECT_EQ(player_->position, engine::Vector2(100, 200));
    for (const auto& escort : escorts) {
        EXPECT_TRUE(escort->movementLocked);
        EXPECT_EQ(escort->GetData()->Kind, framework::EntityKind::Kind261);
        EXPECT_TRUE(escort->IsMoving()) << escort->GetData()->EntityId;
        EXPECT_EQ(escort->waypoint, engine::Vector2(727, 2642)) << "where the own character stood for the order";
    }
    ui::EntityRegistry::Remove(50003);
    // The missing third escort ends the order with an exception. The own character's place must be
    // restored on that path too, or it would be left at the meeting point.
    EXPECT_THROW(StoryRunner::Instance().CommandEscorts(), std::invalid_argument);
    EXPECT_EQ(player_->position, engine::Vector2(100, 200)) << "also put back after a missing escort";
}

TEST_F(StoryRun, StoryDropsAppearOneByOneAndTheSecondSetIsClearedAgain) {
    // Declared before the scoped service that points to it, so it is destroyed after the service
    // has let go of it.
    DropHooks hooks;
    engine::ScopedService<ui::IEntityRegistryHooks> installed(&hooks);
    auto spawn = std::make_shared<DropSpawnStep>();
    spawn->Record = std::make_shared<Module96Params>();
    spawn->Record->Enabled = true;
    GuideFlags::Instance().GuideReady = false;
    // 2 spawns and 1, further down, clears. Start itself sets the flag that was just lowered; it
    // does not wait for the drops.
    spawn->Start(2);
    EXPECT_TRUE(GuideFlags::Instance().GuideReady);
    // A drop comes every 15 ticks, the first after one more for the listener.
    Ticks(16);
    auto first = std::dynamic_pointer_cast<scene::DropItemEntity>(ui::EntityRegistry::Get(10050));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetData()->MapX, 3400);
    EXPECT_EQ(first->GetData()->ExtraText, std::string(n::kGuideDropNamePrefix) + "1");
    // Six more drops need 90 ticks. The other 15 leave room for an eighth, which must not come:
    // the ids run from 10050 to 10056.
    Ticks(15 * 7);
    EXPECT_EQ(spawn->Spawned.size(), 7u);
    EXPECT_TRUE(ui::EntityRegistry::Get(10056));
    // Shown drops have their object (a drop without one is left alone).
    for (auto& drop : spawn->Spawned)
        if (!drop->GetGameObject()) drop->Load();
    // Its plate names the drop; the fade takes its picture from full to
    // faint and up again, the plate's background stays as it is.
    ASSERT_TRUE(first->iconSprite && first->plateLabel && first->plateBackground);
    EXPECT_EQ(first->plateLabel->GetText(), std::string(n::kGuideDropNamePrefix) + "1");
    // Set to full by hand, because the drop has been fading for an unknown number of ticks; from 1
    // the next two values are certain.
    first->iconSprite->SetColor(1, 1, 1, 1);
    Ticks(1);
    EXPECT_FLOAT_EQ(first->iconSprite->GetColor().a, 0.13f);
    Ticks(1);
    EXPECT_FLOAT_EQ(first->iconSprite->GetColor().a, 0.16f);
    EXPECT_FLOAT_EQ(first->plateBackground->GetColor().a, 140 / 255.0f);
    // A new step that spawned nothing itself: the clearing goes by the fixed ids and not by the
    // step's own Spawned list.
    auto clear = std::make_shared<DropSpawnStep>();
    clear->Record = std::make_shared<Module96Params>();
    clear->Start(1);
    Ticks(2);
    EXPECT_FALSE(ui::EntityRegistry::Get(10050)) << "the second set's ids, whichever set was chosen";
    EXPECT_FALSE(ui::EntityRegistry::Get(10056));
    // Time for anything that still ticks for the removed drops, such as the fade, to run without
    // them.
    Ticks(200);
    struct Fade {
        float alpha, next;
    };
    // Exactly full drops to 0.13, a lower value rises by 0.03, and one above full is left as it
    // is.
    for (const Fade& f : {Fade{1, 0.13f}, Fade{0.13f, 0.16f}, Fade{1.01f, 1.01f}})
        EXPECT_FLOAT_EQ(DropSpawnStep::NextAlpha(f.alpha), f.next);
}

TEST_F(StoryRun, ASpawnedCharacterIsNamedByTheNameTableAndTheScriptGoesOnTwoTicksLater) {
    DropHooks hooks;
    engine::ScopedService<ui::IEntityRegistryHooks> installed(&hooks);
    framework::ConfigTables::Instance().SetTableForTests(
        n::kGuideNameTable, framework::Json::Deserialize(R"({"guide_story_escort": {"name": "护卫"}})"));
    int done = 0;
    auto spawn = std::make_shared<SpawnActorStep>();
    spawn->Record = std::make_shared<Module96Params>();
    spawn->Record->EntityId = 50001;
    spawn->Record->Name = n::kGuideStoryEscortKey;
    // The fractions are cut toward zero. The negative one tells this from rounding down, which
    // would give -3688.
    spawn->Record->Position = engine::Vector3(1239.9f, -3687.2f, 0);
    spawn->Record->Direction = 45;
    spawn->OnDone = [&](engine::GameObject*) { ++done; };
    spawn->Run();
    // The actor is in the registry as soon as Run returns; only the continuation waits.
    auto actor = std::dynamic_pointer_cast<scene::ActorEntity>(ui::EntityRegistry::Get(50001));
    ASSERT_TRUE(actor);
    EXPECT_EQ(actor->GetData()->ExtraText, "护卫");
    EXPECT_EQ(actor->GetData()->Kind, framework::EntityKind::Kind257);
    EXPECT_EQ(actor->GetData()->MapX, 1239);
    EXPECT_EQ(actor->GetData()->MapY, -3687) << "toward zero";
    // Two ticks of waiting and the one that first sees the listener: the continuation comes on the
    // third.
    Ticks(2);
    EXPECT_EQ(done, 0);
    Ticks(1);
    EXPECT_EQ(done, 1);
    Ticks(5);
    EXPECT_EQ(done, 1);
}

TEST_F(StoryRun, AProgressActionWaitsForTheTimedActionToRunAndEnd) {
    auto target = AddActor(10010, nullptr, 400, 400);
    auto& bar = scene::ActionProgressBar::Instance();
    // The bar is one shared instance, so its state is set before the step looks at it.
    bar.running = false;
    int done = 0;
    auto step = std::make_shared<ProgressActionStep>();
    step->Record = std::make_shared<Module96Params>();
    step->Record->EntityId = 10010;
    step->OnDone = [&](engine::GameObject*) { ++done; };
    step->Run();
    EXPECT_TRUE(target->IsSelected());
    Ticks(30);
    // Armed records that the bar has been seen running. Without it, a bar that has not started yet
    // would look the same as one that has ended, and the script would go on at once.
    EXPECT_FALSE(step->Armed) << "no bar runs yet";
    bar.running = true;
    // The bar is polled at intervals, so each change of its state is given eleven ticks to be
    // noticed.
    Ticks(11);
    EXPECT_TRUE(step->Armed);
    EXPECT_EQ(done, 0);
    bar.running = false;
    Ticks(11);
    EXPECT_EQ(done, 1) << "the bar has ended";
    step->Cancel();
    EXPECT_EQ(done, 1) << "a cancel after the end continues nothing";
}

TEST_F(StoryRun, TheSlideHintEndsAfterItsCallsAndACancelEndsItOnce) {
    int done = 0;
    auto hint = std::make_shared<SlideHintStep>();
    hint->OnDone = [&](engine::GameObject*) { ++done; };
    hint->Run();
    ASSERT_TRUE(hint->View);
    Ticks(3);
    EXPECT_EQ(hint->View->transform()->localPosition().x, -50) << "the first call jumps to the other point";
    // 3 + 118 are 121 ticks: the 120 of the hint and the first sight. The view goes together with
    // the continuation.
    Ticks(118);
    EXPECT_EQ(done, 1) << "120 ticks after the start";
    EXPECT_FALSE(hint->View);
    auto second = std::make_shared<SlideHintStep>();
    second->OnDone = [&](engine::GameObject*) { ++done; };
    second->Run();
    Ticks(10);
    second->Cancel();
    // The second cancel finds the step already ended and must not continue the script again.
    second->Cancel();
    EXPECT_EQ(done, 2);
    // Longer than the hint's whole run, so its regular end would show if the first cancel had left
    // it in place.
    Ticks(130);
    EXPECT_EQ(done, 2);
}

}  // namespace

// The session reset's steps as the guide installs them: the touch mask
// closes, every scene entity (the own character with them) is destroyed and
// the registry emptied, and the scene state, the guide flags and the running
// story are gone.
TEST_F(StoryRun, TheSessionResetsStepsEmptyTheSceneAndTheGuide) {
    InstallGuideServices();
    own_->Kind = framework::EntityKind::Kind262;
    auto* reset = engine::Service<framework::ISessionReset>::Get();
    // Asserted, since every step below goes through this pointer.
    ASSERT_NE(reset, nullptr);
    auto actor = std::make_shared<scene::ActorEntity>();
    auto data = std::make_shared<scene::ActorData>();
    data->EntityId = 31;
    actor->SetEntityData(data);
    actor->rootObject = engine::GameObject::Create("Actor31");
    ui::EntityRegistry::Add(actor);
    ASSERT_EQ(ui::EntityRegistry::Get(7).get(), player_);
    // Each piece of state is first set away from its reset value; otherwise the checks after the
    // steps would hold without the steps doing anything.
    TouchMask::IsClosed = false;
    TouchMask::IsShowing = true;
    scene::SceneState::SpecialMapId = 30301;
    GuideFlags::Instance().GuideReady = false;
    // Called just to create the runner, so that Exists has something to lose.
    StoryRunner::Instance();

    reset->CloseTouchMask();
    EXPECT_TRUE(TouchMask::IsClosed);
    EXPECT_FALSE(TouchMask::IsShowing);
    reset->ClearEntityRegistry();
    EXPECT_TRUE(ui::EntityRegistry::All().empty());
    EXPECT_FALSE(actor->rootObject) << "destroyed, not only forgotten";
    EXPECT_EQ(scene::LocalPlayer::Instance(), player_) << "the own character waits for its own step";
    reset->ResetSceneState();
    EXPECT_EQ(scene::SceneState::SpecialMapId, 0);
    reset->ResetGuide();
    // Asked through Exists, because Instance would make a new object and hide whether the old one
    // was dropped.
    EXPECT_FALSE(GuideFlags::Exists());
    EXPECT_FALSE(StoryRunner::Exists());
    reset->ResetGuideSession();
    // The own character left the registry with the others but is still the local player until this
    // step, so it comes last.
    reset->DestroyLocalPlayer();
    EXPECT_EQ(scene::LocalPlayer::Instance(), nullptr);
    // The fixture's raw pointer now refers to a destroyed character; it is cleared so that nothing
    // run after the test body uses it.
    player_ = nullptr;
}
