// The notifications of the map entry, with their bodies. The features
// listen for them and switch their own interface for the map; the info
// notifications carry the shared map-info record.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/mvc/Notifications.h"
#include "scene/SceneNames.h"
#include "scene/state/TextItem.h"

namespace scene {

using MapInfoPtr = std::shared_ptr<TextItem>;

// Pairs a notification name with the type of its body; empty brackets mean that it has none. Being
// inline, each definition is one object shared by all sources that include this header.
inline constexpr framework::NotificationDef<bool> kMapEntryNote{names::kMapEntryNote};
inline constexpr framework::NotificationDef<> kMapLeaveNote{names::kMapLeaveNote};
inline constexpr framework::NotificationDef<int32_t> kMapKindNote{names::kMapKindNote};
inline constexpr framework::NotificationDef<> kMapLayoutNote{names::kMapLayoutNote};
inline constexpr framework::NotificationDef<bool> kMapModeNote{names::kMapModeNote};
inline constexpr framework::NotificationDef<> kMapAuxNote{names::kMapAuxNote};
// The three info notes carry a pointer to one shared record, not a snapshot. A listener that keeps
// the pointer sees later edits to the record, and one that writes through it changes what others
// read.
inline constexpr framework::NotificationDef<MapInfoPtr> kMapInfoANote{names::kMapInfoANote};
inline constexpr framework::NotificationDef<MapInfoPtr> kMapInfoBNote{names::kMapInfoBNote};
inline constexpr framework::NotificationDef<MapInfoPtr> kMapInfoCNote{names::kMapInfoCNote};
inline constexpr framework::NotificationDef<bool> kMapPanelNote{names::kMapPanelNote};
inline constexpr framework::NotificationDef<bool> kMapPanel2Note{names::kMapPanel2Note};
// Uses the entity name for a died target, so a map entry that sends it reaches the same listeners
// as that notification, and they cannot tell the two apart by a body.
inline constexpr framework::NotificationDef<> kTargetLostNote{entity_names::kTargetDied};
inline constexpr framework::NotificationDef<bool> kMapDefaultNote{names::kMapDefaultNote};
inline constexpr framework::NotificationDef<bool> kMapNormal1Note{names::kMapNormal1Note};
inline constexpr framework::NotificationDef<> kMapNormal2Note{names::kMapNormal2Note};
inline constexpr framework::NotificationDef<bool> kMapArenaNote{names::kMapArenaNote};
inline constexpr framework::NotificationDef<int32_t> kMap30201ValueNote{names::kMap30201ValueNote};

}  // namespace scene
