// The own character without a server: its move reports as a walk goes on,
// the early stop near its target, MoveTo's reach test, the action routine's
// modes and its conversation partner, and the entity layer's keys, path
// search and basic entity.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/FacadeRecorders.h"
#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/Services.h"
#include "net/messages/Msg0151.h"
#include "scene/combat/CastPresentation.h"
#include "scene/combat/SkillRecords.h"
#include "scene/combat/SkillTargetState.h"
#include "scene/entity/BasicSceneEntity.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/EntityFactory.h"
#include "scene/entity/EntityNames.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/PlacedEntities.h"
#include "scene/entity/PlayerModelPreview.h"
#include "scene/entity/SceneLookups.h"
#include "scene/map/MapBounds.h"
#include "scene/player/PlayerHost.h"
#include "scene/services/SpriteSheetAnimator.h"
#include "scene/state/SceneState.h"
#include "ui/util/EntityRegistry.h"
#include "ui/util/WalkGrid.h"

namespace {

using engine::Vector2;
using scene::LocalPlayer;

// Takes the place of the game's host for the own character: questions are answered from public
// fields a test sets beforehand, and requests are only written down. Nothing is carried out, so
// after a walk or cast request the character stands where it stood, and a test reads what it asked
// for.
class Host : public scene::ILocalPlayerHost {
public:
    // Walk requests are kept apart from calls, so a test can compare calls as a whole without
    // listing the walks in between.
    std::vector<Vector2> walks;
    // One list for several kinds of request, so that comparing it whole also checks their order,
    // as with the caster's target being dropped before a cast.
    std::vector<std::string> calls;
    bool hold = false, autoPlay = false, special = false, inRange = false, navigates = false;
    int64_t selected = 0;
    int pickedCleared = 0;
    int32_t skill = 0, range = 0;
    bool Navigate(const scene::SceneEntity&) const override { return navigates; }
    int32_t SkillId() const override { return skill; }
    int32_t SkillRange() const override { return range; }
    // Sets no path on the character. A walk handed to the host therefore leaves IsMoving() false,
    // which is how the tests tell it from a straight walk the character starts itself.
    void WalkTo(float x, float y) override { walks.emplace_back(x, y); }
    bool AutoPlayHold() const override { return hold; }
    bool AutoPlayRunning() const override { return autoPlay; }
    void ScheduleAutoPlayGather(int32_t) override { calls.push_back("resume"); }
    // Stored and given back by SelectedTarget(), so a selection made through the host is seen by
    // whatever asks for it next.
    void SetSelectedTarget(int64_t id) override { selected = id; }
    int64_t SelectedTarget() const override { return selected; }
    // Reading clears the flag: the first question after a test sets it gets true, the next one
    // false. One pending special skill can thus not be taken twice.
    bool TakeSpecialPending() override { return std::exchange(special, false); }
    // The point itself is dropped. The entry differs from the plain "cast", so a test sees which
    // of the two requests was made.
    void SetCastTargetPoint(Vector2) override { calls.push_back("castAtPoint"); }
    void CastAt(const std::shared_ptr<scene::SceneEntity>&) override { calls.push_back("cast"); }
    void Talk(LocalPlayer&, int32_t id) override { calls.push_back("talk " + std::to_string(id)); }
    void EnsureBasicAttack() override { calls.push_back("basic attack"); }
    // Reads the entity's id through its data without a check, so an entity that gets here needs
    // its record set first.
    void ActOn(const std::shared_ptr<scene::SceneEntity>& e) override {
        calls.push_back("act on " + std::to_string(e->GetData()->EntityId));
    }
    void ClearCasterTarget() override { calls.push_back("caster target dropped"); }
    bool InSkillRange(Vector2) const override { return inRange; }
    void StampCastTime() override { calls.push_back("cast time"); }
    // Counted instead of listed in calls, so arrivals do not disturb the exact comparisons of that
    // list.
    void ClearPickedTarget() override { ++pickedCleared; }
};

// Keeps what the animator and the snapped moves were asked for.
class RecordingPlayer : public LocalPlayer {
public:
    // Each entry is a state with its mode, in the order asked for; whether the pose was forced is
    // not kept.
    std::vector<std::pair<int32_t, int32_t>> poses;
    std::vector<Vector2> snapped;
    // Records first and then runs the real method, so the player's own animation state still
    // changes as it would without the recording.
    void SetAnimState(int32_t state, int32_t mode, bool force) override {
        poses.emplace_back(state, mode);
        LocalPlayer::SetAnimState(state, mode, force);
    }
    // Unlike SetAnimState this does not call the base: the lunge is noted but not made, and the
    // player keeps its position.
    void MoveToPointAnimated(float x, float y, float, const std::string&, const std::string&) override {
        snapped.emplace_back(x, y);
    }
};

// The settings' effect switches and the camera shakes of the cast stage.
class Stage : public scene::ICastStage {
public:
    std::vector<std::pair<int32_t, float>> shakes;
    bool HideOwnEffects() const override { return true; }
    void ShakeCamera(int32_t amount, float time) override { shakes.emplace_back(amount, time); }
};

// Counts its interactions in place of doing anything, so a test can tell walking to a basic entity
// from using it.
class Partner : public scene::BasicSceneEntity {
public:
    int interactions = 0;
    void Interact() override { ++interactions; }
};

// Gives each test a spawned own character at (300, 300) on map 1001 with the recording host behind
// it. Much of the state involved is static and outlives a test, so it is set again in SetUp or
// dropped in TearDown; a test that changes other statics has to put them back itself.
class LocalPlayerTest : public ::testing::Test {
protected:
    // The order matters: the engine and scene state are reset first, then the own record is filled
    // and published, then the host is installed, and only then is the character spawned, so that
    // it finds all of them in place.
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        // Larger than any position the fixture's tests use, the farthest being x 950, so the map's
        // edge plays no part in their results.
        scene::MapBounds::mapRect = engine::Rect(0, 0, 3000, 3000);
        own_ = std::make_shared<framework::LocalPlayerData>();
        own_->EntityId = 7;
        own_->MapId = 1001;
        own_->MapX = 300;
        own_->MapY = 300;
        // The data manager, the character and the test share this one record. That is why a test
        // can write own_->MapId after the spawn and see the character behave as on the other map.
        framework::DataManager::Instance().LocalPlayer = own_;
        // A static that outlives the character; a leftover id would spoil the check on map 40001,
        // which expects it to be still 0.
        LocalPlayer::lastTargetId = 0;
        installed_ = std::make_unique<engine::ScopedService<scene::ILocalPlayerHost>>(&host_);
        player_ = &LocalPlayer::Spawn(own_);
    }
    // Takes things down from the outside in: the host service, the character, the registry, the
    // walk grid and the shared record, with the engine last, after whatever may still hold engine
    // objects.
    void TearDown() override {
        installed_.reset();
        LocalPlayer::ResetInstance();
        ui::EntityRegistry::ResetForTests();
        // Some tests leave a grid with cells of their own behind; it would otherwise decide the
        // next test's line and path checks.
        ui::WalkGrid::grid.reset();
        framework::DataManager::Instance().LocalPlayer.reset();
        engine::test::Shutdown();
    }
    // Makes a kind-264 entity whose KindText carries the tag; the talk tests expect the talk id to
    // come from that tag and not from the entity id, which is 90 for all partners. It is not added
    // to the registry, and the character's target holds it only weakly, so the caller must keep
    // the returned pointer.
    std::shared_ptr<Partner> PartnerAt(float x, float y, const char* tag) {
        auto p = std::make_shared<Partner>();
        auto d = std::make_shared<scene::BasicEntityData>();
        d->EntityId = 90;
        d->Kind = framework::EntityKind::Kind264;
        d->KindText = tag;
        d->MapX = int32_t(x);
        d->MapY = int32_t(y);
        p->SetEntityData(d);
        return p;
    }

