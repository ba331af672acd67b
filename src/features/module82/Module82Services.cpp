// What Module82 answers for the main scene: the HUD controller made at the
// scene's start (the scene's own host keeps every other answer), the map
// entry's calls on the tab panel, the main-screen layout flag, the parent
// of the next-feature hint and the shown flag of the game events; and for
// the features around it: the guide's world, the scripted guides' marks on
// the main screen, the name input's random name,
// the introduction overlay's target buttons, the request hub's views and
// stats panel beside the map panels, the feature jump's name entry window,
// the map panels' steps on Module01's list and Module03's panel, the skill
// slots an arrival makes ready, the main screen's root and anchor for the
// phrase panel and the intro scene, the debug window's opening of every
// feature, and the update mark the resource update refreshes at its end.
#include <string>

#include "boot/UpdateFlow.h"
#include "boot/start/SDKInterface.h"
#include "engine/core/Service.h"
#include "engine/scene/Transform.h"
#include "features/debug/DebugWindow.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/guidance/GuideSession.h"
#include "features/guide/GuideWorld.h"
#include "features/instance/InstanceShows.h"
#include "features/itempanel/EntryDetailPanel.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/items/LinkPreparation.h"
#include "features/module01/Module01Data.h"
#include "features/module03/Module03.h"
#include "features/module03/Module03SidePanel.h"
#include "features/module102/Module102.h"
#include "features/module40/Module40Window.h"
#include "features/module42/Module42Data.h"
#include "features/module42/Module42Window.h"
#include "features/module65/Module65Data.h"
#include "features/module65/Module65EventPanel.h"
#include "features/module78/Module78Data.h"
#include "features/module82/EntryButtonBar.h"
#include "features/module82/HeartbeatMonitor.h"
#include "features/module82/Module82.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82FeatureMenu.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82NameInput.h"
#include "features/module82/Module82Names.h"
#include "features/module82/Module82Panel.h"
#include "features/module82/Module82PlayerFrame.h"
#include "features/module82/Module82Tracker.h"
#include "features/module82/Module82Ui.h"
#include "features/module82/Module82Windows.h"
#include "features/module82/PerformanceMonitor.h"
#include "features/module83/Module83.h"
#include "features/module93/Module93Data.h"
#include "features/module93/Module93NewSkillPopup.h"
#include "features/module96/PhraseCollectPanel.h"
#include "features/requesthub/AnimatedModelView.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/requesthub/MapCountdownLabel.h"
#include "features/settings/EntityDisplayFilter.h"
#include "features/settings/FrameRateMonitor.h"
#include "features/settings/GameSettings.h"
#include "features/windows/EntryBar.h"
#include "features/windows/TouchMask.h"
#include "features/world/EffectToggleFlags.h"
#include "framework/channels/EventChannel.h"
#include "framework/data/DataManager.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Services.h"
#include "scene/SceneServices.h"
#include "scene/combat/PkModePanel.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/main/LocalPlayerSlot.h"
#include "scene/main/MainSceneHost.h"
#include "scene/main/MainSceneNames.h"
#include "scene/services/DevShortcuts.h"
#include "scene/services/FeatureEntryList.h"
#include "scene/services/ScrollingNotice.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/globals/HudScreenAnchors.h"
#include "ui/widgets/IconCell.h"
#include "ui/window/UIRoots.h"
#include "uikit/panel/UIRenderPanel.h"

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
    void RegisterScenePool() override { In().RegisterScenePool(); }
    // Module65's countdown banner, its map models and its event panel go
    // with the map; the touch mask closes.
    void LeaveMapFeatures() override {
        Module65Data::SetCountdownBanner(Module65Data::BannerSeconds, false);
        Module65Data::RemoveSceneModels();
        Module65EventPanel::DestroyInstance();
        TouchMask::Close();
        In().LeaveMapFeatures();
    }
    void ClearSceneSounds() override { In().ClearSceneSounds(); }
    void ClearConfigPopup() override { In().ClearConfigPopup(); }
    // The player's setting that map changes report their progress.
    bool LoadingProgressSetting() const override { return GameSettings::Instance().Data().Option12; }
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
    // The PK mode selector folds its drop-down.
    void ShowRoutePage0() override {
        if (auto* route = scene::PkModePanel::GetShared()) route->Collapse();
    }
    void ClearTravelTarget() override { In().ClearTravelTarget(); }
    void UpdateTravelTarget(const scene::TravelTarget& t) override { In().UpdateTravelTarget(t); }
    void ClearLinkedActorPath() override { In().ClearLinkedActorPath(); }
};

