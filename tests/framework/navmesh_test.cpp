/*
 * Checks path finding over a mesh of triangles, and the map arithmetic it rests on. Most tests
 * build walkable squares with Squares, give the triangles to a NavMeshPathFinder along with the
 * map size and the index cell size, and look at what FindPolygonAt or FindPath returns. Later
 * tests thicken a path with extra points and load a mesh through the static NavPath. SceneMath
 * holds static map settings that Densify reads, so tests that depend on them call Initialise
 * first, and those that call SetMap restore the defaults at the end.
 */
#include "framework/data/NavMesh.h"

#include <array>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/data/SceneMath.h"

using framework::MapHeader;
using framework::NavMeshHolder;
using framework::NavMeshPathFinder;
using framework::NavMeshSet;
using framework::NavPath;
using framework::NavPathPoints;
using framework::NavPoint;
using framework::NavTriangle;
using framework::SceneMath;

namespace {

// Walkable squares of the given size at the given (column, row) places, two
// triangles each (one of them wound clockwise, as map files mix windings),
// linked to the triangles they share an edge with.
std::vector<NavTriangle> Squares(const std::vector<std::pair<int, int>>& cells, float size) {
    std::vector<NavTriangle> t;
    for (auto [cx, cy] : cells) {
        // For cell (1, 0) and size 100 the corners are a (100, 0), b (200, 0), c (200, 100) and d
        // (100, 100). Both triangles contain the diagonal a-c, so the halves of a square are
        // always linked.
        NavPoint a(cx * size, cy * size), b((cx + 1) * size, cy * size), c((cx + 1) * size, (cy + 1) * size),
            d(cx * size, (cy + 1) * size);
        // The last argument is the triangle's own index, as the size is read before the element is
        // added. Square number i thus owns triangles 2i and 2i + 1.
        t.emplace_back(a, b, c, int32_t(t.size()));
        t.emplace_back(a, d, c, int32_t(t.size()));
    }
    // Triangles sharing an edge (two corners) are neighbours.
    std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, std::vector<int32_t>> edges;
    for (std::size_t i = 0; i < t.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            auto p = std::make_pair(t[i].corners[std::size_t(k)].x, t[i].corners[std::size_t(k)].y);
            auto q = std::make_pair(t[i].corners[std::size_t((k + 1) % 3)].x, t[i].corners[std::size_t((k + 1) % 3)].y);
            // Sorting the two ends gives an edge the same key whichever way a triangle runs along
            // it. Comparing floats exactly works here because neighbouring squares compute a
            // shared corner with the same multiplication.
            edges[std::minmax(p, q)].push_back(int32_t(i));
        }
    // The next free neighbour position of each triangle. It cannot pass 3, as a triangle has three
    // edges and each adds at most one link.
    std::vector<int> slots(t.size(), 0);
    for (const auto& [edge, owners] : edges)
        if (owners.size() == 2) {
            // An edge with two owners links them both ways. Edges with a single owner are the
            // border of the walkable area and add no link.
            t[std::size_t(owners[0])].neighbours[std::size_t(slots[std::size_t(owners[0])]++)] = owners[1];
            t[std::size_t(owners[1])].neighbours[std::size_t(slots[std::size_t(owners[1])]++)] = owners[0];
        }
    return t;
}

std::vector<std::pair<int, int>> Block(int columns, int rows) {
    std::vector<std::pair<int, int>> cells;
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) cells.emplace_back(x, y);
    return cells;
}

// The ASSERT lines leave only this helper, not the calling test. They stop it before an absent
// path is read or an index runs past the shorter list.
void ExpectPath(const std::optional<NavPathPoints>& got, const std::vector<NavPoint>& want) {
    ASSERT_TRUE(got.has_value());
    ASSERT_EQ(got->size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_NEAR((*got)[i].x, want[i].x, 1e-3) << "point " << i;
        EXPECT_NEAR((*got)[i].y, want[i].y, 1e-3) << "point " << i;
    }
}

