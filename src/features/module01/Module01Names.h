// The ids, keys and names Module01 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module01
// The reply the second listener of Module01's proxy takes: the server's
// answer to the enter request (a frame of the request's id whose payload is
// not read).
inline constexpr int32_t kModule01SecondReplyId = 572;
// The window's own atlas bundle is named by the window's registry name in
// the UI atlas folder; its mapped path ends in the asset separator of an
// empty asset name, which the bundle path leaves out.
inline constexpr const char* kModule01BundlePathCut = "?";
// The pedestal under the front of the ring and the highlight beside the
// Module02 button: one model bundle each in the model folder.
inline constexpr const char* kModule01ModelFolder = "ui";
inline constexpr const char* kModule01PedestalBundle = "module01_pedestal";
inline constexpr const char* kModule01PedestalPrefab = "Module01Pedestal";
inline constexpr const char* kModule01HighlightBundle = "module01_highlight";
inline constexpr const char* kModule01HighlightPrefab = "Module01Highlight";
inline constexpr const char* kModule01MediatorName = "Module01Mediator";
// The configuration table (rows keyed by chapter) and its chapter-name path.
inline constexpr const char* kModule01ConfigTable = "module01";
inline constexpr const char* kModule01ChapterNamePath = "name";
// Text keys.
inline constexpr const char* kModule01TextLevel1 = "module01.level1";
inline constexpr const char* kModule01TextLevel2 = "module01.level2";
inline constexpr const char* kModule01TextLevel3 = "module01.level3";
inline constexpr const char* kModule01TextLevel4 = "module01.level4";
inline constexpr const char* kModule01TextRecordPrefix = "module01.record_prefix";
inline constexpr const char* kModule01TextCountPrefix = "module01.count_prefix";
inline constexpr const char* kModule01TextNoRecord = "module01.no_record";
inline constexpr const char* kModule01TextRecordSeparator = "module01.record_separator";
inline constexpr const char* kModule01TextHolderSeparator = "module01.holder_separator";
inline constexpr const char* kModule01TextTimeSeparator = "module01.time_separator";
inline constexpr const char* kModule01TextFill = "module01.fill";
inline constexpr const char* kModule01TextMapPrefix = "module01.map_prefix";
inline constexpr const char* kModule01TextCaptionGo = "module01.caption_go";
inline constexpr const char* kModule01TextCaptionModule02 = "module01.caption_module02";
inline constexpr const char* kModule01TextCaptionInfo = "module01.caption_info";
inline constexpr const char* kModule01TextCaptionRecordA = "module01.caption_record_a";
inline constexpr const char* kModule01TextCaptionRecordB = "module01.caption_record_b";
inline constexpr const char* kModule01TextCaptionRecordC = "module01.caption_record_c";
inline constexpr const char* kModule01TextAmount = "module01.amount";
inline constexpr const char* kModule01TextChapterPrefix = "module01.chapter_prefix";
inline constexpr const char* kModule01TextChapterSuffix = "module01.chapter_suffix";
inline constexpr const char* kModule01TextNoLevel = "module01.no_level";
inline constexpr const char* kModule01TextTitle = "module01.title";
inline constexpr const char* kModule01HelpKey = "module01Help";
// Sprites: the two backgrounds from the shared skin, the rest from the
// window's own atlas (a chapter icon is its chapter's number and the
// chapter suffix, a level button its level's number and the level suffix).
inline constexpr const char* kModule01SpriteBackground = "dev_panel";
inline constexpr const char* kModule01SpritePlate = "module01_plate";
inline constexpr const char* kModule01SpriteLevelSuffix = "_level";
inline constexpr const char* kModule01SpriteMarker = "module01_marker";
inline constexpr const char* kModule01SpriteLink = "module01_link";
inline constexpr const char* kModule01SpriteOrnament = "module01_ornament";
inline constexpr const char* kModule01SpritePage = "module01_page1";
inline constexpr const char* kModule01SpritePage2 = "module01_page2";
// The stage table the chapter label's stage popup reads, rows keyed by the
// stage's map id.
inline constexpr const char* kModule01StageTable = "module01stage";
inline constexpr const char* kModule01PageButton1Name = "PageButton1";
inline constexpr const char* kModule01PageButton2Name = "PageButton2";
inline constexpr const char* kModule01GoButtonName = "GoButton";
inline constexpr const char* kModule01Module02ButtonName = "Module02Button";
inline constexpr const char* kModule01ChapterIconSuffix = "_chapter";
inline constexpr const char* kModule01PlatePrefix = "Plate";
inline constexpr const char* kModule01MarkerName = "LevelMarker";
inline constexpr const char* kModule01LinkName = "LinkButton";
inline constexpr const char* kModule01OrnamentName = "Ornament";
inline constexpr const char* kModule01RecordLineAName = "RecordLineA";
inline constexpr const char* kModule01RecordLineBName = "RecordLineB";
inline constexpr const char* kModule01RecordLineCName = "RecordLineC";
inline constexpr const char* kModule01ChapterLabelName = "ChapterLabel";
inline constexpr const char* kModule01AmountLabelName = "AmountLabel";
inline constexpr const char* kModule01CaptionLabelName = "CaptionLabel";
inline constexpr const char* kModule01HelpLabelName = "HelpLabel";
inline constexpr const char* kModule01PageSpriteName = "PageSprite";
inline constexpr const char* kModule01PedestalName = "Pedestal";
inline constexpr const char* kModule01HighlightName = "ActionHighlight";
// The stage panel: its class name (the map panels add it by name), texts,
// the item table's name path, sprites.
inline constexpr const char* kModule01PanelClass = "Module01Panel";
inline constexpr const char* kModule01HudStatusText = "module01.hud_status";
inline constexpr const char* kModule01HudTimeText = "module01.hud_time";
inline constexpr const char* kModule01HudTimeCaption = "module01.hud_time_caption";
inline constexpr const char* kModule01HudProgressPrefix = "module01.hud_progress";
inline constexpr const char* kModule01HudProgressSeparator = "module01.hud_progress_separator";
inline constexpr const char* kModule01HudRewardLine = "module01.hud_reward";
inline constexpr const char* kModule01HudLineSeparator = "\n";
inline constexpr const char* kModule01ItemNamePath = ".name";
// The stage panel's own atlas bundle (in the atlas folder) and its background.
inline constexpr const char* kModule01HudBundle = "module01hud";
inline constexpr const char* kModule01HudSprite = "module01hud_back";
inline constexpr int32_t kModule01HudExtraText = 107464;

}  // namespace features::names
