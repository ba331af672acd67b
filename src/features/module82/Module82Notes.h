// The notifications of the main screen's HUD: the seven requests its
// command turns into server requests, and the HUD updates the rest of the
// client sends to its mediator (each names one controller operation).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/module82/Module82Names.h"
#include "features/names/FeatureNames.h"
#include "features/windows/EntryBar.h"
#include "framework/mvc/Notifications.h"
#include "scene/SceneNames.h"
#include "scene/entity/EntityNames.h"
#include "scene/main/MainSceneNames.h"
#include "ui/autoplay/PeriodicActionService.h"
#include "ui/globals/GlobalsNames.h"
#include "ui/popup/PopupSupport.h"

namespace features {

// One status of the own character from the status list.
struct StatusEntry {
    int32_t Id = 0;
    std::vector<int32_t> Params;
    int64_t Value = 0;
    bool operator==(const StatusEntry&) const = default;
};

struct Module82Note {
    // ---- the command's requests
    static constexpr framework::NotificationDef<> FollowUpRequest{"Module82FollowUpRequest"};
    // The feature id (boxed int32).
    static constexpr framework::NotificationDef<int32_t> SendFeatureId{ui::globals_names::kSendFeatureIdNote};
    static constexpr framework::NotificationDef<> MenuReleased{"Module82MenuReleased"};
    // A badge change of the second fixed feature the HUD tells on.
    static constexpr framework::NotificationDef<> BadgeNotifyB{"Module82BadgeNotifyB"};
    static constexpr framework::NotificationDef<> RequestMenuState{"Module82RequestMenuState"};
    // The entry row's invitation answered: its request id as decimal text,
    // then kModule82AnswerYes or kModule82AnswerNo.
    static constexpr framework::NotificationDef<std::vector<std::string>> InvitationAnswer{
        names::kModule82InvitationAnswer};
    static constexpr framework::NotificationDef<> LoadStepRequest{"Module82LoadStepRequest"};
    // Sent by the main scene among its first entry's notifications.
    static constexpr framework::NotificationDef<> SceneStartRequestA{scene::mainnames::kSceneStartRequestA};
    static constexpr framework::NotificationDef<> SceneStartRequestB{scene::mainnames::kSceneStartRequestB};
    // The tab panel's selected tab (0-3). Registered for the command beside
    // the seven requests; the command has no case for it.
    static constexpr framework::NotificationDef<int32_t> TabSelected{"Module82TabSelected"};

