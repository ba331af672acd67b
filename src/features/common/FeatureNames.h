// The one table of the ids, keys and names the feature modules choose
// themselves: the message ids of replies that carry no payload (or whose id
// is ours to give), message-hub keys, configuration table names and their
// paths, text-table keys, and asset, sprite and object names. The client
// reads them from here, and so do the development server (it includes this
// header) and tools/devdata (it reads the constants below by name), so a
// name is written once.
//
// Only plain constants, one a line, in the two forms the tools read:
//   inline constexpr const char* kName = "text";
//   inline constexpr int32_t kName = 123;
// A module adds its block as it arrives; a block starts with the module.
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module01
// The reply the second listener of Module01's proxy takes: the server's
// answer to the enter request (a frame of the request's id whose payload is
// not read).
inline constexpr int32_t kModule01SecondReplyId = 572;
// The window's registry name, its bundle and the part of the bundle path
// that the window's bundle name leaves out.
inline constexpr const char* kModule01WindowName = "Module01Window";
inline constexpr const char* kModule01BundlePathCut = "window/";
inline constexpr const char* kModule01PedestalBundle = "ui/module01_pedestal";
inline constexpr const char* kModule01PedestalPrefab = "Module01Pedestal";
inline constexpr const char* kModule01HighlightBundle = "ui/module01_highlight";
inline constexpr const char* kModule01HighlightPrefab = "Module01Highlight";
inline constexpr const char* kModule01MediatorName = "Module01Mediator";
// The configuration table (rows keyed by chapter) and its chapter-name path;
// the stage table (rows keyed by stage map id).
inline constexpr const char* kModule01ConfigTable = "module01";
inline constexpr const char* kModule01ChapterNamePath = "name";
inline constexpr const char* kModule01StageTable = "module01_stage";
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
inline constexpr const char* kModule01HelpKey = "module01.help";
// Sprites (the shared development skin holds them) and object names.
inline constexpr const char* kModule01SpriteBackground = "dev_panel";
inline constexpr const char* kModule01SpritePlate = "dev_page_dot";
inline constexpr const char* kModule01SpriteChapterIcon = "dev_icon_gem";
inline constexpr const char* kModule01SpriteLevelSuffix = "_level";
inline constexpr const char* kModule01SpriteLevel = "dev_button_normal";
inline constexpr const char* kModule01SpriteMarker = "dev_check_on";
inline constexpr const char* kModule01SpriteLink = "dev_arrow";
inline constexpr const char* kModule01SpriteOrnament = "dev_badge";
inline constexpr const char* kModule01SpritePage = "dev_header_strip";
inline constexpr const char* kModule01SpritePage2 = "dev_menu_bg";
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
// The stage panel: texts, the item table's name path, sprites.
inline constexpr const char* kModule01HudStatusText = "module01.hud_status";
inline constexpr const char* kModule01HudTimeText = "module01.hud_time";
inline constexpr const char* kModule01HudTimeCaption = "module01.hud_time_caption";
inline constexpr const char* kModule01HudProgressPrefix = "module01.hud_progress";
inline constexpr const char* kModule01HudProgressSeparator = "module01.hud_progress_separator";
inline constexpr const char* kModule01HudRewardLine = "module01.hud_reward";
inline constexpr const char* kModule01HudLineSeparator = "\n";
inline constexpr const char* kModule01ItemNamePath = ".name";
inline constexpr const char* kModule01HudSprite = "dev_panel";
inline constexpr int32_t kModule01HudExtraText = 107464;
// Module02's list cell (built with Module01's code).
inline constexpr const char* kModule02CellHighlightSprite = "dev_list_row";
inline constexpr const char* kModule02CellHighlightName = "EntryHighlight";
inline constexpr const char* kModule02CellIdName = "EntryId";
inline constexpr const char* kModule02CellNameName = "EntryName";
inline constexpr const char* kModule02CellLevelName = "EntryLevel";
inline constexpr const char* kModule02CellValueName = "EntryValue";

