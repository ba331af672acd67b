// Actors along paths on the fixed clock: the mover's numbers, the order of
// the waypoints, the walk and arrival, shade cells, the own character's
// cell notices and leaving the map.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/entity/ActorEntity.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapData.h"
#include "ui/util/WalkGrid.h"

using engine::Vector2;

namespace {

// An actor that counts its stops and walk animations, and whose own-character status the test sets
// through a flag.
class Walker : public scene::ActorEntity {
public:
    bool local = false;
    int stops = 0, walkAnims = 0;
    bool IsLocalPlayer() const override { return local; }
    // Counts the call, then still runs the base stop, because the tests also check the state that
    // it leaves behind.
    void Stop() override {
        ++stops;
        ActorEntity::Stop();
    }
    // Only counts and leaves out the base call, so a walk can start on an actor that has no model
    // loaded.
    void PlayWalkAnim() override { ++walkAnims; }
    // Gives the channel listener a public member to point at; one call is one step along the path.
    void Step() { FollowPathStep(); }
};

// Keeps the shown texts in order, so a test can check both their number and their sequence.
class Notices : public framework::INoticeService {
public:
    std::vector<std::string> shown;
    void Show(const std::string& text) override { shown.push_back(text); }
};

class ActorPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        scene::MapBounds::mapRect = engine::Rect(0, 0, 1000, 1000);
        actor = std::make_shared<Walker>();
        actor->rootObject = engine::GameObject::Create("actor");
        // The scene channel drives the walk here, one path step a tick. The first tick only notes
        // the listener, so movement starts on the second.
        framework::EventChannels::Get(scene::names::kSceneChannel)
            ->AddListener(1, 0, framework::ChannelListener(actor.get(), &Walker::Step));
    }
    void TearDown() override { engine::test::Shutdown(); }

    // A 40 x 40 grid of walkable cells (30 map units each) with some set.
    void Grid(std::vector<std::pair<Vector2, int32_t>> cells) {
        auto grid = std::make_shared<ui::WalkData>();
        grid->columns = grid->rows = 40;
        // Rows come first: a cell is read as cells[y][x], and 5 is the plain walkable value. 40
        // cells of 30 units make 1200 a side, enough to cover the 1000 x 1000 map rectangle.
        grid->cells.assign(40, std::vector<int32_t>(40, 5));
        for (auto& [at, value] : cells) grid->cells[std::size_t(at.y)][std::size_t(at.x)] = value;
        ui::WalkGrid::grid = grid;
    }

    std::shared_ptr<Walker> actor;
};

TEST_F(ActorPathTest, MoverNumbers) {
    scene::ActorMover fresh(nullptr);
    EXPECT_EQ(fresh.step, 5.0);
    EXPECT_EQ(fresh.arriveDistance, 5);
    EXPECT_EQ(fresh.interval, 33.0);
    fresh.SetSpeed(100);
    EXPECT_DOUBLE_EQ(fresh.speed, 29.73851451258317);
    // The step is the speed times 1000/30, not times the interval of 33: 29.7385 x 33.333 =
    // 991.28.
    EXPECT_NEAR(fresh.step, 991.28, 0.01);

    fresh.SetSegment(0, 0, 0, 100);
    EXPECT_DOUBLE_EQ(fresh.angle, M_PI / 2);
    EXPECT_EQ(fresh.facing, 90);
    // In floating point cos(pi/2) is a tiny non-zero number, so the expected value is computed the
    // same way instead of being written as 0.
    EXPECT_DOUBLE_EQ(fresh.velocityX, fresh.step * std::cos(M_PI / 2));
    EXPECT_DOUBLE_EQ(fresh.velocityY, fresh.step);
}

TEST_F(ActorPathTest, WaypointsComeInOrderThroughTheLookAhead) {
    const Vector2 a(1, 1), b(2, 2), c(3, 3);
    // Each advance takes the next point and keeps one more in the look-ahead: a with b waiting, b
    // with c waiting, then c. The fourth call finds nothing left and returns false.
    actor->remainingPath = {a, b, c};
    ASSERT_TRUE(actor->AdvanceWaypoint());
    EXPECT_EQ(actor->waypoint, a);
    EXPECT_EQ(actor->lookAhead, std::vector<Vector2>{b});
    ASSERT_TRUE(actor->AdvanceWaypoint());
    EXPECT_EQ(actor->waypoint, b);
    EXPECT_EQ(actor->lookAhead, std::vector<Vector2>{c});
    ASSERT_TRUE(actor->AdvanceWaypoint());
    EXPECT_EQ(actor->waypoint, c);
    EXPECT_FALSE(actor->AdvanceWaypoint());

    // A dead actor given a path is stopped instead of started: one stop and no walk animation.
    actor->dead = true;
    actor->FollowPath({a});
    EXPECT_EQ(actor->stops, 1);
    EXPECT_FALSE(actor->moving);
    EXPECT_EQ(actor->walkAnims, 0);
}

