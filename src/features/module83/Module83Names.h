// The ids, keys and names Module83 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module83 (maps and travel)
inline constexpr const char* kModule83WindowName = "Module83Window";
inline constexpr const char* kModule83ProxyName = "Module83Proxy";
inline constexpr const char* kModule83MediatorName = "Module83Mediator";
// Body-less requests no part of the client sends (the command answers them).
inline constexpr int32_t kModule83PlainRequestAId = 10400108;
inline constexpr int32_t kModule83PlainRequestBId = 10400115;
inline constexpr int32_t kModule83FixedRequestValue = 10400;
inline constexpr const char* kModule83TabGroup = "Module83Tabs";
inline constexpr const char* kModule83TabOne = "Module83TabOne";
inline constexpr const char* kModule83TabTwo = "Module83TabTwo";
inline constexpr const char* kModule83ListPanelName = "Module83ListPanel";
inline constexpr const char* kModule83SecondPanelName = "Module83SecondPanel";
// The module's atlas bundle: the markers, the point cells' background, the
// region buttons and the travel prompt's ring and buttons.
inline constexpr const char* kModule83ListBundle = "module83";
inline constexpr const char* kModule83ListFolder = "ui/atlas";
// The map panel: its tabs (the category each marker is named after), sprites and keys.
inline constexpr const char* kModule83PointTab = "points";
inline constexpr const char* kModule83LabelledTab = "labelled";
inline constexpr const char* kModule83ExitTab = "exits";
inline constexpr const char* kModule83TabGroupB = "Module83Categories";
inline constexpr const char* kModule83TitleSprite = "dev_title_bar";
inline constexpr const char* kModule83MapFrameSprite = "ui/module83_frame";
// Player markers: the prefix and a number of the player's data.
inline constexpr const char* kModule83OwnMarkerSprite = "module83_own";
inline constexpr const char* kModule83PlayerSpritePrefix = "module83_player_";
inline constexpr const char* kModule83EnteredSpritePrefix = "module83_entered_";
inline constexpr const char* kModule83PlayerMarkerRoot = "Module83Players";
inline constexpr const char* kModule83MapRootName = "Module83MapRoot";
inline constexpr const char* kModule83PointTable = "npc";
inline constexpr const char* kModule83PointSecondSuffix = ".title";
// A map's picture: the download sub-folder and file prefix + picture number.
inline constexpr const char* kModule83MapImagePrefix = "minimap_";
inline constexpr const char* kModule83MapImageSuffix = ".png";
// The map panel's viewport (the picture's clip, in UI units): the
// development data draws every map's picture at this size, so that it
// fills the viewport.
inline constexpr int32_t kModule83ViewportWidth = 490;
inline constexpr int32_t kModule83ViewportHeight = 426;
inline constexpr const char* kModule83WalkGridPath = "/file/grid_";
inline constexpr const char* kModule83WalkGridSuffix = ".bytes";
inline constexpr const char* kModule83Map10300Shown = "Module83Map10300Shown";
inline constexpr const char* kModule83RefreshMethod = "RefreshOwnMarker";
inline constexpr const char* kModule83EnteredMethod = "RefreshOwnMarker";
inline constexpr const char* kModule83ReadyMethod = "NotifyReady";
inline constexpr const char* kModule83TextPointTab = "module83.points";
inline constexpr const char* kModule83TextLabelledTab = "module83.labelled";
inline constexpr const char* kModule83TextExitTab = "module83.exits";
inline constexpr const char* kModule83TextNotWalkable = "module83.not_walkable";
inline constexpr const char* kModule83TextLabelOpen = "module83.label_open";
inline constexpr const char* kModule83TextLabelClose = "module83.label_close";
// The point list's cells.
inline constexpr const char* kModule83CellBackground = "module83_cell_back";
inline constexpr const char* kModule83CellHighlight = "dev_option";
inline constexpr const char* kModule83CellLabel = "Module83CellLabel";
// The world map panel.
inline constexpr const char* kModule83WorldMapPicture = "minimap/world.png";
inline constexpr const char* kModule83WorldMapButtonPrefix = "Module83Region";
inline constexpr const char* kModule83WorldMapSpriteSuffix = "_on";
inline constexpr const char* kModule83WorldMapNameSuffix = "_region";
// The five regions' maps (their buttons' sprites are the map id text).
inline constexpr int32_t kModule83RegionMap1 = 10100;
inline constexpr int32_t kModule83RegionMap2 = 10200;
inline constexpr int32_t kModule83RegionMap3 = 10300;
inline constexpr int32_t kModule83RegionMap4 = 10400;
inline constexpr int32_t kModule83RegionMap5 = 10500;
// The travel prompt.
inline constexpr const char* kModule83PromptSuffix = "_prompt";
inline constexpr const char* kModule83PromptRing = "module83_ring";
inline constexpr const char* kModule83PromptRingSuffix = "_ring";
inline constexpr const char* kModule83PromptButtonA = "Module83PromptWalk";
inline constexpr const char* kModule83PromptButtonB = "Module83PromptMap";
inline constexpr const char* kModule83PromptButtonC = "Module83PromptTravel";
inline constexpr const char* kModule83PromptButtonSprite = "module83_prompt_button";
inline constexpr const char* kModule83PromptButtonExtra = "Module83PromptExtra";
// The map table's keys that only the map views read.
inline constexpr const char* kModule83ArrivalXSuffix = ".born.0";
inline constexpr const char* kModule83ArrivalYSuffix = ".born.1";
// Nearby configured points that open no guide window.
inline constexpr int32_t kModule83QuietPointA = 801040012;
inline constexpr int32_t kModule83QuietPointB = 801040022;
inline constexpr int32_t kModule83OverlayPointA = 803040101;
inline constexpr int32_t kModule83OverlayPointB = 803040103;
// The maps whose arrival clears the request hub's entity attachments instead
// of stopping the periodic action.
inline constexpr int32_t kModule83AttachmentMapsFrom = 28100;
inline constexpr int32_t kModule83AttachmentMapsTo = 28740;
inline constexpr const char* kModule83GuideWindow = "GuideWindow";

}  // namespace features::names