// ---------------------------------------------------------------- Module65 family
inline constexpr const char* kModule65WindowName = "Module65Window";
inline constexpr const char* kModule65EntryWindowName = "Module65EntryWindow";
inline constexpr const char* kModule65TextInputWindowName = "Module65TextInputWindow";
// GetConfigInt(n) reads the configuration table at this prefix and n - 1.
inline constexpr const char* kModule65ConfigIntPrefix = "levels.";
// The map on which no outside request is made, and the one of the labelled entities.
inline constexpr int32_t kModule65NoRequestMapId = 60100;
inline constexpr int32_t kModule65MapId = 30001;

// ---------------------------------------------------------------- stat keys and Module62's table
// The ten stat keys (item configuration fields, keys of an item's stat
// pairs and of Module62's level bonuses) and their display text keys.
inline constexpr const char* kStatA = "statA";
inline constexpr const char* kStatB = "statB";
inline constexpr const char* kStatC = "statC";
inline constexpr const char* kStatD = "statD";
inline constexpr const char* kStatE = "statE";
inline constexpr const char* kStatF = "statF";
inline constexpr const char* kStatG = "statG";
inline constexpr const char* kStatH = "statH";
inline constexpr const char* kStatI = "statI";
inline constexpr const char* kStatJ = "statJ";
inline constexpr const char* kStatTextPrefix = "stat.";
// The item configuration's part number of an item (1-12).
inline constexpr const char* kItemPartKey = "part";
// Module62's configuration table and the path pieces of its level bonuses.
inline constexpr const char* kModule62Table = "module62";
inline constexpr const char* kModule62ItemCount = "bonus";
inline constexpr const char* kModule62BonusList = "rows";
inline constexpr const char* kModule62BonusItem = "rows.";
inline constexpr const char* kModule62BonusPart = ".part";
inline constexpr const char* kModule62PathSep = ".";
inline constexpr const char* kModule62SuffixA = ".low";
inline constexpr const char* kModule62SuffixB = ".high";
inline constexpr int32_t kModule62MaxLevelStart = 32;

// ---------------------------------------------------------------- touch mask
inline constexpr const char* kTouchMaskObjectName = "TouchMask";
inline constexpr const char* kTouchMaskSpriteName = "dev_backdrop";
inline constexpr const char* kTouchMaskBackgroundName = "TouchMaskBackground";
inline constexpr const char* kTouchMaskHoleName = "TouchMaskHole";
inline constexpr const char* kTouchMaskHoleSpriteName = "TouchMaskHoleSprite";
inline constexpr const char* kTouchMaskPointerAsset = "guide_pointer";
inline constexpr const char* kTouchMaskPointerFolder = "effect";
inline constexpr const char* kTouchMaskPointerName = "TouchMaskPointer";
inline constexpr const char* kTouchMaskEllipseName = "TouchMaskEllipse";
inline constexpr const char* kTouchMaskRectangleName = "TouchMaskRectangle";
inline constexpr const char* kTouchMaskShowMethod = "ShowPending";
inline constexpr const char* kUiClickMessage = "OnClick";
inline constexpr const char* kUiPressMessage = "OnPress";
inline constexpr const char* kEntryBarStateNotification = "EntryBarState";
inline constexpr const char* kSceneOverlayHostName = "SceneOverlayHost";

