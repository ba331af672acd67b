// The ids, keys and names Module47 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module47
inline constexpr const char* kModule47ProxyName = "Module47Proxy";
inline constexpr const char* kModule47MediatorName = "Module47Mediator";
inline constexpr const char* kModule47WindowName = "Module47Window";
inline constexpr int32_t kModule47EntriesCommand = 11401701;
inline constexpr const char* kModule47ConfigTable = "module47";
// Paths of an entry's row (after the decimal entry id) and keys inside it.
inline constexpr const char* kModule47PiecesSuffix = ".pieces";
inline constexpr const char* kModule47NameSuffix = ".name";
inline constexpr const char* kModule47ThresholdsSuffix = ".thresholds";
inline constexpr const char* kModule47LevelCountSuffix = ".levels";
inline constexpr const char* kModule47KeyIcon = "icon";
inline constexpr const char* kModule47KeyLevels = "levels";
inline constexpr const char* kModule47KeyBaseStats = "baseStats";
inline constexpr const char* kModule47KeyPieceStats = "pieceStats";
// The seven stat keys, in the panel's order.
inline constexpr const char* kModule47StatKey1 = "hp";
inline constexpr const char* kModule47StatKey2 = "attack";
inline constexpr const char* kModule47StatKey3 = "defense";
inline constexpr const char* kModule47StatKey4 = "hit";
inline constexpr const char* kModule47StatKey5 = "resist";
inline constexpr const char* kModule47StatKey6 = "dodge";
inline constexpr const char* kModule47StatKey7 = "crit";
// The module's sprite bundle: the table's name in the UI bundle folder.
inline constexpr const char* kModule47SpriteFolder = "ui";
// Sprites of the module's bundle. An entry's row names its picture (`icon`),
// whose small icon is that name with the icon suffix; a piece slot's sprite
// is named by its piece id.
inline constexpr const char* kModule47DoneBackground = "m47_done_bg";
inline constexpr const char* kModule47OpenBackground = "m47_open_bg";
inline constexpr const char* kModule47SelectionFrame = "m47_selection";
inline constexpr const char* kModule47NewMarkerSprite = "m47_new";
inline constexpr const char* kModule47IconSuffix = "_icon";
inline constexpr const char* kModule47IconFrameSprite = "m47_icon_frame";
inline constexpr const char* kModule47StripOverlaySprite = "m47_strip_overlay";
inline constexpr const char* kModule47DefaultIcon = "m47_icon_default";
// The piece cell's frame, a sprite of the item icons' atlas.
inline constexpr const char* kModule47PieceFrameSprite = "item_frame";
// Sprites of the shared atlases: the window's bar, the panel's level strip
// and arrows, a cell's dot.
inline constexpr const char* kModule47BarSprite = "dev_bar_bg";
inline constexpr const char* kModule47DotSprite = "dev_badge";
// The level strip under the rating: a band of its own, no header plate.
inline constexpr const char* kModule47StripSprite = "module47_level_strip";
inline constexpr const char* kModule47ArrowSprite = "dev_gain_up";
// Object names.
inline constexpr const char* kModule47PanelName = "Module47DetailPanel";
inline constexpr const char* kModule47ScoreLabelName = "Module47Score";
inline constexpr const char* kModule47ListName = "Module47List";
inline constexpr const char* kModule47PieceChildName = "Module47Piece";
// Fixed texts of the panel and the window.
inline constexpr const char* kModule47LevelPrefix = "Lv.";
inline constexpr const char* kModule47NextLevelPrefix = "(Lv.";
inline constexpr const char* kModule47Closing = ")";
inline constexpr const char* kModule47FractionSeparator = "/";
inline constexpr const char* kModule47HighlightColour = "[00ff00]";
inline constexpr const char* kModule47DimColour = "[808080]";
inline constexpr const char* kModule47GainMarker = "+";
inline constexpr const char* kModule47RowSeparator = "[-]\n";
inline constexpr const char* kModule47RowClosing = "[-]";
inline constexpr const char* kModule47NotCompletedSuffix = "_grey";
// The pictures, loose files loaded by name: the window's background and an
// entry's (prefix, the entry's name, suffix).
inline constexpr const char* kModule47BackgroundPicture = "module47_background";
inline constexpr const char* kModule47PicturePrefix = "module47_";
inline constexpr const char* kModule47PictureSuffix = "";
// The slow-motion effect's names.
inline constexpr const char* kSlowMotionKindText = "basic";
inline constexpr const char* kSlowMotionModelName = "fx_slow_motion";
inline constexpr const char* kSlowMotionObjectName = "SlowMotionEffect";
inline constexpr const char* kSlowMotionSoundName = "slow_motion";

}  // namespace features::names
