// The periodic action service over a scripted scene: switching on and off
// and who is told, the map-rule rows, the action rotation and ranges, drop
// pickup, and the settings record.
#include <functional>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Testing.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg1073.h"
#include "ui/autoplay/PeriodicActionService.h"

using ui::AutoPlayActor;
using ui::AutoPlayDrop;
using ui::AutoPlayPlayer;
using ui::PeriodicActionService;
using ui::PeriodicActionSettings;

namespace {

// Runs the periodic action service against one fake object that plays all five scene interfaces.
// Tests fill the fake's public fields, start or tick the service, and read back the calls list,
// where each order to move, use, stop or show an indicator is logged as text. The service, its
// settings, the map id and the server clock are static, so the fixture sets them before each test.
// Starting the service already performs a first tick, so many tests need no further step.
struct SceneFake : ui::IAutoPlayScene,
                   ui::IAutoPlayActionBook,
                   ui::IModule69Walk,
                   ui::IModule44Flags,
                   ui::IInstanceProgress {
    // what the scene holds
    bool hasPlayer = true, flagB = false;
    int32_t modelState = 0, actionKind = 0;
    engine::Vector2 position{0, 0};
    int64_t ownId = 1;
    int64_t ownSide = 1;
    std::optional<int64_t> ownGroup;
    int64_t ownTeam = 0;
    std::vector<int32_t> statuses;
    std::vector<AutoPlayActor> actors;
    std::vector<AutoPlayPlayer> players;
    std::vector<AutoPlayDrop> drops;
    std::vector<int32_t> actionIds;
    std::vector<int32_t> ready;
    std::map<int32_t, int32_t> ranges;
    int32_t currentAction = 0, mode = 0, range = 3, altRange = 0, defaultAction = 9;
    int32_t selectorCount = 0, selectorSecondKind = 0;
    int64_t selected = 0, markedA = 0, markedB = 0;
    bool lock = false, walker = false, flag30301 = false, flag70 = false, sharedFlag = false, actionBar = false;
    int32_t dropCounter = 0;
    bool bagRoom = true;
    // what it was asked
    std::vector<std::string> calls;

    bool HasLocalPlayer() const override { return hasPlayer; }
    bool LocalStateFlagB() const override { return flagB; }
    int32_t LocalModelState() const override { return modelState; }
    int32_t LocalActionKind() const override { return actionKind; }
    engine::Vector2 LocalPosition() const override { return position; }
    int64_t OwnId() const override { return ownId; }
    int64_t OwnSide() const override { return ownSide; }
    std::optional<int64_t> OwnGroupId() const override { return ownGroup; }
    int64_t OwnTeamId() const override { return ownTeam; }
    bool OwnHasStatus(int32_t id) const override {
        return std::find(statuses.begin(), statuses.end(), id) != statuses.end();
    }
    void StopAction() override { calls.push_back("stop"); }
    void MoveToEntity(int64_t id, int32_t kind) override {
        calls.push_back("move " + std::to_string(id) + " kind " + std::to_string(kind));
    }
    // Coordinates are cut to whole numbers in the log, so expected texts carry no fractions.
    void MoveToPoint(engine::Vector2 p, int32_t kind) override {
        calls.push_back("point " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)) + " kind " +
                        std::to_string(kind));
    }
    // A real distance and not a fixed answer, so the positions given to actors and players decide
    // who is nearest and who is in range.
    float DistanceTo(engine::Vector2 p) const override {
        return std::sqrt((p.x - position.x) * (p.x - position.x) + (p.y - position.y) * (p.y - position.y));
    }
    // What arrives here is an action id: with actor 50 in range and action 201 chosen, the log
    // reads "use 201".
    void NavigateToEntity(int32_t id) override { calls.push_back("use " + std::to_string(id)); }
    int32_t CurrentActionId() const override { return currentAction; }
    // Besides logging, it changes what CurrentActionId reports, so the service sees its own choice
    // at the next tick.
    void SetAction(int32_t id) override {
        currentAction = id;
        calls.push_back("set " + std::to_string(id));
    }
    int32_t NavigatorMode() const override { return mode; }
    int32_t CurrentActionRange() const override { return range; }
    int32_t CurrentActionAltRange() const override { return altRange; }
    // Far enough back that the minimum interval of 0.5 has run out for any clock at or above zero,
    // so it does not hold up an action.
    float LastActionRequestTime() const override { return -100; }
    float MinActionInterval() const override { return 0.5f; }
    // Action ranges are multiplied by this before they are compared with distances: a range of 5
    // reaches 50.
    float RangeUnit() const override { return 10; }
    void RefreshSelector() override {}
    int32_t SelectorCandidateCount() const override { return selectorCount; }
    int32_t SelectorSecondKind() const override { return selectorSecondKind; }
    std::vector<AutoPlayActor> Actors() const override { return actors; }
    std::vector<AutoPlayPlayer> Players() const override { return players; }
    std::vector<AutoPlayDrop> Drops() const override { return drops; }
    void SetSelected(int64_t, bool) override {}
    void SendTargetChosen(int64_t) override {}
    int64_t SelectedEntity() const override { return selected; }
    void SetSelectedEntity(int64_t id) override { selected = id; }
    void SetRouting(bool) override {}
    std::vector<int32_t> ConfiguredActionIds() const override { return actionIds; }
    bool IsActionReady(int32_t id) const override { return std::find(ready.begin(), ready.end(), id) != ready.end(); }
    bool RouteKnows(int32_t) const override { return false; }
    // An action without an entry reports 0, the value that the service counts as five.
    int32_t ActionRange(int32_t id) const override { return ranges.count(id) ? ranges.at(id) : 0; }
    int32_t DefaultActionId() const override { return defaultAction; }
    void SetIndicator(int32_t state, bool) override { calls.push_back("indicator " + std::to_string(state)); }
    bool TargetLock() const override { return lock; }
    void SetTargetLock(bool on) override { lock = on; }
    bool Module69Walking() const override { return walker; }
    void RunModule69Walk() override { calls.push_back("walker"); }
    bool Map30301Flag() const override { return flag30301; }
    bool Map70Flag() const override { return flag70; }
    bool SharedStateFlag() const override { return sharedFlag; }
    bool HasActionBar() const override { return actionBar; }
    void EndActionBar(bool, bool) override { calls.push_back("end bar"); }
    int64_t MarkedOpponentA() const override { return markedA; }
    int64_t MarkedOpponentB() const override { return markedB; }
    void ClearModule44Flags() override {}
    bool InstanceViewExists() const override { return false; }
    bool InstanceViewComplete() const override { return false; }
    int32_t DropCounter() const override { return dropCounter; }
    void SetDropCounter(int32_t c) override { dropCounter = c; }
    bool BagHasRoomFor(const std::string&) const override { return bagRoom; }

    // Keeps the entries that move the player or use an action, by their first word, and drops the
    // rest, such as "set", "stop" and "indicator". Tests can then compare the outcome of a tick
    // without listing its side effects.
    std::vector<std::string> Moves() const {
        std::vector<std::string> out;
        for (const auto& c : calls)
            if (c.rfind("move", 0) == 0 || c.rfind("point", 0) == 0 || c.rfind("use", 0) == 0 || c == "walker")
                out.push_back(c);
        return out;
    }
};

