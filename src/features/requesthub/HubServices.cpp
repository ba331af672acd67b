// The services the request hub offers below it: the gate (the placed
// scenery of scene entity 50) shown or hidden for the scene state, and the
// hub views Module01's stage panel asks about; and its own calls out: the
// action bar's join request to Module33, the intro scene's guide flag, and
// the entity attachments an arrival on its maps clears.
#include "engine/core/Log.h"
#include "features/guidance/GuideSession.h"
#include "features/module01/Module01StageHud.h"
#include "features/module33/Module33.h"
#include "features/module33/Module33Names.h"
#include "features/module83/Module83.h"
#include "features/notes/SharedNotes.h"
#include "features/requesthub/AnimatedModelView.h"
#include "features/requesthub/EntityAttachmentRegistry.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubBadge.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubGoalPanel.h"
#include "features/requesthub/HubNumberBanner.h"
#include "features/requesthub/HubNumberView.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/HubSceneController.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/HubSignal.h"
#include "features/requesthub/HubSlotPanel.h"
#include "features/requesthub/HubSpotTimerPanel.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/requesthub/HubTargetListPanel.h"
#include "features/requesthub/HubTargetWalk.h"
#include "features/requesthub/MapRankPanel.h"
#include "features/requesthub/RequestHub.h"
#include "features/requesthub/RequestHubNames.h"
#include "framework/channels/EventChannel.h"
#include "framework/mvc/Notifications.h"
#include "framework/mvc/Services.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/PlacedEntities.h"
#include "scene/entity/SceneEntity.h"
#include "scene/entry/MapEntryHooks.h"
#include "scene/state/SceneState.h"
#include "ui/util/EntityRegistry.h"
#include "uikit/UISpriteAtlas.h"