    // Declared before installed_: members are destroyed in reverse order, so the service
    // registration ends before the host it points to.
    Host host_;
    std::unique_ptr<engine::ScopedService<scene::ILocalPlayerHost>> installed_;
    std::shared_ptr<framework::LocalPlayerData> own_;
    // Not owned. It points at the shared instance and is dead after LocalPlayer::ResetInstance(),
    // so a test that calls that may not use it afterwards.
    LocalPlayer* player_ = nullptr;
};

// Traces the counter behind the reports: the start sets 0, the step at 330 makes it 1, the one at
// 360 makes it 2, and the step at 390 finds 2, reports and falls back to 1.
TEST_F(LocalPlayerTest, ReportsAtTheStartAndEverySecondStep) {
    // Three points: the start report carries all three (state 0); the step
    // after the next is reported with what remains, then the end.
    player_->remainingPath = {Vector2(330, 300), Vector2(360, 300), Vector2(390, 300), Vector2(420, 300)};
    // An assertion and not an expectation, since nothing after it means anything without a step
    // under way.
    ASSERT_TRUE(player_->AdvanceWaypoint());
    player_->ReportPathStart(330, 300);
    // The report holds the start point and the next two. The fourth point, 420, is left out, so a
    // longer path is not sent whole at its start.
    EXPECT_EQ(player_->reportPoints, (std::vector<Vector2>{{330, 300}, {360, 300}, {390, 300}}));
    EXPECT_EQ(player_->reportState, 0);
    player_->ReportStep(330, 300);
    EXPECT_EQ(player_->reportState, 1) << "no report on the first step";
    player_->ReportStep(360, 300);
    EXPECT_EQ(player_->reportState, 2);
    player_->ReportStep(390, 300);
    EXPECT_EQ(player_->reportState, 1) << "reported at the second step";
    // Only the first point is compared: the report must begin at the step just taken and no longer
    // name 330 or 360.
    EXPECT_EQ(player_->reportPoints.front(), Vector2(390, 300));

    // The last step of a walk whose end was not reported closes it.
    player_->ClearPath();
    // Set by hand after ClearPath(), so the closing report does not depend on what clearing leaves
    // in these fields. With state 1 a step in the middle of a walk would only count up to 2, so
    // the report that follows comes from the walk's end.
    player_->endReported = false;
    player_->reportState = 1;
    player_->destination = Vector2(390, 300);
    player_->ReportStep(420, 300);
    // The closing report runs from the current step's destination, 390, to the point given, 420.
    EXPECT_EQ(player_->reportPoints, (std::vector<Vector2>{{390, 300}, {420, 300}}));
    EXPECT_EQ(player_->destination, Vector2(390, 300)) << "the step point stays";
}

// The character at 320 is 80 units from the partner at 400, inside the talk reach of 90, while its
// walk would lead on past the partner to 450 and 500.
TEST_F(LocalPlayerTest, ATargetWithinReachEndsTheWalkEarly) {
    auto partner = PartnerAt(400, 300, "801030012");
    player_->target = std::weak_ptr<scene::SceneEntity>(partner);
    player_->actionMode = LocalPlayer::kModeTalk;  // reach 90
    player_->remainingPath = {Vector2(500, 300)};
    player_->lookAhead = {Vector2(450, 300)};
    player_->destination = Vector2(330, 300);
    player_->SetMapPosition(320, 300);
    EXPECT_TRUE(player_->CheckEarlyStop());
    // The walk is closed at 330, the step already under way, and not at 320, where the character
    // is at that moment.
    EXPECT_EQ(player_->reportPoints, std::vector<Vector2>{Vector2(330, 300)});
    EXPECT_FALSE(player_->HasPath());
    // The id in the call is the partner's tag; its entity id, 90, does not appear.
    EXPECT_EQ(host_.calls, std::vector<std::string>{"talk 801030012"}) << "stopping within reach is arriving";
}

TEST_F(LocalPlayerTest, AnEarlyStopActsOnceAndOnlyWithinReach) {
    // A quest's talk target is a map point with the character's id; the
    // walk there stops three cells short and the talk runs at that step.
    struct Case {
        float x;
        // The expected answer. At 320 the distance to 400 is 80 and the walk stops; at 310 it is
        // exactly 90, which no longer counts as within reach.
        bool stops;
    } cases[] = {{320, true}, {310, false}};  // 80 and 90 from it: the reach is below 90
    for (const Case& c : cases) {
        host_.calls.clear();
        // Here the target is held by value, not as an entity: X and Y are the point to walk to,
        // and Second is the id handed to the talk.
        framework::IndexPair pair;
        pair.X = 400;
        pair.Y = 300;
        pair.Second = 3001;
        player_->target = pair;
        player_->actionMode = LocalPlayer::kModeTalk;
        player_->remainingPath = {Vector2(400, 300)};
        // The current step ends where the character already stands, so what lies ahead is only the
        // last stretch to 400.
        player_->destination = Vector2(c.x, 300);
        player_->SetMapPosition(c.x, 300);
        EXPECT_EQ(player_->CheckEarlyStop(), c.stops) << c.x;
        player_->Tick();  // the stopped walk does not arrive again
        // Covers the stop and the tick together: one talk in all when it stopped, and none from
        // 310, because a single tick does not bring the character to 400.
        EXPECT_EQ(host_.calls, c.stops ? std::vector<std::string>{"talk 3001"} : std::vector<std::string>{}) << c.x;
        player_->ClearPath();
    }
}

// The recording host never moves the character, so it stands at (300, 300) throughout, and each
// distance below is measured from there.
TEST_F(LocalPlayerTest, MoveToWalksOrActsByReach) {
    player_->MoveTo(Vector2(320, 300), LocalPlayer::kModeFollow);
    EXPECT_TRUE(host_.walks.empty()) << "mode 4 inside its reach stays";
    player_->MoveTo(Vector2(900, 300), LocalPlayer::kModeGround);
    EXPECT_EQ(host_.walks, std::vector<Vector2>{Vector2(900, 300)});
    // Two moves, two drops: the first counts although it asked for no walk. The entries are
    // counted, not compared whole, because other requests may stand among them.
    EXPECT_EQ(std::count(host_.calls.begin(), host_.calls.end(), "caster target dropped"), 2)
        << "every move starts without the skill caster's target";

    // A kind-264 entity has no reach: walked to, then its interaction on arrival.
    auto partner = PartnerAt(330, 300, "1");
    player_->SetTarget(partner);
    // 30 units away would be inside the talk reach, yet a walk to the entity's exact point is
    // asked for.
    EXPECT_EQ(host_.walks.back(), Vector2(330, 300));
    EXPECT_EQ(partner->interactions, 0);
    // Moves the partner onto the character, since the recorded walk did not take the character to
    // the partner.
    partner->SetMapPosition(300, 300);
    player_->SetTarget(partner);
    EXPECT_EQ(partner->interactions, 1) << "standing on it: at once";
    // Once the interaction has run the mode is cleared, so a later arrival does not repeat it.
    EXPECT_EQ(player_->actionMode, LocalPlayer::kModeNone);
}

