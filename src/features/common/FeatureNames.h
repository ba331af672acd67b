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
// The models Module65 places on the map: their table, the list in it, the
// keys of a row, and the kind text they carry.
inline constexpr const char* kModule65SceneModelTable = "module65models";
inline constexpr const char* kModule65SceneModelRows = "models";
inline constexpr const char* kModule65SceneModelNameKey = "model";
inline constexpr const char* kModule65SceneModelXKey = "x";
inline constexpr const char* kModule65SceneModelYKey = "y";
inline constexpr const char* kModule65SceneModelKindText = "module65model";
// The target model of the puzzle map: the map, the model and its tag.
inline constexpr int32_t kModule65TargetMapId = 10300;
inline constexpr const char* kModule65TargetModelName = "tree";
inline constexpr const char* kModule65TargetTag = "module65target";
// The fixed scene entity whose effect child replays, and that child's name.
inline constexpr int32_t kModule65EffectEntityId = 100;
inline constexpr const char* kModule65EffectChildName = "effect";
// The shared selection frame's sprite (in the first shared atlas).
inline constexpr const char* kModule65SelectionFrameSprite = "dev_list_row";
// The countdown banner's image (folder, name) and the label's format.
inline constexpr const char* kModule65BannerFolder = "ui";
inline constexpr const char* kModule65BannerName = "module65banner";
inline constexpr const char* kModule65BannerFormat = "[ffd200]{1}[-]";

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

// ---------------------------------------------------------------- travel offer
// The travel button's question: its remembered-answer key, the two prompt
// texts (the first while the own second amount is below 5) and the
// argument they are formatted with.
inline constexpr const char* kTravelPromptKey = "travel.offer";
inline constexpr const char* kTravelPromptTextA = "travel.offer.short";
inline constexpr const char* kTravelPromptTextB = "travel.offer.full";
inline constexpr const char* kTravelPromptArgument = "5";

// ---------------------------------------------------------------- feature-jump dispatcher's item operations
// The attribute table's node of an attribute (its decimal id, then this):
// the attribute's range as [value 7, value 6].
inline constexpr const char* kItemAttributeRangeSuffix = ".range";
// The route configuration table and the configured item's path (10400, then this).
inline constexpr const char* kRouteConfigTable = "route";
inline constexpr int32_t kRouteConfiguredItemRow = 10400;
inline constexpr const char* kRouteConfiguredItemSuffix = ".item";
// The item configuration's name path (the id, then this).
inline constexpr const char* kItemNameSuffix = ".name";
// The notification asking to use the configured item (no body).
inline constexpr const char* kConfiguredItemNotification = "Item.ConfiguredItemUse";
// The fixed item whose use sends the table request (mode 2, the value).
inline constexpr const char* kFixedUseItemId = "200000016";
inline constexpr int32_t kFixedUseMode = 2;
inline constexpr int32_t kFixedUseValue = 200000016;
// The window jumps 1400-1402 open on a page, and the fixed window.
inline constexpr const char* kJumpPagedWindow = "JumpWindow1401";
inline constexpr const char* kJumpFixedWindow = "JumpFixedWindow";
// The jump item table.
inline constexpr const char* kJumpItemTable = "jumpitem";

// ---------------------------------------------------------------- stat tip popup
// The level table, its level node and each level's stats object.
inline constexpr const char* kStatTipTable = "statlevel";
inline constexpr const char* kStatTipLevelsKey = "levels";
inline constexpr const char* kStatTipStatsKey = "stats";
inline constexpr const char* kStatTipObjectName = "StatTipPopup";
inline constexpr const char* kStatTipFrameSprite = "dev_window_frame";
inline constexpr const char* kStatTipFrameName = "StatTipFrame";
// Colour codes and joiners of the composed lines.
inline constexpr const char* kStatTipPrefixA = "[e8d5a3]";
inline constexpr const char* kStatTipPrefixB = "[9fd3ff]";
inline constexpr const char* kStatTipValueOpen = "[00ff00]";
inline constexpr const char* kStatTipValueClose = "[-]\n";
inline constexpr const char* kStatTipJoiner = " / ";
inline constexpr const char* kStatTipCloseC = ")";
inline constexpr const char* kStatTipCloseD = ")";
inline constexpr const char* kStatTipLineEnd = "[-]";
inline constexpr const char* kStatTipMaxJoiner = " (";
inline constexpr const char* kStatTipNextJoiner = " -> ";
// Text keys: the title, the level caption, the stat separator, the footer
// of the last level and of a level with a next one.
inline constexpr const char* kStatTipTextTitle = "stattip.title";
inline constexpr const char* kStatTipTextLevel = "stattip.level";
inline constexpr const char* kStatTipTextColon = "stattip.colon";
inline constexpr const char* kStatTipTextMax = "stattip.max";
inline constexpr const char* kStatTipTextNext = "stattip.next";