TEST(NavMeshIndex, CellsCoverTheMapAndEachBoundingBox) {
    NavMeshPathFinder finder({NavTriangle({250, 90}, {420, 90}, {300, 110})}, 1136, 640, 100, 100);
    // Sizes are rounded up to whole cells: 1136 / 100 gives 12 columns and 640 / 100 gives 7 rows,
    // 84 cells in all.
    EXPECT_EQ(finder.Columns(), 12);
    EXPECT_EQ(finder.Rows(), 7);
    EXPECT_EQ(finder.CellCount(), 84u);
    std::set<std::pair<int, int>> occupied;
    for (int c = 0; c < 12; ++c)
        for (int r = 0; r < 7; ++r)
            if (!finder.Cell(c, r).empty()) occupied.emplace(c, r);
    // The box spans x 250 to 420 and y 90 to 110, so columns 2 to 4 and rows 0 to 1. The triangle
    // is listed in (4, 1) although it does not reach it: at y = 100 it ends at x = 360. The index
    // narrows the choice, and the exact inside test comes afterwards.
    EXPECT_EQ(occupied, (std::set<std::pair<int, int>>{{2, 0}, {3, 0}, {4, 0}, {2, 1}, {3, 1}, {4, 1}}));
}

TEST(NavMeshIndex, PointsRoundHalfToEvenIntoCells) {
    // One triangle in column 0 and one in column 1, each covering its cell's left half.
    std::vector<NavTriangle> t = {NavTriangle({0, 0}, {99, 0}, {0, 99}), NavTriangle({100, 0}, {199, 0}, {100, 99})};
    NavMeshPathFinder finder(t, 200, 100, 100, 100);
    EXPECT_EQ(finder.FindPolygonAt(98.5f, 0.25f), 0);   // rounds to 98: column 0
    EXPECT_EQ(finder.FindPolygonAt(99.5f, 0.25f), -1);  // rounds to 100: column 1, outside its triangle
    // 100.5 also rounds to the even 100, which is column 1, and the point lies inside that
    // column's triangle.
    EXPECT_EQ(finder.FindPolygonAt(100.5f, 0.5f), 1);
    EXPECT_EQ(finder.FindPolygonAt(-500.0f, 5.0f), -1);  // column 0 by truncation, but not inside
    EXPECT_EQ(finder.FindPolygonAt(5.0f, -150.0f), -1);  // before the first cell
    // Neither NaN nor a huge value has a usable cell number, so both lookups must end in -1
    // instead of reaching into the index.
    EXPECT_EQ(finder.FindPolygonAt(NAN, 5.0f), -1);
    EXPECT_EQ(finder.FindPolygonAt(1e30f, 1e30f), -1);
}

TEST(NavMeshIndex, BeyondTheRightEdgeFallsIntoTheNextRow) {
    // 2 x 2 cells under one big triangle that reaches past the map's right edge.
    NavMeshPathFinder finder({NavTriangle({0, 0}, {400, 0}, {0, 400})}, 200, 200, 100, 100);
    // The index is one flat list: column 2 of row 0 in a map two columns wide is entry 2 + 0 * 2 =
    // 2, the same as column 0 of row 1. With y = 120 it becomes 2 + 1 * 2 = 4, past the four
    // entries.
    EXPECT_EQ(finder.FindPolygonAt(250.0f, 20.0f), 0);    // column 2 of row 0 is the cell (0, 1)
    EXPECT_EQ(finder.FindPolygonAt(250.0f, 120.0f), -1);  // in the last row it lies past the index
    NavMeshPathFinder small({NavTriangle({150, 0}, {350, 0}, {150, 200})}, 200, 200, 100, 100);
    EXPECT_EQ(small.FindPolygonAt(160.0f, 20.0f), 0);
    // The triangle spans columns 1 to 3, yet it is not found through entry 2. Triangles are
    // therefore entered only for columns within the map, while lookups of points can spill into
    // the next row.
    EXPECT_EQ(small.FindPolygonAt(250.0f, 20.0f), -1);  // inside, but looked up in the cell (0, 1)
}

TEST(NavMeshIndex, RefusesBrokenSizes) {
    EXPECT_THROW(NavMeshPathFinder({}, 100, 100, 0, 100), std::invalid_argument);
    // Such a map would need 4 * 10^18 cells of size 1. It has to be refused before anything of
    // that size is counted in a small integer or allocated.
    EXPECT_THROW(NavMeshPathFinder({}, 2000000000, 2000000000, 1, 1), std::invalid_argument);
    // A map of size zero is accepted, unlike a cell of size zero. It has no cells, so even a point
    // inside the triangle is not found.
    NavMeshPathFinder empty({NavTriangle({0, 0}, {10, 0}, {0, 10})}, 0, 0, 100, 100);
    EXPECT_EQ(empty.FindPolygonAt(1, 1), -1);
}

