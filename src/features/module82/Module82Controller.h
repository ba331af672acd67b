// The controller of the main screen's HUD, one per main scene: it builds the
// parts against the six screen anchors, hides and shows them as a whole,
// slides them in and out, and passes each HUD notification (through
// Module82Mediator) on to the part that handles it. The main scene's start
// makes it (Module82Controller::Create) after placing the anchors; it lives
// until the next start makes another. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Value.h"
#include "features/module29/Module29Names.h"
#include "features/module82/MiniMapWidget.h"
#include "features/module82/Module82AltTargetFrame.h"
#include "features/module82/Module82BottomInfo.h"
#include "features/module82/Module82CompactBar.h"
#include "features/module82/Module82EntryRow.h"
#include "features/module82/Module82FeatureMenu.h"
#include "features/module82/Module82Item.h"
#include "features/module82/Module82Panel.h"
#include "features/module82/Module82PlayerFrame.h"
#include "features/module82/Module82Ui.h"
#include "features/module93/TargetCycleButton.h"
#include "ui/globals/HudScreenAnchors.h"

namespace framework {
class EntityData;
class LoadParam;
}  // namespace framework
namespace uikit {
class UILabel;
}

namespace features {

class Module82Controller : public ui::HudScreenAnchors, public std::enable_shared_from_this<Module82Controller> {
public:
    // True while the HUD is slid in.
    static inline bool Expanded = true;

    // Builds the HUD of this main scene (the previous controller goes).
    static Module82Controller& Create();
    static Module82Controller* Current();
    static void Destroy();
    // The object whose local position anchors the guide's skip button: the
    // top-right screen anchor (none before the scene placed it).
    static engine::GameObject* AnchorObject() { return TopRightAnchor.get(); }
    // The parent of the guide's hints: the tab panel's page (none without
    // a HUD).
    static engine::GameObject* HintParent();

    Module82Controller();
    ~Module82Controller();
    Module82Controller(const Module82Controller&) = delete;
    Module82Controller& operator=(const Module82Controller&) = delete;

    Module82FeatureMenu* GetPrimary() const { return featureMenu.get(); }
    engine::GameObject* GetPlayerFrameWidget() const;
    // The part the scripted guides mark first: the player frame's portrait,
    // whose tap opens the character window and with it the entry bar.
    engine::GameObject* GuidePart() const { return GetPlayerFrameWidget(); }

    // ---- visibility and layout
    void HideHud();
    void ShowHud();
    void SetExpanded(int32_t mode);
    void OnMainHudToggle(bool shown);
    void SetUiActive(bool active);
    // The side panel follows the entered map's info record: kind 2 puts it
    // away; any other kind brings it back and offers the kind's tabs.
    void SetUiTabs(const scene::TextItem& record);
    void SetTopRightWidgetActive(bool active);
    void ShowFixedWidget(bool shown);
    void SlideBottomLeftControl(bool shown);
    // The bottom-left control's press: ends the running action progress
    // bar (the press's arguments are not read).
    static void OnBottomLeftPress(engine::GameObject* source, bool state);
    // The battle bar while the HUD is hidden: made and shown, or released.
    void ShowCompactBar(bool shown);
    void StartCompactBarTimer();
    void RefreshCompactBar();
    void RefreshCompactBarFull();

    // ---- announcements
    // The announcement of the current match state: a start (kind 1) or end
    // (kind 2) countdown above the bottom centre, or the second phase's
    // countdown on map 40005 (kind 3); once a second it counts down.
    void ShowMatchCountdown();
    void ClearMatchLabels();
    void OnMatchTick();
    void OnSecondTick();
    // The short notice above the bottom centre for five seconds.
    void ShowShortNotice();
    void OnShortNoticeTick();
    // Effects A and B: loaded over the root, replacing a shown one, and gone
    // 500 channel ticks after they came. Effect A comes only while the
    // Module51 window is open.
    void LoadEffectA();
    void OnEffectALoaded(framework::LoadParam& request);
    void OnEffectATimer();
    void LoadEffectB();
    void OnEffectBLoaded(framework::LoadParam& request);
    void OnEffectBTimer();
    // Hides the skill buttons and the bottom-left control with a notice, or
    // brings them back.
    void SetControlsLocked(bool locked);

