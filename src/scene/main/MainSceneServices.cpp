// The game scene's objects and the services the main scene offers to the
// areas below: the starter the game entry calls, the camera rig's view of
// the scene, the player control the joystick and the native side ask, and
// the walks of the automatic travel.
#include <exception>

#include "boot/StartupMessageBox.h"
#include "boot/StartupState.h"
#include "boot/UpdateFlow.h"
#include "boot/login/LoginFlow.h"
#include "boot/start/CameraRig.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "framework/data/ComponentPool.h"
#include "framework/mvc/Services.h"
#include "framework/sound/SoundFacade.h"
#include "native/Bridge.h"
#include "scene/SceneServices.h"
#include "scene/combat/PkModePanel.h"
#include "scene/combat/SkillCaster.h"
#include "scene/effects/FloatingNumbers.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/MapObjectSpawner.h"
#include "scene/entity/SceneLookups.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainScene.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/main/OwnCharacterServices.h"
#include "scene/main/SceneLookupServices.h"
#include "scene/map/MapBounds.h"
#include "scene/player/PlayerEntity.h"
#include "scene/player/PlayerLook.h"
#include "scene/services/ActionProgressBar.h"
#include "scene/services/DevShortcuts.h"
#include "scene/state/SceneState.h"
#include "ui/GameServices.h"
#include "ui/UIFactory.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/overlays/LoadingOverlay.h"
#include "ui/popup/ConfigDetailPopup.h"
#include "ui/travel/AutoTravel.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/GameObjectUtil.h"
#include "ui/widgets/ModelAnimator.h"
#include "ui/window/UIRoots.h"