// The map entry hides the tab panel and switches its map layout.
class HudMapHooks final : public scene::IModule82Hooks {
public:
    void SetHidden(bool hidden) override {
        if (Module82Ui::Instance) Module82Ui::Instance->SetShown(!hidden);
    }
    // The map's layout shows the third tab or hides it, the slide button
    // following to its wide or narrow place.
    void ApplyMapLayout(bool shown) override {
        if (Module82Ui::Instance) Module82Ui::Instance->SetThirdTabShown(shown);
    }
    // The feature menu slides back to its folded point.
    void CollapseRefsPanel() override {
        Module82Controller* controller = Module82Controller::Current();
        Module82FeatureMenu* menu = controller ? controller->GetPrimary() : nullptr;
        if (!menu) return;
        menu->expanded = false;
        menu->StartTween();
    }
};

// The controller's one layout flag is its slid-in state: while the HUD is
// slid in, the ticker keeps its place below the top row (where the slide
// put it) instead of moving up over the row's buttons.
class HudLayout final : public scene::IMainScreenLayout {
public:
    bool LayoutFlag() const override { return Module82Controller::Expanded; }
};

// The next-feature hint on the main screen: its view under the object of
// the tab panel the controller keeps (the last one built without a
// controller), its amount in the level format of the equipment helper;
// the guide's icons, switches, mask and attachment value from the host
// installed before.
class HudEntryHost final : public scene::IFeatureEntryHost {
public:
    scene::IFeatureEntryHost* inner = nullptr;
    scene::IFeatureEntryHost& In() const {
        static scene::IFeatureEntryHost none;
        return inner ? *inner : none;
    }

    engine::GameObject* ViewParent() override {
        Module82Controller* controller = Module82Controller::Current();
        Module82Ui* tabs = controller && controller->ui ? controller->ui.get() : Module82Ui::Instance;
        return tabs ? tabs->gameObject() : nullptr;
    }
    std::optional<std::string> FeatureIcon(const std::string& name) const override { return In().FeatureIcon(name); }
    bool FeatureSwitch(int32_t which) const override { return In().FeatureSwitch(which); }
    void SetMask(bool show) override { In().SetMask(show); }
    int32_t AttachmentValue() const override { return In().AttachmentValue(); }
    std::string FormatThousands(int32_t value) const override { return Module78Helper::FormatThousands(value); }
};