// ---------------------------------------------------------------- guide scripts and configuration
// The guide configuration table and its keys.
inline constexpr const char* kGuideConfigTable = "guide";
inline constexpr const char* kGuideFirstEquipPrefix = "firstEquip";
inline constexpr const char* kGuideClassTargetPrefix = "classTarget";
inline constexpr const char* kGuideTravelQuestBKey = "travelQuestB";
inline constexpr const char* kGuideTravelQuestAKey = "travelQuestA";
inline constexpr const char* kGuideNoticeQuestKey = "noticeQuest";
inline constexpr const char* kGuideQuestStepsKey = "questSteps";
inline constexpr const char* kGuideBlockerQuestKey = "blockerQuest";
inline constexpr const char* kGuideIntroQuestKey = "introQuest";
inline constexpr const char* kGuideStepItemKey = "stepItem";
inline constexpr const char* kGuideItemKey = "guideItem";
inline constexpr const char* kGuideUsableItemsKey = "usableItems";
// A quest step's and a quest hint's keys.
inline constexpr const char* kGuideQuestIdKey = "quest";
inline constexpr const char* kGuideEventTypeKey = "event";
inline constexpr const char* kGuideHintAKey = "a";
inline constexpr const char* kGuideHintBKey = "b";
inline constexpr const char* kGuideHintCKey = "c";
// The action text the action indicator watches for, the blocker's feature
// name, the main interface's mode notification (int body).
inline constexpr const char* kGuideActionText = "GuideAction";
inline constexpr const char* kGuideBlockerFeature = "GuideBlocker";
inline constexpr const char* kMainScreenModeNotification = "MainScreenMode";
// The entry bar's ids the scripts mark, and the guides they lead to.
inline constexpr const char* kGuideEntryModule53 = "Module53";
inline constexpr const char* kGuideEntryModule63 = "Module63";
inline constexpr const char* kGuideEntryModule93 = "Module93";
inline constexpr const char* kGuideModule63Window = "Module63Window";
inline constexpr const char* kGuideModule93Window = "Module93Window";
inline constexpr const char* kGuideModelViewerWindow = "ModelViewerWindow";
inline constexpr const char* kNoticeGuideName = "NoticeGuide";
inline constexpr const char* kGuideNoRowLog = "guide: no bag row for the guide item ";

// ---------------------------------------------------------------- item grid window
// The group reply (a body table: type under "kind", the list under
// "entries"; the notification's type is the record's key), the group-list
// request, the three other requests and the two notifications of a close.
inline constexpr const char* kItemGridGroupReply = "ItemGrid.GroupReply";
inline constexpr const char* kItemGridGroupListRequest = "ItemGrid.RequestGroupList";
inline constexpr const char* kItemGridRequestA = "ItemGrid.RequestA";
inline constexpr const char* kItemGridRequestB = "ItemGrid.RequestB";
inline constexpr const char* kItemGridRequestD = "ItemGrid.RequestD";
inline constexpr const char* kItemGridClosedA = "ItemGrid.ClosedSelection";
inline constexpr const char* kItemGridClosedB = "ItemGrid.ClosedRefresh";

// ---------------------------------------------------------------- main screen
// The main screen's object, its bag entry button and that button's caption.
inline constexpr const char* kMainScreenObjectName = "MainScreen";
inline constexpr const char* kMainScreenBagEntry = "MainScreenEntryModule88";
inline constexpr const char* kMainScreenTextBag = "mainscreen.entry.bag";