// Makes an actor that may be targeted at once, both actionable and reachable. It lies on the x
// axis, so with the player at the origin its distance is simply x.
AutoPlayActor Actor(int64_t id, float x, std::string key = "monster") {
    AutoPlayActor a;
    a.id = id;
    a.kind = 261;
    a.key = std::move(key);
    a.actionable = true;
    a.reachable = true;
    a.position = engine::Vector2(x, 0);
    return a;
}

// The default side 2 differs from the fake's own side 1, which makes the player an opponent; pass
// 1 for one of the same side.
AutoPlayPlayer Player(int64_t id, float x, int32_t side = 2) {
    AutoPlayPlayer p;
    p.id = id;
    p.side = side;
    p.reachable = true;
    p.position = engine::Vector2(x, 0);
    return p;
}

class Autoplay : public ::testing::Test {
protected:
    // The main channel is emptied and the service reset before anything starts, so no listener of
    // an earlier test ticks along. The clock stands at 100, and the pickup test measures its times
    // against that value.
    void SetUp() override {
        engine::test::Reset();
        framework::EventChannels::Get(framework::kMainChannelName)->Clear();
        PeriodicActionService::ResetForTests();
        PeriodicActionSettings::StaticInit();
        own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        framework::SceneContext::ServerTime = 100;
        SetMap(10100 + 1);
    }
    // The service goes first, while the player data and the scene it reads are still in place.
    // Then the shared player, clock and map state are put back for other tests.
    void TearDown() override {
        PeriodicActionService::ResetForTests();
        framework::DataManager::Instance().LocalPlayer = nullptr;
        framework::SceneContext::ServerTime = 0;
        framework::SceneMath::Initialise();
        engine::test::Shutdown();
    }
    // The map id is kept twice, as a number in the player data and as text in SceneMath. Both are
    // written together, or different rules could see different maps.
    void SetMap(int32_t id) {
        own->MapId = id;
        framework::SceneMath::MapIdText = std::to_string(id);
    }
    static PeriodicActionService& Service() { return PeriodicActionService::Instance(); }
    // Builds a listener from the same object and method as the service does and asks the channel
    // for an equal one, so no handle to the registered listener is needed.
    static bool TickRegistered() {
        return framework::EventChannels::Get(framework::kMainChannelName)
            ->HasListener(framework::ChannelListener(&Service(), &PeriodicActionService::Tick));
    }
    std::shared_ptr<framework::LocalPlayerData> own;
    // Declared before the slots that hold its address. Members are destroyed in reverse order, so
    // the slots are gone before the scene is.
    SceneFake scene;
    engine::ScopedService<ui::IAutoPlayScene> sceneSlot{&scene};
    engine::ScopedService<ui::IAutoPlayActionBook> bookSlot{&scene};
    engine::ScopedService<ui::IModule69Walk> walkSlot{&scene};
    engine::ScopedService<ui::IModule44Flags> flagsSlot{&scene};
    engine::ScopedService<ui::IInstanceProgress> progressSlot{&scene};
    ui::test::NoticeLog notices;
};