// The movement entry by target, mode and reach: a monster the skill's
// tiles away with a clear line is walked to straight, one behind a wall is
// approached (mode 11); a cast on an entity the navigator finds a way to is
// an attack; within reach a walk under way ends where the character stands.
TEST_F(LocalPlayerTest, TheMovementEntryByModeReachAndLine) {
    // 40 by 40 cells of 30 units cover 1200 by 1200, enough for the farthest target at x 700. In
    // these grids 5 is open ground and 0 a wall, and cells are addressed row first.
    auto grid = std::make_shared<ui::WalkData>();
    grid->columns = grid->rows = 40;
    grid->cells.assign(40, std::vector<int32_t>(40, 5));
    // The service holds the same grid object, so the cells changed in the loop below take effect
    // without installing it again.
    ui::WalkGrid::grid = grid;
    auto monster = std::make_shared<scene::ActorEntity>();
    auto d = std::make_shared<scene::ActorData>();
    d->EntityId = 61;
    d->Kind = framework::EntityKind::Kind261;
    monster->SetEntityData(d);
    // The targets lie on both sides of the 272 limit: x 500 is 200 units away and may be walked to
    // straight, x 700 is 400 away and may not.
    host_.range = 1;  // reach 30, straight walks up to one tile (272)
    // This id returns in navigatorValue in the case where the navigator finds a way, which shows
    // that the cast's skill was remembered for it.
    host_.skill = 411000001;
    // modeAfter is the action mode the entry leaves. hostWalk means the walk was asked of the
    // host, straight that the character set off by itself; in every row exactly one of them is
    // true.
    struct Case {
        const char* what;
        float x;
        bool wall;
        int32_t mode;
        bool navigates;
        int32_t modeAfter;
        bool hostWalk, straight;
    } cases[] = {
        {"within the tiles, clear line: straight", 500, false, LocalPlayer::kModeAttack, false, 1, false, true},
        {"within the tiles behind a wall: approached", 500, true, LocalPlayer::kModeAttack, false, 11, true, false},
        {"beyond the tiles, clear line: walked", 700, false, LocalPlayer::kModeAttack, false, 1, true, false},
        {"a cast the navigator finds a way for", 500, false, LocalPlayer::kModeCast, true, 1, false, true},
        {"a cast without a way", 500, false, LocalPlayer::kModeCast, false, 2, true, false},
    };
    for (const Case& c : cases) {
        // Rewrites the column in all rows on every pass, so the second case's wall is gone again
        // for the third. Column 13 is 390 / 30.
        for (auto& row : grid->cells) row[13] = c.wall ? 0 : 5;  // x 390-419 between 300 and the target
        host_.walks.clear();
        host_.navigates = c.navigates;
        // A straight walk from the case before would leave these set, and the checks on IsMoving()
        // and navigatorValue would then pass or fail for the wrong case.
        player_->navigatorValue = 0;
        player_->ClearPath();
        player_->moving = false;
        player_->SetMapPosition(300, 300);
        monster->SetMapPosition(c.x, 300);
        player_->MoveTo(std::weak_ptr<scene::SceneEntity>(monster), c.mode);
        EXPECT_EQ(player_->actionMode, c.modeAfter) << c.what;
        EXPECT_EQ(host_.walks.size(), c.hostWalk ? 1u : 0u) << c.what;
        EXPECT_EQ(player_->IsMoving(), c.straight) << c.what;
        EXPECT_EQ(player_->navigatorValue, c.navigates ? 411000001 : 0) << c.what;
        // The target's position is noted in all five cases, whichever way the approach is made.
        EXPECT_EQ(player_->targetPoint, Vector2(c.x, 300)) << c.what;
    }

    // Within reach while walking: the walk ends where the character stands and it acts.
    host_.calls.clear();
    // 20 units away, inside the reach of 30. The path set next is what makes this a walk under
    // way, the thing to be ended before acting.
    monster->SetMapPosition(320, 300);
    player_->remainingPath = {Vector2(600, 300)};
    player_->MoveTo(std::weak_ptr<scene::SceneEntity>(monster), LocalPlayer::kModeAttack);
    // The path to 600 is replaced by a single point, the character's own position.
    EXPECT_EQ(player_->pointList, std::vector<Vector2>{Vector2(300, 300)});
    EXPECT_EQ(host_.calls, (std::vector<std::string>{"caster target dropped", "cast"}))
        << "the move drops the caster's old target before the cast";
}

// The target actor has the own character as its move listener: a followed
// entity's step walks it after it, the target's death releases it; a
// cleared target is no longer heard.
TEST_F(LocalPlayerTest, TheTargetActorTellsItsMovesAndItsDeath) {
    // The test keeps the actor alive through this pointer; the character is handed only a weak
    // one.
    auto actor = std::make_shared<scene::ActorEntity>();
    auto d = std::make_shared<scene::ActorData>();
    d->EntityId = 62;
    d->Kind = framework::EntityKind::Kind257;
    d->hp = 10;
    actor->SetEntityData(d);
    actor->SetMapPosition(900, 300);
    player_->MoveTo(std::weak_ptr<scene::SceneEntity>(actor), LocalPlayer::kModeFollow);
    player_->MoveTo(std::weak_ptr<scene::SceneEntity>(actor), LocalPlayer::kModeFollow);
    // MoveTo puts the character on the actor's list of listeners. A second move to the same actor
    // must not add it again, or each step would be answered twice; both moves still ask for their
    // walk.
    ASSERT_EQ(actor->moveListeners.size(), 1u) << "listed once";
    EXPECT_EQ(host_.walks.size(), 2u);
    actor->SetMapPosition(950, 300);
    // Called by hand in place of the actor's own walking, after its position has been changed,
    // because the follower reads the new point from the actor.
    actor->NotifyMoved();
    EXPECT_EQ(host_.walks.back(), Vector2(950, 300)) << "the follow mode walks after it";

    player_->MoveTo(std::weak_ptr<scene::SceneEntity>(actor), LocalPlayer::kModeGo);
    // Counted after the MoveTo, so that a walk asked for by the move itself is not taken for an
    // answer to NotifyMoved().
    const std::size_t walks = host_.walks.size();
    actor->NotifyMoved();
    EXPECT_EQ(host_.walks.size(), walks) << "another mode keeps its walk";
    // The moves above each added the same entry; without clearing, the one caused by the death
    // could not be told apart.
    host_.calls.clear();
    actor->Die();
    EXPECT_TRUE(std::holds_alternative<std::monostate>(player_->target));
    EXPECT_EQ(host_.calls, std::vector<std::string>{"caster target dropped"});

    auto other = std::make_shared<scene::ActorEntity>();
    // A copy of the record, because both actors would otherwise share one and changing the id
    // would rename the first as well.
    auto e = std::make_shared<scene::ActorData>(*d);
    e->EntityId = 63;
    other->SetEntityData(e);
    other->SetMapPosition(900, 300);
    player_->MoveTo(std::weak_ptr<scene::SceneEntity>(other), LocalPlayer::kModeGo);
    player_->ClearTarget();
    // Clearing must also take the character off the actor's list: the actor lives on and would go
    // on telling its moves to someone who no longer targets it.
    EXPECT_TRUE(other->moveListeners.empty());
}

TEST_F(LocalPlayerTest, ActionModesAndTheConversationPartner) {
    auto partner = PartnerAt(330, 300, "801030012");
    player_->target = std::weak_ptr<scene::SceneEntity>(partner);

    // The mode is left as it was while the hold is set, so the same action can be tried again once
    // the hold ends.
    player_->actionMode = LocalPlayer::kModeResume;
    host_.hold = true;
    player_->PerformAction();
    EXPECT_TRUE(host_.calls.empty()) << "mode 12 waits while the hold is set";
    EXPECT_EQ(player_->actionMode, LocalPlayer::kModeResume);

    // The partner is a basic entity, not an actor. With the special skill pending the plain "cast"
    // is therefore still expected, and no "castAtPoint" before it.
    host_.autoPlay = true;
    host_.special = true;
    player_->actionMode = LocalPlayer::kModeAttack;
    player_->PerformAction();
    EXPECT_EQ(host_.calls, std::vector<std::string>{"cast"}) << "the special skill needs an actor target";
    // An attack turns into the cast mode as it is carried out.
    EXPECT_EQ(player_->actionMode, LocalPlayer::kModeCast);

    host_.calls.clear();
    player_->actionMode = LocalPlayer::kModeTalk;
    player_->PerformAction();
    EXPECT_EQ(host_.calls, std::vector<std::string>{"talk 801030012"});
    // Talking also selects the partner, under its talk id and not under its entity id.
    EXPECT_EQ(host_.selected, 801030012);

    // A tag from the server that is no number names no one, and throws nothing.
    for (const char* tag : {"npc", "", "99999999999", "12x"}) {
        // The tags fail in different ways: letters only, a number beyond the largest 32-bit value,
        // 2147483647, and digits followed by a letter. A parser that stops at the first bad
        // character would wrongly return 12 for the last.
        partner->GetData()->KindText = tag;
        EXPECT_EQ(player_->TalkTargetId(), std::nullopt) << tag;
    }
    // With a map point as target no text is parsed; Second is the id as it stands.
    framework::IndexPair pair;
    pair.Second = 803040101;
    player_->target = pair;
    EXPECT_EQ(player_->TalkTargetId(), 803040101);
}

