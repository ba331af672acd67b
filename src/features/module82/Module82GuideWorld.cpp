// The guide's world in the game: what the guide and story sequences ask of
// the scene, the main screen's HUD, the camera rig, the movement pad's hint,
// the periodic action service and the item panels, each call passed to the
// part that does it. A test scene may install its own world over it. Main
// thread only.
#include <stdexcept>
#include <string>
#include <utility>

#include "boot/start/CameraRig.h"
#include "boot/start/VirtualJoystick.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideWorld.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82FeatureMenu.h"
#include "features/module82/Module82Panel.h"
#include "features/module82/Module82PlayerInfo.h"
#include "features/module82/Module82Ui.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Services.h"
#include "scene/main/MainScene.h"
#include "scene/services/ActionIndicator.h"
#include "scene/state/SceneState.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/effects/CameraShake.h"
#include "ui/util/GameObjectUtil.h"
#include "uikit/UIAtlasSprite.h"

namespace features {

namespace {

// The map whose scene targets by the arena's rule.
constexpr int32_t kArenaMap = 40003;
// The quest-state wait gives the scene its targeting back at this rate, on
// every map.
constexpr int32_t kRestoredTargetTicks = 10;
// The menu marker's region kind (rectangular).
constexpr int32_t kMenuMarkerKind = 1;

void Missing(const std::string& what) { engine::Debug::LogWarning("guide: no " + what + "; the step waits"); }

class GameWorld final : public IGuideWorld {
public:
    // ---- Module82's side panel and tab panel
    void HighlightSlot(int32_t slot, Callback callback) override {
        if (Module82Panel* panel = Module82Panel::current)
            panel->ShowGuideHint(slot, std::move(callback));
        else
            Missing("side panel for the slot highlight");
    }
    void ClearPanelGuide() override {
        if (Module82Panel* panel = Module82Panel::current) panel->EndGuideHint();
    }
    void SetModule82Hidden(bool hidden) override {
        if (Module82Ui* tabs = Module82Ui::Instance)
            tabs->SetHidden(hidden);
        else
            Missing("tab panel to hide or show");
    }
    std::optional<engine::Vector2> Module82RestPosition() override {
        if (!Module82Ui::Instance) return std::nullopt;
        const engine::Vector3 rest = Module82Ui::Instance->RestPosition();
        return engine::Vector2(rest.x, rest.y);
    }
    void PlaceModule82Panel(int32_t z, int32_t x, int32_t y) override {
        Module82Ui* tabs = Module82Ui::Instance;
        if (!tabs) throw std::invalid_argument("guide: no tab panel to place");
        tabs->SetPosition(z, x, y);
    }
    std::optional<engine::Vector3> SkipAnchor() override {
        engine::GameObject* anchor = Module82Controller::AnchorObject();
        if (!anchor) return std::nullopt;
        return anchor->transform()->localPosition();
    }
    engine::GameObject* HintParent() override {
        if (engine::GameObject* parent = Module82Controller::HintParent()) return parent;
        return IGuideWorld::HintParent();
    }
    void MarkMenuButton(float value, Callback callback) override {
        Module82FeatureMenu* menu = Module82FeatureMenu::instance;
        if (!menu || !menu->autoButton) throw std::invalid_argument("guide: no menu button to mark");
        GuideSession::Start(menu->autoButton->gameObject(), std::move(callback), kMenuMarkerKind, value);
    }

    // ---- the HUD
    void SetMainHudActive(bool active) override {
        if (engine::GameObject* hud = ui::GameObjectUtil::FindCached15())
            hud->SetActive(active);
        else
            engine::Debug::Log("guide: no main HUD object to switch");
    }
    void SetHudOverlayActive(bool active) override { Module82PlayerInfo::Instance()->gameObject()->SetActive(active); }
    void SetIndicatorState(int32_t state, bool flag) override {
        scene::ActionIndicator::Instance().SetState(state, flag);
    }
    void ShowDetailPanel(const std::string& text, const std::string& key, const std::string& second,
                         Callback callback) override {
        if (auto* panels = engine::Service<IGuideItemPanels>::Find())
            panels->ShowGuidedTitled(text, key, second, std::move(callback), false, true, true);
        else
            IGuideWorld::ShowDetailPanel(text, key, second, std::move(callback));
    }

    // ---- the movement pad's hint
    void ShowHint() override {
        if (boot::VirtualJoystick* pad = boot::VirtualJoystick::instance) pad->ShowHint();
    }
    void HideHint() override {
        if (boot::VirtualJoystick* pad = boot::VirtualJoystick::instance) pad->HideHint();
    }

    // ---- the camera rig and the map
    void PlaceCameraRig(const engine::Vector3& position) override {
        if (boot::CameraFollow* rig = boot::CameraFollow::Instance())
            rig->transform()->SetLocalPosition(position);
        else
            Missing("camera rig to place");
    }
    void ShakeCamera(int32_t amount, float seconds) override { ui::CameraShake::Shake(amount, seconds); }
    void LoadMapAssets(int32_t mapId, int32_t index) override { scene::SceneState::LoadMapAssets(mapId, index); }

    // ---- the periodic action service (its pause flag is the guide's hold)
    void SetPeriodicEnabled(bool enabled) override { ui::PeriodicActionService::Instance().paused = enabled; }
    void StopPeriodicActions() override { ui::PeriodicActionService::Instance().Stop(); }
    void HoldPeriodicActions() override {
        framework::SceneContext::PeriodicActionRunning = true;
        ui::PeriodicActionService::Instance().paused = true;
    }

    // The main scene's own targeting pauses while a guide marks actors
    // itself, and comes back every 10 ticks.
    void SetMainScenePeriodic(bool on) override {
        scene::MainScene* main = scene::MainScene::Current();
        if (!main) return;
        auto channel = framework::EventChannels::Get(framework::kMainChannelName);
        const bool arena = scene::MainScene::CurrentMapId() == kArenaMap;
        const framework::ChannelListener listener =
            arena ? framework::ChannelListener(main, &scene::MainScene::AutoTargetArena)
                  : framework::ChannelListener(main, &scene::MainScene::AutoTarget);
        if (on)
            channel->AddListener(kRestoredTargetTicks, 0, listener, nullptr, -1);
        else
            channel->RemoveListener(listener);
    }
};

}  // namespace

IGuideWorld& GameGuideWorld() {
    static GameWorld world;
    return world;
}

}  // namespace features
