// The map tile streamer: the tile ranges of a view, the per-tick work
// (one request, one placement, shows before hides), the loading overlay,
// the whole-map option, and the tiles of the development map streamed in
// and out as the view moves.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Service.h"
#include "engine/core/Testing.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/data/SceneMath.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/SceneNames.h"
#include "scene/map/MapTileStreamer.h"

using framework::SceneMath;
using scene::MapTileStreamer;
using scene::TileRange;

namespace {

class TileStreamerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        scene::test::ResetSceneState();
        engine::Application::SetPersistentDataPath(DEVDATA_DIR);
        engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
        streamer = MapTileStreamer::Create();
        streamer->root = engine::GameObject::Create("ground");
    }
    void TearDown() override {
        streamer.reset();
        framework::ResourceLoader::Instance().Reset();
        engine::test::Shutdown();
    }

    // The development map: 5 x 3 tiles.
    void UseDevMap() {
        SceneMath::MapWidth = 1360;
        SceneMath::MapHeight = 1271;
        SceneMath::MapTileColumns = 5;
        SceneMath::MapTileRows = 3;
        streamer->SetMapId(std::to_string(scene::names::kDevMapId));
    }

    // Until every request is answered and every tile placed, shown or hidden.
    void Settle() {
        ASSERT_TRUE(scene::test::StepSceneUntil([&] {
            return streamer->loadQueue.empty() && streamer->loadedQueue.empty() && streamer->showQueue.empty() &&
                   streamer->hideQueue.empty() && framework::ResourceLoader::Instance().loading().empty() &&
                   framework::ResourceLoader::Instance().queued().empty();
        }));
        scene::test::StepScene(2);
    }

    std::set<std::string> ActiveTiles() const {
        std::set<std::string> keys;
        for (const auto& [key, value] : streamer->tileTable)
            if (auto* go = std::get_if<engine::Handle<engine::GameObject>>(&value); go && *go && (*go)->activeSelf())
                keys.insert(key);
        return keys;
    }
    std::set<std::string> Keys(const TileRange& r) const {
        std::set<std::string> keys;
        for (int32_t y = r.y; y <= r.yMax; ++y)
            for (int32_t x = r.x; x <= r.xMax; ++x) keys.insert(streamer->TileKey(x, y));
        return keys;
    }

    scene::test::FakeTileHost host;
    engine::ScopedService<scene::IMapTileHost> hostSlot{&host};
    std::shared_ptr<MapTileStreamer> streamer;
};

TEST_F(TileStreamerTest, RangesOfAView) {
    struct Case {
        float x;
        int32_t margin;
        TileRange visible, extended;
    };
    // Tile width 272, view 960 x 640, 10 columns and rows; rows of 423.81.
    const Case cases[] = {
        {300, 0, {1, 4, 0, 1}, {0, 5, 0, 2}},
        {0, 0, {0, 3, 0, 1}, {0, 4, 0, 2}},
        {2500, 0, {9, 9, 0, 1}, {8, 9, 0, 2}},  // the right edge clamps both last columns
        {300, 100, {0, 5, 0, 1}, {0, 6, 0, 2}},
    };
    SceneMath::MapTileColumns = SceneMath::MapTileRows = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        streamer->margin = 0;
        streamer->viewPos = engine::Vector2(c.x, 0);
        streamer->margin = c.margin;
        streamer->UpdateRange(true);
        EXPECT_EQ(streamer->visibleRange, c.visible);
        EXPECT_EQ(streamer->extendedRange, c.extended);
    }
}

TEST_F(TileStreamerTest, SameRangeOrOneTileDoesNotStream) {
    SceneMath::MapTileColumns = SceneMath::MapTileRows = 10;
    streamer->SetViewPosition(300, 0);
    const std::size_t queued = streamer->loadQueue.size();
    EXPECT_EQ(queued, 6u * 3u);
    // Visible tiles first: the front of the queue is inside the visible range.
    EXPECT_EQ(streamer->loadQueue.front(), streamer->TileFileName(4, 1));
    EXPECT_EQ(streamer->loadQueue.back(), streamer->TileFileName(5, 2));
    streamer->SetViewPosition(310, 5);
    EXPECT_EQ(streamer->loadQueue.size(), queued);

    auto one = MapTileStreamer::Create();
    SceneMath::MapTileColumns = SceneMath::MapTileRows = 1;
    one->SetViewPosition(0, 0);
    EXPECT_EQ(one->visibleRange, (TileRange{0, 0, 0, 0}));
    EXPECT_TRUE(one->loadQueue.empty());
    EXPECT_TRUE(one->tileTable.empty());
}

