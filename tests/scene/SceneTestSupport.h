// Helpers of the scene's tests: map data files built in memory, a fresh
// scene state, the frame step that ticks the loader and the channels, and
// fakes of the scene's host services.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Testing.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/AppFacade.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/Json.h"
#include "scene/SceneServices.h"
#include "ui/RegisterTypes.h"
#include "ui/util/EntityRegistry.h"

namespace framework {
class LocalPlayerData;
}

namespace scene {
class MainScene;
}

namespace scene::test {

// A map data file: the seven header values, the 40 skipped bytes, the cell
// bytes and, when given, the triangles (corners, 4 bytes, neighbours).
struct MapFileBuilder {
    std::vector<int32_t> header{30, 30, 2, 2, 60, 60, 0};
    std::vector<uint8_t> cells{0, 5, 0xFF, 4};
    bool withTriangles = true;
    std::vector<std::vector<int32_t>> corners;     // six numbers each
    std::vector<std::vector<int32_t>> neighbours;  // three numbers each

    std::vector<uint8_t> Build() const {
        std::vector<uint8_t> out;
        auto put = [&](uint32_t v, int bytes) {
            for (int i = bytes - 1; i >= 0; --i) out.push_back(uint8_t(v >> (8 * i)));
        };
        for (int32_t v : header) put(uint32_t(v), 2);
        out.insert(out.end(), 40, 0);
        out.insert(out.end(), cells.begin(), cells.end());
        if (!withTriangles) return out;
        put(uint32_t(corners.size()), 4);
        for (const auto& c : corners)
            for (int32_t v : c) put(uint32_t(v), 4);
        put(0, 4);
        for (const auto& n : neighbours)
            for (int32_t v : n) put(uint32_t(v), 4);
        return out;
    }
};

// Back to the defaults of the scene's class-wide values (view 960 x 640).
void ResetSceneState();

// The own character's record (id 7, on map 1001 at 100, 100), made the data
// manager's local player, and the main scene around it: a main camera, the
// scene and the spawned character.
MainScene* StartMainScene(std::shared_ptr<framework::LocalPlayerData>& own);

// One engine frame with the loader and the channels ticked, as the main scene's frame does.
void StepScene(int frames = 1);
// Frames until done() holds (file loads take real time), at most maxFrames; false when it never did.
bool StepSceneUntil(const std::function<bool()>& done, int maxFrames = 3000);

// n engine frames, each with the shared channels ticked (the loader is not).
inline void StepWithChannels(int n) {
    for (int i = 0; i < n; ++i) {
        engine::test::Step();
        framework::EventChannels::TickAll();
    }
}

// A fresh engine with the UI types and the facade, and the config tables
// holding only `table`, read from the JSON text `json`.
inline void StartWithConfigTable(const char* table, const char* json) {
    engine::test::Reset();
    ui::RegisterTypes();
    framework::AppFacade::Reset();
    framework::ConfigTables::Instance().Reset();
    framework::ConfigTables::Instance().SetTableForTests(table, framework::Json::Deserialize(json));
}

// A golden test's start: a fresh engine and scene state, the development
// data under devdataDir on the phone platform, a w x h screen drawn by the
// raster. EndGoldenScene shuts the engine down and gives the screen back.
void StartGoldenScene(int w, int h, const std::string& devdataDir);
void EndGoldenScene();
// A golden test of the kit over the scene: StartGoldenScene with the UI
// types, no UI root, atlases or channels, and the text table holding only
// `texts`. EndGoldenUi clears them again, then ends the scene.
void StartGoldenUi(int w, int h, const std::string& devdataDir, std::string_view texts);
void EndGoldenUi();
}  // namespace scene::test

namespace scene {
class MapTileStreamer;
}

namespace scene::test {
// The development map's ground around the view (vx, vy) at 1136 x 640,
// seen by a camera looking up from below (map x to the right, map y down),
// with every tile streamed in, placed and shown.
::testing::AssertionResult StreamDevGround(float vx, float vy, std::shared_ptr<MapTileStreamer>& streamer);

// The map tile host with settable answers, counting what it was told.
class FakeTileHost : public IMapTileHost {
public:
    bool wholeMap = false;
    int32_t freeMemory = 1024;
    bool overlayShown = false;
    bool stickyOverlay = false;
    int32_t finishes = 0;
    std::vector<std::pair<std::string, int32_t>> progress;

    bool WholeMapPicture() const override { return wholeMap; }
    int32_t FreeMemoryMB() const override { return freeMemory; }
    bool MapLoadShown() const override { return overlayShown; }
    void ClearMapLoadShown() override { overlayShown = stickyOverlay; }
    void SetLoadProgress(const std::string& text, int32_t p) override { progress.emplace_back(text, p); }
    void FinishLoading() override { ++finishes; }
};

class FakePlayer : public ILocalPlayerView {
public:
    engine::Vector3 root;
    bool moving = false;
    int32_t mapId = 1001;
    bool RootLocalPosition(engine::Vector3& out) const override {
        out = root;
        return true;
    }
    bool IsMoving() const override { return moving; }
    int32_t MapId() const override { return mapId; }
};

// The effects' host of a scene without entities or an own character; a
// test overrides what it looks at.
class EffectHostBase : public IEffectHost {
public:
    std::shared_ptr<SceneEntity> FindEntity(int64_t) const override { return nullptr; }
    void ApplyHitEffects(const HitRecord&, SceneEntity&) override {}
    bool ReturnsOnce(const std::string&) const override { return false; }
    std::shared_ptr<SceneEntity> LocalPlayerEntity() const override { return nullptr; }
    void UpdateSlotPanel() override {}
    int64_t OwnCharacterId() const override { return 0; }
    int64_t OwnCharacterFixedId() const override { return 0; }
    bool IsLocalPlayer(const SceneEntity&) const override { return false; }
    bool MapInStatusBands() const override { return false; }
    std::shared_ptr<SceneEntity> SelectedTarget() const override { return nullptr; }
};

// A registry entity that only keeps its record, and the registry hooks that
// make one for every class (the classes made are listed).
class RecordEntity : public ui::IRegistryEntity {
public:
    framework::EntityData* GetData() const override { return data.get(); }
    void Destroy() override {}
    void SetObjectName(const std::string&) override {}
    void Init(const std::shared_ptr<framework::EntityData>& record) override { data = record; }
    void ScreenDepthPosition() override {}
    void PlaceAt(int32_t, int32_t) override {}
    void SetMapPosition(float, float) override {}
    std::string GetModelFolder() const override { return ""; }
    std::shared_ptr<framework::EntityData> data;
};

class RecordEntityHooks : public ui::IEntityRegistryHooks {
public:
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind) override {
        made.push_back(kind);
        return std::make_shared<RecordEntity>();
    }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
    std::vector<ui::EntityClass> made;
};

}  // namespace scene::test
