// The names the scene chooses and shares with the development data
// (tools/devdata/build.py reads this table to build its maps): the scene
// channel, where a map's data file and its ground tiles live and how they
// are named. One value per line, `kName = "text";` or `kName = number;`,
// so that the data builder can read them.
#pragma once

#include <cstdint>

namespace scene::names {

// The channel the scene's periodic work runs on (ticked once a frame).
inline constexpr const char* kSceneChannel = "scene";

// A map's data file: kMapFileFolder + decimal map id + kMapFileExtension,
// a relative resource path.
inline constexpr const char* kMapFileFolder = "/map/";
inline constexpr const char* kMapFileExtension = ".bytes";

// Ground tiles: the folder is kTilePrefix + tile set id, a tile's file
// kTilePrefix + tile set id + "_" + row + "_" + column + kTileExtension.
// The separator and the prefix together are two characters: the streamer
// reads the tile set id from the two characters after the path's last
// separator on.
inline constexpr const char* kTileSeparator = "/";
inline constexpr const char* kTilePrefix = "m";
inline constexpr const char* kTileExtension = ".png";
inline constexpr const char* kTileExtensionMark = ".";
// The whole-map picture: kTilePrefix + tile set id + kWholeMapSuffix, in the tile folder.
inline constexpr const char* kWholeMapSuffix = "_all.png";
// The tiles' shader.
inline constexpr const char* kTileShader = "Unlit/Texture";
// The configuration table of tile files never requested (node: kTilePrefix + tile set id).
inline constexpr const char* kTileExclusionTable = "mapTileExclusion";

// Loading-overlay texts while a map's tiles come in: prefix + percent + suffix.
inline constexpr const char* kTileProgressPrefix = "加载地图 ";
inline constexpr const char* kTileProgressSuffix = "%";
// The prompt shown when a tile is missing and the download was not confirmed.
inline constexpr const char* kTileRetryMessage = "部分地图资源尚未下载，是否现在下载？";
inline constexpr const char* kTileRetryOk = "下载";
inline constexpr const char* kTileRetryCancel = "取消";

// Scene effects: the bundle folder (bundle and prefab named by the effect
// key), the configuration table with a node per effect key and its keys.
inline constexpr const char* kEffectFolder = "effect";
inline constexpr const char* kEffectTable = "effect";
inline constexpr const char* kEffectDurationKey = "time";
inline constexpr const char* kEffectFacingKey = "face";
inline constexpr const char* kEffectAttachKey = "attach";
inline constexpr const char* kEffectChildKey = "child";
// The located effect whose end refreshes the slot panel, and the placed
// effect shown at the fixed scene object.
inline constexpr const char* kSlotRefreshEffect = "9101";
inline constexpr const char* kFixedPlacedEffect = "9102";
// The development effect (a sparkle) that tools/devdata builds.
inline constexpr const char* kDevEffectKey = "9001";

// Floating numbers: per style 0-7 the number part's prefix and the sprite
// names for positive and negative values (entries 0 and 1, and 3 and 5,
// alike); kind 8's two sprites (caused by the own character, by another).
inline constexpr const char* kNumberText0 = "";
inline constexpr const char* kNumberText2 = "+";
inline constexpr const char* kNumberText3 = "";
inline constexpr const char* kNumberText4 = "!";
inline constexpr const char* kNumberText6 = "~";
inline constexpr const char* kNumberText7 = "*";
inline constexpr const char* kNumberSpriteUp = "num_up";
inline constexpr const char* kNumberSpriteDown = "num_down";
inline constexpr const char* kNumberSpriteCrit = "num_crit";
inline constexpr const char* kNumberSpriteMiss = "num_miss";
inline constexpr const char* kNumberSpriteOwnMark = "num_mark_own";
inline constexpr const char* kNumberSpriteOtherMark = "num_mark_other";

// Status effects: the configuration table and its mode suffix (a node per
// status key: "KEY" + suffix = 1 keeps the bundle for stack and end
// objects), the keys of the four behaviours (0 stacks, 1 fixed rotation,
// 2 raised, 3 moved under the name label), the stack object suffix, the
// stack slot prefix under the instance and the child moved with the label.
inline constexpr const char* kStatusTable = "status";
inline constexpr const char* kStatusModeSuffix = "_mode";
inline constexpr const char* kStatusStackKey = "301";
inline constexpr const char* kStatusFixedKey1 = "302";
inline constexpr const char* kStatusFixedKey2 = "303";
inline constexpr const char* kStatusRaisedKey = "304";
inline constexpr const char* kStatusLabelKey1 = "305";
inline constexpr const char* kStatusLabelKey2 = "306";
inline constexpr const char* kStatusStackSuffix = "_stack";
inline constexpr const char* kStatusSlotPrefix = "slot";
inline constexpr const char* kStatusLabelChild = "mark";

// The special walk cell's look: the model child it replaces, the child it
// adds (a bundle of that name in the folder).
inline constexpr const char* kSpecialCellOldChild = "shadow";
inline constexpr const char* kSpecialCellChild = "cellmark";
inline constexpr const char* kSpecialCellFolder = "model";
// Notices of entering and leaving the notice cell.
inline constexpr int32_t kNoticeCellEnterText = 110227;
inline constexpr int32_t kNoticeCellLeaveText = 110228;

// The parent object of every entity's root, and the entities' model folder.
inline constexpr const char* kEntityParent = "SceneEntities";
inline constexpr const char* kEntityModelFolder = "model";

// A player's camp badge and title label: the model's badge anchor, the
// part object's child used without one, the badge's name and its two
// sprites (camp 1, other camps), the title label's name; the title text.
inline constexpr const char* kBadgeAnchor = "badge";
inline constexpr const char* kBadgePartChild = "head";
inline constexpr const char* kBadgeName = "campBadge";
inline constexpr const char* kBadgeSpriteCamp1 = "camp_1";
inline constexpr const char* kBadgeSpriteOther = "camp_2";
inline constexpr const char* kTitleLabelName = "titleLabel";
inline constexpr int32_t kTitleText = 107481;

// The model of the three map markers.
inline constexpr const char* kMarkerModel = "marker";

// The development map (tools/devdata builds it; the "Map" test scene shows it).
inline constexpr int32_t kDevMapId = 1001;
// The map whose ground drifts as a living backdrop.
inline constexpr int32_t kBackdropMapId = 1002;

}  // namespace scene::names