// ---------------------------------------------------------------- Module93 (skills)
inline constexpr const char* kModule93Table = "module93";
inline constexpr const char* kModule93SecondTable = "module93_scene";
inline constexpr const char* kModule93CostPath = ".cost.";
inline constexpr const char* kModule93SetSlotNote = "Module93Note.SetSlot";
inline constexpr const char* kModule93SwapSlotsNote = "Module93Note.SwapSlots";
inline constexpr const char* kModule93SkillChangedNote = "Module93Note.SkillChanged";
inline constexpr const char* kModule93SlotKey = "slot";
inline constexpr const char* kModule93IdKey = "id";
inline constexpr const char* kModule93FirstKey = "first";
inline constexpr const char* kModule93SecondKey = "second";
inline constexpr const char* kModule93BadSlotText = "Module93: no such skill slot ";
// The skill slot view's sprites: the icon of skill n is the asset n of the
// icon folder's bundle; frame, overlay and cooldown mask.
inline constexpr const char* kModule93IconFolder = "skillicon";
inline constexpr const char* kModule93IconPart = "skillicon";
inline constexpr const char* kModule93FrameSprite = "dev_option";
inline constexpr const char* kModule93OverlaySprite = "dev_reveal";
inline constexpr const char* kModule93MaskSprite = "dev_backdrop";
inline constexpr const char* kModule93FrameName = "SlotFrame";
inline constexpr const char* kModule93OverlayName = "SlotOverlay";

// ---------------------------------------------------------------- packet log console
inline constexpr const char* kPacketLogTitle = "Packets";
inline constexpr const char* kPacketLogKey = "DebugPage";
inline constexpr const char* kPacketLogIdText = " id ";
inline constexpr const char* kPacketLogCodeText = " code ";
inline constexpr const char* kPacketLogLineSeparator = "\n";
inline constexpr const char* kPacketLogHexSeparator = "-";
inline constexpr const char* kPacketLogClearCaption = "Clear";
inline constexpr const char* kPacketLogToggleName = "PacketLogToggle";
inline constexpr const char* kPacketLogClipName = "PacketLogClip";
inline constexpr const char* kPacketLogOpenAreaName = "PacketLogOpen";

// ---------------------------------------------------------------- text popup
inline constexpr const char* kTextPopupName = "TextPopup";
inline constexpr const char* kTextPopupLabelName = "TextPopupLabel";
inline constexpr const char* kTextPopupLongLabelName = "TextPopupLongLabel";
inline constexpr const char* kTextPopupPanelName = "TextPopupPanel";
inline constexpr const char* kTextPopupBackdropName = "TextPopupBackdrop";
inline constexpr const char* kTextPopupFrameSprite = "dev_dialog_frame";
inline constexpr const char* kTextPopupBackdropSprite = "dev_backdrop";

// ---------------------------------------------------------------- log catcher
// The log file's name, joined to the persistent data path as it is; the old
// file a rotation keeps has kLogCatcherOldSuffix after it.
inline constexpr const char* kLogCatcherFileName = "/client_log.txt";
inline constexpr const char* kLogCatcherOldSuffix = ".1";
inline constexpr const char* kLogCatcherSeparator = " ";
inline constexpr const char* kLogCatcherTitle = "Log";
inline constexpr const char* kLogCatcherWaiting = "Errors!";
inline constexpr const char* kLogCatcherClear = "Clear";
inline constexpr const char* kLogCatcherClose = "Close";
inline constexpr const char* kLogCatcherObjectName = "LogCatcher";

// ---------------------------------------------------------------- model preview
// The preview's own object under its window, the channel that feeds its
// drag handling every frame, and the mouse axis a mouse drag reads.
inline constexpr const char* kModelPreviewRootName = "ModelPreview";
inline constexpr const char* kModelPreviewChannel = "Main";
inline constexpr const char* kModelPreviewAxis = "Horizontal";