TEST_F(ActorPathTest, WalksThePathAndArrives) {
    Grid({});
    int notified = 0;
    // The first callback of the pair runs on arrival, the second on death.
    actor->moveListeners.push_back({[&](scene::ActorEntity&) { ++notified; }, nullptr});
    actor->mover.step = 10;
    actor->FollowPath({Vector2(50, 0), Vector2(50, 30)});
    EXPECT_TRUE(actor->moving);
    EXPECT_EQ(actor->walkAnims, 1);
    EXPECT_EQ(actor->GetDirection(), 0);

    std::vector<Vector2> track;
    // The limit of 12 ticks ends the loop even if the actor never arrives; ten are expected, the
    // last one ending the walk without moving.
    for (int i = 0; i < 12 && actor->moving; ++i) {
        scene::test::StepScene(1);
        track.push_back(actor->position);
    }
    // Seen on the first tick; five steps east, the turn at (50, 0), three steps south.
    const std::vector<Vector2> expected{{0, 0},  {10, 0},  {20, 0},  {30, 0},  {40, 0},
                                        {50, 0}, {50, 10}, {50, 20}, {50, 30}, {50, 30}};
    ASSERT_EQ(track.size(), expected.size());
    for (std::size_t i = 0; i < track.size(); ++i) EXPECT_NEAR(Vector2::Distance(track[i], expected[i]), 0, 1e-3) << i;
    EXPECT_FALSE(actor->moving);
    EXPECT_EQ(actor->destination, Vector2(50, 30));
    EXPECT_EQ(actor->waypoint, scene::ActorEntity::kNone);
    EXPECT_EQ(actor->GetDirection(), 90);
    EXPECT_EQ(notified, 1);
    // The map's y becomes the scene's z, and the height stays 0.
    EXPECT_EQ(actor->rootObject->transform()->localPosition(), engine::Vector3(50, 0, 30));
}

TEST_F(ActorPathTest, ShadeCellsAndTheOwnCharactersNotices) {
    // Cells of 30 map units: (1, 0) is shade, (2, 0) the notice cell.
    Grid({{Vector2(1, 0), 6}, {Vector2(2, 0), scene::CellRules::NoticeCell}});
    Notices notices;
    engine::ScopedService<framework::INoticeService> slot(&notices);
    actor->local = true;
    // A step of 100 is longer than each leg of the path, so every moving tick reaches its waypoint
    // and takes the next.
    actor->mover.step = 100;
    actor->FollowPath({Vector2(40, 10), Vector2(70, 10), Vector2(100, 10)});
    // Shade follows the cell of the waypoint being walked to, not the position: x = 40 lies in
    // column 40 / 30 = 1, and it counts before any tick has run.
    EXPECT_TRUE(actor->shaded);
    scene::test::StepScene(2);  // seen, then on to the notice cell
    EXPECT_FALSE(actor->shaded);
    ASSERT_EQ(notices.shown.size(), 1u);
    EXPECT_EQ(notices.shown[0], framework::TextTable::GetTextById(scene::names::kNoticeCellEnterText));
    scene::test::StepScene(1);
    ASSERT_EQ(notices.shown.size(), 2u);
    EXPECT_EQ(notices.shown[1], framework::TextTable::GetTextById(scene::names::kNoticeCellLeaveText));

    // Another actor's steps announce nothing.
    auto other = std::make_shared<Walker>();
    other->mover.step = 100;
    // Taking the waypoint at (70, 10) enters the notice cell at once, so no tick is needed to show
    // that a non-local actor stays silent.
    other->FollowPath({Vector2(70, 10)});
    EXPECT_EQ(notices.shown.size(), 2u);
}

TEST_F(ActorPathTest, DeathTellsTheListenersOnceAndEndsThePath) {
    auto record = std::make_shared<scene::ActorData>();
    record->hp = 0;
    record->speed = 100;
    actor->SetEntityData(record);
    // The record's speed reaches the mover when the data is set, giving the same step as
    // SetSpeed(100).
    EXPECT_NEAR(actor->mover.step, 991.28, 0.01);
    int died = 0;
    actor->moveListeners.push_back({nullptr, [&](scene::ActorEntity&) { ++died; }});
    actor->remainingPath = {Vector2(5, 5)};
    actor->CheckAlive();
    EXPECT_TRUE(actor->IsDead());
    EXPECT_TRUE(actor->remainingPath.empty());
    EXPECT_TRUE(actor->moveListeners.empty());
    // A second death finds the listener list already emptied, so the count stays at one.
    actor->Die();
    EXPECT_EQ(died, 1);
    record->hp = 5;
    // The same check also revives: health above 0 clears the dead state.
    actor->CheckAlive();
    EXPECT_FALSE(actor->IsDead());

    // Facing 0: behind is towards -x; facing 90: towards -y.
    actor->position = Vector2(100, 100);
    actor->SetDirection(0);
    EXPECT_EQ(actor->PointBehind(10), Vector2(90, 100));
    actor->SetDirection(90);
    EXPECT_EQ(actor->PointBehind(10), Vector2(100, 90));
}

TEST_F(ActorPathTest, LeavingTheMapStops) {
    Grid({});
    actor->mover.step = 10;
    actor->position = Vector2(5, 5);
    // From x = 5 a step of 10 towards -100 leads to x = -5, outside the rectangle that begins at
    // 0. Three ticks cover the one that notes the listener and the crossing.
    actor->FollowPath({Vector2(-100, 5)});
    scene::test::StepScene(3);
    EXPECT_FALSE(actor->moving);
    EXPECT_GE(actor->stops, 1);
}

}  // namespace