// The refusal is complete: neither the remembered id nor the selected entity changes. On the
// fixture's map 1001 the same kind of entity is accepted, as the test of selection by kind shows.
TEST_F(LocalPlayerTest, OnMap40001OtherPlayersAreNoTarget) {
    own_->MapId = 40001;
    auto other = std::make_shared<scene::PlayerEntity>();
    auto d = std::make_shared<framework::PlayerData>();
    d->EntityId = 33;
    d->Kind = framework::EntityKind::Kind259;
    other->SetEntityData(d);
    player_->SetTarget(other);
    EXPECT_EQ(LocalPlayer::lastTargetId, 0);
    EXPECT_TRUE(player_->selectedEntity.expired());
}

TEST_F(LocalPlayerTest, CanPlayerActHonoursTheSceneHolds) {
    // The starting point: with no hold set the answer is yes. Each hold is then raised alone and
    // lowered before the next, so each no is owed to that one hold; one left standing would let
    // the later checks pass without testing anything.
    EXPECT_TRUE(scene::SceneLookups::CanPlayerAct());
    scene::SceneLookups::leaping = true;
    EXPECT_FALSE(scene::SceneLookups::CanPlayerAct());
    scene::SceneLookups::leaping = false;
    scene::SceneState::InputBlocked = true;
    EXPECT_FALSE(scene::SceneLookups::CanPlayerAct()) << "a scripted sequence holds the scene";
    scene::SceneState::InputBlocked = false;
    scene::SceneLookups::StoryLock = true;
    EXPECT_FALSE(scene::SceneLookups::CanPlayerAct()) << "the introductory story runs";
    scene::SceneLookups::StoryLock = false;
    ui::EntityRegistry::actionBlock = true;
    EXPECT_FALSE(scene::SceneLookups::CanPlayerAct()) << "the registry hides every entity";
    EXPECT_FALSE(player_->CanPlayerAct()) << "the own character asks the same";
    ui::EntityRegistry::actionBlock = false;
    // Has to be the last step, because player_ no longer points to a living character after it.
    LocalPlayer::ResetInstance();
    EXPECT_FALSE(scene::SceneLookups::CanPlayerAct()) << "no own character yet";
}

TEST(SceneLookupsTest, KeysAndCategories) {
    // The category is the kind divided by 256: 263 gives 1 with 7 left over, 2049 gives 8 with 1
    // left over, and the negative -512 gives exactly -2.
    EXPECT_EQ(scene::SceneLookups::Category(263), 1);
    EXPECT_EQ(scene::SceneLookups::Category(2049), 8);
    EXPECT_EQ(scene::SceneLookups::Category(-512), -2);
    // The key is category, separator, id. The separator is taken from the shared constant, so the
    // test holds if its text changes.
    EXPECT_EQ(scene::SceneLookups::EntityKey(1, 5), std::string("1") + scene::entity_names::kServerSeparator + "5");
}

// Cells are 30 units wide and path points are their centres, so cell n lies at 30 * n + 15: 45 is
// cell 1, 165 cell 5 and 255 cell 8.
TEST(SceneLookupsTest, PathsOverTheWalkGrid) {
    auto grid = std::make_shared<ui::WalkData>();
    grid->columns = grid->rows = 10;
    grid->cells.assign(10, std::vector<int32_t>(10, 5));
    // Rows 0 to 8 of column 5 are closed, so row 9 is the one way across; its centre is the point
    // (165, 285) looked for below.
    for (int y = 0; y < 9; ++y) grid->cells[std::size_t(y)][5] = 0;  // a wall with a gap at the bottom
    grid->cells[2][8] = 0;                                           // a blocked target cell
    ui::WalkGrid::grid = grid;

    // Start and target in the same place give no path at all, not a path of one point.
    EXPECT_EQ(scene::SceneLookups::FindPath(45, 45, 45, 45), std::nullopt);
    auto path = scene::SceneLookups::FindPath(45, 45, 255, 45);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->front(), Vector2(45, 45));
    EXPECT_EQ(path->back(), Vector2(255, 45));
    bool throughGap = false;
    for (const Vector2& p : *path) throughGap = throughGap || (p.x == 165 && p.y == 285);
    EXPECT_TRUE(throughGap) << "around the wall";

    // Starts at column 6, already right of the wall, so only the blocked target in column 8 is
    // tested. Its four side neighbours are equally near; the one expected, column 7 at x 225, is
    // on the side of the start.
    path = scene::SceneLookups::FindPath(195, 75, 255, 75);
    ASSERT_TRUE(path);
    EXPECT_EQ(path->back(), Vector2(225, 75)) << "the blocked target moves to the nearest walkable cell";

    // Closes row 9 too. The request that found its way round before now has none, and the answer
    // is empty, not a path leading part of the way.
    for (auto& row : grid->cells) row[5] = 0;  // no gap
    EXPECT_EQ(scene::SceneLookups::FindPath(45, 45, 255, 45), std::nullopt);
    // There is no fixture here to clear the static grid.
    ui::WalkGrid::grid.reset();
}

// The entity accepts a plain record, but GetBasicData() answers null for it, so callers have to
// check before using the result. Only a record of the basic type is handed out.
TEST(BasicEntityTest, NoTicksAndOnlyItsOwnRecord) {
    engine::test::Reset();
    auto basic = std::make_shared<scene::BasicSceneEntity>();
    basic->Init(std::make_shared<framework::EntityData>());
    EXPECT_EQ(basic->GetBasicData(), nullptr);
    basic->SetEntityData(std::make_shared<scene::BasicEntityData>());
    EXPECT_NE(basic->GetBasicData(), nullptr);
    engine::test::Shutdown();
}

}  // namespace

