/*
 * Makes the features' component and window classes known to the engine's reflection, so that they
 * can be found by a string. Each engine::Class chain gives a class its name, then its base class
 * and, where needed, the methods that can be reached by name. Some classes are described here
 * directly, while others do it in a function of their own that is called from the same list. One
 * static flag makes the whole list run once per process, however many callers ask for it.
 */
#include "features/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "features/debug/LogCatcher.h"
#include "features/guidance/FeatureIntroOverlay.h"
#include "features/guidance/GuidePromptPopups.h"
#include "features/guide/GuideActionPopup.h"
#include "features/itempanel/EntryDetailPanel.h"
#include "features/items/ItemListPanel.h"
#include "features/items/ItemNoticeWindow.h"
#include "features/models/CharacterShowcase.h"
#include "features/models/ModelSwapReveal.h"
#include "features/module01/Module01StageHud.h"
#include "features/module62/Module62Names.h"
#include "features/module82/HeartbeatMonitor.h"
#include "features/names/FeatureNames.h"
#include "features/requesthub/HubActionBar.h"
#include "features/requesthub/HubBadge.h"
#include "features/requesthub/HubChoiceDialog.h"
#include "features/requesthub/HubCountdown.h"
#include "features/requesthub/HubEventIntroWindow.h"
#include "features/requesthub/HubGoalPanel.h"
#include "features/requesthub/HubNumberBanner.h"
#include "features/requesthub/HubPanels.h"
#include "features/requesthub/HubPictureWindow.h"
#include "features/requesthub/HubSceneController.h"
#include "features/requesthub/HubShortcutOverlay.h"
#include "features/requesthub/HubSlotBonusCard.h"
#include "features/requesthub/HubSlotPanel.h"
#include "features/requesthub/HubSpotTimerPanel.h"
#include "features/requesthub/HubStageRewardPopup.h"
#include "features/requesthub/HubStatsPanel.h"
#include "features/requesthub/HubTargetListPanel.h"
#include "features/requesthub/MapCountdownLabel.h"
#include "features/requesthub/MapRankPanel.h"
#include "features/requesthub/PagedListView.h"
#include "features/requesthub/RequestHubNames.h"
#include "features/requesthub/StageStarIcon.h"
#include "features/windows/PageDots.h"
#include "features/windows/StageInfoPopup.h"
#include "features/windows/TextPopup.h"
#include "features/windows/TouchBlocker.h"
#include "features/windows/TouchMask.h"
#include "features/world/PlayerEffectSequence.h"