    // ---- forwarding
    void RefreshMenu(bool mapFlag);
    void RefreshMenuAll();
    void SetAutoButtonShown(bool shown);
    void SetAutoState(const engine::Value& body);
    void ClearEntryMark(const std::string* name);
    void SetScaledButtonShown(bool shown);
    void SetFeatureDEntryShown(bool shown);
    void ToggleEntry(const char* name, bool shown);
    void SetFlagListEntry(const engine::Value& body);
    void SetDynamicEntries(const engine::Value& body);
    void ApplyActivityStates(const engine::Value& body);
    void ApplyLimitedEntryState(const engine::Value& body);
    void SetCountEntry(int32_t count);
    void RefreshPairedEntries(int32_t value);
    void AcknowledgePairedEntry();
    void SetPreviewBadge(bool shown);
    void SetFeatureFEntryShown(bool shown);
    void RefreshFeatureEEntry();
    void SetFeatureEBadge(bool shown);
    void HideGroupOneSpecialEntry();
    // The menu's fixed badges: feature C while Module06 has a claimable day,
    // Module05's entry while a task is claimable, and the state feature (set
    // only, while its window's feature is open and the flag is given).
    void RefreshMenuFeatureCBadge();
    void RefreshModule05Badge();
    void RefreshStateFeatureBadge(bool flag);
    // Icon group one's entries of Module99, Module86 and Module15.
    void ApplyModule99Entry(const engine::Value& body);
    void RefreshModule99Badge();
    void ApplyModule86Entry(const engine::Value& body);
    void ApplyModule15Entry(int32_t count);
    void SetMenuCounter(const engine::Value& body);
    void SelectNextTarget();
    void ShowMarkedCell(bool shown);
    void OnMenuEntryMessage(const engine::Value& body);
    void RefreshGroupAnchors();
    void ApplyPlayerRating(bool flag);
    void ShowPlayerRating(bool visible);
    void UpdatePlayerHealth();
    void UpdatePlayerSecondBar(int32_t value);
    void RefreshPlayerInfo();
    void ShowPlayerEffect();
    void SetUiRootActive(bool active);
    void AddPendingEntry(const Module82Entry* entry);
    void AddPendingEntries(const std::vector<Module82Entry>* entries);
    void RemovePendingEntry(const std::string* name);
    void SetLocalPlayerPair(int32_t first, int32_t second);
    void SetBottomInfo(const std::vector<OwnStatus>* statuses);
    void ShowEntryBar(int32_t depth);
    void HideEntryBar();

