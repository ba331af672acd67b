// What Module82 answers for the main scene: the HUD controller made at the
// scene's start (the scene's own host keeps every other answer), the map
// entry's calls on the tab panel, the main-screen layout flag, the parent
// of the next-feature hint and the shown flag of the game events.
#include "engine/core/Service.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82Tracker.h"
#include "features/module93/Module93Data.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/FrameRateMonitor.h"
#include "features/settings/GameSettings.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/services/FeatureEntryList.h"
#include "scene/services/ScrollingNotice.h"

namespace features {

namespace {

// The scene's host with the controller's creation added; every other
// answer is the host installed before.
class HudSceneHost final : public scene::IMainSceneHost {
public:
    scene::IMainSceneHost* inner = nullptr;
    scene::IMainSceneHost& In() {
        static scene::IMainSceneHost none;
        return inner ? *inner : none;
    }
    const scene::IMainSceneHost& In() const { return const_cast<HudSceneHost*>(this)->In(); }

    // The scene has placed its six anchors; the HUD takes them by name.
    void CreateModule82Controller() override {
        namespace m = scene::mainnames;
        using engine::GameObject;
        ui::HudScreenAnchors::Place(
            GameObject::Find(m::kAnchorTopLeft).get(), GameObject::Find(m::kAnchorTopRight).get(),
            GameObject::Find(m::kAnchorTop).get(), GameObject::Find(m::kAnchorBottomLeft).get(),
            GameObject::Find(m::kAnchorBottomRight).get(), GameObject::Find(m::kAnchorBottom).get());
        Module82Controller::Create();
    }

    void FillLiterals() override { In().FillLiterals(); }
    void TickLoadRequests() override { In().TickLoadRequests(); }
    // The display filter runs every 75 ticks; the scene's start goes to the
    // settings' server side and starts the frame-rate monitor.
    void RefreshDisplayFilter() override { EntityDisplayFilter::Instance().Apply(); }
    void SceneStarted() override {
        FrameRateMonitor::Ensure();
        framework::Send(framework::AppFacade::Instance(), GameSettingsNote::SceneStart);
        In().SceneStarted();
    }
    void StartSceneSound() override { In().StartSceneSound(); }
    void CreateStartupLists() override { In().CreateStartupLists(); }
    void RegisterScenePool() override { In().RegisterScenePool(); }
    void LeaveMapFeatures() override { In().LeaveMapFeatures(); }
    void ClearSceneSounds() override { In().ClearSceneSounds(); }
    void ClearConfigPopup() override { In().ClearConfigPopup(); }
    bool LoadingProgressSetting() const override { return In().LoadingProgressSetting(); }
    void SpawnMapObjects() override { In().SpawnMapObjects(); }
    void RegisterLocalPlayer(scene::SceneEntity& e) override { In().RegisterLocalPlayer(e); }
    void ClearLocalPlayerFlag() override { In().ClearLocalPlayerFlag(); }
    float LastNavigationTime() const override { return In().LastNavigationTime(); }
    float NavigationInterval() const override { return In().NavigationInterval(); }
    void SuspendAutoPlay() override { In().SuspendAutoPlay(); }
    bool AutoPlaySuspended() const override { return In().AutoPlaySuspended(); }
    void ResumeAutoPlay() override { In().ResumeAutoPlay(); }
    bool InputBlocked() const override { return In().InputBlocked(); }
    bool ManualWalkBlocked() const override { return In().ManualWalkBlocked(); }
    bool ActionBlocked() const override { return In().ActionBlocked(); }
    void EndActionProgressBar() override { In().EndActionProgressBar(); }
    void ShowRoutePage0() override { In().ShowRoutePage0(); }
    void ClearTravelTarget() override { In().ClearTravelTarget(); }
    void UpdateTravelTarget(const scene::TravelTarget& t) override { In().UpdateTravelTarget(t); }
    void ClearLinkedActorPath() override { In().ClearLinkedActorPath(); }
};

// The map entry hides the tab panel and switches its map layout.
class HudMapHooks final : public scene::IModule82Hooks {
public:
    void SetHidden(bool hidden) override {
        if (Module82Ui::current) Module82Ui::current->SetShown(!hidden);
    }
    void ApplyMapLayout(bool) override {}
    void CollapseRefsPanel() override {}
};

class HudLayout final : public scene::IMainScreenLayout {
public:
    bool LayoutFlag() const override { return false; }
};

class HudEntryHost final : public scene::IFeatureEntryHost {
public:
    engine::GameObject* ViewParent() override {
        return Module82Ui::current ? Module82Ui::current->ContentObject() : nullptr;
    }
};

// The skill data's calls on the main screen's skill buttons.
class HudSkillHooks final : public IModule93Hooks {
public:
    void RefreshAffordable(bool allUsable, int32_t value) override {
        if (Module82Panel::current) Module82Panel::current->RefreshUsable(allUsable, value);
    }
    void StartBarCooldown(int32_t skillId) override {
        if (Module82Panel::current) Module82Panel::current->OnSkillUsed(skillId);
    }
};

}  // namespace

void InstallModule82Services() {
    static HudSceneHost host;
    static HudMapHooks mapHooks;
    static HudLayout layout;
    static HudEntryHost entryHost;
    static HudSkillHooks skillHooks;
    if (auto* installed = engine::Service<scene::IMainSceneHost>::Find(); installed != &host) host.inner = installed;
    engine::Service<scene::IMainSceneHost>::Install(&host);
    engine::Service<scene::IModule82Hooks>::Install(&mapHooks);
    engine::Service<scene::IMainScreenLayout>::Install(&layout);
    if (!engine::Service<IModule93Hooks>::Installed()) engine::Service<IModule93Hooks>::Install(&skillHooks);
    InstallModule03Overlay();
    InstallModule43TargetWidget();
    if (!engine::Service<scene::IFeatureEntryHost>::Installed())
        engine::Service<scene::IFeatureEntryHost>::Install(&entryHost);
}

}  // namespace features