namespace {

TEST(PlacedEntitiesTest, MarkerFramesAndModelRotations) {
    // The numbers fit one frame's size in tens without a fraction: 256 / 4 is 64 and gives 6
    // across, 64 / 3 is about 21 and gives 2 along the third axis. The middle value stays 1.
    EXPECT_EQ(scene::PlacedMarkerEntity::FrameScale(256, 64, 4, 3), engine::Vector3(6, 1, 2));
    EXPECT_EQ(scene::PlacedMarkerEntity::FrameScale(128, 96, 4, 3), engine::Vector3(3, 1, 3));
    // A sheet with no columns and rows gives a scale of zero instead of a division by zero.
    EXPECT_EQ(scene::PlacedMarkerEntity::FrameScale(128, 96, 0, 0), engine::Vector3(0, 1, 0));

    // Three steps of precedence on one record: no offset gives the half turn about the third axis,
    // an offset replaces it, and ConfigFlag overrides the offset, which is still set when the last
    // check runs.
    scene::PlacedObjectData d;
    EXPECT_EQ(scene::PlacedModelEntity::CloneRotation(d), engine::Vector3(0, 0, 180));
    d.Offset = engine::Vector3(10, 20, 30);
    EXPECT_EQ(scene::PlacedModelEntity::CloneRotation(d), engine::Vector3(10, 20, 30));
    d.ConfigFlag = true;
    EXPECT_EQ(scene::PlacedModelEntity::CloneRotation(d), engine::Vector3(-25, 0, 180));
}

// A marker's plane steps through its sheet: rows, columns and frames per
// second from its record.
TEST(PlacedEntitiesTest, AMarkerAnimatesItsSheet) {
    engine::test::Reset();
    auto marker = std::make_shared<scene::PlacedMarkerEntity>();
    auto d = std::make_shared<scene::PlacedMarkerData>();
    d->EntityId = 2;
    d->ModelName = "marker_sheet";
    // Three different numbers, so that mixing up rows, columns and speed would show.
    d->valueA = 3;
    d->valueB = 4;
    d->valueC = 5;
    marker->SetEntityData(d);
    // Called directly, so the plane and its animator are there at once and no frames have to be
    // run first.
    marker->BuildMarker();
    ASSERT_TRUE(marker->modelObject);
    auto animator = marker->modelObject->GetComponent<scene::SpriteSheetAnimator>();
    ASSERT_TRUE(animator);
    EXPECT_EQ(animator->rows, 3);
    EXPECT_EQ(animator->columns, 4);
    EXPECT_EQ(animator->framesPerSecond, 5);
    marker->Destroy();
    engine::test::Shutdown();
}

TEST(PlacedEntitiesTest, TheRegistryMakesEachClassAndPlacedKindsDoNotTick) {
    engine::test::Reset();
    for (auto kind : {ui::EntityClass::Player, ui::EntityClass::Actor, ui::EntityClass::ActorAlt,
                      ui::EntityClass::PlacedActor, ui::EntityClass::PlacedModel, ui::EntityClass::Basic,
                      ui::EntityClass::PlacedMarker, ui::EntityClass::DropItem, ui::EntityClass::Entity})
        EXPECT_NE(scene::EntityFactory::Create(kind), nullptr) << int(kind);

    // The cast is not checked at run time; it relies on the factory making a PlacedActorEntity for
    // this class.
    auto placed =
        std::static_pointer_cast<scene::PlacedActorEntity>(scene::EntityFactory::Create(ui::EntityClass::PlacedActor));
    auto d = std::make_shared<scene::ActorData>();
    d->hp = 10;
    placed->Init(d);
    // A path and the moving flag are what would carry a ticking actor toward (500, 500). With both
    // set, an unchanged position after ten frames shows that no tick ran.
    placed->remainingPath = {Vector2(500, 500)};
    placed->moving = true;
    const Vector2 before = placed->GetPosition();
    for (int i = 0; i < 10; ++i) scene::test::StepScene();
    EXPECT_EQ(placed->GetPosition(), before) << "no per-frame tick";
    engine::test::Shutdown();
}

}  // namespace

namespace {

TEST_F(LocalPlayerTest, SceneryHidesTheOwnCharacterForAMoment) {
    support::NotificationRecorder log({scene::entity_names::kSceneryUsed.Name()});
    auto scenery = std::make_shared<scene::PlacedSceneryEntity>();
    auto d = std::make_shared<scene::PlacedSceneryData>();
    d->EntityId = 80;
    d->sceneryIndex = 42;
    scenery->SetEntityData(d);

    // There is no model yet, so the tap cannot be carried out. It stays pending in busy, and the
    // second call, with the model in place, completes it and clears the flag.
    scenery->OnInteract();
    EXPECT_TRUE(scenery->busy) << "a tap before the model is kept";
    scenery->modelObject = engine::GameObject::Create("scenery");
    // The part is found by its name below the model. It starts hidden, so that seeing it active
    // later proves the tap switched it on.
    auto occupied = engine::GameObject::Create(scene::entity_names::kSceneryOccupiedPart);
    occupied->transform()->SetParent(scenery->modelObject->transform(), false);
    occupied->SetActive(false);
    scenery->OnInteract();
    EXPECT_FALSE(scenery->busy);
    EXPECT_TRUE(occupied->activeSelf());
    EXPECT_FALSE(player_->rootObject->activeSelf());
    for (int i = 0; i < 61; ++i) scene::test::StepScene();
    // Asserted first because the next line dereferences the result.
    ASSERT_NE(log.Last<int32_t>(scene::entity_names::kSceneryUsed.Name()), nullptr);
    EXPECT_EQ(*log.Last<int32_t>(scene::entity_names::kSceneryUsed.Name()), 42);
    // Two separate moments: after 61 steps the value has been posted but the character is still
    // hidden, and after 40 more, 101 in all, it is back.
    EXPECT_FALSE(player_->rootObject->activeSelf());
    for (int i = 0; i < 40; ++i) scene::test::StepScene();
    EXPECT_TRUE(player_->rootObject->activeSelf()) << "back after 100 ticks";

    // On map 30501 a tap only posts the value; hidden scenery does nothing.
    log.entries.clear();
    // The scenery reads the map from the shared own record, so changing it here is enough.
    own_->MapId = 30501;
    scenery->OnInteract();
    EXPECT_EQ(log.entries.size(), 1u);
    EXPECT_TRUE(player_->rootObject->activeSelf());
    // A static switch for all scenery. The count staying at 1 shows that a tap on hidden scenery
    // does not even post its value, and the switch must be set back for later tests.
    scene::PlacedSceneryEntity::visible = false;
    scenery->OnInteract();
    EXPECT_EQ(log.entries.size(), 1u);
    scene::PlacedSceneryEntity::visible = true;
    scenery->Destroy();
}

}  // namespace

namespace {

TEST(SurroundingsTest, RegionsByShape) {
    scene::PlacedObjectData circle;
    // Shape 1 is the circle. (105, 105) lies about 7.07 from the centre and is inside the radius
    // of 10; (110, 100) lies exactly 10 away and is not.
    circle.shape = 1;
    circle.MapX = 100;
    circle.MapY = 100;
    circle.radius = 10;
    EXPECT_TRUE(LocalPlayer::RegionContains(circle, Vector2(105, 105)));
    EXPECT_FALSE(LocalPlayer::RegionContains(circle, Vector2(110, 100))) << "exactly on the radius: outside";
    scene::PlacedObjectData rect;
    // A region whose shape is left at its default is the rectangle between two corners, here (0,
    // 0) and (50, 40), so x 60 falls outside.
    rect.MapX = 0;
    rect.MapY = 0;
    rect.secondX = 50;
    rect.secondY = 40;
    EXPECT_TRUE(LocalPlayer::RegionContains(rect, Vector2(25, 20)));
    EXPECT_FALSE(LocalPlayer::RegionContains(rect, Vector2(60, 20)));
    // Both corners now coincide, and even that very point is not contained.
    rect.secondX = rect.MapX;
    rect.secondY = rect.MapY;
    EXPECT_FALSE(LocalPlayer::RegionContains(rect, Vector2(0, 0))) << "an empty rectangle holds nothing";
}

// Arming keeps a character that is already beside a scenery from being taken in at once: it has to
// be out of reach first and then come back. The check runs three times, at 95, 96 and 95 units,
// and acts only on the third.
TEST_F(LocalPlayerTest, ASceneryTakesTheCharacterInOnlyWhileArmed) {
    auto record = std::make_shared<scene::PlacedSceneryData>();
    record->EntityId = 81;
    record->MapX = 395;  // 95 units from the own character at (300, 300)
    record->MapY = 300;
    auto scenery = std::make_shared<scene::PlacedSceneryEntity>();
    // The entity, the surroundings list and the test share this record, so changing its MapX below
    // moves the scenery for all of them.
    scenery->Init(record);
    ui::EntityRegistry::Add(scenery);
    scene::MapSurroundings::scenery = {record};
    // A static, set here because an earlier test may have left it armed.
    LocalPlayer::sceneryArmed = false;
    player_->CheckSceneryProximity();
    EXPECT_FALSE(scenery->busy) << "not armed: nothing";
    record->MapX = 396;
    player_->CheckSceneryProximity();
    EXPECT_TRUE(LocalPlayer::sceneryArmed) << "out of reach: armed";
    record->MapX = 395;
    player_->CheckSceneryProximity();
    EXPECT_TRUE(scenery->busy) << "within 95 units (model not there yet: kept)";
    // The fixture does not clear this list, and a later test's character would meet the scenery in
    // it.
    scene::MapSurroundings::scenery.clear();
}

TEST_F(LocalPlayerTest, AFailedScreenEffectLoadDoesNotBlockLaterOnes) {
    framework::SceneMath::MapIdText = "1001";
    auto region = std::make_shared<scene::PlacedObjectData>();
    region->shape = 1;
    region->MapX = 300;
    region->MapY = 300;
    // The circle is centred on the character's own position, so the region applies for the whole
    // test and stays in force after the load has failed.
    region->radius = 50;
    region->ModelName = "no_such_effect";
    scene::MapSurroundings::effectRegions = {region};
    player_->UpdateScreenEffect();
    EXPECT_TRUE(player_->screenEffectLoading);
    // The limit of 200 steps makes a flag that is never cleared fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 200 && player_->screenEffectLoading; ++i) scene::test::StepScene();
    EXPECT_FALSE(player_->screenEffectLoading) << "the failure cleared the flag";
    player_->UpdateScreenEffect();
    // The character is still inside the same region, so without a memory of the failure this
    // second call would start the load again.
    EXPECT_FALSE(player_->screenEffectLoading) << "the failed region is not asked for at every step";
    framework::SceneMath::MapIdText = "2001";
    scene::MapSurroundings::effectRegions.clear();
}

}  // namespace