TEST_F(TileStreamerTest, WholeMapOptionStreamsNothing) {
    UseDevMap();
    host.wholeMap = true;
    streamer->SetViewPosition(0, 0);
    scene::test::StepScene(5);
    EXPECT_TRUE(streamer->tileTable.empty());
    EXPECT_TRUE(streamer->loadQueue.empty());
    EXPECT_TRUE(framework::ResourceLoader::Instance().loading().empty());
}

// The option switched while a map is shown: on, the tiles go and the
// whole-map picture comes; off again, the tiles stream back and the
// picture goes once the update is finished.
TEST_F(TileStreamerTest, SwitchingTheWholeMapOptionOnAShownMap) {
    UseDevMap();
    streamer->SetViewPosition(0, 0);
    Settle();
    ASSERT_FALSE(ActiveTiles().empty());
    const auto tile = std::get<engine::Handle<engine::GameObject>>(streamer->tileTable.at("0_0"));

    host.wholeMap = true;
    streamer->ApplyDisplayMode();
    EXPECT_TRUE(streamer->tileTable.empty());
    EXPECT_TRUE(streamer->loadQueue.empty());
    ASSERT_TRUE(scene::test::StepSceneUntil([&] { return streamer->wholeMapQuad != nullptr; }));
    EXPECT_FALSE(tile);
    EXPECT_EQ(streamer->wholeMapQuad->transform()->parent(), streamer->root->transform());
    EXPECT_TRUE(streamer->wholeMapQuad->GetComponent<engine::MeshRenderer>()->material()->mainTexture());

    host.wholeMap = false;
    streamer->ApplyDisplayMode();
    EXPECT_FALSE(streamer->wholeMapQuad);
    Settle();
    EXPECT_EQ(ActiveTiles(), Keys(streamer->visibleRange));
}

TEST_F(TileStreamerTest, DevelopmentMapStreamsAroundTheMovingView) {
    UseDevMap();
    host.overlayShown = true;
    streamer->SetViewPosition(0, 0);
    const std::set<std::string> visible = Keys(streamer->visibleRange);
    EXPECT_EQ(visible.size(), 8u);
    EXPECT_EQ(streamer->totalInRange, 8);

    // One request a tick, in the tile folder under the download sub-folder.
    scene::test::StepScene(2);
    const std::string folder = "/sub/m" + std::to_string(scene::names::kDevMapId) + "/";
    std::vector<std::string> asked;
    for (const auto& request : framework::ResourceLoader::Instance().loading()) asked.push_back(request->path());
    for (const auto& [path, request] : framework::ResourceLoader::Instance().queued()) asked.push_back(path);
    ASSERT_FALSE(asked.empty());
    for (const auto& path : asked) EXPECT_NE(path.find(folder), std::string::npos) << path;
    const std::size_t waiting = streamer->loadQueue.size();
    EXPECT_LT(waiting, 15u);
    scene::test::StepScene(1);
    EXPECT_EQ(streamer->loadQueue.size(), waiting - 1);

    Settle();
    EXPECT_EQ(ActiveTiles(), visible);
    EXPECT_EQ(streamer->tileTable.size(), 15u);  // the extended range is the whole map
    // The overlay ended once all visible tiles but one were in, with its progress on the way.
    EXPECT_EQ(host.finishes, 1);
    EXPECT_FALSE(host.overlayShown);
    ASSERT_FALSE(host.progress.empty());
    EXPECT_EQ(host.progress.front().first, std::string(scene::names::kTileProgressPrefix) + "15%");
    // Tiles carry their texture, hang under the root and sit at their tile.
    auto tile = std::get<engine::Handle<engine::GameObject>>(streamer->tileTable.at("1_2"));
    EXPECT_EQ(tile->transform()->parent(), streamer->root->transform());
    EXPECT_NEAR(tile->transform()->localPosition().x, 2 * 272 + 136, 1e-3);
    EXPECT_NEAR(tile->transform()->localPosition().z, 423.81f * 1.5f, 1e-3);
    EXPECT_TRUE(tile->GetComponent<engine::MeshRenderer>()->material()->mainTexture());

    // To the right: column 0 leaves the visible range and is hidden, column 4 shown.
    streamer->SetViewPosition(400, 0);
    Settle();
    EXPECT_EQ(ActiveTiles(), Keys(streamer->visibleRange));
    EXPECT_FALSE(ActiveTiles().count("0_0"));
    EXPECT_TRUE(ActiveTiles().count("0_4"));
}