// Switching on sends the started note and then the running note with true; switching off sends the
// running note with false and then the stopped note. The extra Start in between must add nothing,
// which is why exactly four entries are expected.
TEST_F(Autoplay, ToggleTwiceTellsEveryoneInOrder) {
    ui::test::NotificationRecorder log({ui::kPeriodicActionStartedNote.Name(), ui::kPeriodicActionRunningNote.Name(),
                                        ui::kPeriodicActionStoppedNote.Name()});
    Service().Toggle();
    EXPECT_TRUE(framework::SceneContext::PeriodicActionRunning);
    EXPECT_TRUE(TickRegistered());
    Service().Start();  // already on: nothing more
    Service().Toggle();
    EXPECT_FALSE(framework::SceneContext::PeriodicActionRunning);
    EXPECT_FALSE(TickRegistered());
    ASSERT_EQ(log.Names(), (std::vector<std::string>{"PeriodicActionStarted", "PeriodicActionRunning",
                                                     "PeriodicActionRunning", "PeriodicActionStopped"}));
    EXPECT_TRUE(log.entries[1].body.As<bool>());
    EXPECT_FALSE(log.entries[2].body.As<bool>());
    std::vector<std::string> indicator;
    for (const auto& c : scene.calls)
        if (c.rfind("indicator", 0) == 0) indicator.push_back(c);
    // Switching on sets state 0 and switching off sets state 3, once each.
    EXPECT_EQ(indicator, (std::vector<std::string>{"indicator 0", "indicator 3"}));
}

// The gather continuation has its own listener and can be active though the service was never
// started, so Stop may not simply return when the service is off.
TEST_F(Autoplay, StopWhileOffStillEndsTheGatherContinuation) {
    scene.actionBar = true;
    Service().ScheduleGather(10);
    EXPECT_TRUE(PeriodicActionService::gatherListenerOn);
    Service().Stop();
    EXPECT_FALSE(PeriodicActionService::gatherListenerOn);
    // The complete list of calls: the bar is closed, but no stop or indicator is sent, since the
    // service was not running.
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"end bar"}));
    EXPECT_FALSE(framework::EventChannels::Get(framework::kMainChannelName)
                     ->HasListener(framework::ChannelListener(&Service(), &PeriodicActionService::ContinueGather)));
}

