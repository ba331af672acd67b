// The map data file: the walk cells and header of a small file, what a
// parse with and without triangles changes in the scene, a table of broken
// files (each a clear error that changes nothing), and the development map.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Testing.h"
#include "framework/data/NavMesh.h"
#include "framework/data/SceneMath.h"
#include "scene/SceneNames.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapData.h"

using framework::SceneMath;
using scene::MapFileError;
using scene::SceneSetupHelper;
using scene::test::MapFileBuilder;

namespace {

class MapDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
    }
    void TearDown() override { engine::test::Shutdown(); }

    // A file with a single triangle, corners (0,0), (60,0) and (60,60) as x, y pairs. Neighbours
    // are triangle indices, and -1 marks an edge with no neighbour.
    static MapFileBuilder OneTriangle() {
        MapFileBuilder b;
        b.corners = {{0, 0, 60, 0, 60, 60}};
        b.neighbours = {{-1, -1, -1}};
        return b;
    }
};

TEST_F(MapDataTest, SmallFileGivesCellsHeaderAndScene) {
    MapFileBuilder b = OneTriangle();
    b.header[6] = 0xFFFF;  // signed: -1
    SceneSetupHelper map;
    map.mapId = 7;
    map.Parse(b.Build(), true);

    EXPECT_EQ(map.cellWidth, 30);
    EXPECT_EQ(map.columns, 2);
    EXPECT_EQ(map.rows, 2);
    EXPECT_EQ(map.headerValue7, -1);
    EXPECT_FALSE(map.IsWalkable(0, 0));
    EXPECT_TRUE(map.IsWalkable(1, 0));
    EXPECT_TRUE(map.IsWalkable(0, 1));  // 0xFF is an unsigned cell byte
    EXPECT_FALSE(map.IsWalkable(1, 1));
    EXPECT_EQ(map.GetCell(0, 1), 255);
    // Outside the grid the answer is -1, which no cell byte (0 to 255) can be, so a caller can
    // tell a missing cell from a blocked one.
    EXPECT_EQ(map.GetCell(2, 0), -1);
    EXPECT_EQ(map.GetCell(0, -1), -1);
    EXPECT_FALSE(map.IsWalkable(2, 0));
    // Positions are divided by the cell size of 30: x 59.9 falls in column 1 and y 10 in row 0,
    // the walkable cell (1, 0), while (10, 10) falls in the blocked cell (0, 0).
    EXPECT_TRUE(map.IsWalkableAt(59.9f, 10));
    EXPECT_FALSE(map.IsWalkableAt(10, 10));

    // The scene took the header; the triangle went to the store.
    EXPECT_EQ(SceneMath::MapWidth, 60);
    EXPECT_EQ(SceneMath::CellWidth, 30);
    EXPECT_EQ(scene::MapBounds::mapRect.width, 60);
    // An assertion that stops the test, because the next line indexes the first polygon.
    ASSERT_EQ(framework::NavMeshHolder::Instance().Polygons.size(), 1u);
    EXPECT_EQ(framework::NavMeshHolder::Instance().Polygons[0].corners[1], framework::NavPoint(60, 0));
    EXPECT_EQ(map.triangles[0].neighbours[0], -1);

    map.MakeCurrentWalkGrid();
    // The grid holds the raw cell value, 5, not just a walkable flag.
    EXPECT_EQ(ui::WalkGrid::Cell(1, 0), 5);
}

TEST_F(MapDataTest, WithoutTrianglesTheSceneStaysAsItWas) {
    MapFileBuilder b;
    b.withTriangles = false;
    b.header[4] = 900;
    SceneSetupHelper map;
    // The flag must match the file: these bytes have no triangle section, and parsing such a file
    // with true fails at the triangle count. With false the map object still gets its own size and
    // cells, but neither SceneMath, MapBounds nor the polygon store takes anything from it.
    map.Parse(b.Build(), false);
    EXPECT_EQ(map.mapWidth, 900);
    EXPECT_TRUE(map.IsWalkable(1, 0));
    EXPECT_EQ(SceneMath::MapWidth, 0);
    EXPECT_EQ(SceneMath::CellWidth, 30);
    EXPECT_EQ(scene::MapBounds::mapRect.width, 0);
    EXPECT_TRUE(framework::NavMeshHolder::Instance().Polygons.empty());
}

TEST_F(MapDataTest, NoTrianglesEmptiesTheStore) {
    // Three old polygons are put in first, so the empty store below shows that a count of zero
    // replaces the contents and does not skip the step.
    framework::NavMeshHolder::Instance().Polygons.resize(3);
    MapFileBuilder b;  // n = 0
    SceneSetupHelper map;
    map.Parse(b.Build(), true);
    EXPECT_TRUE(framework::NavMeshHolder::Instance().Polygons.empty());
    EXPECT_EQ(SceneMath::MapWidth, 60);
}