namespace {

TEST_F(LocalPlayerTest, TheOwnCompanionFollowsTheReportedWalkAndHaltsNearItsOwner) {
    auto companion = std::make_shared<scene::LinkedActorEntity>();
    auto d = std::make_shared<scene::LinkedActorData>();
    d->EntityId = 500;
    d->speed = 1;
    d->MapX = 100;
    d->MapY = 300;
    companion->Init(d);
    // Linked to the own character: its owner, one of its followers, carried.
    for (int i = 0; i < 2; ++i) player_->LinkCompanion(companion);
    // The link is held from both sides: the companion knows its owner, and the owner lists it as a
    // follower and as its attached object. The end of the test checks that all of this is undone.
    EXPECT_EQ(companion->GetOwner(), std::static_pointer_cast<scene::ActorEntity>(LocalPlayer::Shared()));
    EXPECT_TRUE(player_->HasFollower(companion.get()));
    EXPECT_EQ(player_->followers.size(), 1u) << "linked twice, followed once";
    EXPECT_EQ(player_->GetAttachedObject(), companion);

    support::NotificationRecorder log({scene::entity_names::kCompanionWalk});
    // The report's points are the own character's last two: nothing to walk.
    LocalPlayer::lastPath = {Vector2(330, 300), Vector2(360, 300)};
    // The companion leaves out the last two points of a walk. Of these two none remains, so it
    // neither moves nor posts, but the report still counts as handled and its flag is cleared.
    LocalPlayer::lastReportedPoints = {Vector2(330, 300), Vector2(360, 300)};
    LocalPlayer::moveReported = true;
    companion->FollowReportedWalk();
    EXPECT_FALSE(companion->moving);
    EXPECT_TRUE(log.entries.empty());
    EXPECT_FALSE(LocalPlayer::moveReported);

    // With three points one is left after dropping two, so the companion sets out for (330, 300).
    LocalPlayer::lastPath = {Vector2(330, 300), Vector2(360, 300), Vector2(390, 300)};
    LocalPlayer::lastReportedPoints = {Vector2(330, 300), Vector2(360, 300), Vector2(390, 300)};
    // Has to be raised again, as the call before used it up.
    LocalPlayer::moveReported = true;
    companion->FollowReportedWalk();
    EXPECT_TRUE(companion->moving) << "two points short of the own character's end";
    EXPECT_EQ(log.entries.size(), 1u);

    // The limit is 150 and not included: 300 - 151 is 149 and halts the companion, 300 - 150 is
    // 150 and does not.
    companion->SetMapPosition(151, 300);  // 149 units from (300, 300)
    companion->CheckCatchUp();
    EXPECT_FALSE(companion->moving) << "caught up";
    // Set by hand, because the check before has just ended the walk.
    companion->moving = true;
    companion->SetMapPosition(150, 300);
    companion->CheckCatchUp();
    EXPECT_TRUE(companion->moving) << "150 units: walks on";
    companion->Destroy();
    EXPECT_FALSE(player_->HasFollower(companion.get()));
    EXPECT_FALSE(player_->GetAttachedObject()) << "the owner carries no companion that is gone";
    // Statics of the own character that the fixture does not reset.
    LocalPlayer::lastPath.clear();
    LocalPlayer::lastReportedPoints.clear();
}

}  // namespace

namespace {

// Receives the preview's callback. The slot is built from its address, so it has to outlive the
// preview; the test declares it first for that reason to hold.
class ReadyCount {
public:
    int calls = 0;
    void OnReady() { ++calls; }
};

TEST(PlayerPreviewTest, PlacedUnderItsParentOnceReadyAndGoneWithoutOne) {
    engine::test::Reset();
    auto parent = engine::GameObject::Create("window");
    // A layer other than the default 0, so that finding it on the model shows it was passed down
    // from the parent.
    parent->SetLayer(5);
    ReadyCount count;
    scene::PlayerModelPreview preview;
    auto data = std::make_shared<framework::PlayerData>();
    data->EntityId = 1234;
    preview.Build(parent.get(), data, scene::PreviewSlot(&count, &ReadyCount::OnReady), 0, -100, 0, 0, 180, 0, 120);
    // A model shown in a window must not count as a player standing in the scene.
    EXPECT_FALSE(data->InScene);
    auto first = preview.entity->rootObject;
    ASSERT_TRUE(first);
    // Added before the model is reported ready, because that is the moment the layer is handed to
    // the parts below the root.
    auto mesh = engine::GameObject::Create("mesh");
    mesh->transform()->SetParent(first->transform(), false);
    // Called by hand, in place of waiting for a model to load.
    preview.OnModelReady();
    EXPECT_TRUE(preview.built);
    EXPECT_EQ(count.calls, 1);
    EXPECT_EQ(first->transform()->parent(), parent->transform());
    EXPECT_EQ(first->layer(), 5);
    EXPECT_EQ(mesh->layer(), 5) << "the model's parts are drawn by the window's camera too";
    EXPECT_EQ(first->transform()->localScale(), engine::Vector3(120, 120, 120));
    // A second report of the same model must leave the callback alone, or the window would be told
    // twice.
    preview.OnModelReady();
    EXPECT_EQ(count.calls, 1) << "told once";

    // A second build destroys the first model first.
    preview.Build(parent.get(), data, nullptr, 0, 0, 0, 0, 0, 0, 1);
    // The variable still holds its handle, but a handle tests false once its object has been
    // destroyed.
    EXPECT_FALSE(first);
    preview.OnModelReady();
    EXPECT_TRUE(preview.built) << "no callback: placed all the same";

    // A model back under the entity container, its window gone, is dropped by a re-attach.
    preview.entity->rootObject->transform()->SetParent(scene::SceneLookups::FindEntityParent()->transform(), false);
    // The model was moved out from under the window first, so destroying the window does not take
    // it along and the drop below is the work of Reattach().
    engine::Object::DestroyImmediate(parent.get());
    preview.Reattach();
    EXPECT_FALSE(preview.entity->rootObject);
    preview.Destroy();
    engine::test::Shutdown();
}

}  // namespace