TEST(NavMeshPath, SameTriangleGivesTheTwoPoints) {
    NavMeshPathFinder finder(Squares({{0, 0}}, 100), 100, 100, 100, 100);
    // Both points lie below the diagonal y = x and so in triangle 0. No edge is crossed, and the
    // path is just its two ends.
    ExpectPath(finder.FindPath(10, 5, 90, 8), {{10, 5}, {90, 8}});
}

TEST(NavMeshPath, PointsOutsideGiveNone) {
    // The map is larger than the one walkable square, so (250, 250) is on the map but in no
    // triangle. Each end is tried as the missing one.
    NavMeshPathFinder finder(Squares({{0, 0}}, 100), 300, 300, 100, 100);
    EXPECT_FALSE(finder.FindPath(10, 10, 250, 250).has_value());
    EXPECT_FALSE(finder.FindPath(250, 250, 10, 10).has_value());
}

float Length(const NavPathPoints& path) {
    float total = 0;
    // Written as i + 1 < size because size - 1 would wrap around for an empty path.
    for (std::size_t i = 0; i + 1 < path.size(); ++i) total += NavPoint::Distance(path[i], path[i + 1]);
    return total;
}

TEST(NavMeshPath, OpenGroundIsCrossedNearlyStraight) {
    NavMeshPathFinder finder(Squares(Block(5, 5), 100), 500, 500, 100, 100);
    ExpectPath(finder.FindPath(10, 10, 490, 480), {{10, 10}, {490, 480}});
    const std::vector<std::array<float, 4>> trips = {
        {490, 20, 15, 470}, {5, 250, 495, 260}, {250, 5, 240, 495}, {120, 380, 470, 30}};
    for (const auto& t : trips) {
        auto path = finder.FindPath(t[0], t[1], t[2], t[3]);
        ASSERT_TRUE(path.has_value());
        const float straight = NavPoint::Distance({t[0], t[1]}, {t[2], t[3]});
        // The chosen row of triangles need not contain the exact straight line, so 2 percent extra
        // is allowed. The first trip measures about 654.3 and may come out at up to 667.4.
        EXPECT_LE(Length(*path), straight * 1.02f) << t[0] << "," << t[1] << " -> " << t[2] << "," << t[3];
    }
}

TEST(NavMeshPath, CorridorsBendAtTheirInnerCorners) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells;
        NavPoint from, to;
        std::vector<NavPoint> want;
    };
    // The expected middle points are the inner corners of the walkable area. The L turns at (200,
    // 100), the top right corner of square (1, 0), and the U has two such corners on the edge of
    // its bottom row. Walking the L backwards must touch the same corner.
    const std::vector<Case> cases = {
        {"L shape", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, {50, 50}, {250, 250}, {{50, 50}, {200, 100}, {250, 250}}},
        {"L shape backwards",
         {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}},
         {250, 250},
         {50, 50},
         {{250, 250}, {200, 100}, {50, 50}}},
        {"U shape",
         {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}},
         {50, 250},
         {250, 250},
         {{50, 250}, {100, 100}, {200, 100}, {250, 250}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshPathFinder finder(Squares(c.cells, 100), 300, 300, 100, 100);
        ExpectPath(finder.FindPath(c.from.x, c.from.y, c.to.x, c.to.y), c.want);
    }
}

TEST(NavMeshPath, TakesTheShorterWayAroundAnObstacle) {
    // A ring of squares around a hole; from the left to just right of the
    // hole's top the way over the top is far shorter than under the bottom.
    std::vector<std::pair<int, int>> cells;
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            if (!(x >= 1 && x <= 3 && y >= 1 && y <= 3)) cells.emplace_back(x, y);
    NavMeshPathFinder finder(Squares(cells, 100), 500, 500, 100, 100);
    // The hole spans 100 to 400 on both axes. Over the top the way is about 71 + 300 + 71 = 442
    // long, under the bottom about 255 + 300 + 354 = 909. The lower way needs corners at y = 100,
    // so a bound of 350, the height of the start, tells them apart.
    auto path = finder.FindPath(50, 350, 450, 450);
    ASSERT_TRUE(path.has_value());
    for (const NavPoint& p : *path) EXPECT_GE(p.y, 350.0f) << "went under the hole";
}

