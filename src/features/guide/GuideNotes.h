// The notifications the guide sends through the facade, with their bodies.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "features/guide/GuideNames.h"
#include "features/names/MainScreenNames.h"
#include "features/requesthub/HubNotes.h"
#include "framework/data/EntityData.h"
#include "framework/mvc/Notifications.h"
#include "scene/main/LocalPlayerEntry.h"
#include "scene/state/TextItem.h"
#include "ui/travel/AutoTravel.h"

namespace features {

struct GuideNote {
    // The id of every record the story runner takes.
    static constexpr framework::NotificationDef<int32_t> StepReached{names::kGuideStepReachedNote};
    // The stage the request hub reports to the server (Msg0325).
    static constexpr framework::NotificationDef<int32_t> Value{names::kGuideValueNote};
    // The walk the game's travel command takes (map point and map).
    static constexpr framework::NotificationDef<bool> SceneLoadFlag{names::kGuideSceneLoadFlagNote};
    static constexpr framework::NotificationDef<bool> HudVisible{names::kGuideHudVisibleNote};
    static constexpr framework::NotificationDef<scene::TextItem> MainUiText{names::kGuideMainUiTextNote};
    static constexpr framework::NotificationDef<> MapUiReset{names::kGuideMapUiResetNote};
    static constexpr framework::NotificationDef<int32_t> MapModeValue{names::kGuideMapModeValueNote};
    static constexpr framework::NotificationDef<> RouteFinished{names::kGuideRouteFinishedNote};
    static constexpr framework::NotificationDef<> DropsCollected{names::kGuideDropsCollectedNote};
    // The map the request hub asks the server for (Msg0542).
    static constexpr framework::NotificationDef<bool> MainUiFlag{names::kGuideMainUiFlagNote};
    static constexpr framework::NotificationDef<bool> MainUiMode{names::kGuideMainUiModeNote};
    // The entity quest 56's guide highlights (its data record).
    static constexpr framework::NotificationDef<std::shared_ptr<framework::EntityData>> TargetHighlight{
        names::kGuideTargetHighlightNote};
    // The model scene of the introductory story is over.
    static constexpr framework::NotificationDef<> ModelSceneEnded{names::kGuideModelSceneEndedNote};
};

}  // namespace features