// The skill data's calls on the main screen's skill buttons, and the own
// character's values it reads.
class HudSkillHooks final : public IModule93Hooks {
public:
    // Slot 0 holds the basic attack of the own character's class.
    int32_t DefaultSkillId() override { return framework::DataManager::Instance().GetClassEntry(); }
    // What skills cost is paid from the own actor's attribute of kind 2.
    int32_t OwnResource() override {
        auto own = scene::ExistingOwnEntity();
        return own ? own->Values().secondStat : 0;
    }
    // The upgrade's requirement A is held in the own balances' third and
    // fourth amounts.
    std::pair<int32_t, int32_t> RequirementAmounts() override {
        const auto& own = framework::DataManager::Instance().LocalPlayer;
        if (!own) return {0, 0};
        return {own->OwnBalances.value3, own->OwnBalances.value4};
    }
    void FillMainBar(const std::vector<int32_t>& slots) override {
        if (Module82Panel::current) Module82Panel::current->FillSlots(slots);
    }
    std::string FormatLevel(int32_t level) override { return Module78Helper::FormatThousands(level); }
    engine::GameObject* MainBarSlot(int32_t index) override {
        Module82Panel* panel = Module82Panel::current;
        if (!panel || index < 0 || index >= int32_t(panel->slots.size()) || !panel->slots[size_t(index)])
            return nullptr;
        return panel->slots[size_t(index)]->gameObject();
    }
    // A skill whose cooldown ended is the running guide's step: the skill
    // bar points the guide on.
    bool GuideWaitsFor(const std::string& step) override { return GuideSession::IsCurrent(step); }
    void GuideCooldownDone(int32_t) override {
        if (Module82Panel::current) Module82Panel::current->StartGuide();
    }
    void RefreshAffordable(bool allUsable, int32_t value) override {
        if (Module82Panel::current) Module82Panel::current->RefreshUsable(allUsable, value);
    }
    void StartBarCooldown(int32_t skillId) override {
        if (Module82Panel::current) Module82Panel::current->OnSkillUsed(skillId);
    }
    // The skill the server refused last is not offered again.
    int32_t Module102HeldId() override { return Module102Proxy::RefusedNavigatorId; }
};

// The server's random name goes to the name input window.
struct NameSink final : IModule78NameSink {
    void SetRandomName(const std::string& name) override {
        if (NameInputWindow* window = NameInputWindow::Instance()) window->SetRandomName(name);
    }
    void CloseNameWindow() override {
        if (NameInputWindow* window = NameInputWindow::Instance()) window->Close();
    }
};

// The introduction overlay flies into the function button of its feature
// on the main screen's feature menu (revealed when hidden).
class IntroTargets final : public IFeatureIntroTargets {
public:
    engine::GameObject* LocateButton(const std::string& featureKey) override {
        Module82Controller* controller = Module82Controller::Current();
        Module82FeatureMenu* menu = controller ? controller->GetPrimary() : nullptr;
        if (!menu) return nullptr;
        ui::IconCell* cell = menu->LocateButton(featureKey);
        return cell ? cell->gameObject() : nullptr;
    }
    void GuideToBarEntry(bool endGuide) override { EntryButtonBar::Instance()->SetEntryGuide(endGuide); }
};

// The update flow's end: the main screen's update mark on the controller's
// primary object.
class UpdateMark final : public boot::IMainUiRefresh {
public:
    void RefreshUpdateMark() override {
        Module82Controller* controller = Module82Controller::Current();
        if (Module82FeatureMenu* menu = controller ? controller->GetPrimary() : nullptr)
            Module82Ui::RefreshUpdateMark(menu);
    }
};

// The main screen's entries and menu after the open features changed.
void RefreshOpenEntries() {
    EntryButtonBar::Instance()->RefreshOpenStates();
    if (Module82Controller* controller = Module82Controller::Current())
        controller->RefreshMenu(controller->GetPrimary() ? controller->GetPrimary()->UpdateMapFlag() : true);
}

// The scripted guides' targets on the main screen: the controller's guide
// part, the entry bar's buttons and the skill panel's guide hint.
class HudGuideHost final : public IGuideHost {
public:
    engine::GameObject* MainEntryPart() override {
        Module82Controller* controller = Module82Controller::Current();
        return controller ? controller->GuidePart() : nullptr;
    }
    engine::GameObject* FindEntry(const std::string& id) override {
        ui::IconCell* cell = EntryButtonBar::Instance()->FindEntry(id);
        return cell ? cell->gameObject() : nullptr;
    }
    void RefreshEntryBar() override { RefreshOpenEntries(); }
    void UpdatePanelGuide() override {
        if (Module82Panel::current) Module82Panel::current->EndGuideHint();
    }
    void SchedulePanelStep() override {
        framework::EventChannels::Get(framework::kMainChannelName)
            ->AddListener(20, 1, framework::ChannelListener(&RunPanelStep));
    }

private:
    // On the panel current when the step comes (none: nothing).
    static void RunPanelStep() {
        if (Module82Panel::current) Module82Panel::current->StartGuide();
    }
};

