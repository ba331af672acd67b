/*
 * Makes the scene-instance windows, cells and panels known to the engine by name and installs the
 * services through which other modules reach them. RegisterInstance first hands the window names
 * to the module, then declares the classes with their bases and the methods that can be called by
 * name. InstallInstanceServices is a separate step that puts the window closer behind its
 * interface and then installs the view services.
 */
#include "features/instance/Instance.h"

#include "engine/core/Reflection.h"
#include "engine/core/Service.h"
#include "features/instance/AttemptPurchaseWindow.h"
#include "features/instance/Feature52Window.h"
#include "features/instance/InfoPanel.h"
#include "features/instance/InstanceChoiceWindow.h"
#include "features/instance/InstanceLobby.h"
#include "features/instance/InstanceNames.h"
#include "features/instance/InstanceProgressView.h"
#include "features/instance/InstanceRewardCell.h"
#include "features/instance/InstanceServices.h"
#include "features/instance/InstanceSidePanel.h"
#include "features/instance/InstanceTeam.h"
#include "features/instance/InstanceTimerPanel.h"
#include "features/instance/InstanceWindow.h"
#include "features/instance/MilestoneRewardWindow.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/WindowCommands.h"

namespace features {

namespace {

namespace n = names;

// Closes the instance window when Module51's info reply opens Module51's
// window in its place.
struct InstanceWindowCloser final : IFeature52Window {
    // The close goes out as a window request carrying the host name, so this object holds no
    // pointer to the window and has no lifetime to track.
    void CloseFeature52Window() override {
        framework::Send(framework::AppFacade::Instance(), framework::kWindowOpen,
                        framework::WindowOpenRequest{ui::shortcut::kHostP52, -1, 2, {}});
    }
};

}  // namespace

void RegisterInstance() {
    const char* module = "Instance";
    // Each of these seven names is also the one its window class is registered under below. Both
    // places use the same constant, so a renamed window stays matched; a new window needs a line
    // in each.
    framework::WindowNames::Provide(ui::shortcut::kHostP52, module);
    framework::WindowNames::Provide(n::kInstancePurchaseWindow, module);
    framework::WindowNames::Provide(n::kInstanceChoiceWindow, module);
    framework::WindowNames::Provide(n::kInstanceMilestoneWindow, module);
    framework::WindowNames::Provide(SceneInstanceWindow::kWindowName, module);
    framework::WindowNames::Provide(n::kInstanceInviteWindow, module);
    framework::WindowNames::Provide(n::kInstanceCandidateWindow, module);
    engine::Class<InstanceWindow>(ui::shortcut::kHostP52)
        .Base<ui::WindowBase>()
        .Method(n::kInstanceShowSelectedMethod, &InstanceWindow::ShowSelected);
    engine::Class<AttemptPurchaseWindow>(n::kInstancePurchaseWindow).Base<ui::WindowBase>();
    engine::Class<InfoPanel>("InfoPanel").Base<engine::MonoBehaviour>();
    // StartCountdown in InstanceChoiceWindow passes this same method constant to InvokeRepeating
    // and IsInvoking. The timer finds Tick through the name alone, so without this entry the
    // countdown would not run.
    engine::Class<InstanceChoiceWindow>(n::kInstanceChoiceWindow)
        .Base<ui::WindowBase>()
        .Method(n::kInstanceChoiceTickMethod, &InstanceChoiceWindow::Tick);
    engine::Class<MilestoneRewardWindow>(n::kInstanceMilestoneWindow).Base<ui::WindowBase>();
    // The registered name comes from SceneInstanceWindow while the type is InstanceEnterWindow, so
    // a search for the class name does not lead to the window name.
    engine::Class<InstanceEnterWindow>(SceneInstanceWindow::kWindowName)
        .Base<ui::WindowBase>()
        .Method(InstanceEnterWindow::kSelectTargetMapMethod, &InstanceEnterWindow::SelectTargetMap)
        .Method(InstanceEnterWindow::kRefreshTiersMethod, &InstanceEnterWindow::RefreshTiers);
    engine::Class<InstanceEntryCell>("InstanceEntryCell")
        .Base<ui::ListCell>()
        .Method(n::kInstanceEntryBlinkMethod, &InstanceEntryCell::BlinkStep);
    // The relay is a plain component, not a list cell: it carries the selection method under a
    // name of its own, apart from InstanceEntryCell above.
    engine::Class<InstanceEntryRelay>(n::kInstanceEntryRelayClass)
        .Base<engine::MonoBehaviour>()
        .Method(n::kInstanceEntrySelectMethod, &InstanceEntryRelay::OnEntryCellChosen);
    engine::Class<TeamInviteWindow>(n::kInstanceInviteWindow).Base<ui::WindowBase>();
    engine::Class<TeamCandidateWindow>(n::kInstanceCandidateWindow)
        .Base<ui::WindowBase>()
        .Method(TeamCandidateWindow::kFitDragStep, &TeamCandidateWindow::FitDragArea);
    engine::Class<TeamCandidateCell>("TeamCandidateCell")
        .Base<ui::ListItemView>()
        .Method(TeamCandidateCell::kDisableToggleStep, &TeamCandidateCell::DisableToggleCollider);
    engine::Class<TeamMemberCard>("TeamMemberCard").Base<engine::MonoBehaviour>();
    engine::Class<TeamInviteCell>("TeamInviteCell").Base<ui::ListItemView>();
    engine::Class<InstanceRewardCell>("InstanceRewardCell").Base<ui::ListItemView>();
    engine::Class<InstanceBlankCell>("InstanceBlankCell").Base<ui::ListItemView>();
    engine::Class<InstanceSidePanel>("InstanceSidePanel")
        .Base<engine::MonoBehaviour>()
        .Method(n::kInstancePanelHideMethod, &InstanceSidePanel::HidePurchasePopup)
        .Method(n::kInstancePanelRefreshMethod, &InstanceSidePanel::RefreshCostLabel);
    engine::Class<InstanceProgressView>("InstanceProgressView").Base<engine::MonoBehaviour>();
    engine::Class<InstanceTimerPanel>("InstanceTimerPanel")
        .Base<engine::MonoBehaviour>()
        .Method(InstanceTimerPanel::kCheckAtlasStep, &InstanceTimerPanel::CheckAtlas)
        .Method(InstanceTimerPanel::kGuideCheckStep, &InstanceTimerPanel::CheckGuideTarget)
        .Method(InstanceTimerPanel::kWalkStep, &InstanceTimerPanel::WalkToGuideTarget);
}

void InstallInstanceServices() {
    // The service keeps a bare pointer, so the closer is static and outlives this call. A second
    // call installs the same object again.
    static InstanceWindowCloser closer;
    engine::Service<IFeature52Window>::Install(&closer);
    InstallInstanceViewServices();
}

}  // namespace features