    // ---- the target frame
    void OnTargetSelected(const std::shared_ptr<framework::EntityData>& entity);
    void UpdateTargetHealth(const std::shared_ptr<framework::EntityData>& entity);
    void HideTargetFrame();
    void ClearTarget();
    // The second icon group's named entries show a badge while one of the
    // features 1050-1054 has state 1.
    static void RefreshGroupTwoNotice();
    // The feature menu's counter layout and marked cell again, then the
    // release is told on.
    void ReleaseMenuSuppression();
    // The alternative frame instead of the target frame (entities flagged
    // for it).
    void ShowAltTarget(const std::shared_ptr<framework::EntityData>& entity);
    // The request hub's guide signal (none: the target notice) on the
    // alternative frame.
    void ShowAltTargetPopup(const net::Msg0373* record);
    // The badge of one feature id where its record in the feature-badge
    // table puts it (name and kind keys):
    // kind 1 a menu entry (or an icon group's), the player frame's mark.
    void RefreshNotice(int32_t featureId);
    static constexpr const char* kBadgeNameKey = "name";
    static constexpr const char* kBadgeKindKey = "kind";
    static constexpr const char* kBadgeEntryKey = "entry";
    // The Module53 entry's records name one of Module53's badges under this key.
    static constexpr const char* kBadgeExtraKey = "extra";
    static constexpr const char* kBadgeFeatureA = names::kModule29WindowName;
    static constexpr const char* kBadgeFeatureB = "BadgeFeatureB";
    static constexpr const char* kPlayerFrameBadgeFeature = "PlayerFrameBadgeFeature";
    // Module03's side panel's badge (on its mode-1 button).
    static constexpr const char* kModule03BadgeFeature = "Module03BadgeFeature";
    // Module84's attention marker; its menu entry also shows feature 1062's.
    static constexpr const char* kBadgeFeatureC = "BadgeFeatureC";
    static constexpr int32_t kModule84SecondBadgeId = 1062;
    static constexpr int32_t kGroupTwoFirstBadgeId = 1050, kGroupTwoLastBadgeId = 1054;

    engine::Handle<engine::GameObject> root;
    engine::Handle<Module82FeatureMenu> featureMenu;
    engine::Handle<TargetCycleButton> targetSwitch;
    engine::Handle<engine::GameObject> effectA, effectB;
    bool effectBLoading = false;
    engine::Handle<Module82PlayerFrame> playerFrame;
    engine::Handle<Module82Item> targetFrame;
    engine::Handle<Module82AltTargetFrame> altTargetFrame;
    engine::Handle<Module82Panel> sidePanel;
    engine::Handle<Module82Ui> ui;
    engine::Handle<Module82EntryRow> entryRow;
    engine::Handle<Module82BottomInfo> bottomInfo;
    engine::Handle<engine::MonoBehaviour> latencyView;
    engine::Handle<MiniMapWidget> topRightWidget;
    engine::Handle<Module82CompactBar> compactBar;
    engine::Handle<engine::GameObject> fixedWidget;
    // The quest tracker's host (none without the quest views), in the tab
    // panel, so that it comes and goes with it. Its card (180 x 150 about the
    // host) stands right of the panel's quest list and above the movement
    // pad's top and the entry row (at either of its heights): its centre
    // kQuestTrackerFromLeft from the screen's left edge and
    // kQuestTrackerAboveBottom over its bottom edge, on every width.
    engine::Handle<engine::GameObject> questTracker;
    static constexpr float kQuestTrackerFromLeft = 355, kQuestTrackerAboveBottom = 320;
    // The movement pad's object (boot::VirtualJoystick) under the bottom-left
    // anchor; its press also ends a running action.
    engine::Handle<engine::GameObject> bottomLeftControl;
    // Module33's member panel (none without the module), left of the top
    // centre.
    engine::Handle<engine::GameObject> module33Hud;
    static constexpr engine::Vector3 kModule33HudAt{-340, 115, 0};
    engine::Vector3 bottomLeftHome{};
    bool bottomExpanded = true;
    bool hidden = false;
    int32_t matchSeconds = -1;
    int32_t secondSeconds = 0;
    engine::Handle<uikit::UILabel> matchLabel, secondLabel;
    int32_t shortNoticeTicks = 5;
    engine::Handle<uikit::UILabel> shortNoticeLabel, lockedLabel;
    std::shared_ptr<framework::EntityData> target;

private:
    void BuildParts();
    // The main UI's anchors with the host of the guide's skip button (the
    // path the skip button looks for), unless the UI already has them.
    void BuildSkipHost();
    void SetLatencyShown(bool shown);
    engine::Handle<engine::GameObject> PlaceEffect(engine::Handle<engine::GameObject>& shown,
                                                   framework::LoadParam& request, const char* asset,
                                                   const char* objectName);
};

}  // namespace features