// The name entry jump opens the name entry window.
struct TextEntryJumpTarget final : ITextEntryJumpTarget {
    void OpenTextEntry(const std::string& kind, int32_t id, const std::string& sourceWindow) override {
        OpenTextEntryWindow(kind, id, sourceWindow);
    }
};

// The own character's gauges as the player frame shows them: the first
// from the scene actor, the second with the value the frame was last given.
struct OwnGauges final : IOwnGauges {
    std::pair<int64_t, int64_t> Gauge(int32_t which) override {
        const OwnFrameValues values = ReadOwnFrameValues();
        if (which == 1) return {values.valueOne, values.maximumOne};
        Module82Controller* controller = Module82Controller::Current();
        const Module82PlayerFrame* frame = controller ? controller->playerFrame.get() : nullptr;
        return {frame ? frame->barTwoValue : 0, values.maximumTwo};
    }
};

// Where the request hub's action bar sits on the screen's UI root, from the
// top-right corner: its leave button under the minimap, left of the notice
// button, clear of the feature menu and of the skill buttons below.
constexpr engine::Vector3 kBarFromTopRight{-126, -224, 0};
// The bar draws and takes touches in a panel of its own, with the main
// screen's panels: on the UI root's own panel its buttons tied with the map's
// tap ground under them, and the ground took the tap.
constexpr int32_t kBarPanelDepth = 4;

// The request hub's views in the running game: the action bar made with the
// hub panels of the map tab and taken down with them, together with the
// hub's stats panel and map countdown label.
struct HubMapViews final : IModule82HubViews {
    void ShowActionBar() override {
        if (HubActionBar::Instance) return;
        engine::GameObject* root = ui::UIRoots::UIRoot();
        if (!root) return;
        if (auto bar = ui::UIFactory::AddChildComponent<HubActionBar>(root, 0, 0, 0)) {
            bar->gameObject()->AddComponent<uikit::UIRenderPanel>()->SetDepth(kBarPanelDepth);
            const engine::Vector3 at =
                ui::HudScreenAnchors::At(ui::HudScreenAnchors::TopRightAnchor.get(), kBarFromTopRight);
            bar->SetPosition(at.x, at.y, at.z);
            HubActionBar::Instance = bar;
        }
    }
    void HideHubViews() override {
        if (HubActionBar::Instance) engine::Object::Destroy(HubActionBar::Instance->gameObject());
        HubActionBar::Instance = {};
        Module82MapPanels::SwapHubPanel(false);
        if (MapCountdownLabel::Instance) engine::Object::Destroy(MapCountdownLabel::Instance->gameObject());
        MapCountdownLabel::Instance = {};
    }
};

// The map panels' steps that reach the modules below: Module01's stage
// list, and Module03's panel stopped before it goes.
struct MapPanelHooks final : IModule82MapPanelHooks {
    bool Module01Listed(int32_t mapId) override { return Module01IdList::Contains(mapId); }
    void CleanUpModule03Panel(engine::GameObject* panel) override {
        if (!panel) return;
        if (auto side = panel->GetComponent<Module03SidePanel>()) side->GiveBack();
    }
    bool Module03PanelHasFrame(int32_t mapId) override { return Module03SidePanel::HasFrameOn(mapId); }
};

// The device command's monitor: shown, its panel above the windows.
struct MonitorView final : IPerformanceMonitorView {
    void ShowMonitor() override {
        PerformanceMonitor* monitor = PerformanceMonitor::Instance();
        monitor->Show();
        if (auto panel = monitor->gameObject()->GetComponent<uikit::UIRenderPanel>())
            panel->SetDepth(PerformanceMonitor::kPanelDepth);
    }
};