namespace {

// Writes down each part switch and does not pass it on, so the player needs no model and is never
// spawned.
class PartCounter : public LocalPlayer {
public:
    std::vector<std::pair<int32_t, bool>> parts;
    void ShowPart(int32_t part, bool show) override { parts.emplace_back(part, show); }
};

// The settings' own-character hide option (position 11).
class OwnHideOption : public scene::IPlayerHost {
public:
    bool hidden = false;
    // Says yes for position 11 alone, so a player that asked for another position would hide
    // nothing and fail the test.
    bool HideOption(int32_t position) const override { return position == 11 && hidden; }
};

TEST(OwnPartsTest, TheHideOptionSwitchesSixPartsOncePerChange) {
    engine::test::Reset();
    OwnHideOption settings;
    engine::ScopedService<scene::IPlayerHost> installed(&settings);
    PartCounter player;
    settings.hidden = true;
    player.ApplyOwnPartsSetting();
    // The setting has not changed since the first call, so this one must add nothing: the list
    // stays at six entries, and part 3 is not among them.
    player.ApplyOwnPartsSetting();
    EXPECT_EQ(player.parts, (std::vector<std::pair<int32_t, bool>>{
                                {1, false}, {2, false}, {4, false}, {5, false}, {6, false}, {7, false}}));
    settings.hidden = false;
    player.ApplyOwnPartsSetting();
    // Showing again switches the same number of parts, six and six making 12, and the last entry
    // now carries true.
    EXPECT_EQ(player.parts.size(), 12u);
    EXPECT_TRUE(player.parts.back().second);
    engine::test::Shutdown();
}

}  // namespace

namespace {

// What a tap or a feature's choice of an entity does, by the entity's kind:
// the selection moves to it (the old one is deselected), the HUD hears of
// characters, monsters and companions, and the entity is talked to, asked
// for its map point, used, or left to the path helper's attack decision.
TEST_F(LocalPlayerTest, ATargetIsSelectedAndActedOnByItsKind) {
    support::NotificationRecorder log({scene::entity_names::kTargetSelected});
    using K = framework::EntityKind;
    // selectedTarget, notified and pathHelper are independent answers for one kind, and mode is
    // the action mode afterwards. All rows use the same entity class, so differences between them
    // come from the kind in the record.
    struct Case {
        const char* what;
        int32_t kind;
        bool selectedTarget, notified, pathHelper;
        int32_t mode;
    } cases[] = {
        {"a non-player character is talked to", K::Kind257, true, true, false, LocalPlayer::kModeTalk},
        {"a monster goes to the path helper", K::Kind261, true, true, true, LocalPlayer::kModeNone},
        {"a companion too", K::Kind263, true, true, true, LocalPlayer::kModeNone},
        {"another player, without the HUD", K::Kind259, true, false, true, LocalPlayer::kModeNone},
        {"a configured entity is no selected target", K::Kind2049, false, false, false, LocalPlayer::kModeMapPoint},
        {"a basic entity is used", K::Kind264, true, false, false, LocalPlayer::kModeBasic},
    };
    std::shared_ptr<scene::ActorEntity> previous;
    // Raised before use, so the first entity is 501. Each gets its own id, which keeps them apart
    // in the registry and in the host's selection.
    int64_t id = 500;
    for (const Case& c : cases) {
        auto entity = std::make_shared<scene::ActorEntity>();
        auto d = std::make_shared<scene::ActorData>();
        d->EntityId = ++id;
        d->Kind = c.kind;
        // 600 units away, outside the talk reach, so the chosen mode is still there to be checked
        // and has not been used up by acting at once.
        d->MapX = 900;
        d->MapY = 300;
        entity->SetEntityData(d);
        ui::EntityRegistry::Add(entity);
        const int64_t before = previous ? previous->GetData()->EntityId : 0;
        if (previous) previous->SetSelected(true);
        // Starts each case with the previous entity selected. The configured entity leaves that id
        // in place, which is what its row expects.
        host_.selected = before;
        host_.calls.clear();
        log.entries.clear();
        // Cleared, so that a mode left from the case before cannot pass for one set by this
        // choice.
        player_->actionMode = LocalPlayer::kModeNone;

        player_->SetTarget(entity);
        EXPECT_EQ(host_.selected, c.selectedTarget ? id : before) << c.what;
        // Holds for the configured entity too: the old target loses its mark even when the new one
        // does not become the selected target.
        if (previous) EXPECT_FALSE(previous->IsSelected()) << c.what << ": the old target is deselected";
        EXPECT_EQ(log.entries.size(), c.notified ? 1u : 0u) << c.what;
        if (c.notified && !log.entries.empty())
            EXPECT_EQ(log.entries[0].body.TryAs<std::shared_ptr<framework::EntityData>>()->get(), d.get()) << c.what;
        const std::vector<std::string> decided = {"basic attack", "act on " + std::to_string(id)};
        // Compared as a yes or no: the path helper's rows need exactly these two calls in this
        // order, the others may have any list but this one.
        EXPECT_EQ(host_.calls == decided, c.pathHelper) << c.what;
        EXPECT_EQ(player_->actionMode, c.mode) << c.what;
        previous = entity;
    }
}

// The own walk runs in the player's run pose with the trail on and ends in
// its idle pose with the trail off, riding in the ridden mode; a set state
// value or a held character keeps the run pose off.
TEST_F(LocalPlayerTest, TheOwnWalkRunsAndIdlesInThePlayersPoses) {
    struct Case {
        const char* what;
        bool riding;
        int32_t stateValue;
        bool held;
        bool runs;
        std::pair<int32_t, int32_t> idle;
    } cases[] = {
        {"a plain walk", false, 0, false, true, {0, 1}},
        {"a ridden walk idles ridden", true, 0, false, true, {0, 2}},
        {"a state value keeps the run pose off", false, 1, false, false, {0, 1}},
        {"a held character does not run", false, 0, true, false, {0, 1}},
    };
    for (const Case& c : cases) {
        // Made anew for each case and not through Spawn(), so the root and the starting position
        // have to be set up here.
        auto player = std::make_shared<RecordingPlayer>();
        player->SetEntityData(own_);
        player->EnsureRoot();
        player->PlaceAt(300, 300);
        player->riding = c.riding;
        player->blocked = c.held;
        own_->Field12 = c.stateValue;
        // Drops the poses from the setting up, so that what follows was asked for by SetPath().
        player->poses.clear();

        player->SetPath({Vector2(330, 300)});
        ASSERT_TRUE(player->moving) << c.what;
        EXPECT_EQ(player->trailOn, c.runs) << c.what;
        // State 1 with mode 1 is the run pose, for the ridden walk as well; only the idle pose
        // differs, with mode 2 when riding. In the last two cases the character still moves, just
        // without this pose.
        EXPECT_EQ(!player->poses.empty() && player->poses.back() == std::make_pair(1, 1), c.runs) << c.what;
        // Bounded, so that a walk of 30 units which never ends fails the next check instead of
        // hanging.
        for (int i = 0; i < 100 && player->moving; ++i) player->Tick();
        EXPECT_FALSE(player->moving) << c.what;
        EXPECT_FALSE(player->trailOn) << c.what;
        ASSERT_FALSE(player->poses.empty()) << c.what;
        EXPECT_EQ(player->poses.back(), c.idle) << c.what;

        player->poses.clear();
        player->SetPath({});
        EXPECT_EQ(player->poses.back(), c.idle) << c.what << ": an empty path idles";
        player->Destroy();
    }
    // The value sits in the shared own record, which the fixture's own character uses too.
    own_->Field12 = 0;
}

// The third step of a combo lunges at a target standing beyond the skill's
// reach and within ten cells, aiming the cast at it; every cast that starts
// with its effect text stamps its time for the caster and clears the scene's
// idle-or-run request (one without the text plays no cast effect).
TEST_F(LocalPlayerTest, TheThirdComboStepLungesAtATargetWithinTenCells) {
    Stage stage;
    engine::ScopedService<scene::ICastStage> stageInstalled(&stage);
    auto grid = std::make_shared<ui::WalkData>();
    // 60 cells of 30 units are 1800 a side, open everywhere, so distance decides the cases and
    // walls do not.
    grid->columns = grid->rows = 60;
    grid->cells.assign(60, std::vector<int32_t>(60, 5));
    ui::WalkGrid::grid = grid;
    struct Case {
        const char* what;
        int32_t step, bodyClass;
        // Empty means that the cast has no target; then the point in the next field is what the
        // lunge goes to.
        std::optional<Vector2> target;
        Vector2 point;
        bool lunges;
        // Where the cast's point must be afterwards. A target within reach is still aimed at
        // although there is no lunge; in the rows without a lunge beyond that, the point keeps its
        // starting value.
        Vector2 aimedAt;
        const char* effectText = "slash";
    } cases[] = {
        {"a target 200 away", 3, 1, Vector2(500, 300), Vector2(0, 0), true, Vector2(500, 300)},
        {"a target within reach", 3, 1, Vector2(350, 300), Vector2(0, 0), false, Vector2(350, 300)},
        {"a target beyond ten cells", 3, 1, Vector2(700, 300), Vector2(0, 0), false, Vector2(0, 0)},
        {"a point without a target", 3, 1, std::nullopt, Vector2(300, 500), true, Vector2(300, 500)},
        {"the second step", 2, 1, Vector2(500, 300), Vector2(0, 0), false, Vector2(0, 0)},
        {"body class 2", 3, 2, Vector2(500, 300), Vector2(0, 0), false, Vector2(0, 0)},
        {"no effect text", 3, 1, Vector2(500, 300), Vector2(0, 0), false, Vector2(0, 0), ""},
    };
    for (const Case& c : cases) {
        auto player = std::make_shared<RecordingPlayer>();
        player->SetEntityData(own_);
        player->EnsureRoot();
        player->PlaceAt(300, 300);
        own_->Field6 = c.bodyClass;
        auto cast = std::make_shared<scene::SkillRequest>();
        cast->comboStep = c.step;
        // The same for all rows: 50 units count as within reach and 200 do not, while ten cells
        // are 300 units, which the target at 700, 400 away, exceeds.
        cast->range = 3;
        cast->point = c.point;
        cast->secondText = c.effectText;
        cast->animationId = 2;
        // The scene keeps the target; the cast only names it.
        std::shared_ptr<scene::ActorEntity> target;
        if (c.target) {
            target = std::make_shared<scene::ActorEntity>();
            target->SetMapPosition(c.target->x, c.target->y);
            cast->target = target;
        }
        host_.calls.clear();
        // Raised before each cast, so that finding it lowered afterwards is the work of this cast.
        framework::IMainScene::IdleOrRunRequested = true;

        player->StartAction(cast);
        const bool effect = *c.effectText != 0;
        EXPECT_EQ(host_.calls, effect ? std::vector<std::string>{"cast time"} : std::vector<std::string>{}) << c.what;
        EXPECT_NE(framework::IMainScene::IdleOrRunRequested, effect) << c.what;
        EXPECT_EQ(player->snapped.size(), c.lunges ? 1u : 0u) << c.what;
        EXPECT_EQ(cast->point, c.aimedAt) << c.what;
        // The lunge must not land on the target. For the one at x 500 it has to end within 135
        // units, which on the straight line means beyond x 365.
        if (c.lunges && !player->snapped.empty())
            EXPECT_LT(Vector2::Distance(player->snapped[0], cast->point), 135.0f) << c.what << ": short of it";
        player->Destroy();
    }
    // The body class is written to the shared record; this puts back the value most cases use.
    own_->Field6 = 1;
}

// The own character's hits shake the camera by their shake time alone.
TEST_F(LocalPlayerTest, TheOwnHitShakesTheCameraWhateverItsShakeFlag) {
    Stage stage;
    engine::ScopedService<scene::ICastStage> stageInstalled(&stage);
    // The first and last rows settle it: a time of 0.5 shakes with the flag off, and a time of 0
    // does not shake with the flag on.
    struct Case {
        float time;
        bool flag;
        bool shakes;
    } cases[] = {{0.5f, false, true}, {0.5f, true, true}, {0, true, false}};
    for (const Case& c : cases) {
        stage.shakes.clear();
        auto action = std::make_shared<scene::ActionRecord>();
        action->shakeTime = c.time;
        action->shakeStrength = 3;
        action->shake = c.flag;
        // The hit takes its shake from the action under way, so the record has to be in place
        // before OnActionHit() is called.
        player_->Values().currentAction = action;
        player_->OnActionHit();
        EXPECT_EQ(stage.shakes.size(), c.shakes ? 1u : 0u) << c.time << (c.flag ? " flagged" : "");
        // The strength and the time arrive unchanged and in this order.
        if (c.shakes && !stage.shakes.empty()) EXPECT_EQ(stage.shakes[0], std::make_pair(3, 0.5f));
    }
    player_->Values().currentAction.reset();
}

// A player the own character follows dies: it is told (its target and the
// caster's go, the followed id stays in the follow mode), the dead player
// stops being the selected target and the HUD hears of it.
TEST_F(LocalPlayerTest, AFollowedPlayersDeathReleasesTheOwnCharacter) {
    support::NotificationRecorder log({scene::entity_names::kTargetDied});
    auto other = std::make_shared<scene::PlayerEntity>();
    auto d = std::make_shared<framework::PlayerData>();
    d->EntityId = 33;
    d->Kind = framework::EntityKind::Kind259;
    d->MapX = 900;
    d->MapY = 300;
    other->SetEntityData(d);
    other->SetMapPosition(900, 300);
    player_->MoveTo(std::weak_ptr<scene::SceneEntity>(other), LocalPlayer::kModeFollow);
    ASSERT_EQ(other->moveListeners.size(), 1u) << "the followed player has the own character as its move listener";
    // Set by hand, because the move above is not what selects a target here; without it the check
    // for 0 after the death would prove nothing.
    scene::SkillTargetState::selectedTargetId = 33;
    // The move has already dropped the caster's target once, and only the drop caused by the death
    // is to be counted.
    host_.calls.clear();

    other->Die();
    EXPECT_TRUE(other->IsDead());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(player_->target));
    // The target itself is gone while the id remains, so the two fields can disagree and a set id
    // does not mean that there is a target.
    EXPECT_EQ(player_->targetId, 33) << "followed: its id stays";
    EXPECT_EQ(host_.calls, std::vector<std::string>{"caster target dropped"});
    EXPECT_EQ(scene::SkillTargetState::selectedTargetId, 0);
    EXPECT_EQ(log.entries.size(), 1u);
    // The dead player lets go of its listeners, so it can tell the own character nothing more.
    EXPECT_TRUE(other->moveListeners.empty());
    other->Die();
    EXPECT_EQ(log.entries.size(), 1u) << "a second death changes nothing";
}

