/*
 * Puts the scene's process-wide state into a known shape for a test and runs frames until loads
 * have finished. The golden starts build on each other: StartGoldenScene resets the engine and
 * calls ResetSceneState, StartGoldenUi adds the UI layer, and each start must be paired with its
 * own end. StepScene is the single frame that StepSceneUntil repeats, and StreamDevGround waits on
 * that for its tiles. The player helpers supply a shared fake of the feature services and a player
 * record to go with it.
 */
#include "SceneTestSupport.h"

#include <algorithm>

#include "PlayerTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/data/NavMesh.h"
#include "framework/data/SceneMath.h"
#include "framework/mvc/Services.h"
#include "framework/resources/ConfigTables.h"
#include "framework/resources/ResourceLoader.h"
#include "framework/text/Texts.h"
#include "scene/SceneNames.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/map/MapBounds.h"
#include "scene/map/MapData.h"
#include "scene/map/MapTileStreamer.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/util/WalkGrid.h"
#include "ui/window/UIRoots.h"

namespace scene::test {

void ResetSceneState() {
    framework::SceneMath::Initialise();
    // The view size is written after Initialise so that these values stand whatever it assigned.
    framework::SceneMath::ViewWidth = 960;
    framework::SceneMath::ViewHeight = 640;
    framework::NavMeshHolder::Instance().Polygons.clear();
    framework::EventChannels::ClearAll();
    framework::ResourceLoader::Instance().Reset();
    MapBounds::Reset();
    MapDataCache::Instance().Clear();
    ui::WalkGrid::grid = nullptr;
    // The main scene's auto-target switch starts on (a cast of an earlier
    // test may have cleared it).
    framework::IMainScene::IdleOrRunRequested = true;
}

// The record is published and the tagged camera exists before the scene is created, so code
// running during creation can already find both. The caller shares ownership of the record through
// own.
MainScene* StartMainScene(std::shared_ptr<framework::LocalPlayerData>& own) {
    own = std::make_shared<framework::LocalPlayerData>();
    own->EntityId = 7;
    own->MapId = 1001;
    own->MapX = 100;
    own->MapY = 100;
    framework::DataManager::Instance().LocalPlayer = own;
    auto camera = engine::GameObject::Create("MainCamera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->SetOrthographic(true);
    MainScene* scene = MainScene::Create();
    scene->localPlayer = SpawnOwnCharacter(own);
    return scene;
}

// The channels are ticked last, so an event raised by the engine step or by the loader can be
// handled within the same frame.
void StepScene(int frames) {
    for (int i = 0; i < frames; ++i) {
        engine::test::Step(1);
        framework::ResourceLoader::Instance().Tick();
        framework::EventChannels::TickAll();
    }
}

// The condition is tested before each frame, so one that already holds costs no frame. The test
// after the loop covers the last frame; with maxFrames 0 it is the only one.
bool StepSceneUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        StepScene(1);
    }
    return done();
}

bool PlayerFeaturesFake::HasListedModel(const std::string& name) const {
    return std::find(listedModels.begin(), listedModels.end(), name) != listedModels.end();
}

engine::Vector3 PlayerFeaturesFake::PieceOffset(bool shifted, int32_t bodyClass) const {
    auto it = offsets.find({shifted, bodyClass});
    return it == offsets.end() ? engine::Vector3(0, 0, 0) : it->second;
}

// There is one static instance, so the installed pointer and the returned reference stay valid.
// Assigning a new value wipes the settings of an earlier test, including those seen through
// references it kept.
PlayerFeaturesFake& InstallPlayerTables() {
    static PlayerFeaturesFake fake;
    fake = PlayerFeaturesFake();
    // Only the attachment table is filled; the piece and mount decoration tables stay null until a
    // test sets them.
    fake.attachments = std::make_shared<const framework::JsonValue>(
        framework::Json::Deserialize(R"({"5_model": "wing_a", "5_stage": [0, 0, 0],
            "1_model": "wing_a", "1_stage": [0, 0, 0], "7_model": "wing_missing", "7_stage": [0, 0, 0]})"));
    engine::Service<IPlayerFeatures>::Install(&fake);
    return fake;
}

std::shared_ptr<framework::PlayerData> MakePlayerRecord(const PlayerRecordOptions& options) {
    auto record = std::make_shared<framework::PlayerData>();
    record->EntityId = options.id;
    record->Kind = framework::EntityKind::Kind259;
    record->ExtraText = "云中客";
    record->MapX = options.x;
    record->MapY = options.y;
    auto outfit = std::make_shared<framework::GeneralItemData>();
    outfit->SetText("cloth_red");
    outfit->generalNode = framework::Json::Deserialize(R"({"cape": "back"})");
    FirstTable(*record)[PlayerLook::kOutfitSlot] = outfit;
    auto held = std::make_shared<framework::GeneralItemData>();
    held->SetText("weapon_sword");
    held->IdText = "sword";
    held->level = 3;
    held->generalNode = framework::Json::Deserialize(R"({"effects": {"0": [["sword_glow"]]}})");
    FirstTable(*record)[PlayerLook::kHeldSlot] = held;
    // LookOf gives a reference, so these writes land in the record itself.
    PlayerLook& look = LookOf(*record);
    look.bodyClass = options.bodyClass;
    look.attachmentValue = options.attachment;
    look.groupId = 12;
    look.groupName = "青龙";
    look.badgeA = 250;
    // With mounted false the look's mount is left untouched.
    if (options.mounted) {
        look.mount = std::make_shared<MountData>();
        look.mount->ModelName = "600000001";
    }
    return record;
}