// The map panels hold the request hub's stats panel.
struct HubMapPanels final : IHubMapPanels {
    bool Module82TeardownExists() override { return HubMapPanelsExist(); }
    void Module82SetHubPanelShown(bool shown, int32_t) override { Module82MapPanels::SwapHubPanel(shown); }
};

// The carried-item card's slot sits on the current side panel.
struct HubItemSlotParent final : IHubItemSlotParent {
    engine::GameObject* ItemSlotParent() override {
        return Module82Panel::current ? Module82Panel::current->gameObject() : nullptr;
    }
};

// An arrival after a teleport makes the skill panel's slots ready.
// The own character's effect slots on the current panel.
struct PanelEffectSlots final : IEffectSlotViews {
    void FillSlots(const std::vector<int32_t>& slots) override {
        if (Module82Panel::current) Module82Panel::current->FillSlots(slots);
    }
    void SetSlotsEnabled(bool enabled) override {
        if (Module82Panel::current) Module82Panel::current->SetSlotsEnabled(enabled);
    }
    // The pushed list is the skill bar's: a skill new to the bar flies in
    // from its popup first, else the bar takes the list at once.
    void PushSlots(const std::vector<int32_t>& slots) override { Module93NewSkillPopup::OnSlotsPushed(slots); }
};

// The scene ends the shared cooldown on the current skill panel.
struct ScreenPanel final : scene::IMainScreenPanel {
    void SetSharedCooldown(int32_t skipId, bool on) override {
        if (Module82Panel* panel = Module82Panel::current) panel->SetSharedCooldown(skipId, on);
    }
};

struct ArrivalSkillSlots final : IArrivalSkillSlots {
    void MakeSlotsReady() override {
        if (Module82Panel* panel = Module82Panel::current) panel->SetReadyAll(true);
    }
};

// The phrase panel stands under the main screen's root object.
struct HudRoot final : IHudRootPosition {
    float HudRootY() override {
        Module82Controller* controller = Module82Controller::Current();
        return controller && controller->root ? controller->root->transform()->localPosition().y : 0;
    }
};

// The intro scene's skip button stands at the main screen's second anchor.
struct IntroSkipAnchor final : IIntroSkipAnchor {
    engine::Vector2 SkipAnchorPosition() override {
        engine::GameObject* anchor = Module82Controller::AnchorObject();
        if (!anchor) return engine::Vector2(0, 0);
        const engine::Vector3 p = anchor->transform()->localPosition();
        return engine::Vector2(p.x, p.y);
    }
};

// The stage show's guide marks the function menu's fold toggle.
struct ShowGuideButton final : IShowGuideButton {
    engine::GameObject* GuideButton() override {
        Module82FeatureMenu* menu = Module82FeatureMenu::instance;
        return menu && menu->toggleCell ? menu->toggleCell->gameObject() : nullptr;
    }
};

// The debug window's button opens every feature and refreshes the main
// screen's entries and menu.
struct OpenAllFeatures final : IOpenAllFeatures {
    void OpenAll() override {
        ui::GameGlobals::OpenAllFlagB = true;
        ui::GameGlobals::OpenAll();
        if (!ui::GameGlobals::OpenAllFlagB) return;
        ui::GameGlobals::OpenAllFlagB = false;
        RefreshOpenEntries();
    }
};

// The developer command word of the entry row's information entry: the
// entry goes up as a notification would bring it.
struct LocalDeveloperCommands final : ILocalDeveloperCommands {
    bool Run(const std::string& word) override {
        if (word != names::kModule82InfoEntryCommand) return false;
        Module82Entry entry;
        entry.name = names::kModule82EntryC;
        framework::Send(framework::AppFacade::Instance(), EntryBarNote::Add, entry);
        return true;
    }
};