    // ---- what the proxy tells
    // The start state for the loading window (its enter button's enable).
    static constexpr framework::NotificationDef<> StartState{"Module82StartState"};
    static constexpr framework::NotificationDef<> SwitchesChanged{"Module82SwitchesChanged"};
    static constexpr framework::NotificationDef<bool> Ready{"Module82Ready"};
    static constexpr framework::NotificationDef<bool> Flag1003{"Module82Flag1003"};
    // The own character's statuses as the list gave them.
    static constexpr framework::NotificationDef<std::vector<StatusEntry>> StatusList{"Module82StatusList"};
    // The first guide-feature reply the proxy took.
    static constexpr framework::NotificationDef<> FirstGuideReply{"Module82FirstGuideReply"};
    static constexpr framework::NotificationDef<> Module05List{"Module05ListChanged"};
    // Module06's data holds the new state (Module06's own notification).
    static constexpr framework::NotificationDef<> Module06Extra{"Module06ExtraChanged"};
    // The entry state's first two values (a table under the two triple keys).
    static constexpr framework::NotificationDef<ui::KeyValueTable> Triple{names::kModule82TripleNote};
};

// The names the HUD's mediator listens to. The text-bool, passed and class
// bodies are read from the untyped body as the mediator's table says. The
// target's and the own character's values come from the scene's actors
// under the actors' names.
namespace hudnote {
inline constexpr const char* kRefreshPlayerInfo = "HudRefreshPlayerInfo";
inline constexpr const char* kPlayerRating = "HudPlayerRating";
inline constexpr const char* kTargetSelected = scene::entity_names::kTargetSelected;
inline constexpr const char* kClearTarget = "HudClearTarget";
inline constexpr const char* kHideEntryBar = "HudHideEntryBar";
inline constexpr const char* kRefreshMenu = "HudRefreshMenu";
inline constexpr const char* kShowPlayerRating = "HudShowPlayerRating";
inline constexpr const char* kTargetHealth = scene::entity_names::kTargetChanged;
inline constexpr const char* kShowEntryBar = ui::globals_names::kShowEntryBar;
inline constexpr const char* kModule86Entry = "HudModule86Entry";
inline constexpr const char* kModule99Entry = "HudModule99Entry";
inline constexpr const char* kModule99Badge = "HudModule99Badge";
inline constexpr const char* kPlayerHealth = scene::entity_names::kOwnHealth.Name();
inline constexpr const char* kPlayerSecondBar = scene::entity_names::kOwnSecondStat.Name();
// The map entry's two announcements of the map-info record.
inline constexpr const char* kUiActive = "HudUiActive";
inline constexpr const char* kAutoButton = "HudAutoButton";
inline constexpr const char* kMenuEntryMessage = "HudMenuEntryMessage";
// The automatic play's running state, announced by the service itself.
inline constexpr const char* kAutoState = ui::kPeriodicActionRunningNote.Name();
inline constexpr const char* kClearEntryMark = "HudClearEntryMark";
inline constexpr const char* kFeatureBadgeChanged = "FeatureBadgeChanged";
inline constexpr const char* kReleaseMenu = "HudReleaseMenu";
inline constexpr const char* kMenuCounter = "HudMenuCounter";
inline constexpr const char* kDisplayMode = "HudDisplayMode";
inline constexpr const char* kLocalPlayerPair = scene::entity_names::kLocalPlayerPair;
inline constexpr const char* kAltTargetPopup = names::kHudAltTargetPopupNote;
inline constexpr const char* kLimitedEntryState = "HudLimitedEntryState";
inline constexpr const char* kMenuRefreshAll = names::kOwnLevelUpNote;
inline constexpr const char* kHideSpecialEntry = "HudHideSpecialEntry";
inline constexpr const char* kDynamicEntries = "HudDynamicEntries";
inline constexpr const char* kPairedEntries = "HudPairedEntries";
inline constexpr const char* kAcknowledgePaired = "HudAcknowledgePaired";
inline constexpr const char* kOwnStatusChanged = "OwnStatusChanged";
inline constexpr const char* kMenuFeatureCBadge = "HudMenuFeatureCBadge";
inline constexpr const char* kSelectNextTarget = "HudSelectNextTarget";
inline constexpr const char* kModule15Entry = "HudModule15Entry";
inline constexpr const char* kCountEntry = "HudCountEntry";
inline constexpr const char* kModule05Badge = "HudModule05Badge";
inline constexpr const char* kStateFeatureBadge = "HudStateFeatureBadge";
inline constexpr const char* kControlsLocked = "HudControlsLocked";
inline constexpr const char* kScaledButton = "HudScaledButton";
inline constexpr const char* kTopRightWidget = "HudTopRightWidget";
inline constexpr const char* kMarkedCell = "HudMarkedCell";
inline constexpr const char* kMatchCountdown = "HudMatchCountdown";
inline constexpr const char* kClearMatchLabels = "HudClearMatchLabels";
inline constexpr const char* kShortNotice = "HudShortNotice";
inline constexpr const char* kSidePanelValue = "HudSidePanelValue";
inline constexpr const char* kPreviewBadge = "HudPreviewBadge";
inline constexpr const char* kEffectB = "HudEffectB";
inline constexpr const char* kMenuVisible = "Module82MenuVisible";
inline constexpr const char* kPlayerEffect = "HudPlayerEffect";
inline constexpr const char* kMapChanged = "MapChanged";
inline constexpr const char* kMap40005Panel = "Module82Map40005Panel";
inline constexpr const char* kFlagListEntry = "HudFlagListEntry";
inline constexpr const char* kFeatureFEntry = "HudFeatureFEntry";
inline constexpr const char* kEntryAOn = "HudEntryAOn";
inline constexpr const char* kEntryAOff = "HudEntryAOff";
inline constexpr const char* kFeatureEEntry = "HudFeatureEEntry";
inline constexpr const char* kFeatureEBadge = "HudFeatureEBadge";
inline constexpr const char* kGroupAnchors = "HudGroupAnchors";
inline constexpr const char* kEntryB = "HudEntryB";
inline constexpr const char* kEntryC = "HudEntryC";
}  // namespace hudnote

}  // namespace features
