// The ids, keys and names Module85 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module85 (the model track and collection)
inline constexpr const char* kModule85ProxyName = "Module85Proxy";
inline constexpr const char* kModule85MediatorName = "Module85Mediator";
inline constexpr const char* kModule85ModelMediatorName = "Module85ModelMediator";
inline constexpr const char* kModule85WindowName = "Module85Window";
inline constexpr const char* kModule85ModelWindowName = "Module85SecondWindow";
inline constexpr const char* kModule85PanelName = "Module85Panel";
inline constexpr const char* kModule85ShortcutBarName = "Module85ShortcutBar";
// The folder of the track window's own UI bundle (named like the window).
inline constexpr const char* kModule85WindowBundleFolder = "ui";
// The line under each stats row, in the window's bundle.
inline constexpr const char* kModule85RowLineImage = "m85_row_line";
inline constexpr const char* kModule85NewModelPopupName = "Module85NewModelPopup";
inline constexpr const char* kModule85LevelStatsWindowName = "Module85LevelStats";
// The body-less requests and the replies without payload.
inline constexpr int32_t kModule85InfoCommand = 11400401;
inline constexpr int32_t kModule85StartCommand = 11400403;
inline constexpr int32_t kModule85StopCommand = 11400404;
inline constexpr int32_t kModule85ModelListCommand = 11400406;
inline constexpr int32_t kModule85DeactivateCommand = 11400410;
inline constexpr int32_t kModule85StartReplyId = 11400402;
inline constexpr int32_t kModule85StopReplyId = 11400405;
inline constexpr int32_t kModule85FinishReplyId = 11400407;
inline constexpr int32_t kModule85WindowReplyId = 11400408;
// The feature the progress opens (level 19 and the server's switch 26).
inline constexpr const char* kModule85OpenedFeature = "Module85SecondWindow";
// The window the track links to.
inline constexpr const char* kModule85LinkedWindow = "Module85SecondWindow";
// The configuration table and its keys.
inline constexpr const char* kModule85TableName = "module85";
inline constexpr const char* kModule85TrackKey = "track";
inline constexpr const char* kModule85TrackModelPrefix = "trackModel.";
inline constexpr const char* kModule85TrackLevelPrefix = "trackLevel.";
inline constexpr const char* kModule85LevelRowPrefix = "level.";
inline constexpr const char* kModule85RowItemId = ".item";
inline constexpr const char* kModule85RowItemCount = ".count";
inline constexpr const char* kModule85RowStatNames = ".statNames";
inline constexpr const char* kModule85RowStatValues = ".statValues";
inline constexpr const char* kModule85RowStage = ".stage";
inline constexpr const char* kModule85RowName = ".name";
inline constexpr const char* kModule85RowMarkers = ".markers";
inline constexpr const char* kModule85CostSuffix = ".cost";
inline constexpr const char* kModule85DescriptionSuffix = ".description";
inline constexpr const char* kModule85ModelPrefix = "model.";
inline constexpr const char* kModule85PositionSuffixes = ".px,.py,.pz";
inline constexpr const char* kModule85RotationSuffixes = ".rx,.ry,.rz";
inline constexpr const char* kModule85NameSuffix = ".name";
inline constexpr const char* kModule85EffectsSuffix = ".effects";
inline constexpr const char* kModule85PartsSuffix = ".parts";
inline constexpr const char* kModule85AnimatorsSuffix = ".animators";
inline constexpr const char* kModule85FirstEffectSuffix = ".firstEffect";
inline constexpr const char* kModule85ProgressTablePath = "progress";
inline constexpr const char* kModule85SpecialIdsPath = "special";
inline constexpr const char* kModule85StatsPrefix = "stats.";
inline constexpr const char* kModule85StatsLevelsPath = "statLevels";
// Bundles, images and objects.
inline constexpr const char* kModule85ModelFolder = "model";
inline constexpr const char* kModule85EffectFolder = "effect";
inline constexpr const char* kModule85EffectPrefix = "";
inline constexpr const char* kModule85AnchorPrefix = "";
inline constexpr const char* kModule85RootAnchor = "root";
inline constexpr const char* kModule85PickName = "Module85Pick";
// The panel's five effect bundles (each prefab named like its bundle).
inline constexpr const char* kModule85LevelEffectBundle = "module85_level";
inline constexpr const char* kModule85StageEffectBundle = "module85_stage";
inline constexpr const char* kModule85ButtonGlowBundle = "module85_button_glow";
inline constexpr const char* kModule85MarkerEffectBundle = "module85_marker";
inline constexpr const char* kModule85GlowBundle = "module85_glow";
inline constexpr const char* kModule85AnimatorParameter = "state";
// A locked model is drawn with this shader (the engine's grey one).
inline constexpr const char* kModule85GreyShader = "Unlit/Texture Grey";
// Models placed by fixed values instead of their configured place: the
// first only scaled to 0.85, the other three moved and turned.
inline constexpr int32_t kModule85ScaledModel = 600000009;
// The model a locked track may still start on (the start button stays on).
inline constexpr int32_t kModule85FirstTrackModel = 600000001;
inline constexpr int32_t kModule85PlacedModelA = 600000010;
inline constexpr int32_t kModule85PlacedModelB = 600000011;
inline constexpr int32_t kModule85PlacedModelC = 600000012;
// Sounds (names of the sound table): a step that succeeds, the level
// name's pop and the two of a stopped step effect.
inline constexpr const char* kModule85SuccessSound = "reward";
inline constexpr const char* kModule85LevelSound = "levelup";
inline constexpr const char* kModule85StopSoundA = "close";
inline constexpr const char* kModule85StopSoundB = "click";
inline constexpr const char* kModule85MouseAxis = "Mouse X";
// The module's image bundle: a picture of each model named by its id (with
// the grey suffix for a model not owned, the name suffix for its name
// banner), the active marker, the popup's background and the stats row.
inline constexpr const char* kModule85ImageFolder = "ui";
inline constexpr const char* kModule85ImageBundle = "module85_images";
inline constexpr const char* kModule85GreySuffix = "_off";
inline constexpr const char* kModule85NameImageSuffix = "_name";
inline constexpr const char* kModule85ActiveMarkerImage = "m85_active";
inline constexpr const char* kModule85PopupBackground = "m85_popup_back";
inline constexpr const char* kModule85StatsRowImage = "m85_stats_row";
// The collection window's and the popup's effect lists in the shared table:
// id + this suffix, pairs of [anchor, effect].
inline constexpr const char* kModule85PreviewEffectsSuffix = ".previewEffects";
inline constexpr const char* kModule85MissingAnchorSuffix = ": no anchor for the effect";
inline constexpr const char* kModule85PageSettledLog = "Module85 pages settled at ";
inline constexpr const char* kModule85PanelSprite = "dev_panel";
inline constexpr const char* kModule85StripSprite = "dev_header_strip";
inline constexpr const char* kModule85FrameSprite = "dev_window_frame";
inline constexpr const char* kModule85CellFrameSprite = "dev_list_row";
inline constexpr const char* kModule85CellFrameTopSprite = "dev_header_strip";
inline constexpr const char* kModule85StandSprite = "module84_preview_base";
inline constexpr const char* kModule85SeparatorSprite = "dev_line";
// A hollow edge at the cell texts' depth (they show through it).
inline constexpr const char* kModule85SelectionSprite = "dev_select_frame";
inline constexpr const char* kModule85MarkerSprite = "dev_page_dot";
inline constexpr const char* kModule85MarkerLitSprite = "dev_page_dot_on";
inline constexpr const char* kModule85BigMarkerSprite = "dev_prompt_0";
inline constexpr const char* kModule85BigMarkerLitSprite = "dev_prompt_1";
inline constexpr const char* kModule85ArrowSprite = "dev_arrow";
inline constexpr const char* kModule85ActionButtonName = "Module85Action";
inline constexpr const char* kModule85PrevButtonName = "Module85Prev";
inline constexpr const char* kModule85NextButtonName = "Module85Next";
inline constexpr const char* kModule85StatsLinkName = "Module85StatsLink";
inline constexpr const char* kModule85NextArrowName = "Module85NextArrow";
inline constexpr const char* kModule85PrevArrowName = "Module85PrevArrow";
inline constexpr const char* kModule85PageGridName = "Module85Pages";
inline constexpr const char* kModule85CellName = "Module85Cell";
inline constexpr const char* kModule85CellNameLabel = "Module85CellName";
inline constexpr const char* kModule85CellStatusLabel = "Module85CellStatus";
inline constexpr const char* kModule85ModelShortcutBarName = "Module85ModelShortcutBar";
inline constexpr const char* kModule85PopupCaptionName = "Module85PopupCaption";
inline constexpr const char* kModule85StatsHeaderAName = "Module85StatsHeaderA";
inline constexpr const char* kModule85StatsHeaderBName = "Module85StatsHeaderB";
inline constexpr const char* kModule85StatsTitleName = "Module85StatsTitle";
inline constexpr const char* kModule85StatNameLabel = "Module85StatName";
inline constexpr const char* kModule85StatValueLabel = "Module85StatValue";
inline constexpr const char* kModule85ColourA = "[ffe066]";
inline constexpr const char* kModule85ColourB = "[66ff66]";
inline constexpr const char* kModule85ColourEnd = "[-]";
inline constexpr const char* kModule85ProgressSeparator = "/";
// Before the value of each stat row (what the next level adds).
inline constexpr const char* kModule85StatValuePrefix = "+";
// Texts by key.
inline constexpr const char* kModule85TextStart = "module85.start";
inline constexpr const char* kModule85TextStop = "module85.stop";
inline constexpr const char* kModule85TextUse = "module85.use";
inline constexpr const char* kModule85TextAdvance = "module85.advance";
inline constexpr const char* kModule85TextCurrency = "module85.currency";
inline constexpr const char* kModule85TextHint = "module85.hint";
inline constexpr const char* kModule85TextCost = "module85.cost";
inline constexpr const char* kModule85TextMaxed = "module85.maxed";
inline constexpr const char* kModule85TextUnlock = "module85.unlock";
inline constexpr const char* kModule85TextUsed = "module85.used";
inline constexpr const char* kModule85TextWait = "module85.wait";
inline constexpr const char* kModule85TextTop = "module85.top";
inline constexpr const char* kModule85TextFailed = "module85.failed";
inline constexpr const char* kModule85TextSucceeded = "module85.succeeded";
inline constexpr const char* kModule85TextFirstModel = "module85.first_model";
inline constexpr const char* kModule85TextLastModel = "module85.last_model";
inline constexpr const char* kModule85TextConfirmPrice = "module85.confirm_price";
inline constexpr const char* kModule85TextConfirmTitle = "module85.confirm_title";
inline constexpr const char* kModule85TextMissingModel = "module85.missing_model";
inline constexpr const char* kModule85TextLevelPrefix = "module85.level_prefix";
inline constexpr const char* kModule85TextDetailFormat = "module85.detail_format";
inline constexpr const char* kModule85TextStat0 = "module85.stat0";
inline constexpr const char* kModule85TextStat1 = "module85.stat1";
inline constexpr const char* kModule85TextStat2 = "module85.stat2";
inline constexpr const char* kModule85TextStat3 = "module85.stat3";
inline constexpr const char* kModule85TextStat4 = "module85.stat4";
inline constexpr const char* kModule85TextStat5 = "module85.stat5";
inline constexpr const char* kModule85TextStat6 = "module85.stat6";
inline constexpr const char* kModule85TextStat7 = "module85.stat7";
inline constexpr const char* kModule85TextPower = "module85.power";
inline constexpr const char* kModule85TextTitle = "module85.title";
inline constexpr const char* kModule85TextLinkedClosed = "module85.linked_closed";
inline constexpr const char* kModule85TextPowerValue = "module85.power_value";
// The first texts of the description, stage and unlock labels.
inline constexpr const char* kModule85TextDescription = "module85.description";
inline constexpr const char* kModule85TextStage = "module85.stage";
inline constexpr const char* kModule85TextLocked = "module85.locked";

}  // namespace features::names