// The developer's keyboard shortcuts: the entry detail panel with a title,
// a caption and an item key, a guided sequence by its key, and the main
// screen's refresh after every feature was opened.
struct DevShortcutHost final : scene::IDevShortcutHost {
    void ShowEntryDetail(const std::string& title, const std::string& caption, const std::string& key) override {
        EntryDetailPanel::CreateInstance()->Show(title, key, caption, nullptr, true, false, false);
    }
    void StartGuide(const std::string& key) override { GuideSession::StartGuide(key); }
    void RefreshOpenStates() override { RefreshOpenEntries(); }
};

// The hub's action bar and the main screen's tab panel: a confirmed leave
// shows the panel again (its root back on) and slides it into view. What
// the bar asks of the other modules goes to the neighbours installed before.
struct HubBarTabPanel final : IHubBarNeighbours {
    IHubBarNeighbours* inner = nullptr;
    IHubBarNeighbours& In() const {
        static IHubBarNeighbours none;
        return inner ? *inner : none;
    }
    void Module82SetHidden(bool hidden) override {
        if (Module82Ui::Instance) Module82Ui::Instance->SetHidden(hidden);
    }
    void Module82SetExpanded(bool expanded) override {
        if (Module82Ui::Instance) Module82Ui::Instance->SetShown(expanded);
    }
    void Module33Join(int32_t kind) override { In().Module33Join(kind); }
    void Module32Leave() override { In().Module32Leave(); }
    void RemoveLocalPlayerListener() override { In().RemoveLocalPlayerListener(); }
    void SuspendModule01GoalPanel() override { In().SuspendModule01GoalPanel(); }
    void ResumeModule01GoalPanel() override { In().ResumeModule01GoalPanel(); }
};

}  // namespace

bool HubMapPanelsExist() { return Module82MapPanels::instance != nullptr; }

void OpenTextEntryWindow(const std::string& kind, int32_t id, const std::string& sourceWindow) {
    TextEntryWindow* window = TextEntryWindow::Instance();
    if (!window) return;
    TextEntryRequest request;
    request.kind = kind;
    request.id = id;
    request.sourceWindow = sourceWindow;
    window->SetEntry(request);
    window->Show();
}

IOwnGauges& Module82OwnGauges() {
    static OwnGauges gauges;
    return gauges;
}