TEST_F(MapDataTest, BrokenFilesAreClearErrorsThatChangeNothing) {
    struct Case {
        const char* name;
        std::function<std::vector<uint8_t>()> file;
        const char* error;
    };
    // Wraps a change to a good file into a function that builds the bytes later. The start is two
    // triangles that split the 60 x 60 square along its diagonal and name each other as
    // neighbours, so each case differs from it by one defect. The change is captured by copy
    // because the returned function outlives this call.
    auto with = [](auto change) {
        return [change] {
            MapFileBuilder b;
            b.corners = {{0, 0, 60, 0, 60, 60}, {0, 0, 60, 60, 0, 60}};
            b.neighbours = {{1, -1, -1}, {0, -1, -1}};
            change(b);
            return b.Build();
        };
    };
    // Header values are 16 bits and signed: 0xFFFF reads as -1, 0xFFFE as -2, 0x8000 as -32768.
    // With 0x7FFF columns and rows the header asks for 32767 x 32767 cells, far more than the file
    // holds. For two triangles the valid neighbours are -1, 0 and 1, so 2 is the first index that
    // must be refused.
    const Case cases[] = {
        {"empty", [] { return std::vector<uint8_t>{}; }, "inside the header"},
        {"header cut", [] { return std::vector<uint8_t>(20, 0); }, "inside the header"},
        {"cell width 0", with([](MapFileBuilder& b) { b.header[0] = 0; }), "walk cell is 0 x 30"},
        {"cell height -1", with([](MapFileBuilder& b) { b.header[1] = 0xFFFF; }), "walk cell is 30 x -1"},
        {"negative columns", with([](MapFileBuilder& b) { b.header[2] = 0xFFFE; }), "-2 columns"},
        {"cells missing", with([](MapFileBuilder& b) { b.header[2] = b.header[3] = 0x7FFF; }), "inside the walk cells"},
        {"negative map size", with([](MapFileBuilder& b) { b.header[5] = 0x8000; }), "map is 60 x -32768"},
        {"no triangle count", with([](MapFileBuilder& b) { b.withTriangles = false; }), "the triangle count"},
        {"huge triangle count",
         [] {
             MapFileBuilder b;
             auto bytes = b.Build();
             // Without triangles the count starts eight bytes before the end. It is big-endian, so
             // this is its highest byte, and the parser must run out of data for 2130706432
             // triangles.
             bytes[bytes.size() - 8] = 0x7F;  // the count: 0x7F000000
             return bytes;
         },
         "inside the triangles"},
        {"negative triangle count",
         [] {
             MapFileBuilder b;
             auto bytes = b.Build();
             // The same byte with the sign bit set: 0xFF000000 is -16777216, refused as a negative
             // count and not as missing data.
             bytes[bytes.size() - 8] = 0xFF;
             return bytes;
         },
         "triangle count is -16777216"},
        {"neighbours cut", with([](MapFileBuilder& b) { b.neighbours.pop_back(); }), "inside the triangles"},
        {"neighbour out of range", with([](MapFileBuilder& b) { b.neighbours[1][2] = 2; }),
         "triangle 1 names neighbour 2 of 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneSetupHelper map;
        map.mapId = 40004;
        try {
            map.Parse(c.file(), true);
            ADD_FAILURE() << "parsed";
        } catch (const MapFileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("map 40004"), std::string::npos) << e.what();
        }
        // The map object still looks freshly made, and scene and store are untouched, so a parse
        // must check the whole file before it writes anything. Scene state is shared by the cases,
        // so a leak from one would also show in those after it.
        EXPECT_EQ(map.columns, 0);
        EXPECT_EQ(map.GetCell(0, 0), -1);
        EXPECT_EQ(SceneMath::MapWidth, 0);
        EXPECT_TRUE(framework::NavMeshHolder::Instance().Polygons.empty());
    }

    // The capture starts after the table, so it counts only the TryParse below, which reports the
    // error by one log line and a false result instead of an exception. No id was set, hence map
    // 0.
    engine::test::LogCapture log;
    SceneSetupHelper map;
    EXPECT_FALSE(map.TryParse(std::vector<uint8_t>(3, 0), true));
    EXPECT_EQ(log.Count(engine::LogType::Error, "map data file: map 0"), 1);
}

TEST_F(MapDataTest, CacheReplacesByMapId) {
    auto a = std::make_shared<SceneSetupHelper>();
    auto b = std::make_shared<SceneSetupHelper>();
    a->mapId = b->mapId = 5;
    scene::MapDataCache::Instance().Add(a);
    scene::MapDataCache::Instance().Add(b);
    // The second map with id 5 takes the place of the first, and the cache returns that same
    // shared object. An unknown id gives null.
    EXPECT_EQ(scene::MapDataCache::Instance().Get(5), b);
    EXPECT_EQ(scene::MapDataCache::Instance().Get(6), nullptr);
}

TEST_F(MapDataTest, DevelopmentMapParses) {
    // The folder constant loses its first character before the join, since a path that began with
    // a slash would discard everything to its left.
    const auto path = std::filesystem::path(DEVDATA_DIR) / "res" /
                      (std::string(scene::names::kMapFileFolder).substr(1) + std::to_string(scene::names::kDevMapId) +
                       scene::names::kMapFileExtension);
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function instead of a vector.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SceneSetupHelper map;
    map.mapId = scene::names::kDevMapId;
    map.Parse(bytes, true);
    // The column count rounds up, so a partly covered last cell still counts: a width of 60 gives
    // 2 columns, 61 gives 3.
    EXPECT_EQ(map.columns, (map.mapWidth + 29) / 30);
    EXPECT_FALSE(map.IsWalkable(0, 0));  // the border
    EXPECT_TRUE(map.IsWalkable(1, 1));
    EXPECT_EQ(framework::NavMeshHolder::Instance().Polygons.size(), 2u);
    EXPECT_EQ(SceneMath::MapTileColumns, 5);
    EXPECT_EQ(SceneMath::MapTileRows, 3);
}

}  // namespace
