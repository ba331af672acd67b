// The names the main scene chooses and shares with the development server
// (tools/devserver places the own character with kDevEntryX/Y on the
// development map): the scene's objects, its notifications, the map file's
// path parts and the texts of the loading steps. One value per line.
#pragma once

#include <cstdint>

#include "scene/entity/EntityNames.h"

namespace scene::mainnames {

// The game scene's objects: the camera rig, the map ground's root, the
// ground object that takes taps, the main-scene controller's object (a
// child of the rig) and the overlay holder.
inline constexpr const char* kCameraRig = "MainCameraRig";
inline constexpr const char* kMapRoot = "MapRoot";
inline constexpr const char* kGround = "MapGround";
inline constexpr const char* kController = "MainScene";
inline constexpr const char* kOverlay = "SceneOverlay";
// The six screen anchors under the UI root.
inline constexpr const char* kAnchorTopLeft = "AnchorTopLeft";
inline constexpr const char* kAnchorTopRight = "AnchorTopRight";
inline constexpr const char* kAnchorTop = "AnchorTop";
inline constexpr const char* kAnchorBottomLeft = "AnchorBottomLeft";
inline constexpr const char* kAnchorBottomRight = "AnchorBottomRight";
inline constexpr const char* kAnchorBottom = "AnchorBottom";
// The start scene a return to the start loads.
inline constexpr const char* kStartScene = "Start";

// A map's data file: prefix + resource number + separator + resource
// number + suffix (map 40001: kFixedMapFile), through the asset prefix.
// (tools/devdata writes its maps' files there too: /map/ID/ID.bytes.)
inline constexpr const char* kMapFilePrefix = "/map/";
inline constexpr const char* kMapFileSeparator = "/";
inline constexpr const char* kMapFileSuffix = ".bytes";
inline constexpr const char* kFixedMapFile = "/map/40001/40001.bytes";

// Loading-overlay step texts (with the percentages 45 and 98).
inline constexpr const char* kLoadingStepText = "读取地图";
inline constexpr const char* kBuildingStepText = "构建场景";

// Notifications: the scene is ready; the first-entry broadcast (sent five
// times with 1, 2, 5, 6, 7), the four and five body-less ones around the
// first-entry request (the first of the five asks the character module for
// the own character's values, the last the skill module for the skill list,
// which other features ask for too); the targeting notifications and the
// idle hint.
inline constexpr const char* kSceneReady = "SceneReady";
inline constexpr const char* kFirstEntry = "SceneFirstEntry";
// The HUD's two scene-start requests go among the first entry's
// notifications, the first before the second.
inline constexpr const char* kSceneStartRequestA = "Module82SceneStartRequestA";
inline constexpr const char* kSceneStartRequestB = "Module82SceneStartRequestB";
inline constexpr const char* kFirstEntryA[4] = {"SceneEntryHud", "SceneEntryChat", kSceneStartRequestA,
                                                kSceneStartRequestB};
inline constexpr const char* kCharacterInfoRequest = "CharacterInfoRequest";
inline constexpr const char* kSkillListRequest = "Module93Note.Request";
inline constexpr const char* kFirstEntryB[5] = {kCharacterInfoRequest, "SceneEntryGuide", "SceneEntryFriends",
                                                "SceneEntryMail", kSkillListRequest};
inline constexpr int32_t kFirstEntryRequest = 10400703;
// The target notifications are the ones the actors post (a target
// selected, the selected target gone), which the main screen's HUD takes.
inline constexpr const char* kTargetSelected = entity_names::kTargetSelected;
inline constexpr const char* kIdleHint = "IdleHint";
inline constexpr const char* kEntityTapped = "EntityTapped";
// The special map of the player-candidate component test.
inline constexpr const char* kSpecialTargetMap = "30201";

// Where the development server places the own character on the
// development map (scene::names::kDevMapId): a walkable cell.
inline constexpr int32_t kDevEntryX = 400;
inline constexpr int32_t kDevEntryY = 800;
// The development server's own character's model number (model "role_1").
inline constexpr int32_t kDevModelNumber = 1;

}  // namespace scene::mainnames