// ---------------------------------------------------------------- Module82
// The main screen's HUD. The replies without a payload that its proxy
// listens to (a bare result, the start state cleared, an empty reply, the
// ready reply) and its body-less requests.
inline constexpr int32_t kModule82ResultOnlyReplyId = 11401703;
inline constexpr int32_t kModule82StartClearedReplyId = 11401705;
inline constexpr int32_t kModule82EmptyReplyId = 11401443;
inline constexpr int32_t kModule82ReadyReplyId = 11400004;
inline constexpr int32_t kModule82FollowUpRequestId = 11401702;
inline constexpr int32_t kModule82MenuReleaseRequestId = 11401704;
inline constexpr int32_t kModule82MenuStateRequestId = 11401441;
inline constexpr int32_t kModule82LoadStepRequestId = 11401442;
inline constexpr int32_t kModule82SceneStartARequestId = 11400003;
inline constexpr int32_t kModule82SceneStartBRequestId = 11400348;
inline constexpr const char* kModule82ProxyName = "Module82Proxy";
inline constexpr const char* kModule82MediatorName = "Module82Mediator";
// The HUD's objects.
inline constexpr const char* kModule82RootName = "Module82Root";
inline constexpr const char* kModule82FixedWidgetName = "Module82FixedWidget";
inline constexpr const char* kModule82RowEase = "easeOutQuad";
inline constexpr const char* kModule82PlayerFrameRoot = "PlayerFrameRoot";
inline constexpr const char* kModule82TargetFrameRoot = "TargetFrameRoot";
inline constexpr const char* kModule82FeatureMenuRoot = "Module82FeatureMenuRoot";
inline constexpr const char* kModule82ListOneHolder = "Module82ListOne";
inline constexpr const char* kModule82ListTwoHolder = "Module82ListTwo";
inline constexpr const char* kModule82ToggleCell = "Module82Toggle";
inline constexpr const char* kModule82AutoButton = "Module82Auto";
inline constexpr const char* kModule82ScaledButton = "Module82Quick";
inline constexpr const char* kModule82EntryRowName = "Module82EntryRow";
inline constexpr const char* kModule82TabPanelName = "Module82TabPanel";
inline constexpr const char* kModule82SidePanelName = "Module82SidePanel";
inline constexpr const char* kModule82MinimapName = "Module82Minimap";
// The development skin's sprites the HUD is drawn with.
inline constexpr const char* kModule82FrameSprite = "dev_window_frame";
inline constexpr const char* kModule82PanelSprite = "dev_panel";
inline constexpr const char* kModule82PortraitFrameSprite = "dev_dialog_frame";
inline constexpr const char* kModule82BarBackSprite = "dev_bar_bg";
inline constexpr const char* kModule82BarFillSprite = "dev_bar_fill";
inline constexpr const char* kModule82ToggleSprite = "dev_arrow";
inline constexpr const char* kModule82AutoOffSprite = "dev_button_normal";
inline constexpr const char* kModule82AutoOnSprite = "dev_button_selected";
inline constexpr const char* kModule82TabSprite = "dev_tab";
inline constexpr const char* kModule82TabSelectedSprite = "dev_tab_selected";
inline constexpr const char* kModule82SlotSprite = "dev_check_off";
inline constexpr const char* kModule82MarkSprite = "dev_prompt_mark";
inline constexpr const char* kModule82EntrySpritePrefix = "dev_";
// The main-screen menu table: rows keyed 1..N with the entry's name, the
// own level it needs, its list (1 the top row, 4 the block below) and the
// sprite of the development skin it shows.
inline constexpr const char* kModule82MenuTable = "module82menu";
inline constexpr const char* kModule82MenuNamePath = "name";
inline constexpr const char* kModule82MenuLevelPath = "level";
inline constexpr const char* kModule82MenuKindPath = "kind";
inline constexpr const char* kModule82MenuIconPath = "icon";
// Texts.
inline constexpr const char* kModule82TextPowerCaption = "module82.power";
inline constexpr const char* kModule82TextLevelPrefix = "module82.level_prefix";
inline constexpr const char* kModule82TextPercentSuffix = "module82.percent";
inline constexpr const char* kModule82TextZeroHealth = "module82.zero";
inline constexpr const char* kModule82TextTabOne = "module82.tab1";
inline constexpr const char* kModule82TextTabTwo = "module82.tab2";
inline constexpr const char* kModule82TextTabThree = "module82.tab3";
inline constexpr const char* kModule82TextTabFour = "module82.tab4";
inline constexpr const char* kModule82TextAuto = "module82.auto";

}  // namespace features::names