TEST_F(Autoplay, PauseHoldsUntilResumeExceptOnTheExcludedMap) {
    Service().Start();
    Service().Pause();
    EXPECT_TRUE(Service().paused);
    // Pausing takes the tick off the channel, so nothing runs until a resume puts it back.
    EXPECT_FALSE(TickRegistered());
    Service().Pause();  // a second touch changes nothing
    SetMap(PeriodicActionService::kPausedMap);
    // On the excluded map Resume leaves the pause as it is; the same call succeeds once the map
    // has changed.
    Service().Resume();
    EXPECT_TRUE(Service().paused);
    SetMap(10200);
    Service().Resume();
    EXPECT_FALSE(Service().paused);
    EXPECT_TRUE(TickRegistered());
    // One notice for the whole sequence, although Pause and Resume were each called twice.
    EXPECT_EQ(notices.shown.size(), 1u);
}

TEST_F(Autoplay, TheFirstReadyActionAtOrAfterTheRotationIsChosen) {
    const std::vector<int32_t> list = {101, 102, 103};
    scene.ready = {102, 103};
    // The index is passed by reference and remembers the place of the last choice. From 0 the
    // search skips 101, takes 102 and stays there while it is ready. With 101 and 103 ready it
    // goes on to 103, and with only 101 it passes the end and returns to the front.
    int32_t index = 0;
    EXPECT_EQ(PeriodicActionService::NextReadyAction(list, index, &scene), 102);
    EXPECT_EQ(PeriodicActionService::NextReadyAction(list, index, &scene), 102) << "again while it stays ready";
    scene.ready = {101, 103};
    EXPECT_EQ(PeriodicActionService::NextReadyAction(list, index, &scene), 103);
    scene.ready = {101};
    EXPECT_EQ(PeriodicActionService::NextReadyAction(list, index, &scene), 101) << "wraps to the front";
    scene.ready = {};
    // 0 stands for no action, so it cannot serve as an action id in the list.
    EXPECT_EQ(PeriodicActionService::NextReadyAction(list, index, &scene), 0);
    EXPECT_EQ(index, 0) << "unchanged when none is ready";
}

TEST_F(Autoplay, ARangeOfZeroCountsAsFive) {
    scene.actionIds = {201};
    scene.ready = {201};
    scene.ranges[201] = 0;
    // Just inside the reach of 5 x 10 = 50, so the action is used without a step being taken.
    scene.actors = {Actor(50, 49)};
    Service().Start();  // the first tick: distance 49 < 5 x 10
    EXPECT_EQ(scene.Moves(), (std::vector<std::string>{"use 201"}));
    scene.calls.clear();
    scene.actors = {Actor(50, 51)};
    Service().Tick();
    // One unit past 50, so the service walks to the actor instead; the chosen action remains 201.
    EXPECT_EQ(scene.calls.back(), "move 50 kind 1");
    EXPECT_EQ(scene.currentAction, 201);
}

TEST_F(Autoplay, GroupActionsGoFirstOnlyWithTwoOfThemAndACrowd) {
    scene.actionIds = {110001, 201};  // 10001 mod 100000 is in the group band
    scene.ready = {110001, 201};
    // A second candidate of kind 261, the kind that the Actor helper gives, provides the crowd. It
    // stays the same in both halves, so only the number of group actions makes the difference.
    scene.selectorCount = 2;
    scene.selectorSecondKind = 261;
    scene.actors = {Actor(50, 1)};
    Service().Start();
    // 110001 mod 100000 is 10001 and falls in the group band, while 201 stays with the single
    // actions.
    ASSERT_EQ(Service().groupActions, (std::vector<int32_t>{110001}));
    EXPECT_EQ(scene.Moves().back(), "use 201") << "one group action: the singles first";
    // The configured ids change while the service runs, so it is stopped and started before the
    // second group action is expected to count.
    scene.actionIds = {110001, 110002, 201};
    Service().Stop();
    Service().Start();
    EXPECT_EQ(scene.Moves().back(), "use 110001");
}