namespace scene {

namespace {

void MainSceneServicesLog(const std::string& line) { engine::Debug::Log("main scene: " + line); }

// The camera's tilt over the ground: it looks at the ground at the angle
// whose cosine is the ground tilt (a map view 1 / 0.642 as high as the
// screen), from below, with map x to the right and map y down the screen.
constexpr float kCameraPitch = -140.06f;
constexpr float kCameraDistance = 1000.0f;

engine::Handle<engine::GameObject>& Controller() {
    static engine::Handle<engine::GameObject> controller;
    return controller;
}

void StartGuarded(MainScene& scene) {
    try {
        scene.Start();
    } catch (const std::exception& e) {
        MainSceneServicesLog(std::string("the start failed: ") + e.what());
    }
}

// Follows the own character's root once it exists (its model loads when it
// comes into view), through the camera rig.
class CameraTargetWatch : public engine::MonoBehaviour {
protected:
    void LateUpdate() override {
        auto player = ExistingLocalPlayer();
        if (!player) return;
        auto root = player->Entity()->GetRootObject();
        if (!root || root.get() == followed_.get()) return;
        if (auto* follow = boot::CameraFollow::Instance()) {
            follow->SetTarget(root->transform());
            followed_ = root;
        }
    }

private:
    engine::Handle<engine::GameObject> followed_;
};

class Starter final : public framework::IMainSceneStarter {
public:
    void CreateAndStart() override {
        MainScene* scene = MainScene::Create();
        // The game scene's builder starts it once the scene is up.
        if (engine::SceneManager::GetActiveScene().name == boot::LoginFlow::kMainSceneName) StartGuarded(*scene);
    }
};

class CameraRigScene final : public framework::ICameraRigScene {
public:
    std::optional<framework::MapRect> MapBounds() const override {
        const engine::Rect& r = MapBounds::cameraRect;
        if (r.width <= 0 && r.height <= 0) return std::nullopt;
        return framework::MapRect{r.x, r.y, r.width, r.height};
    }
    bool LocalPlayerHasPath() const override {
        auto player = ExistingLocalPlayer();
        return player && player->Entity()->HasPath();
    }
    engine::GameObject* MainSceneObject() override { return Controller().get(); }
};

class PlayerControl final : public framework::IPlayerControl {
public:
    bool CanPlayerAct() const override {
        auto player = ExistingLocalPlayer();
        return player && SceneLookups::CanPlayerAct() && !player->Entity()->IsDead();
    }
    bool PeriodicActionRunning() const override { return framework::SceneContext::PeriodicActionRunning; }
    void ResumePeriodicAction() override { ui::PeriodicActionService::Instance().Resume(); }
    bool HasLocalPlayer() const override { return ExistingLocalPlayer() != nullptr; }
    // ActorEntity.IsStateFlagA: its moving flag.
    bool LocalPlayerStateFlagA() const override {
        auto player = ExistingLocalPlayer();
        return player && player->Entity()->IsMoving();
    }
    // SceneEntity.GetModelState: the model holder's state, 0 without one.
    int32_t LocalPlayerModelState() const override {
        auto player = ExistingLocalPlayer();
        const ui::ModelAnimator* holder = player ? player->Entity()->GetModelHolder() : nullptr;
        return holder ? holder->GetState() : 0;
    }
    void StopLocalPlayer() override {
        if (auto player = ExistingLocalPlayer()) player->Entity()->Stop();
    }
};

// The map ground's neighbours: the loading overlay of a map change (set by
// the map change, ended by the streamer once the tiles around the view are
// in), the device's memory, the tile sets of the maps, the resource update
// with the start-up's entry flag, and the display settings.
class MapLoadOverlay final : public IMapTileHost {
public:
    bool WholeMapPicture() const override { return DisplaySetting(&ISceneDisplaySettings::WholeMapPicture); }
    // -1 (not known) counts as a small device.
    int32_t FreeMemoryMB() const override { return native::Plugin_GetFreeMemoryMB(); }
    int32_t TileSetId(int32_t mapId) const override { return ui::ConfigLookup::IntById(mapId); }
    bool UpdateFinished() const override { return boot::UpdateFlow::Instance().Finished(); }
    bool Downloading() const override { return boot::UpdateFlow::Instance().Downloading(); }
    void StartDownloads() override { boot::UpdateFlow::Instance().StartDownloads(); }
    bool MapLoadShown() const override { return MainScene::mapLoadShown; }
    void ClearMapLoadShown() override { MainScene::mapLoadShown = false; }
    void SetLoadProgress(const std::string& text, int32_t percent) override {
        ui::LoadingOverlay::Instance()->SetProgress(text, percent);
    }
    void FinishLoading() override {
        if (ui::LoadingOverlay::showing) ui::LoadingOverlay::Instance()->Hide();
    }
    bool StartupBoxOpen() const override { return boot::StartupMessageBox3::IsOpen(); }
    bool EntryFlag() const override { return boot::StartupState::EntryFlag; }
    bool FrontEndReady() const override { return boot::StartupState::FrontEndReady; }
    bool DownloadConfirmed() const override { return boot::StartupState::DownloadConfirmed; }
    void SetDownloadConfirmed(bool confirmed) override { boot::StartupState::DownloadConfirmed = confirmed; }
    bool MatchesFixedValue() const override { return boot::StartupState::MatchesFixedValue(); }
};

// The end of the background resource downloads inside the scene: the own
// character's model is rebuilt when its record names a model, or when its
// mount stands in for one that did not load (its files may be there now).
class UpdateRefresh final : public boot::ILocalPlayerRefresh {
public:
    void RefreshAfterUpdate() override {
        std::shared_ptr<LocalPlayer> player = ExistingOwnEntity();
        if (!player || !player->data) return;
        bool rebuild = player->data->ModelName && !player->data->ModelName->empty();
        if (auto* record = player->GetPlayerData()) {
            const PlayerLook* look = FindLook(*record);
            if (look && look->mount && look->mount->hidden) rebuild = true;
        }
        if (!rebuild) return;
        MainSceneServicesLog("the resources changed; rebuilding the own character's model");
        player->RebuildModel();
    }
};

// The main scene's neighbours below the features: the sound facade, the
// spare-component pools, the periodic action service, the kept popup, the
// navigation interval of the skill caster, the action bar, the PK-mode
// selector, the automatic travel, the own companion and the map's objects.
class SceneHost final : public IMainSceneHost {
public:
    void StartSceneSound() override { framework::SoundFacade::Init(); }
    void RegisterScenePool() override {
        framework::ComponentPool::Register<FloatingNumberWidget>(FloatingNumberWidget::kPoolLimit);
    }
    void LeaveMapFeatures() override { ui::PeriodicActionService::Instance().ResetState(true); }
    void ClearSceneSounds() override { framework::SoundFacade::ReleasePositional(); }
    void ClearConfigPopup() override { ui::ConfigDetailPopup::instance = nullptr; }
    float LastNavigationTime() const override { return float(SkillCaster::lastRequestTime); }
    float NavigationInterval() const override { return float(SkillCaster::requestGap); }
    void SuspendAutoPlay() override { ui::PeriodicActionService::Instance().Pause(); }
    bool AutoPlaySuspended() const override { return ui::PeriodicActionService::Instance().paused; }
    void ResumeAutoPlay() override { ui::PeriodicActionService::Instance().Resume(); }
    void EndActionProgressBar() override {
        ActionProgressBar& bar = ActionProgressBar::Instance();
        if (bar.IsRunning()) bar.End(false, true);
    }
    // The selector's first page: collapsed to its mode icon.
    void ShowRoutePage0() override {
        if (PkModePanel* panel = PkModePanel::GetShared()) panel->Collapse();
    }
    void ClearTravelTarget() override { ui::AutoTravel::currentTarget.reset(); }
    void UpdateTravelTarget(const TravelTarget& target) override {
        ui::TravelTarget next;
        next.x = target.x;
        next.y = target.y;
        next.mapId = target.mapId;
        ui::AutoTravel::UpdateCurrentTarget(next);
    }
    void ClearLinkedActorPath() override {
        auto own = ExistingOwnEntity();
        if (auto companion = own ? own->GetAttachedCompanion() : nullptr) companion->remainingPath.clear();
    }
    bool InputBlocked() const override { return SceneState::InputBlocked; }
    void SpawnMapObjects() override {
        try {
            auto spawner = MapObjectSpawner::Current();
            if (!spawner) throw std::logic_error("no main scene keeps a map object spawner");
            spawner->Spawn();
        } catch (const std::exception& e) {
            engine::Debug::LogWarning(std::string("map objects not spawned: ") + e.what());
        }
    }
};

class TravelMover final : public ui::ITravelMover {
public:
    bool MoveTo(const framework::IndexPair& request, int32_t moveKind) override {
        auto player = ExistingLocalPlayer();
        if (!player) return false;
        player->MoveTo(request, moveKind);
        return true;
    }
    bool MoveToPoint(engine::Vector2 point, int32_t moveKind) override {
        auto player = ExistingLocalPlayer();
        if (!player) return false;
        player->MoveTo(point, moveKind);
        return true;
    }
    bool MovePlayerTo(float x, float y) override {
        MainScene* scene = MainScene::Current();
        if (!scene || !scene->localPlayer) return false;
        scene->TravelTo(x, y);
        return true;
    }
};

}  // namespace

void BuildGameScene() {
    // A loading overlay shown in the scene before went with it: the map
    // change shows a new one.
    if (ui::LoadingOverlay::showing && !engine::GameObject::Find(ui::LoadingOverlay::kObjectName))
        ui::LoadingOverlay::showing = false;
    auto rig = engine::GameObject::Create(mainnames::kCameraRig);
    auto controller = engine::GameObject::Create(mainnames::kController);
    controller->transform()->SetParent(rig->transform(), false);
    controller->AddComponent<CameraTargetWatch>();
    Controller() = controller;
    // Nothing unless the developer setting is on.
    DevShortcuts::Attach(controller.get());

    auto cameraObject = engine::GameObject::Create("MainCamera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetParent(rig->transform(), false);
    const engine::Quaternion tilt = engine::Quaternion::Euler(kCameraPitch, 0, 0);
    cameraObject->transform()->SetLocalRotation(tilt);
    cameraObject->transform()->SetLocalPosition(tilt * engine::Vector3(0, 0, -kCameraDistance));
    auto camera = cameraObject->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetFarClipPlane(3 * kCameraDistance);
    camera->SetDepth(-1);
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // The UI root's camera after the scene's (it clears only the depth then).
    ui::UIRoots::Reset();
    engine::GameObject* uiRoot = ui::UIRoots::UIRoot();
    if (uiRoot) camera->SetCullingMask(~(1 << uiRoot->layer()));
    // The fixed object at the view's centre: the clip sounds play on its
    // camera (which draws nothing of its own) and the screen-wide placed
    // effect stands at its origin.
    auto fixed = engine::GameObject::Create(ui::GameObjectUtil::kFixedNames[9]);
    fixed->transform()->SetParent(cameraObject->transform(), false);
    fixed->AddComponent<engine::Camera>()->SetEnabled(false);

    for (const char* name : {mainnames::kAnchorTopLeft, mainnames::kAnchorTopRight, mainnames::kAnchorTop,
                             mainnames::kAnchorBottomLeft, mainnames::kAnchorBottomRight, mainnames::kAnchorBottom}) {
        auto anchor = engine::GameObject::Create(name);
        if (uiRoot) {
            anchor->transform()->SetParent(uiRoot->transform(), false);
            anchor->SetLayer(uiRoot->layer());
        }
    }
    // The main screen's fixed UI objects under the UI root: the parent of
    // the main screen's code-built popups and overlays, the layer parent
    // (moved aside while a preview stage shows) and the parent of dialogs.
    if (uiRoot)
        for (int32_t slot : {5, 6, 17})
            ui::UIFactory::AddChildAt(uiRoot, 0, 0, 0)->SetName(ui::GameObjectUtil::kFixedNames[std::size_t(slot)]);
    // The entities' container, with the panel their labels and plates draw
    // through under the main camera, before any entity or drop is placed.
    SceneLookups::EntityContainer();
    auto ground = engine::GameObject::Create(mainnames::kGround);
    if (uiRoot) {
        ground->transform()->SetParent(uiRoot->transform(), false);
        ground->SetLayer(uiRoot->layer());
    }
    if (MainScene* scene = MainScene::Current()) StartGuarded(*scene);
}

IMainSceneHost& SceneOwnHost() {
    static SceneHost host;
    return host;
}

void InstallMainSceneServices() {
    static Starter starter;
    static CameraRigScene rig;
    static PlayerControl control;
    static TravelMover travel;
    static MapLoadOverlay overlay;
    IMainSceneHost& host = SceneOwnHost();
    static UpdateRefresh refresh;
    engine::Service<boot::ILocalPlayerRefresh>::Install(&refresh);
    if (!engine::Service<IMainSceneHost>::Installed()) engine::Service<IMainSceneHost>::Install(&host);
    if (!engine::Service<IMapTileHost>::Installed()) engine::Service<IMapTileHost>::Install(&overlay);
    engine::Service<framework::IMainSceneStarter>::Install(&starter);
    engine::Service<framework::ICameraRigScene>::Install(&rig);
    engine::Service<framework::IPlayerControl>::Install(&control);
    engine::Service<ui::ITravelMover>::Install(&travel);
    InstallOwnCharacterServices();
    InstallSceneLookupServices();
    InstallAutoPlayScene();
}

}  // namespace scene