// An entity waiting at the end of an action is acted on when the caster
// reaches it, else walked to; an arrival drops the target picked from the
// player list.
TEST_F(LocalPlayerTest, AWaitingEntityIsActedOnInReachElseWalkedTo) {
    auto partner = PartnerAt(600, 300, "801030012");
    player_->target = std::weak_ptr<scene::SceneEntity>(partner);
    player_->actionMode = LocalPlayer::kModeTalk;
    host_.inRange = false;
    player_->ActOnTarget(partner);
    // The walk is asked for directly. The empty call list in the next check shows that it did not
    // go through a new move, which would have dropped the caster's target.
    EXPECT_EQ(host_.walks, std::vector<Vector2>{Vector2(600, 300)});
    EXPECT_TRUE(host_.calls.empty());
    host_.inRange = true;
    player_->ActOnTarget(partner);
    EXPECT_EQ(host_.calls, std::vector<std::string>{"talk 801030012"});
    // The partner is still in range, so the missing talk is owed to the block alone.
    player_->blocked = true;
    host_.calls.clear();
    player_->ActOnTarget(partner);
    EXPECT_TRUE(host_.calls.empty()) << "nothing while the character may not act";
    player_->blocked = false;

    // Compared with the count before, since earlier steps of the test may have cleared the picked
    // target as well.
    const int before = host_.pickedCleared;
    player_->OnArrived();
    EXPECT_EQ(host_.pickedCleared, before + 1);
}

}  // namespace