TEST(NavMeshPath, DisconnectedAreasGiveNone) {
    // Square (1, 0) is missing, so both ends are walkable but no chain of neighbours joins them.
    // The search runs out of triangles and reports no path.
    NavMeshPathFinder finder(Squares({{0, 0}, {2, 0}}, 100), 300, 100, 100, 100);
    EXPECT_FALSE(finder.FindPath(50, 50, 250, 50).has_value());
}

TEST(NavMeshPath, NeighbourIndicesFromTheFileAreChecked) {
    auto t = Squares({{0, 0}, {1, 0}}, 100);
    // Two squares make four triangles, so only 0 to 3 are valid indices. The rest must be skipped
    // without stopping the search, which can still go from 0 to 1 to 2. Only the existence of a
    // path is checked, because the link from 1 to 2 joins triangles that share no edge.
    t[0].neighbours = {1, 9999, -7};
    t[1].neighbours = {0, 2, 123456};
    NavMeshPathFinder finder(t, 200, 100, 100, 100);
    EXPECT_TRUE(finder.FindPath(90, 5, 150, 50).has_value());
}

TEST(NavMeshPath, GivesUpAfterClosingAThousandTriangles) {
    // A strip of 600 squares (1200 triangles), 10 units each.
    std::vector<std::pair<int, int>> strip;
    for (int x = 0; x < 600; ++x) strip.emplace_back(x, 0);
    NavMeshPathFinder finder(Squares(strip, 10), 6000, 10, 100, 100);
    EXPECT_TRUE(finder.FindPath(5, 5, 2005, 5).has_value());  // about 400 triangles
    // This trip crosses nearly all 1200 triangles and hits the limit, so a way that exists is
    // still reported as none. Callers cannot tell this from a disconnected goal by the result
    // alone.
    EXPECT_FALSE(finder.FindPath(5, 5, 5995, 5).has_value());
    // The count includes the triangle that went over the limit, hence the + 1. It is read before
    // the next search is started.
    EXPECT_EQ(finder.ClosedCount(), NavMeshPathFinder::kMaxClosed + 1);
    const int32_t before = NavMeshPathFinder::SearchCounter();
    (void)finder.FindPath(1, 1, 2, 2);
    EXPECT_EQ(NavMeshPathFinder::SearchCounter(), before + 1);
}

TEST(NavPathDensify, AddsPointsOneWalkCellApart) {
    struct Case {
        const char* name;
        NavPathPoints path;
        NavPathPoints want;
    };
    // Each segment is cut into (whole length / 30) parts, and the last part takes the remainder.
    // Length 100 gives 3 parts with points at 30 and 60, leaving 40 to the end. 59.9 is cut to 59,
    // which gives one part and no new point. In the two-segment case the 40 long piece also stays
    // whole.
    const std::vector<Case> cases = {
        {"length 100", {{0, 0}, {100, 0}}, {{0, 0}, {30, 0}, {60, 0}, {100, 0}}},
        {"length 29.9", {{0, 0}, {29.9f, 0}}, {{0, 0}, {29.9f, 0}}},
        {"length 60", {{0, 0}, {0, 60}}, {{0, 0}, {0, 30}, {0, 60}}},
        {"length 59.9 counts as 59", {{0, 0}, {59.9f, 0}}, {{0, 0}, {59.9f, 0}}},
        {"two segments", {{0, 0}, {90, 0}, {90, 40}}, {{0, 0}, {30, 0}, {60, 0}, {90, 0}, {90, 40}}},
        {"one point", {{5, 5}}, {{5, 5}}},
    };
    // Sets the walk cell to its default of 30, on which all the expected points are based,
    // whatever an earlier test left behind.
    SceneMath::Initialise();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NavPathPoints got = NavPath::Densify(c.path);
        ASSERT_EQ(got.size(), c.want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_FLOAT_EQ(got[i].x, c.want[i].x);
            EXPECT_FLOAT_EQ(got[i].y, c.want[i].y);
        }
    }
}