// Each row checks one map rule through the first tick alone, and the whole list of moves must
// match. An empty list therefore means that the service stood still.
TEST_F(Autoplay, MapRulesDecideTheTarget) {
    struct Row {
        const char* what;
        int32_t map;
        std::function<void(SceneFake&)> setup;
        std::vector<std::string> moves;
    };
    const Row rows[] = {
        {"walker flag: no search",
         30201,
         [](SceneFake& s) {
             s.walker = true;
             // An opponent one unit away would be an obvious target, so a result of "walker" alone
             // shows that no search took place.
             s.players = {Player(7, 1)};
         },
         {"walker"}},
        {"no opponent: to the fixed point", 30201, [](SceneFake&) {}, {"point 3462,3163 kind 6"}},
        {"same side is no opponent",
         30201,
         [](SceneFake& s) { s.players = {Player(7, 1, 1)}; },
         {"point 3462,3163 kind 6"}},
        {"marked opponent present",
         10200,
         [](SceneFake& s) {
             // The marked actor is 500 away and the other only 1, so the mark has to outweigh the
             // distance. The move also carries kind 4 in place of the usual 1.
             s.markedA = 60;
             s.actors = {Actor(60, 500), Actor(61, 1)};
         },
         {"move 60 kind 4"}},
        {"shared flag holds the tick",
         22050,
         [](SceneFake& s) {
             s.sharedFlag = true;
             // A target within reach is present, so it is the flag that keeps the tick from
             // acting.
             s.actors = {Actor(61, 1)};
         },
         {}},
        {"nearest of two actors",
         10200,
         [](SceneFake& s) {
             // The farther actor is listed first, so taking the first entry would give 61 and not
             // 62.
             s.actors = {Actor(61, 300), Actor(62, 200)};
         },
         {"move 62 kind 1"}},
        {"opponent first on 40003",
         40003,
         [](SceneFake& s) {
             // The opponent is 300 away and the actor 1: on this map the order of the groups comes
             // before distance.
             s.players = {Player(7, 300)};
             s.actors = {Actor(61, 1)};
         },
         {"move 7 kind 1"}},
        {"actor before player on 40006",
         40006,
         [](SceneFake& s) {
             // The reverse of the row before: here the actor is chosen at 300 although a player
             // stands at 1.
             s.players = {Player(7, 1)};
             s.actors = {Actor(61, 300)};
         },
         {"move 61 kind 1"}},
        {"a herb nearer than a wolf: walked to and gathered, not attacked",
         10200,
         [](SceneFake& s) {
             // The nearer actor is picked whatever its key, but the key decides the manner: it is
             // approached with kind 3 and not with kind 1.
             s.actors = {Actor(60, 400, "4004"), Actor(61, 300, "505000025")};
         },
         {"move 61 kind 3"}},
        {"guarded key while the status lasts",
         30501,
         [](SceneFake& s) {
             // Only the key together with the status holds the service back, so the row sets both.
             s.actors = {Actor(61, 1, PeriodicActionService::kStatusKeyA)};
             s.statuses = {1000056};
         },
         {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        PeriodicActionService::ResetForTests();
        // Assigned in place, so the service slots, which hold the address of this object, see the
        // blank scene. The row's setup must come after it, or its values would be wiped.
        scene = SceneFake{};
        SetMap(r.map);
        r.setup(scene);
        Service().Start();
        EXPECT_EQ(scene.Moves(), r.moves);
    }
}

// Calls the pickup step directly, without starting the service. True means that the step has taken
// over the tick; false lets the tick go on to other work. The stages build on each other, as the
// service keeps its state between them.
TEST_F(Autoplay, DropPickup) {
    // The third argument is the time from which the drop may be taken, on the same scale as the
    // server clock.
    auto drop = [](int64_t id, int32_t quality, int32_t from, bool pickable = true) {
        AutoPlayDrop d;
        d.id = id;
        d.objectExists = true;
        d.quality = quality;
        d.pickableFrom = from;
        d.pickable = pickable;
        d.itemKey = "item" + std::to_string(id);
        return d;
    };
    auto& s = Service();
    // No drops: the counter goes to 0 and the tick goes on.
    scene.dropCounter = 2;
    EXPECT_FALSE(s.StepPickup());
    EXPECT_EQ(scene.dropCounter, 0);
    // All at the minimum quality exactly: pickup switches off.
    PeriodicActionSettings::MinimumDropQuality = 3;
    scene.dropCounter = 1;
    // Quality 3 against a minimum of 3 is not enough to be picked up, and with no better drop
    // lying there the service stops looking.
    scene.drops = {drop(80, 3, 0)};
    EXPECT_FALSE(s.StepPickup());
    EXPECT_FALSE(s.IsPickupEnabled());
    // Protected drops: the earliest pickable-from time is remembered.
    s.ResetState(false);
    // The clock stands at 100. Times 130 and 120 lie ahead and the earlier one, 120, is kept; 100
    // is not later than now and must not count, or the wait would end at once.
    scene.drops = {drop(81, 5, 130, false), drop(82, 5, 120, false), drop(83, 5, 100, false)};
    EXPECT_FALSE(s.StepPickup());
    EXPECT_EQ(s.nextPickTime, 120) << "a drop pickable from now is not protected";
    EXPECT_FALSE(s.StepPickup()) << "held until the clock reaches 120";
    // Bag full: the notice once, pickup off; a bag change enables it again.
    framework::SceneContext::ServerTime = 200;
    // With the clock now at 200 the wait until 120 is over, so the full bag is the only obstacle
    // left.
    scene.drops = {drop(84, 5, 0)};
    scene.bagRoom = false;
    EXPECT_FALSE(s.StepPickup());
    // Pickup was switched off by the call before, so this one does not reach the bag check and
    // shows no second notice.
    EXPECT_FALSE(s.StepPickup());
    EXPECT_EQ(notices.shown.size(), 1u);
    scene.bagRoom = true;
    // Room in the bag is not enough by itself here, as pickup had been switched off; this call
    // switches it on again.
    s.SetPickupEnabled(true);
    EXPECT_TRUE(s.StepPickup());
    EXPECT_EQ(scene.calls.back(), "move 84 kind 10");
    // Already walking to a drop: the tick stops there without a scan.
    scene.modelState = 1;
    // 10 is the kind used for the move to drop 84, so together with the model state the fake now
    // reports a walk to a drop.
    scene.actionKind = 10;
    scene.calls.clear();
    EXPECT_TRUE(s.StepPickup());
    // The step still claims the tick, but sends no second order that would restart the walk.
    EXPECT_TRUE(scene.calls.empty());
}

// Apply copies the message into the static settings, and Save sends a notification with a new
// message built from them. Comparing the two shows up any field lost on the way.
TEST_F(Autoplay, SettingsRecordComesBackAsApplied) {
    net::Msg1073 in;
    in.minDropQuality = 4;
    in.settingValue = 7;
    // The two pairs hold four different numbers, 60, 70, 33 and 44, so a swap inside a pair or
    // between the pairs would be noticed.
    in.firstPairA = 60;
    in.firstPairB = 70;
    in.flagOne = 0;
    in.flagTwo = 1;
    in.flagThree = 1;
    in.switchA = 1;
    in.secondPairA = 33;
    in.switchB = 0;
    in.secondPairB = 44;
    in.value9 = 99;  // not a setting
    PeriodicActionSettings::Apply(in);
    // Created after Apply, so the single entry expected can only come from Save.
    ui::test::NotificationRecorder log({ui::kPeriodicActionSettingsNote.Name()});
    PeriodicActionSettings::Save();
    ASSERT_EQ(log.entries.size(), 1u);
    const auto* out = log.entries[0].body.TryAs<std::shared_ptr<net::Msg1073>>();
    // Checks both that the body has the expected type and that the pointer in it is set, before it
    // is followed.
    ASSERT_TRUE(out && *out);
    const net::Msg1073& r = **out;
    EXPECT_EQ(r.minDropQuality, 4);
    EXPECT_EQ(r.settingValue, 7);
    EXPECT_EQ(r.firstPairA, 60);
    EXPECT_EQ(r.firstPairB, 70);
    EXPECT_EQ(r.flagOne, 0);
    EXPECT_EQ(r.flagTwo, 1);
    EXPECT_EQ(r.flagThree, 1);
    EXPECT_EQ(r.switchA, 1);
    EXPECT_EQ(r.secondPairA, 33);
    EXPECT_EQ(r.switchB, 0);
    EXPECT_EQ(r.secondPairB, 44);
    // The 99 was not stored, so the message built by Save leaves this field at 0.
    EXPECT_EQ(r.value9, 0);
}

}  // namespace