namespace features {

void RequestHubSceneHooks::ShowGate(bool shown) {
    scene::PlacedSceneryEntity::visible = shown;
    auto* gate = dynamic_cast<scene::PlacedSceneryEntity*>(ui::EntityRegistry::Get(names::kHubGateEntityId).get());
    if (gate) {
        if (auto model = gate->GetGameObject()) {
            model->SetActive(shown);
        } else if (shown) {
            gate->Load();
        }
        if (auto named = engine::GameObject::Find(names::kHubGateObjectName)) named->SetActive(shown);
    }
    // The scene state has just noted whether periodic play runs; only then
    // does the player walk to the gate, three timer firings later (also
    // when the gate was hidden).
    if (!gate || !scene::SceneState::Instance().PeriodicPlayAtGate) return;
    framework::EventChannels::GetTimer(framework::kMainChannelName)
        ->Add(3, 1, framework::ChannelListener([] {
                  // The gate may have gone meanwhile (a map change).
                  if (dynamic_cast<scene::PlacedSceneryEntity*>(ui::EntityRegistry::Get(names::kHubGateEntityId).get()))
                      scene::SceneState::WalkToGate();
              }));
}

bool RequestHubSceneHooks::HubOverlayExists() const { return StartCountdownOverlay::Instance() != nullptr; }
void RequestHubSceneHooks::CreateHubOverlay() { AddStartCountdownOverlay(); }
bool RequestHubSceneHooks::HubCornerOverlayExists() const { return CountdownWidget::Instance() != nullptr; }
void RequestHubSceneHooks::CreateHubCornerOverlay() { AddCountdownWidget(); }
void RequestHubSceneHooks::ShowAnimatedModelView() { AnimatedModelView::Launch(); }
void RequestHubSceneHooks::ShowSceneInstanceView() {
    if (IHubInstanceViews* views = HubInstanceViews()) views->ShowSceneInstanceView();
}

namespace {

// Module01's stage panel: held still under the start overlay, its time on
// the countdown ring.
struct Module01HudHooks final : IModule01HudHooks {
    bool HubTimedViewShown() override {
        IHubSceneViews* views = HubSceneViews();
        return views && views->StartOverlayExists();
    }
    void ResetCountdownFill(float fraction) override {
        IHubSceneViews* views = HubSceneViews();
        if (views && views->CountdownExists()) views->CountdownResetFill(fraction);
    }
};

// The guide signal's countdown and Module82's timed fill are the hub's
// progress bar below the screen's centre.
struct HubSignalBar final : IHubSignalWidget {
    void Start(int32_t kind, int32_t seconds) override {
        if (TimedProgressBar* bar = TimedProgressBar::Show()) bar->Begin(kind, seconds);
    }
    void Close() override {
        if (TimedProgressBar::Instance) TimedProgressBar::Instance->Finish();
    }
};

// The hub's scene views as its reply handlers and panels reach them. Each
// view's operations are one block below, next to the view's own.
struct HubSceneViewsService final : IHubSceneViews {
    // The start overlay and the countdown ring.
    bool StartOverlayExists() override { return StartCountdownOverlay::Instance() != nullptr; }
    void DestroyStartOverlay() override {
        if (auto* o = StartCountdownOverlay::Instance()) engine::Object::Destroy(o->gameObject());
    }
    bool CountdownExists() override { return CountdownWidget::Instance() != nullptr; }
    void CountdownSetElapsed(int32_t seconds) override {
        if (auto* w = CountdownWidget::Instance()) w->SetElapsed(seconds);
    }
    void CountdownStopTick() override {
        if (auto* w = CountdownWidget::Instance()) w->StopTick();
    }
    void CountdownResetFill(float fraction) override {
        if (auto* w = CountdownWidget::Instance()) w->ResetFill(fraction);
    }
    uikit::UISpriteAtlas* CountdownAtlas() override {
        auto* w = CountdownWidget::Instance();
        return w ? w->atlas.get() : nullptr;
    }
    // The action bar, the scene controller and the slot card.
    bool ActionBarExists() override { return static_cast<bool>(HubActionBar::Instance); }
    void ActionBarSetMode(int32_t mode) override {
        if (HubActionBar::Instance) HubActionBar::Instance->SetMode(mode);
    }
    bool SceneControllerAlive() override { return HubSceneController::Instance() != nullptr; }
    void SceneControllerApply(const net::Msg0228& m) override {
        if (auto* c = HubSceneController::Instance()) c->Apply(m);
    }
    void SceneControllerStep(int32_t stage) override {
        if (auto* c = HubSceneController::Instance()) c->Step(stage);
    }
    void SceneControllerSetTarget(int64_t id, int32_t map, int32_t seconds) override {
        if (auto* c = HubSceneController::Instance()) c->SetTarget(id, map, seconds);
    }
    bool SlotPanelAlive() override { return HubSlotPanel::Instance() != nullptr; }
    void SlotPanelApply(const net::Msg0355& m) override {
        if (auto* p = HubSlotPanel::Instance()) p->ApplySlotMessage(m);
    }
    void SlotPanelRefresh(const net::Msg0228& m) override {
        if (auto* p = HubSlotPanel::Instance()) p->Refresh(m);
    }
    void SlotPanelShowStage(const net::Msg0241& m) override {
        if (auto* p = HubSlotPanel::Instance()) p->ShowStage(m);
    }
    void SlotPanelShowProgress(const net::Msg0347& m) override {
        if (auto* p = HubSlotPanel::Instance()) p->ShowProgress(m);
    }
    void SlotPanelDestroyEffect() override {
        if (auto* p = HubSlotPanel::Instance()) p->DestroyEffect();
    }
    // The goal panel and the number views over scene entities.
    bool GoalPanelAlive() override { return HubGoalPanel::Instance() != nullptr; }
    void GoalPanelApply(const std::shared_ptr<const net::Msg0856>& m) override {
        if (auto* p = HubGoalPanel::Instance(); p && m) p->SetGoals(*m);
    }
    void NumberViewSetUp(int64_t entityId) override { HubNumberViews::Attach(entityId); }
    bool NumberViewAlive(int64_t entityId) override { return HubNumberViews::Alive(entityId); }
    void NumberViewShow(int64_t entityId, int32_t number) override { HubNumberViews::SetNumber(entityId, number); }
    void NumberViewDestroy(int64_t entityId) override { HubNumberViews::Destroy(entityId); }
    // The spot timer panel and the stats panel.
    bool SpotTimerAlive() override { return bool(HubSpotTimerPanel::Instance); }
    void SpotTimerSetData(const std::shared_ptr<const net::Msg0958>& m) override {
        if (auto* p = HubSpotTimerPanel::Instance.get()) p->SetData(m);
    }
    bool StatsPanelAlive() override { return bool(HubStatsPanel::Instance); }
    void StatsPanelSetData(const net::Msg0773& m) override {
        if (auto* p = HubStatsPanel::Instance.get()) p->SetData(m);
    }
    // The target list, the number banner and the entity markers.
    bool TargetListAlive() override { return HubTargetListPanel::Instance() != nullptr; }
    void TargetListRefresh(const net::Msg0628& m) override {
        if (auto* p = HubTargetListPanel::Instance()) p->Refresh(m);
    }
    void TargetListShowReward(const net::Msg0629& m) override {
        if (auto* p = HubTargetListPanel::Instance()) p->ShowReward(m);
    }
    void NumberBannerShow(int32_t second, int32_t first) override { HubNumberBanner::Show(second, first); }
    void AttachmentAdd(int64_t entityId) override { EntityAttachmentRegistry::Instance().Add({entityId}); }
    void AttachmentRemove(int64_t entityId) override { EntityAttachmentRegistry::Instance().Remove(entityId); }
    // The badge of a stage run in its last state.
    bool BadgeExists() override { return HubBadge::Instance() != nullptr; }
    void AddBadge() override { HubBadge::Add(); }
    // The result window's next-stage step: outside the stage map's band the
    // next stage starts with a fresh start overlay (made when none is
    // there); the number banner is hidden and the slot card greyed.
    void ResultLeftForNextStage() override {
        const int32_t map = scene::SceneState::CurrentMapId();
        if ((map < names::kHubStageMapId || map > names::kHubStageMapId + 99) && !StartCountdownOverlay::Instance())
            AddStartCountdownOverlay();
        if (auto* banner = HubNumberBanner::Instance()) banner->gameObject()->SetActive(false);
        if (auto* slots = HubSlotPanel::Instance()) slots->GreySlots();
    }
};

// The action bar's join button sends Module33's join request (id 0 and the
// kind); its mask holds Module01's stage panel with the hub's cards and lets
// it run again.
struct BarNeighbours final : IHubBarNeighbours {
    void Module33Join(int32_t kind) override {
        framework::Send(Module33Note::Join,
                        BodyTable{{names::kModule33KeyId, int64_t(0)}, {names::kModule33KeyJoin, kind}});
    }
    void SuspendModule01GoalPanel() override {
        if (Module01StageHud::Instance) Module01StageHud::Instance->Suspend();
    }
    void ResumeModule01GoalPanel() override {
        if (Module01StageHud::Instance) Module01StageHud::Instance->Resume();
    }
    // Leaving Module32's map asks Module32 for its state again.
    void Module32Leave() override { framework::Send(Module32Shared::RequestState); }
};

// The intro scene's guide flag is the guide session's scene flag (the one
// the character showcase keeps too). No guide host view exists in this
// client, so its refresh does nothing.
struct IntroSceneHooks final : IIntroSceneHooks {
    void SetGuideSceneFlag(bool on) override { GuideSession::ShowcaseFlag = on; }
    void RefreshGuideHost() override {}
};

// A target row's tap walks the scene's own character to the entity.
struct OwnCharacterWalk final : IHubTargetWalk {
    void MoveTo(int64_t entityId, int32_t action) override {
        scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(entityId));
        if (!player || !entity) return;
        player->MoveTo(scene::LocalPlayer::Target(std::weak_ptr<scene::SceneEntity>(entity)), action);
    }
};

// An arrival on the hub's maps clears the entity attachments.
struct ArrivalAttachments final : IArrivalAttachments {
    void ClearAttachments() override { EntityAttachmentRegistry::Instance().Clear(); }
};

}  // namespace