TEST_F(TileStreamerTest, ShowsGoBeforeHides) {
    UseDevMap();
    streamer->SetViewPosition(0, 0);
    Settle();
    // Hidden and shown keys both waiting: the hide waits for the shows.
    streamer->hideQueue = {"0_0"};
    streamer->showQueue = {"2_0", "2_1"};
    streamer->ProcessQueues();
    EXPECT_EQ(streamer->hideQueue.size(), 1u);
    EXPECT_EQ(streamer->showQueue.size(), 1u);
    streamer->ProcessQueues();
    EXPECT_EQ(streamer->hideQueue.size(), 1u);
    streamer->ProcessQueues();
    EXPECT_TRUE(streamer->hideQueue.empty());
}

TEST_F(TileStreamerTest, FarTilesAreEvictedOrPooled) {
    // A map of 10 x 3 tiles, with only the first five tiles on disk.
    SceneMath::MapTileColumns = 10;
    SceneMath::MapTileRows = 3;
    streamer->SetMapId(std::to_string(scene::names::kDevMapId));
    streamer->SetViewPosition(0, 0);
    Settle();
    ASSERT_TRUE(std::holds_alternative<engine::Handle<engine::GameObject>>(streamer->tileTable.at("0_0")));

    // On the phone the far tiles are destroyed and forgotten.
    streamer->SetViewPosition(1800, 0);
    EXPECT_FALSE(streamer->tileTable.count("0_0"));
    EXPECT_FALSE(streamer->loadedAssets.count("0_0"));

    // Elsewhere, with memory to spare, they go into the pool and keep their texture.
    engine::Application::SetPlatform(engine::RuntimePlatform::OSXEditor);  // finds the files where the phone does
    streamer->SetViewPosition(0, 0);
    Settle();
    streamer->SetViewPosition(1800, 0);
    EXPECT_EQ(std::get<bool>(streamer->tileTable.at("0_0")), true);
    EXPECT_TRUE(streamer->loadedAssets.count("0_0"));
    EXPECT_FALSE(streamer->pool.empty());
}

TEST_F(TileStreamerTest, OneTileRangeEndsTheOverlayWithoutDividingByZero) {
    SceneMath::MapTileColumns = 2;
    SceneMath::MapTileRows = 1;
    SceneMath::ViewWidth = 100;
    SceneMath::ViewHeight = 100;
    streamer->SetMapId(std::to_string(scene::names::kDevMapId));
    host.overlayShown = true;
    host.stickyOverlay = true;                    // shown again by the next map change at once
    streamer->viewPos = engine::Vector2(300, 0);  // column 1 only
    streamer->UpdateRange(true);
    streamer->Stream();
    EXPECT_EQ(streamer->totalInRange, 1);
    Settle();
    EXPECT_GE(host.finishes, 1);
    ASSERT_FALSE(host.progress.empty());
    for (const auto& [text, p] : host.progress) EXPECT_EQ(p, 100) << text;
}

TEST_F(TileStreamerTest, LoadsOfAnotherTileSetAreIgnored) {
    UseDevMap();
    framework::LoadParam other;
    other.path = MapTileStreamer::TilePath("m1002", "m1002_0_0.png");
    streamer->OnTileLoaded(other);
    EXPECT_TRUE(streamer->loadedQueue.empty());
    EXPECT_EQ(streamer->KeyOfPath(MapTileStreamer::TilePath("m1001", "m1001_2_13.png")), "2_13");
}

}  // namespace