void InstallModule82Services() {
    InstallHeartbeatMonitorServices();
    static MonitorView monitorView;
    if (!engine::Service<IPerformanceMonitorView>::Installed())
        engine::Service<IPerformanceMonitorView>::Install(&monitorView);
    // What the feature links ask of Module42 and Module40.
    LinkChecks::Module42CanEnter = [](int32_t id) { return Module42Data::CanEnter(id); };
    LinkChecks::Module42Select = [](int32_t id) { Module42Window::SelectedId = id; };
    LinkChecks::Module40Shown = [] { return Module40Window::Current != nullptr; };
    // The native game event 5 reads the HUD's shown flag and whether its
    // feature menu is out.
    struct NativeHud final : boot::INativeHudFlags {
        bool HudShown() const override { return Module82Controller::Expanded; }
        bool FeatureMenuOut() const override {
            Module82Controller* hud = Module82Controller::Current();
            Module82FeatureMenu* menu = hud ? hud->GetPrimary() : nullptr;
            return menu && menu->expanded;
        }
    };
    static NativeHud nativeHud;
    engine::Service<boot::INativeHudFlags>::Install(&nativeHud);
    // The quest list collapses the entry drawer when it walks to a quest.
    struct EntryDrawer final : IEntryButtonDrawer {
        bool IsExpanded() const override { return EntryButtonBar::IsShown; }
        void Collapse() override {
            if (EntryButtonBar::IsShown) EntryButtonBar::Instance()->Hide();
        }
    };
    static EntryDrawer entryDrawer;
    engine::Service<IEntryButtonDrawer>::Install(&entryDrawer);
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
    if (auto* installed = engine::Service<scene::IFeatureEntryHost>::Find(); installed != &entryHost)
        entryHost.inner = installed;
    engine::Service<scene::IFeatureEntryHost>::Install(&entryHost);
    if (!engine::Service<IGuideWorld>::Installed()) engine::Service<IGuideWorld>::Install(&GameGuideWorld());
    static NameSink nameSink;
    if (!engine::Service<IModule78NameSink>::Installed()) engine::Service<IModule78NameSink>::Install(&nameSink);
    static UpdateMark updateMark;
    if (!engine::Service<boot::IMainUiRefresh>::Installed())
        engine::Service<boot::IMainUiRefresh>::Install(&updateMark);
    static HudGuideHost guideHost;
    if (!engine::Service<IGuideHost>::Installed()) engine::Service<IGuideHost>::Install(&guideHost);
    static IntroTargets introTargets;
    if (!engine::Service<IFeatureIntroTargets>::Installed())
        engine::Service<IFeatureIntroTargets>::Install(&introTargets);
    static HubMapViews mapViews;
    if (!engine::Service<IModule82HubViews>::Installed()) engine::Service<IModule82HubViews>::Install(&mapViews);
    if (!engine::Service<IOwnGauges>::Installed()) engine::Service<IOwnGauges>::Install(&Module82OwnGauges());
    static TextEntryJumpTarget textEntry;
    if (!engine::Service<ITextEntryJumpTarget>::Installed()) engine::Service<ITextEntryJumpTarget>::Install(&textEntry);
    static MapPanelHooks mapPanelHooks;
    if (!engine::Service<IModule82MapPanelHooks>::Installed())
        engine::Service<IModule82MapPanelHooks>::Install(&mapPanelHooks);
    static PanelEffectSlots effectSlots;
    engine::Service<IEffectSlotViews>::Install(&effectSlots);
    static HubMapPanels hubMapPanels;
    if (!engine::Service<IHubMapPanels>::Installed()) engine::Service<IHubMapPanels>::Install(&hubMapPanels);
    static HubItemSlotParent hubItemSlotParent;
    if (!engine::Service<IHubItemSlotParent>::Installed())
        engine::Service<IHubItemSlotParent>::Install(&hubItemSlotParent);
    static ScreenPanel screenPanel;
    if (!engine::Service<scene::IMainScreenPanel>::Installed())
        engine::Service<scene::IMainScreenPanel>::Install(&screenPanel);
    static ArrivalSkillSlots skillSlots;
    if (!engine::Service<IArrivalSkillSlots>::Installed()) engine::Service<IArrivalSkillSlots>::Install(&skillSlots);
    static HudRoot hudRoot;
    if (!engine::Service<IHudRootPosition>::Installed()) engine::Service<IHudRootPosition>::Install(&hudRoot);
    static IntroSkipAnchor skipAnchor;
    if (!engine::Service<IIntroSkipAnchor>::Installed()) engine::Service<IIntroSkipAnchor>::Install(&skipAnchor);
    static ShowGuideButton showGuideButton;
    if (!engine::Service<IShowGuideButton>::Installed()) engine::Service<IShowGuideButton>::Install(&showGuideButton);
    static OpenAllFeatures openAll;
    if (!engine::Service<IOpenAllFeatures>::Installed()) engine::Service<IOpenAllFeatures>::Install(&openAll);
    static LocalDeveloperCommands localCommands;
    if (!engine::Service<ILocalDeveloperCommands>::Installed())
        engine::Service<ILocalDeveloperCommands>::Install(&localCommands);
    static DevShortcutHost devShortcuts;
    if (!engine::Service<scene::IDevShortcutHost>::Installed())
        engine::Service<scene::IDevShortcutHost>::Install(&devShortcuts);
    static HubBarTabPanel hubBar;
    if (auto* installed = engine::Service<IHubBarNeighbours>::Find(); installed != &hubBar) hubBar.inner = installed;
    engine::Service<IHubBarNeighbours>::Install(&hubBar);
}

}  // namespace features