// ---------------------------------------------------------------- guide and story sequences
// The guide-progress message (its one int32 is the story's start id); the
// payload is read with a one-int32 class.
inline constexpr int32_t kGuideProgressMessageId = 1159;
// The guide window's registry name (the talk window fills it).
inline constexpr const char* kGuideWindowName = "GuideWindow";
// The guide dialogue table, the name table and their field names.
inline constexpr const char* kGuideDialogTable = "guidedialog";
inline constexpr const char* kGuideNameTable = "guidename";
inline constexpr const char* kGuideFieldSpeaker = "speaker";
inline constexpr const char* kGuideFieldSpeakerId = "speakerId";
inline constexpr const char* kGuideFieldName = "name";
inline constexpr const char* kGuideFieldText = "text";
inline constexpr const char* kGuideFieldVariantA = "variantA";
inline constexpr const char* kGuideFieldVariantB = "variantB";
inline constexpr const char* kGuideNameSuffix = ".name";
// Notifications the guide sends.
inline constexpr const char* kGuideStepReachedNote = "Guide.StepReached";
inline constexpr const char* kGuideReportStageNote = "Guide.ReportStage";
inline constexpr const char* kGuideValueNote = "Guide.Value";
inline constexpr const char* kGuideMainScreenModeNote = "Guide.MainScreenMode";
inline constexpr const char* kGuideAutoTravelNote = "Guide.AutoTravelStart";
inline constexpr const char* kGuideSceneLoadFlagNote = "Guide.SceneLoadFlag";
inline constexpr const char* kGuideHudVisibleNote = "Guide.HudVisible";
inline constexpr const char* kGuideMainUiTextNote = "Guide.MainUiText";
inline constexpr const char* kGuideMapUiResetNote = "Guide.MapUiReset";
inline constexpr const char* kGuideMapModeValueNote = "Guide.MapModeValue";
inline constexpr const char* kGuideRouteFinishedNote = "Guide.RouteFinished";
inline constexpr const char* kGuideDropsCollectedNote = "Guide.DropsCollected";
// The step kinds (one text per kind, for every script and interpreter).
inline constexpr const char* kGuideKindCameraScene = "CameraScene";
inline constexpr const char* kGuideKindOpenGuideWindow = "OpenGuideWindow";
inline constexpr const char* kGuideKindAction = "Action";
inline constexpr const char* kGuideKindSwitchMainScreen = "SwitchMainScreen";
inline constexpr const char* kGuideKindAutoTravel = "AutoTravel";
inline constexpr const char* kGuideKindFilterActors = "FilterActors";
inline constexpr const char* kGuideKindWalkTo = "WalkTo";
inline constexpr const char* kGuideKindWaitPlayerAt = "WaitPlayerAt";
inline constexpr const char* kGuideKindDropSpawn = "DropSpawn";
inline constexpr const char* kGuideKindEntityEffect = "EntityEffect";
inline constexpr const char* kGuideKindDestroyObject = "DestroyObject";
inline constexpr const char* kGuideKindTileSwapBegin = "TileSwapBegin";
inline constexpr const char* kGuideKindTileSwapNextWait = "TileSwapNextWait";
inline constexpr const char* kGuideKindTileSwapEnd = "TileSwapEnd";
inline constexpr const char* kGuideKindStoryDialog = "StoryDialog";
inline constexpr const char* kGuideKindShowModel = "ShowModel";
inline constexpr const char* kGuideKindSpawnActor = "SpawnActor";
inline constexpr const char* kGuideKindRemoveEntity = "RemoveEntity";
inline constexpr const char* kGuideKindPanCamera = "PanCamera";
inline constexpr const char* kGuideKindSetGuideReady = "SetGuideReady";
inline constexpr const char* kGuideKindStoryIntro = "StoryIntro";
inline constexpr const char* kGuideKindWaitQuestState = "WaitQuestState";
inline constexpr const char* kGuideKindProgressAction = "ProgressAction";
inline constexpr const char* kGuideKindSlideHint = "SlideHint";
inline constexpr const char* kGuideKindShowSkipButton = "ShowSkipButton";
inline constexpr const char* kGuideKindActorCard = "ActorCard";
inline constexpr const char* kGuideKindGuideReadyOn = "GuideReadyOn";
inline constexpr const char* kGuideKindGuideReadyOnValue = "GuideReadyOnValue";
inline constexpr const char* kGuideKindPlacePlayerStart = "PlacePlayerStart";
inline constexpr const char* kGuideKindShowArrow = "ShowArrow";
inline constexpr const char* kGuideKindMarkStoryActors = "MarkStoryActors";
inline constexpr const char* kGuideKindShowGuidePanel = "ShowGuidePanel";
inline constexpr const char* kGuideKindAutoRoute = "AutoRoute";
inline constexpr const char* kGuideKindShowDetailPanel = "ShowDetailPanel";
inline constexpr const char* kGuideKindHighlightSlot = "HighlightSlot";
inline constexpr const char* kGuideKindCollectDrops = "CollectDrops";
inline constexpr const char* kGuideKindWalkToActor = "WalkToActor";
inline constexpr const char* kGuideKindWaitActorPoints = "WaitActorPoints";
// The Animator integer parameter of actor actions (the text of the kind).
inline constexpr const char* kGuideActionParameter = "Action";
// Fixed names of the story script: the mode word of a delayed model set-up,
// the object the destroy kind removes, asset folders, assets, actor keys.
inline constexpr const char* kGuideDelayedSetup = "DelayedSetup";
inline constexpr const char* kGuideDefaultDestroyTarget = "GuideStoryObject";
inline constexpr const char* kGuidePrefabFolder = "guide";
inline constexpr const char* kGuideSceneModelFolder = "guidescene";
inline constexpr const char* kGuideStoryCastList = "guide_cast";
inline constexpr const char* kGuideStoryEffect01 = "guide_story_effect01";
inline constexpr const char* kGuideStoryEffect02 = "guide_story_effect02";
inline constexpr const char* kGuideStoryEffect03 = "guide_story_effect03";
inline constexpr const char* kGuideStoryModel01 = "guide_story_model01";
inline constexpr const char* kGuideStoryModel02 = "guide_story_model02";
inline constexpr const char* kGuideStoryModel03 = "guide_story_model03";
inline constexpr const char* kGuideStoryModel04 = "guide_story_model04";
inline constexpr const char* kGuideStoryModel05 = "guide_story_model05";
inline constexpr const char* kGuideStoryModel06 = "guide_story_model06";
inline constexpr const char* kGuideStoryModel07 = "guide_story_model07";
inline constexpr const char* kGuideFlippedEffect = "guide_flipped";
inline constexpr const char* kGuideQuarterTurnEffect = "guide_quarter_turn";
inline constexpr const char* kGuideTurnedEffect = "guide_turned";
inline constexpr const char* kGuideScreenEffect = "guide_screen";
inline constexpr const char* kGuideTiltedEffect = "guide_tilted";
inline constexpr const char* kGuideUprightEffect = "guide_upright";
// An entity effect's instance with a lifetime; the signal that follows the
// scene's follow object instead of loading an effect.
inline constexpr const char* kGuideTimedEffect = "GuideTimedEffect";
inline constexpr const char* kGuideTimedSignal = "guide_timed_signal";
inline constexpr const char* kGuideFollowObject = "GuideFollowObject";
// A shown model's object name is the prefix and its asset name; of the
// escort scene's model only this child shows.
inline constexpr const char* kGuideShowModelPrefix = "GuideModel_";
inline constexpr const char* kGuideEscortVisibleChild = "escort_visible";
inline constexpr const char* kGuideEscortSceneModel = "guide_escort_scene";
inline constexpr const char* kGuideStoryActorKey = "guide_story_actor";
inline constexpr const char* kGuideStoryEscortKey = "guide_story_escort";
inline constexpr const char* kGuideArrowAsset = "guide_arrow";
// Story passages (keys of the guide dialogue table).
inline constexpr const char* kGuideStoryPassage01 = "story01";
inline constexpr const char* kGuideStoryPassage02 = "story02";
inline constexpr const char* kGuideStoryPassage03 = "story03";
inline constexpr const char* kGuideStoryPassage04 = "story04";
inline constexpr const char* kGuideStoryPassage05 = "story05";
inline constexpr const char* kGuideStoryPassage06 = "story06";
inline constexpr const char* kGuideStoryPassage07 = "story07";
inline constexpr const char* kGuideStoryPassage08 = "story08";
inline constexpr const char* kGuideModelScenePassage = "story_model_scene";
inline constexpr const char* kGuideQuest49PassageD = "quest49d";
inline constexpr const char* kGuideQuest56Passage = "quest56";
inline constexpr const char* kGuideIntroPassage01 = "intro01";
inline constexpr const char* kGuideIntroPassage02 = "intro02";
inline constexpr const char* kGuideIntroPassage03 = "intro03";
inline constexpr const char* kGuideIntroPassage04 = "intro04";
inline constexpr const char* kGuideIntroPassage05 = "intro05";
inline constexpr const char* kGuideIntroPassage06 = "intro06";
inline constexpr const char* kGuideIntroPassage07 = "intro07";
inline constexpr const char* kGuideIntroPassage08 = "intro08";
inline constexpr const char* kGuideIntroPassage09 = "intro09";
inline constexpr const char* kGuideIntroPassage10 = "intro10";
inline constexpr const char* kGuideIntroPassage11 = "intro11";
inline constexpr const char* kGuideIntroPassage12 = "intro12";
inline constexpr const char* kGuideIntroPassage13 = "intro13";
inline constexpr const char* kGuideIntroPassage14 = "intro14";
inline constexpr const char* kGuideIntroPassage15 = "intro15";
inline constexpr const char* kGuideIntroPassage16 = "intro16";
inline constexpr const char* kGuideIntroTapPrompt = "intro_tap";
inline constexpr const char* kGuideIntroDetailKey = "intro_detail";
// The map whose decimal text lets the position wait accept any point east
// of its target.
inline constexpr const char* kGuideWaitPlayerMapId = "60100";
// The skip button: the host path under the cached main UI object, its
// object name and skin (the skin table names its sprites).
inline constexpr const char* kGuideSkipHostPath = "SkipHost/Anchor";
inline constexpr const char* kGuideSkipButtonName = "GuideSkipButton";
inline constexpr const char* kGuideSkipButtonSprite = "button";
// The quest guide steps: the map of quest 16's passage, the passages.
inline constexpr const char* kGuideStoryMapId = "10100";
inline constexpr const char* kGuideQuest16Passage = "quest16";
inline constexpr const char* kGuideQuest51Passage = "quest51";
// The story stages of the early game: the passages, the story map request
// and the main UI's notifications, the sound of passage B.
inline constexpr const char* kGuideStagePassageA = "stage_a";
inline constexpr const char* kGuideStagePassageB = "stage_b";
inline constexpr const char* kGuideStagePassageC = "stage_c";
inline constexpr const char* kGuideStoryMapRequestNote = "Guide.StoryMapRequest";
inline constexpr const char* kGuideMainUiFlagNote = "Guide.MainUiFlag";
inline constexpr const char* kGuideMainUiModeNote = "Guide.MainUiMode";
inline constexpr const char* kGuideStageSound = "guide_stage";
// The character the spawn step poses: its key, the child it shows and the
// clip it plays.
inline constexpr const char* kGuidePosedActorKey = "guide_posed_actor";
inline constexpr const char* kGuidePosedActorChild = "pose";
inline constexpr const char* kGuidePosedActorClip = "pose";
// The clips the own character plays when its timed action has ended, and
// again afterwards.
inline constexpr const char* kGuideProgressDoneClip = "cheer";
inline constexpr const char* kGuideDefaultClip = "idle";
// The story's introduction: its two models (the second's folder), its
// passage, and the blocker's sprite.
inline constexpr const char* kGuideStoryIntroModelA = "guide_intro_a";
inline constexpr const char* kGuideStoryIntroModelB = "guide_intro_b";
inline constexpr const char* kGuideStoryIntroFolderB = "guidescene";
inline constexpr const char* kGuideStoryIntroPassage = "story_intro";
inline constexpr const char* kGuidePlainSprite = "dev_backdrop";
// The slide hint's picture.
inline constexpr const char* kGuideSlideHintImage = "guide_slide_hint";
// The story's drops: their display name prefix and kind text.
inline constexpr const char* kGuideDropNamePrefix = "宝物";
inline constexpr const char* kGuideDropKindText = "guide_drop";
// The guided animation: the clip its entity plays, the request hub's
// notification of the final point.
inline constexpr const char* kGuideAnimClip = "run";
inline constexpr const char* kGuideHubPointNote = "Guide.HubPoint";
// The guide panel's dialogue style.
inline constexpr const char* kGuidePanelStyle = "guide_panel";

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
