// What the scene-instance feature installs: its panels as the request hub's
// replies reach them, the info panel's rows targeting the entity they stand
// for.
#include "features/instance/InstanceServices.h"

#include <cstdint>
#include <memory>

#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/InfoPanel.h"
#include "features/instance/InstanceData.h"
#include "features/instance/InstanceEntryCell.h"
#include "features/instance/InstanceLobby.h"
#include "features/instance/InstanceNames.h"
#include "features/instance/InstanceProgressView.h"
#include "features/instance/InstanceShows.h"
#include "features/instance/InstanceTimerPanel.h"
#include "features/instance/InstanceWindow.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubSceneViews.h"
#include "features/requesthub/RequestHub.h"
#include "framework/data/EntityData.h"
#include "net/messages/Msg0228.h"
#include "net/messages/Msg0229.h"
#include "net/messages/Msg0241.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/entity/SceneEntity.h"
#include "scene/main/MainScene.h"
#include "ui/autoplay/AutoPlayScene.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/EntityRegistry.h"
#include "ui/widgets/SpriteButton.h"

namespace features {

namespace {

// The scene-instance panels as the request hub's replies reach them: the
// progress view takes the stage goals, the record and the stage update;
// the timer panel takes the record.
class InstanceHubViews final : public IHubInstanceViews {
public:
    bool ProgressPanelAlive() override { return InstanceProgressView::Instance() != nullptr; }
    void ProgressPanelApply(const net::Msg0229& m) override {
        if (InstanceProgressView* view = InstanceProgressView::Instance()) view->SetStage(m);
    }
    // The timer panel, then the progress view, as the full record's views go.
    void ApplyRecord(const net::Msg0228& m) override {
        // The record's runner stage is the timer panel's result line.
        InstanceTimerPanel::LastValue = m.runnerStage;
        if (InstanceTimerPanel* panel = InstanceTimerPanel::Instance()) {
            panel->ApplyProgress(m);
            panel->SetResultText(m.runnerStage);
        }
        if (InstanceProgressView* view = InstanceProgressView::Instance()) view->SetProgress(m);
    }
    void ApplyStageUpdate(const net::Msg0241& m) override {
        if (InstanceProgressView* view = InstanceProgressView::Instance()) view->SetScore(m);
    }
    bool EnterWindowExists() override { return InstanceEnterWindow::Instance() != nullptr; }
    // The map entry's scene-instance view is the model show.
    void ShowSceneInstanceView() override { ModelShowSequence::Launch(); }
    // The tick panel of the request hub's cards is the timer panel: the
    // goal reply gives its number, the wave reply its progress line (the
    // line of the full record's wave numbers).
    bool TickPanelAlive() override { return InstanceTimerPanel::Instance() != nullptr; }
    void TickPanelShowGoals(const net::Msg0229& m) override {
        if (InstanceTimerPanel* panel = InstanceTimerPanel::Instance()) panel->SetNumber(m);
    }
    void TickPanelShowWave(int32_t wave, int32_t waves) override {
        if (InstanceTimerPanel* panel = InstanceTimerPanel::Instance()) panel->ShowWave(wave, waves);
    }
    // The attempt window takes the entry's name and price kept by the hub;
    // the side panel's points (map 22000) keep the maximum and text their
    // opener set (the hub's reply for them carries neither).
    void AttemptWindowRefresh() override {
        const HubEntryInfo& info = HubViewState::EntryInfo;
        AttemptPurchaseWindow::ApplyPrice(AttemptPurchaseWindow::PurchaseMapId(), info.RequiredValue, info.ExtraValue,
                                          info.Text);
    }
    // The enter window selects the entry's map and highlights the tier of
    // the entry's digit (3 and 4 both the fourth). The hub asks only for a
    // party member who does not lead, who cannot switch tiers.
    void EnterWindowApplySelection(int32_t id) override {
        InstanceEnterWindow* window = InstanceEnterWindow::Instance();
        if (!window) return;
        for (auto& tab : window->tabs)
            if (tab)
                if (auto collider = tab->gameObject()->GetComponent<engine::BoxCollider>()) collider->SetEnabled(false);
        window->SelectMap(id);
        // The title names the band of the entry (its id to the hundred).
        if (window->titleLabel)
            if (const auto name = ui::ConfigPath::GetString(InstanceTable::Node(std::to_string(id / 100 * 100)),
                                                            names::kInstanceKeyName))
                window->titleLabel->SetText(*name);
        const int32_t digit = HubViewState::EntryDigit;
        window->HighlightTier(digit >= 0 && digit <= 4 ? digit : -1);
    }
};

// Only an entity whose record allows a touch to target it; the main scene's
// entity-tap flag keeps the automatic targeting off that choice.
class InfoRowTargets final : public IInfoRowTargets {
public:
    bool TargetEntity(int64_t entityId) override {
        auto entity = std::dynamic_pointer_cast<scene::SceneEntity>(ui::EntityRegistry::Get(entityId));
        scene::LocalPlayer* player = scene::LocalPlayer::Instance();
        if (!entity || !player) return false;
        const framework::EntityData* data = entity->GetData();
        if (!data || !data->enabledFlag) return false;
        scene::MainScene::tapOnEntity = true;
        player->SetTarget(entity);
        return true;
    }
};

// The request hub's action bar holds and lets run the timer panel's count
// while it takes over the view; the hub's start of a map's scene run starts
// the panel's guide check.
struct TickPanel final : IInstanceTickPanel {
    void SuspendInstanceTickPanel() override {
        if (InstanceTimerPanel* panel = InstanceTimerPanel::Instance()) panel->Suspend();
    }
    void ResumeInstanceTickPanel() override {
        if (InstanceTimerPanel* panel = InstanceTimerPanel::Instance()) panel->Resume();
    }
    void StartInstanceTickPanelRun() override {
        if (InstanceTimerPanel* panel = InstanceTimerPanel::Instance()) panel->RestartGuideCheck();
    }
};

// The entry cells' host: the instance window's depth, selection and
// purchase state (kept across its openings) and the own character's
// progress value.
struct EntryHost final : IInstanceEntryHost {
    int32_t ListDepth() override { return InstanceWindow::listDepth; }
    int32_t RaiseStep() override { return InstanceWindow::RaiseStep(); }
    void SetSelectedRow(const InstanceEntryRow& row) override { InstanceWindow::SetSelectedRow(row); }
    int32_t OwnProgressValue() override { return InstanceWindow::OwnProgressValue(); }
    void ClearPendingValue() override { InstanceWindow::ClearPendingValue(); }
};

}  // namespace

namespace {
// The automatic play leaves the special actors alone while the progress
// view shows the instance unfinished.
struct Progress final : ui::IInstanceProgress {
    bool InstanceViewExists() const override { return InstanceProgressView::Instance() != nullptr; }
    bool InstanceViewComplete() const override {
        const InstanceProgressView* view = InstanceProgressView::Instance();
        return view && view->countReached && view->stageDone;
    }
};
}  // namespace

void InstallInstanceProgress() {
    static Progress progress;
    if (!engine::Service<ui::IInstanceProgress>::Installed())
        engine::Service<ui::IInstanceProgress>::Install(&progress);
}

void InstallInstanceViewServices() {
    InstallInstanceProgress();
    static InstanceHubViews instanceViews;
    if (!engine::Service<IHubInstanceViews>::Installed()) engine::Service<IHubInstanceViews>::Install(&instanceViews);
    static InfoRowTargets infoRows;
    if (!engine::Service<IInfoRowTargets>::Installed()) engine::Service<IInfoRowTargets>::Install(&infoRows);
    static TickPanel tickPanel;
    if (!engine::Service<IInstanceTickPanel>::Installed()) engine::Service<IInstanceTickPanel>::Install(&tickPanel);
    static EntryHost entryHost;
    if (!engine::Service<IInstanceEntryHost>::Installed()) engine::Service<IInstanceEntryHost>::Install(&entryHost);
}

}  // namespace features