TEST(NavPath, MapLoadInstallsTheTrianglesForTheMapSize) {
    SceneMath::Initialise();
    // Has to come before the mesh is built: NavMeshSet is given only triangles, and the finder it
    // installs takes the map size from here.
    SceneMath::SetMap(MapHeader{20, 20, 300, 300});
    // The constructor does the installing, both in the holder and in NavPath. Five squares give
    // the ten triangles checked next.
    NavMeshSet set(Squares({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}}, 100));
    EXPECT_EQ(NavMeshHolder::Instance().Polygons.size(), 10u);
    ASSERT_NE(NavPath::Finder(), nullptr);
    EXPECT_EQ(NavPath::Finder()->Columns(), 3);
    auto path = NavPath::FindPath(50, 50, 250, 250);
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->size(), 3u);
    // Densified with the map's walk cell of 20: the corners stay, and no
    // two points lie two walk cells apart.
    NavPathPoints dense = NavPath::Densify(*path);
    for (std::size_t i = 0; i + 1 < dense.size(); ++i) EXPECT_LT(NavPoint::Distance(dense[i], dense[i + 1]), 40.0f);
    for (const NavPoint& corner : *path) {
        bool kept = false;
        // Exact comparison is intended: the original corners must be copied through unchanged, not
        // recomputed.
        for (const NavPoint& p : dense) kept = kept || (p.x == corner.x && p.y == corner.y);
        EXPECT_TRUE(kept) << corner.x << "," << corner.y;
    }
    SceneMath::Initialise();
}

TEST(SceneMath, DefaultsAndTileCounts) {
    SceneMath::Initialise();
    EXPECT_EQ(SceneMath::MapTileColumns, 20);
    EXPECT_EQ(SceneMath::MapTileRows, 20);
    EXPECT_EQ(SceneMath::CellWidth, 30);
    EXPECT_EQ(SceneMath::CellHeight, 30);
    MapHeader seen;
    // The hook receives the header passed to SetMap. It writes to a local variable, so it has to
    // be cleared before the test ends, or a later SetMap would write to memory that is gone.
    SceneMath::SetMapBoundsHook([&](const MapHeader& m) { seen = m; });
    SceneMath::SetMap(MapHeader{24, 26, 1000, 900});
    EXPECT_EQ(SceneMath::MapTileColumns, 4);
    EXPECT_EQ(SceneMath::MapTileRows, 3);
    EXPECT_EQ(SceneMath::CellWidth, 24);
    EXPECT_EQ(SceneMath::CellHeight, 26);
    EXPECT_EQ(seen.width, 1000);
    SceneMath::SetMap(MapHeader{30, 30, 544, 423});
    EXPECT_EQ(SceneMath::MapTileColumns, 2);
    EXPECT_EQ(SceneMath::MapTileRows, 1);
    SceneMath::SetMapBoundsHook(nullptr);
    SceneMath::Initialise();
}

TEST(SceneMath, DirectionsInWholeDegrees) {
    struct Case {
        int x1, y1, x2, y2, want;
    };
    // Angles are cut toward zero, not rounded: a step of (1, 573) is about 89.9 degrees and gives
    // 89, and (1000, -8) is about -0.46 and gives 0. Two equal points have no direction and give
    // 0.
    const std::vector<Case> cases = {
        {0, 0, 1, 1, 45}, {0, 0, -1, -1, -135}, {0, 0, -1, 0, 180},  {0, 0, 1, -1, -45},
        {0, 0, 0, 0, 0},  {5, 5, 5, 9, 90},     {0, 0, 1000, -8, 0}, {0, 0, 1, 573, 89},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneMath::DirectionDegrees(c.x1, c.y1, c.x2, c.y2), c.want)
            << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
    EXPECT_EQ(SceneMath::ToDegrees(89.9 / 57.29577951308232), 89);
    // Rounding down would give -1 here; cutting toward zero gives 0.
    EXPECT_EQ(SceneMath::ToDegrees(-0.5 / 57.29577951308232), 0);
    EXPECT_EQ(SceneMath::DirectionAngle(0.9f, 0.9f, 1.9f, 1.9f), 45);
}

TEST(IndexPair, StartsUnset) {
    framework::IndexPair p;
    // The indices start at -1, which cannot be mistaken for the valid index 0, while Last and X
    // start at zero.
    EXPECT_EQ(p.First, -1);
    EXPECT_EQ(p.Second, -1);
    EXPECT_EQ(p.Third, -1);
    EXPECT_EQ(p.Last, 0);
    EXPECT_EQ(p.X, 0.0f);
}

}  // namespace