void InstallRequestHubServices() {
    static RequestHubSceneHooks sceneHooks;
    if (!engine::Service<scene::IRequestHubHooks>::Installed())
        engine::Service<scene::IRequestHubHooks>::Install(&sceneHooks);
    static Module01HudHooks hudHooks;
    if (!engine::Service<IModule01HudHooks>::Installed()) engine::Service<IModule01HudHooks>::Install(&hudHooks);
    static HubSignalBar signalBar;
    if (!engine::Service<IHubSignalWidget>::Installed()) engine::Service<IHubSignalWidget>::Install(&signalBar);
    static HubSceneViewsService views;
    if (!engine::Service<IHubSceneViews>::Installed()) engine::Service<IHubSceneViews>::Install(&views);
    // The map rank panel is the hub view of Module14.
    InstallMapRankPanelService();
    static BarNeighbours barNeighbours;
    if (!engine::Service<IHubBarNeighbours>::Installed()) engine::Service<IHubBarNeighbours>::Install(&barNeighbours);
    static IntroSceneHooks introHooks;
    if (!engine::Service<IIntroSceneHooks>::Installed()) engine::Service<IIntroSceneHooks>::Install(&introHooks);
    static ArrivalAttachments attachments;
    if (!engine::Service<IArrivalAttachments>::Installed()) engine::Service<IArrivalAttachments>::Install(&attachments);
    static OwnCharacterWalk targetWalk;
    if (!engine::Service<IHubTargetWalk>::Installed()) engine::Service<IHubTargetWalk>::Install(&targetWalk);
}

}  // namespace features
