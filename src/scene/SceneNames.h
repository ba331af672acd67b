// The names the scene chooses and shares with the development data
// (tools/devdata/devdata/maps.py reads this table to build its maps): the scene
// channel, where a map's data file and its ground tiles live and how they
// are named. One value per line, `kName = "text";` or `kName = number;`,
// so that the data builder can read them.
#pragma once

#include <cstdint>

#include "scene/entity/EntityNames.h"

namespace scene::names {

// The channel the scene's periodic work runs on (ticked once a frame).
inline constexpr const char* kSceneChannel = "scene";
// The shared channel a character preview stage listens on for its close.
inline constexpr const char* kPreviewStageChannel = "Main";

// A map's data file: kMapFileFolder + decimal map id + kMapFileExtension,
// a relative resource path.
inline constexpr const char* kMapFileFolder = "/map/";
inline constexpr const char* kMapFileExtension = ".bytes";

// Ground tiles: the folder is kTilePrefix + tile set id (under the download
// sub-folder root, AssetPaths::SubFolderPath), a tile's file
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
// The skill table's keys of an effect: its key with this suffix set to 1
// flies back to the caster once; a hit effect's row with the second key
// does not shake the camera.
inline constexpr const char* kReturnFlightSuffix = ".back";
inline constexpr const char* kNoShakeKey = "noshake";
inline constexpr const char* kFixedPlacedEffect = "9102";
// The development effect (a sparkle) that tools/devdata builds.
inline constexpr const char* kDevEffectKey = "9001";
// The route display's ground effects: its one effect turned flat along the
// owner's facing, and the listed ones laid at their fixed slant.
inline constexpr const char* kRouteGroundKey = "9201";
inline constexpr const char* kRouteGroundListKey1 = "9202";
inline constexpr const char* kRouteGroundListKey2 = "9203";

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
// The atlas of those sprites (a bundle of that name in the folder).
inline constexpr const char* kNumberAtlas = "scenenumbers";
inline constexpr const char* kNumberAtlasFolder = "ui";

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
// adds (a bundle of that name in the folder), and the child a player who
// stands still in the cell shows in place of the walking one.
inline constexpr const char* kSpecialCellOldChild = "shadow";
inline constexpr const char* kSpecialCellChild = "cellmark";
inline constexpr const char* kSpecialCellIdleChild = "cellmark_idle";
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

// ---- the map's configured objects (the map object spawner)
// Scenery: table kSceneryTable, list at "<map id>" + kScenerySuffix; its
// entries' index, x and y keys. Placed as kSceneryModel of kSpawnFolder1.
inline constexpr const char* kSceneryTable = "scenery";
inline constexpr const char* kScenerySuffix = ".list";
inline constexpr const char* kSpawnIndexKey = "index";
inline constexpr const char* kSpawnXKey = "x";
inline constexpr const char* kSpawnYKey = "y";
inline constexpr const char* kSpawnDirectionKey = "dir";
inline constexpr const char* kSceneryModel = "tree";
// The two model folders of configured objects (the second for type 1,
// configured scene entities; the first also the scenery's). Entities of
// these folders are made again each time they come back into view.
inline constexpr const char* kSpawnFolder1 = "scenery";
inline constexpr const char* kSpawnFolder2 = "sceneobject";
// Actors (the entry object of the map in the id table, by actor key): the
// entity records' model table (framework::entity_data_names, where the
// model name stands) with the key's suffixed values; the attachment bundle is
// looked up under the model name with kActorAttachSuffix.
inline constexpr const char* kActorNameSuffix = ".name";
inline constexpr const char* kActorSecondarySuffix = ".name2";
inline constexpr const char* kActorScaleSuffix = ".scale";
inline constexpr const char* kActorTextureSuffix = ".texture";
inline constexpr const char* kActorAssetSuffix = ".asset";
inline constexpr const char* kActorAttachSuffix = ".attach";
inline constexpr const char* kActorValueSuffix = ".value";
// Configured objects (the map's list in the entity table): their keys.
inline constexpr const char* kObjectTypeKey = "type";
inline constexpr const char* kObjectModelKey = "model";
inline constexpr const char* kObjectSubValueKey = "sub";
inline constexpr const char* kObjectScaleKey = "scale";
inline constexpr const char* kObjectFlagKey = "flag";
inline constexpr const char* kObjectOffsetKey = "offset";
inline constexpr const char* kObjectValueAKey = "a";
inline constexpr const char* kObjectValueBKey = "b";
inline constexpr const char* kObjectValueCKey = "c";
// The shared effect prefab loaded while the own character's value
// kEffectSwitchValue is 1 (a bundle of that name in kEffectFolder).
inline constexpr const char* kSharedEffectPrefab = "9001";
inline constexpr int32_t kEffectSwitchValue = 901;

// ---- scene state and the map entry
// The alternative walk-grid files of maps whose walkable area changes:
// kMapFileFolder + resource number + kMapFileSubfolder + resource number
// (+ kMapVariantSeparator + variant) + kMapFileExtension: the main map file
// and its variants beside it, in the map's own folder.
inline constexpr const char* kMapFileSubfolder = "/";
inline constexpr const char* kMapVariantSeparator = "_v";
// The notification of a value forwarded on map 30201 (body: the boxed int):
// Module69's rank-page request, with the page it stepped to.
inline constexpr const char* kMap30201ValueNote = "Module69Notes.RequestRankPage";
// The text-table text of every new map-info record.
inline constexpr int32_t kMapInfoText = 110306;

// What the map entry announces (bodies: see scene/entry/MapEntryNotes.h).
inline constexpr const char* kMapEntryNote = "MapEntered";
inline constexpr const char* kMapLeaveNote = "MapLeft";
inline constexpr const char* kMapKindNote = "MapKind";
inline constexpr const char* kMapLayoutNote = "MapLayout";
inline constexpr const char* kMapModeNote = "MapMode";
inline constexpr const char* kMapAuxNote = "MapAux";
inline constexpr const char* kMapInfoANote = "MapInfoA";
inline constexpr const char* kMapInfoBNote = "MapInfoB";
inline constexpr const char* kMapInfoCNote = "MapInfoC";
inline constexpr const char* kMapPanelNote = "MapPanel";
inline constexpr const char* kMapPanel2Note = "MapPanel2";
inline constexpr const char* kMapDefaultNote = "MapDefault";
inline constexpr const char* kMapNormal1Note = "MapNormal1";
inline constexpr const char* kMapNormal2Note = "MapNormal2";
inline constexpr const char* kMapArenaNote = "MapArena";
// The windows the map entry closes or opens (registry names).
inline constexpr const char* kEntryWindowA = "Module43Window";
inline constexpr const char* kEntryWindowB = "Module46Window";
inline constexpr const char* kEntryWindowC = "Module65Window";
inline constexpr const char* kEntryWindowD = "MapEntryWindowD";
inline constexpr const char* kEntryWindowE = "MapEntryWindowE";
inline constexpr const char* kEntryWindowF = "MapEntryWindowF";
inline constexpr const char* kEntryWindowG = "MapEntryWindowG";
// The two scene views a scene view may leave pending for the next entry.
inline constexpr const char* kPendingAnimatedModelView = "AnimatedModelView";
inline constexpr const char* kPendingSceneInstanceView = "SceneInstanceView";

// The periodic action service's two notices are ui::kPeriodicActionStartedNote
// and ui::kPeriodicActionRunningNote.

// The text-table key of the fixed sentence of TextHelpers::FormatFixedText.
inline constexpr const char* kFixedTextKey = "scene_fixed_text";

// The development map (tools/devdata builds it; the "Map" test scene shows it).
inline constexpr int32_t kDevMapId = 1001;
// The map whose ground drifts as a living backdrop.
inline constexpr int32_t kBackdropMapId = 1002;
// The map of the introductory story (the "GuideStory" test scene plays it).
inline constexpr int32_t kStoryMapId = 60100;

// The developer shortcuts: the windows they open (the debug window, the bag,
// the skill window, registry names the feature modules provide), the guided
// sequence F11 starts (the bag's, a guide of the tip table), the command
// field's button caption and the key of the entry detail F3 shows.
inline constexpr const char* kDevFirstWindow = "DebugWindow";
inline constexpr const char* kDevSecondWindow = "Module88Window";
inline constexpr const char* kDevThirdWindow = "Module93Window";
inline constexpr const char* kDevGuideKey = "Module88Window";
inline constexpr const char* kDevButtonCaption = "Run";
inline constexpr const char* kDevDetailKey = "dev_detail";

}  // namespace scene::names