namespace features {

void RegisterTypes() {
    // The flag is set before the first registration, so a call that comes back here while the list
    // is still running returns at once instead of starting over. It is a plain bool without a
    // lock: the first call has to be finished before another thread calls. After an exception
    // part-way the flag stays true, and a later call won't register the rest.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Called through a free function, as are the item notice window, the guide prompt popups, the
    // spot timer types, the paged list and the item list panel. Their class names and methods are
    // kept in their own sources, so change them there.
    RegisterHeartbeatMonitorType();
    engine::Class<TextPopup>(names::kTextPopupName).Base<ui::WindowBase>();
    // The C++ name doesn't tell the base: this popup is a plain MonoBehaviour, while TextPopup
    // above is a ui::WindowBase. Take the base from the class declaration when adding an entry.
    engine::Class<StageInfoPopup>(StageInfoPopup::kObjectName).Base<engine::MonoBehaviour>();
    // The method is registered under the string in kTouchMaskShowMethod, which is what a lookup
    // has to use; the C++ name ShowPending plays no part in it. Sharing the constant keeps both
    // sides equal.
    engine::Class<TouchMask>(names::kTouchMaskObjectName)
        .Base<engine::MonoBehaviour>()
        .Method(names::kTouchMaskShowMethod, &TouchMask::ShowPending);
    engine::Class<TouchBlocker>(TouchBlocker::kObjectName).Base<engine::MonoBehaviour>();
    engine::Class<Module22TextEntry>("Module22TextEntry")
        .Base<engine::MonoBehaviour>()
        .Method(names::kEntryValidatorMethod, &Module22TextEntry::InstallValidator);
    // A static member function does the registration, so it can also name private methods of its
    // class. The chains written out in this function can only take the address of methods that are
    // accessible from here.
    GuideActionPopup::RegisterType();
    CharacterShowcase::RegisterType();
    RegisterItemNoticeWindow();
    EntryDetailPanel::RegisterType();
    RegisterGuidePromptPopups();
    FeatureIntroOverlay::RegisterType();
    Module01StageHud::RegisterType();
    // WatchAtlas is registered under the same constant, kHubCardWatchAtlasInvoke, for the stage,
    // score, item and waypoint panels. Each entry points to its own class's method, so the shared
    // name is no clash. "MoveToStage" is a literal: renaming the C++ method doesn't change it, and
    // callers by name must be changed along with it.
    engine::Class<HubStagePanel>("HubStagePanel")
        .Base<engine::MonoBehaviour>()
        .Method("MoveToStage", &HubStagePanel::MoveToStage)
        .Method("RemovePreviousStageModel", &HubStagePanel::RemovePreviousStageModel)
        .Method(names::kHubCardWatchAtlasInvoke, &HubStagePanel::WatchAtlas);
    engine::Class<HubTimerPanel>("HubTimerPanel").Base<engine::MonoBehaviour>();
    engine::Class<HubScorePanel>("HubScorePanel")
        .Base<engine::MonoBehaviour>()
        .Method(names::kHubCardWatchAtlasInvoke, &HubScorePanel::WatchAtlas);
    engine::Class<HubItemPanel>("HubItemPanel")
        .Base<engine::MonoBehaviour>()
        .Method(names::kHubItemMeetingWalkInvoke, &HubItemPanel::WalkToMeetingPoint)
        .Method(names::kHubCardWatchAtlasInvoke, &HubItemPanel::WatchAtlas);
    engine::Class<HubWaypointPanel>("HubWaypointPanel")
        .Base<engine::MonoBehaviour>()
        .Method(names::kHubCardWatchAtlasInvoke, &HubWaypointPanel::WatchAtlas);
    engine::Class<HubZonePanel>("HubZonePanel").Base<engine::MonoBehaviour>().Method("Tick", &HubZonePanel::Tick);
    engine::Class<TimedProgressBar>("TimedProgressBar").Base<engine::MonoBehaviour>();
    // The wait and tick names are constants of the class itself, so the code that schedules them
    // and this entry can use one definition. CountdownWidget and MapCountdownLabel have a
    // kTickMethod of their own.
    engine::Class<StartCountdownOverlay>("StartCountdownOverlay")
        .Base<engine::MonoBehaviour>()
        .Method(StartCountdownOverlay::kWaitMethod, &StartCountdownOverlay::WaitForLoading)
        .Method(StartCountdownOverlay::kTickMethod, &StartCountdownOverlay::Tick);
    engine::Class<CountdownWidget>("CountdownWidget")
        .Base<engine::MonoBehaviour>()
        .Method(CountdownWidget::kTickMethod, &CountdownWidget::Tick)
        .Method(CountdownWidget::kWatchMethod, &CountdownWidget::WatchMap);
    // A window, unlike HubWaypointPanel above, which is a MonoBehaviour. The two names differ only
    // in their last word.
    engine::Class<HubWaypointWindow>("HubWaypointWindow").Base<ui::WindowBase>();
    // The hub's action bar, scene controller and slot card.
    engine::Class<HubActionBar>("HubActionBar").Base<engine::MonoBehaviour>();
    engine::Class<HubSceneController>("HubSceneController")
        .Base<engine::MonoBehaviour>()
        .Method(names::kHubSceneHideBubbleMethod, &HubSceneController::HideBubble)
        .Method(names::kHubSceneWalkMethod, &HubSceneController::WalkToPoint)
        .Method(names::kHubSceneRemoveMarkerMethod, &HubSceneController::RemovePreviousMarker);
    // This panel's WatchAtlas has its own constant, kHubSlotWatchMethod, and not the one that the
    // four panels above share.
    engine::Class<HubSlotPanel>("HubSlotPanel")
        .Base<engine::MonoBehaviour>()
        .Method(names::kHubSlotWatchMethod, &HubSlotPanel::WatchAtlas)
        .Method(names::kHubSlotStartedMethod, &HubSlotPanel::OnStarted);
    // The hub's small panels and popups.
    engine::Class<HubGoalPanel>(names::kHubGoalPanelName).Base<engine::MonoBehaviour>();
    engine::Class<HubChoiceDialog>(names::kHubChoiceDialogName).Base<ui::WindowBase>();
    engine::Class<HubEventIntroWindow>(names::kHubEventIntroWindowName).Base<ui::WindowBase>();
    engine::Class<HubPictureWindow>(names::kHubPictureWindowName).Base<ui::WindowBase>();
    engine::Class<HubStageRewardPopup>(names::kHubStageRewardPopupName)
        .Base<engine::MonoBehaviour>()
        .Method(names::kHubStageRewardTouchMethod, &HubStageRewardPopup::AddTouchSprite);
    engine::Class<StageStarIcon>("StageStarIcon").Base<engine::MonoBehaviour>();
    // The hub's spot timer panel with its rows, its stats panel and the paged list.
    RegisterHubSpotTimerTypes();
    engine::Class<HubStatsPanel>("HubStatsPanel").Base<engine::MonoBehaviour>();
    RegisterPagedListView();
    engine::Class<HubNumberBanner>("HubNumberBanner").Base<engine::MonoBehaviour>();
    engine::Class<HubBadge>("HubBadge").Base<engine::MonoBehaviour>();
    engine::Class<HubTargetListPanel>("HubTargetListPanel").Base<engine::MonoBehaviour>();
    engine::Class<MapRankPanel>(names::kMapRankPanelName).Base<engine::MonoBehaviour>();
    engine::Class<HubTargetRewardPopup>("HubTargetRewardPopup").Base<engine::MonoBehaviour>();
    engine::Class<MapCountdownLabel>("MapCountdownLabel")
        .Base<engine::MonoBehaviour>()
        .Method(MapCountdownLabel::kTickMethod, &MapCountdownLabel::Tick);
    engine::Class<HubShortcutOverlay>("HubShortcutOverlay").Base<engine::MonoBehaviour>();
    engine::Class<HubSlotBonusCard>("HubSlotBonusCard").Base<engine::MonoBehaviour>();
    // The sequence registers four steps: the repeated spawn, the final spawn, the finish and the
    // load timeout. A new step that is to be started by name needs its line here too, since a
    // method without one is unknown to reflection.
    engine::Class<PlayerEffectSequence>(names::kPlayerEffectName)
        .Base<engine::MonoBehaviour>()
        .Method(names::kPlayerEffectTickMethod, &PlayerEffectSequence::SpawnTick)
        .Method(names::kPlayerEffectFinalMethod, &PlayerEffectSequence::SpawnFinal)
        .Method(names::kPlayerEffectFinishMethod, &PlayerEffectSequence::FinishSequence)
        .Method(names::kPlayerEffectTimeoutMethod, &PlayerEffectSequence::LoadTimedOut);
    engine::Class<ModelSwapReveal>(names::kRevealObjectName)
        .Base<engine::MonoBehaviour>()
        .Method(names::kRevealWaitMethod, &ModelSwapReveal::WaitForEffect)
        .Method(names::kRevealFadeMethod, &ModelSwapReveal::FadeStep)
        .Method(names::kRevealSwapMethod, &ModelSwapReveal::SwapModels)
        .Method(names::kRevealFlyMethod, &ModelSwapReveal::FlyAway)
        .Method(names::kRevealCheckMethod, &ModelSwapReveal::CheckLoaded)
        .Method(names::kRevealDroppedMethod, &ModelSwapReveal::OnDropped)
        .Method(names::kRevealDestroyMethod, &ModelSwapReveal::DestroySelf);
    // Names ModelSwapReveal as its base, not MonoBehaviour, and follows that class's entry, so the
    // base is already registered. It lists no methods of its own; the seven reveal steps are given
    // on the base.
    engine::Class<ModelSwapRevealB>("ModelSwapRevealB").Base<ModelSwapReveal>();
    engine::Class<ItemSlotCell>("ItemSlotCell").Base<ui::ItemIconCell>();
    RegisterItemListPanel();
    // OnGUI is Unity's name for its immediate-mode drawing callback, and the string is spelled the
    // same way.
    engine::Class<LogCatcher>("LogCatcher").Base<engine::MonoBehaviour>().Method("OnGUI", &LogCatcher::OnGUI);
}

}  // namespace features