namespace {
// There is one slot, so golden scenes must not nest: a second start would save the raised 1000000
// as the value to restore.
int savedLoadTimeout = framework::LoadRequest::Timeout;
}  // namespace

void StartGoldenScene(int w, int h, const std::string& devdataDir) {
    // The pictures come from files on this machine: a download's bound in
    // checks (one a frame) would make the picture depend on how busy the
    // machine is, since the frames run as fast as they can.
    savedLoadTimeout = framework::LoadRequest::Timeout;
    framework::LoadRequest::Timeout = 1000000;
    engine::test::Reset();
    ResetSceneState();
    // Path, platform and screen are set after the engine reset, so the reset cannot undo them.
    engine::Application::SetPersistentDataPath(devdataDir);
    engine::Application::SetPlatform(engine::RuntimePlatform::IPhonePlayer);
    engine::Screen::SetResolution(w, h, false);
    engine::Display::SetRasterEnabled(true);
}

void EndGoldenScene() {
    framework::LoadRequest::Timeout = savedLoadTimeout;
    engine::test::Shutdown();
    // The screen goes to a fixed 1136 x 640, not to whatever size was set before the test.
    engine::Screen::SetResolution(1136, 640, true);
}

void StartGoldenUi(int w, int h, const std::string& devdataDir, std::string_view texts) {
    StartGoldenScene(w, h, devdataDir);
    ui::RegisterTypes();
    ui::UIRoots::Reset();
    ui::UIAssets::Clear();
    framework::EventChannels::ClearAll();
    framework::TextTable::ResetForTests();
    framework::TextTable::Load(texts);
}

// The UI's roots and assets are dropped while the engine is still running, because EndGoldenScene
// shuts it down.
void EndGoldenUi() {
    framework::TextTable::ResetForTests();
    framework::EventChannels::ClearAll();
    ui::UIRoots::Reset();
    ui::UIAssets::Clear();
    EndGoldenScene();
}

::testing::AssertionResult StreamDevGround(float vx, float vy, std::shared_ptr<MapTileStreamer>& streamer) {
    using framework::SceneMath;
    SceneMath::MapWidth = 1360;
    SceneMath::MapHeight = 1271;
    SceneMath::MapTileColumns = 5;
    SceneMath::MapTileRows = 3;
    // This replaces the 960 x 640 of ResetSceneState; the camera below is built for the same size.
    SceneMath::ViewWidth = 1136;
    SceneMath::ViewHeight = 640;

    auto camGo = engine::GameObject::Create("Camera");
    camGo->transform()->SetEulerAngles(engine::Vector3(-90, 0, 0));
    // Half the view is added to reach its centre: for a view at (100, 50) the camera stands at x
    // 668 and z 370. From y -1000 the clip planes cover -999 to 1000, which includes the height 0.
    camGo->transform()->SetPosition(engine::Vector3(vx + 568, -1000, vy + 320));
    auto cam = camGo->AddComponent<engine::Camera>();
    cam->SetOrthographic(true);
    // The orthographic size is half the visible height, so 320 shows 640 units, one for each
    // pixel.
    cam->SetOrthographicSize(320);
    cam->SetNearClipPlane(1);
    cam->SetFarClipPlane(2000);
    cam->SetClearFlags(engine::CameraClearFlags::SolidColor);
    cam->SetBackgroundColor(engine::Color(0.1f, 0.1f, 0.12f, 1));

    streamer = MapTileStreamer::Create();
    streamer->root = engine::GameObject::Create("ground");
    streamer->SetMapId(std::to_string(names::kDevMapId));
    streamer->SetViewPosition(vx, vy);
    // A tile passes from queue to queue and through the loader, so a single empty queue proves
    // little; all five have to be empty in the same frame.
    const bool loaded = StepSceneUntil([&] {
        return streamer->loadQueue.empty() && streamer->loadedQueue.empty() && streamer->showQueue.empty() &&
               framework::ResourceLoader::Instance().loading().empty() &&
               framework::ResourceLoader::Instance().queued().empty();
    });
    // Failure is returned and not asserted, so the caller decides whether to stop; streamer is set
    // in either case.
    if (!loaded) return ::testing::AssertionFailure() << "the ground did not finish streaming";
    return ::testing::AssertionSuccess();
}

}  // namespace scene::test
