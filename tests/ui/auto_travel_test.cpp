// Auto travel over a small map graph: the breadth-first route over map
// exits, the walks it starts, the journey's pending request, the minimap
// mapping and the point in front of a configured character.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "framework/data/DataManager.h"
#include "framework/resources/ConfigTables.h"
#include "ui/GameServices.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"

using framework::ConfigTables;
using framework::IndexPair;
using framework::JsonArray;
using framework::JsonObject;
using framework::JsonValue;
using ui::AutoTravel;
using ui::TravelTarget;

namespace {

struct Walk {
    std::string kind;  // "request", "point", "chosen"
    float x, y;
    int32_t moveKind;
};

struct MoverFake : ui::ITravelMover {
    bool MoveTo(const IndexPair& r, int32_t kind) override {
        walks.push_back({"request", r.X, r.Y, kind});
        return true;
    }
    bool MoveToPoint(engine::Vector2 p, int32_t kind) override {
        walks.push_back({"point", p.x, p.y, kind});
        return true;
    }
    bool MovePlayerTo(float x, float y) override {
        walks.push_back({"chosen", x, y, 6});
        return true;
    }
    std::vector<Walk> walks;
};

JsonValue Exit(int to, int x, int y) {
    return JsonValue(
        JsonObject{{"to", JsonValue(int64_t(to))}, {"x", JsonValue(int64_t(x))}, {"y", JsonValue(int64_t(y))}});
}
JsonValue Map(JsonArray exits, int w = 1240, int h = 880) {
    return JsonValue(JsonObject{{"exits", JsonValue(std::move(exits))},
                                {"width", JsonValue(std::to_string(w))},
                                {"height", JsonValue(std::to_string(h))},
                                {"name", JsonValue("地图")}});
}

class Travel : public ::testing::Test {
protected:
    void SetUp() override {
        ConfigTables::Instance().Reset();
        // 1 -> 2 -> 5 and 1 -> 4 -> 5 (equal length), 2 -> 3 -> 5, cycles
        // back to 1 from 2 and 5; 6 has no exits; 7 leads to 8, which lists none.
        JsonObject maps{
            {"1", Map({Exit(2, 100, 10), Exit(4, 400, 40), Exit(7, 700, 70)})},
            {"2", Map({Exit(1, 11, 11), Exit(3, 23, 23), Exit(5, 25, 25)})},
            {"3", Map({Exit(5, 35, 35)})},
            {"4", Map({Exit(5, 45, 45)})},
            {"5", Map({Exit(1, 51, 51)})},
            {"6", Map({})},
            {"7", Map({Exit(8, 78, 78)})},
        };
        ConfigTables::Instance().SetTableForTests(AutoTravel::kMapTable, JsonValue(std::move(maps)));
        AutoTravel::Reset();
        own = std::make_shared<framework::LocalPlayerData>();
        framework::DataManager::Instance().LocalPlayer = own;
        SetMap(1);
    }
    void TearDown() override {
        framework::DataManager::Instance().LocalPlayer = nullptr;
        framework::SceneMath::Initialise();
        ConfigTables::Instance().Reset();
        AutoTravel::Reset();
    }
    void SetMap(int id) {
        own->MapId = id;
        framework::SceneMath::MapIdText = std::to_string(id);
    }
    static IndexPair Request(int map, float x, float y, int kind = 6) {
        IndexPair r;
        r.First = map;
        r.X = x;
        r.Y = y;
        r.Last = kind;
        return r;
    }
    std::shared_ptr<framework::LocalPlayerData> own;
    MoverFake mover;
    engine::ScopedService<ui::ITravelMover> moverSlot{&mover};
};

TEST_F(Travel, RoutesTakeTheFirstExitOfTheShortestChain) {
    struct Row {
        int from, to, exitX;  // 0: no route
    };
    const Row rows[] = {
        {1, 2, 100},  // one map away
        {1, 3, 100},  // two maps, through 2
        {1, 5, 100},  // through 2 or 4: the first in the exit list wins
        {2, 5, 25},   // direct, not through 3
        {3, 1, 35},   // through 5 and its exit back to 1
        {6, 1, 0},    // no exits: the queue empties
        {7, 5, 0},    // map 8 on the way has no exit list: no route at all
    };
    for (const Row& r : rows) {
        SetMap(r.from);
        auto route = AutoTravel::FindRoute(r.from, r.to);
        if (r.exitX == 0) {
            EXPECT_EQ(route, nullptr) << r.from << "->" << r.to;
            continue;
        }
        ASSERT_NE(route, nullptr) << r.from << "->" << r.to;
        EXPECT_EQ(route->x, r.exitX) << r.from << "->" << r.to;
    }
}

TEST_F(Travel, AJourneyWalksMapByMapAndEndsItsPendingRequest) {
    AutoTravel::pendingRequest = Request(3, 300.7f, 301.2f, 6);
    AutoTravel::GoTo(AutoTravel::pendingRequest);
    ASSERT_EQ(mover.walks.size(), 1u);
    EXPECT_EQ(mover.walks[0].kind, "point");
    EXPECT_EQ(mover.walks[0].x, 100);
    EXPECT_EQ(mover.walks[0].moveKind, 6);
    ASSERT_TRUE(AutoTravel::currentTarget);
    EXPECT_EQ(AutoTravel::currentTarget->x, 300);
    EXPECT_EQ(AutoTravel::currentTarget->mapId, 3);

    SetMap(2);  // placed on the next map: the scene calls again
    AutoTravel::GoTo(AutoTravel::pendingRequest);
    EXPECT_EQ(mover.walks.back().x, 23);

    SetMap(3);  // the destination map: the final walk with the request's own kind
    AutoTravel::GoTo(AutoTravel::pendingRequest);
    EXPECT_EQ(mover.walks.back().kind, "request");
    EXPECT_FLOAT_EQ(mover.walks.back().x, 300.7f);
    EXPECT_EQ(AutoTravel::currentTarget, nullptr);
    // Updating the target after the arrival changes nothing.
    AutoTravel::UpdateCurrentTarget(TravelTarget{});
    EXPECT_EQ(AutoTravel::currentTarget, nullptr);
    EXPECT_FALSE(AutoTravel::pendingRequest) << "a later map entry does not walk back";
    AutoTravel::GoTo(AutoTravel::pendingRequest);
    EXPECT_EQ(mover.walks.size(), 3u);
}

TEST_F(Travel, AnotherMovementReplacesTheJourney) {
    AutoTravel::pendingRequest = Request(5, 1, 1);
    AutoTravel::GoTo(AutoTravel::pendingRequest);
    TravelTarget point;
    point.mapId = 1;
    point.x = 9;
    point.y = 8;
    AutoTravel::WalkTowards(point);
    EXPECT_EQ(mover.walks.back().kind, "chosen");
    EXPECT_FALSE(AutoTravel::pendingRequest);
    // A destination no chain reaches moves nothing and keeps the destination.
    mover.walks.clear();
    AutoTravel::GoTo(Request(6, 5, 5));
    EXPECT_TRUE(mover.walks.empty());
    EXPECT_EQ(AutoTravel::currentTarget->mapId, 6);
    AutoTravel::CancelJourney();
    EXPECT_FALSE(AutoTravel::pendingRequest);
}

TEST_F(Travel, TheChainExitLeadsTowardsTheJourneysMapByMapIdOrder) {
    struct Row {
        int map, goal, x, y;
    };
    const Row rows[] = {
        {1, 5, 100, 10},  // below the goal: the first exit to a higher map id
        {1, 1, 0, 0},     // at the goal: no exit to a lower map id
        {5, 3, 51, 51},   // above the goal: the first exit to a lower map id
    };
    for (const Row& r : rows) {
        AutoTravel::currentTarget = std::make_shared<TravelTarget>();
        AutoTravel::currentTarget->mapId = r.goal;
        auto exit = AutoTravel::FindChainExit(r.map);
        EXPECT_EQ(exit->mapId, r.map) << r.map << " towards " << r.goal;
        EXPECT_EQ(exit->x, r.x) << r.map << " towards " << r.goal;
        EXPECT_EQ(exit->y, r.y) << r.map << " towards " << r.goal;
    }
    AutoTravel::currentTarget = nullptr;
    EXPECT_THROW(AutoTravel::FindChainExit(1), std::logic_error) << "no journey to lead towards";
    EXPECT_THROW(AutoTravel::FindChainExit(99), std::runtime_error) << "a map the table does not list";
}

TEST_F(Travel, MinimapAndMapName) {
    EXPECT_EQ(AutoTravel::MapToMinimap({0, 0}, 1, 3.7f, -2.2f), engine::Vector2(3, -2));
    EXPECT_EQ(AutoTravel::MapToMinimap({200, 0}, 1, 0, 0), engine::Vector2(100, 0));
    EXPECT_EQ(AutoTravel::MapToMinimap({0, 100}, 1, 0, 0), engine::Vector2(0, -50));
    // A map the table gives no size has no scale: the point lands on the offsets.
    EXPECT_EQ(AutoTravel::MapToMinimap({500, 500}, 99, 7, 8), engine::Vector2(7, 8));
    EXPECT_EQ(AutoTravel::GetMapName(1), "地图");
}

TEST_F(Travel, ApproachStopsInFrontOfAConfiguredCharacter) {
    JsonObject points;
    const int facings[] = {0, 45, 90, 135, 180, -45, -90, -135};
    for (int i = 0; i < 8; ++i)
        points.Set("npc" + std::to_string(i),
                   JsonValue(JsonObject{{"x", JsonValue(std::to_string(1000 + i))},
                                        {"y", JsonValue(int64_t(500))},
                                        {AutoTravel::kFacingKey, JsonValue(int64_t(facings[i]))}}));
    ConfigTables::Instance().SetTableForTests(
        ui::ConfigLookup::kIdTable,
        JsonValue(JsonObject{{"1", JsonValue(JsonObject{{"data", JsonValue(std::move(points))}})}}));
    const int steps[8][2] = {{80, 0}, {80, 80}, {0, 80}, {-80, 80}, {-80, 0}, {80, -80}, {0, -80}, {-80, -80}};
    TravelTarget t;
    t.mapId = 1;
    t.y = 500;
    t.x = 1003;
    EXPECT_EQ(AutoTravel::ApproachPoint(t)->x, 1003) << "no journey requested: unchanged";
    AutoTravel::pendingRequest = Request(1, 0, 0);
    for (int i = 0; i < 8; ++i) {
        t.x = 1000 + i;
        auto p = AutoTravel::ApproachPoint(t);
        EXPECT_EQ(p->x - t.x, steps[i][0]) << facings[i];
        EXPECT_EQ(p->y - t.y, steps[i][1]) << facings[i];
    }
    t.x = 5;
    EXPECT_EQ(AutoTravel::ApproachPoint(t)->x, 5) << "no character there";

    // The travel request carries the approach point of the current target.
    ui::test::NotificationRecorder log({ui::kModule83TravelRequest.Name()});
    AutoTravel::currentTarget = std::make_shared<TravelTarget>(t);
    AutoTravel::currentTarget->x = 1002;
    AutoTravel::RequestTravel();
    ASSERT_EQ(log.entries.size(), 1u);
    const TravelTarget* sent = log.entries[0].body.TryAs<TravelTarget>();
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->y, 580);
}

}  // namespace
