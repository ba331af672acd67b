// The ids, keys and names Module28 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module28
// The reply the first listener of Module28's proxy takes (its payload is not read).
inline constexpr int32_t kModule28AckReplyId = 11403206;
inline constexpr int32_t kModule28RequestSecondCommand = 11403204;
inline constexpr int32_t kModule28RequestFirstCommand = 11403205;
inline constexpr const char* kModule28ProxyName = "Module28Proxy";
inline constexpr const char* kModule28MediatorName = "Module28Mediator";
inline constexpr const char* kModule28SecondMediatorName = "Module28SecondMediator";
inline constexpr const char* kModule28WindowName = "Module28Window";
inline constexpr const char* kModule28SecondWindowName = "Module28SecondWindow";
inline constexpr const char* kModule28PreviewName = "Module28PreviewView";
inline constexpr const char* kModule28StatsWindowName = "Module28StatsWindow";
inline constexpr const char* kModule28ViewerName = "Module28ModelViewer";
// The configuration table (also the node of the second collection's entries
// and the key of the upgrade confirmation) and its paths, joined without a
// separator and read as dotted paths.
inline constexpr const char* kModule28Table = "module28";
inline constexpr const char* kModule28FirstSetKey = "module28set";
inline constexpr const char* kModule28FirstPrefix = "first.";
inline constexpr const char* kModule28SecondPrefix = "second.";
inline constexpr const char* kModule28NameSuffix = ".name";
inline constexpr const char* kModule28PrefabSuffix = ".prefab";
inline constexpr const char* kModule28SpriteSuffix = ".sprite";
inline constexpr const char* kModule28LevelCostKey = "levelCosts";
inline constexpr const char* kModule28EntryListKey = "entryList";
inline constexpr const char* kModule28LevelStatsKey = "levelStats";
inline constexpr const char* kModule28StagePrefix = "stage.";
inline constexpr const char* kModule28MaxLevelKey = "maxLevel";
inline constexpr const char* kModule28UpgradePrefix = "upgrade.";
inline constexpr const char* kModule28UpgradeItemSuffix = ".items";
inline constexpr const char* kModule28UpgradeCurrencySuffix = ".currency";
inline constexpr const char* kModule28StatPrefix = "stats.";
inline constexpr const char* kModule28StatLevelSeparator = ".";
// The tiles' name path: the entry id, then the key.
inline constexpr const char* kModule28TileNameFormat = "first.{0}.{1}";
inline constexpr const char* kModule28TileNameKey = "name";
// Bundles: prefabs (BUNDLE_PREFIX + prefab name, in the prefab folder) and the pictures' atlas.
inline constexpr const char* kModule28BundlePrefix = "";
inline constexpr const char* kModule28PrefabKind = "effect";
inline constexpr const char* kModule28AtlasKind = "ui";
inline constexpr const char* kModule28TilePicturePrefix = "m28_tile_";
inline constexpr const char* kModule28OwnedMarkerPicture = "m28_marker";
inline constexpr const char* kModule28MainPicture = "m28_stage";
inline constexpr const char* kModule28PreviewPicture = "m28_stage";
inline constexpr const char* kModule28StatRowPicture = "m28_row";
inline constexpr const char* kModule28UpgradePictureA = "m28_badge";
// The upgrade panel's title over its stats bar.
inline constexpr const char* kModule28UpgradePictureB = "m28_title";
inline constexpr const char* kModule28SecondDecoration = "m28_panel";
inline constexpr const char* kModule28SecondDecorationB = "m28_stage";
inline constexpr const char* kModule28SwitchIcon = "m28_switch";
inline constexpr const char* kModule28HelpIcon = "m28_badge";
inline constexpr const char* kModule28DefaultPicture = "m28_tile_2001";
inline constexpr const char* kModule28EffectFolder = "effect";
// The second window's two effect pictures (a loose texture).
inline constexpr const char* kModule28SecondEffectTexture = "m28_glow";
inline constexpr const char* kModule28LevelUpEffect = "m28_levelup";
// The development world's second collection: where a new role starts (its
// level, the progress toward the next and the entry in use), what one paid
// upgrade adds to the progress, the progress a level needs, the currency one
// unit of the premium covers when the switch pays a shortfall, and the keys
// the world keeps a role's values under.
inline constexpr int32_t kModule28StartLevel = 19;
inline constexpr int32_t kModule28StartProgress = 600;
inline constexpr int32_t kModule28StartChosenId = 1001;
inline constexpr int32_t kModule28ProgressStep = 200;
inline constexpr int32_t kModule28ProgressMax = 1000;
inline constexpr int32_t kModule28CurrencyPerUnit = 1000;
inline constexpr const char* kModule28LevelStoreKey = "module28.level";
inline constexpr const char* kModule28ProgressStoreKey = "module28.progress";
inline constexpr const char* kModule28ChosenStoreKey = "module28.chosen";
// Items: the upgrade item and the required items of the first collection (prefix + id mod 10).
inline constexpr int32_t kModule28UpgradeItemId = 200001;
inline constexpr const char* kModule28RequiredItemPrefix = "20000";
// Skin sprites.
inline constexpr const char* kModule28PanelSprite = "dev_panel";
inline constexpr const char* kModule28BarSprite = "dev_header_strip";
inline constexpr const char* kModule28TileFrameSprite = "dev_list_row";
inline constexpr const char* kModule28PictureHolderSprite = "dev_option";
inline constexpr const char* kModule28SelectionSprite = "dev_button_selected";
inline constexpr const char* kModule28LineSprite = "dev_bar_bg";
inline constexpr const char* kModule28FrameSprite = "dev_window_frame";
inline constexpr const char* kModule28PipOnSprite = "dev_page_dot_on";
inline constexpr const char* kModule28PipOffSprite = "dev_page_dot";
inline constexpr const char* kModule28GainMarkerSprite = "dev_gain_up";
inline constexpr const char* kModule28LeftArrowSprite = "dev_cap_left";
inline constexpr const char* kModule28RightArrowSprite = "dev_cap_right";
inline constexpr const char* kModule28ArrowFrameSprite = "dev_arrow";
// Object names (click keys) and names of parts.
inline constexpr const char* kModule28UseButtonName = "UseButton";
inline constexpr const char* kModule28PrevButtonName = "PrevButton";
inline constexpr const char* kModule28NextButtonName = "NextButton";
inline constexpr const char* kModule28StatsLinkName = "StatsLink";
inline constexpr const char* kModule28GridName = "EntryGrid";
inline constexpr const char* kModule28TilePrefix = "Tile";
inline constexpr const char* kModule28UpgradePanelName = "UpgradePanel";
inline constexpr const char* kModule28ModelPanelName = "ModelPanel";
inline constexpr const char* kModule28LevelLabelName = "LevelLabel";
inline constexpr const char* kModule28PreviewCameraName = "PreviewCamera";
inline constexpr const char* kModule28ReplayMethod = "Replay";
inline constexpr const char* kModule28HideEffectMethod = "HideEffect";
inline constexpr const char* kModule28GridLogPrefix = "Module28 grid moved to ";
// Texts and text keys.
inline constexpr const char* kModule28LevelPrefix = "Lv.";
inline constexpr const char* kModule28ProgressSeparator = "/";
inline constexpr const char* kModule28StatusPrefix = "状态：";
inline constexpr const char* kModule28LineSeparator = "\n";
inline constexpr const char* kModule28ColourStart = "[60ff60]";
inline constexpr const char* kModule28ColourStartB = "[ffd040]";
inline constexpr const char* kModule28ColourEnd = "[-]";
inline constexpr const char* kModule28ValueColourOpen = "[60ff60]";
inline constexpr const char* kModule28ValueColourClose = "[-]";
inline constexpr const char* kModule28GainPrefix = "+";
inline constexpr const char* kModule28ExpFormat = "{0}";
inline constexpr const char* kModule28TextProgressCaption = "module28.progress_caption";
inline constexpr const char* kModule28TextTopLevel = "module28.top_level";
inline constexpr const char* kModule28TextStatsTopLevel = "module28.stats_top_level";
inline constexpr const char* kModule28TextLevelFormat = "module28.level_format";
inline constexpr const char* kModule28TextUpgrade = "module28.upgrade";
inline constexpr const char* kModule28TextToggle = "module28.toggle";
inline constexpr const char* kModule28TextInUse = "module28.in_use";
inline constexpr const char* kModule28TextUse = "module28.use";
inline constexpr const char* kModule28TextHelpTitle = "module28.help_title";
inline constexpr const char* kModule28TextHelpBody = "module28.help_body";

}  // namespace features::names
