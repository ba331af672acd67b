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

// ---------------------------------------------------------------- Module02
// The action reply (a frame of the action request's id, payload not read).
inline constexpr int32_t kModule02ActionReplyId = 571;
inline constexpr const char* kModule02MediatorName = "Module02Mediator";
// The configuration table: a node per chapter number with its title name and
// two tier lists (A while the action id is 0, else B); a tier has its range,
// its text and its rewards (item id, count, state).
inline constexpr const char* kModule02ConfigTable = "module02";
inline constexpr const char* kModule02TitlePath = "title";
inline constexpr const char* kModule02TiersPathA = "tiers";
inline constexpr const char* kModule02TiersPathB = "tiersAfter";
inline constexpr const char* kModule02TierLow = "low";
inline constexpr const char* kModule02TierHigh = "high";
inline constexpr const char* kModule02TierText = "text";
inline constexpr const char* kModule02TierRewards = "rewards";
inline constexpr const char* kModule02RewardId = "id";
inline constexpr const char* kModule02RewardCount = "count";
inline constexpr const char* kModule02RewardState = "state";
// The help text's key in Module65's table.
inline constexpr const char* kModule02HelpKey = "module02Help";
// Text keys.
inline constexpr const char* kModule02TextAction = "module02.action";
inline constexpr const char* kModule02TextHelpLink = "module02.help_link";
inline constexpr const char* kModule02TextTitlePrefix = "module02.title_prefix";
inline constexpr const char* kModule02TextPageA = "module02.page_a";
inline constexpr const char* kModule02TextPageB = "module02.page_b";
inline constexpr const char* kModule02TextInfo = "module02.info";
// Sprites and object names.
inline constexpr const char* kModule02FrameSprite = "dev_window_frame";
inline constexpr const char* kModule02SpriteP = "dev_panel";
inline constexpr const char* kModule02SpriteQ = "dev_menu_bg";
inline constexpr const char* kModule02SpriteR = "dev_header_strip";
inline constexpr const char* kModule02SpriteS = "dev_list_row";
inline constexpr const char* kModule02RewardFrameSprite = "dev_option";
inline constexpr const char* kModule02FramePrefix = "Frame";
inline constexpr const char* kModule02HeadingName = "Heading";
inline constexpr const char* kModule02HelpLinkName = "HelpLink";
inline constexpr const char* kModule02TitleName = "Title";
inline constexpr const char* kModule02InfoName = "Info";
inline constexpr const char* kModule02RecordName = "RecordLine";
inline constexpr const char* kModule02CountName = "CountLine";
inline constexpr const char* kModule02ListName = "EntryList";
inline constexpr const char* kModule02ActionName = "ActionButton";
inline constexpr const char* kModule02OwnValueName = "OwnValue";
inline constexpr const char* kModule02OwnNameName = "OwnName";
inline constexpr const char* kModule02OwnLevelName = "OwnLevel";
inline constexpr const char* kModule02OwnTimeName = "OwnTime";
inline constexpr const char* kModule02TierPrefix = "Tier";
inline constexpr const char* kModule02RewardPrefix = "Reward";
inline constexpr const char* kModule02BottomRewardPrefix = "BottomReward";

// ---------------------------------------------------------------- Module03
inline constexpr int32_t kModule03EntriesCommand = 10401102;
inline constexpr const char* kModule03MediatorName = "Module03Mediator";
inline constexpr const char* kModule03DetailWindowName = "DetailWindow";
// The entry configuration table: per entry id its name, value, kind, level,
// detail texts and rewards ("<id>.name", ..., "<id>.rewards": a list of
// {"id": item id}).
inline constexpr const char* kModule03EntryTable = "module03";
inline constexpr const char* kModule03NamePath = ".name";
inline constexpr const char* kModule03ValuePath = ".value";
inline constexpr const char* kModule03KindPath = ".kind";
inline constexpr const char* kModule03LevelPath = ".level";
inline constexpr const char* kModule03Line1Path = ".line1";
inline constexpr const char* kModule03Detail1Path = ".detail1";
inline constexpr const char* kModule03Detail4Path = ".detail4";
inline constexpr const char* kModule03LinkPath = ".link";
inline constexpr const char* kModule03CountPath = ".count";
inline constexpr const char* kModule03RewardPath = ".rewards";
inline constexpr const char* kModule03RewardIdKey = "id";
// The model table (a model's name by entry id) and the models' bundle folder.
inline constexpr const char* kModule03ModelTable = "module03_model";
inline constexpr const char* kModule03ModelNamePath = ".model";
inline constexpr const char* kModule03ModelFolder = "model";
// The player preference of the kind acted on last (also the argument key).
inline constexpr const char* kModule03PrefSelectedKind = "Module03.SelectedKind";
// The item whose holding decides kind 0's confirmation.
inline constexpr const char* kModule03CostItem = "300001";
inline constexpr const char* kModule65RequestPage = "Module65Notes.RequestEntryPage";
// Texts.
inline constexpr const char* kModule03TextHeader = "module03.header";
inline constexpr const char* kModule03TextCountdown = "module03.countdown";
inline constexpr const char* kModule03TextEnded = "module03.ended";
inline constexpr const char* kModule03TextConfirmA = "module03.confirm_a";
inline constexpr const char* kModule03TextConfirmB = "module03.confirm_b";
inline constexpr const char* kModule03NoLevel = "--";
// The side list's rows: the value and the name formats, the time-out text.
inline constexpr const char* kModule03TextPlaceValue = "module03.place_value";
inline constexpr const char* kModule03TextPlaceName = "module03.place_name";
inline constexpr const char* kModule03TextTimeOut = "module03.time_out";
// Sprites and object names.
inline constexpr const char* kModule03FrameA = "dev_panel";
inline constexpr const char* kModule03FrameB = "dev_menu_bg";
inline constexpr const char* kModule03Divider1 = "dev_list_row";
inline constexpr const char* kModule03DotSprite = "dev_badge";
inline constexpr const char* kModule03KindSprite0 = "dev_kind_1";
inline constexpr const char* kModule03KindSprite1 = "dev_kind_2";
inline constexpr const char* kModule03KindSprite2 = "dev_kind_3";
inline constexpr const char* kModule03KindSprite3 = "dev_tab";
inline constexpr const char* kModule03KindSprite4 = "dev_tab_selected";
inline constexpr const char* kModule03OpenSprite = "dev_check_on";
inline constexpr const char* kModule03LockSprite = "dev_check_off";
inline constexpr const char* kModule03FrameSprite = "dev_option";
inline constexpr const char* kModule03HeaderName = "ListHeader";
inline constexpr const char* kModule03ListName = "EntryList";
inline constexpr const char* kModule03CountdownName = "Countdown";
inline constexpr const char* kModule03LevelName = "LevelLine";
inline constexpr const char* kModule03CountName = "CountLine";
inline constexpr const char* kModule03Detail1Name = "DetailLine1";
inline constexpr const char* kModule03LinkName = "ItemLink";
inline constexpr const char* kModule03Detail3Name = "DetailLine3";
inline constexpr const char* kModule03Detail4Name = "DetailLine4";
inline constexpr const char* kModule03EmptyName = "EmptyTab";
inline constexpr const char* kModule03NoteName = "Note";
inline constexpr const char* kModule03Line1Name = "Line1";
inline constexpr const char* kModule03Line2Name = "Line2";
inline constexpr const char* kModule03CellNameName = "EntryName";
inline constexpr const char* kModule03TabPrefix = "Tab";
inline constexpr const char* kModule03PagePrefix = "Page";
inline constexpr const char* kModule03SideRootName = "SideRoot";
inline constexpr const char* kModule03SideListName = "SideList";
inline constexpr const char* kModule03SideBackSprite = "dev_panel";
inline constexpr const char* kModule03SideArrowOpenSprite = "dev_arrow";
inline constexpr const char* kModule03SideArrowClosedSprite = "dev_arrow_closed";
inline constexpr const char* kModule03SideModeSprite = "dev_tab";
inline constexpr const char* kModule03SideBadgeName = "SideBadge";
inline constexpr const char* kModule03SideGoSprite = "dev_button_normal";
inline constexpr const char* kModule03DetailTextName = "DetailText";
inline constexpr const char* kModule03TextDetail = "module03.detail";

// ---------------------------------------------------------------- Module04
inline constexpr const char* kModule04MediatorName = "Module04Mediator";
// The window's node in Module62's table: the category list, the first
// category of an opening index ("<index>.start"), a category's caption
// ("<kind>.name") and its offers ("<kind>": each offer's cost under
// "<offer>.cost" as [item id, number needed]; "name" is no offer).
inline constexpr const char* kModule04ConfigPath = "module04";
inline constexpr const char* kModule04KindsKey = "kinds";
inline constexpr const char* kModule04StartSuffix = ".start";
inline constexpr const char* kModule04CaptionSuffix = ".name";
inline constexpr const char* kModule04NonOfferKey = "name";
inline constexpr const char* kModule04CostSuffix = ".cost";
// The three cost-text pieces: after the name, after the count, between the
// second and the third cost.
inline constexpr const char* kModule04TextCostA = "module04.cost_a";
inline constexpr const char* kModule04TextCostB = "module04.cost_b";
inline constexpr const char* kModule04TextCostC = "module04.cost_c";
// The success effects (two, three and four cost icons, and the second one).
inline constexpr const char* kModule04EffectTwo = "effect/exchange_two";
inline constexpr const char* kModule04EffectThree = "effect/exchange_three";
inline constexpr const char* kModule04EffectFour = "effect/exchange_four";
inline constexpr const char* kModule04EffectSecond = "effect/exchange_glow";
inline constexpr const char* kModule04EffectExtension = ".prefab";
inline constexpr const char* kModule04TextureFolder = "module04";
inline constexpr const char* kModule04UiFolder = "ui";
inline constexpr const char* kModule04DetailPicture = "detail";
// Sprites and object names.
inline constexpr const char* kModule04BackSprite = "dev_panel";
inline constexpr const char* kModule04PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule04TabSprite = "dev_tab";
inline constexpr const char* kModule04TabSelectedSprite = "dev_tab_selected";
inline constexpr const char* kModule04CellSprite = "dev_list_row";
inline constexpr const char* kModule04CellSelectedSprite = "dev_option";
inline constexpr const char* kModule04BadgeSprite = "dev_badge";
inline constexpr const char* kModule04BackName = "BackPanel";
inline constexpr const char* kModule04LeftName = "LeftPanel";
inline constexpr const char* kModule04RightName = "RightPanel";
inline constexpr const char* kModule04CostIconPrefix = "CostIcon";
inline constexpr const char* kModule04MaxButtonName = "ExchangeMax";
inline constexpr const char* kModule04GridName = "OfferGrid";
inline constexpr const char* kModule04CellBackgroundName = "OfferBackground";
inline constexpr const char* kModule04CellIconName = "OfferIcon";
inline constexpr const char* kModule04CellNameName = "OfferName";
inline constexpr const char* kModule04BadgeName = "OfferBadge";
inline constexpr const char* kModule04BadgeLabelName = "OfferBadgeCount";

// ---------------------------------------------------------------- Module05
// The feature name: the configuration table, the main-screen entry and the
// window's bundle. The table: a task list of rows (id, page, name,
// description, rewards: an object keyed by the stage target whose values
// end in the reward suffix: [item id, count, state]).
inline constexpr const char* kModule05FeatureName = "module05";
inline constexpr const char* kModule05TaskListPath = "tasks";
inline constexpr const char* kModule05IdKey = "id";
inline constexpr const char* kModule05PageKey = "page";
inline constexpr const char* kModule05NameKey = "name";
inline constexpr const char* kModule05DescriptionKey = "description";
inline constexpr const char* kModule05RewardsKey = "rewards";
inline constexpr const char* kModule05RewardSuffix = ".item";
inline constexpr int32_t kModule05ListCommand = 11401460;
inline constexpr const char* kModule05WindowName = "Module05Window";
inline constexpr const char* kModule05MediatorName = "Module05Mediator";
inline constexpr const char* kModule05GridName = "TaskGrid";
// Texts: the claim button, the claimed button, the progress formats A
// (the description) and B (description, colour code, count, target, unit);
// the two colour codes.
inline constexpr const char* kModule05TextClaim = "module05.claim";
inline constexpr const char* kModule05TextClaimed = "module05.claimed";
inline constexpr const char* kModule05TextProgressA = "module05.progress_a";
inline constexpr const char* kModule05TextProgressB = "module05.progress_b";
inline constexpr const char* kModule05ProgressColour = "[ff6060]";
inline constexpr const char* kModule05DoneColour = "[60ff60]";
// Sprites: the row, the icon frame, the scroll bar of the list widgets and
// the task icons A-U (the development skin has fewer pictures than icons).
inline constexpr const char* kModule05CellBackgroundSprite = "dev_list_row";
inline constexpr const char* kModule05IconFrameSprite = "dev_option";
inline constexpr const char* kModule05BarBackgroundSprite = "dev_bar_bg";
inline constexpr const char* kModule05BarThumbSprite = "dev_bar_fill";
inline constexpr const char* kModule05IconA = "dev_icon_gold";
inline constexpr const char* kModule05IconB = "dev_icon_gem";
inline constexpr const char* kModule05IconC = "dev_icon_potion";
inline constexpr const char* kModule05IconD = "dev_action_a";
inline constexpr const char* kModule05IconE = "dev_action_b";
inline constexpr const char* kModule05IconF = "dev_action_c";
inline constexpr const char* kModule05IconG = "dev_action_d";
inline constexpr const char* kModule05IconH = "dev_action_e";
inline constexpr const char* kModule05IconI = "dev_action_chat";
inline constexpr const char* kModule05IconJ = "dev_kind_1";
inline constexpr const char* kModule05IconK = "dev_kind_2";
inline constexpr const char* kModule05IconL = "dev_kind_3";
inline constexpr const char* kModule05IconM = "dev_job_1";
inline constexpr const char* kModule05IconN = "dev_job_2";
inline constexpr const char* kModule05IconO = "dev_job_3";
inline constexpr const char* kModule05IconP = "dev_job_4";
inline constexpr const char* kModule05IconQ = "dev_badge";
inline constexpr const char* kModule05IconR = "dev_status_0";
inline constexpr const char* kModule05IconS = "dev_status_1";
inline constexpr const char* kModule05IconT = "dev_status_2";
inline constexpr const char* kModule05IconU = "dev_prompt_mark";
// The windows and feature gates the task jumps lead to.
inline constexpr const char* kModule05Module98View = "Module98View";
inline constexpr const char* kModule05Module62Window = "Module62Window";
inline constexpr const char* kModule05Module59Window = "Module59Window";
inline constexpr const char* kModule05Module64Window = "Module64Window";
inline constexpr const char* kModule05Module53Window = "Module53Window";
inline constexpr const char* kModule05Module53Gate6 = "Module53Page1";
inline constexpr const char* kModule05Module53Gate7 = "Module53Page2";
inline constexpr const char* kModule05Module53Gate8 = "Module53Page3";
inline constexpr const char* kModule05Module85Window = "Module85Window";
inline constexpr const char* kModule05Module36Window = "Module36Window";
inline constexpr const char* kModule05Module20Window = "Module20Window";
inline constexpr const char* kModule05Module46Window = "Module46Window";
inline constexpr const char* kModule05Module91Window = "Module91Window";
inline constexpr const char* kModule05Module94WindowA = "Module94WindowA";
inline constexpr const char* kModule05Module94WindowB = "Module94WindowB";
inline constexpr const char* kModule05SceneMapWindow = "SceneMapWindow";
inline constexpr const char* kModule05MapGate17 = "SceneMap17";
inline constexpr const char* kModule05MapGate18 = "SceneMap18";
inline constexpr const char* kModule05MapGate20 = "SceneMap20";
inline constexpr const char* kModule05MapGate22 = "SceneMap22";
inline constexpr const char* kModule05MapGate23 = "SceneMap23";
inline constexpr const char* kModule05RequestHubWindow = "RequestHubWindow";
inline constexpr const char* kModule05Module42Window = "Module42Window";

// ---------------------------------------------------------------- the external link
inline constexpr int32_t kExternalLinkRequestCommand = 11401462;
inline constexpr const char* kExternalLinkMediatorName = "ExternalLinkMediator";
inline constexpr const char* kExternalLinkWindowName = "ExternalLinkWindow";
inline constexpr const char* kExternalLinkTextWindowName = "ExternalLinkTextWindow";
// The page the link button opens until the server sends one.
inline constexpr const char* kExternalLinkDefaultAddress = "https://www.example.com/";
inline constexpr const char* kExternalLinkTextHeader = "externallink.header";
inline constexpr const char* kExternalLinkTextButton = "externallink.button";
// The text window's configuration table (entries keyed by the session's
// profile string) and the text key of an entry.
inline constexpr const char* kExternalLinkTextTable = "externallink_text";
inline constexpr const char* kExternalLinkTextKey = "text";
// Sprites (the development skin holds them) and object names.
inline constexpr const char* kExternalLinkFrameSprite = "dev_window_frame";
inline constexpr const char* kExternalLinkBarSprite = "dev_header_strip";
inline constexpr const char* kExternalLinkLargePanelSprite = "dev_panel";
inline constexpr const char* kExternalLinkLeftPanelSprite = "dev_menu_bg";
inline constexpr const char* kExternalLinkRightPanelSprite = "dev_menu_bg";
inline constexpr const char* kExternalLinkPictureSprite = "dev_caption_1";
inline constexpr const char* kExternalLinkTextDecoA = "dev_header_strip";
inline constexpr const char* kExternalLinkTextDecoB = "dev_badge";
inline constexpr const char* kExternalLinkTextDecoC = "dev_list_row";
inline constexpr const char* kExternalLinkTextDecoD = "dev_page_dot";
inline constexpr const char* kExternalLinkTextDecoE = "dev_cap_left";
inline constexpr const char* kExternalLinkTextDecoF = "dev_cap_right";
inline constexpr const char* kExternalLinkTextDecoG = "dev_menu_bg";
inline constexpr const char* kExternalLinkTextDecoH = "dev_panel";
inline constexpr const char* kExternalLinkTextPanelSprite = "dev_menu_bg";
inline constexpr const char* kExternalLinkHintSprite = "dev_button_normal";
inline constexpr const char* kExternalLinkCaptionName = "Caption";
inline constexpr const char* kExternalLinkHeaderName = "Header";
inline constexpr const char* kExternalLinkGridName = "RewardGrid";
inline constexpr const char* kExternalLinkButtonName = "LinkButton";
inline constexpr const char* kExternalLinkTextCloseName = "TextClose";
// The banner's panel and its three pictures (bundle paths).
inline constexpr const char* kExternalLinkBannerName = "ExternalLinkBanner";
inline constexpr const char* kExternalLinkBannerBundle = "banner";
inline constexpr const char* kExternalLinkBannerFolder = "ui";
inline constexpr const char* kExternalLinkBanner0 = "banner_0";
inline constexpr const char* kExternalLinkBanner1 = "banner_1";
inline constexpr const char* kExternalLinkBanner2 = "banner_2";

// ---------------------------------------------------------------- Module06
// The feature name (the configuration table and the main-screen entry).
// The table: a day list of rows (day value, items: [item id, count, state]).
inline constexpr const char* kModule06FeatureName = "module06";
inline constexpr const char* kModule06ChangedNote = "Module06Note.Changed";
// Module06's row request (body: the row index), also sent by Module40's second window.
inline constexpr const char* kModule06RowRequestNote = "Module06Note.ClaimById";
inline constexpr const char* kModule06DayListPath = "days";
inline constexpr const char* kModule06DayKey = "day";
inline constexpr const char* kModule06ItemsKey = "items";
inline constexpr int32_t kModule06StateCommand = 11401803;
inline constexpr const char* kModule06WindowName = "Module06Window";
inline constexpr const char* kModule06MediatorName = "Module06Mediator";
// Bundled pictures (the asset folder's day icons, the bar picture and the
// button images) and skin sprites.
inline constexpr const char* kModule06AssetFolder = "module06";
inline constexpr const char* kModule06SharedFolder = "commonui";
inline constexpr const char* kModule06UiFolder = "ui";
inline constexpr const char* kModule06DayIcon1 = "day_icon_1";
inline constexpr const char* kModule06DayIcon2 = "day_icon_2";
inline constexpr const char* kModule06DayIcon3 = "day_icon_3";
inline constexpr const char* kModule06DayIcon4 = "day_icon_4";
inline constexpr const char* kModule06BarPicture = "bar_picture";
inline constexpr const char* kModule06ButtonImage = "button";
inline constexpr const char* kModule06ButtonImage2 = "button_pressed";
inline constexpr const char* kModule06TitleBarSprite = "dev_header_strip";
inline constexpr const char* kModule06FrameSprite = "dev_panel";
inline constexpr const char* kModule06SlotSprite = "dev_menu_bg";
inline constexpr const char* kModule06SlotSelectedSprite = "dev_option";
inline constexpr const char* kModule06BarSprite = "dev_menu_bg";
inline constexpr const char* kModule06ProgressSprite = "dev_bar_fill";
inline constexpr const char* kModule06DotSprite = "dev_page_dot";
inline constexpr const char* kModule06DotOnSprite = "dev_page_dot_on";
// Texts and object names.
inline constexpr const char* kModule06TextClaim = "module06.claim";
inline constexpr const char* kModule06ColourPrefix = "[ffd060]";
inline constexpr const char* kModule06ColourEnd = "[-]";
inline constexpr const char* kModule06ProgressSeparator = "/";
inline constexpr const char* kModule06DayPrefix = "";
inline constexpr const char* kModule06InfoName = "InfoPanel";
inline constexpr const char* kModule06StripName = "DayStrip";
inline constexpr const char* kModule06BarName = "RewardBar";
inline constexpr const char* kModule06GridName = "DayGrid";
inline constexpr const char* kModule06SlotPrefix = "Day";
inline constexpr const char* kModule06ItemPrefix = "Reward";

// ---------------------------------------------------------------- Module65 family
inline constexpr const char* kModule65WindowName = "Module65Window";
inline constexpr const char* kModule65EntryWindowName = "Module65FilteredListWindow";
inline constexpr const char* kModule65TextInputWindowName = "Module65PostWindow";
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
// Module65's proxy, command and mediator names.
inline constexpr const char* kModule65ProxyName = "Module65Proxy";
inline constexpr const char* kModule65MediatorName = "Module65Mediator";
// The ids of Module65's replies without payload, in the proxy's order.
inline constexpr int32_t kModule65PlainReply1Id = 10100681;
inline constexpr int32_t kModule65PlainReply2Id = 10100682;
inline constexpr int32_t kModule65PlainReply3Id = 10100683;
inline constexpr int32_t kModule65PlainReply4Id = 10100684;
inline constexpr int32_t kModule65PlainReply5Id = 10100685;
inline constexpr int32_t kModule65PlainReply6Id = 10100686;
inline constexpr int32_t kModule65PlainReply7Id = 10100687;
inline constexpr int32_t kModule65PlainReply8Id = 10100688;
inline constexpr int32_t kModule65PlainReply9Id = 10100689;
inline constexpr int32_t kModule65PlainReply10Id = 10100690;
inline constexpr int32_t kModule65PlainReply11Id = 10100691;
inline constexpr int32_t kModule65PlainReply12Id = 10100692;
inline constexpr int32_t kModule65PlainReply13Id = 10100693;
inline constexpr int32_t kModule65PlainReply14Id = 10400381;
inline constexpr int32_t kModule65PlainReply15Id = 10400382;
inline constexpr int32_t kModule65PlainReply16Id = 10100694;
inline constexpr int32_t kModule65PlainReply17Id = 10100695;
inline constexpr int32_t kModule65PlainReply18Id = 10100696;
inline constexpr int32_t kModule65PlainReply19Id = 10400383;
inline constexpr int32_t kModule65PlainReply20Id = 10400384;
inline constexpr int32_t kModule65PlainReply21Id = 10100697;
inline constexpr int32_t kModule65PlainReply22Id = 10100698;
// The command ids of Module65's body-less requests.
inline constexpr int32_t kModule65Command10100606 = 10100606;
inline constexpr int32_t kModule65Command10100608 = 10100608;
inline constexpr int32_t kModule65Command10100622 = 10100622;
inline constexpr int32_t kModule65Command10100626 = 10100626;
inline constexpr int32_t kModule65Command10100627 = 10100627;
inline constexpr int32_t kModule65Command10100631 = 10100631;
inline constexpr int32_t kModule65Command10100641 = 10100641;
inline constexpr int32_t kModule65Command10100643 = 10100643;
inline constexpr int32_t kModule65Command10100644 = 10100644;
inline constexpr int32_t kModule65Command10100647 = 10100647;
inline constexpr int32_t kModule65Command10400301 = 10400301;
inline constexpr int32_t kModule65Command10400304 = 10400304;
inline constexpr int32_t kModule65Command10400319 = 10400319;
inline constexpr int32_t kModule65Command10400320 = 10400320;
inline constexpr int32_t kModule65Command10400325 = 10400325;
// The map Msg0263 names, and the travel order's fallback (a failed Msg0759).
inline constexpr int32_t kModule65PuzzleMapId = 10300;
inline constexpr int32_t kModule65FallbackTargetId = 803040103;
// The timed number's image; the separator of the map overlay's first value;
// the info panel's layout key and the own row's wrapping.
inline constexpr const char* kModule65NumberImage = "module65number";
inline constexpr const char* kModule65OverlaySeparator = "/";
inline constexpr const char* kModule65InfoLayoutKey = "module65rank";
inline constexpr const char* kModule65OwnRowOpen = "[00ff00]";
inline constexpr const char* kModule65OwnRowClose = "[-]";
// Windows the family opens that other modules own.
inline constexpr const char* kModule65PickViewName = "Module65RecordListWindow";
inline constexpr const char* kModule65OptionWindowName = "Module65SettingsWindow";
inline constexpr const char* kModule65Feature59WindowName = "Feature59Window";
inline constexpr const char* kModule65Module66WindowName = "Module66Window";
inline constexpr const char* kModule65FirstRegistryWindowName = "FirstRegistryWindow";
// Module65's window: object names, sprites (atlas A) and texts.
inline constexpr const char* kModule65ContentViewName = "Module65Content";
inline constexpr const char* kModule65FrameSprite = "dev_panel";
inline constexpr const char* kModule65TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule65UpperTitleName = "UpperTitle";
inline constexpr const char* kModule65LowerTitleName = "LowerTitle";
inline constexpr const char* kModule65TextUpperTitle = "module65.upper_title";
inline constexpr const char* kModule65TextLowerTitle = "module65.lower_title";
inline constexpr const char* kModule65TextName = "module65.name";
inline constexpr const char* kModule65TextGroup = "module65.group";
inline constexpr const char* kModule65TextPoints = "module65.points";
inline constexpr const char* kModule65TextNumber = "module65.number";
inline constexpr const char* kModule65TextPointsSeparator = "module65.points_separator";
inline constexpr const char* kModule65TextMottoPrompt = "module65.motto_prompt";
inline constexpr const char* kModule65TextMottoRefused = "module65.motto_refused";
inline constexpr const char* kModule65TextList = "module65.list";
inline constexpr const char* kModule65TextConfirm = "module65.confirm";
inline constexpr const char* kModule65TextConfirmRefused = "module65.confirm_refused";
inline constexpr const char* kModule65TextConfirmAsk = "module65.confirm_ask";
inline constexpr const char* kModule65TextSave = "module65.save";
inline constexpr const char* kModule65TextAction = "module65.action";
inline constexpr const char* kModule65InitialCaption = "Button";
inline constexpr const char* kModule65InitialLabel = "Label";
inline constexpr const char* kModule65MottoInputName = "MottoInput";
inline constexpr const char* kModule65MottoLabelName = "MottoLabel";
inline constexpr const char* kModule65ActionButtonName = "ActionButton";
inline constexpr const char* kModule65DetailViewName = "DetailView";
inline constexpr const char* kModule65CooldownTimerName = "Module65Cooldown";
inline constexpr const char* kModule65BeginEditMethod = "BeginMottoEdit";
// The pages: titles, icons, object names and the configuration they read.
inline constexpr const char* kModule65TextHudTitle = "module65.hud_title";
inline constexpr const char* kModule65TextInfoTitle = "module65.info_title";
inline constexpr const char* kModule65TextRequestTitle = "module65.request_title";
inline constexpr const char* kModule65TextEntryListTitle = "module65.entry_list_title";
inline constexpr const char* kModule65TextRecordListTitle = "module65.record_list_title";
inline constexpr const char* kModule65EntryListIcon = "module65entries";
inline constexpr const char* kModule65RecordListIcon = "module65records";
inline constexpr const char* kModule65TextPanelButton = "module65.panel_button";
inline constexpr const char* kModule65TextHudFormatA = "module65.hud_max_level";
inline constexpr const char* kModule65TextHudFormatB = "module65.hud_level";
inline constexpr const char* kModule65TextOptionRefused = "module65.option_refused";
inline constexpr const char* kModule65HudIcon = "module65hud";
inline constexpr const char* kModule65InfoIcon = "module65info";
inline constexpr const char* kModule65RequestIcon = "module65request";
inline constexpr const char* kModule65PanelSprite = "dev_panel";
inline constexpr const char* kModule65BarSprite = "dev_title_bar";
inline constexpr const char* kModule65RowSprite = "dev_list_row";
inline constexpr const char* kModule65InfoTitleImage = "module65infotitle";
inline constexpr const char* kModule65HudImage = "module65hud";
inline constexpr const char* kModule65BadgeImage = "module65badge";
inline constexpr const char* kModule65EffectName = "module65effect";
inline constexpr const char* kModule65MarkedEntryName = "module65marked";
inline constexpr const char* kModule65HudProgressText = "0/0";
inline constexpr const char* kModule65HudProgressSeparator = "/";
inline constexpr const char* kModule65InfoTextPath = "info.text";
inline constexpr const char* kModule65HudEntriesKey = "entries";
inline constexpr const char* kModule65HudEntryNameKey = "name";
inline constexpr const char* kModule65HudMaxLevelKey = "maxLevel";
inline constexpr const char* kModule65HudHelpKey = "help";
inline constexpr const char* kModule65RequestGridName = "RequestGrid";
// Module65's overlay: its object and the cached scene object it goes under.
inline constexpr const char* kModule65OverlayName = "Module65Overlay";
// Module65's single windows: registry names (the shop's is also its
// configuration table's), object names, sprites and the notice texts.
inline constexpr const char* kModule65ShopWindowName = "Module65ShopWindow";
inline constexpr const char* kModule65RankWindowName = "Module65RankWindow";
inline constexpr const char* kModule65ChoiceWindowName = "Module65ChoiceWindow";
inline constexpr const char* kModule65ChoiceRankWindowName = "Module65ChoiceRankWindow";
inline constexpr int32_t kModule65TextSoldOut = 100708;
inline constexpr int32_t kModule65TextLevelLow = 100664;
inline constexpr int32_t kModule65TextExchangeShort = 105494;
inline constexpr int32_t kModule65TextPointsShort = 100663;
inline constexpr int32_t kModule65TextCurrencyShort = 100656;
inline constexpr int32_t kModule65TextQuantityZero = 100710;
inline constexpr const char* kModule65BuyDialogName = "Module65BuyDialog";
inline constexpr const char* kModule65BuyBackdropSprite = "dev_menu_bg";
inline constexpr const char* kModule65BuyUnitName = "UnitPrice";
inline constexpr const char* kModule65BuyQuantityName = "Quantity";
inline constexpr const char* kModule65BuyTotalName = "Total";
inline constexpr const char* kModule65ShopCellSprite = "dev_list_row";
inline constexpr const char* kModule65ShopBarSprite = "dev_bar_bg";
inline constexpr const char* kModule65ShopIconName = "ItemIcon";
inline constexpr const char* kModule65ShopRemainingName = "Remaining";
inline constexpr const char* kModule65ShopPriceName = "Price";
inline constexpr const char* kModule65ShopNameName = "ItemName";
inline constexpr const char* kModule65ShopGridName = "ShopGrid";
inline constexpr const char* kModule65ShopPointsName = "Points";
inline constexpr const char* kModule65ShopCaptionName = "PointsCaption";
inline constexpr const char* kModule65ShopJumpPanelName = "JumpPanel";
inline constexpr const char* kModule65ShopBundle = "ui/module65shop";
inline constexpr const char* kModule65ShopPairSeparator = "x";
inline constexpr const char* kModule65ShopLineSeparator = "\n";
// The shop table: a tab's items and value under the tab key and these
// suffixes, an entry under the tab key, the separator and the item id.
inline constexpr const char* kModule65ShopDefaultTab = "points";
inline constexpr const char* kModule65ShopItemsSuffix = "_items";
inline constexpr const char* kModule65ShopValueSuffix = "_value";
inline constexpr const char* kModule65ShopEntrySeparator = ".";
inline constexpr const char* kModule65ShopKindKey = "kind";
inline constexpr const char* kModule65ShopLevelKey = "level";
inline constexpr const char* kModule65ShopUnitKey = "count";
inline constexpr const char* kModule65ShopRemainingKey = "remaining";
inline constexpr const char* kModule65ShopExchangeKey = "exchange";
inline constexpr const char* kModule65ShopPointsKey = "points";
inline constexpr const char* kModule65ShopPriceKey = "price";
inline constexpr const char* kModule65ShopDefaultNumber = "0";
inline constexpr const char* kModule65RankLineSprite = "dev_list_row";
inline constexpr const char* kModule65RankBackdropSprite = "dev_header_strip";
inline constexpr const char* kModule65RankFrameSprite = "dev_window_frame";
inline constexpr const char* kModule65RankInnerSprite = "dev_menu_bg";
inline constexpr const char* kModule65RankGridName = "RankGrid";
// The opening times in Module42's table: the node, an entry's keys, the separators.
inline constexpr const char* kModule65RankScheduleNode = "module65_schedule";
inline constexpr const char* kModule65RankHourKey = "hour";
inline constexpr const char* kModule65RankMinuteKey = "minute";
inline constexpr const char* kModule65RankTimeSeparator = ":";
inline constexpr const char* kModule65RankRangeSeparator = "-";
inline constexpr const char* kModule65RankLineBreak = "\n";
inline constexpr const char* kModule65TextLastPage = "module65.last_page";
inline constexpr const char* kModule65TextRankHelp = "module65.rank_help";
inline constexpr const char* kModule65ChoicePictureSprite = "dev_header_strip";
inline constexpr const char* kModule65ChoiceFrameSprite = "dev_window_frame";
inline constexpr const char* kModule65ChoiceBackSprite = "dev_menu_bg";
inline constexpr const char* kModule65ChoiceDividerSprite = "dev_bar_bg";
inline constexpr const char* kModule65ChoiceBarSprite = "dev_bar_bg";
inline constexpr const char* kModule65ChoiceRankSprite = "dev_badge";
inline constexpr const char* kModule65ChoiceSelectedSprite = "dev_button_selected";
inline constexpr const char* kModule65ChoiceOption1Sprite = "dev_icon_gem";
inline constexpr const char* kModule65ChoiceOption2Sprite = "dev_icon_gem";
inline constexpr const char* kModule65ChoiceOption3Sprite = "dev_icon_gem";
inline constexpr const char* kModule65ChoiceBundle = "ui/module65choice";
// The atlas of the choice window's icons (the shared skin).
inline constexpr const char* kModule65ChoiceIconAtlas = "shared";
inline constexpr const char* kModule65ChoiceRulesKey = "choice_rules";
inline constexpr const char* kModule65TextChoiceConfirm = "module65.choice_confirm";
inline constexpr const char* kModule65TextChoiceLeave = "module65.choice_leave";
inline constexpr const char* kModule65TextChoiceStatus1 = "module65.choice_status1";
inline constexpr const char* kModule65TextChoiceStatus2 = "module65.choice_status2";
inline constexpr const char* kModule65TextChoiceStatus3 = "module65.choice_status3";
inline constexpr const char* kModule65ChoiceRankGridName = "ChoiceRankGrid";
inline constexpr const char* kModule65TextChoiceRankTitle = "module65.choice_rank_title";
inline constexpr const char* kModule65TextChoiceRankNumber = "module65.choice_rank_number";
inline constexpr const char* kModule65TextChoiceRankName = "module65.choice_rank_name";
inline constexpr const char* kModule65TextChoiceRankValue = "module65.choice_rank_value";
// The upgrade window: its object, table, keys in Module65's table, sprites and marks.
inline constexpr const char* kModule65UpgradeWindowName = "Module65UpgradeWindow";
inline constexpr const char* kModule65UpgradeTable = "module65upgrade";
inline constexpr const char* kModule65MaxLevelKey = "upgrade_max_level";
inline constexpr const char* kModule65UpgradeHelpKey = "upgrade_help";
inline constexpr const char* kModule65UpgradeIconFolder = "ui";
inline constexpr const char* kModule65UpgradeIconPrefix = "module65upgrade_";
inline constexpr const char* kModule65UpgradeCellSprite = "dev_list_row";
inline constexpr const char* kModule65UpgradeFrameSprite = "dev_badge";
inline constexpr const char* kModule65UpgradePanelSprite = "dev_menu_bg";
inline constexpr const char* kModule65UpgradeBarSprite = "dev_bar_bg";
inline constexpr const char* kModule65UpgradeGridName = "UpgradeGrid";
inline constexpr const char* kModule65UpgradeSelectedCell = "Selected";
inline constexpr const char* kModule65UpgradeNameSeparator = " ";
inline constexpr const char* kModule65UpgradeValueSeparator = "：";
inline constexpr const char* kModule65UpgradeLineSeparator = "\n";
inline constexpr const char* kModule65UpgradeMetMark = "[00ff00]";
inline constexpr const char* kModule65UpgradeUnmetMark = "[ff0000]";
// Module65's list, post, exchange, settings and record windows: registry
// and object names, grids, sprites, text keys and the values they choose.
inline constexpr const char* kModule65ExchangeWindowName = "Module65ExchangeWindow";
inline constexpr const char* kModule65PopupListName = "Module65PopupListWindow";
inline constexpr const char* kModule65PagedGridName = "PagedListGrid";
inline constexpr const char* kModule65RecordGridName = "RecordGrid";
inline constexpr const char* kModule65FilteredMediatorName = "Module65FilteredListMediator";
inline constexpr const char* kModule65ExchangeMediatorName = "Module65ExchangeMediator";
inline constexpr const char* kModule65RecordMediatorName = "Module65RecordListMediator";
inline constexpr const char* kModule65ListPanelSprite = "dev_panel";
inline constexpr const char* kModule65ListHeaderSprite = "dev_title_bar";
inline constexpr const char* kModule65ListInnerSprite = "dev_menu_bg";
inline constexpr const char* kModule65ListLineSprite = "dev_bar_bg";
inline constexpr const char* kModule65ListIconSprite = "dev_icon_gem";
inline constexpr const char* kModule65OpenMainButtonName = "OpenMain";
inline constexpr const char* kModule65OwnValueName = "OwnValue";
inline constexpr const char* kModule65CaptionName = "Caption";
inline constexpr const char* kModule65HeaderName = "Header";
inline constexpr const char* kModule65ActionAName = "ActionA";
inline constexpr const char* kModule65ActionBName = "ActionB";
inline constexpr const char* kModule65OptionAName = "OptionA";
inline constexpr const char* kModule65OptionBName = "OptionB";
inline constexpr const char* kModule65PostPlainName = "PostPlain";
inline constexpr const char* kModule65PostItemName = "PostItem";
inline constexpr const char* kModule65KeypadAName = "KeypadA";
inline constexpr const char* kModule65KeypadBName = "KeypadB";
inline constexpr const char* kModule65DescriptionName = "Description";
inline constexpr const char* kModule65HintName = "Hint";
inline constexpr const char* kModule65HiddenName = "Hidden";
inline constexpr const char* kModule65UsageAName = "UsageA";
inline constexpr const char* kModule65UsageBName = "UsageB";
inline constexpr const char* kModule65OwnAmountAName = "OwnAmountA";
inline constexpr const char* kModule65OwnAmountBName = "OwnAmountB";
inline constexpr const char* kModule65TextOpenMain = "module65.open_main";
inline constexpr const char* kModule65TextOwnCaption = "module65.own_caption";
inline constexpr const char* kModule65TextListHeader = "module65.list_header";
inline constexpr const char* kModule65TextEntryHeader = "module65.entry_header";
inline constexpr const char* kModule65TextActionA = "module65.action_a";
inline constexpr const char* kModule65TextActionB = "module65.action_b";
inline constexpr const char* kModule65TextFilter = "module65.filter";
inline constexpr const char* kModule65TextEntryDone = "module65.entry_done";
inline constexpr const char* kModule65TextEntryPending = "module65.entry_pending";
inline constexpr const char* kModule65TextOption1 = "module65.option1";
inline constexpr const char* kModule65TextOption2 = "module65.option2";
inline constexpr const char* kModule65TextTitleHint = "module65.title_hint";
inline constexpr const char* kModule65TextTextHint = "module65.text_hint";
inline constexpr const char* kModule65TextPostButton = "module65.post_button";
inline constexpr const char* kModule65TextTitleForbidden = "module65.title_forbidden";
inline constexpr const char* kModule65TextWordsForbidden = "module65.words_forbidden";
inline constexpr const char* kModule65TextTitleEmpty = "module65.title_empty";
inline constexpr const char* kModule65TextPostConfirm = "module65.post_confirm";
inline constexpr const char* kModule65TextUsage = "module65.usage";
inline constexpr const char* kModule65TextExchangeButton = "module65.exchange_button";
inline constexpr const char* kModule65TextExchangeOption = "module65.exchange_option";
inline constexpr const char* kModule65TextNoneLeftA = "module65.none_left_a";
inline constexpr const char* kModule65TextNoneLeftB = "module65.none_left_b";
inline constexpr const char* kModule65TextAmountMissingA = "module65.amount_missing_a";
inline constexpr const char* kModule65TextAmountMissingB = "module65.amount_missing_b";
inline constexpr const char* kModule65TextNotEnoughA = "module65.not_enough_a";
inline constexpr const char* kModule65TextNotEnoughB = "module65.not_enough_b";
// The exchange window's description in Module65's table.
inline constexpr const char* kModule65ExchangeTextPath = "exchange.text";
inline constexpr const char* kModule65ExchangeTitleImage = "module65exchange";
inline constexpr const char* kModule65ExchangeIconA = "module65amount_a";
inline constexpr const char* kModule65ExchangeIconB = "module65amount_b";
inline constexpr const char* kModule65SettingsHeaderImage = "module65settings";
inline constexpr const char* kModule65CheckedImage = "module65checked";
inline constexpr const char* kModule65UncheckedImage = "module65unchecked";
inline constexpr const char* kModule65ImageFolder = "ui";
inline constexpr const char* kModule65ImageExtension = ".png";
// The settings input: digits only; an empty input reads as this number.
inline constexpr const char* kModule65DigitPattern = "[0-9]";
inline constexpr const char* kModule65DefaultNumber = "1000";
inline constexpr const char* kModule65NumberDefault = "0";
// The item a post with an item uses.
inline constexpr int32_t kModule65PostItemId = 300501;
inline constexpr const char* kModule65RecordPlaceholder = "-";
inline constexpr const char* kModule65UpgradeCloseMark = "[-]";
inline constexpr const char* kModule65UpgradeTextOpener = "\n";
// The swipe contest: its object, asset folder and sprites, the model and the texts.
inline constexpr const char* kModule65SwipeWindowName = "Module65SwipeWindow";
inline constexpr const char* kModule65SwipeFolder = "ui";
inline constexpr const char* kModule65SwipeVersusSprite = "module65versus";
inline constexpr const char* kModule65SwipeAreaSprite = "module65area";
inline constexpr const char* kModule65SwipeResultSpriteA = "module65win";
inline constexpr const char* kModule65SwipeResultSpriteB = "module65lose";
inline constexpr const char* kModule65SwipeLeftSprite1 = "module65left1";
inline constexpr const char* kModule65SwipeLeftSprite2 = "module65left2";
inline constexpr const char* kModule65SwipeRightSprite1 = "module65right1";
inline constexpr const char* kModule65SwipeRightSprite2 = "module65right2";
inline constexpr const char* kModule65SwipeSlotPrefix = "Slot";
inline constexpr const char* kModule65SwipeStartText = "0";
inline constexpr const char* kModule65SwipeEndText = "--:--";
inline constexpr const char* kModule65SwipeModelName = "module65swipe";
inline constexpr const char* kModule65SwipeModelFolder = "model";
inline constexpr const char* kModule65SwipeModelObject = "SwipeModel";
inline constexpr const char* kModule65TextSwipeTitle = "module65.swipe_title";
inline constexpr const char* kModule65TextSwipeHint = "module65.swipe_hint";
inline constexpr const char* kModule65TextSwipeQuit = "module65.swipe_quit";
inline constexpr const char* kModule65TextSwipeNotice = "module65.swipe_notice";
// The event panel: its background, the window it opens and its bundle.
inline constexpr const char* kModule65EventPanelSprite = "dev_menu_bg";
inline constexpr const char* kModule65EventWindowName = "Module65Window";
inline constexpr const char* kModule65EventPanelBundle = "module65panel";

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

// ---------------------------------------------------------------- item list panel and window
// The panel's notifications (fill a tab, a list was built, Module64's
// item query), its mediator, the pages' and cells' object names, sprites
// and texts; Module62's table nodes the panel and the upgrade windows read.
inline constexpr const char* kItemListFillFirstTab = "ItemListFillFirstTab";
inline constexpr const char* kItemListFillSecondTab = "ItemListFillSecondTab";
inline constexpr const char* kItemListChanged = "ItemListChanged";
inline constexpr const char* kModule64QueryItem = "Module64QueryItem";
inline constexpr const char* kItemListPanelMediatorName = "ItemListPanelMediator";
inline constexpr const char* kItemListEquippedPage = "EquippedItemsPage";
inline constexpr const char* kItemListCarriedPage = "CarriedItemsPage";
inline constexpr int32_t kItemListEquippedTitle = 110451;
inline constexpr int32_t kItemListCarriedTitle = 110452;
inline constexpr const char* kItemListGridName = "ItemListGrid";
inline constexpr const char* kItemListEmptyLabel = "ItemListEmpty";
inline constexpr const char* kItemListEmptyText = "itemlist.empty";
inline constexpr const char* kItemListModule60EmptyText = "没有可以进阶的装备";
inline constexpr const char* kItemListRankedEmptyText = "没有可以上交的装备";
inline constexpr const char* kItemListCellBack = "ItemCellBack";
inline constexpr const char* kItemListCellMarker = "ItemCellMarker";
inline constexpr const char* kItemListCellIcon = "ItemCellIcon";
inline constexpr const char* kItemListCellName = "ItemCellName";
inline constexpr const char* kItemListCellCaption = "ItemCellCaption";
inline constexpr const char* kItemListCellFlag = "ItemCellFlag";
inline constexpr int32_t kItemListCellCaptionId = 100583;
inline constexpr const char* kItemListCellBackSprite = "dev_list_row";
inline constexpr const char* kItemListCellSelectedSprite = "dev_button_selected";
inline constexpr const char* kItemListCellMarkerSprite = "dev_backdrop";
inline constexpr const char* kItemListCellFlagSprite = "dev_prompt_mark";
// The item slot cell's level text (prefix, level, suffix) and grade effects.
inline constexpr const char* kItemSlotLevelPrefix = "itemslot.level_prefix";
inline constexpr const char* kItemSlotLevelSuffix = "itemslot.level_suffix";
inline constexpr const char* kItemSlotGrade3Effect = "item_glow";
inline constexpr const char* kItemSlotGrade4Effect = "item_glow";
inline constexpr const char* kItemSlotGrade5Effect = "item_glow";
inline constexpr const char* kItemSlotGrade6Effect = "item_glow";
inline constexpr const char* kItemEffectFolder = "effect";
// The item windows' frame sprites (background, mark).
inline constexpr const char* kItemWindowBackSprite = "dev_panel";
inline constexpr const char* kItemWindowMarkSprite = "dev_arrow";
// Module62's table: Module62's level rows (count and material by level),
// Module63's material rows, the socket settings and the gem id prefix.
inline constexpr const char* kModule62UpgradeRows = "upgradeRows";
inline constexpr const char* kModule62MaterialRows = "materialRows";
inline constexpr const char* kModule62Socketing = "socketing";
inline constexpr const char* kModule62UpgradeCount = ".count";
inline constexpr const char* kModule62UpgradeMaterial = ".material";
inline constexpr const char* kModule62SocketLevels = "levels";
inline constexpr const char* kGemIdPrefix = "1100";
// The item row's bounds of stats A and B: the stat key and 1 or 2.
inline constexpr const char* kStatLowSuffix = "1";
inline constexpr const char* kStatHighSuffix = "2";
// The configured pairs of the item features' record rows, by the row's key.
inline constexpr const char* kItemRowConfigPrefix = "rowPairs.";
// The upgrade features' nodes and cost rows: row i + level, row i +
// material / money + grade step + separator + part step; a material node's
// item id and count.
inline constexpr const char* kModule60Node = "module60";
inline constexpr const char* kModule61Node = "module61";
inline constexpr const char* kUpgradeMinLevel = "minLevel";
inline constexpr const char* kUpgradeMinGrade = "minGrade";
inline constexpr const char* kUpgradeRowLevel = ".level";
inline constexpr const char* kUpgradeRowMaterial = ".material.";
inline constexpr const char* kUpgradeRowMoney = ".money.";
inline constexpr const char* kUpgradePathSep = ".";
inline constexpr const char* kUpgradeItemId = "id";
inline constexpr const char* kUpgradeItemCount = "count";
// The item list window (ranked items handed in through Module59's item
// request for one unit of its material).
inline constexpr const char* kItemListWindowName = "ItemListWindow";
inline constexpr const char* kItemListWindowMediatorName = "ItemListWindowMediator";
inline constexpr const char* kItemListWindowMaterial = "200004";
inline constexpr const char* kItemListWindowHeading = "选择要上交的装备";
inline constexpr const char* kItemListWindowButton = "上交";
inline constexpr const char* kItemListWindowCountPrefix = "消耗：";
inline constexpr const char* kItemListWindowNotHeld = "材料不足";
inline constexpr const char* kItemListWindowConfirm = "确定上交{0}吗？";
inline constexpr const char* kItemListWindowLevelSep = " +";
inline constexpr const char* kModule59ItemRequest = "Module59ItemRequest";
inline constexpr const char* kModule59ItemDone = "Module59ItemDone";

// ---------------------------------------------------------------- Module60 and Module61 (upgrade twins)
inline constexpr const char* kModule60Upgrade = "Module60Upgrade";
inline constexpr const char* kModule60UpgradeDone = "Module60UpgradeDone";
inline constexpr const char* kModule60ProxyName = "Module60Proxy";
inline constexpr const char* kModule60MediatorName = "Module60Mediator";
inline constexpr const char* kModule60WindowName = "Module60Window";
inline constexpr const char* kModule61Upgrade = "Module61Upgrade";
inline constexpr const char* kModule61UpgradeDone = "Module61UpgradeDone";
inline constexpr const char* kModule61ProxyName = "Module61Proxy";
inline constexpr const char* kModule61MediatorName = "Module61Mediator";
inline constexpr const char* kModule61WindowName = "Module61Window";
// Texts of the text table.
inline constexpr const char* kModule61UpgradeButtonText = "module61.upgrade_button";
inline constexpr const char* kModule61UpgradeDoneText = "module61.upgrade_done";
inline constexpr const char* kUpgradeNotEligibleText = "upgrade.not_eligible";
inline constexpr const char* kUpgradeConfirmText = "upgrade.confirm";
inline constexpr const char* kCoverShortfallText = "upgrade.cover_shortfall";
inline constexpr int32_t kUpgradeLeftHeaderId = 100571;
inline constexpr int32_t kUpgradeRightHeaderId = 100572;
inline constexpr int32_t kUpgradeTipLabelId = 100574;
inline constexpr int32_t kUpgradeMaterialTextId = 100505;
// Texts written in the program.
inline constexpr const char* kModule60UpgradeButton = "进阶";
inline constexpr const char* kModule60SwitchButton = "前往升品";
inline constexpr const char* kModule61SwitchButton = "前往进阶";
inline constexpr const char* kModule60ExtraLabel = "装备进阶";
inline constexpr const char* kModule60DonePrefix = "进阶成功，获得";
inline constexpr const char* kModule61SwitchLocked = "等级达到1050后开放进阶";
inline constexpr const char* kUpgradeButtonPlaceholder = "Button";
inline constexpr const char* kUpgradeLeftPrefix = "：";
inline constexpr const char* kUpgradeRightPrefix = "：[00ff00]";
inline constexpr const char* kUpgradeLeftLineEnd = "\n";
inline constexpr const char* kUpgradeRightLineEnd = "[-]\n";
inline constexpr const char* kUpgradeRangeSep = "-";
// The upgrade effects (folder kItemEffectFolder), the own level the
// switch to Module60 needs, and the reset's delay (channel ticks).
inline constexpr const char* kModule60UpgradeEffect = "item_glow";
inline constexpr const char* kModule61UpgradeEffect = "item_glow";
inline constexpr int32_t kModule61SwitchLevel = 1050;
inline constexpr int32_t kUpgradeResetTicks = 65;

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
// The module's notifications: the skill-list request (also sent by other
// modules), the upgrade, the three replies' reports and a cell's press.
inline constexpr const char* kModule93RequestNote = "Module93Note.Request";
inline constexpr const char* kModule93UpgradeNote = "Module93Note.Upgrade";
inline constexpr const char* kModule93SkillListNote = "Module93Note.SkillList";
inline constexpr const char* kModule93SlotsNote = "Module93Note.Slots";
inline constexpr const char* kModule93SkillLevelNote = "Module93Note.SkillLevel";
inline constexpr const char* kModule93SkillSelectedNote = "Module93Note.SkillSelected";
inline constexpr int32_t kModule93SkillsCommand = 10400701;
// Row keys of the configuration table: the level list, the range, the name
// and description, the minimum level; the list of a kind's skills at
// prefix + kind + suffix; a range is counted in grid units.
inline constexpr const char* kModule93LevelListKey = "levels";
inline constexpr const char* kModule93CostPrefix = "cost.";
inline constexpr const char* kModule93RangeKey = "range";
inline constexpr const char* kModule93NameSuffix = ".name";
inline constexpr const char* kModule93DescSuffix = ".desc";
inline constexpr const char* kModule93NeedLevelSuffix = ".need_level";
inline constexpr const char* kModule93KindListPrefix = "kind";
inline constexpr const char* kModule93KindListSuffix = ".skills";
inline constexpr int32_t kModule93GridUnit = 30;
// The mode text under which the new-skill popup and the target button rest.
inline constexpr const char* kModule93QuietModeText = "review";
// The new-skill popup: sprites, the effect, the delayed calls.
inline constexpr const char* kModule93PopupBackSprite = "dev_backdrop";
inline constexpr const char* kModule93PopupFrameSprite = "dev_window_frame";
inline constexpr const char* kModule93PopupEffect = "skill_learned";
inline constexpr const char* kModule93PopupEffectFolder = "effect";
inline constexpr const char* kModule93WidenMethod = "WidenTouch";
inline constexpr const char* kModule93PollMethod = "PollArrival";
inline constexpr const char* kModule93RefreshBarMethod = "RefreshMainBar";
inline constexpr const char* kModule93CloseMethod = "Close";
inline constexpr const char* kModule93PopupName = "Module93NewSkillPopup";
// The target cycle button: its sprite and the target-changed notification.
inline constexpr const char* kTargetCycleSprite = "dev_target_cycle";
inline constexpr const char* kTargetChangedNote = "TargetCycle.TargetChanged";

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
// The quest guides: their maps, passages, effects (in the guide's effect
// folder), the marker of quest 03 (its texture and its object's name), the
// window quest 03 closes, the sprites of quest 49's panel and quest 56's
// arrow, the notification of quest 56's highlighted target.
inline constexpr const char* kGuideQuest49MapId = "10200";
inline constexpr const char* kGuideQuest56MapId = "10300";
inline constexpr const char* kGuideQuest03Passage = "quest03";
inline constexpr const char* kGuideQuest04Passage = "quest04";
inline constexpr const char* kGuideQuest10Passage = "quest10";
inline constexpr const char* kGuideQuest49PassageA = "quest49a";
inline constexpr const char* kGuideQuest49PassageB = "quest49b";
inline constexpr const char* kGuideQuest49PassageC = "quest49c";
inline constexpr const char* kGuideEffectFolder = "guidefx";
inline constexpr const char* kGuideQuest03Marker = "guide_quest03_marker";
inline constexpr const char* kGuideQuest03MarkerName = "GuideQuest03Marker";
inline constexpr const char* kGuideQuest03SceneEffect = "guide_quest03_scene";
inline constexpr const char* kGuideQuest04CharacterEffect = "guide_quest04_character";
inline constexpr const char* kGuideQuest04ScreenEffect = "guide_quest04_screen";
inline constexpr const char* kGuideQuest03ClosedWindow = "Module94Window";
inline constexpr const char* kGuideModule82IconSprite = "dev_badge";
inline constexpr const char* kGuideArrowSprite = "dev_arrow";
inline constexpr const char* kGuideTargetHighlightNote = "Guide.TargetHighlight";
// The model scenes of the introductory story: the model, the panel
// scene's passage, the notification of the scene's end.
inline constexpr const char* kGuideCutsceneModel = "guide_cutscene";
inline constexpr const char* kGuideModelSceneEndedNote = "Guide.ModelSceneEnded";
// The story's map tiles: their download folder, file names (prefix,
// separator, the two states' suffixes), the path marker before the name,
// the marker of the first state's tiles, the tiles' shader.
inline constexpr const char* kGuideTileFolder = "maptile";
inline constexpr const char* kGuideTilePrefix = "tile";
inline constexpr const char* kGuideTileSeparator = "_";
inline constexpr const char* kGuideTileSuffixA = "a.jpg";
inline constexpr const char* kGuideTileSuffixB = "b.jpg";
inline constexpr const char* kGuideTileNameMarker = "/t";
inline constexpr const char* kGuideShownTileMarker = "a.jpg";
inline constexpr const char* kGuideTileShader = "Unlit/Texture";
// The feature panel's highlight effects and the blocker's object; the
// guide overlay's prefab, anchor and image host.
inline constexpr const char* kGuidePanelEffectC = "guide_panel_fx_c";
inline constexpr const char* kGuidePanelEffectE = "guide_panel_fx_e";
inline constexpr const char* kGuideOpenFeaturePanel = "OpenFeaturePanel";
inline constexpr const char* kGuideOverlayPrefab = "guide_overlay";
inline constexpr const char* kGuideOverlayAnchor = "GuideOverlayAnchor";
inline constexpr const char* kGuideOverlayHost = "GuideOverlayHost";
// The actor card: the name-table keys of its texts by type, the player
// kind text, the items' models and texts by type, the clips, the part held
// at its offset.
inline constexpr const char* kGuideCardTextKey1 = "guide.card.1";
inline constexpr const char* kGuideCardTextKey2 = "guide.card.2";
inline constexpr const char* kGuidePlayerKindText = "player";
inline constexpr const char* kGuideCardItemModelA1 = "card_weapon_1";
inline constexpr const char* kGuideCardItemTextA1 = "card_weapon_text_1";
inline constexpr const char* kGuideCardItemModelB1 = "card_armour_1";
inline constexpr const char* kGuideCardItemTextB1 = "card_armour_text_1";
inline constexpr const char* kGuideCardItemModelA2 = "card_weapon_2";
inline constexpr const char* kGuideCardItemTextA2 = "card_weapon_text_2";
inline constexpr const char* kGuideCardItemModelB2 = "card_armour_2";
inline constexpr const char* kGuideCardItemTextB2 = "card_armour_text_2";
inline constexpr const char* kGuideCardClip1 = "card_show_1";
inline constexpr const char* kGuideCardClip2 = "card_show_2";
inline constexpr const char* kGuideCardPart = "card_part";
// The drop reward show: the seven rewards (icon sprite, count), its effect,
// the overhead anchor, the count sign, the digits, the rise's completion
// message.
inline constexpr const char* kGuideRewardEntry1 = "dev_icon_gold,200";
inline constexpr const char* kGuideRewardEntry2 = "dev_icon_gem,10";
inline constexpr const char* kGuideRewardEntry3 = "dev_icon_potion,5";
inline constexpr const char* kGuideRewardEntry4 = "dev_icon_gold,3";
inline constexpr const char* kGuideRewardEntry5 = "dev_icon_gem,1";
inline constexpr const char* kGuideRewardEntry6 = "dev_icon_potion,1";
inline constexpr const char* kGuideRewardEntry7 = "dev_icon_gold,500";
inline constexpr const char* kGuideDropRewardAsset = "guide_drop_reward";
inline constexpr const char* kGuideOverheadAnchor = "head";
inline constexpr const char* kGuideCountSignSprite = "num_yellow_x";
inline constexpr const char* kGuideDigitPrefix = "num_yellow_";
inline constexpr const char* kGuideDigitZero = "0";
inline constexpr const char* kGuideRewardRiseDone = "OnRewardRiseDone";
// The character showcase: the models and effects by character type, the
// players' model bundle prefix, the effects' folder, the passage and the
// popup at its end.
inline constexpr const char* kGuideShowcaseModel1 = "guide_showcase_1";
inline constexpr const char* kGuideShowcaseModel2 = "guide_showcase_2";
inline constexpr const char* kGuideShowcaseModel3 = "guide_showcase_3";
inline constexpr const char* kGuideShowcaseEffect1 = "guide_showcase_fx_1";
inline constexpr const char* kGuideShowcaseEffect2 = "guide_showcase_fx_2";
inline constexpr const char* kGuideShowcaseEffect3 = "guide_showcase_fx_3";
inline constexpr const char* kGuidePlayerModelPrefix = "guide_showcase_";
inline constexpr const char* kGuideShowcasePassage = "intro_showcase";
inline constexpr const char* kGuideShowcasePopup = "showcase";

// ---------------------------------------------------------------- Module08
// The replies without payload: the status poll stopped, the list window
// toggled, the event ended.
inline constexpr int32_t kModule08PollStoppedReplyId = 10400806;
inline constexpr int32_t kModule08ListToggleReplyId = 10400807;
inline constexpr int32_t kModule08EndedReplyId = 10400808;
// The requests without body: join, leave, status, action.
inline constexpr int32_t kModule08JoinCommand = 10400801;
inline constexpr int32_t kModule08LeaveCommand = 10400802;
inline constexpr int32_t kModule08StatusCommand = 10400804;
inline constexpr int32_t kModule08ActionCommand = 10400805;
// The map the event runs on (its result toggles the list window there).
inline constexpr int32_t kModule08EventMapId = 40003;
// The configuration table (named as Module42's window) and its paths: the
// opening notice text and the score that fills a bar.
inline constexpr const char* kModule08ConfigTable = "Module42Window";
inline constexpr const char* kModule08ConfigRow = "module08";
inline constexpr const char* kModule08NoticePath = "notice";
inline constexpr const char* kModule08MaxScorePath = "max_score";
inline constexpr const char* kModule08ProxyName = "Module08Proxy";
inline constexpr const char* kModule08MediatorName = "Module08Mediator";
// The registry name of the list window, and of Module42's window it closes.
inline constexpr const char* kModule08ListWindowName = "Module08Window";
inline constexpr const char* kModule08Module42Window = "Module42Window";
// The key of the entry list in a list body (as other modules' list windows use it).
inline constexpr const char* kModule08ListKey = "list";
// The info panel's layout key.
inline constexpr const char* kModule08LayoutKey = "module08";
// Texts: the join notices (kinds 1-4), the state notices (kinds 2 and 1),
// the text notice, the time-left line, the three column titles of the info
// panel and its own-row title, the two group names, the four column titles
// of the list window.
inline constexpr const char* kModule08TextJoinWait = "module08.join_wait";
inline constexpr const char* kModule08TextJoinFull = "module08.join_full";
inline constexpr const char* kModule08TextJoinClosed = "module08.join_closed";
inline constexpr const char* kModule08TextJoinLevel = "module08.join_level";
inline constexpr const char* kModule08TextStateA = "module08.state_a";
inline constexpr const char* kModule08TextStateB = "module08.state_b";
inline constexpr const char* kModule08TextNotice = "module08.notice";
inline constexpr const char* kModule08TextTimeLeft = "module08.time_left";
inline constexpr const char* kModule08TextTitleRank = "module08.title_rank";
inline constexpr const char* kModule08TextTitleName = "module08.title_name";
inline constexpr const char* kModule08TextTitleScore = "module08.title_score";
inline constexpr const char* kModule08TextOwnRow = "module08.own_row";
inline constexpr const char* kModule08TextGroupA = "module08.group_a";
inline constexpr const char* kModule08TextGroupB = "module08.group_b";
inline constexpr const char* kModule08TextListRank = "module08.list_rank";
inline constexpr const char* kModule08TextListName = "module08.list_name";
inline constexpr const char* kModule08TextListScore = "module08.list_score";
inline constexpr const char* kModule08TextListThird = "module08.list_third";
// Colour codes of the score bar's two labels and their end.
inline constexpr const char* kModule08LeftColour = "[60c0ff]";
inline constexpr const char* kModule08RightColour = "[ff6060]";
inline constexpr const char* kModule08ColourEnd = "[-]";
// Sprites of the development skin and the module's picture bundle.
inline constexpr const char* kModule08HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule08PanelSprite = "dev_panel";
inline constexpr const char* kModule08RowAreaSprite = "dev_menu_bg";
inline constexpr const char* kModule08LineSprite = "dev_bar_bg";
inline constexpr const char* kModule08BackgroundSprite = "dev_backdrop";
inline constexpr const char* kModule08CornerSprite = "dev_close";
inline constexpr const char* kModule08ToggleSprite = "dev_button_normal";
inline constexpr const char* kModule08FrameSprite = "dev_notice_frame";
inline constexpr const char* kModule08GroupIconA = "dev_kind_1";
inline constexpr const char* kModule08GroupIconB = "dev_kind_2";
inline constexpr const char* kModule08BarFrameSprite = "dev_bar_bg";
inline constexpr const char* kModule08LeftBarSprite = "dev_bar_fill";
inline constexpr const char* kModule08RightBarSprite = "dev_bar_fill";
inline constexpr const char* kModule08BundleFolder = "module08";
inline constexpr const char* kModule08BundleName = "module08";
inline constexpr const char* kModule08UiFolder = "ui";
inline constexpr const char* kModule08BarPicture = "bar";
// The announcement pictures (also the names of their sounds), by announcement number.
inline constexpr const char* kModule08Announcement1 = "announce_1";
inline constexpr const char* kModule08Announcement2 = "announce_2";
inline constexpr const char* kModule08Announcement3 = "announce_3";
inline constexpr const char* kModule08Announcement4 = "announce_4";
inline constexpr const char* kModule08Announcement5 = "announce_5";
inline constexpr const char* kModule08Announcement6 = "announce_6";
// The HUD's announcement timer channel.
inline constexpr const char* kModule08AnnouncementTimer = "Module08Announcement";
// Object names.
inline constexpr const char* kModule08InfoPanelName = "Module08InfoPanel";
inline constexpr const char* kModule08InfoGridName = "Module08ScoreList";
inline constexpr const char* kModule08OwnTitleName = "OwnRowTitle";
inline constexpr const char* kModule08OwnFourthName = "OwnRowFourth";
inline constexpr const char* kModule08CellFourthName = "Fourth";
inline constexpr const char* kModule08HudName = "Module08ScoreHud";
inline constexpr const char* kModule08LeftBarName = "LeftBar";
inline constexpr const char* kModule08RightBarName = "RightBar";
inline constexpr const char* kModule08ListGridName = "Module08RankList";

// ---------------------------------------------------------------- Module09
// The requests without body: the state, the action, the records, the window
// opened and closed.
inline constexpr int32_t kModule09StateCommand = 10100801;
inline constexpr int32_t kModule09ActionCommand = 10100803;
inline constexpr int32_t kModule09RecordsCommand = 10100807;
inline constexpr int32_t kModule09OpenedCommand = 10100808;
inline constexpr int32_t kModule09ClosedCommand = 10100809;
inline constexpr const char* kModule09ProxyName = "Module09Proxy";
inline constexpr const char* kModule09MediatorName = "Module09Mediator";
// The records window (Module08's two-page window that Module09 fills).
inline constexpr const char* kModule09RecordsWindowName = "Module08TabbedWindow";
inline constexpr const char* kModule09RecordPageName = "RecordPage";
inline constexpr const char* kModule09LogPageName = "LogPage";
inline constexpr const char* kModule09RecordGridName = "RecordList";
inline constexpr const char* kModule09LogLabelName = "LogText";
// The two sortable titles' object names (their sort keys).
inline constexpr const char* kModule09SortKeyA = "SortByA";
inline constexpr const char* kModule09SortKeyB = "SortByB";
// Sprites of the development skin.
inline constexpr const char* kModule09HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule09RowSprite = "dev_list_row";
inline constexpr const char* kModule09SelectSprite = "dev_button_normal";
inline constexpr const char* kModule09LogBackSprite = "dev_menu_bg";
// Colour codes of the records: around a sortable title, around an age, the
// name parts (open, separator, close) and the line break.
inline constexpr const char* kModule09TitleOpen = "[ffd060]";
inline constexpr const char* kModule09TitleClose = "[-]";
inline constexpr const char* kModule09AgeOpen = "[a0a0a0]";
inline constexpr const char* kModule09AgeClose = "[-] ";
inline constexpr const char* kModule09NameOpen = "[";
inline constexpr const char* kModule09NameSeparator = "]";
inline constexpr const char* kModule09NameClose = "[-]";
inline constexpr const char* kModule09LineBreak = "\n";
inline constexpr const char* kModule09CountSeparator = " x";

// Module09's window (its registry row: Module08's second window) and its
// two grids, the item panel's pages and cells.
inline constexpr const char* kModule09WindowName = "Module08SecondWindow";
inline constexpr const char* kModule09ItemPanelName = "Module09ItemPanel";
inline constexpr const char* kModule09JumpListName = "Module09JumpList";
inline constexpr const char* kModule09PanelGridName = "Module09Grid";
inline constexpr const char* kModule09InnerPanelName = "Module09InnerPanel";
inline constexpr const char* kModule09IconPrefix = "Module09Item";
inline constexpr const char* kModule09SlotPrefix = "Module09Slot";
inline constexpr const char* kModule09SlotSprite = "dev_check_off";
inline constexpr const char* kModule09SlotOpenSprite = "dev_list_row";
inline constexpr const char* kModule09BackgroundSprite = "dev_window_frame";
inline constexpr const char* kModule09BusyText = "module09.busy";

// ---------------------------------------------------------------- the model viewer
// The state request and the action; the replies without payload: the
// action done and the acknowledgement.
inline constexpr int32_t kModelViewerStateCommand = 11401801;
inline constexpr int32_t kModelViewerActionCommand = 11401802;
inline constexpr int32_t kModelViewerActionReplyId = 11401802;
inline constexpr int32_t kModelViewerAcknowledgeReplyId = 11401803;
inline constexpr const char* kModelViewerProxyName = "ModelViewerProxy";
inline constexpr const char* kModelViewerMediatorName = "ModelViewerMediator";
inline constexpr const char* kModelViewerWindowName = "ModelViewerWindow";
// The state table's keys.
inline constexpr const char* kModelViewerRecordKey = "record";
inline constexpr const char* kModelViewerFlagKey = "flag";
inline constexpr const char* kModelViewerEntriesKey = "entries";
// Assets: the class model bundle pattern ({1}: the class), the model names
// by class, the attachments by class, the backdrop and its hidden parts,
// the window's effect, the cells' highlight effect and the picture.
inline constexpr const char* kModelViewerModelPattern = "role{1}_body";
inline constexpr const char* kModelViewerModel1 = "role1_body";
inline constexpr const char* kModelViewerModel2 = "role2_body";
inline constexpr const char* kModelViewerModel3 = "role3_body";
inline constexpr const char* kModelViewerAttachment1 = "role1_sword";
inline constexpr const char* kModelViewerAttachment2 = "role2_sword";
inline constexpr const char* kModelViewerAttachment3 = "role3_sword";
// The attachment bundles' asset.
inline constexpr const char* kModelViewerAttachmentAsset = "weapon_sword";
inline constexpr const char* kModelViewerBackdrop = "ground";
inline constexpr const char* kModelViewerHidden1 = "Light";
inline constexpr const char* kModelViewerHidden2 = "Camera";
inline constexpr const char* kModelViewerHidden3 = "Shadow";
inline constexpr const char* kModelViewerModelFolder = "model";
inline constexpr const char* kModelViewerEffect = "9001";
inline constexpr const char* kModelViewerHighlight = "item_glow";
inline constexpr const char* kModelViewerEffectFolder = "effect";
inline constexpr const char* kModelViewerPicture = "modelviewer_bg";
inline constexpr const char* kModelViewerPictureFolder = "modelviewer";
inline constexpr const char* kModelViewerUiFolder = "ui";
// Object names and the sprites of the development skin.
inline constexpr const char* kModelViewerPickName = "ModelViewerPick";
inline constexpr const char* kModelViewerBackdropName = "ModelViewerBackdrop";
inline constexpr const char* kModelViewerGridName = "ModelViewerGrid";
inline constexpr const char* kModelViewerCellPrefix = "ModelViewerCell";
inline constexpr const char* kModelViewerCloseName = "ModelViewerClose";
inline constexpr const char* kModelViewerActionName = "ModelViewerAction";
inline constexpr const char* kModelViewerJumpName = "ModelViewerJump";
inline constexpr const char* kModelViewerButtonSprite = "dev_button_normal";
inline constexpr const char* kModelViewerButtonPressed = "dev_button_pressed";
inline constexpr const char* kModelViewerCloseSprite = "dev_close";
inline constexpr const char* kModelViewerGroundSprite = "dev_panel";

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

// ---------------------------------------------------------------- Module13
// The state request; the reply of the upgrade and claim requests (a frame of
// the upgrade request's id whose payload is not read).
inline constexpr int32_t kModule13InfoCommand = 11403101;
inline constexpr int32_t kModule13ActionDoneReplyId = 920;
// Registry names (the reward list is the module's second window), mediators
// and the node window's object.
inline constexpr const char* kModule13WindowName = "Module13Window";
inline constexpr const char* kModule13MediatorName = "Module13Mediator";
inline constexpr const char* kModule13RewardListWindowName = "Module13SecondWindow";
inline constexpr const char* kModule13RewardListMediatorName = "Module13RewardListMediator";
inline constexpr const char* kModule13NodeWindowName = "Module13NodeWindow";
// The main table (also the art folder of the module's sprites), the reward
// rule table it shares with Module12, the second art folder (Module12's
// panels use it too) and the common sprite suffix.
inline constexpr const char* kModule13Table = "module13";
inline constexpr const char* kModule13FrameFolder = "module12";
inline constexpr const char* kModule13SpriteSuffix = "ui";
// Paths of the main table: "step.<n>.item", "step.<n>.key" (the currency),
// "stat.<n>.key", "stat.<n>.value", "<chapter>.path", "<chapter>.point.<d>".
inline constexpr const char* kModule13StepPrefix = "step.";
inline constexpr const char* kModule13StatPrefix = "stat.";
inline constexpr const char* kModule13ItemCountSuffix = ".item";
inline constexpr const char* kModule13KeySuffix = ".key";
inline constexpr const char* kModule13ValueSuffix = ".value";
inline constexpr const char* kModule13LastLevelKey = "lastLevel";
inline constexpr const char* kModule13ChapterPathSuffix = ".path";
inline constexpr const char* kModule13PointInfix = ".point.";
// The two line formats of a reward description (the rule table's paths are
// Module12's, below).
inline constexpr const char* kModule13CurrentLineFormat = "{0}";
inline constexpr const char* kModule13NextLineFormat = "[00ff00]{0}[-]";
// The step cost item and the node cost item.
inline constexpr const char* kModule13StepCostItem = "200004";
inline constexpr const char* kModule13NodeCostItem = "200005";
// The stage path: marker sprites, the end marker's name parts (the nodes
// use the number prefix and the unreached suffix too), the chapter picture.
inline constexpr const char* kModule13FutureStepSprite = "dev_check_off";
inline constexpr const char* kModule13DoneStepSprite = "dev_check_on";
inline constexpr const char* kModule13CurrentStepSprite = "dev_prompt_mark";
inline constexpr const char* kModule13EndMarkerSprite = "dev_badge";
inline constexpr const char* kModule13GlowSprite = "dev_reveal";
inline constexpr const char* kModule13NumberPrefix = "num_";
inline constexpr const char* kModule13EndInfix = "_end";
inline constexpr const char* kModule13UnreachedSuffix = "_off";
inline constexpr const char* kModule13PicturePrefix = "module13/chapter";
inline constexpr const char* kModule13PictureSuffix = ".png";
// The reward nodes' and the node window's pictures.
inline constexpr const char* kModule13RewardPictureSuffix = "_reward";
inline constexpr const char* kModule13LockedPrefix = "locked_";
inline constexpr const char* kModule13NodeBaseSprite = "node_base";
inline constexpr const char* kModule13BadgeSprite = "dev_badge";
inline constexpr const char* kModule13BadgeName = "Module13Badge";
inline constexpr int32_t kModule13BadgeIdBase = 1051;
// The main window: arrows (their object names are their sprite names),
// object names, pictures.
inline constexpr const char* kModule13LeftArrowSprite = "dev_cap_left";
inline constexpr const char* kModule13RightArrowSprite = "dev_cap_right";
inline constexpr const char* kModule13ArrowStyle = "dev_arrow";
inline constexpr const char* kModule13InfoPanelName = "Module13InfoPanel";
inline constexpr const char* kModule13StagePathName = "Module13StagePath";
inline constexpr const char* kModule13BackdropPicture = "module13/backdrop.png";
inline constexpr const char* kModule13BackgroundArt = "background";
inline constexpr const char* kModule13PanelBackdrop = "panel_backdrop";
inline constexpr const char* kModule13TitleFrame = "title_frame";
inline constexpr const char* kModule13ChapterTitlePrefix = "chapter_title_";
inline constexpr const char* kModule13NodeBar = "node_bar";
inline constexpr const char* kModule13DigitFrame = "digit_frame";
// The info panel: frame sprites, sprites, object names, the tip key, the
// text keys of the upgrade button and the toggle, texts.
inline constexpr const char* kModule13HeaderFrame = "header";
inline constexpr const char* kModule13BarSprite = "dev_bar_bg";
inline constexpr const char* kModule13BarFrame = "bar_frame";
inline constexpr const char* kModule13MarkerSprite = "dev_arrow";
inline constexpr const char* kModule13EmptyPipSprite = "dev_page_dot";
inline constexpr const char* kModule13FullPipSprite = "dev_page_dot_on";
inline constexpr const char* kModule13PipPrefix = "Module13Pip";
inline constexpr const char* kModule13ScoreLabelName = "Module13Score";
inline constexpr const char* kModule13StatsLabelName = "Module13Stats";
inline constexpr const char* kModule13GainLabelName = "Module13Gain";
inline constexpr const char* kModule13UpgradeButtonName = "Module13Upgrade";
inline constexpr const char* kModule13ToggleName = "Module13AutoBuy";
inline constexpr const char* kModule13EffectFolder = "effect";
inline constexpr const char* kModule13EffectName = "module13_levelup";
inline constexpr const char* kModule13TipKey = "module13.topup";
inline constexpr const char* kModule13TextUpgrade = "module13.upgrade";
inline constexpr const char* kModule13TextAutoBuy = "module13.autobuy";
inline constexpr const char* kModule13TextGainPrefix = "module13.gain";
inline constexpr const char* kModule13TextSeparator = "module13.separator";
inline constexpr const char* kModule13TextLineBreak = "module13.linebreak";
inline constexpr const char* kModule13TextClosing = "module13.closing";
inline constexpr const char* kModule13TextBarCaption = "module13.bar";
// The node window: sprites, object names, texts.
inline constexpr const char* kModule13NodeFrameSprite = "dev_window_frame";
inline constexpr const char* kModule13NodeTitleSprite = "dev_title_bar";
inline constexpr const char* kModule13NodeBackSprite = "dev_panel";
inline constexpr const char* kModule13NodeBoxSprite = "dev_list_row";
inline constexpr const char* kModule13NodeStripSprite = "dev_header_strip";
inline constexpr const char* kModule13NodeIconSprite = "node_icon";
inline constexpr const char* kModule13ClaimSprite = "dev_button_normal";
inline constexpr const char* kModule13CurrentLevelName = "Module13CurrentLevel";
inline constexpr const char* kModule13NextLevelName = "Module13NextLevel";
inline constexpr const char* kModule13CostLabelName = "Module13Cost";
inline constexpr const char* kModule13CurrentTextName = "Module13CurrentText";
inline constexpr const char* kModule13NextTextName = "Module13NextText";
inline constexpr const char* kModule13TextNodeTitle = "module13.node_title";
inline constexpr const char* kModule13TextLevelPrefix = "module13.level_prefix";
inline constexpr const char* kModule13TextMaxed = "module13.maxed";
// The reward list window: its table (the main table's "ids", "<id>.count"
// and "<id>.state"), sprites and names.
inline constexpr const char* kModule13RewardTable = "module13";
inline constexpr const char* kModule13RewardIdsKey = "ids";
inline constexpr const char* kModule13RewardValue4Suffix = ".state";
inline constexpr const char* kModule13RewardValue1Suffix = ".count";
inline constexpr const char* kModule13RewardFrameSprite = "dev_window_frame";
inline constexpr const char* kModule13RewardTitleSprite = "dev_title_bar";
inline constexpr const char* kModule13RewardBackSprite = "dev_panel";
inline constexpr const char* kModule13RewardListName = "Module13RewardList";

// ---------------------------------------------------------------- Module14
// The hub data and item list requests; the answer to Msg0911 (a frame of its
// id whose payload is not read).
inline constexpr int32_t kModule14HubCommand = 10403001;
inline constexpr int32_t kModule14ItemListCommand = 11403002;
inline constexpr int32_t kModule14SendResultReplyId = 911;
// Registry names (the board window is the module's second window, the item
// windows its third and fourth; the main window's name also names its
// bundle) and mediators.
inline constexpr const char* kModule14WindowName = "Module14Window";
inline constexpr const char* kModule14BoardWindowName = "Module14SecondWindow";
inline constexpr const char* kModule14ItemWindowAName = "Module14ThirdWindow";
inline constexpr const char* kModule14ItemWindowBName = "Module14FourthWindow";
inline constexpr const char* kModule14BoardMediatorName = "Module14BoardMediator";
inline constexpr const char* kModule14ItemMediatorAName = "Module14ItemMediatorA";
inline constexpr const char* kModule14ItemMediatorBName = "Module14ItemMediatorB";
// The main window: the bundle folder, the substring cut from the mapped
// path, the background picture and its object, the five buttons' sprites
// (also their object names), the help text's two ends.
inline constexpr const char* kModule14UiFolder = "ui";
inline constexpr const char* kModule14RemovedPathPart = "/ui/ui";
inline constexpr const char* kModule14BackgroundPicture = "module14/background.png";
inline constexpr const char* kModule14BackgroundName = "Module14Background";
inline constexpr const char* kModule14HelpSprite = "module14_help";
inline constexpr const char* kModule14RewardSprite = "module14_reward";
inline constexpr const char* kModule14HubSprite = "module14_hub";
inline constexpr const char* kModule14ItemSprite = "module14_item";
inline constexpr const char* kModule14BoardSprite = "module14_board";
inline constexpr const char* kModule14HelpLead = "[ffe080]";
inline constexpr const char* kModule14HelpTrail = "[-]";
// The board window: column titles, tab captions, page object names, the
// header and separator sprites, the title label prefix, the row's label
// names and the thousands format.
inline constexpr const char* kModule14TextTitleA = "module14.title_rank";
inline constexpr const char* kModule14TextTitleB = "module14.title_name";
inline constexpr const char* kModule14TextTitleC = "module14.title_value";
inline constexpr const char* kModule14TextTitleD = "module14.title_level";
inline constexpr const char* kModule14TextTitleBoard1 = "module14.title_board1";
inline constexpr const char* kModule14TextTitleBoard2 = "module14.title_board2";
inline constexpr const char* kModule14TextCaptionBoard1 = "module14.caption_board1";
inline constexpr const char* kModule14TextCaptionBoard2 = "module14.caption_board2";
inline constexpr const char* kModule14TextThousands = "module14.thousands";
inline constexpr const char* kModule14BoardPageAName = "Module14BoardA";
inline constexpr const char* kModule14BoardPageBName = "Module14BoardB";
inline constexpr const char* kModule14HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule14SeparatorSprite = "dev_bar_bg";
inline constexpr const char* kModule14TitlePrefix = "Module14Title";
inline constexpr const char* kModule14BoardListName = "Module14Board";
inline constexpr const char* kModule14RowFirstName = "Module14RowFirst";
inline constexpr const char* kModule14RowNameName = "Module14RowName";
inline constexpr const char* kModule14RowValueName = "Module14RowValue";
inline constexpr const char* kModule14RowFourthName = "Module14RowFourth";
inline constexpr const char* kModule14RowFifthName = "Module14RowFifth";
// The item windows: the two currency prefixes, the cell's sprite and
// object names.
inline constexpr const char* kModule14TextPrefixA = "module14.prefix_a";
inline constexpr const char* kModule14TextPrefixB = "module14.prefix_b";
inline constexpr const char* kModule14ItemListName = "Module14Items";
inline constexpr const char* kModule14CellBackSprite = "dev_list_row";
inline constexpr const char* kModule14CellBackName = "Module14CellBack";
inline constexpr const char* kModule14CellNameName = "Module14CellName";
inline constexpr const char* kModule14CellIconName = "Module14CellIcon";
inline constexpr const char* kModule14CellPriceName = "Module14CellPrice";
inline constexpr const char* kModule14CellStockName = "Module14CellStock";
// ---------------------------------------------------------------- Module21
// The state request (a command request), the ids of the two replies without
// payload (the first re-requests the state, opens the main window and closes
// the item-list window; the second re-requests the state), window and
// mediator names.
inline constexpr int32_t kModule21StateCommand = 11400414;
inline constexpr int32_t kModule21ReopenReplyId = 11400858;
inline constexpr int32_t kModule21RefreshReplyId = 11400860;
inline constexpr const char* kModule21WindowName = "Module21Window";
inline constexpr const char* kModule21ProxyName = "Module21Proxy";
inline constexpr const char* kModule21MediatorName = "Module21Mediator";
// The top-up window: its registry name (many features open it), mediator,
// the two product tables (the first for the listed platforms) and their row
// keys, the notifications it shares with Module25 and Module98, the
// privileges window (Module98's) and its sprites and texts.
// The main window: its object names, the slot pictures' prefix and
// sprites, the model's bundle folder, configuration key suffixes, mount
// points, the animator parameter, the special model ids and the texts of
// the help popup; the item-list window's extra view notification.
inline constexpr const char* kModule21ShortcutName = "Module21Shortcut";
inline constexpr const char* kModule21OpenSecondButton = "Module21OpenSecond";
inline constexpr const char* kModule21OpenViewButton = "Module21OpenView";
inline constexpr const char* kModule21HelpLabel = "Module21Help";
inline constexpr const char* kModule21SlotPrefix = "Module21Slot";
inline constexpr const char* kModule21SlotPlaceholderSprite = "dev_option";
inline constexpr const char* kModule21SlotFrameSprite = "dev_check_off";
inline constexpr const char* kModule21PanelSprite = "dev_panel";
inline constexpr const char* kModule21InnerSprite = "dev_list_row";
inline constexpr const char* kModule21TitleSprite = "dev_title_bar";
inline constexpr const char* kModule21LineSprite = "dev_bar_bg";
inline constexpr const char* kModule21ModelName = "Module21Model";
inline constexpr const char* kModule21ModelFolder = "model";
inline constexpr const char* kModule21AnimParam = "stage";
inline constexpr const char* kModule21ModelPosX = ".posX";
inline constexpr const char* kModule21ModelPosY = ".posY";
inline constexpr const char* kModule21ModelPosZ = ".posZ";
inline constexpr const char* kModule21ModelRotX = ".rotX";
inline constexpr const char* kModule21ModelRotY = ".rotY";
inline constexpr const char* kModule21ModelRotZ = ".rotZ";
inline constexpr const char* kModule21ModelAttach = ".attach";
inline constexpr const char* kModule21ModelAttachFull = ".attachFull";
inline constexpr const char* kModule21ModelShow = ".show";
inline constexpr const char* kModule21ModelAnim = ".anim";
inline constexpr const char* kModule21AttachPrefix = "attach_";
inline constexpr const char* kModule21AttachFolder = "effect";
inline constexpr const char* kModule21MountRootPath = "root/";
inline constexpr const char* kModule21MountRootName = "root";
inline constexpr const char* kModule21HelpPrefix = "";
inline constexpr const char* kModule21HelpMiddle = "\n";
inline constexpr const char* kModule21ItemSourceWindow = "Module42Window";
inline constexpr int32_t kModule21LargeModelFrom = 600000011;
inline constexpr int32_t kModule21ModelBase = 600000000;
inline constexpr const char* kModule21PayWindowName = "Module21PayWindow";
inline constexpr const char* kModule21PayMediatorName = "Module21PayMediator";
inline constexpr const char* kModule21ProductTableA = "module21_products_a";
inline constexpr const char* kModule21ProductTableB = "module21_products_b";
inline constexpr const char* kModule21ProductPayKey = "pay";
inline constexpr const char* kModule21ProductShownKey = "shown";
inline constexpr const char* kModule21ProductNumberKey = "number";
inline constexpr const char* kModule25Request0101Note = "Module25Note.Request0101";
inline constexpr const char* kModule25Got0722Note = "Module25Note.Got0722";
inline constexpr const char* kModule98StartPaymentNote = "Module98Note.StartPayment";
inline constexpr const char* kModule98Request0804Note = "Module98Note.Request0804";
inline constexpr const char* kLevelRecordChangedNote = "LevelRecordChanged";
inline constexpr const char* kPrivilegesWindowName = "Module98Window";
inline constexpr const char* kModule21PayHeaderSprite = "dev_header_strip";
inline constexpr const char* kModule21PayBackgroundSprite = "dev_panel";
inline constexpr const char* kModule21PayIconSprite = "dev_icon_gem";
inline constexpr const char* kModule21PayTagSprite = "dev_badge";
inline constexpr const char* kModule21PayCellSprite = "dev_option";
inline constexpr const char* kModule21PayLevelPanelSprite = "dev_list_row";
inline constexpr const char* kModule21PayAtlasA = "pay_atlas_a";
inline constexpr const char* kModule21PayAtlasB = "pay_atlas_b";
inline constexpr const char* kModule21ProductDigits = "num_yellow_";
inline constexpr const char* kModule21LevelDigitPrefix = "num_yellow_";
inline constexpr const char* kModule21LevelDigitTop = "num_yellow_1";
inline constexpr const char* kModule21LevelDigitZero = "num_yellow_0";
inline constexpr const char* kModule21ProgressSeparator = "/";
inline constexpr const char* kModule21ProductViewName = "ProductView";
// Module21's detail bodies in the item windows: body names, object names, sprites.
inline constexpr const char* kModule21ItemDetailPanelName = "Module21ItemDetailPanel";
inline constexpr const char* kModule21MainScreenDetailPanelName = "Module21MainScreenDetailPanel";
inline constexpr const char* kModule21DetailTitleBar = "DetailTitleBar";
inline constexpr const char* kModule21DetailFrame = "DetailFrame";
inline constexpr const char* kModule21DetailTitle = "DetailTitle";
inline constexpr const char* kModule21DetailIcon = "DetailIcon";
inline constexpr const char* kModule21DetailLine1 = "DetailLine1";
inline constexpr const char* kModule21DetailLine2 = "DetailLine2";
inline constexpr const char* kModule21DetailLine3 = "DetailLine3";
inline constexpr const char* kModule21DetailBadge = "DetailBadge";
inline constexpr const char* kModule21DetailContent = "DetailContent";
inline constexpr const char* kModule21DetailSection1 = "DetailSection1";
inline constexpr const char* kModule21DetailSection2 = "DetailSection2";
inline constexpr const char* kModule21DetailSection3 = "DetailSection3";
inline constexpr const char* kModule21DetailSection4 = "DetailSection4";
inline constexpr const char* kModule21DetailSection5 = "DetailSection5";
inline constexpr const char* kModule21DetailSeparator1 = "DetailSeparator1";
inline constexpr const char* kModule21DetailSeparator2 = "DetailSeparator2";
inline constexpr const char* kModule21DetailSeparator3 = "DetailSeparator3";
inline constexpr const char* kModule21DetailSeparator4 = "DetailSeparator4";
inline constexpr const char* kModule21DetailSeparator5 = "DetailSeparator5";
inline constexpr const char* kModule21DetailArrowEnd = "DetailArrowEnd";
inline constexpr const char* kModule21DetailArrowTop = "DetailArrowTop";
inline constexpr const char* kModule21DetailFooter = "DetailFooter";
inline constexpr const char* kModule21DetailFooterIcon = "DetailFooterIcon";
inline constexpr const char* kModule21DetailTitleSprite = "dev_title_bar";
inline constexpr const char* kModule21DetailFrameSprite = "dev_list_row";
inline constexpr const char* kModule21DetailSeparatorSprite = "dev_bar_bg";
inline constexpr const char* kModule21DetailBadgeSprite = "dev_badge";
inline constexpr const char* kModule21DetailArrowSprite = "dev_arrow";
inline constexpr const char* kModule21DetailFooterSprite = "dev_icon_gold";
inline constexpr const char* kModule21DetailFooterPrefix = "currency_";

// ---------------------------------------------------------------- Module15
// The list request (a command request), window, proxy, mediator and grid
// names, the row sprite, the shared level texts (the two-number format and
// the suffix of one number), the reward cells' name prefix.
inline constexpr int32_t kModule15ListCommand = 11401451;
inline constexpr const char* kModule15WindowName = "Module15Window";
inline constexpr const char* kModule15ProxyName = "Module15Proxy";
inline constexpr const char* kModule15MediatorName = "Module15Mediator";
inline constexpr const char* kModule15GridName = "Module15Grid";
inline constexpr const char* kModule15RowSprite = "dev_list_row";
inline constexpr const char* kModule15RewardPrefix = "Reward";
inline constexpr const char* kLevelFormatKey = "level.two_numbers";
inline constexpr const char* kLevelSuffixKey = "level.suffix";

// ---------------------------------------------------------------- Module16
// The state and reward requests (command requests), window, proxy,
// mediator and grid names, the keys of the state table the main screen
// reads, sprites and text keys; the event channel scheduled calls run on
// (shared with other modules).
inline constexpr int32_t kModule16StateCommand = 11400119;
inline constexpr int32_t kModule16RewardsCommand = 11400117;
inline constexpr const char* kModule16WindowName = "Module16Window";
inline constexpr const char* kModule16ProxyName = "Module16Proxy";
inline constexpr const char* kModule16MediatorName = "Module16Mediator";
inline constexpr const char* kModule16GridName = "Module16Grid";
inline constexpr const char* kModule16StateClosed = "closed";
inline constexpr const char* kModule16StateBadge = "badge";
inline constexpr const char* kModule16PanelSprite = "dev_panel";
inline constexpr const char* kModule16BarSprite = "dev_header_strip";
inline constexpr const char* kModule16MarkerSprite = "dev_badge";
inline constexpr const char* kModule16TextInfo = "module16.info";
inline constexpr const char* kModule16TextClaim = "module16.claim";
inline constexpr const char* kModule16TextFirstButton = "module16.first_button";
inline constexpr const char* kModule16TextSecondButton = "module16.second_button";
inline constexpr const char* kModule16TextDone = "module16.done";
inline constexpr const char* kModule16TextVipFormat = "module16.vip_format";
inline constexpr const char* kModule16UnmetColour = "[ff6060]";
inline constexpr const char* kModule16MetColour = "[60ff60]";
inline constexpr const char* kDefaultChannelName = "main";

// ---------------------------------------------------------------- Module17
// The state and claim requests (command requests), window, proxy and
// mediator names, texts and colours of the progress line, sprites.
inline constexpr int32_t kModule17StateCommand = 11401806;
inline constexpr int32_t kModule17ClaimCommand = 11401807;
inline constexpr const char* kModule17WindowName = "Module17Window";
inline constexpr const char* kModule17ProxyName = "Module17Proxy";
inline constexpr const char* kModule17MediatorName = "Module17Mediator";
inline constexpr const char* kModule17ProgressPrefix = "module17.progress";
inline constexpr const char* kModule17FinishedCaption = "module17.finished";
inline constexpr const char* kModule17HelpKey = "module17.help";
inline constexpr const char* kModule17ColorReached = "[60ff60]";
inline constexpr const char* kModule17ColorNotReached = "[ff6060]";
inline constexpr const char* kModule17PictureSprite = "dev_panel";
inline constexpr const char* kModule17DecorationSprite = "dev_option";
inline constexpr const char* kModule17MarkerSprite = "dev_badge";
inline constexpr const char* kModule17ItemPrefix = "Item";

// ---------------------------------------------------------------- Module18
// The plain request (a command request), the two windows' registry names
// (kinds 0 and 1), proxy name, the action buttons' object names, format
// texts, sprites and the highlight effect.
inline constexpr int32_t kModule18PlainCommand = 10101803;
inline constexpr const char* kModule18WindowAName = "Module18Window";
inline constexpr const char* kModule18WindowBName = "Module18SecondWindow";
inline constexpr const char* kModule18ProxyName = "Module18Proxy";
inline constexpr const char* kModule18ActionKey0 = "Module18Action0";
inline constexpr const char* kModule18ActionKey1 = "Module18Action1";
inline constexpr const char* kModule18ActionKey2 = "Module18Action2";
inline constexpr const char* kModule18InfoFormatA = "module18.info_a";
inline constexpr const char* kModule18InfoFormatB = "module18.info_b";
inline constexpr const char* kModule18DateFormat = "module18.date";
inline constexpr const char* kModule18CountdownFormat = "module18.countdown";
inline constexpr const char* kModule18CountFormat = "module18.count";
inline constexpr const char* kModule18ActionText0 = "module18.action0";
inline constexpr const char* kModule18ActionText1 = "module18.action1";
inline constexpr const char* kModule18ActionText2 = "module18.action2";
inline constexpr const char* kModule18OpenText = "module18.open";
inline constexpr const char* kModule18LogFormat = "module18.log";
inline constexpr const char* kModule18GapText = " ";
inline constexpr const char* kModule18RingSprite = "dev_menu_bg";
inline constexpr const char* kModule18PointerSprite = "dev_arrow";
inline constexpr const char* kModule18BadgeSprite = "dev_badge";
inline constexpr const char* kModule18PanelSprite = "dev_panel";
inline constexpr const char* kModule18HeaderSpriteA = "dev_caption_1";
inline constexpr const char* kModule18HeaderSpriteB = "dev_caption_2";
inline constexpr const char* kModule18HighlightSprite = "dev_button_selected";

// ---------------------------------------------------------------- Module19
// Its notification names (the window and stage panel send the first two and
// the mediator hears the entry), proxy and mediator names, the map
// configuration table and the paths of the series' stages, the level
// formats, notices and countdown texts, the countdown view's name, the
// entry window that the enter button opens and the map enter request of the
// request hub.
inline constexpr const char* kModule19SelectEntryNote = "Module19Note.SelectEntry";
inline constexpr const char* kModule19OpenNote = "Module19Note.Open";
inline constexpr const char* kModule19RequestNote = "Module19Note.Request";
inline constexpr const char* kModule19EntryNote = "Module19Note.Entry";
inline constexpr const char* kModule19ProxyName = "Module19Proxy";
inline constexpr const char* kModule19MediatorName = "Module19Mediator";
inline constexpr const char* kModule19MapConfigTable = "map";
inline constexpr const char* kModule19StageListPath = "{1}.stages";
inline constexpr const char* kModule19StageValuePath = "{1}.stage{2}.value";
inline constexpr const char* kModule19StageLevelPath = "{1}.stage{2}.level";
inline constexpr const char* kModule19StageRewardPath = "{1}.stage{2}.rewards";
inline constexpr const char* kModule19LevelFormat1 = "module19.level1";
inline constexpr const char* kModule19LevelFormat2 = "module19.level2";
inline constexpr const char* kModule19LevelNotice = "module19.level_notice";
inline constexpr const char* kModule19CountdownResultKey = "module19.countdown_result";
inline constexpr const char* kModule19CountdownStartKey = "module19.countdown_start";
inline constexpr const char* kModule19CountdownTickKey = "module19.countdown_tick";
inline constexpr const char* kModule19CountdownViewName = "Module19CountdownView";
inline constexpr const char* kModule19FrameSprite = "dev_dialog_frame";
inline constexpr const char* kSharedEntryWindowName = "MapEntryWindowA";
inline constexpr const char* kMapEnterRequestNote = "RequestHub.MapEnter";

// ---------------------------------------------------------------- page dots and text entry
// The page dots' sprites and name prefix; the text entry's sprites, text
// keys, the texts it removes or refuses, the built-in refusal text and the
// notification it sends (Module22's).
inline constexpr const char* kDotSprite = "dev_page_dot";
inline constexpr const char* kDotSpriteCurrent = "dev_page_dot_on";
inline constexpr const char* kDotNamePrefix = "Dot";
inline constexpr const char* kInnerPanelSprite = "dev_list_row";
inline constexpr const char* kInputPromptPrefix = "";
inline constexpr const char* kEntryPromptKey = "entry.prompt";
inline constexpr const char* kEntrySubmitKey = "entry.submit";
inline constexpr const char* kGapText = " ";
inline constexpr const char* kForbiddenMark = "*";
inline constexpr const char* kNameRefusedText = "entry.name_refused";
inline constexpr const char* kEntryFixedText = "";
inline constexpr const char* kModule22Send0827Note = "Module22Note.Send0827";
// ---------------------------------------------------------------- Module20
// The shop (its window, count window, gift window, combine window and info
// overlay). The two replies that carry only a result code: A answers the
// gift request, B the purchase.
inline constexpr int32_t kModule20ReplyAId = 11402001;
inline constexpr int32_t kModule20ReplyBId = 11402002;
inline constexpr const char* kModule20WindowName = "Module20Window";
inline constexpr const char* kModule20CombineWindowName = "Module21SecondWindow";
inline constexpr const char* kModule20MediatorName = "Module20Mediator";
inline constexpr const char* kModule20GiftMediatorName = "Module20GiftMediator";
inline constexpr const char* kModule20CombineMediatorName = "Module20CombineMediator";
inline constexpr const char* kModule20ViewObject = "Module20View";
// The gift window's picker button; Module75's picker opened by it hands its
// pick back to the gift window.
inline constexpr const char* kModule20PickerButtonName = "Module20Picker";
inline constexpr const char* kModule20GiftObject = "Module20GiftWindow";
inline constexpr const char* kModule20OverlayObject = "Module20InfoOverlay";
inline constexpr const char* kModule20GridName = "Module20Grid";
inline constexpr const char* kModule20CombineGridName = "Module20CombineGrid";
inline constexpr const char* kModule20Module21Window = "Module21Window";
// The eight kind names (the first seven have the kind numbers 1-6 and 7).
inline constexpr const char* kModule20Kind1 = "Module20Page1";
inline constexpr const char* kModule20Kind2 = "Module20Page2";
inline constexpr const char* kModule20Kind3 = "Module20Page3";
inline constexpr const char* kModule20Kind4 = "Module20Page4";
inline constexpr const char* kModule20Kind5 = "Module20Page5";
inline constexpr const char* kModule20Kind6 = "Module20Page6";
inline constexpr const char* kModule20Kind7 = "Module20Page7";
inline constexpr const char* kModule20Kind8 = "Module20Page8";
// Notifications of other modules that the shop sends or hears.
inline constexpr const char* kModule88WalletChangedNote = "Module88Note.WalletChanged";
inline constexpr const char* kModule73SendMsg0143Note = "Module73Note.SendMsg0143";
inline constexpr const char* kModule73SendMsg0145Note = "Module73Note.SendMsg0145";
inline constexpr const char* kModule25CountChosenNote = "Module25Note.CountChosen";
inline constexpr const char* kModule23CountChosenNote = "Module23Note.CountChosen";
inline constexpr const char* kModule75EntryChosenNote = "Module75Note.EntryChosen";
inline constexpr const char* kModule75EntryChosenBNote = "Module75Note.EntryChosenB";
// Sprites (the development skin's).
inline constexpr const char* kModule20FrameSprite = "dev_list_row";
inline constexpr const char* kModule20DividerSprite = "dev_bar_bg";
inline constexpr const char* kModule20StrikeSprite = "dev_bar_fill";
inline constexpr const char* kModule20ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule20TabBackSprite = "dev_tab";
inline constexpr const char* kModule20PanelSprite = "dev_panel";
inline constexpr const char* kModule20TitleSprite = "dev_title_bar";
inline constexpr const char* kModule20SlotSprite = "dev_check_off";
inline constexpr const char* kModule20DecorationSprite = "dev_backdrop";
inline constexpr const char* kModule20Tag1Sprite = "dev_kind_1";
inline constexpr const char* kModule20Tag2Sprite = "dev_kind_2";
inline constexpr const char* kModule20Tag3Sprite = "dev_kind_3";
inline constexpr const char* kModule20CurrencySpritePrefix = "currency_";
inline constexpr const char* kModule20TagFolder = "module20";
inline constexpr const char* kModule20EffectAsset = "module20_effect";
inline constexpr const char* kModule20EffectFolder = "effect";
// The info overlay's configuration list (one row of seven values a quality).
inline constexpr const char* kModule20OverlayKey = "module20.quality_rows";
// Texts.
inline constexpr const char* kModule20TextModule21 = "module20.module21";
inline constexpr const char* kModule20TextModule21Closed = "module20.module21_closed";
inline constexpr const char* kModule20TextHint = "module20.hint";
inline constexpr const char* kModule20TextBuy = "module20.buy";
inline constexpr const char* kModule20TextOldPrice = "module20.old_price";
inline constexpr const char* kModule20TextPrice = "module20.price";
inline constexpr const char* kModule20TextPriceSeparator = "module20.price_separator";
inline constexpr const char* kModule20TextRankMet = "module20.rank_met";
inline constexpr const char* kModule20TextRankUnmet = "module20.rank_unmet";
inline constexpr const char* kModule20TextCountTitle = "module20.count_title";
inline constexpr const char* kModule20TextCountCaption = "module20.count_caption";
inline constexpr const char* kModule20TextTotalCaption = "module20.total_caption";
inline constexpr const char* kModule20TextConfirm = "module20.confirm";
inline constexpr const char* kModule20TextZeroCount = "module20.zero_count";
inline constexpr const char* kModule20TextConfirmFormat = "module20.confirm_format";
inline constexpr const char* kModule20TextConfirmTitle = "module20.confirm_title";
inline constexpr const char* kModule20TextShortOfAmount = "module20.short_of_amount";
inline constexpr const char* kModule20TextRecipient = "module20.recipient";
inline constexpr const char* kModule20TextGiftCount = "module20.gift_count";
inline constexpr const char* kModule20TextGiftCost = "module20.gift_cost";
inline constexpr const char* kModule20TextNotFriend = "module20.not_friend";
inline constexpr const char* kModule20TextPicker = "module20.picker";
inline constexpr const char* kModule20TextSend = "module20.send";
inline constexpr const char* kModule20TextNoRecipient = "module20.no_recipient";
inline constexpr const char* kModule20TextShortage = "module20.shortage";
inline constexpr const char* kModule20TextGiftFormat = "module20.gift_format";
inline constexpr const char* kModule20TextGiftCostFormat = "module20.gift_cost_format";
inline constexpr const char* kModule20TextCountOf8 = "module20.count_of_8";
inline constexpr const char* kModule20TextCountOther = "module20.count_other";

// ---------------------------------------------------------------- Module19's window
// The window, its panel and entry cell. The page and target notifications
// are the texts Module19's command takes (its stage selection and its
// entry-window request).
inline constexpr const char* kModule19WindowName = "Module19Window";
inline constexpr const char* kModule19ClickForwarderName = "Module19ClickForwarder";
inline constexpr const char* kModule19PanelName = "Module19Panel";
inline constexpr const char* kModule19ContainerName = "Module19Container";
inline constexpr const char* kModule19GridName = "Module19Grid";
inline constexpr const char* kModule19RelatedName = "Module19Related";
inline constexpr const char* kModule19Module92Window = "Module92Window";
inline constexpr const char* kModule19ModelName = "role_1";
inline constexpr const char* kModule19ModelFolder = "model";
inline constexpr const char* kModule19BackgroundSprite = "dev_panel";
inline constexpr const char* kModule19PictureSprite1 = "dev_caption_1";
inline constexpr const char* kModule19PictureSprite2 = "dev_caption_2";
inline constexpr const char* kModule19PictureSprite3 = "dev_caption_3";
inline constexpr const char* kModule19PictureSprite4 = "dev_caption_4";
inline constexpr const char* kModule19HelpSprite = "dev_prompt_mark";
inline constexpr const char* kModule19DecorationSprite1 = "dev_badge";
inline constexpr const char* kModule19DecorationSprite2 = "dev_header_strip";
inline constexpr const char* kModule19ArrowSprite = "dev_arrow";
inline constexpr const char* kModule19ButtonSprite = "dev_button_normal";
// Texts.
inline constexpr const char* kModule19TextPage1 = "module19.page1";
inline constexpr const char* kModule19TextPage2 = "module19.page2";
inline constexpr const char* kModule19TextPage3 = "module19.page3";
inline constexpr const char* kModule19TextPage4 = "module19.page4";
inline constexpr const char* kModule19TextTitle = "module19.title";
inline constexpr const char* kModule19TextValue = "module19.value";
inline constexpr const char* kModule19TextText = "module19.text";
inline constexpr const char* kModule19TextInfo = "module19.info";
inline constexpr const char* kModule19TextRelated = "module19.related";
inline constexpr const char* kModule19TextTarget = "module19.target";
inline constexpr const char* kModule19TextFixedA = "module19.fixed_a";
inline constexpr const char* kModule19TextFixedB = "module19.fixed_b";

// ---------------------------------------------------------------- Module12
// The upgrade module. The reply that opens its window carries no payload.
inline constexpr int32_t kModule12ListCommand = 11403301;
inline constexpr int32_t kModule12OpenReplyId = 11403302;
inline constexpr const char* kModule12WindowName = "Module12Window";
inline constexpr const char* kModule12MediatorName = "Module12Mediator";
inline constexpr const char* kModule12PanelName = "Module12Panel";
inline constexpr const char* kModule12PopupName = "Module12ValuePopup";
inline constexpr const char* kModule12GridName = "Module12Grid";
inline constexpr const char* kModule12OptionPrefix = "Module12Option";
inline constexpr const char* kModule12Module04Window = "Module04Window";
// The configuration: the main table and the bonus rule table, and their paths.
inline constexpr const char* kModule12Table = "module12";
// The bonus-rule table Module12 and Module13 share, and its paths ({0} the
// rule or reward id, {1} the step or level; the template's placeholders
// count from {0}).
inline constexpr const char* kModule12RuleTable = "module12rule";
inline constexpr const char* kModule12RuleKeysFormat = "{0}.keys";
inline constexpr const char* kModule12RuleLinePrefix = "{0}.{1}.";
inline constexpr const char* kModule12RuleTemplateFormat = "{0}.template";
inline constexpr const char* kModule12GroupsPath = "groups";
inline constexpr const char* kModule12UnlockedPrefix = "unlocked.";
inline constexpr const char* kModule12RuleSuffix = ".rule";
inline constexpr const char* kModule12ModelSuffix = ".model";
inline constexpr const char* kModule12NameKey = "name";
inline constexpr const char* kModule12MaxLevelKey = "maxLevel";
inline constexpr const char* kModule12CostItemKey = "costItem";
inline constexpr const char* kModule12StatsPart = ".levels.";
inline constexpr const char* kModule12StatsPartB = ".stats.";
inline constexpr const char* kModule12CostPrefix = "costs.";
inline constexpr const char* kModule12CostItemPart = "item";
inline constexpr const char* kModule12CostCurrencyPart = "currency";
inline constexpr const char* kModule12UnitKeyA = "crit";
inline constexpr const char* kModule12UnitKeyB = "dodge";
inline constexpr const char* kModule12UnitSuffix = "%";
inline constexpr const char* kModule12CurrentLine = "[00ff00]{1}[-]";
inline constexpr const char* kModule12NextLine = "[a0a0a0]{1}[-]";
// The seven stats S2-S8 (texts 104902-104908).
inline constexpr const char* kModule12OptionKey1 = "x1";
inline constexpr const char* kModule12OptionKey2 = "x10";
inline constexpr const char* kModule12OptionKey3 = "x50";
// Sprites (the development skin's).
inline constexpr const char* kModule12FrameSprite = "dev_list_row";
inline constexpr const char* kModule12BarSprite = "dev_bar_bg";
inline constexpr const char* kModule12PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule12SelectSprite = "dev_button_selected";
inline constexpr const char* kModule12MarkerSprite = "dev_badge";
inline constexpr const char* kModule12DigitPrefix = "dev_status_";
inline constexpr const char* kModule12ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule12BackdropSprite = "dev_window_frame";
inline constexpr const char* kModule12FillSprite = "dev_bar_fill";
// Texts.
inline constexpr const char* kModule12TextOfferAction = "module12.offer_action";
inline constexpr const char* kModule12TextCaption = "module12.caption";
inline constexpr const char* kModule12TextBarCaption = "module12.bar_caption";
inline constexpr const char* kModule12TextDetail = "module12.detail";
inline constexpr const char* kModule12TextUpgrade = "module12.upgrade";
inline constexpr const char* kModule12TextAutoBuy = "module12.auto_buy";
inline constexpr const char* kModule12TextLevelPrefix = "module12.level_prefix";
inline constexpr const char* kModule12TextStatPrefix = "module12.stat_prefix";
inline constexpr const char* kModule12TextStatSign = "module12.stat_sign";
inline constexpr const char* kModule12TextStatSuffix = "module12.stat_suffix";
inline constexpr const char* kModule12TextOption1 = "module12.option1";
inline constexpr const char* kModule12TextOption2 = "module12.option2";
inline constexpr const char* kModule12TextOption3 = "module12.option3";
// ---- the feature links of shown texts (key or key_parameter), one key a case
inline constexpr const char* kLinkKeyJump = "FeatureLinkJump";
inline constexpr const char* kLinkKeyModule20 = "Module20Window";
inline constexpr const char* kLinkKeyLevel = "FeatureLinkLevel";
inline constexpr const char* kLinkKeyInstance = "FeatureLinkInstance";
inline constexpr const char* kLinkKeyModule19 = "Module19Window";
inline constexpr const char* kLinkKeyModule42 = "Module42Window";
inline constexpr const char* kLinkKeyModule40 = "Module40SecondWindow";
inline constexpr const char* kLinkKeyModule91 = "Module91Window";
inline constexpr const char* kLinkKeyModule75 = "Module75Window";
inline constexpr const char* kLinkKeyModule36 = "Module36Window";
inline constexpr const char* kLinkKeyModule53 = "FeatureLinkModule53";
inline constexpr const char* kLinkKeyFixedWindow = "FeatureLinkFixedWindow";
inline constexpr const char* kLinkKeyModule04 = "Module04Window";
inline constexpr const char* kLinkSeparator = "_";
inline constexpr const char* kLinkJumpBlockedParameter = "Module92Special";
inline constexpr const char* kLinkInstanceParameterA = "Module30Window";
inline constexpr const char* kLinkInstanceParameterB = "Module21Window";
inline constexpr const char* kLinkInstanceParameterC = "Module35Window";
inline constexpr const char* kLinkModule53Feature = "Module53Window";
inline constexpr const char* kLinkModule53View = "Module53View";
inline constexpr const char* kLinkFixedWindowName = "Module57Window";
inline constexpr const char* kLinkRefusedText = "feature_link.refused";
// ---------------------------------------------------------------- Module22
// Registry names: the kit's table rows Module22Window and
// Module22SecondWindow ... Module22TwelfthWindow hold the module's twelve
// windows; the main window's name is also the name of its atlas bundle.
inline constexpr const char* kModule22MainWindowName = "Module22Window";
inline constexpr const char* kModule22DetailWindowName = "Module22SecondWindow";
inline constexpr const char* kModule22VersusWindowName = "Module22ThirdWindow";
inline constexpr const char* kModule22WindowAName = "Module22FourthWindow";
inline constexpr const char* kModule22WindowBName = "Module22FifthWindow";
inline constexpr const char* kModule22WindowDName = "Module22SixthWindow";
inline constexpr const char* kModule22WindowEName = "Module22SeventhWindow";
inline constexpr const char* kModule22WindowFName = "Module22EighthWindow";
inline constexpr const char* kModule22WindowGName = "Module22NinthWindow";
inline constexpr const char* kModule22WindowHName = "Module22TenthWindow";
inline constexpr const char* kModule22WindowIName = "Module22EleventhWindow";
inline constexpr const char* kModule22WindowJName = "Module22TwelfthWindow";
inline constexpr const char* kModule22ProxyName = "Module22Proxy";
inline constexpr const char* kModule22MainMediatorName = "Module22MainMediator";
inline constexpr const char* kModule22DetailMediatorName = "Module22DetailMediator";
// The command requests without body.
inline constexpr int32_t kModule22Command1501 = 10101501;
inline constexpr int32_t kModule22Command1505 = 10101505;
inline constexpr int32_t kModule22Command1513 = 10101513;
inline constexpr int32_t kModule22Command1514 = 10101514;
inline constexpr int32_t kModule22Command1515 = 10101515;
inline constexpr int32_t kModule22Command1516 = 10101516;
inline constexpr int32_t kModule22Command1518 = 10101518;
inline constexpr int32_t kModule22Command1520 = 10101520;
inline constexpr int32_t kModule22Command1701 = 10401701;
// The replies without payload: their message ids (ours to give), in the
// proxy's order of registration.
inline constexpr int32_t kModule22Reply01 = 10101601;
inline constexpr int32_t kModule22Reply03 = 10101603;
inline constexpr int32_t kModule22Reply04 = 10101604;
inline constexpr int32_t kModule22Reply05 = 10101605;
inline constexpr int32_t kModule22Reply09 = 10101609;
inline constexpr int32_t kModule22Reply10 = 10101610;
inline constexpr int32_t kModule22Reply12 = 10101612;
inline constexpr int32_t kModule22Reply13 = 10101613;
inline constexpr int32_t kModule22Reply14 = 10101614;
inline constexpr int32_t kModule22Reply16 = 10101616;
inline constexpr int32_t kModule22Reply25 = 10101625;
inline constexpr int32_t kModule22Reply26 = 10101626;
inline constexpr int32_t kModule22Reply30 = 10101630;
// The pending-entry list's kind key.
inline constexpr const char* kModule22KindKey = "kind";
// Scheduled operations of the windows and panels (called by name).
inline constexpr const char* kModule22RefreshMethod = "RefreshTick";
inline constexpr const char* kModule22SelectFirstTabMethod = "SelectFirstTab";
inline constexpr const char* kModule22TickMethod = "Tick";
inline constexpr const char* kModule22StateTickMethod = "StateTick";
inline constexpr const char* kModule22CountTickMethod = "CountTick";
inline constexpr const char* kModule22SendStageMethod = "SendStageValue";
// Sprites. In the development skin the module's atlas is the shared one.
inline constexpr const char* kModule22TabSprite = "dev_tab";
inline constexpr const char* kModule22TabSpriteSelected = "dev_tab_selected";
inline constexpr const char* kModule22PanelBackSprite = "dev_panel";
inline constexpr const char* kModule22OpenASprite = "dev_button_normal";
inline constexpr const char* kModule22OpenBSprite = "dev_button_normal";
inline constexpr const char* kModule22HelpSprite = "dev_prompt_mark";
inline constexpr const char* kModule22PlateSprite = "dev_header_strip";
inline constexpr const char* kModule22PlateIconSprite = "dev_badge";
inline constexpr const char* kModule22BarSprite = "dev_menu_bg";
inline constexpr const char* kModule22PortraitFrameSprite = "dev_option";
inline constexpr const char* kModule22EmptyPortraitSprite = "dev_job_1_off";
inline constexpr const char* kModule22PortraitPrefix = "dev_job_";
inline constexpr const char* kModule22IconPrefix = "dev_kind_";
inline constexpr const char* kModule22SlotBaseSprite = "dev_panel";
inline constexpr const char* kModule22MarkerSprite = "dev_prompt_mark";
inline constexpr const char* kModule22SlotCountSprite = "dev_badge";
inline constexpr const char* kModule22SlotAddSprite = "dev_check_off";
// The main button's three looks (skins of the button table).
inline constexpr const char* kModule22MainButtonSprite = "module22.main";
inline constexpr const char* kModule22MainButtonSpriteB = "module22.main_b";
inline constexpr const char* kModule22MainButtonSpriteC = "module22.main_c";
inline constexpr const char* kModule22SecondButtonSprite = "button";
inline constexpr const char* kModule22ThirdButtonSprite = "button";
inline constexpr const char* kModule22TitleSprite = "dev_title_bar";
inline constexpr const char* kModule22VersusTitle = "dev_caption_1";
inline constexpr const char* kModule22VersusEmblem = "dev_reveal";
inline constexpr const char* kModule22WindowHTitle = "dev_caption_2";
inline constexpr const char* kModule22WindowHMarkA = "dev_status_1";
inline constexpr const char* kModule22WindowHMarkB = "dev_status_2";
inline constexpr const char* kModule22SharedFrameSprite = "dev_window_frame";
inline constexpr const char* kModule22SharedPanelSprite = "dev_panel";
inline constexpr const char* kModule22SharedBoxSprite = "dev_menu_bg";
inline constexpr const char* kModule22SharedLineSprite = "dev_bar_bg";
inline constexpr const char* kModule22SharedSmallButton = "dev_button_normal";
inline constexpr const char* kModule22SharedCountBackground = "dev_panel";
inline constexpr const char* kModule22SharedTitleBar = "dev_title_bar";
inline constexpr const char* kModule22SharedIconFrame = "dev_option";
inline constexpr const char* kModule22IconSprite = "dev_action_a";
inline constexpr const char* kModule22CountBIconSprite = "dev_action_b";
inline constexpr const char* kModule22IconName = "Module22Icon";
inline constexpr const char* kModule22CountBIconName = "Module22IconB";
inline constexpr const char* kModule22RowSprite = "dev_list_row";
inline constexpr const char* kModule22BracketTitleSprite = "dev_caption_3";
inline constexpr const char* kModule22SidesBackground = "dev_backdrop";
inline constexpr const char* kModule22BracketWinnerLine = "dev_bar_fill";
inline constexpr const char* kModule22BracketWinnerFrame = "dev_option";
inline constexpr const char* kModule22BracketCornerSprite = "dev_cap_left";
inline constexpr const char* kModule22BracketLine = "dev_bar_bg";
inline constexpr const char* kModule22BracketLineOn = "dev_bar_fill";
inline constexpr const char* kModule22BracketLineOut = "dev_check_off";
inline constexpr const char* kModule22CornerOn = "dev_cap_right";
inline constexpr const char* kModule22CornerOff = "dev_cap_left";
inline constexpr const char* kModule22ConnectorSprite = "dev_check_on";
inline constexpr const char* kModule22SlotLineSprite = "dev_bar_bg";
inline constexpr const char* kModule22SlotLineA = "dev_bar_fill";
inline constexpr const char* kModule22SlotLineB = "dev_bar_bg";
inline constexpr const char* kModule22MatchButtonPrefix = "MatchButton";
inline constexpr const char* kModule22SlotNamePrefix = "BracketSlot";
inline constexpr const char* kModule22SlotLabelName = "SlotName";
inline constexpr const char* kModule22SidesBundle = "module22_sides";
inline constexpr const char* kModule22SidesSound = "ui_click";
inline constexpr const char* kModule22SlotFrame = "dev_panel";
inline constexpr const char* kModule22SlotBarA = "dev_bar_fill";
inline constexpr const char* kModule22SlotBarB = "dev_bar_fill";
inline constexpr const char* kModule22DigitPrefix = "dev_prompt_";
// Separators and colour codes.
inline constexpr const char* kModule22IdSeparator = ",";
inline constexpr const char* kModule22SlotNameSeparator = " ";
inline constexpr const char* kModule22NameColorStart = "[ffe070]";
inline constexpr const char* kModule22ColorEnd = "[-]";
inline constexpr const char* kModule22TicksSuffix = "0000000";
inline constexpr const char* kModule22PercentSuffix = "%";
// The map names: the map table's rows keyed by map id.
inline constexpr const char* kModule22MapTable = "map";
inline constexpr const char* kModule22MapNamePath = "name";
// Texts (the formats take {1}, {2} ... in order).
inline constexpr const char* kModule22TabText1 = "module22.tab1";
inline constexpr const char* kModule22TabText2 = "module22.tab2";
inline constexpr const char* kModule22TabText3 = "module22.tab3";
inline constexpr const char* kModule22HelpText = "module22.help";
inline constexpr const char* kModule22HeaderText1 = "module22.header1";
inline constexpr const char* kModule22HeaderText2 = "module22.header2";
inline constexpr const char* kModule22PeriodFormat = "module22.period";
inline constexpr const char* kModule22DateFormat = "module22.date";
inline constexpr const char* kModule22CountdownFormat = "module22.countdown";
inline constexpr const char* kModule22LevelPrefix = "module22.level_prefix";
inline constexpr const char* kModule22NoticeA = "module22.notice_a";
inline constexpr const char* kModule22NoticeB = "module22.notice_b";
inline constexpr const char* kModule22NoticeC = "module22.notice_c";
inline constexpr const char* kModule22NoticeD = "module22.notice_d";
inline constexpr const char* kModule22NoticeE = "module22.notice_e";
inline constexpr const char* kModule22VersusSideA = "module22.side_a";
inline constexpr const char* kModule22VersusSideB = "module22.side_b";
inline constexpr const char* kModule22VersusCountdownFormat = "module22.versus_countdown";
inline constexpr const char* kModule22WindowHStateText1 = "module22.state1";
inline constexpr const char* kModule22WindowHStateText2 = "module22.state2";
inline constexpr const char* kModule22WindowHButtonFormat = "module22.h_button";
inline constexpr const char* kModule22WindowHCountFormat = "module22.h_count";
inline constexpr const char* kModule22BadgeNamePrefix = "module22.badge_name";
inline constexpr const char* kModule22BadgePrefix1 = "module22.badge1";
inline constexpr const char* kModule22BadgePrefix2 = "module22.badge2";
inline constexpr const char* kModule22BadgePrefix3 = "module22.badge3";
inline constexpr const char* kModule22BadgeLine3Prefix = "module22.badge_line3";
inline constexpr const char* kModule22BadgeLine3PrefixB = "module22.badge_line3b";
inline constexpr const char* kModule22BadgeFormat = "module22.badge_format";
inline constexpr const char* kModule22CardPrefix1 = "module22.card1";
inline constexpr const char* kModule22CardPrefix2 = "module22.card2";
inline constexpr const char* kModule22CardPrefix3 = "module22.card3";
inline constexpr const char* kModule22LevelFormatKey = "module22.level_format";
inline constexpr const char* kModule22LevelSuffixKey = "module22.level_suffix";
inline constexpr const char* kModule22CountNotice = "module22.count_notice";
inline constexpr const char* kModule22CountNoticeAlt = "module22.count_notice_alt";
inline constexpr const char* kModule22CountFormat1 = "module22.count1";
inline constexpr const char* kModule22CountFormat2 = "module22.count2";
inline constexpr const char* kModule22CountPrefix3 = "module22.count3";
inline constexpr const char* kModule22CountPrefixTime = "module22.count_time";
inline constexpr const char* kModule22CountButtonText = "module22.count_button";
inline constexpr const char* kModule22IconText = "module22.icon";
inline constexpr const char* kModule22CountBFormat1 = "module22.countb1";
inline constexpr const char* kModule22CountBFormat2 = "module22.countb2";
inline constexpr const char* kModule22CountBText1 = "module22.countb_text1";
inline constexpr const char* kModule22CountBText2 = "module22.countb_text2";
inline constexpr const char* kModule22CountBTimePrefix1 = "module22.countb_time1";
inline constexpr const char* kModule22CountBTimePrefix2 = "module22.countb_time2";
inline constexpr const char* kModule22CountBIconText = "module22.countb_icon";
inline constexpr const char* kModule22ConfirmText = "module22.confirm";
inline constexpr const char* kModule22BracketButtonF = "module22.button_f";
inline constexpr const char* kModule22BracketButtonG = "module22.button_g";
inline constexpr const char* kModule22StateText1 = "module22.bracket_state1";
inline constexpr const char* kModule22StateText2 = "module22.bracket_state2";
inline constexpr const char* kModule22StateText3 = "module22.bracket_state3";
inline constexpr const char* kModule22MatchTextWait = "module22.match_wait";
inline constexpr const char* kModule22MatchTextOpen = "module22.match_open";
inline constexpr const char* kModule22LevelNotice = "module22.level_notice";
inline constexpr const char* kModule22OpenAText = "module22.open_a";
inline constexpr const char* kModule22OpenBText = "module22.open_b";
// The portrait and name window: texts, sprites, the portrait buttons' frame.
inline constexpr const char* kModule22WindowATitleSprite = "dev_caption_3";
inline constexpr const char* kModule22WindowAPromptText = "module22.name_prompt";
inline constexpr const char* kModule22WindowASubmitText = "module22.name_submit";
inline constexpr const char* kModule22NameHint = "module22.name_hint";
inline constexpr const char* kModule22NameEmptyText = "module22.name_empty";
inline constexpr const char* kModule22SelectFrameSprite = "dev_tab_selected";
inline constexpr int32_t kModule22NameLimit = 12;
inline constexpr const char* kModule22MainButtonText = "module22.main_button";
inline constexpr const char* kModule22SecondButtonText = "module22.second_button";
inline constexpr const char* kModule22ThirdButtonText = "module22.third_button";
// Module79's player query (the body is the player id) and the main
// window's background picture.
inline constexpr const char* kModule22QueryPlayer = "Module80Note.QueryPlayer";
// A slot's model: its kind text; the action popup's watch (every 0.5 s)
// and the window that hides the models while it exists.
inline constexpr const char* kModule22PlayerKindText = "player";
inline constexpr const char* kModule22WatchPopupMethod = "WatchPopup";
inline constexpr const char* kModule79WindowName = "Module79Window";
inline constexpr const char* kModule22MainBackgroundSprite = "dev_window_frame";
// The second tab's list and its texts.
inline constexpr const char* kModule22ListName = "Module22List";
inline constexpr const char* kModule22ColumnText1 = "module22.column1";
inline constexpr const char* kModule22ColumnText2 = "module22.column2";
inline constexpr const char* kModule22ColumnText3 = "module22.column3";
inline constexpr const char* kModule22ColumnText4 = "module22.column4";
inline constexpr const char* kModule22ColumnText5 = "module22.column5";
inline constexpr const char* kModule22ColumnText6 = "module22.column6";
inline constexpr const char* kModule22RowButtonText = "module22.row_button";
// The list windows E, F and G.
inline constexpr const char* kModule22WindowEMediatorName = "Module22WindowEMediator";
inline constexpr const char* kModule22WindowFMediatorName = "Module22WindowFMediator";
inline constexpr const char* kModule22WindowGMediatorName = "Module22WindowGMediator";
inline constexpr const char* kModule22InnerPanelSprite = "dev_menu_bg";
inline constexpr const char* kModule22HeaderBarSprite = "dev_header_strip";
inline constexpr const char* kModule22WindowETitle = "dev_caption_1";
inline constexpr const char* kModule22WindowFTitle = "dev_caption_2";
inline constexpr const char* kModule22WindowGTitle = "dev_caption_3";
inline constexpr const char* kModule22HeadText1 = "module22.head1";
inline constexpr const char* kModule22WindowFHead2 = "module22.f_head2";
inline constexpr const char* kModule22WindowGHead1 = "module22.g_head1";
inline constexpr const char* kModule22WindowGHead2 = "module22.g_head2";
inline constexpr const char* kModule22WindowGHead3 = "module22.g_head3";
inline constexpr const char* kModule22WindowGHead4 = "module22.g_head4";
inline constexpr const char* kModule22WindowEHead2 = "module22.e_head2";
inline constexpr const char* kModule22WindowEHead3 = "module22.e_head3";
inline constexpr const char* kModule22WindowEHead4 = "module22.e_head4";
inline constexpr const char* kModule22EntryColumn1 = "module22.entry1";
inline constexpr const char* kModule22EntryColumn3 = "module22.entry3";
inline constexpr const char* kModule22EntryColumn4 = "module22.entry4";
inline constexpr const char* kModule22RecordFormatHigh = "module22.record_high";
inline constexpr const char* kModule22RecordText2 = "module22.record2";
inline constexpr const char* kModule22RecordResult0 = "module22.result0";
inline constexpr const char* kModule22RecordResult1 = "module22.result1";
inline constexpr const char* kModule22RecordResultOther = "module22.result_other";
inline constexpr const char* kModule22LogFormat1 = "module22.log1";
inline constexpr const char* kModule22LogFormat2 = "module22.log2";
inline constexpr const char* kModule22LogFormat3 = "module22.log3";
inline constexpr const char* kModule22LogWord2 = "module22.log_word2";
inline constexpr const char* kModule22LogWordOther = "module22.log_word_other";
inline constexpr const char* kModule22ScoreSeparator = ":";
// The detail window.
inline constexpr const char* kModule22SelectSprite = "dev_option";
inline constexpr const char* kModule22DetailTitleSprite = "dev_caption_4";
inline constexpr const char* kModule22DetailAmountText = "module22.detail_amount";
inline constexpr const char* kModule22NotEnoughText = "module22.not_enough";
inline constexpr const char* kModule22ConfirmFormat = "module22.confirm_format";
inline constexpr const char* kModule22WindowBMediatorName = "Module22WindowBMediator";
inline constexpr const char* kModule22WindowBTitleSprite = "dev_caption_1";
inline constexpr const char* kModule22FilterText = "module22.filter";
inline constexpr const char* kModule22RequestButtonText = "module22.request_button";
inline constexpr const char* kModule22RequestDoneText = "module22.request_done";
inline constexpr const char* kModule22ClearPendingMethod = "ClearPending";
inline constexpr const char* kModule22WindowDMediatorName = "Module22WindowDMediator";
inline constexpr const char* kModule22WindowJMediatorName = "Module22WindowJMediator";
inline constexpr const char* kModule22WindowIMediatorName = "Module22WindowIMediator";
inline constexpr const char* kModule22WindowDHeader = "dev_header_strip";
inline constexpr const char* kModule22WindowDTitle = "dev_caption_2";
inline constexpr const char* kModule22SideMark = "dev_prompt_mark";
inline constexpr const char* kModule22KeyField1 = "round";
inline constexpr const char* kModule22KeyField6 = "state";
inline constexpr const char* kModule22KeyNumber = "number";
inline constexpr const char* kModule22KeyFirstSide = "firstSide";
inline constexpr const char* kModule22KeyId = "id";
inline constexpr const char* kModule22DCellStatus = "module22.dcell_status";
inline constexpr const char* kModule22DCellStatus0 = "module22.dcell_status0";
inline constexpr const char* kModule22DCellStatus1 = "module22.dcell_status1";
inline constexpr const char* kModule22DCellStatus2 = "module22.dcell_status2";
inline constexpr const char* kModule22DCellRoundFormat = "module22.dcell_round";
inline constexpr const char* kModule22DCellNumberFormat = "module22.dcell_number";
inline constexpr const char* kModule22ListHead1 = "module22.list_head1";
inline constexpr const char* kModule22ListHead2 = "module22.list_head2";
inline constexpr const char* kModule22ListHead3 = "module22.list_head3";
inline constexpr const char* kModule22ListFixedText = "module22.list_fixed";
inline constexpr const char* kModule22CellText1 = "module22.cell1";
inline constexpr const char* kModule22CellText2 = "module22.cell2";
inline constexpr const char* kModule22CellText3 = "module22.cell3";
inline constexpr const char* kModule22CellButton1 = "module22.cell_button1";
inline constexpr const char* kModule22CellButton2 = "module22.cell_button2";
inline constexpr const char* kModule22ActionCodeA = "1";
inline constexpr const char* kModule22ActionCodeB = "2";

// ---------------------------------------------------------------- Module23
inline constexpr const char* kModule23ProxyName = "Module23Proxy";
inline constexpr const char* kModule23MediatorName = "Module23Mediator";
inline constexpr const char* kModule23ChoiceWindowName = "Module23Window";
inline constexpr const char* kModule23InfoWindowName = "Module23SecondWindow";
// The request the unregistered command would send for its query.
inline constexpr int32_t kModule23QueryCommand = 11403701;
// The option table: under the node, one object an option keyed by its
// index, read at "index" + suffix.
inline constexpr const char* kModule23ConfigTable = "module23";
inline constexpr const char* kModule23ConfigNode = "options";
inline constexpr const char* kModule23NameSuffix = ".name";
inline constexpr const char* kModule23AmountSuffix = ".amount";
inline constexpr const char* kModule23CostSuffix = ".cost";
inline constexpr const char* kModule23CostKindSuffix = ".costKind";
inline constexpr const char* kModule23InfoRowSuffix = ".info";
inline constexpr const char* kModule23InfoKindA = "kindA";
inline constexpr const char* kModule23InfoTextA = "textA";
inline constexpr const char* kModule23InfoKindB = "kindB";
inline constexpr const char* kModule23InfoTextB = "textB";
// Object names of the two buttons (they must differ) and the name formats.
inline constexpr const char* kModule23ConfirmButton = "Module23Confirm";
inline constexpr const char* kModule23InfoButton = "Module23Info";
inline constexpr const char* kModule23RowNamePrefix = "Row";
inline constexpr const char* kModule23InfoLabelPrefix = "InfoLine";
// Sprites (the development skin) and colour codes.
inline constexpr const char* kModule23HeaderBarSprite = "dev_header_strip";
inline constexpr const char* kModule23PanelSprite = "dev_panel";
inline constexpr const char* kModule23SeparatorSprite = "dev_bar_bg";
inline constexpr const char* kModule23IconSprite0 = "dev_icon_gold";
inline constexpr const char* kModule23IconSprite1 = "dev_icon_gem";
inline constexpr const char* kModule23IconSprite2 = "dev_icon_potion";
inline constexpr const char* kModule23Color0 = "[ffffff]";
inline constexpr const char* kModule23Color1 = "[60c0ff]";
inline constexpr const char* kModule23Color2 = "[e070ff]";
inline constexpr const char* kModule23ColorEnd = "[-]";
// Texts: the kind names are module23.kind0, module23.kind1 ...
inline constexpr const char* kModule23KindNamePrefix = "module23.kind";
inline constexpr const char* kModule23KindName0 = "module23.kind0";
inline constexpr const char* kModule23KindName1 = "module23.kind1";
inline constexpr const char* kModule23KindName2 = "module23.kind2";
inline constexpr const char* kModule23KindName3 = "module23.kind3";
inline constexpr const char* kModule23ConfirmTextKey = "module23.confirm";
inline constexpr const char* kModule23LogTextOk = "Module23: the choice went through";
inline constexpr const char* kModule23LogTextOther = "Module23: the choice was refused";
inline constexpr const char* kModule23InfoPrefix0 = "module23.prefix0";
inline constexpr const char* kModule23InfoPrefix1 = "module23.prefix1";
inline constexpr const char* kModule23InfoPrefix2 = "module23.prefix2";
inline constexpr const char* kModule23InfoSeparator = "：";
inline constexpr const char* kModule23InfoJoin = "，";
inline constexpr const char* kModule23InfoEnd = "。";

// ---------------------------------------------------------------- Module10
inline constexpr const char* kModule10WindowName = "Module10Window";
inline constexpr const char* kModule10ProxyName = "Module10Proxy";
inline constexpr const char* kModule10MediatorName = "Module10Mediator";
inline constexpr const char* kModule10PreviewName = "PreviewView";
inline constexpr const char* kModule10ListName = "ListView";
inline constexpr const char* kModule10GridName = "CandidateGrid";
inline constexpr const char* kModule10NameLabelName = "ItemName";
inline constexpr const char* kModule10ActionName = "ChooseButton";
inline constexpr const char* kModule10ItemCellPrefix = "ItemCell";
inline constexpr const char* kModule10NamePlaceholder = "item";
// Sprites (the development skin's).
inline constexpr const char* kModule10PreviewBackSprite = "dev_window_frame";
inline constexpr const char* kModule10PreviewGroundSprite = "dev_bar_bg";
inline constexpr const char* kModule10ListBackSprite = "dev_menu_bg";
inline constexpr const char* kModule10FrameSprite = "dev_list_row";
inline constexpr const char* kModule10BadgeSprite = "dev_badge";
inline constexpr const char* kModule10MarkerSprite = "dev_button_selected";
inline constexpr const char* kModule10ActionSprite = "dev_button_normal";
// Texts.
inline constexpr const char* kModule10TextCaption = "module10.caption";
inline constexpr const char* kModule10TextFirstQuestion = "module10.first_question";
inline constexpr const char* kModule10TextSecondQuestion = "module10.second_question";
// ---------------------------------------------------------------- Module24
// Replies without a payload: the start acknowledgement (the answer to the
// start request), the stop acknowledgement and the forced stop; the two
// body-less requests (start, status query).
inline constexpr int32_t kModule24StartAckReplyId = 10401521;
inline constexpr int32_t kModule24StopAckReplyId = 10401524;
inline constexpr int32_t kModule24ForcedStopReplyId = 10401525;
inline constexpr int32_t kModule24StartCommand = 10401521;
inline constexpr int32_t kModule24StatusCommand = 10401523;
inline constexpr const char* kModule24ProxyName = "Module24Proxy";
// Notifications.
inline constexpr const char* kModule24StartNote = "Module24Note.Start";
inline constexpr const char* kModule24StoppedNote = "Module24Note.Stopped";
// The prompt's entity and the text-table keys of the prompt and stop notice.
inline constexpr int32_t kModule24PromptEntityId = 803040101;
inline constexpr const char* kModule24TextStopNotice = "module24.stop_notice";
inline constexpr const char* kModule24TextPrompt = "module24.prompt";
inline constexpr const char* kModule24TextPromptConfirm = "module24.prompt_confirm";
inline constexpr const char* kModule24TextPromptCancel = "module24.prompt_cancel";
// The configuration table and its keys: A the listed (special) item ids,
// B the type codes whose action opens a window, C the texts of the limit
// columns, D the keys Module82 tests; per type entry: E the action, F the
// caption, P1-P3 the progress formats, the hint formats, the date label,
// the jump window and the random-pick value.
inline constexpr const char* kModule24ConfigTable = "module24";
inline constexpr const char* kModule24KeyIdList = "listed";
inline constexpr const char* kModule24KeyJumpTypes = "jumptypes";
inline constexpr const char* kModule24KeyTextList = "limittexts";
inline constexpr const char* kModule24KeySet = "keys";
inline constexpr const char* kModule24KeyAction = "action";
inline constexpr const char* kModule24KeyCaption = "caption";
inline constexpr const char* kModule24KeyProgress1 = "progress1";
inline constexpr const char* kModule24KeyProgress2 = "progress2";
inline constexpr const char* kModule24KeyProgress3 = "progress3";
inline constexpr const char* kModule24KeyHint = "hint";
inline constexpr const char* kModule24KeyHint2 = "hint2";
inline constexpr const char* kModule24KeyDateLabel = "datelabel";
inline constexpr const char* kModule24KeyJumpWindow = "window";
inline constexpr const char* kModule24RandomPick = "random";
// The period text's fixed pieces, date format and number format.
inline constexpr const char* kModule24PeriodOpen = "[c8c8c8]";
inline constexpr const char* kModule24PeriodDash = " - ";
inline constexpr const char* kModule24PeriodClose = "[-]\n";
inline constexpr const char* kModule24PeriodDateFormat = "yyyy-MM-dd HH:mm";
inline constexpr const char* kModule24PeriodClosing = "";
inline constexpr const char* kModule24PeriodSeparator = "\n";
// Window registry names of the entry windows (kinds 1-6); the kind-3 one is
// Module25's.
inline constexpr const char* kModule24Kind1WindowName = "Module24Window";
inline constexpr const char* kModule24Kind2WindowName = "Module24SecondWindow";
inline constexpr const char* kModule24Kind3WindowName = "Module25Window";
inline constexpr const char* kModule24Kind4WindowName = "Module24ThirdWindow";
inline constexpr const char* kModule24Kind5WindowName = "Module24FourthWindow";
inline constexpr const char* kModule24Kind6WindowName = "Module24FifthWindow";
inline constexpr const char* kModule24Kind6MediatorName = "Module24Kind6Mediator";
inline constexpr const char* kModule24CategoryWindowName = "Module24CategoryWindow";
inline constexpr const char* kModule24OverlayName = "Module24Overlay";
// Objects and sprites (the development skin's).
inline constexpr const char* kModule24Folder = "module24";
inline constexpr const char* kModule24SpriteExtension = ".png";
inline constexpr const char* kModule24PageName = "Module24Page";
inline constexpr const char* kModule24ListPageName = "Module24ListPage";
inline constexpr const char* kModule24ListName = "Module24EntryList";
inline constexpr const char* kModule24CloseIconName = "Module24Close";
inline constexpr const char* kModule24BadgeName = "Module24Badge";
inline constexpr const char* kModule24CloseSprite = "dev_close";
inline constexpr const char* kModule24FrameSprite = "dev_panel";
inline constexpr const char* kModule24BannerSprite = "dev_header_strip";
inline constexpr const char* kModule24MarkerSpriteA = "dev_button_selected";
inline constexpr const char* kModule24MarkerSpriteB = "dev_check_on";
inline constexpr const char* kModule24CellSprite = "dev_list_row";
inline constexpr const char* kModule24BadgeSprite = "dev_badge";
inline constexpr const char* kModule24ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule24StripSprite = "dev_bar_bg";
inline constexpr const char* kModule24EffectFolder = "effect";
inline constexpr const char* kModule24EffectName = "Module24Special";
inline constexpr const char* kModule24IconPrefix = "Module24Icon";
inline constexpr const char* kModule24RewardIconName = "Module24Reward";
inline constexpr const char* kModule24CountSeparator = "/";
inline constexpr const char* kModule24ShortColour = "[ff6060]";
inline constexpr const char* kModule24EnoughColour = "[60ff60]";
inline constexpr const char* kModule24ColourEnd = "[-]";
inline constexpr const char* kModule24LimitSuffix = "";
inline constexpr const char* kModule24ValueOpen = "";
inline constexpr const char* kModule24ValueClose = "";
inline constexpr const char* kModule24CountdownPrefix = "";
inline constexpr const char* kModule24CountdownEnded = "module24.ended";
inline constexpr const char* kModule24LinkOpen = "[u][00ffff]";
inline constexpr const char* kModule24LinkClose = "[-][/u]";
inline constexpr const char* kModule24CooldownOpen = "(";
inline constexpr const char* kModule24CooldownClose = ")";
inline constexpr const char* kModule24RangeMarker = "-1";
inline constexpr const char* kModule24RangeReplacement = "∞";
inline constexpr const char* kModule24TextRangeFormat1 = "module24.range1";
inline constexpr const char* kModule24TextRangeFormat2 = "module24.range2";
inline constexpr const char* kModule24TextCellCaption = "module24.cell_caption";
// The claim table's keys (Module25 reads the first two).
inline constexpr const char* kModule24ClaimEntryKey = "entry";
inline constexpr const char* kModule24ClaimSubEntryKey = "sub";
inline constexpr const char* kModule24ClaimCountKey = "count";
// The action texts of the task cell (two to the category window, a share,
// the Module65 route) and the windows they and the random pick name.
inline constexpr const char* kModule24ActionCategory = "category";
inline constexpr const char* kModule24ActionCategoryGated = "category2";
inline constexpr const char* kModule24ActionShare = "share";
inline constexpr const char* kModule24ActionModule65 = "Module65Route";
inline constexpr const char* kModule24ActionLinkX = "Module42Window";
inline constexpr const char* kModule24ActionLinkY = "rank";
inline constexpr const char* kModule24CategoryGate = "Module26Window";
inline constexpr const char* kModule24RandomFirst = "Module62Window";
inline constexpr const char* kModule24RandomSecond = "Module64Window";
inline constexpr const char* kModule24TopUpWindow = "Module21PayWindow";
inline constexpr const char* kModule24Module42Window = "Module42Window";
inline constexpr const char* kModule24ListWindowA = "Module26Window";
inline constexpr const char* kModule24ListWindowB = "Module42Window";
// The settings categories the category window lists (the game settings'
// table when they offer it), the entries key suffix and the entry keys.
inline constexpr const char* kModule24CategoryEntriesSuffix = ".entries";
inline constexpr const char* kModule24CategoryNameKey = "name";
inline constexpr const char* kModule24CategoryTargetKey = "target";
inline constexpr const char* kModule24CategoryStarsKey = "stars";
inline constexpr const char* kModule24CategoryLevelKey = "level";
inline constexpr const char* kModule24CategoryGridName = "Module24CategoryList";
inline constexpr const char* kModule24CategoryFrameSprite = "dev_window_frame";

// ---------------------------------------------------------------- Module25
// The state acknowledgement (no payload; answered by the state request
// 10101301 again, so it is not that request's own reply id), the two
// body-less requests and the proxy's name.
inline constexpr int32_t kModule25StateAckReplyId = 10101302;
inline constexpr int32_t kModule25StateCommand = 10101301;
inline constexpr int32_t kModule25OverviewCommand = 10100101;
inline constexpr const char* kModule25ProxyName = "Module25Proxy";
inline constexpr const char* kModule25SelectEntryNote = "Module25Note.SelectEntry";
inline constexpr const char* kModule25ClaimNote = "Module25Note.Claim";
inline constexpr const char* kModule25OpenKindNote = "Module25Note.OpenKind";
inline constexpr const char* kModule25RequestStateNote = "Module25Note.RequestState";
inline constexpr const char* kModule25RefreshNote = "Module25Note.Refresh";
inline constexpr const char* kModule25SetValueNote = "Module25Note.SetValue";
inline constexpr const char* kModule25SpecialDetailNote = "Module25Note.SpecialDetail";
inline constexpr const char* kModule25ListNote = "Module25Note.List";
inline constexpr const char* kPlayerValuesChangedNote = "PlayerValuesChanged";

// ---------------------------------------------------------------- game settings
// The settings configuration table (categories of Module26's category page).
inline constexpr const char* kGameSettingsTable = "settingcategory";

// ---------------------------------------------------------------- Module26
inline constexpr const char* kModule26ProxyName = "Module26Proxy";
inline constexpr const char* kModule26MediatorName = "Module26Mediator";
// The panel's registry name (the main screen's entry opens it by this name).
inline constexpr const char* kModule26PanelName = "Module26Window";
// The two windows the status reply may open; the second name is also the
// feature name tested before it opens.
inline constexpr const char* kModule26FirstStatusWindow = "Module24Kind6Window";
inline constexpr const char* kModule26SecondStatusWindow = "Module24Window";
// Body-less requests.
inline constexpr int32_t kModule26SettingsRequest = 11401751;
inline constexpr int32_t kModule26AnnouncementRequest = 10100032;
inline constexpr int32_t kModule26ClaimRequest = 10100033;
inline constexpr int32_t kModule26SceneStartRequest = 11401001;
inline constexpr int32_t kModule26ServiceStartedRequest = 11401002;
inline constexpr int32_t kModule26ServiceStoppedRequest = 11401003;
// The replies without a record: the two acknowledgements (the answers to
// the service reports) and the claim acknowledgement (the answer to the claim).
inline constexpr int32_t kModule26AckAReplyId = 11401002;
inline constexpr int32_t kModule26AckBReplyId = 11401003;
inline constexpr int32_t kModule26ClaimReplyId = 10100033;
// Object names of the panel's tabs, pages and the settings page's widgets.
inline constexpr const char* kModule26TabSprite = "dev_tab";
inline constexpr const char* kModule26HighlightSprite = "dev_tab_selected";
inline constexpr const char* kModule26BackdropSprite = "dev_window_frame";
inline constexpr const char* kModule26SectionSprite = "dev_panel";
inline constexpr const char* kModule26HeadingSprite = "dev_header_strip";
inline constexpr const char* kModule26LevelStepOnSprite = "dev_check_on";
inline constexpr const char* kModule26LevelStepOffSprite = "dev_check_off";
inline constexpr const char* kModule26ContentRootName = "SettingsContent";
inline constexpr const char* kModule26MarkerName = "SettingsMarker";
inline constexpr const char* kModule26OptionsAreaName = "SettingsOptions";
inline constexpr const char* kModule26Channel1SwitchName = "SwitchChannel1";
inline constexpr const char* kModule26Channel2SwitchName = "SwitchChannel2";
inline constexpr const char* kModule26LowPresetSwitchName = "SwitchLowPreset";
inline constexpr const char* kModule26SimpleModeSwitchName = "SwitchSimpleMode";
inline constexpr const char* kModule26OptionSwitchPrefix = "SwitchOption";
inline constexpr const char* kModule26ModeSwitchPrefix = "SwitchMode";
inline constexpr const char* kModule26Channel1BarName = "BarChannel1";
inline constexpr const char* kModule26Channel2BarName = "BarChannel2";
inline constexpr const char* kModule26HighlightName = "TabHighlight";
inline constexpr const char* kModule26EntryBackdropName = "EntryBackdrop";
inline constexpr const char* kModule26EntryStripName = "EntryStrip";
inline constexpr const char* kModule26EntryNameLabel = "EntryName";
inline constexpr const char* kModule26EntryGoName = "EntryGo";
inline constexpr const char* kModule26EntryStripSprite = "dev_header_strip";
inline constexpr const char* kModule26StarFolder = "ui/stars";
inline constexpr const char* kModule26StarExtension = ".png";
inline constexpr const char* kModule26StarFilled = "star_filled";
inline constexpr const char* kModule26StarEmpty = "star_empty";
inline constexpr const char* kModule26EntryBlockedText = "当前场景无法前往";
inline constexpr const char* kModule26SpecialTargetA = "Module94A";
inline constexpr const char* kModule26SpecialTargetB = "Module94B";
inline constexpr const char* kModule26Module94RequestA = "MODULE94_REQUEST_A";
inline constexpr const char* kModule26Module94RequestB = "MODULE94_REQUEST_B";
inline constexpr const char* kModule26ValueKeyA = "Module42Window";
inline constexpr const char* kModule26ValueKeyB = "Module52Window";
inline constexpr const char* kModule26ValueKeyC = "Module28Window";
inline constexpr const char* kModule26IconKeySuffix = ".icon";
inline constexpr const char* kModule26IconFolder = "ui/settingicons";
inline constexpr const char* kModule26IconExtension = ".png";
inline constexpr const char* kModule26EntryGridName = "CategoryEntries";
inline constexpr const char* kModule26CategoryBackdropName = "CategoryBackdrop";
inline constexpr const char* kModule26PreviousArrowName = "CategoryPrevious";
inline constexpr const char* kModule26NextArrowName = "CategoryNext";
inline constexpr const char* kModule26LeftArrowSprite = "dev_arrow";
inline constexpr const char* kModule26RightArrowSprite = "dev_arrow";
inline constexpr const char* kModule26IconFrameName = "CategoryFrame";
inline constexpr const char* kModule26FrameSprite = "dev_check_off";
inline constexpr const char* kModule26SelectedFrameSprite = "dev_button_selected";
inline constexpr const char* kModule26AutoPanelSprite = "dev_panel";
inline constexpr const char* kModule26AutoBarSprite = "dev_title_bar";
inline constexpr const char* kModule26AutoDividerSprite = "dev_bar_fill";
inline constexpr const char* kModule26SliderTrackSprite = "dev_bar_bg";
inline constexpr const char* kModule26SliderThumbSprite = "dev_page_dot_on";
inline constexpr const char* kModule26AutoSwitchAName = "AutoSwitchA";
inline constexpr const char* kModule26AutoSwitchBName = "AutoSwitchB";
inline constexpr const char* kModule26AutoSwitchCName = "AutoSwitchC";
inline constexpr const char* kModule26AutoExtraPrefix = "AutoExtra";

// ---------------------------------------------------------------- Module27
inline constexpr const char* kModule27ProxyName = "Module27Proxy";
inline constexpr const char* kModule27MediatorName = "Module27Mediator";
inline constexpr const char* kModule27WindowName = "Module27Window";
// The Module21 window the extra button opens.
inline constexpr const char* kModule27ExtraWindowName = "Module21Window";
inline constexpr const char* kModule27FirstButtonName = "PageFirst";
inline constexpr const char* kModule27PreviousButtonName = "PagePrevious";
inline constexpr const char* kModule27NextButtonName = "PageNext";
inline constexpr const char* kModule27LastButtonName = "PageLast";
inline constexpr const char* kModule27ExtraButtonName = "ExtraButton";
inline constexpr const char* kModule27RowPrefix = "RankRow";
inline constexpr const char* kModule27ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule27BackSprite = "dev_window_frame";
inline constexpr const char* kModule27LineSprite = "dev_bar_bg";
inline constexpr const char* kModule27CloseSprite = "dev_close";
inline constexpr const char* kModule27EffectBundle = "item_glow";
inline constexpr const char* kModule27EffectFolder = "effect";
// Texts.
inline constexpr const char* kModule27TextPage = "module27.page";
inline constexpr const char* kModule27TextEnded = "module27.ended";
inline constexpr const char* kModule27TextResetEnded = "module27.reset_ended";
inline constexpr const char* kModule27TextResetLater = "module27.reset_later";
inline constexpr const char* kModule27TextSeparator = "module27.separator";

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
inline constexpr const char* kModule28TileNameFormat = "first.{1}.{2}";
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
inline constexpr const char* kModule28UpgradePictureB = "m28_row";
inline constexpr const char* kModule28SecondDecoration = "m28_panel";
inline constexpr const char* kModule28SecondDecorationB = "m28_stage";
inline constexpr const char* kModule28SwitchIcon = "m28_switch";
inline constexpr const char* kModule28HelpIcon = "m28_badge";
inline constexpr const char* kModule28DefaultPicture = "m28_tile_2001";
inline constexpr const char* kModule28EffectName = "m28_fx";
inline constexpr const char* kModule28EffectFolder = "effect";
inline constexpr const char* kModule28LevelUpEffect = "m28_levelup";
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
inline constexpr const char* kModule28GainMarkerSprite = "dev_arrow";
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
inline constexpr const char* kModule28ExpFormat = "{1}";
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

// ---------------------------------------------------------------- Module32
// The reply to the entry request (its payload is not read).
inline constexpr int32_t kModule32EntryReplyId = 10401301;
inline constexpr int32_t kModule32EntryCommand = 10401301;
inline constexpr int32_t kModule32InfoCommand = 10401302;
inline constexpr int32_t kModule32StateCommand = 10401304;
inline constexpr const char* kModule32ProxyName = "Module32Proxy";
inline constexpr const char* kModule32MediatorName = "Module32Mediator";
inline constexpr const char* kModule32WindowName = "Module32Window";
inline constexpr const char* kModule32OwnValueKey = "ownValue";
inline constexpr const char* kModule32EntriesKey = "entries";
inline constexpr const char* kModule32ListName = "Module32List";
inline constexpr const char* kModule32FirstButtonName = "InfoButton";
inline constexpr const char* kModule32SecondButtonName = "ListButton";
inline constexpr const char* kModule32HideMethod = "HideStateLabel";
inline constexpr int32_t kModule32InfoEntry = 40006;
inline constexpr const char* kModule32BackgroundSprite = "dev_panel";
inline constexpr const char* kModule32SeparatorSprite = "dev_bar_bg";
inline constexpr const char* kModule32TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule32WindowBackSprite = "dev_window_frame";
inline constexpr const char* kModule32HeaderBarSprite = "dev_header_strip";
inline constexpr const char* kModule32ListFrameSprite = "dev_menu_bg";
inline constexpr const char* kModule32PairSeparator = "/";
inline constexpr const char* kModule32StatePrefix = "● ";
inline constexpr const char* kModule32HighlightPrefix = "[ffd040]";
inline constexpr const char* kModule32ColumnFourText = "0";
// ---------------------------------------------------------------- Module29
// Body-less requests and the ids of the three replies without a payload.
inline constexpr int32_t kModule29RequestOp02 = 10101702;
inline constexpr int32_t kModule29RequestOp05 = 10101705;
inline constexpr int32_t kModule29RequestOp06 = 10101706;
inline constexpr int32_t kModule29RequestOp07 = 10101707;
inline constexpr int32_t kModule29AckReplyId = 10101701;
inline constexpr int32_t kModule29IdClearedReplyId = 10101703;
inline constexpr int32_t kModule29PromptReplyId = 10101704;
// Registry names.
inline constexpr const char* kModule29WindowName = "Module29Window";
inline constexpr const char* kModule29MediatorName = "Module29Mediator";
inline constexpr const char* kModule29ProxyName = "Module29Proxy";
inline constexpr const char* kModule29LevelWindowName = "Module29LevelWindow";
inline constexpr const char* kModule29LevelRowSprite = "dev_title_bar";
inline constexpr const char* kModule29LevelRowName = "LevelRow";
inline constexpr const char* kModule29LevelLineSprite = "dev_bar_bg";
inline constexpr const char* kModule29LevelBandSprite = "dev_header_strip";
inline constexpr const char* kModule29LevelPanelSprite = "dev_panel";
inline constexpr const char* kModule29LevelInnerSprite = "dev_menu_bg";
inline constexpr const char* kModule29LevelDecorSprite = "dev_badge";
inline constexpr const char* kModule29LevelCaptionPrefix = "Caption";
inline constexpr const char* kModule29LevelValuePrefix = "Value";
inline constexpr const char* kModule29LevelHeaderName = "LevelHeader";
inline constexpr const char* kModule29LevelNextHeaderName = "NextHeader";
inline constexpr const char* kModule29LevelUnitSuffix = "%";
inline constexpr const char* kModule29PromptName = "Module29Prompt";
inline constexpr const char* kModule29BoxPopupName = "Module29BoxPopup";
inline constexpr const char* kModule29InfoPageName = "Module29InfoPage";
inline constexpr const char* kModule29ListPageName = "Module29ListPage";
inline constexpr const char* kModule29GuideWindowName = "GuideWindow";
// The key texts of key tables (Module29's pair, the family's upgrade and
// show requests, the upgrade results).
inline constexpr const char* kModule29KeyId = "id";
inline constexpr const char* kModule29KeyValue = "value";
inline constexpr const char* kModule29KeyAutoBuy = "autoBuy";
inline constexpr const char* kModule29KeyShow = "show";
inline constexpr const char* kModule29KeyLevel = "level";
inline constexpr const char* kModule29KeyStage = "stage";
inline constexpr const char* kModule29KeyStep = "step";
inline constexpr const char* kModule29KeyValueThree = "third";
inline constexpr const char* kModule29KeySkillId = "skillId";
inline constexpr const char* kModule29KeySkillLevel = "skillLevel";
// Module29's configuration tables A (levels) and B (list entries and boxes).
inline constexpr const char* kModule29TableA = "module29a";
inline constexpr const char* kModule29TableB = "module29b";
inline constexpr const char* kModule29ThresholdKey = "thresholds";
inline constexpr const char* kModule29BoxPrefix = "box";
inline constexpr const char* kModule29CountKey = ".count";
inline constexpr const char* kModule29NameKey = ".name";
inline constexpr const char* kModule29PlaceKey = ".place";
inline constexpr const char* kModule29MemberSeparator = "、";
inline constexpr const char* kModule29CostItem = "200004";
inline constexpr int32_t kModule29TipId = 1045;
inline constexpr const char* kModule29GuideArgument = "guide.module29.prompt";
inline constexpr const char* kModule29MarkerSprite = "dev_prompt_mark";
inline constexpr const char* kModule29MarkerName = "Module29Marker";
inline constexpr const char* kModule29HelpName = "HelpIcon";
inline constexpr const char* kModule29LevelButtonName = "LevelButton";
inline constexpr const char* kModule29TextButtonName = "TextButton";
inline constexpr const char* kModule29LeaveButtonName = "LeaveButton";
inline constexpr const char* kModule29MemberButton0 = "MemberButton0";
inline constexpr const char* kModule29MemberButton1 = "MemberButton1";
inline constexpr const char* kModule29RequestButtonName = "RequestButton";
inline constexpr const char* kModule29OwnPortrait = "OwnPortrait";
inline constexpr const char* kModule29Portrait0 = "Portrait0";
inline constexpr const char* kModule29Portrait1 = "Portrait1";
inline constexpr const char* kModule29PortraitPrefix = "face_0";
inline constexpr const char* kModule29PortraitSuffix = "";
inline constexpr const char* kModule29CloseLabelName = "CloseLabel";
inline constexpr const char* kModule29CostIconName = "CostIcon";
inline constexpr const char* kModule29ShortcutBarName = "ShortcutBar";
inline constexpr const char* kModule29ConfirmToggleKey = "module29.skip_confirm";
inline constexpr const char* kModule29YesName = "PromptYes";
inline constexpr const char* kModule29NoName = "PromptNo";
inline constexpr const char* kModule29ConditionPrefix = "[808080]";
inline constexpr const char* kModule29ConditionSuffix = "[-]";
inline constexpr const char* kModule29TitleColourA = "[00ff00]";
inline constexpr const char* kModule29TitleColourB = "[ffffff]";
inline constexpr const char* kModule29ListBarName = "ListBar";
inline constexpr const char* kModule29RowPrefix = "Row";
inline constexpr const char* kModule29ListSeparator = "/";
inline constexpr const char* kModule29CellPrefix = "BoxItem";
// The upgrade family's tables and their path keys.
inline constexpr const char* kModule29UpgradeTable = "module29upgrade";
inline constexpr const char* kModule29GroupTable = "module29group";
inline constexpr const char* kModule29PathSeparator = ".";
inline constexpr const char* kModule29IconInfix = ".icon.";
inline constexpr const char* kModule29GroupSuffix = ".group";
inline constexpr const char* kModule29TrackASuffix = ".trackA";
inline constexpr const char* kModule29TrackBSuffix = ".trackB";
inline constexpr const char* kModule29StatsKey = "stats";
inline constexpr const char* kModule29MaxProgressKey = "maxProgress";
inline constexpr const char* kModule29MaterialPrefix = "material.";
inline constexpr const char* kModule29MaterialItemSuffix = ".item";
inline constexpr const char* kModule29MaterialCountSuffix = ".count";
inline constexpr const char* kModule29MoneyPrefix = "money.";
inline constexpr const char* kModule29ModelInfix = ".model.";
inline constexpr const char* kModule29PositionInfix = ".pos.";
inline constexpr const char* kModule29SourceSuffix = ".source";
inline constexpr const char* kModule29AttachInfix = ".attach.";
inline constexpr const char* kModule29AttachNameSuffix = ".name";
inline constexpr const char* kModule29AttachChildSuffix = ".child";
inline constexpr const char* kModule29ShowcaseInfix = ".showcase.";
inline constexpr const char* kModule29GroupFormatSuffix = ".format";
inline constexpr const char* kModule29GroupValueA = ".a";
inline constexpr const char* kModule29GroupValueB = ".b";
// The family's sprites: the feature's sprite folder (the development skin's
// bundle) and the shared atlases' sprites.
inline constexpr const char* kModule29SpriteBundle = "devskin";
inline constexpr const char* kModule29SpriteFolder = "ui";
inline constexpr const char* kModule29LockSprite = "dev_check_off";
inline constexpr const char* kModule29SideTagSprite = "dev_header_strip";
inline constexpr const char* kModule29NamePlatePrefix = "dev_kind_";
inline constexpr const char* kModule29GreyedBackground = "dev_button_disabled";
inline constexpr const char* kModule29SelectedBackground = "dev_button_selected";
inline constexpr const char* kModule29NormalBackground = "dev_list_row";
inline constexpr const char* kModule29PanelBackground = "dev_panel";
inline constexpr const char* kModule29TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule29ArrowSprite = "dev_arrow";
inline constexpr const char* kModule29EmptyPipSprite = "dev_page_dot";
inline constexpr const char* kModule29FullPipSprite = "dev_page_dot_on";
inline constexpr const char* kModule29EffectAsset = "sparkle";
inline constexpr const char* kModule29EffectFolder = "model";
// The family's object names.
inline constexpr const char* kModule29SideLabelName = "SideLabel";
inline constexpr const char* kModule29PanelName = "Module29UpgradePanel";
inline constexpr const char* kModule29PanelContainerName = "PanelContainer";
inline constexpr const char* kModule29TitleBarName = "TitleBar";
inline constexpr const char* kModule29ProgressBarName = "ProgressBar";
inline constexpr const char* kModule29ArrowPrefix = "Arrow";
inline constexpr const char* kModule29PipPrefix = "Pip";
inline constexpr const char* kModule29AutoBuyName = "AutoBuy";
inline constexpr const char* kModule29TipKey = "module29.autobuy";
// The family's text pieces.
inline constexpr const char* kModule29NameSeparator = "：";
inline constexpr const char* kModule29StatColour = "ffe08a";
inline constexpr const char* kModule29GroupValuePrefix = "[00ff00]";
inline constexpr const char* kModule29GroupSuffixA = "[-]";
inline constexpr const char* kModule29GroupSuffixB = "%[-]";
// Text keys (features.txt).
inline constexpr const char* kModule29TextLevelA = "module29.level_a";
inline constexpr const char* kModule29TextTierA = "module29.tier_a";
inline constexpr const char* kModule29TextLevelB = "module29.level_b";
inline constexpr const char* kModule29TextStatsTitle = "module29.stats_title";
inline constexpr const char* kModule29TextGroupTitle = "module29.group_title";
inline constexpr const char* kModule29TextHint = "module29.hint";
inline constexpr const char* kModule29TextMaterial = "module29.material";
inline constexpr const char* kModule29TextUpgrade = "module29.upgrade";
inline constexpr const char* kModule29TextUpgradeB = "module29.upgrade_b";
inline constexpr const char* kModule29TextMax = "module29.max";
inline constexpr const char* kModule29TextAutoBuy = "module29.autobuy";
inline constexpr const char* kModule29TextValueSeparator = "module29.value_separator";
inline constexpr const char* kModule29TextLineSeparator = "module29.line_separator";
inline constexpr const char* kModule29TextProgressSeparator = "module29.progress_separator";
inline constexpr const char* kModule29TextNextLevel = "module29.next_level";
inline constexpr const char* kModule29TextTip = "module29.tip";
inline constexpr const char* kModule29TextTipButton = "module29.tip_button";
inline constexpr const char* kModule29ModelFolder = "model";
inline constexpr const char* kModule29AttachFolder = "model";
inline constexpr const char* kModule29AttachPathPrefix = "";
inline constexpr const char* kModule29AttachPathSuffix = "";
inline constexpr const char* kModule29ReachedColour = "[ffd700]";
inline constexpr const char* kModule29UnreachedColour = "[a0a0a0]";
inline constexpr const char* kModule29ClosingCode = "[-]";
inline constexpr const char* kModule29TextGrade = "module29.grade";
inline constexpr const char* kModule29TextStage = "module29.stage";
inline constexpr const char* kModule29EntryListName = "EntryList";
inline constexpr const char* kModule29PreviewArrowSprite = "dev_arrow";
inline constexpr const char* kModule29PreviousArrowName = "PreviousArrow";
inline constexpr const char* kModule29NextArrowName = "NextArrow";
inline constexpr const char* kModule29ActivateState = "ActivateState";
inline constexpr const char* kModule29ShowState = "ShowState";
inline constexpr const char* kModule29HideState = "HideState";
inline constexpr const char* kModule29SkillLevelPrefix = "Lv.";
inline constexpr const char* kModule29ScoreColour = "[ffffff]";
inline constexpr const char* kModule29LinkColour = "[00ff00]";
inline constexpr const char* kModule29TextActivate = "module29.activate";
inline constexpr const char* kModule29TextShow = "module29.show";
inline constexpr const char* kModule29TextHide = "module29.hide";
inline constexpr const char* kModule29TextLocked = "module29.locked";
inline constexpr const char* kModule29TextFirstStage = "module29.first_stage";
inline constexpr const char* kModule29TextSourceTitle = "module29.source_title";
inline constexpr const char* kModule29TextSource = "module29.source";
// ---------------------------------------------------------------- Module30 and Module31
inline constexpr int32_t kModule30ListCommand = 11402501;
inline constexpr const char* kModule30WindowName = "Module30Window";
inline constexpr const char* kModule30MediatorName = "Module30Mediator";
inline constexpr const char* kModule30BackgroundName = "Module30Background";
inline constexpr const char* kModule30TextHint = "module30.hint";
inline constexpr const char* kModule30TextUpgrade = "module30.upgrade";
inline constexpr const char* kModule31WindowName = "Module31Window";
inline constexpr const char* kModule31MediatorName = "Module31Mediator";
inline constexpr const char* kModule31BackgroundName = "Module31Background";
inline constexpr const char* kModule31ShowcaseName = "Module31Showcase";
inline constexpr const char* kModule31AnchorPrefix = "Anchor";
inline constexpr const char* kModule31TextHint = "module31.hint";
inline constexpr const char* kModule31TextUpgrade = "module31.upgrade";
// ---------------------------------------------------------------- Module33
// Replies without a payload: the close of Module42's window and the
// acknowledgement of the support and join requests.
inline constexpr int32_t kModule33Module42CloseReplyId = 10401210;
inline constexpr int32_t kModule33AckReplyId = 10401211;
inline constexpr int32_t kModule33OpenCommand = 10401202;
inline constexpr int32_t kModule33RankingCommand = 10401205;
inline constexpr const char* kModule33ProxyName = "Module33Proxy";
// The two windows' mediators: the ranking window's has a name of its own,
// so that registering it does not replace the main window's.
inline constexpr const char* kModule33MediatorName = "Module33Mediator";
inline constexpr const char* kModule33SecondMediatorName = "Module33SecondMediator";
inline constexpr const char* kModule33WindowName = "Module33Window";
inline constexpr const char* kModule33SecondWindowName = "Module33SecondWindow";
inline constexpr const char* kModule33BannerName = "Module33BannerWindow";
inline constexpr const char* kModule33HudName = "Module33Hud";
// The window of Module42 that the first reply closes.
inline constexpr const char* kModule33Module42WindowName = "Module42Window";
// Body keys of the page, support and join requests.
inline constexpr const char* kModule33KeyId = "Module33.id";
inline constexpr const char* kModule33KeyMode = "Module33.mode";
inline constexpr const char* kModule33KeySide = "Module33.side";
inline constexpr const char* kModule33KeyAmount = "Module33.amount";
inline constexpr const char* kModule33KeyJoin = "Module33.join";
// The kind text of the summary's players and the module's table and keys.
inline constexpr const char* kModule33KindText = "role";
inline constexpr const char* kModule33ConfigTable = "module33";
inline constexpr const char* kModule33AmountsPath = "amounts";
inline constexpr const char* kModule33TitleSuffixPath = "title_suffix";
inline constexpr const char* kModule33CountdownPath = "countdown_seconds";
// Fixed texts of the titles and the totals.
inline constexpr const char* kModule33TitleOpen = "（";
inline constexpr const char* kModule33TitleClose = "）";
inline constexpr const char* kModule33SideOneSeparator = "：      ";
inline constexpr const char* kModule33SideTwoSeparator = "：      ";
inline constexpr const char* kModule33NumberStart = "0";
// Object names and prefixes.
inline constexpr const char* kModule33PrevArrowName = "Module33Prev";
inline constexpr const char* kModule33NextArrowName = "Module33Next";
inline constexpr const char* kModule33GridName = "Module33Grid";
inline constexpr const char* kModule33DotsName = "Module33Dots";
inline constexpr const char* kModule33DotPrefix = "Module33Dot";
inline constexpr const char* kModule33SideOneButtonName = "Module33SupportA";
inline constexpr const char* kModule33SideTwoButtonName = "Module33SupportB";
inline constexpr const char* kModule33NamePrefix = "Module33Name";
inline constexpr const char* kModule33LevelPrefix = "Module33Level";
inline constexpr const char* kModule33RankGridName = "Module33RankGrid";
inline constexpr const char* kModule33OwnRowName = "Module33OwnRow";
inline constexpr const char* kModule33TickMethod = "Tick";
// Sprites of the development skin.
inline constexpr const char* kModule33FrameSprite = "dev_window_frame";
inline constexpr const char* kModule33PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule33BarSprite = "dev_bar_bg";
inline constexpr const char* kModule33MarkerSprite = "dev_badge";
inline constexpr const char* kModule33CoverSprite = "dev_menu_bg";
inline constexpr const char* kModule33LineSprite = "dev_list_row";
inline constexpr const char* kModule33ArrowSprite = "dev_arrow";
inline constexpr const char* kModule33ArrowPressedSprite = "dev_button_selected";
inline constexpr const char* kModule33DotSprite = "dev_page_dot";
inline constexpr const char* kModule33DotOnSprite = "dev_page_dot_on";
inline constexpr const char* kModule33CloseSprite = "dev_close";
inline constexpr const char* kModule33RankingSprite = "dev_button_normal";
inline constexpr const char* kModule33MedalSprite1 = "dev_badge";
inline constexpr const char* kModule33MedalSprite2 = "dev_badge";
inline constexpr const char* kModule33MedalSprite3 = "dev_badge";
inline constexpr const char* kModule33BannerSprite = "dev_menu_bg";

// ---------------------------------------------------------------- Module34
// Replies without a payload: the own offer locked, an answer with nothing to
// do, the invitation withdrawn, the exchange closed, both sides ready to
// confirm, the exchange done and the partner's offer locked.
inline constexpr int32_t kModule34OwnLockedReplyId = 11402420;
inline constexpr int32_t kModule34IgnoredReplyId = 11402421;
inline constexpr int32_t kModule34WithdrawnReplyId = 11402422;
inline constexpr int32_t kModule34CloseReplyId = 11402423;
inline constexpr int32_t kModule34ConfirmReadyReplyId = 11402424;
inline constexpr int32_t kModule34CompletedReplyId = 11402425;
inline constexpr int32_t kModule34PartnerLockedReplyId = 11402426;
inline constexpr int32_t kModule34LockCommand = 11402405;
inline constexpr int32_t kModule34ConfirmCommand = 11402406;
inline constexpr int32_t kModule34CancelCommand = 11402407;
inline constexpr const char* kModule34ProxyName = "Module34Proxy";
inline constexpr const char* kModule34MediatorName = "Module34Mediator";
inline constexpr const char* kModule34WindowName = "Module34Window";
inline constexpr const char* kModule34DialogName = "Module34InviteDialog";
// The entry bar's kind of the invitation (the fourth of its entry kinds).
inline constexpr const char* kModule82EntryKind4 = "Module82EntryD";
// The item tip's add and remove notifications (their bodies the item table).
inline constexpr const char* kModule34AddNote = "ItemDetail.Q1";
inline constexpr const char* kModule34RemoveNote = "ItemDetail.Q3";
// Object names.
inline constexpr const char* kModule34PartnerGridName = "PartnerOffer";
inline constexpr const char* kModule34OwnGridName = "OwnOffer";
inline constexpr const char* kModule34CellPrefix = "OfferCell";
inline constexpr const char* kModule34BagViewName = "Module34BagView";
inline constexpr const char* kModule34PartnerTitleName = "PartnerTitle";
inline constexpr const char* kModule34OwnTitleName = "OwnTitle";
inline constexpr const char* kModule34HintName = "Hint";
inline constexpr const char* kModule34DialogTitleName = "DialogTitle";
inline constexpr const char* kModule34DialogTextName = "DialogText";
inline constexpr const char* kModule34AcceptName = "Accept";
inline constexpr const char* kModule34DeclineName = "Decline";
// Sprites of the development skin.
inline constexpr const char* kModule34BackgroundSprite = "dev_menu_bg";
inline constexpr const char* kModule34TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule34OverlaySprite = "dev_bar_bg";
inline constexpr const char* kModule34SlotSprite = "dev_panel";

// ---------------------------------------------------------------- Module35
inline constexpr int32_t kModule35CollectCommand = 11402203;
inline constexpr int32_t kModule35StateCommand = 11402205;
inline constexpr const char* kModule35ProxyName = "Module35Proxy";
inline constexpr const char* kModule35MediatorName = "Module35Mediator";
inline constexpr const char* kModule35WindowName = "Module35Window";
inline constexpr const char* kModule35DialogName = "Module35ExchangeDialog";
// Module74's window, which the switch link opens.
inline constexpr const char* kModule35Module74WindowName = "Module74Window";
inline constexpr const char* kModule35ExchangeLog = "Module35 exchange units ";
// Tiles: the five-character name prefix, symbol prefixes, the zero text,
// the holder's prefix and the symbols' folder.
inline constexpr const char* kModule35TilePrefix = "tile_";
inline constexpr const char* kModule35SymbolPrefixA = "module35_a";
inline constexpr const char* kModule35SymbolPrefixB = "module35_b";
inline constexpr const char* kModule35SymbolZero = "0";
inline constexpr const char* kModule35HolderPrefix = "TileHolder";
inline constexpr const char* kModule35SymbolName = "TileSymbol";
inline constexpr const char* kModule35ValueLabelName = "TileValue";
inline constexpr const char* kModule35SymbolFolder = "module35";
inline constexpr const char* kModule35EffectBundle = "module35_fly";
inline constexpr const char* kModule35ExtraBundleA = "module35_ui";
inline constexpr const char* kModule35ExtraBundleB = "module35_icons";
inline constexpr const char* kModule35CountUpSuffix = " +{2}";
// Object names of the buttons.
inline constexpr const char* kModule35RollName0 = "Roll0";
inline constexpr const char* kModule35RollName1 = "Roll1";
inline constexpr const char* kModule35CollectName = "Collect";
inline constexpr const char* kModule35RerollName0 = "Reroll0";
inline constexpr const char* kModule35RerollName1 = "Reroll1";
inline constexpr const char* kModule35ExchangeName = "Exchange";
inline constexpr const char* kModule35StepperName = "Module35Stepper";
// Sprites of the development skin.
inline constexpr const char* kModule35PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule35BlockerSprite = "dev_bar_bg";
inline constexpr const char* kModule35CounterIconA = "dev_icon_gold";
inline constexpr const char* kModule35CounterIconB = "dev_icon_gem";
inline constexpr const char* kModule35DecorSprite = "dev_list_row";
inline constexpr const char* kModule35TileSprite = "dev_button_normal";

// ---------------------------------------------------------------- Module42
// The window's registry name, which also names the configuration table
// (the table Module08 reads its own row from); proxy and mediator names.
inline constexpr const char* kModule42WindowName = "Module42Window";
inline constexpr const char* kModule42ConfigTable = "Module42Window";
inline constexpr const char* kModule42ProxyName = "Module42Proxy";
inline constexpr const char* kModule42MediatorName = "Module42Mediator";
// The body-less requests: the list, the shared state, the link text.
inline constexpr int32_t kModule42ListCommand = 10100201;
inline constexpr int32_t kModule42SharedCommand = 10401201;
inline constexpr int32_t kModule42LinkTextCommand = 10100204;
// The twelve reply codes of the code reply, in the order of their actions:
// Module68's window, Module69's prompt, Feature44's window, Module65,
// Module44, Module08, Module87 (two ids), the travel to map 10400,
// Module02's window with 4 and with 1, the code notice.
inline constexpr const char* kModule42Code0 = "1001";
inline constexpr const char* kModule42Code1 = "1002";
inline constexpr const char* kModule42Code2 = "1003";
inline constexpr const char* kModule42Code3 = "1004";
inline constexpr const char* kModule42Code4 = "1005";
inline constexpr const char* kModule42Code5 = "1006";
inline constexpr const char* kModule42Code6 = "1007";
inline constexpr const char* kModule42Code7 = "1008";
inline constexpr const char* kModule42Code8 = "1009";
inline constexpr const char* kModule42Code9 = "1010";
inline constexpr const char* kModule42Code10 = "1011";
inline constexpr const char* kModule42Code11 = "1012";
// The registry names of the windows Module42 opens or closes.
inline constexpr const char* kModule42Module65Window = "Module65Window";
inline constexpr const char* kModule42Module87Window = "Module87Window";
inline constexpr const char* kModule42Module33Window = "Module33Window";
inline constexpr const char* kModule42Module02Window = "Module02Window";
inline constexpr const char* kModule42Feature44WindowA = "Feature44WindowA";
inline constexpr const char* kModule42Feature44WindowB = "Feature44WindowB";
inline constexpr const char* kModule42Module71Window = "Module71Window";
inline constexpr const char* kModule42Module22WindowA = "Module22WindowA";
inline constexpr const char* kModule42Module14WindowA = "Module14WindowA";
inline constexpr const char* kModule42Module14WindowB = "Module14WindowB";
inline constexpr const char* kModule42Module70Window = "Module70Window";
inline constexpr const char* kModule42Module08WindowA = "Module08WindowA";
// The map of the travel target (code 8, activity 100000040) and the map on
// which code 0 shows Module68's window.
inline constexpr int32_t kModule42TravelMap = 10400;
inline constexpr int32_t kModule42TravelX = 2100;
inline constexpr int32_t kModule42TravelY = 5050;
inline constexpr int32_t kModule42Module68Map = 30101;
// The configuration row's keys.
inline constexpr const char* kModule42KeyKind = "kind";
inline constexpr const char* kModule42KeyLevelMin = "level_min";
inline constexpr const char* kModule42KeyLevelMax = "level_max";
inline constexpr const char* kModule42KeyRequirement = ".need_level";
inline constexpr const char* kModule42KeyDetailMode = "detail_mode";
inline constexpr const char* kModule42KeyPicture = "picture";
inline constexpr const char* kModule42KeyDescription = "description";
inline constexpr const char* kModule42KeyRewards = "rewards";
inline constexpr const char* kModule42KeyRewardTitles = "reward_titles";
inline constexpr const char* kModule42KeyRewardTitle = "reward_title";
inline constexpr const char* kModule42KeyRewardTitlePrefix = "reward_title_";
inline constexpr const char* kModule42KeyNotes = "notes";
inline constexpr const char* kModule42KeyStartTimes = "start_times";
inline constexpr const char* kModule42KeyEndTimes = "end_times";
inline constexpr const char* kModule42KeyScheduleMode = "schedule_mode";
inline constexpr const char* kModule42KeyScheduleText = "schedule_text";
inline constexpr const char* kModule42KeyLimit = "limit";
inline constexpr const char* kModule42KeyBand = "band";
inline constexpr const char* kModule42KeyBandKind = "kind";
inline constexpr const char* kModule42KeyBandMin = "min";
inline constexpr const char* kModule42KeyBandMax = "max";
inline constexpr const char* kModule42KeyReplacement = "replacement";
// The two level-band kinds (by own level; the second never matches).
inline constexpr const char* kModule42BandLevel = "level";
inline constexpr const char* kModule42BandOther = "rank";
// The notice of an activity whose game-wide switch is off.
inline constexpr const char* kModule42SwitchOffNotice = "该活动暂未开放";
// Picture path of a picture detail (prefix + number + suffix) and the
// window's decoration picture (its bundle is the registry name).
inline constexpr const char* kModule42PicturePrefix = "ui/module42/picture_";
inline constexpr const char* kModule42PictureSuffix = "";
inline constexpr const char* kModule42DecorationName = "decoration";
inline constexpr const char* kModule42DecorationKind = "png";
// Sprites and object names.
inline constexpr const char* kModule42BackgroundSprite = "dev_panel";
inline constexpr const char* kModule42BarSprite = "dev_header_strip";
inline constexpr const char* kModule42CellSprite = "dev_list_row";
inline constexpr const char* kModule42CellSelectedSprite = "dev_button_selected";
inline constexpr const char* kModule42IconPattern = "dev_kind_{0}";
inline constexpr const char* kModule42IconFixed = "dev_icon_gem";
inline constexpr const char* kModule42ListName = "ActivityList";
inline constexpr const char* kModule42RewardGridName = "RewardGrid";
inline constexpr const char* kModule42RewardCellName = "RewardCell";
// Texts: the notice of code 8, the notes title, the second button, the
// schedule captions, the level title, the progress caption, the level line's
// markup, the separators and the two-part thousands format.
inline constexpr const char* kModule42TextOnMap = "module42.on_map";
inline constexpr const char* kModule42TextNotesTitle = "module42.notes_title";
inline constexpr const char* kModule42TextSecondButton = "module42.second_button";
inline constexpr const char* kModule42TextDaily = "module42.daily";
inline constexpr const char* kModule42TextWeekly = "module42.weekly";
inline constexpr const char* kModule42TextLevelTitle = "module42.level_title";
inline constexpr const char* kModule42TextProgress = "module42.progress";
inline constexpr const char* kModule42TextNoLimit = "module42.no_limit";
inline constexpr const char* kModule42TextKindLevel = "module42.kind_level";
inline constexpr const char* kModule42TextKindRank = "module42.kind_rank";
inline constexpr const char* kModule42Separator = "：";
inline constexpr const char* kModule42TimeSeparatorA = ":";
inline constexpr const char* kModule42TimeSeparatorB = "-";
inline constexpr const char* kModule42TimeSeparatorC = " ";
inline constexpr const char* kModule42DaySeparator = "、";
inline constexpr const char* kModule42TwoDigitPrefix = "0";
inline constexpr const char* kModule42ProgressSeparator = "/";
inline constexpr const char* kModule42InRangeColour = "[60ff60]";
inline constexpr const char* kModule42OutOfRangeColour = "[ff6060]";
inline constexpr const char* kModule42LevelPrefix = "";
inline constexpr const char* kModule42LevelInfix = "";
inline constexpr const char* kModule42LevelSuffix = "[-]";
inline constexpr const char* kModule42ThousandsFormat = "{0}转{1}";
// A schedule element's three values (pattern formatted with the index).
inline constexpr const char* kModule42TimeValue1 = "{0}.0";
inline constexpr const char* kModule42TimeValue2 = "{0}.1";
inline constexpr const char* kModule42TimeValue3 = "{0}.2";

// ---------------------------------------------------------------- reward cell, Module43's entry cell
inline constexpr const char* kRewardCellObjectName = "RewardIcon";
inline constexpr int32_t kRewardCellContext = 12;
inline constexpr const char* kModule43EntryFrameSprite = "dev_list_row";
// The table of Module43's scene objects and the name path of one (formatted
// with the configuration key), the picture path and the separator.
inline constexpr const char* kModule43EntryTable = "module43";
inline constexpr const char* kModule43EntryNamePath = "{0}.name";
inline constexpr const char* kModule43EntryPicturePrefix = "ui/module43/";
inline constexpr const char* kModule43EntryPictureSuffix = "";
inline constexpr const char* kModule43EntrySeparator = " ";
// The timer channel the countdown listens on (the main connection's name).
inline constexpr const char* kModule43EntryTimer = "Default";

// ---------------------------------------------------------------- Module41
// The window's registry name, which also names the configuration table and
// the module's picture folder; proxy and mediator names.
inline constexpr const char* kModule41WindowName = "Module41Window";
inline constexpr const char* kModule41ProxyName = "Module41Proxy";
inline constexpr const char* kModule41MediatorName = "Module41Mediator";
inline constexpr int32_t kModule41ListCommand = 11401101;
// The acknowledgement reply (no payload): the list is asked for again.
inline constexpr int32_t kModule41RefreshReplyId = 11401102;
// The configuration keys: root maximum, stat key, group list; a group's
// name (the shared name key) and entries; an entry's id, condition (format
// and values), rewards (kind, the shared id key, count under the values
// key) and link; the notice list suffix and the name suffix.
inline constexpr const char* kModule41KeyMax = "max";
inline constexpr const char* kModule41KeyStat = "stat";
inline constexpr const char* kModule41KeyGroups = "groups";
inline constexpr const char* kModule41KeyName = "name";
inline constexpr const char* kModule41KeyEntries = "entries";
inline constexpr const char* kModule41KeyEntryId = "id";
inline constexpr const char* kModule41KeyCondition = "condition";
inline constexpr const char* kModule41KeyFormat = "format";
inline constexpr const char* kModule41KeyValues = "values";
inline constexpr const char* kModule41KeyRewards = "rewards";
inline constexpr const char* kModule41KeyRewardKind = "kind";
inline constexpr const char* kModule41KeyId = "id";
inline constexpr const char* kModule41KeyLink = "link";
inline constexpr const char* kModule41NoticeListSuffix = "_notices";
inline constexpr const char* kModule41NameSuffix = ".name";
// Reward kinds.
inline constexpr const char* kModule41RewardCurrency = "currency";
inline constexpr const char* kModule41RewardItem = "item";
inline constexpr const char* kModule41RewardStat = "stat";
// The two kind prefixes of an entry id (first three digits).
inline constexpr const char* kModule41KindPrefixA = "101";
inline constexpr const char* kModule41KindPrefixB = "102";
// Texts: the three labels, the claim captions by state, the condition, the
// reward and link captions, the two level texts.
inline constexpr const char* kModule41TextMax = "module41.max";
inline constexpr const char* kModule41TextValue = "module41.value";
inline constexpr const char* kModule41TextStat = "module41.stat";
inline constexpr const char* kModule41TextState0 = "module41.state0";
inline constexpr const char* kModule41TextState1 = "module41.state1";
inline constexpr const char* kModule41TextState2 = "module41.state2";
inline constexpr const char* kModule41TextCondition = "module41.condition";
inline constexpr const char* kModule41TextReward = "module41.reward";
inline constexpr const char* kModule41TextLink = "module41.link";
inline constexpr const char* kModule41TextLevelA = "module41.level_a";
inline constexpr const char* kModule41TextLevelB = "module41.level_b";
inline constexpr const char* kModule41Separator = "：";
inline constexpr const char* kModule41CountSeparator = "/";
inline constexpr const char* kModule41RewardSeparator = "，";
inline constexpr const char* kModule41StatSeparator = "+";
inline constexpr const char* kModule41MarkOpen = "[ffd060]";
inline constexpr const char* kModule41MarkClose = "[-]";
// Sprites.
inline constexpr const char* kModule41BackgroundSprite = "dev_panel";
inline constexpr const char* kModule41SideSprite = "dev_menu_bg";
inline constexpr const char* kModule41CellSprite = "dev_list_row";
inline constexpr const char* kModule41PlateSprite = "dev_header_strip";
inline constexpr const char* kModule41GaugeSprite = "dev_bar_fill";
inline constexpr const char* kModule41NextSprite = "dev_arrow";
inline constexpr const char* kModule41FrameSprite = "dev_option";
inline constexpr const char* kModule41HighlightSprite = "dev_button_selected";
inline constexpr const char* kModule41BadgeSprite = "dev_badge";
inline constexpr const char* kModule41DoneSprite = "dev_check_on";
inline constexpr const char* kModule41NoticeSprite = "dev_notice_frame";
inline constexpr const char* kModule41ListName = "EntryList";
inline constexpr const char* kModule41StripName = "GroupStrip";
inline constexpr const char* kModule41NoticeName = "Module41Notice";
inline constexpr const char* kModule41NoticeEffect = "notice_glow";
inline constexpr const char* kModule41NoticeEffectFolder = "effect/ui/";

// ---------------------------------------------------------------- Module38
inline constexpr const char* kModule38WindowName = "Module38Window";
inline constexpr const char* kModule38ProxyName = "Module38Proxy";
inline constexpr const char* kModule38MediatorName = "Module38Mediator";
inline constexpr int32_t kModule38Request01Command = 11402901;
inline constexpr int32_t kModule38Request03Command = 11402903;
// The three replies without payload (the second, third and fifth keys).
inline constexpr int32_t kModule38ReplyBId = 11402902;
inline constexpr int32_t kModule38ReplyCId = 11402904;
inline constexpr int32_t kModule38ReplyEId = 11402905;
inline constexpr const char* kModule38FramePrefix = "SlotFrame";
inline constexpr const char* kModule38IconPrefix = "SlotIcon";
inline constexpr const char* kModule38PagePrefix = "SlotPage";
inline constexpr const char* kModule38AdditionKind = "add";
inline constexpr const char* kModule38BackgroundSprite = "dev_panel";
inline constexpr const char* kModule38TitleSprite = "dev_header_strip";
inline constexpr const char* kModule38FrameSprite = "dev_option";
inline constexpr const char* kModule38EmptyFrameSprite = "dev_list_row";
inline constexpr const char* kModule38LockedFrameSprite = "dev_button_disabled";
inline constexpr const char* kModule38GridName = "SlotGrid";

// ---------------------------------------------------------------- Module39
inline constexpr const char* kModule39ProxyName = "Module39Proxy";
inline constexpr int32_t kModule39OpenCommandA = 10101101;
inline constexpr int32_t kModule39OpenCommandB = 10101102;
inline constexpr int32_t kModule39CloseCommand = 10101103;
// The two replies without payload: the status reply and the ignored reply.
inline constexpr int32_t kModule39StatusReplyId = 10101104;
inline constexpr int32_t kModule39IgnoredReplyId = 10101105;
inline constexpr const char* kModule39WindowName = "Module39Window";
inline constexpr const char* kModule39MediatorName = "Module39Mediator";
// The configuration table (named as the window) and its keys.
inline constexpr const char* kModule39ConfigTable = "Module39Window";
inline constexpr const char* kModule39KeyEntryFormat = "entry_format";
inline constexpr const char* kModule39KeyIntro = "intro";
// A name with this marker after its first character shows text 100452.
inline constexpr const char* kModule39NameMarker = "*";
inline constexpr const char* kModule39ModelPrefix = "player_";
inline constexpr const char* kModule39PreviewKind = "preview";
inline constexpr const char* kModule39FrameSprite = "dev_window_frame";
inline constexpr const char* kModule39ImageA = "dev_panel";
inline constexpr const char* kModule39ImageB = "dev_menu_bg";
inline constexpr const char* kModule39ImageC = "dev_header_strip";
inline constexpr const char* kModule39ImageD = "dev_bar_bg";
inline constexpr const char* kModule39ImageE = "dev_header_strip";
inline constexpr const char* kModule39ImageF = "dev_option";
inline constexpr const char* kModule39ImageG = "dev_backdrop";
inline constexpr const char* kModule39DotOff = "dev_page_dot";
inline constexpr const char* kModule39DotOn = "dev_page_dot_on";

// ---------------------------------------------------------------- Module40
inline constexpr const char* kModule40ProxyName = "Module40Proxy";
inline constexpr const char* kModule40WindowName = "Module40Window";
inline constexpr const char* kModule40MediatorName = "Module40Mediator";
inline constexpr const char* kModule40FrameSprite = "dev_panel";
inline constexpr const char* kModule40BannerSprite = "dev_header_strip";
inline constexpr const char* kModule40TabSprite = "dev_list_row";
inline constexpr const char* kModule40TabSelectedSprite = "dev_option";
inline constexpr const char* kModule40BadgeSprite = "dev_page_dot_on";
inline constexpr const char* kModule40BackSpriteA = "dev_option";
inline constexpr const char* kModule40BackSpriteB = "dev_list_row";
inline constexpr const char* kModule40MarkerSprite = "dev_page_dot";
inline constexpr const char* kModule40RowSprite = "dev_list_row";
inline constexpr const char* kModule40BarSeparator = "/";
// The second window (value bar, action button, rows of its table).
inline constexpr const char* kModule40SecondWindowName = "Module40SecondWindow";
inline constexpr const char* kModule40SecondMediatorName = "Module40SecondMediator";
inline constexpr const char* kModule40SecondTable = "module40rows";
inline constexpr const char* kModule40SecondRowsKey = "rows";
inline constexpr const char* kModule40GateWindow = "Module21GateWindow";
inline constexpr const char* kModule40SecondKeyState = "state";
inline constexpr const char* kModule40SecondKeyIndex = "index";
inline constexpr const char* kModule40SecondKeyNumber = "number";
inline constexpr const char* kModule40SecondKeyItems = "items";
inline constexpr const char* kModule40SecondKeyItemId = "id";
inline constexpr const char* kModule40SecondIdPrefix = ".";
inline constexpr const char* kModule40SecondKeyFirst = "first";
inline constexpr const char* kModule40SecondKeyFourth = "fourth";
inline constexpr const char* kModule40SecondFolder = "ui";
inline constexpr const char* kModule40SecondRowBundle = "module40rows";
inline constexpr const char* kModule40SecondButtonBundle = "module40button";
inline constexpr const char* kModule40SecondButtonBundleB = "module40button2";
inline constexpr const char* kModule40SecondButtonImage = "dev_button_normal";
inline constexpr const char* kModule40SecondButtonImageB = "dev_button_pressed";
inline constexpr const char* kModule40SecondHeaderSprite = "dev_header_strip";
inline constexpr const char* kModule40SecondPanelSprite = "dev_panel";
inline constexpr const char* kModule40SecondRowSprite = "dev_list_row";
inline constexpr const char* kModule40SecondGridName = "RowsGrid";
inline constexpr const char* kModule40SecondTextTitle = "module40.second_title";
inline constexpr const char* kModule40SecondTextAction = "module40.second_action";
inline constexpr const char* kModule40SecondTextRow = "module40.second_row";
inline constexpr const char* kModule40SecondTextClaim = "module40.second_claim";
inline constexpr const char* kModule40SecondTextClaimed = "module40.second_claimed";
inline constexpr const char* kModule40SecondTextGateClosed = "module40.second_gate_closed";
inline constexpr const char* kModule40TabKey = "tab";
inline constexpr const char* kModule40RowKey = "row";
// ---------------------------------------------------------------- Module36
// The run feature (main window, result popup, store and group windows). The
// fifty-run result arrives under a message id of its own carrying Msg0203.
inline constexpr int32_t kModule36RunFiftyReplyId = 11400915;
inline constexpr int32_t kModule36StateCommand = 11400902;
inline constexpr int32_t kModule36RunOneCommand = 11400903;
inline constexpr int32_t kModule36RunTenCommand = 11400904;
inline constexpr int32_t kModule36RunFiftyCommand = 11400905;
inline constexpr int32_t kModule36PopupClosedCommand = 11400906;
inline constexpr int32_t kModule36WindowClosedCommand = 11400907;
inline constexpr int32_t kModule36OnOpenCommand = 11400908;
inline constexpr int32_t kModule36StorageCommand = 11400909;
inline constexpr int32_t kModule36RunOneAltCommand = 11400913;
inline constexpr const char* kModule36WindowName = "Module36Window";
inline constexpr const char* kModule36StoreWindowName = "Module36SecondWindow";
inline constexpr const char* kModule36GroupWindowName = "Module36ThirdWindow";
inline constexpr const char* kModule36ProxyName = "Module36Proxy";
inline constexpr const char* kModule36MediatorName = "Module36Mediator";
inline constexpr const char* kModule36PopupObject = "Module36ResultPopup";
inline constexpr const char* kModule36PopupGridName = "Module36ResultGrid";
inline constexpr const char* kModule36ResultCellPrefix = "ResultCell";
inline constexpr const char* kModule36OfferCellPrefix = "OfferCell";
inline constexpr const char* kModule36OfferContainerA = "OfferGroupA";
inline constexpr const char* kModule36OfferContainerB = "OfferGroupB";
inline constexpr const char* kModule36RunName1 = "RunOne";
inline constexpr const char* kModule36RunName2 = "RunTen";
inline constexpr const char* kModule36RunName3 = "RunFifty";
inline constexpr const char* kModule36LogLabelName = "RecordLog";
inline constexpr const char* kModule36HintLabelName = "Hint";
inline constexpr const char* kModule36CloseName = "CloseButton";
inline constexpr const char* kModule36CostGroupName = "CostGroup";
inline constexpr const char* kModule36TitleLabelName = "ResultTitle";
// The configuration table (also the module's bundle name) and its paths.
inline constexpr const char* kModule36ConfigTable = "module36";
inline constexpr const char* kModule36BundleFolder = "ui";
inline constexpr const char* kModule36FrameBundle = "module36frame";
inline constexpr const char* kModule36OfferPathA = "offer.first";
inline constexpr const char* kModule36OfferPathB = "offer.second";
// The item whose count the owned-amount label shows.
inline constexpr const char* kModule36OwnedItemId = "200003";
// The stat table key of a result's stat line: the prefix and the stat id.
inline constexpr const char* kModule36StatKeyPrefix = "stat";
// The request keys of the key-table bodies (Module36's arrange request and
// Module37's claim request, also sent by the main screen's item tip).
inline constexpr const char* kRequestKeyFirst = "request.first";
inline constexpr const char* kRequestKeySecond = "request.second";
inline constexpr const char* kRequestKeyThird = "request.third";
// Sprites (the development skin's) and effects.
inline constexpr const char* kModule36PanelSprite = "dev_panel";
inline constexpr const char* kModule36FrameSprite = "dev_window_frame";
inline constexpr const char* kModule36BarSprite = "dev_bar_bg";
inline constexpr const char* kModule36ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule36GroupPictureSprite = "dev_kind_2";
inline constexpr const char* kModule36StorePictureSprite = "dev_kind_3";
inline constexpr const char* kModule36BadgeSprite = "dev_badge";
inline constexpr const char* kModule36CellFrameSprite = "dev_list_row";
inline constexpr const char* kModule36SideSprite = "dev_menu_bg";
inline constexpr const char* kModule36TitleSprite = "dev_title_bar";
inline constexpr const char* kModule36DimSprite = "dev_backdrop";
inline constexpr const char* kModule36OfferPicturePrefix = "dev_kind_";
inline constexpr const char* kModule36EffectFolder = "effect";
inline constexpr const char* kModule36CentreEffect = "module36_centre";
inline constexpr const char* kModule36IntroEffectA = "module36_intro_a";
inline constexpr const char* kModule36IntroEffectB = "module36_intro_b";
inline constexpr const char* kModule36IntroEffectC = "module36_intro_c";
inline constexpr const char* kModule36FlightEffect = "module36_flight";
// Record lines: the item configuration's quality and name paths, the line
// format's fixed parts and the line end.
inline constexpr const char* kRecordQualityPath = ".quality";
inline constexpr const char* kRecordNamePath = ".name";
inline constexpr const char* kRecordPrefix = "[url={0}:{1}]";
inline constexpr const char* kRecordSuffixA = "[{4}]{5}[-]";
inline constexpr const char* kRecordSuffixB = "[{4}]{5}x{6}[-]";
inline constexpr const char* kRecordTextC1 = "{1}获得了";
inline constexpr const char* kRecordTextC2 = "个[{5}]{6}[-]\n";
inline constexpr const char* kRecordLineEnd = "\n";
// Texts.
inline constexpr const char* kModule36TextTitleSeparator = "module36.title_separator";
inline constexpr const char* kModule36TextAmountPlaceholder = "module36.amount_placeholder";
// The store window (grid beside the bag) and the group window.
inline constexpr const char* kModule36StoreMediatorName = "Module36SecondMediator";
inline constexpr const char* kModule36StoreGridObjectName = "StoreGrid";
inline constexpr const char* kModule36BagPanelName = "BagPanel";
inline constexpr const char* kModule36StorePanelName = "StoreBackPanel";
inline constexpr const char* kModule36StoreGridName = "StorePages";
inline constexpr const char* kModule36ArrangeButtonName = "ArrangeButton";
inline constexpr const char* kModule36StoreBackgroundSprite = "dev_window_frame";
inline constexpr const char* kModule36StoreFooterSprite = "dev_title_bar";
inline constexpr const char* kModule36TextMarkedNotice = "module36.marked";
inline constexpr const char* kModule36GroupKeyA = "group.first";
inline constexpr const char* kModule36GroupKeyB = "group.second";
inline constexpr const char* kModule36GroupKeyC = "group.third";
inline constexpr const char* kModule36GroupGridName = "GroupList";
inline constexpr const char* kModule36GroupBackground = "dev_window_frame";
inline constexpr const char* kModule36GroupHeaderSprite = "dev_title_bar";
inline constexpr const char* kModule36GroupFrameSprite = "dev_panel";
inline constexpr const char* kModule36GroupCaptionSprite = "dev_header_strip";
inline constexpr const char* kModule36GroupCaptionLine = "dev_bar_bg";
inline constexpr const char* kModule36GroupBlockSprite = "dev_list_row";
inline constexpr const char* kModule36GroupBlockName = "BlockBackground";
inline constexpr const char* kModule36GroupTitleName = "BlockTitle";
inline constexpr const char* kModule36GroupCellPrefixA = "GroupItemA";
inline constexpr const char* kModule36GroupCellPrefixB = "GroupItemB";
// ---------------------------------------------------------------- Module37
// The board feature (window, slot views, confirm popup).
inline constexpr int32_t kModule37StateCommand = 11400154;
inline constexpr const char* kModule37WindowName = "Module37Window";
inline constexpr const char* kModule37ProxyName = "Module37Proxy";
inline constexpr const char* kModule37MediatorName = "Module37Mediator";
inline constexpr const char* kModule37BundleName = "module37";
inline constexpr const char* kModule37BundleFolder = "ui";
inline constexpr const char* kModule37PrizeCellPrefix = "PrizeCell";
inline constexpr const char* kModule37SlotPrefix = "Slot";
inline constexpr const char* kModule37ContainerName = "PrizeRow";
inline constexpr const char* kModule37BoardName = "Board";
inline constexpr const char* kModule37ActionName1 = "ActionDraw";
inline constexpr const char* kModule37ActionName2 = "ActionDrawAll";
inline constexpr const char* kModule37ActionName3 = "ActionClaim";
inline constexpr const char* kModule37CloseName = "CloseButton";
inline constexpr const char* kModule37EffectName = "SlotEffect";
inline constexpr const char* kModule37FirstCounterName = "FirstCounter";
inline constexpr const char* kModule37SecondCounterName = "SecondCounter";
inline constexpr const char* kModule37HighlightName = "Highlight";
inline constexpr const char* kModule37PopupName = "Module37ConfirmPopup";
inline constexpr const char* kModule37ActionTipKey = "module37.action_tip";
inline constexpr const char* kModule37DrawTipKey = "module37.draw_tip";
inline constexpr const char* kModule37EffectBundle = "module37_effect";
// Sprites (the development skin's).
inline constexpr const char* kModule37PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule37AmountSprite = "dev_bar_bg";
inline constexpr const char* kModule37HeaderSprite = "dev_title_bar";
inline constexpr const char* kModule37FrameSprite = "dev_window_frame";
inline constexpr const char* kModule37ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule37BadgeSprite = "dev_badge";
inline constexpr const char* kModule37HighlightSprite = "dev_button_selected";
inline constexpr const char* kModule37CellFrameSprite = "dev_list_row";
inline constexpr const char* kModule37CombinedPrizeIcon = "dev_kind_1";
inline constexpr const char* kModule37DimSprite = "dev_backdrop";
// Fixed parts of the window's texts.
inline constexpr const char* kModule37ProgressPrefix = "进度：";
inline constexpr const char* kModule37ProgressMiddle = "/";
inline constexpr const char* kModule37ProgressSuffix = "";
inline constexpr const char* kModule37DateSeparator = "-";
inline constexpr const char* kModule37PeriodSeparator = " ~ ";
inline constexpr const char* kModule37PrizeSeparator = "\n";
inline constexpr const char* kModule37HelpPrefix = "[u]";
inline constexpr const char* kModule37HelpSuffix = "[/u]";
inline constexpr const char* kModule37CounterPrefixA = "次数 ";
inline constexpr const char* kModule37CounterPrefixB = "数量 ";
inline constexpr const char* kModule37CounterSuffix = "";
inline constexpr const char* kModule37PrizePartSuffix = "个";
inline constexpr const char* kModule37CheckBoxTarget = "module37.check_box_target";
// Texts.
inline constexpr const char* kModule37TextPeriod = "module37.period";
inline constexpr const char* kModule37TextCountdown = "module37.countdown";
inline constexpr const char* kModule37TextHelp = "module37.help";
inline constexpr const char* kModule37TextThousands = "module37.thousands";
inline constexpr const char* kModule37TextCheckBox = "module37.check_box";
// ---------------------------------------------------------------- Module49
inline constexpr const char* kModule49WindowName = "Module49Window";
inline constexpr const char* kModule49ListWindowName = "Module49ListWindow";
inline constexpr const char* kModule49InfoWindowName = "Module49InfoWindow";
inline constexpr const char* kModule49CountWindowName = "Module49CountWindow";
inline constexpr const char* kModule49ProxyName = "Module49Proxy";
inline constexpr const char* kModule49MediatorName = "Module49Mediator";
inline constexpr int32_t kModule49StateCommand = 11402701;
inline constexpr int32_t kModule49ActionCommand = 11402702;
inline constexpr int32_t kModule49ListActionCommand = 11402703;
inline constexpr int32_t kModule49ListCommand = 11402704;
inline constexpr const char* kModule49RequestStateNote = "Module49Note.RequestState";
inline constexpr const char* kModule49RequestActionNote = "Module49Note.RequestAction";
inline constexpr const char* kModule49RequestListNote = "Module49Note.RequestList";
inline constexpr const char* kModule49RequestListActionNote = "Module49Note.RequestListAction";
inline constexpr const char* kModule49ChooseEntryNote = "Module49Note.ChooseEntry";
inline constexpr const char* kModule49StateReceivedNote = "Module49Note.StateReceived";
inline constexpr const char* kModule49ActionResultNote = "Module49Note.ActionResult";
inline constexpr const char* kModule49ListReceivedNote = "Module49Note.ListReceived";
inline constexpr const char* kModule49ListActionResultNote = "Module49Note.ListActionResult";
inline constexpr const char* kModule49EntryResultNote = "Module49Note.EntryResult";
// Other modules' names: Module93's request (after the action at level 1040),
// the chat's count notification and Module21's top-up window.
inline constexpr const char* kModule49Module93RequestNote = "Module93Note.Request";
inline constexpr const char* kModule49ChatSubmitCountNote = "ChatNote.Send0750";
inline constexpr const char* kModule49TopUpWindow = "Module21PayWindow";
inline constexpr const char* kModule49DelayedCheckMethod = "DelayedCheck";
// The configuration table and its paths (formatted with the state id).
inline constexpr const char* kModule49Table = "module49";
inline constexpr const char* kModule49PathName = "{0}.name";
inline constexpr const char* kModule49PathKind = "{0}.kind";
inline constexpr const char* kModule49PathValue = "{0}.value";
inline constexpr const char* kModule49PathDescFormat = "{0}.desc";
inline constexpr const char* kModule49PathDescArgA = "{0}.desc_a";
inline constexpr const char* kModule49PathDescArgB = "{0}.desc_b";
inline constexpr const char* kModule49TableName = "name";
inline constexpr const char* kModule49TableKind = "kind";
inline constexpr const char* kModule49TableValue = "value";
inline constexpr const char* kModule49TableDesc = "desc";
inline constexpr const char* kModule49TableDescA = "desc_a";
inline constexpr const char* kModule49TableDescB = "desc_b";
// Fixed texts joined to the values.
inline constexpr const char* kModule49HeaderFormat = "{0}";
inline constexpr const char* kModule49HeaderPlaceholder = "0";
inline constexpr const char* kModule49ValuePrefixA = "+";
inline constexpr const char* kModule49ValueSuffixB = "%";
inline constexpr const char* kModule49ValuePrefixC = "+";
inline constexpr const char* kModule49DescArgSuffix = "%";
inline constexpr const char* kModule49ConfirmTextKey = "module49.confirm_top_up";
// Sprites, bundles and objects.
inline constexpr const char* kModule49FrameSprite = "dev_panel";
inline constexpr const char* kModule49HeaderSprite = "dev_title_bar";
inline constexpr const char* kModule49BackgroundSprite = "dev_list_row";
inline constexpr const char* kModule49MiddleSprite = "dev_option";
inline constexpr const char* kModule49PlateSprite = "dev_menu_bg";
inline constexpr const char* kModule49CornerSprite = "dev_badge";
inline constexpr const char* kModule49LineSprite = "dev_bar_bg";
inline constexpr const char* kModule49RowSprite = "dev_header_strip";
inline constexpr const char* kModule49CostIconSprite = "dev_icon_gold";
inline constexpr const char* kModule49InfoBackgroundSprite = "dev_dialog_frame";
inline constexpr const char* kModule49IconBundle = "itemicons";
inline constexpr const char* kModule49IconFolder = "icon";
inline constexpr const char* kModule49DefaultIcon = "1004";
inline constexpr const char* kModule49IconFrame = "1003";
inline constexpr const char* kModule49SuccessEffect = "item_glow";
inline constexpr const char* kModule49EffectFolder = "effect";
inline constexpr const char* kModule49ShortcutBarName = "ShortcutBar";
// The count picker's buttons: object names that are also their sprites.
inline constexpr const char* kModule49CountPlusName = "dev_action_a";
inline constexpr const char* kModule49CountMinusName = "dev_action_b";
inline constexpr const char* kModule49CountPlusTenName = "dev_button_normal";
inline constexpr const char* kModule49CountButtonStyle = "shared";
inline constexpr const char* kModule49CountConfirmSpriteText = "";
inline constexpr const char* kModule49CountConfirmKey = "module49.count_confirm";
inline constexpr const char* kModule49CountBackgroundSprite = "dev_dialog_frame";
// ---------------------------------------------------------------- Module51 (catch game)
inline constexpr const char* kModule51WindowName = "Module51Window";
inline constexpr const char* kModule51ListWindowName = "Module51ListWindow";
inline constexpr const char* kModule51ResultWindowName = "Module51ResultWindow";
inline constexpr const char* kModule51ProxyName = "Module51Proxy";
inline constexpr const char* kModule51MediatorName = "Module51Mediator";
inline constexpr const char* kModule51ListMediatorName = "Module51ListMediator";
inline constexpr int32_t kModule51StartCommand = 11401502;
inline constexpr int32_t kModule51InfoCommand = 11401504;
inline constexpr int32_t kModule51ListCommand = 11401506;
inline constexpr const char* kModule51ChooseOptionNote = "Module51Note.ChooseOption";
inline constexpr const char* kModule51StartRoundNote = "Module51Note.StartRound";
inline constexpr const char* kModule51ReportItemNote = "Module51Note.ReportItem";
inline constexpr const char* kModule51RequestInfoNote = "Module51Note.RequestInfo";
inline constexpr const char* kModule51EndGameNote = "Module51Note.EndGame";
inline constexpr const char* kModule51RequestListNote = "Module51Note.RequestList";
inline constexpr const char* kModule51ShowGameNote = "Module51Note.ShowGame";
inline constexpr const char* kModule51RefreshNote = "Module51Note.Refresh";
inline constexpr const char* kModule51RoundItemsNote = "Module51Note.RoundItems";
inline constexpr const char* kModule51ShowListNote = "Module51Note.ShowList";
inline constexpr const char* kModule51OptionSelectedNote = "Module51Note.OptionSelected";
inline constexpr const char* kModule51StunItemLandedNote = "Module51Note.StunItemLanded";
inline constexpr const char* kModule51SplashItemAtNote = "Module51Note.SplashItemAt";
inline constexpr const char* kModule51StunItemCaughtNote = "Module51Note.StunItemCaught";
inline constexpr const char* kModule51StunItemCaughtAtNote = "Module51Note.StunItemCaughtAt";
// The subsystem-52 window that the info reply closes.
inline constexpr const char* kModule51Feature52Window = "Feature52Window";
// Classes and methods called by name.
inline constexpr const char* kModule51CatcherClass = "Module51Catcher";
inline constexpr const char* kModule51ItemClass = "Module51FallingItem";
inline constexpr const char* kModule51GamePanelClass = "Module51GamePanel";
inline constexpr const char* kModule51ScoreBarClass = "Module51ScoreBar";
inline constexpr const char* kModule51ListCellClass = "Module51ListCell";
inline constexpr const char* kModule51RefreshMethod = "Refresh";
inline constexpr const char* kModule51UnlockMethod = "Unlock";
inline constexpr const char* kModule51RecycleMethod = "Recycle";
inline constexpr const char* kModule51SpawnTickMethod = "SpawnTick";
inline constexpr const char* kModule51HideSplashMethod = "HideSplash";
inline constexpr const char* kModule51HideBurstMethod = "HideBurst";
inline constexpr const char* kModule51HideGlowMethod = "HideGlow";
inline constexpr const char* kModule51ShowGlowMethod = "ShowGlow";
inline constexpr const char* kModule51CellRefreshMethod = "Refresh";
inline constexpr const char* kModule51SendReadyMethod = "SendReady";
// Objects.
inline constexpr const char* kModule51CatcherName = "Module51Catcher";
inline constexpr const char* kModule51ItemObjectName = "Module51Item";
inline constexpr const char* kModule51FlyIconName = "FlyIcon";
inline constexpr const char* kModule51BackgroundName = "Background";
inline constexpr const char* kModule51OptionHolderName = "OptionHolder";
inline constexpr const char* kModule51GameHolderName = "GameHolder";
inline constexpr const char* kModule51IconBarName = "IconBar";
inline constexpr const char* kModule51TotalCaptionName = "TotalCaption";
inline constexpr const char* kModule51RoundLabelName = "RoundLabel";
inline constexpr const char* kModule51OptionCellName = "Option";
inline constexpr const char* kModule51CountLabelName = "Count";
inline constexpr const char* kModule51BonusLabelName = "Bonus";
inline constexpr const char* kModule51ListGridName = "Module51List";
inline constexpr const char* kModule51ScoreBarName = "Module51ScoreBar";
inline constexpr const char* kModule51LeftButtonName = "LeftButton";
inline constexpr const char* kModule51RightButtonName = "RightButton";
inline constexpr const char* kModule51ConfirmButtonName = "ConfirmButton";
inline constexpr const char* kModule51CloseName = "dev_close";
inline constexpr const char* kModule51ResultCloseName = "ResultClose";
// Sprites of the shared atlases (the icon cells' atlas key).
inline constexpr const char* kModule51Atlas = "shared";
inline constexpr const char* kModule51LeftSprite = "dev_cap_left";
inline constexpr const char* kModule51LeftPressedSprite = "dev_cap_left";
inline constexpr const char* kModule51RightSprite = "dev_cap_right";
inline constexpr const char* kModule51RightPressedSprite = "dev_cap_right";
inline constexpr const char* kModule51ConfirmSprite = "dev_button_normal";
inline constexpr const char* kModule51ConfirmPressedSprite = "dev_button_pressed";
inline constexpr const char* kModule51CloseSprite = "dev_close";
inline constexpr const char* kModule51ClosePressedSprite = "dev_close";
inline constexpr const char* kModule51BackgroundSprite = "dev_panel";
inline constexpr const char* kModule51BackdropSprite = "dev_backdrop";
inline constexpr const char* kModule51ResultFrameSprite = "dev_dialog_frame";
inline constexpr const char* kModule51ResultCloseSprite = "dev_close";
inline constexpr const char* kModule51RowSprite = "dev_list_row";
inline constexpr const char* kModule51ListBackgroundSprite = "dev_window_frame";
// The module's sprite bundle and its pictures.
inline constexpr const char* kModule51SpriteBundle = "devskin";
inline constexpr const char* kModule51SpriteFolder = "ui";
inline constexpr const char* kModule51PictureFolder = "ui";
inline constexpr const char* kModule51CatcherPicture = "dev_bar_fill";
inline constexpr const char* kModule51Picture1 = "dev_status_0";
inline constexpr const char* kModule51Picture2 = "dev_status_1";
inline constexpr const char* kModule51Picture3 = "dev_icon_potion";
inline constexpr const char* kModule51Picture4 = "dev_icon_gem";
inline constexpr const char* kModule51Picture5 = "dev_icon_gold";
inline constexpr const char* kModule51PictureDefault = "dev_status_2";
inline constexpr const char* kModule51OptionBackground = "dev_menu_bg";
inline constexpr const char* kModule51OptionPicture1 = "dev_job_1";
inline constexpr const char* kModule51OptionPicture2 = "dev_job_2";
inline constexpr const char* kModule51OptionPicture3 = "dev_job_3";
inline constexpr const char* kModule51OptionHighlight1 = "dev_button_selected";
inline constexpr const char* kModule51OptionHighlight2 = "dev_button_selected";
inline constexpr const char* kModule51OptionHighlight3 = "dev_button_selected";
inline constexpr const char* kModule51ResultPicture = "dev_notice_frame";
// The kind of the first of the three shared item icons (the kit's kind icons).
inline constexpr int32_t kModule51FirstIconKind = 1;
// Effects, fly icons, sounds and digit sets.
inline constexpr const char* kModule51EffectFolder = "effect";
inline constexpr const char* kModule51EffectA = "1001";
inline constexpr const char* kModule51EffectB = "1002";
inline constexpr const char* kModule51EffectC = "1003";
inline constexpr const char* kModule51FlyIconBundle = "item_glow";
inline constexpr const char* kModule51FlyIconFolder = "effect";
inline constexpr const char* kModule51SplashSound = "fx_alert";
inline constexpr const char* kModule51BurstSound = "fx_alert";
inline constexpr const char* kModule51SoundA = "fx_reward";
inline constexpr const char* kModule51SoundB = "fx_levelup";
inline constexpr const char* kModule51NumberPrefix1 = "num_yellow_";
inline constexpr const char* kModule51NumberPrefix2 = "num_yellow_";
inline constexpr const char* kModule51NumberPrefix3 = "num_yellow_";
inline constexpr const char* kModule51DigitSet1 = "num_yellow_";
inline constexpr const char* kModule51DigitSet2 = "num_yellow_";
inline constexpr const char* kModule51DigitSet3 = "num_yellow_";
inline constexpr const char* kModule51DigitSet4 = "num_yellow_";
inline constexpr const char* kModule51StyleA = "";
inline constexpr const char* kModule51StyleB = "";
inline constexpr const char* kModule51NumberSecondText = "";
// Fixed texts and text keys.
inline constexpr const char* kModule51InitialLabelText = "";
inline constexpr const char* kModule51CountPlaceholder = "0";
inline constexpr const char* kModule51RoundSeparator = "/";
inline constexpr const char* kModule51TitleKey = "module51.title";
inline constexpr const char* kModule51FirstRoundKey = "module51.first_round";
inline constexpr const char* kModule51HitKey = "module51.hit";
inline constexpr const char* kModule51RoundOverKey = "module51.round_over";
inline constexpr const char* kModule51LeaveKey = "module51.leave";
// The score bar: its bundle, pictures, badges, texts and maximum.
inline constexpr const char* kModule51BarBundle = "devskin";
inline constexpr const char* kModule51BarFolder = "ui";
inline constexpr const char* kModule51BarFrame = "dev_header_strip";
inline constexpr const char* kModule51BarSide1 = "dev_kind_1";
inline constexpr const char* kModule51BarSide2 = "dev_kind_2";
inline constexpr const char* kModule51BarLeftFill = "dev_bar_fill";
inline constexpr const char* kModule51BarRightFill = "dev_bar_fill";
inline constexpr const char* kModule51BarSidePicture0 = "dev_kind_1";
inline constexpr const char* kModule51BarSidePicture1 = "dev_kind_2";
inline constexpr const char* kModule51BarSidePicture2 = "dev_kind_3";
inline constexpr const char* kModule51BadgeKey1 = "first_blood";
inline constexpr const char* kModule51BadgeKey2 = "double";
inline constexpr const char* kModule51BadgeKey3 = "triple";
inline constexpr const char* kModule51BadgeKey4 = "spree";
inline constexpr const char* kModule51BadgeKey5 = "rampage";
inline constexpr const char* kModule51BadgeKey6 = "legend";
inline constexpr const char* kModule51BadgePicture1 = "dev_prompt_0";
inline constexpr const char* kModule51BadgePicture2 = "dev_prompt_1";
inline constexpr const char* kModule51BadgePicture3 = "dev_prompt_2";
inline constexpr const char* kModule51BadgePicture4 = "dev_prompt_mark";
inline constexpr const char* kModule51BadgePicture5 = "dev_reveal";
inline constexpr const char* kModule51BadgePicture6 = "dev_badge";
inline constexpr const char* kModule51BadgeChannel = "Module51Badge";
inline constexpr const char* kModule51SideNameKey1 = "module51.side_1";
inline constexpr const char* kModule51SideNameKey2 = "module51.side_2";
inline constexpr const char* kModule51BarLeftPrefix = "[00ff00]";
inline constexpr const char* kModule51BarRightPrefix = "[ff4040]";
inline constexpr const char* kModule51BarEndText = "[-]";
inline constexpr const char* kModule51BarTable = "module49";
inline constexpr const char* kModule51BarMaxPath = "score_bar.max";
inline constexpr const char* kModule51BarMaxKey = "max";
// ---------------------------------------------------------------- Module55 (lucky draw)
inline constexpr const char* kModule55WindowName = "Module55Window";
inline constexpr const char* kModule55ConfirmWindowName = "Module55SecondWindow";
inline constexpr const char* kModule55ProxyName = "Module55Proxy";
inline constexpr const char* kModule55MediatorName = "Module55Mediator";
inline constexpr const char* kModule55OpenedNote = "Module55Note.Opened";
inline constexpr const char* kModule55StartNote = "Module55Note.Start";
inline constexpr const char* kModule55OpenedBNote = "Module55Note.OpenedB";
inline constexpr const char* kModule55OpenedCNote = "Module55Note.OpenedC";
inline constexpr const char* kModule55OpenedDNote = "Module55Note.OpenedD";
inline constexpr const char* kModule55OpenedENote = "Module55Note.OpenedE";
inline constexpr const char* kModule55CostTipANote = "Module55Note.CostTipA";
inline constexpr const char* kModule55CostTipBNote = "Module55Note.CostTipB";
inline constexpr const char* kModule55ExtraNote = "Module55Note.Extra";
inline constexpr const char* kModule55SpareANote = "Module55Note.SpareA";
inline constexpr const char* kModule55SpareBNote = "Module55Note.SpareB";
inline constexpr const char* kModule55SpareCNote = "Module55Note.SpareC";
inline constexpr const char* kModule55RefreshNote = "Module55Note.Refresh";
inline constexpr const char* kModule55RefreshRingAndBoardNote = "Module55Note.RefreshRingAndBoard";
inline constexpr const char* kModule55RefreshCostNote = "Module55Note.RefreshCost";
inline constexpr const char* kModule55RefreshGridNote = "Module55Note.RefreshGrid";
inline constexpr const char* kModule55RefreshBoardNote = "Module55Note.RefreshBoard";
inline constexpr const char* kModule55RefreshRewardsNote = "Module55Note.RefreshRewards";
inline constexpr const char* kModule55DrawNote = "Module55Note.Draw";
inline constexpr const char* kModule55TouchNote = "Module55Note.Touch";
inline constexpr const char* kModule55DeselectNote = "Module55Note.Deselect";
inline constexpr const char* kModule55SelectAllNote = "Module55Note.SelectAll";
// The window's picture and bundle, the sub-views' object names.
inline constexpr const char* kModule55Background = "module55_bg";
inline constexpr const char* kModule55BundleFolder = "module55";
inline constexpr const char* kModule55RewardPanelName = "Module55RewardPanel";
inline constexpr const char* kModule55PrizeRingName = "Module55PrizeRing";
inline constexpr const char* kModule55CostPanelName = "Module55CostPanel";
inline constexpr const char* kModule55WinnersBoardName = "Module55WinnersBoard";
inline constexpr const char* kModule55ItemGridName = "Module55ItemGrid";
inline constexpr const char* kModule55IconName = "Module55Icon";
inline constexpr const char* kModule55GridCellSuffix = "_cell";
inline constexpr const char* kModule55RingCellPrefix = "ring_";
inline constexpr const char* kModule55ResultCellPrefix = "result_";
inline constexpr const char* kModule55RewardCellPrefix = "reward_";
inline constexpr const char* kModule55EffectPrefix = "effect_";
// The ring's highlight and effect bundles and prefabs, the highlight-step kind.
inline constexpr const char* kModule55HighlightBundle = "module55_highlight";
inline constexpr const char* kModule55HighlightPrefab = "Highlight";
inline constexpr const char* kModule55EffectBundle = "module55_effect";
inline constexpr const char* kModule55EffectPrefab = "Effect";
inline constexpr const char* kModule55StepKind = "step";
inline constexpr const char* kModule55MarkDrawnMethod = "MarkDrawn";
inline constexpr const char* kModule55NoticeSeparator = " x";
inline constexpr const char* kModule55BoardSeparator = "\n";
// The cost panel's icons, frame and tip keys; the item name key of the item table.
inline constexpr const char* kModule55CostIconBName = "CostIconB";
inline constexpr const char* kModule55CostIconAName = "CostIconA";
inline constexpr const char* kModule55DrawIconName = "DrawIcon";
inline constexpr const char* kModule55CostIconBSprite = "dev_icon_gem";
inline constexpr const char* kModule55CostIconASprite = "dev_icon_gold";
inline constexpr const char* kModule55DrawIconSprite = "dev_icon_potion";
inline constexpr const char* kModule55FrameSprite = "dev_bar_bg";
inline constexpr const char* kModule55PanelSprite = "dev_panel";
inline constexpr const char* kModule55CostTipKey = "module55_cost";
inline constexpr const char* kModule55DrawTipKey = "module55_draw";
inline constexpr const char* kModule55ItemNameKey = ".name";
// The confirm window's sprite, caption and object names.
inline constexpr const char* kModule55ConfirmSprite = "dev_dialog_frame";
inline constexpr const char* kModule55ButtonCaption = "Button";
inline constexpr const char* kModule55ConfirmButtonName = "ConfirmButton";
inline constexpr const char* kModule55CancelButtonName = "CancelButton";
inline constexpr const char* kModule55MessageLabelName = "MessageLabel";
// ---------------------------------------------------------------- Module59 (hand in items)
inline constexpr const char* kModule59WindowName = "Module59Window";
inline constexpr const char* kModule59ProxyName = "Module59Proxy";
inline constexpr const char* kModule59MediatorName = "Module59Mediator";
inline constexpr const char* kModule59SubmitNote = "Module59Submit";
inline constexpr const char* kModule59ResultNote = "Module59Result";
// The payload-less reply to the item list window's Msg0927 request.
inline constexpr int32_t kModule59ItemReplyId = 11405902;
inline constexpr const char* kModule59GuideStepMethod = "GuideStep";
inline constexpr const char* kModule59ResultPopupName = "objModule59ResultPopup";
inline constexpr const char* kModule59ResultCellClass = "Module59ResultCell";
// Module62's table: the settings node and its keys.
inline constexpr const char* kModule59Config = "module59";
inline constexpr const char* kModule59UpgradeYields = "upgradeYields";
inline constexpr const char* kModule59BiasYields = "biasYields";
inline constexpr const char* kModule59GradeYields = "gradeYields";
inline constexpr const char* kModule59YieldItems = "yieldItems";
inline constexpr const char* kModule59Tip = "tip";
inline constexpr const char* kModule59HelpText = "help";
// The item table's value each placed item gives to the fixed reward item.
inline constexpr const char* kModule59RewardAmountKey = "reward";
inline constexpr int32_t kModule59RewardItemId = 205910001;
// Object names, sprites and the atlas of the preview icon.
inline constexpr const char* kModule59ShortcutBarName = "objShortcutBar";
inline constexpr const char* kModule59BackgroundName = "objBackground";
inline constexpr const char* kModule59SlotPrefix = "objSlot";
inline constexpr const char* kModule59AutoFillButton = "objAutoFillButton";
inline constexpr const char* kModule59SubmitButton = "objSubmitButton";
inline constexpr const char* kModule59HelpLabel = "objTipHelp";
inline constexpr const char* kModule59ListPanelName = "objItemListPanel";
inline constexpr const char* kModule59TipLabelName = "cfgTip";
inline constexpr const char* kModule59RemoveSprite = "dev_close";
inline constexpr const char* kModule59PreviewAtlas = "atlasYieldPreview";
inline constexpr const char* kModule59PreviewAsset = "atlasYieldPreviewAlt";
inline constexpr const char* kModule59PreviewFolder = "atlases";
inline constexpr const char* kModule59PreviewSprite = "dev_icon_potion";
inline constexpr const char* kModule59ResultBack = "dev_panel";
inline constexpr const char* kModule59ResultGridName = "objItemListGrid";
inline constexpr const char* kModule59PopupFrame = "dev_dialog_frame";
inline constexpr const char* kModule59CellTitle = "objTitleLabel";
// Text keys.
inline constexpr const char* kModule59TextLabel = "module59.label";
inline constexpr const char* kModule59TextYieldIcon = "module59.yield_icon";
inline constexpr const char* kModule59TextButtonInitial = "module59.button";
inline constexpr const char* kModule59TextAutoFill = "module59.auto_fill";
inline constexpr const char* kModule59TextSubmit = "module59.submit";
inline constexpr const char* kModule59TextConfirmUpgraded = "module59.confirm_upgraded";
inline constexpr const char* kModule59TextConfirmFlagged = "module59.confirm_flagged";
inline constexpr const char* kModule59TextConfirmBiased = "module59.confirm_biased";
inline constexpr const char* kModule59TextYieldHeader = "module59.yield_header";
inline constexpr const char* kModule59TextResultTitle = "module59.result_title";
inline constexpr const char* kModule59TextResultClose = "module59.result_close";
inline constexpr const char* kModule59SepNameCount = "×";
inline constexpr const char* kModule59SepYieldLine = "\n";
// ---------------------------------------------------------------- Module58B (four-item combination)
inline constexpr const char* kModule58BWindowName = "Module58BWindow";
inline constexpr const char* kModule58BProxyName = "Module58BProxy";
inline constexpr const char* kModule58BMediatorName = "Module58BMediator";
inline constexpr const char* kModule58BRequestNote = "Module58BRequest";
inline constexpr const char* kModule58BReplyNote = "Module58BReply";
inline constexpr const char* kModule58BConfigPrefix = "module58b.entries.";
inline constexpr const char* kModule58BInfoKey = "module58b.info";
inline constexpr const char* kModule58BBundleFolder = "module58b";
inline constexpr const char* kModule58BPicture = "module58b_bg";
inline constexpr const char* kModule58BEffectA = "module58b_effect_a";
inline constexpr const char* kModule58BEffectB = "module58b_effect_b";
inline constexpr const char* kModule58BShortcutBarName = "ShortcutBar";
inline constexpr const char* kModule58BPanelName = "Panel";
inline constexpr const char* kModule58BSlotPrefix = "slot_";
inline constexpr const char* kModule58BResultName = "ResultSlot";
inline constexpr const char* kModule58BResultLabelName = "ResultLabel";
inline constexpr const char* kModule58BListName = "ItemList";
inline constexpr const char* kModule58BFillName = "FillButton";
inline constexpr const char* kModule58BCombineName = "CombineButton";
inline constexpr const char* kModule58BInfoName = "InfoLabel";
inline constexpr const char* kModule58BTextFill = "module58b.fill";
inline constexpr const char* kModule58BTextCombine = "module58b.combine";
inline constexpr const char* kModule58BTextLevelConfirm = "module58b.confirm_level";
inline constexpr const char* kModule58BTextUpgradedConfirm = "module58b.confirm_upgraded";
inline constexpr const char* kModule58BTextFlaggedConfirm = "module58b.confirm_flagged";
inline constexpr const char* kModule58BTextMarkedConfirm = "module58b.confirm_marked";
// ---------------------------------------------------------------- item detail view
// The tip body of items of category 3004.
inline constexpr int32_t kItemDetailViewCategory = 3004;
inline constexpr const char* kItemDetailNumberKey = "item_detail.number";
inline constexpr const char* kItemDetailHeaderSprite = "dev_title_bar";
inline constexpr const char* kItemDetailBackgroundSprite = "dev_panel";
inline constexpr const char* kItemDetailSeparatorSprite = "dev_bar_bg";
// ---------------------------------------------------------------- Module52
inline constexpr const char* kModule52ProxyName = "Module52Proxy";
inline constexpr const char* kModule52MediatorName = "Module52Mediator";
inline constexpr const char* kModule52WindowName = "Module52Window";
inline constexpr const char* kModule52FormPageName = "Module52FormPage";
inline constexpr const char* kModule52EntryPageName = "Module52EntryPage";
inline constexpr int32_t kModule52FormCommand = 10100901;
inline constexpr int32_t kModule52EntriesCommand = 10100902;
// The two replies whose payload is not read (Module52Keys.ReplyA, ReplyB).
inline constexpr int32_t kModule52ReplyAId = 10100903;
inline constexpr int32_t kModule52ReplyBId = 10100904;
inline constexpr const char* kModule52ShortcutBarName = "Module52ShortcutBar";
inline constexpr const char* kModule52BadgeSprite = "dev_badge";
inline constexpr const char* kModule52BundleName = "module52";
inline constexpr const char* kModule52PictureSprite = "dev_menu_bg";
inline constexpr const char* kModule52FrameSprite = "dev_panel";
inline constexpr const char* kModule52TextFrameSprite = "dev_list_row";
inline constexpr const char* kModule52TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule52InfoTable = "module52info";
inline constexpr const char* kModule52InfoEntrySuffix = ".text";
inline constexpr const char* kModule52InfoDefaultPath = "default.text";
inline constexpr const char* kModule52TitleInputName = "Module52TitleInput";
inline constexpr const char* kModule52BodyInputName = "Module52BodyInput";
inline constexpr const char* kModule52SendButtonName = "Module52SendButton";
inline constexpr const char* kModule52SubmitButtonName = "Module52SubmitButton";
inline constexpr const char* kModule52ListName = "Module52EntryList";
inline constexpr const char* kModule52ChoiceName = "Module52Choice";
inline constexpr const char* kModule52ToggleGroup = "Module52Category";
inline constexpr const char* kModule52ChoiceGroup = "Module52Choice";
// The name dialog's kinds, texts and checks.
inline constexpr const char* kModule52NameKindA = "module52.kind_a";
inline constexpr const char* kModule52NameKindB = "module52.kind_b";
inline constexpr const char* kModule52TextNoGroup = "module52.no_group";
inline constexpr const char* kModule52TextStateMismatch = "module52.state_mismatch";
inline constexpr const char* kModule52TextTitleA = "module52.title_a";
inline constexpr const char* kModule52TextTitleB = "module52.title_b";
inline constexpr const char* kModule52NamePromptPrefix = "[ffe27a]";
inline constexpr const char* kModule52TextPrompt = "module52.prompt";
inline constexpr const char* kModule52NamePromptSuffix = "[-]";
inline constexpr const char* kModule52TextInitial = "module52.initial";
inline constexpr const char* kModule52TextConfirm = "module52.confirm";
inline constexpr const char* kModule52TextPlaceholder = "module52.placeholder";
inline constexpr const char* kModule52TextInvalid = "module52.invalid";
inline constexpr const char* kModule52NameRemoved = "\\n";
inline constexpr const char* kModule52NameForbiddenPart = "GM";
inline constexpr const char* kModule52TextForbidden = "module52.forbidden";
inline constexpr const char* kModule52NameBackSprite = "dev_window_frame";
inline constexpr const char* kModule52NameFrameSprite = "dev_panel";
inline constexpr const char* kModule52NameCloseSprite = "dev_close";
// ---------------------------------------------------------------- Module53
inline constexpr const char* kModule53ProxyName = "Module53Proxy";
inline constexpr const char* kModule53MediatorName = "Module53Mediator";
inline constexpr const char* kModule53WindowName = "Module53Window";
inline constexpr int32_t kModule53Command02 = 11400502;
inline constexpr int32_t kModule53Command17 = 11400517;
inline constexpr int32_t kModule53Command13 = 11400513;
// The ten replies whose payload is not read (Module53Keys.ReplyA ... ReplyJ).
inline constexpr int32_t kModule53ReplyAId = 11400520;
inline constexpr int32_t kModule53ReplyBId = 11400521;
inline constexpr int32_t kModule53ReplyCId = 11400522;
inline constexpr int32_t kModule53ReplyDId = 11400523;
inline constexpr int32_t kModule53ReplyEId = 11400524;
inline constexpr int32_t kModule53ReplyFId = 11400525;
inline constexpr int32_t kModule53ReplyGId = 11400526;
inline constexpr int32_t kModule53ReplyHId = 11400527;
inline constexpr int32_t kModule53ReplyIId = 11400528;
inline constexpr int32_t kModule53ReplyJId = 11400529;
// The four page notifications: selection, deploy, slot open, slot action.
inline constexpr const char* kModule53NoteSelection = "Module53Notes.PageSelection";
inline constexpr const char* kModule53NoteDeploy = "Module53Notes.PageDeploy";
inline constexpr const char* kModule53NoteSlotOpen = "Module53Notes.PageSlotOpen";
inline constexpr const char* kModule53NoteSlotAction = "Module53Notes.PageSlotAction";
inline constexpr const char* kModule53DisplayIdKey = ".display";
inline constexpr const char* kModule53RowGuideStep = "Module53Rows";
inline constexpr int32_t kModule53DefaultDisplayId = 70000001;
inline constexpr const char* kModule53ShortcutBarName = "Module53ShortcutBar";
inline constexpr const char* kModule53BlockerName = "Module53Blocker";
inline constexpr const char* kModule53BlockerSprite = "dev_window_frame";
inline constexpr const char* kModule53ViewObjectName = "Module53PageHost";
inline constexpr const char* kModule53PanelBundle = "module53panel";
inline constexpr const char* kModule53AtlasBundle = "module53atlas";
inline constexpr const char* kModule53BundleFolder = "ui";
inline constexpr const char* kModule53GuideStepA = "Module53ShortcutA";
inline constexpr const char* kModule53GuideStepB = "Module53ShortcutB";
inline constexpr int32_t kModule53ShortcutGroup = 16;
// The page host's six pages, in tab order.
inline constexpr const char* kModule53PageMember = "Module53MemberPage";
inline constexpr const char* kModule53PageUpgrade = "Module53View";
inline constexpr const char* kModule53PageTab2 = "Module53Tab2Page";
inline constexpr const char* kModule53PagePair = "Module53PairPage";
inline constexpr const char* kModule53PageDetail = "Module53DetailPage";
inline constexpr const char* kModule53PageEquip = "Module53EquipPage";
inline constexpr const char* kModule53TabSprite = "dev_list_row";
inline constexpr const char* kModule53TabBackSprite = "dev_panel";
inline constexpr const char* kModule53BadgeSprite = "dev_badge";
// The tab-2 page (the three level slots).
inline constexpr const char* kModule53SlotPanelName = "Module53Tab2Page";
inline constexpr const char* kModule53SlotContentName = "Module53SlotContent";
inline constexpr const char* kModule53SlotNameA = "Module53SlotA";
inline constexpr const char* kModule53SlotNameB = "Module53SlotB";
inline constexpr const char* kModule53SlotNameC = "Module53SlotC";
inline constexpr const char* kModule53SlotFrameSprite = "dev_panel";
inline constexpr const char* kModule53SlotButtonSprite = "dev_list_row";
inline constexpr const char* kModule53PipSpriteEmpty = "dev_page_dot";
inline constexpr const char* kModule53PipSpriteFull = "dev_page_dot_on";
inline constexpr const char* kModule53CostItemKeyPath = "module53.cost_item";
inline constexpr const char* kModule53CostCountPath = "module53.cost_count";
inline constexpr const char* kModule53CurrencyCostPath = "module53.cost_currency";
inline constexpr const char* kModule53CostItemDefault = "0";
inline constexpr const char* kModule53MaxPathKey1 = ".max1";
inline constexpr const char* kModule53MaxPathKey2 = ".max2";
inline constexpr const char* kModule53MaxPathKey3 = ".max3";
inline constexpr const char* kModule53RatioSeparator = "/";
inline constexpr const char* kModule53CaptionColour = "[ffe27a]";
inline constexpr const char* kModule53ColourEnd = "[-]";
inline constexpr const char* kModule53TextHint = "module53.hint";
inline constexpr const char* kModule53TextSlotTitleA = "module53.slot_a";
inline constexpr const char* kModule53TextSlotTitleB = "module53.slot_b";
inline constexpr const char* kModule53TextSlotTitleC = "module53.slot_c";
inline constexpr const char* kModule53TextOwned = "module53.owned";
inline constexpr const char* kModule53TextToggle = "module53.toggle";
inline constexpr const char* kModule53TextCost = "module53.cost";
inline constexpr const char* kModule53TextClosed = "module53.closed";
inline constexpr const char* kModule53TextDefaultAction = "module53.action";
inline constexpr const char* kModule53TextFail1 = "module53.fail1";
inline constexpr const char* kModule53TextFail2 = "module53.fail2";
inline constexpr const char* kModule53TextFail3 = "module53.fail3";
inline constexpr const char* kModule53TextDone = "module53.done";
inline constexpr const char* kModule53TextNoRow = "module53.no_row";
inline constexpr const char* kModule53TextConfirm = "module53.confirm";
inline constexpr const char* kModule53TextConfirmTitle = "module53.confirm_title";
inline constexpr const char* kModule53TextCaption1 = "module53.caption1";
inline constexpr const char* kModule53TextCaption2 = "module53.caption2";
inline constexpr const char* kModule53TextCaption3 = "module53.caption3";
inline constexpr const char* kModule53ToggleGroup = "Module53Option";
inline constexpr const char* kModule53ToggleName = "Module53OptionToggle";
inline constexpr const char* kModule53RecordStoreSeparator = "_";
// ---------------------------------------------------------------- Module53 member pages and windows
inline constexpr const char* kModule53AnimatorParameter = "state";
inline constexpr const char* kModule53ArrowPicture = "module53_arrow";
inline constexpr const char* kModule53AvatarFolder = "avatar";
inline constexpr const char* kModule53AvatarFrameSprite = "dev_window_frame";
inline constexpr const char* kModule53AvatarKeySuffix = ".avatar";
inline constexpr const char* kModule53AvatarMapping = "avatar";
inline constexpr const char* kModule53BarEffect = "module53_bar_fx";
inline constexpr const char* kModule53ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule53CardArtPicture1 = "module53_card_left";
inline constexpr const char* kModule53CardArtPicture2 = "module53_card_right";
inline constexpr const char* kModule53CardBadgeName = "Module53CardBadge";
inline constexpr const char* kModule53CardFrameSprite = "dev_panel";
inline constexpr const char* kModule53CardItemButton = "Module53CardItem";
inline constexpr const char* kModule53CardItemRow = "Module53CardItemRow";
inline constexpr const char* kModule53CardName1 = "Module53CardLeft";
inline constexpr const char* kModule53CardName2 = "Module53CardRight";
inline constexpr const char* kModule53CardNameLabel = "Module53CardName";
inline constexpr const char* kModule53CardOfferButton = "Module53CardOffer";
inline constexpr const char* kModule53CardOfferRow = "Module53CardOfferRow";
inline constexpr const char* kModule53CardScoreLabel = "Module53CardScore";
inline constexpr const char* kModule53CardStatA = "Module53CardStatA";
inline constexpr const char* kModule53CardStatB = "Module53CardStatB";
inline constexpr const char* kModule53CardStatC = "Module53CardStatC";
inline constexpr const char* kModule53CardValueLabel = "Module53CardValue";
inline constexpr const char* kModule53CellPictureSprite = "dev_option";
inline constexpr const char* kModule53ClearPrefix = "-- ";
inline constexpr const char* kModule53CurrencyGroupName = "Module53Currency";
inline constexpr const char* kModule53CurrencySprite = "dev_icon_gem";
inline constexpr const char* kModule53DeployButton = "Module53Deploy";
inline constexpr const char* kModule53DetailAttrName = "Module53DetailAttr";
inline constexpr const char* kModule53DetailAttrTotalName = "Module53DetailAttrTotal";
inline constexpr const char* kModule53DetailBonusName = "Module53DetailBonus";
inline constexpr int32_t kModule53DetailEntryMin = 418100050;
inline constexpr const char* kModule53DetailFormat1 = "module53.detail_format1";
inline constexpr const char* kModule53DetailFormat2 = "module53.detail_format2";
inline constexpr const char* kModule53DetailFormat3 = "module53.detail_format3";
inline constexpr const char* kModule53DetailFormat4 = "module53.detail_format4";
inline constexpr const char* kModule53DetailGridName = "Module53DetailGrid";
inline constexpr const char* kModule53DetailHintName = "Module53DetailHint";
inline constexpr const char* kModule53DetailRootName = "Module53DetailRoot";
inline constexpr const char* kModule53DetailScoreName = "Module53DetailScore";
inline constexpr const char* kModule53DigitAnchorPrefix = "digit";
inline constexpr const char* kModule53DigitEffect = "module53_digit";
inline constexpr const char* kModule53DividerSprite = "dev_header_strip";
inline constexpr const char* kModule53EffectFolder = "effect";
inline constexpr const char* kModule53EffectKeySuffix = ".effect";
inline constexpr const char* kModule53EffectPrefix = "fx_";
inline constexpr const char* kModule53EffectSuffix = ".effects";
inline constexpr const char* kModule53EmptyPictureSprite = "dev_check_off";
inline constexpr const char* kModule53FinishEffect = "module53_finish";
inline constexpr const char* kModule53FinishSound = "module53_finish";
inline constexpr const char* kModule53FrameSprite = "dev_panel";
inline constexpr const char* kModule53GlowEffect = "module53_glow";
inline constexpr const char* kModule53GradeKey = "module53.grade";
inline constexpr const char* kModule53GradePrefix0 = "[ffffff]";
inline constexpr const char* kModule53GradePrefix1 = "[00ff00]";
inline constexpr const char* kModule53GradePrefix2 = "[0096ff]";
inline constexpr const char* kModule53GradePrefix3 = "[c800ff]";
inline constexpr const char* kModule53GradePrefix4 = "[ff9600]";
inline constexpr const char* kModule53GradePrefix5 = "[ff0000]";
inline constexpr const char* kModule53IconPicture = "module53_icon";
inline constexpr const char* kModule53InnerFrameSprite = "dev_menu_bg";
inline constexpr const char* kModule53ItemBarName = "Module53ItemBar";
inline constexpr const char* kModule53ItemGridName = "Module53ItemGrid";
inline constexpr const char* kModule53ItemRootName = "Module53ItemRoot";
inline constexpr const char* kModule53ItemWindowName = "Module53ThirdWindow";
inline constexpr const char* kModule53LinkPrefix = "[u]";
inline constexpr const char* kModule53LinkSuffix = "[/u]";
inline constexpr const char* kModule53LinkedFeature = "Module53SixthWindow";
inline constexpr const char* kModule53LinkedWindow = "Module53SixthWindow";
inline constexpr const char* kModule53LockSprite = "dev_close";
inline constexpr const char* kModule53MarkerEffect = "module53_marker";
inline constexpr const char* kModule53MarkerFolder = "effect";
inline constexpr const char* kModule53ModelCellName = "Module53ModelCell";
inline constexpr const char* kModule53ModelFolder = "model";
inline constexpr const char* kModule53ModelKeySuffix = ".model";
inline constexpr const char* kModule53ModelLayerName = "Module53ModelLayer";
inline constexpr const char* kModule53MountPrefix = "mount_";
inline constexpr int32_t kModule53NameMaxBytes = 12;
inline constexpr const char* kModule53NamePlateSprite = "dev_title_bar";
inline constexpr const char* kModule53NameSuffix = "[-]";
inline constexpr const char* kModule53NoticeBadName = "module53.notice_bad_name";
inline constexpr const char* kModule53NoticeCardsFull = "module53.notice_cards_full";
inline constexpr const char* kModule53NoticeChosen = "module53.notice_chosen";
inline constexpr const char* kModule53NoticeNoDeploy = "module53.notice_no_deploy";
inline constexpr const char* kModule53NoticeNoMember = "module53.notice_no_member";
inline constexpr const char* kModule53NoticeNoName = "module53.notice_no_name";
inline constexpr const char* kModule53NoticeTooLong = "module53.notice_too_long";
inline constexpr const char* kModule53OfferBarName = "Module53OfferBar";
inline constexpr const char* kModule53OfferCountKey = "count";
inline constexpr const char* kModule53OfferItemKey = "item";
inline constexpr const char* kModule53OfferKey = "module53.offer";
inline constexpr const char* kModule53OfferPriceKey = "price";
inline constexpr const char* kModule53OfferRootName = "Module53OfferRoot";
inline constexpr const char* kModule53OfferTextKey = "text";
inline constexpr const char* kModule53OfferWindowName = "Module53SecondWindow";
inline constexpr const char* kModule53PairBarName = "Module53PairBar";
inline constexpr const char* kModule53PairHintName = "Module53PairHint";
inline constexpr const char* kModule53PairOverlayName = "Module53PairOverlay";
inline constexpr const char* kModule53PairRootName = "Module53PairRoot";
inline constexpr const char* kModule53Pedestal = "module53_pedestal";
inline constexpr const char* kModule53PictureFolder = "picture";
inline constexpr const char* kModule53PictureMapping = "ui";
inline constexpr const char* kModule53PipEmptySprite = "dev_page_dot";
inline constexpr const char* kModule53PipObjectPrefix = "Module53Pip";
inline constexpr const char* kModule53PipPrefix = "dev_kind_";
inline constexpr const char* kModule53Placeholder = "--";
inline constexpr const char* kModule53ReleaseButton = "Module53Release";
inline constexpr const char* kModule53RenameButton = "Module53Rename";
inline constexpr const char* kModule53ResultChannel = "main";
inline constexpr const char* kModule53ResultClip = "show";
inline constexpr const char* kModule53ResultEffect = "module53_result";
inline constexpr const char* kModule53ResultEffect1 = "module53_fx1";
inline constexpr const char* kModule53ResultEffect2 = "module53_fx2";
inline constexpr const char* kModule53ResultEffect3 = "module53_fx3";
inline constexpr const char* kModule53ResultEffect4 = "module53_fx4";
inline constexpr const char* kModule53ResultEffect5 = "module53_fx5";
inline constexpr const char* kModule53ResultSound = "module53_result";
inline constexpr const char* kModule53RowSprite = "dev_list_row";
inline constexpr const char* kModule53SeparatorSprite = "dev_header_strip";
inline constexpr const char* kModule53SlotActionName = "Module53SlotAction";
inline constexpr const char* kModule53SlotAmountPath = "module53.slot_amount";
inline constexpr const char* kModule53SlotCellPrefix = "Module53SlotCell";
inline constexpr const char* kModule53SlotCountKey = "count";
inline constexpr const char* kModule53SlotCountPath = "module53.slot_count";
inline constexpr const char* kModule53SlotGridName = "Module53SlotStrip";
inline constexpr const char* kModule53SlotItemDefault = "0";
inline constexpr const char* kModule53SlotItemPath = "module53.slot_item";
inline constexpr const char* kModule53SlotLevelKey = "level";
inline constexpr const char* kModule53SlotLevelPrefix = "module53.slot_level";
inline constexpr const char* kModule53SlotLinkedWindow = "Module53FifthWindow";
inline constexpr const char* kModule53SlotListGridName = "Module53SlotListGrid";
inline constexpr const char* kModule53SlotListName = "Module53SlotList";
inline constexpr const char* kModule53SlotMaxKey = "max";
inline constexpr const char* kModule53SlotPanelPage = "Module53SlotPanel";
inline constexpr const char* kModule53SlotRootName = "Module53SlotRoot";
inline constexpr const char* kModule53SlotRowRootName = "Module53SlotRows";
inline constexpr const char* kModule53SlotSeparator = "：";
inline constexpr const char* kModule53SlotStepsPath = "module53.slot_steps";
inline constexpr const char* kModule53SlotTablePath = "module53.slots";
inline constexpr const char* kModule53SlotToggleName = "Module53AutoToggle";
inline constexpr const char* kModule53SlotWindowName = "Module53SlotWindow";
inline constexpr const char* kModule53SpecialModel1 = "70000011";
inline constexpr const char* kModule53SpecialModel2 = "70000012";
inline constexpr const char* kModule53SpecialModel3 = "70000013";
inline constexpr const char* kModule53SpecialModel4 = "70000014";
inline constexpr const char* kModule53SpecialModel5 = "70000015";
inline constexpr const char* kModule53StageA = "module53_stage_a";
inline constexpr const char* kModule53StageB = "module53_stage_b";
inline constexpr const char* kModule53StageEffect = "module53_stages";
inline constexpr const char* kModule53StageFolderA = "effect";
inline constexpr const char* kModule53StageFolderB = "model";
inline constexpr const char* kModule53StagePrefix = "stage";
inline constexpr const char* kModule53StartPressedSprite = "dev_button_selected";
inline constexpr const char* kModule53StartSprite = "dev_button_normal";
inline constexpr const char* kModule53StatsPicture = "module53_stats";
inline constexpr const char* kModule53StripButtonSprite = "dev_arrow";
inline constexpr const char* kModule53StripNextName = "Module53StripNext";
inline constexpr const char* kModule53StripPrevName = "Module53StripPrev";
inline constexpr const char* kModule53StripePicture = "module53_stripe";
inline constexpr const char* kModule53TextActionButton = "module53.action_button";
inline constexpr const char* kModule53TextAutoToggle = "module53.auto_toggle";
inline constexpr const char* kModule53TextCardItem = "module53.card_item";
inline constexpr const char* kModule53TextCardOffer = "module53.card_offer";
inline constexpr const char* kModule53TextCardScore = "module53.card_score";
inline constexpr const char* kModule53TextCardValue = "module53.card_value";
inline constexpr const char* kModule53TextColumn1 = "module53.column1";
inline constexpr const char* kModule53TextColumn2 = "module53.column2";
inline constexpr const char* kModule53TextColumn3 = "module53.column3";
inline constexpr const char* kModule53TextDeployOff = "module53.deploy_off";
inline constexpr const char* kModule53TextDeployOn = "module53.deploy_on";
inline constexpr const char* kModule53TextDetailHint = "module53.detail_hint";
inline constexpr const char* kModule53TextDetailTitle = "module53.detail_title";
inline constexpr const char* kModule53TextHintShared = "module53.hint_shared";
inline constexpr const char* kModule53TextItemHint = "module53.item_hint";
inline constexpr const char* kModule53TextLabel1 = "module53.label1";
inline constexpr const char* kModule53TextLabel2 = "module53.label2";
inline constexpr const char* kModule53TextLabel3 = "module53.label3";
inline constexpr const char* kModule53TextLink = "module53.link";
inline constexpr const char* kModule53TextLinkLevel = "module53.link_level";
inline constexpr const char* kModule53TextMemberTitle = "module53.member_title";
inline constexpr const char* kModule53TextModelsButton = "module53.models_button";
inline constexpr const char* kModule53TextPairAsk = "module53.pair_ask";
inline constexpr const char* kModule53TextPairHint = "module53.pair_hint";
inline constexpr const char* kModule53TextPairTitle = "module53.pair_title";
inline constexpr const char* kModule53TextRelease = "module53.release";
inline constexpr const char* kModule53TextReleaseAsk1 = "module53.release_ask1";
inline constexpr const char* kModule53TextReleaseAsk2 = "module53.release_ask2";
inline constexpr const char* kModule53TextRename = "module53.rename";
inline constexpr const char* kModule53TextRow1 = "module53.row1";
inline constexpr const char* kModule53TextRow2 = "module53.row2";
inline constexpr const char* kModule53TextRow3 = "module53.row3";
inline constexpr const char* kModule53TextRow4 = "module53.row4";
inline constexpr const char* kModule53TextRow5 = "module53.row5";
inline constexpr const char* kModule53TextRow6 = "module53.row6";
inline constexpr const char* kModule53TextSecondButton = "module53.second_button";
inline constexpr const char* kModule53TextSlotClosed = "module53.slot_closed";
inline constexpr const char* kModule53TextSlotConfirm = "module53.slot_confirm";
inline constexpr const char* kModule53TextSlotConfirmTitle = "module53.slot_confirm_title";
inline constexpr const char* kModule53TextSlotDescription = "module53.slot_description";
inline constexpr const char* kModule53TextSlotPanelTitle = "module53.slot_panel_title";
inline constexpr const char* kModule53TextSlotsFull = "module53.slots_full";
inline constexpr const char* kModule53TextSummary1 = "module53.summary1";
inline constexpr const char* kModule53TextSummary2 = "module53.summary2";
inline constexpr const char* kModule53TextSummary3 = "module53.summary3";
inline constexpr const char* kModule53TextTableHeader = "module53.table_header";
inline constexpr const char* kModule53TextToggleOff = "module53.toggle_off";
inline constexpr const char* kModule53TextToggleOn = "module53.toggle_on";
inline constexpr const char* kModule53TextVertical = "module53.vertical";
inline constexpr const char* kModule53TextWindowButton = "module53.window_button";
inline constexpr const char* kModule53TickChannel = "main";
inline constexpr const char* kModule53TipWindowName = "PanelSetWindow";
inline constexpr const char* kModule53TweenLocal = "islocal";
inline constexpr const char* kModule53TweenPosition = "position";
inline constexpr const char* kModule53TweenTime = "time";
inline constexpr const char* kModule53UseButton = "Module53Use";
// Module53's panel set: cells, catalogue, choice, combine and equipment.
inline constexpr const char* kModule53PanelTable = "module53panels";
inline constexpr const char* kModule53EmptyPicture = "dev_panel";
inline constexpr const char* kModule53CellPicture = "dev_list_row";
inline constexpr const char* kModule53MarkSprite = "dev_badge";
inline constexpr const char* kModule53PanelLockSprite = "dev_check_off";
inline constexpr const char* kModule53PictureName = "Module53Picture";
inline constexpr const char* kModule53NameLabelName = "Module53Name";
inline constexpr const char* kModule53LevelLabelName = "Module53Level";
inline constexpr const char* kModule53QualityKey = "chapter";
inline constexpr const char* kModule53PanelNameSuffix = ".name";
inline constexpr const char* kModule53LevelPrefix = "Lv.";
inline constexpr int32_t kModule53FirstCurrentModel = 418100051;
inline constexpr const char* kModule53Module85ModelWindow = "Module85Window";
inline constexpr const char* kModule53ModelChildName = "Module53Model";
inline constexpr const char* kModule53InfoRootName = "Module53Info";
inline constexpr const char* kModule53RowLevelKey = "rowLevel";
inline constexpr const char* kModule53LevelListSuffix = ".levels";
inline constexpr const char* kModule53TextLock = "module53.lock";
inline constexpr const char* kModule53TextRemain = "module53.remain";
inline constexpr const char* kModule53TextTotal = "module53.total";
inline constexpr const char* kModule53TextFull = "module53.full";
inline constexpr const char* kModule53LockPrefix = "Lv.";
inline constexpr const char* kModule53NoteSlotToggle = "Module53Notes.SlotToggle";
inline constexpr const char* kModule53RecordDetailWindow = "PanelSetWindow";
inline constexpr int32_t kModule53PanelSetKind = 70001;
inline constexpr const char* kModule53GridRootName = "Module53Grid";
inline constexpr const char* kModule53GridCellPrefix = "Module53GridCell";
inline constexpr const char* kModule53CatalogWindow = "Module53FourthWindow";
inline constexpr const char* kModule53CatalogRowsPath = "catalog.rows";
inline constexpr const char* kModule53CatalogTitlesPath = "catalog.titles";
inline constexpr const char* kModule53QualitySuffix = ".quality";
inline constexpr const char* kModule53PanelSprite = "dev_panel";
inline constexpr const char* kModule53InnerSprite = "dev_menu_bg";
inline constexpr const char* kModule53TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule53BackgroundSprite = "dev_window_frame";
inline constexpr const char* kModule53RowPrefix = "Module53Row";
inline constexpr const char* kModule53CellPrefix = "Module53Cell";
inline constexpr const char* kModule53TextCatalogTitle = "module53.catalog_title";
inline constexpr const char* kModule53ChoiceWindow = "Module53FifthWindow";
inline constexpr const char* kModule53ChoiceThresholdsPath = "choice.thresholds";
inline constexpr const char* kModule53PipLit = "dev_page_dot_on";
inline constexpr const char* kModule53PipUnlit = "dev_page_dot";
inline constexpr const char* kModule53PanelPipPrefix = "Module53Pip";
inline constexpr const char* kModule53PanelCurrencySprite = "dev_icon_gold";
inline constexpr const char* kModule53TicketSprite = "dev_icon_gem";
inline constexpr const char* kModule53TicketId = "200001019";
inline constexpr const char* kModule53ChoiceGuide = "Module53ChoiceGuide";
inline constexpr const char* kModule53NoteChoiceOpen = "Module53Notes.ChoiceOpen";
inline constexpr const char* kModule53TextChoiceTitle = "module53.choice_title";
inline constexpr const char* kModule53TextChoiceHint = "module53.choice_hint";
inline constexpr const char* kModule53TextChoiceMode = "module53.choice_mode";
inline constexpr const char* kModule53TextAuto = "module53.auto";
inline constexpr const char* kModule53TextTen = "module53.ten";
inline constexpr const char* kModule53TextOne = "module53.one";
inline constexpr const char* kModule53TextTickets = "module53.tickets";
inline constexpr const char* kModule53TextCostAsk = "module53.cost_ask";
inline constexpr const char* kModule53TextRareWarning = "module53.rare_warning";
inline constexpr const char* kModule53TextChoiceAsk = "module53.choice_ask";
inline constexpr const char* kModule53TextChoose = "module53.choose";
inline constexpr const char* kModule53TextChosen = "module53.chosen";
inline constexpr const char* kModule53ChoiceCellPrefix = "Module53Choice";
inline constexpr const char* kModule53ChoiceEffect = "choice_glow";
inline constexpr const char* kModule53CombineWindow = "Module53SixthWindow";
inline constexpr const char* kModule53CombineTargetWindow = "Module53SeventhWindow";
inline constexpr const char* kModule53CombineResultWindow = "Module53CombineResultWindow";
inline constexpr const char* kModule53CombineGroupsPath = "combine.groups";
inline constexpr const char* kModule53CombineCapacityPrefix = "combine.capacity.";
inline constexpr const char* kModule53CombineDisplayA = "combine.displayA";
inline constexpr const char* kModule53CombineDisplayB = "combine.displayB";
inline constexpr const char* kModule53RequirementPrefix = "combine.require.";
inline constexpr const char* kModule53RequirementPairSuffix = ".pair";
inline constexpr const char* kModule53RequirementTextSuffix = ".text";
inline constexpr const char* kModule53TargetRowsPath = "target.rows";
inline constexpr const char* kModule53TargetTitlesPath = "target.titles";
inline constexpr const char* kModule53EmptyMarker = "#empty";
inline constexpr const char* kModule53LockedMarker = "#locked";
inline constexpr const char* kModule53TextFillAll = "module53.fill_all";
inline constexpr const char* kModule53TextSlotHint = "module53.slot_hint";
inline constexpr const char* kModule53TextMaterial = "module53.material";
inline constexpr const char* kModule53TextTier = "module53.tier";
inline constexpr const char* kModule53TextCombineCaption1 = "module53.combine_caption1";
inline constexpr const char* kModule53TextCombineCaption2 = "module53.combine_caption2";
inline constexpr const char* kModule53TextCombineCaption3 = "module53.combine_caption3";
inline constexpr const char* kModule53TextAutoFill = "module53.auto_fill";
inline constexpr const char* kModule53TextConfirmCombine = "module53.combine";
inline constexpr const char* kModule53TextTargetTitle = "module53.target_title";
inline constexpr const char* kModule53TextResultTitle = "module53.result_title";
inline constexpr const char* kModule53TextClose = "module53.close";
inline constexpr const char* kModule53HelpSprite = "dev_prompt_mark";
inline constexpr const char* kModule53SlotEffect = "combine_slot";
inline constexpr const char* kModule53CombineResultEffect = "combine_result";
inline constexpr const char* kModule53SlotPrefix = "Module53CombineSlot";
inline constexpr const char* kModule53ResultObjectName = "Module53CombineResult";
inline constexpr const char* kModule53EquipSlotPrefix = "Module53EquipSlot";
inline constexpr const char* kModule53EquipStripName = "Module53EquipStrip";
inline constexpr const char* kModule53CombineListName = "Module53CombineList";
inline constexpr const char* kModule53EquipEffect = "equip_glow";
inline constexpr const char* kModule53EquipGuideStep = "Module53EquipGuide";
inline constexpr const char* kModule53EquipAfterBuild = "AfterBuild";
inline constexpr const char* kModule53TextEquipTitle = "module53.equip_title";
inline constexpr const char* kModule53TextEquipAsk = "module53.equip_ask";
inline constexpr const char* kModule53TextWindowA = "module53.window_a";
inline constexpr const char* kModule53TextWindowB = "module53.window_b";
inline constexpr const char* kModule53TextWindowC = "module53.window_c";
inline constexpr const char* kModule53ColourOpen = "[";
inline constexpr const char* kModule53ColourClose = "]";
inline constexpr const char* kModule53ColourEndTag = "[-]";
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
// Sprites (the development skin's).
inline constexpr const char* kModule47BackgroundSprite = "dev_backdrop";
inline constexpr const char* kModule47BarSprite = "dev_bar_bg";
inline constexpr const char* kModule47DoneBackground = "dev_list_row";
inline constexpr const char* kModule47OpenBackground = "dev_menu_bg";
inline constexpr const char* kModule47SelectionFrame = "dev_button_selected";
inline constexpr const char* kModule47DotSprite = "dev_badge";
inline constexpr const char* kModule47NewMarkerSprite = "dev_prompt_mark";
inline constexpr const char* kModule47IconSuffix = "";
inline constexpr const char* kModule47PieceFrameSprite = "dev_option";
inline constexpr const char* kModule47IconFrameSprite = "dev_option";
inline constexpr const char* kModule47StripSprite = "dev_header_strip";
inline constexpr const char* kModule47StripOverlaySprite = "dev_bar_fill";
inline constexpr const char* kModule47ArrowSprite = "dev_arrow";
inline constexpr const char* kModule47DefaultIcon = "dev_icon_gem";
inline constexpr const char* kModule47PictureSprite = "dev_panel";
inline constexpr const char* kModule47PieceSprite = "dev_icon_potion";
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
// The slow-motion effect's names.
inline constexpr const char* kSlowMotionKindText = "basic";
inline constexpr const char* kSlowMotionModelName = "fx_slow_motion";
inline constexpr const char* kSlowMotionObjectName = "SlowMotionEffect";
inline constexpr const char* kSlowMotionSoundName = "slow_motion";
// ---------------------------------------------------------------- Module48
inline constexpr const char* kModule48ProxyName = "Module48Proxy";
inline constexpr const char* kModule48MediatorName = "Module48Mediator";
inline constexpr const char* kModule48SecondMediatorName = "Module48SecondMediator";
// The table's name is also the main window's registry name and the bundle's.
inline constexpr const char* kModule48Table = "Module48Window";
inline constexpr const char* kModule48SecondWindowName = "Module48SecondWindow";
inline constexpr const char* kModule48BuyWindowName = "Module48BuyWindow";
inline constexpr const char* kModule48RepostWindowName = "Module48RepostWindow";
inline constexpr const char* kModule48SideWindowName = "SideWindow";
inline constexpr int32_t kModule48Command08 = 10100508;
// The replies without a payload.
inline constexpr int32_t kModule48AckA = 10100501;
inline constexpr int32_t kModule48AckB = 10100502;
inline constexpr int32_t kModule48AckC = 10100503;
inline constexpr int32_t kModule48AckD = 10100504;
inline constexpr int32_t kModule48AckE = 10100505;
inline constexpr int32_t kModule48ShortfallCode = -1306;
// The values the search filters send, by option index (filter 3 sends its index).
inline constexpr int32_t kModule48Filter1Value0 = 0;
inline constexpr int32_t kModule48Filter1Value1 = 10;
inline constexpr int32_t kModule48Filter1Value2 = 20;
inline constexpr int32_t kModule48Filter1Value3 = 30;
inline constexpr int32_t kModule48Filter1Value4 = 40;
inline constexpr int32_t kModule48Filter1Value5 = 50;
inline constexpr int32_t kModule48Filter1Value6 = 60;
inline constexpr int32_t kModule48Filter1Value7 = 70;
inline constexpr int32_t kModule48Filter1Value8 = 80;
inline constexpr int32_t kModule48Filter1Value9 = 90;
inline constexpr int32_t kModule48Filter2Value0 = 0;
inline constexpr int32_t kModule48Filter2Value1 = 1;
inline constexpr int32_t kModule48Filter2Value2 = 2;
inline constexpr int32_t kModule48Filter2Value3 = 3;
inline constexpr int32_t kModule48Filter2Value4 = 4;
inline constexpr int32_t kModule48Filter4Value0 = 0;
inline constexpr int32_t kModule48Filter4Value1 = 3;
inline constexpr int32_t kModule48Filter4Value2 = 1;
// Paths of the table.
inline constexpr const char* kModule48Categories = "categories";
inline constexpr const char* kModule48Children = "children";
inline constexpr const char* kModule48Icon = "icon";
inline constexpr const char* kModule48NameSuffix = ".name";
inline constexpr const char* kModule48FilterOptions1 = "filterOptions1";
inline constexpr const char* kModule48FilterOptions2 = "filterOptions2";
inline constexpr const char* kModule48FilterOptions3 = "filterOptions3";
inline constexpr const char* kModule48FilterOptions4 = "filterOptions4";
// Object names.
inline constexpr const char* kModule48SearchTabName = "Module48Search";
inline constexpr const char* kModule48PostedTabName = "Module48Posted";
inline constexpr const char* kModule48Filter1Name = "Module48Filter1";
inline constexpr const char* kModule48Filter2Name = "Module48Filter2";
inline constexpr const char* kModule48Filter3Name = "Module48Filter3";
inline constexpr const char* kModule48Filter4Name = "Module48Filter4";
inline constexpr const char* kModule48ChildRootName = "Module48Rows";
inline constexpr const char* kModule48CategoryListName = "Module48Categories";
inline constexpr const char* kModule48EntryListName = "Module48Entries";
inline constexpr const char* kModule48PostedListName = "Module48Posted";
// Sprites (the development skin's).
inline constexpr const char* kModule48HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule48PanelSprite = "dev_panel";
inline constexpr const char* kModule48CategorySprite = "dev_list_row";
inline constexpr const char* kModule48RowSprite = "dev_menu_bg";
inline constexpr const char* kModule48RowSelectedSprite = "dev_button_selected";
inline constexpr const char* kModule48IconFrameSprite = "dev_option";
inline constexpr const char* kModule48FoldedArrow = "dev_arrow";
inline constexpr const char* kModule48UnfoldedArrow = "dev_arrow";
inline constexpr const char* kModule48EntrySprite = "dev_list_row";
inline constexpr const char* kModule48ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule48PopupFrame = "dev_dialog_frame";
inline constexpr const char* kModule48PopupBackground = "dev_panel";
inline constexpr const char* kModule48DividerSprite = "dev_bar_bg";
inline constexpr const char* kModule48CheckIconSprite = "dev_check_on";
// Texts (the text table's keys) and the fixed composing texts.
inline constexpr const char* kModule48TextSearchHeader = "module48.search_header";
inline constexpr const char* kModule48TextFilter1 = "module48.filter1";
inline constexpr const char* kModule48TextFilter2 = "module48.filter2";
inline constexpr const char* kModule48TextFilter3 = "module48.filter3";
inline constexpr const char* kModule48TextFilter4 = "module48.filter4";
inline constexpr const char* kModule48TextSideButton = "module48.side_button";
inline constexpr const char* kModule48TextNoMorePages = "module48.no_more_pages";
inline constexpr const char* kModule48TextSearchTab = "module48.search_tab";
inline constexpr const char* kModule48TextPostedTab = "module48.posted_tab";
inline constexpr const char* kModule48TextPostedHeader = "module48.posted_header";
inline constexpr const char* kModule48TextPostedEmpty = "module48.posted_empty";
inline constexpr const char* kModule48TextBuyRow = "module48.buy_row";
inline constexpr const char* kModule48TextRowPrice = "module48.row_price";
inline constexpr const char* kModule48TextRowTotal = "module48.row_total";
inline constexpr const char* kModule48TextWithdraw = "module48.withdraw";
inline constexpr const char* kModule48TextRepost = "module48.repost";
inline constexpr const char* kModule48TextCount = "module48.count";
inline constexpr const char* kModule48TextPrice = "module48.price";
inline constexpr const char* kModule48TextTotal = "module48.total";
inline constexpr const char* kModule48TextBuyButton = "module48.buy_button";
inline constexpr const char* kModule48TextBuyConfirm = "module48.buy_confirm";
inline constexpr const char* kModule48TextConfirm = "module48.confirm";
inline constexpr const char* kModule48TextCancel = "module48.cancel";
inline constexpr const char* kModule48TextOptionFormat = "module48.option_format";
inline constexpr const char* kModule48TextOptionUnit = "module48.option_unit";
inline constexpr const char* kModule48PriceKindSprite = "dev_kind_{0}";
inline constexpr const char* kModule48SeparatorA = "：";
inline constexpr const char* kModule48SeparatorB = "：";
inline constexpr const char* kModule48SeparatorC = "：";
inline constexpr const char* kModule48Between = "\n";
inline constexpr const char* kModule48OptionPrefix = "";
// ---------------------------------------------------------------- Module43
// The main window's registry name (also the module's key: its configuration
// table, its picture folder and bundle), the player lists window's, the
// proxy's and the mediators' names.
inline constexpr const char* kModule43WindowName = "Module43Window";
inline constexpr const char* kModule43SecondWindowName = "Module43SecondWindow";
inline constexpr const char* kModule43ProxyName = "Module43Proxy";
inline constexpr const char* kModule43MediatorName = "Module43Mediator";
inline constexpr const char* kModule43SecondMediatorName = "Module43SecondMediator";
inline constexpr int32_t kModule43ListCommand = 10401102;
inline constexpr int32_t kModule43PlayerListsCommand = 10401103;
inline constexpr const char* kModule43PictureSuffix = "ui";
// Paths of the window's table (prefixed with the tab number 1-3; the reward
// list is tab, separator, entry key, suffix) and of the entry table (prefixed
// with the entry key).
inline constexpr const char* kModule43LevelSuffix = ".level";
inline constexpr const char* kModule43RefusalSuffix = ".refusal";
inline constexpr const char* kModule43DescriptionSuffix = ".description";
inline constexpr const char* kModule43RewardSeparator = "_";
inline constexpr const char* kModule43RewardSuffix = ".rewards";
inline constexpr const char* kModule43RewardIdKey = "id";
inline constexpr const char* kModule43RewardAmountKey = "amount";
inline constexpr const char* kModule43RewardSecondKey = "grade";
inline constexpr const char* kModule43EntryInfoSuffix = ".info";
inline constexpr const char* kModule43ModelSuffixA = ".model";
inline constexpr const char* kModule43ModelSuffixB = ".asset";
inline constexpr const char* kModule43ModelFolder = "model";
inline constexpr const char* kModule43RewardFolder = "module43reward";
inline constexpr const char* kModule43IdleAnimation = "idle";
// Sprites and pictures.
inline constexpr const char* kModule43TabSprite = "dev_tab";
inline constexpr const char* kModule43TabSelectedSprite = "dev_tab_selected";
inline constexpr const char* kModule43SlotPicture = "slot";
inline constexpr const char* kModule43SlotSelectedPicture = "slot_selected";
inline constexpr const char* kModule43BannerPicture = "module43_banner";
inline constexpr const char* kModule43TabPicture = "module43_tab";
inline constexpr const char* kModule43SecondBannerPicture = "module43_list_banner";
inline constexpr const char* kModule43ListBackgroundSprite = "dev_panel";
inline constexpr const char* kModule43PlayerFrameSprite = "dev_list_row";
inline constexpr const char* kModule43TabPictureNormal = "tab";
inline constexpr const char* kModule43TabPictureSelected = "tab_selected";
inline constexpr const char* kModule43PortraitPrefix = "face_";
inline constexpr const char* kModule43ListGridName = "Module43Players";
// Fixed texts: the marker that hides an owner's name, the closing text of
// the owner and info lines and the name line of a player view.
inline constexpr const char* kModule43HiddenMarker = "#";
inline constexpr const char* kModule43Closing = "";
inline constexpr const char* kModule43NamePrefix = "[ffd700]";
inline constexpr const char* kModule43NameSuffix = "[-]";
// Texts.
inline constexpr const char* kModule43TextRequest = "module43.request";
inline constexpr const char* kModule43TextInfo = "module43.info";
inline constexpr const char* kModule43TextReady = "module43.ready";
inline constexpr const char* kModule43TextCountdown = "module43.countdown";
inline constexpr const char* kModule43TextOwner = "module43.owner";
inline constexpr const char* kModule43TextHiddenOwner = "module43.hidden_owner";
// The tracker panel of the main screen (map 40004): its object, frame,
// list, badge and list button, and its title.
inline constexpr int32_t kModule43TrackerMapId = 40004;
inline constexpr const char* kModule43TrackerName = "Module43TrackerPanel";
inline constexpr const char* kModule43TrackerFrameSprite = "dev_panel";
inline constexpr const char* kModule43TrackerGridName = "Module43Tracker";
inline constexpr const char* kModule43TrackerBadgePicture = "badge";
inline constexpr const char* kModule43TrackerButtonPicture = "list_button";
inline constexpr const char* kModule43TextTrackerTitle = "module43.tracker_title";
// ---------------------------------------------------------------- Module44
inline constexpr const char* kModule44ProxyName = "Module44Proxy";
inline constexpr int32_t kModule44EventCommand = 10401010;
// The map of the event, its placed object and that object's literals.
inline constexpr int32_t kModule44MapId = 40001;
inline constexpr int64_t kModule44EntityId = 40001;
inline constexpr const char* kModule44ModelName = "tree";
// The board beside the map (the shared info panel) and its list layout key.
inline constexpr const char* kModule44BoardName = "Module44InfoPanel";
inline constexpr const char* kModule44LayoutKey = "module44";
// The own row's name is marked in the list.
inline constexpr const char* kModule44OwnPrefix = "[00ff00]";
inline constexpr const char* kModule44OwnSuffix = "[-]";
inline constexpr const char* kModule44OverlayPicture = "module44_overlay";
inline constexpr const char* kModule44BannerPictureA = "module44_banner_a";
inline constexpr const char* kModule44BannerPictureB = "module44_banner_b";
inline constexpr const char* kModule44BannerSoundA = "module44_banner_a";
inline constexpr const char* kModule44BannerSoundB = "module44_banner_b";
// The board's three column titles and its coloured line.
inline constexpr const char* kModule44TextTitleA = "module44.title_a";
inline constexpr const char* kModule44TextTitleB = "module44.title_b";
inline constexpr const char* kModule44TextTitleC = "module44.title_c";
inline constexpr const char* kModule44TextLine = "module44.line";
// ---------------------------------------------------------------- Module46
inline constexpr const char* kModule46ProxyName = "Module46Proxy";
inline constexpr const char* kModule46WindowName = "Module46Window";
// The command requests by notification, and the replies without payload.
inline constexpr int32_t kModule46Request01 = 10101001;
inline constexpr int32_t kModule46Request02 = 10101002;
inline constexpr int32_t kModule46Request04 = 10101004;
inline constexpr int32_t kModule46Request05 = 10101005;
inline constexpr int32_t kModule46Request06 = 10101006;
inline constexpr int32_t kModule46Request07 = 10101007;
inline constexpr int32_t kModule46CloseReplyId = 10101008;
inline constexpr int32_t kModule46CooldownReplyId = 10101009;
inline constexpr int32_t kModule46ReopenReplyId = 10101010;
// The player records' model prefix and kind text.
inline constexpr const char* kModule46ModelPrefix = "role_";
inline constexpr const char* kModule46PlayerKind = "player";
// The item slots of a player record's two tables.
inline constexpr int32_t kModule46PartKeyA = 1;
inline constexpr int32_t kModule46PartKeyB = 2;
// The outcome sounds.
inline constexpr const char* kModule46OutcomeSoundA = "module46_win";
inline constexpr const char* kModule46OutcomeSoundB = "module46_lose";
// The counter board: its object, sprites, label texts and text keys.
inline constexpr const char* kModule46BoardName = "Module46CounterBoard";
inline constexpr const char* kModule46BoardSprite = "dev_dialog_frame";
inline constexpr const char* kModule46BoardLeftIcon = "dev_icon_gold";
inline constexpr const char* kModule46BoardRightIcon = "dev_icon_gem";
inline constexpr const char* kModule46BoardInitialA = "0";
inline constexpr const char* kModule46BoardInitialB = "0";
inline constexpr const char* kModule46TextBoardCountdown = "module46.board_countdown";
inline constexpr const char* kModule46TextBoardThird = "module46.board_third";
// The window: its mediator, grid, pictures and sprites, popup keys and texts.
inline constexpr const char* kModule46MediatorName = "Module46Mediator";
inline constexpr const char* kModule46GridName = "Module46Players";
inline constexpr const char* kModule46BackgroundPicture = "module46_background";
inline constexpr const char* kModule46PortraitPattern = "module46_portrait_{0}";
inline constexpr const char* kModule46ShadeSprite = "dev_backdrop";
inline constexpr const char* kModule46BarSprite = "dev_bar_bg";
inline constexpr const char* kModule46IconSprite = "dev_icon_gold";
inline constexpr const char* kModule46BadgeSprite = "dev_badge";
inline constexpr const char* kModule46TickerMethod = "ShowNextMessage";
inline constexpr const char* kModule46ValueKey = "module46.value";
inline constexpr const char* kModule46ConfirmKey = "module46.confirm";
inline constexpr const char* kModule46LineSeparator = "\n";
inline constexpr const char* kModule46RefreshPrefix = "";
inline constexpr const char* kModule46RefreshSuffix = "";
inline constexpr const char* kModule46TextFormatA = "module46.format_a";
inline constexpr const char* kModule46TextFormatB = "module46.format_b";
inline constexpr const char* kModule46TextFormatC = "module46.format_c";
inline constexpr const char* kModule46TextFormatD = "module46.format_d";
inline constexpr const char* kModule46TextRefresh = "module46.refresh";
inline constexpr const char* kModule46TextEventA = "module46.event_a";
inline constexpr const char* kModule46TextEventB = "module46.event_b";
inline constexpr const char* kModule46TextEntry1 = "module46.entry1";
inline constexpr const char* kModule46TextEntry2 = "module46.entry2";
inline constexpr const char* kModule46TextEntry3 = "module46.entry3";
inline constexpr const char* kModule46TextEntry4 = "module46.entry4";
inline constexpr const char* kModule46TextEntry5 = "module46.entry5";
inline constexpr const char* kModule46TextEntry6 = "module46.entry6";
inline constexpr const char* kModule46TextEntry7 = "module46.entry7";
inline constexpr const char* kModule46TextEntry8 = "module46.entry8";
inline constexpr const char* kModule46TextValue = "module46.value_text";
inline constexpr const char* kModule46TextConfirm = "module46.confirm_text";
inline constexpr const char* kModule46TextAction = "module46.action";
inline constexpr const char* kModule46TextRequest02 = "module46.request02";
inline constexpr const char* kModule46TextCellAction = "module46.cell_action";
inline constexpr const char* kModule46HelpKey = "module46";
inline constexpr const char* kModule46TextHelp = "module46.help";
inline constexpr const char* kModule46TextNotEnough = "module46.not_enough";
inline constexpr const char* kModule46ModelName = "role_1";
inline constexpr const char* kModule46ModelFolder = "model";
inline constexpr const char* kModule46FrameIcon = "dev_icon_gem";
inline constexpr const char* kModule46DefaultLabel = "";
inline constexpr const char* kModule46Placeholder = "--";
inline constexpr const char* kModule46SelectionSprite = "dev_button_selected";
inline constexpr const char* kModule46PopupCellName = "Module46Cell0";
inline constexpr const char* kModule46StartSound = "fx_alert";
inline constexpr const char* kModule46ResultSplashName = "Module46ViewA";
inline constexpr const char* kModule46StartSplashName = "Module46ViewB";
inline constexpr const char* kModule46SplashFrame = "icon_1001";
inline constexpr const char* kModule46SplashFlaggedFirst = "icon_1002";
inline constexpr const char* kModule46SplashFlaggedSecond = "icon_1003";
inline constexpr const char* kModule46SplashPlainFirst = "icon_1004";
inline constexpr const char* kModule46SplashPlainSecond = "icon_1003";
inline constexpr const char* kModule46SplashStartFirst = "icon_1002";
inline constexpr const char* kModule46SplashStartSecond = "icon_1004";
inline constexpr const char* kModule46ResultPanelName = "Module46ViewC";
inline constexpr const char* kModule46PictureBundle = "devskin";
inline constexpr const char* kModule46PictureFolder = "ui";
inline constexpr const char* kModule46PanelFlagged = "dev_dialog_frame";
inline constexpr const char* kModule46PanelPlain = "dev_notice_frame";
inline constexpr const char* kModule46RowLeftIcon = "dev_icon_gold";
inline constexpr const char* kModule46RowRightIcon = "dev_icon_gem";
inline constexpr const char* kModule46ItemIcon = "dev_icon_potion";
inline constexpr const char* kModule46ItemFlaggedIcon = "dev_badge";
inline constexpr const char* kModule46ItemPlainIcon = "dev_icon_potion";
inline constexpr const char* kModule46ItemSecondIcon = "dev_icon_gem";
inline constexpr const char* kModule46ItemButton = "dev_action_a";
inline constexpr const char* kModule46DigitsA = "num_yellow_";
inline constexpr const char* kModule46DigitsB = "num_yellow_";
inline constexpr const char* kModule46NumberPrefix = "x";
inline constexpr const char* kModule46NumberSuffix = "";
inline constexpr const char* kModule46TextMapWon = "module46.map_won";
inline constexpr const char* kModule46TextMapLost = "module46.map_lost";
// ---------------------------------------------------------------- Module94 (quests)
// The four quest tables FindRow reads in this order, the rewards table.
inline constexpr const char* kQuestTableA = "questmain";
inline constexpr const char* kQuestTableB = "questside";
inline constexpr const char* kQuestTableC = "questdaily";
inline constexpr const char* kQuestTableD = "questlevel";
inline constexpr const char* kQuestRewardTable = "questreward";
// The keys of a quest row.
inline constexpr const char* kQuestKindKey = "kind";
inline constexpr const char* kQuestTitleKey = "title";
inline constexpr const char* kQuestAcceptNpcKey = "acceptNpc";
inline constexpr const char* kQuestSubmitNpcKey = "submitNpc";
inline constexpr const char* kQuestStageTextKeyA = "textA";
inline constexpr const char* kQuestStageTextKeyB = "textB";
inline constexpr const char* kQuestStageTextKeyC = "textC";
inline constexpr const char* kQuestStageWindowKeyA = "windowA";
inline constexpr const char* kQuestStageWindowKeyB = "windowB";
inline constexpr const char* kQuestStageWindowKeyC = "windowC";
inline constexpr const char* kQuestDialogueKey = "talk";
inline constexpr const char* kQuestDialogueByVariantKey = "byVariant";
inline constexpr const char* kQuestDialogueVariantPrefix = "talk";
inline constexpr const char* kQuestLinkKey = "link";
inline constexpr const char* kQuestNodeKeyA = "nodeA";
inline constexpr const char* kQuestNodeKeyB = "nodeB";
inline constexpr const char* kQuestNodeKeyC = "nodeC";
inline constexpr const char* kQuestNodeTextKey = "text";
inline constexpr const char* kQuestLevelKey = "level";
inline constexpr const char* kQuestFlagKeyA = "flagA";
inline constexpr const char* kQuestFlagKeyB = "flagB";
inline constexpr const char* kQuestAutoKey = "auto";
inline constexpr const char* kQuestAutoNoteKey = "autoNote";
inline constexpr const char* kQuestFurtherKey = "next";
inline constexpr const char* kQuestRewardKey = "reward";
inline constexpr const char* kQuestRequiredKey = "count";
inline constexpr const char* kQuestObjectiveKindKey = "targetKind";
inline constexpr const char* kQuestObjectivePortraitKey = "targetImage";
inline constexpr const char* kQuestKeepActingKey = "keepActing";
inline constexpr const char* kQuestCatchCountKey = "catchCount";
inline constexpr const char* kQuestTargetId1Key = "targetId1";
inline constexpr const char* kQuestTargetId2Key = "targetId2";
inline constexpr const char* kQuestGoalKey = "goal";
inline constexpr const char* kQuestConditionsKey = "conditions";
// The rewards row: six amounts and the item list [[id, count, third], ...].
inline constexpr const char* kQuestRewardAmountPrefix = "a";
inline constexpr const char* kQuestRewardItemsKey = "items";
// The registry's three events; Dump's texts.
inline constexpr const char* kQuestAddedEvent = "quest.added";
inline constexpr const char* kQuestUpdatedEvent = "quest.updated";
inline constexpr const char* kQuestRemovedEvent = "quest.removed";
inline constexpr const char* kQuestDumpHeaderA = "quests in progress";
inline constexpr const char* kQuestDumpHeaderB = "other quests";
inline constexpr const char* kQuestDumpSeparator = ":";
// The link markup of quest texts: {name|map|x|y|target}; what it becomes.
inline constexpr const char* kQuestLinkPattern = R"(\{([^|{}]+)\|(-?\d{1,9})\|(-?\d{1,9})\|(-?\d{1,9})\|(-?\d{1,9})\})";
inline constexpr const char* kQuestLinkStart = "[00ff00]";
inline constexpr const char* kQuestLinkEnd = "[-]";
// The command ids of the body-less requests.
inline constexpr int32_t kModule94ListCommand = 11400325;
inline constexpr int32_t kModule94Command341 = 11400341;
inline constexpr int32_t kModule94Command344 = 11400344;
inline constexpr int32_t kModule94Command347 = 11400347;
inline constexpr int32_t kModule94Command343 = 11400343;
inline constexpr int32_t kModule94Command346 = 11400346;
inline constexpr int32_t kModule94Command349 = 11400349;
// The payload-less replies: the two signals, the reward result, and the
// four of the story flow's further handlers.
inline constexpr int32_t kModule94SignalAReplyId = 11400326;
inline constexpr int32_t kModule94SignalBReplyId = 11400327;
inline constexpr int32_t kModule94RewardResultReplyId = 11400328;
inline constexpr int32_t kModule94FlowReplyIdA = 11400342;
inline constexpr int32_t kModule94FlowReplyIdB = 11400345;
inline constexpr int32_t kModule94FlowReplyIdC = 11400348;
inline constexpr int32_t kModule94FlowReplyIdD = 11400350;
inline constexpr const char* kModule94ProxyName = "Module94Proxy";
// The quest views: the list rows, the tracker, the talk window, the hub.
inline constexpr const char* kQuestRowSprite = "dev_list_row";
inline constexpr const char* kQuestRowHighlightSprite = "dev_button_selected";
inline constexpr const char* kQuestListMarkerSprite = "dev_prompt_mark";
inline constexpr const char* kQuestListContainerName = "QuestListContainer";
inline constexpr const char* kQuestTitleFormat = "[ffe27a]{1}[-]";
inline constexpr const char* kQuestKindLabelFormat = "【{1}】";
inline constexpr const char* kQuestProgressFormat = "({1}/{2})";
inline constexpr const char* kQuestProgressPlaceholder = "{progress}";
// Quest 101's stage texts by level: [[low, high, text], ...] in the fourth table.
inline constexpr const char* kQuestLevelTextsKey = "levelTexts";
// The tracker's target kinds (an objective's first text) and their images.
inline constexpr const char* kQuestKindTalk = "1";
inline constexpr const char* kQuestKindById = "2";
inline constexpr const char* kQuestKindCollect = "3";
inline constexpr const char* kQuestKindImage = "4";
inline constexpr const char* kQuestKindModel = "5";
inline constexpr const char* kQuestKindStoryA = "6";
inline constexpr const char* kQuestKindStoryB = "7";
inline constexpr const char* kQuestKindStoryC = "8";
inline constexpr const char* kQuestKindIconPrefix = "dev_kind_";
inline constexpr const char* kQuestStoryKindIcon = "dev_kind_1";
inline constexpr const char* kQuestTargetImagePrefix = "dev_kind_";
inline constexpr const char* kQuestTargetImageSuffix = "";
inline constexpr const char* kQuestTrackerFrameSprite = "dev_panel";
inline constexpr const char* kQuestTrackerSecondSprite = "dev_header_strip";
inline constexpr const char* kQuestTrackerKindSprite = "dev_kind_1";
inline constexpr const char* kQuestTrackerDefaultImage = "dev_prompt_mark";
inline constexpr const char* kQuestTrackerImageA = "dev_prompt_0";
inline constexpr const char* kQuestTrackerImageB = "dev_prompt_1";
inline constexpr const char* kQuestDigitPrefixA = "num_yellow_";
inline constexpr const char* kQuestDigitPrefixB = "num_yellow_";
inline constexpr const char* kQuestTrackerInitialText = "";
inline constexpr const char* kQuestTrackerModelViewName = "QuestTargetView";
inline constexpr const char* kQuestTrackerCameraName = "QuestTargetCamera";
inline constexpr const char* kQuestTrackerTextureName = "QuestTargetTexture";
inline constexpr const char* kQuestTrackerNoQuestText = "quest.tracker.none";
inline constexpr const char* kQuestTrackerFollowUpText = "quest.tracker.follow";
inline constexpr const char* kQuestFollowUpValueKey = "level";
inline constexpr const char* kQuestTrackerWindowA = "Module94Window";
inline constexpr const char* kQuestTrackerWindowB = "Module95Window";
inline constexpr const char* kQuestTrackerWindowC = "Module97Window";
// The talk window: its table of lines (<quest id>_<1 or 2>: [{speaker,
// text, voice}, ...]), the NPC table's name key, the speaker markers.
inline constexpr const char* kQuestTalkTable = "questtalk";
inline constexpr const char* kQuestTalkSeparator = "_";
inline constexpr const char* kQuestTalkSpeakerKey = "speaker";
inline constexpr const char* kQuestTalkTextKey = "text";
inline constexpr const char* kQuestTalkVoiceKey = "voice";
inline constexpr const char* kQuestTalkNamePlaceholder = "{name}";
inline constexpr const char* kQuestNpcTable = "npc";
inline constexpr const char* kQuestNpcNameKey = ".name";
inline constexpr const char* kQuestMapTalkSuffix = ".talk";
inline constexpr int32_t kQuestDefaultTalkNpc = 801010006;
inline constexpr const char* kQuestTalkOwnMarker = "self";
inline constexpr const char* kQuestTalkPlayerMarker = "player";
inline constexpr const char* kQuestTalkChannel = "main";
inline constexpr int32_t kQuestTalkPanelDepth = 60;
inline constexpr const char* kQuestTalkBarSprite = "dev_dialog_frame";
inline constexpr const char* kQuestTalkIndicatorSprite = "dev_arrow";
inline constexpr const char* kQuestTalkIndicatorName = "TalkContinue";
inline constexpr const char* kQuestTalkTextName = "TalkText";
inline constexpr const char* kQuestTalkTextStyle = "dialogue";
inline constexpr const char* kQuestTalkPortraitName = "TalkPortrait";
inline constexpr const char* kQuestTalkPortraitSprite = "dev_panel";
inline constexpr const char* kQuestCountdownSound = "countdown";
inline constexpr const char* kQuestRewardTitleText = "quest.talk.rewards";
inline constexpr const char* kQuestRewardRowName = "QuestRewardRow";
inline constexpr const char* kQuestRewardFlyingName = "QuestRewardFlight";
// The items that show the reward amounts 1, 3, 4, 5 and 6 (2 has none).
inline constexpr int32_t kQuestRewardItemA1 = 200001;
inline constexpr int32_t kQuestRewardItemA3 = 200002;
inline constexpr int32_t kQuestRewardItemA4 = 200003;
inline constexpr int32_t kQuestRewardItemA5 = 200004;
inline constexpr int32_t kQuestRewardItemA6 = 200005;
// The hub window.
inline constexpr const char* kQuestHubWindowName = "QuestHubWindow";
inline constexpr const char* kQuestHubFrameSprite = "dev_panel";
inline constexpr const char* kQuestHubPictureA = "dev_backdrop";
inline constexpr const char* kQuestHubPictureB = "dev_reveal";
inline constexpr const char* kQuestHubButtonA = "HubButtonA";
inline constexpr const char* kQuestHubButtonB = "HubButtonB";
inline constexpr const char* kQuestHubButtonC = "HubButtonC";
inline constexpr const char* kQuestHubButtonD = "HubButtonD";
inline constexpr const char* kQuestHubSpriteA = "dev_action_a";
inline constexpr const char* kQuestHubSpriteB = "dev_action_b";
inline constexpr const char* kQuestHubSpriteC = "dev_action_c";
inline constexpr const char* kQuestHubSpriteD = "dev_action_d";
inline constexpr const char* kQuestHubFeatureB = "Module95Window";
inline constexpr const char* kQuestHubFeatureC = "Module96Window";
inline constexpr const char* kQuestHubFeatureD = "Module97Window";
inline constexpr const char* kQuestHubTravelWindow = "Module83Window";
inline constexpr const char* kQuestKindCellDefaultImage = "dev_kind_1";
inline constexpr const char* kQuestKindCellCountName = "KindCount";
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
inline constexpr const char* kModule83ListBundle = "module83";
inline constexpr const char* kModule83ListFolder = "ui";
// The map panel: its tabs (the category each marker is named after), sprites and keys.
inline constexpr const char* kModule83PointTab = "points";
inline constexpr const char* kModule83LabelledTab = "labelled";
inline constexpr const char* kModule83ExitTab = "exits";
inline constexpr const char* kModule83TabGroupB = "Module83Categories";
inline constexpr const char* kModule83TitleSprite = "dev_title_bar";
inline constexpr const char* kModule83FrameSprite = "dev_panel";
inline constexpr const char* kModule83InnerSprite = "dev_bar_bg";
inline constexpr const char* kModule83MapFrameSprite = "ui/module83_frame";
inline constexpr const char* kModule83OwnMarkerSprite = "dev_status_2";
inline constexpr const char* kModule83PlayerSpritePrefix = "dev_job_";
inline constexpr const char* kModule83EnteredSpritePrefix = "dev_kind_";
inline constexpr const char* kModule83PointSprite = "dev_status_0";
inline constexpr const char* kModule83LabelledSprite = "dev_status_1";
inline constexpr const char* kModule83ExitSprite = "dev_option";
inline constexpr const char* kModule83PlayerMarkerRoot = "Module83Players";
inline constexpr const char* kModule83MapRootName = "Module83MapRoot";
inline constexpr const char* kModule83PointTable = "npc";
inline constexpr const char* kModule83PointSecondSuffix = ".title";
inline constexpr const char* kModule83MapImagePrefix = "minimap/map_";
inline constexpr const char* kModule83MapImageSuffix = ".png";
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
inline constexpr const char* kModule83CellBackground = "dev_list_row";
inline constexpr const char* kModule83CellHighlight = "dev_option";
inline constexpr const char* kModule83CellLabel = "Module83CellLabel";
// The world map panel.
inline constexpr const char* kModule83WorldMapPicture = "minimap/world.png";
inline constexpr const char* kModule83WorldMapButtonPrefix = "Module83Region";
inline constexpr const char* kModule83WorldMapSpriteSuffix = "_on";
inline constexpr const char* kModule83WorldMapNameSuffix = "_region";
inline constexpr const char* kModule83WorldMapSprite = "dev_badge";
// The travel prompt.
inline constexpr const char* kModule83PromptSuffix = "_prompt";
inline constexpr const char* kModule83PromptRing = "dev_check_off";
inline constexpr const char* kModule83PromptRingSuffix = "_ring";
inline constexpr const char* kModule83PromptButtonA = "Module83PromptWalk";
inline constexpr const char* kModule83PromptButtonB = "Module83PromptMap";
inline constexpr const char* kModule83PromptButtonC = "Module83PromptTravel";
inline constexpr const char* kModule83PromptButtonSprite = "dev_button";
inline constexpr const char* kModule83PromptButtonExtra = "Module83PromptExtra";
// The map table's keys that only the map views read.
inline constexpr const char* kModule83ArrivalXSuffix = ".born.0";
inline constexpr const char* kModule83ArrivalYSuffix = ".born.1";
// Nearby configured points that open no guide window.
inline constexpr int32_t kModule83QuietPointA = 801040012;
inline constexpr int32_t kModule83QuietPointB = 801040022;
inline constexpr int32_t kModule83OverlayPointA = 803040101;
inline constexpr int32_t kModule83OverlayPointB = 803040103;
inline constexpr const char* kModule83GuideWindow = "GuideWindow";
inline constexpr const char* kModule83TeleportMusic = "teleport";
// ---------------------------------------------------------------- Module81 (the mailbox)
// Registry names: the registry's two Module81 rows.
inline constexpr const char* kModule81MailboxWindowName = "Module81SecondWindow";
inline constexpr const char* kModule81ComposeWindowName = "Module81Window";
inline constexpr const char* kModule81ProxyName = "Module81Proxy";
inline constexpr const char* kModule81MailboxMediatorName = "Module81MailboxMediator";
inline constexpr const char* kModule81ComposeMediatorName = "Module81ComposeMediator";
inline constexpr const char* kModule81LetterWindowObject = "Module81LetterWindow";
// The chat window the compose window returns to.
inline constexpr const char* kModule81ChatWindowName = "ChatWindow";
// The tabs' view keys.
inline constexpr const char* kModule81ViewAll = "all";
inline constexpr const char* kModule81ViewRead = "read";
inline constexpr const char* kModule81ViewUnread = "unread";
// The body-less request of the mailbox's first button.
inline constexpr int32_t kModule81Command = 11400305;
// Replies that carry nothing the mailbox reads: the claim's, the delete's,
// the send's, the first button's, the new-mail push and the read-all push.
inline constexpr int32_t kModule81ReplyMailChangedId = 11400301;
inline constexpr int32_t kModule81ReplyRefreshAId = 11400305;
inline constexpr int32_t kModule81ReplyDeleteId = 11400303;
inline constexpr int32_t kModule81ReplySendId = 11400304;
inline constexpr int32_t kModule81ReplyUpdatedId = 11400306;
inline constexpr int32_t kModule81ReplyRefreshBId = 11400307;
// The mail kind shown with the system's sender text.
inline constexpr int32_t kModule81SystemKind = 302;
inline constexpr const char* kModule81FrameSprite = "dev_panel";
inline constexpr const char* kModule81HeaderSprite = "dev_title_bar";
inline constexpr const char* kModule81FieldSprite = "dev_bar_bg";
inline constexpr const char* kModule81RowSprite = "dev_list_row";
inline constexpr const char* kModule81ReadIcon = "dev_check_on";
inline constexpr const char* kModule81UnreadIcon = "dev_check_off";
inline constexpr const char* kModule81AmountIconA = "dev_icon_gold";
inline constexpr const char* kModule81AmountIconB = "dev_icon_gem";
inline constexpr const char* kModule81AmountIconC = "dev_icon_potion";
inline constexpr const char* kModule81AmountIconD = "dev_badge";
inline constexpr const char* kModule81PickSprite = "dev_option";
inline constexpr const char* kModule81RankPrefix = "dev_job_";
inline constexpr const char* kModule81PagePrefix = "MailPage";
inline constexpr const char* kModule81DotPrefix = "MailDot";
inline constexpr const char* kModule81PoolRootName = "Module81CellPool";
// Button object names the mailbox dispatches on.
inline constexpr const char* kModule81CommandButton = "MailCommandButton";
inline constexpr const char* kModule81ComposeButton = "MailComposeButton";
inline constexpr const char* kModule81DeleteReadButton = "MailDeleteReadButton";
inline constexpr const char* kModule81DeleteAllButton = "MailDeleteAllButton";
inline constexpr const char* kModule81AllTabName = "Module81AllTab";
inline constexpr const char* kModule81ReadTabName = "Module81ReadTab";
inline constexpr const char* kModule81UnreadTabName = "Module81UnreadTab";
// Caption keys of the texts table.
inline constexpr const char* kModule81TextLetterTitle = "module81.letter_title";
inline constexpr const char* kModule81TextSender = "module81.sender";
inline constexpr const char* kModule81TextTitle = "module81.title";
inline constexpr const char* kModule81TextAmounts = "module81.amounts";
inline constexpr const char* kModule81TextItems = "module81.items";
inline constexpr const char* kModule81TextComposeTitle = "module81.compose_title";
inline constexpr const char* kModule81TextRecipient = "module81.recipient";
inline constexpr const char* kModule81TextBottom = "module81.bottom";
inline constexpr const char* kModule81TextTimeLeftSuffix = "module81.time_left_suffix";
// The key of the panel prompt's dictionary that names the panel to open.
inline constexpr const char* kModule81PanelPromptKey = "panel";
// The request hub's guide signal to the HUD (Msg0373, or none), and the HUD's
// named notice of the alternative target.
inline constexpr const char* kHudAltTargetPopupNote = "HudAltTargetPopup";
// What Module68's arena switch and the arena's match replies (Module68's and
// Module46's) tell the HUD: the bottom parts slid out (false) or in (true),
// the HUD hidden for the battle bar and shown again, and the battle bar's
// bars redrawn or bound again to the current result (names and sides).
inline constexpr const char* kHudMainToggleNote = "MainHudToggle";
inline constexpr const char* kHudHideNote = "HudHide";
inline constexpr const char* kHudShowNote = "HudShow";
inline constexpr const char* kHudCompactBarRefreshNote = "HudCompactBarRefresh";
inline constexpr const char* kHudCompactBarRebuildNote = "HudCompactBarRebuild";
inline constexpr const char* kModule82TargetNoticeName = "target_notice";
// ---------------------------------------------------------------- Module84 (the stage advancement)
inline constexpr const char* kModule84ProxyName = "Module84Proxy";
inline constexpr const char* kModule84MediatorName = "Module84Mediator";
inline constexpr const char* kModule84WindowName = "Module84Window";
inline constexpr const char* kModule84RewardWindowName = "Module84SecondWindow";
inline constexpr const char* kModule84PreviewObjectName = "Module84PreviewWindow";
// The two body-less requests: the info and the reward claim.
inline constexpr int32_t kModule84InfoCommand = 11401707;
inline constexpr int32_t kModule84RewardCommand = 11401710;
// The keys of the advance and stage-choice request tables.
inline constexpr const char* kModule84EntryIdKey = "entryId";
inline constexpr const char* kModule84UseCurrencyKey = "useCurrency";
inline constexpr const char* kModule84ApplyFlagKey = "apply";
inline constexpr const char* kModule84StageKey = "stage";
// The configuration table and its paths.
inline constexpr const char* kModule84TableName = "module84";
inline constexpr const char* kModule84ModelKeySuffix = ".model";
inline constexpr const char* kModule84PositionKeySuffix = ".position";
inline constexpr const char* kModule84NameSuffix = ".name";
inline constexpr const char* kModule84DescriptionSuffix = ".description";
inline constexpr const char* kModule84StatPrefix = "stat.";
inline constexpr const char* kModule84DotSeparator = ".";
inline constexpr const char* kModule84LevelPrefix = "level.";
inline constexpr const char* kModule84ItemCountSuffix = ".items";
inline constexpr const char* kModule84CoinSuffix = ".coins";
inline constexpr const char* kModule84BonusNode = "bonus";
inline constexpr const char* kModule84MaxLevelKey = "maxLevel";
inline constexpr const char* kModule84MinTierKey = "minTier";
inline constexpr const char* kModule84RewardOffsetKey = "rewardOffset";
inline constexpr const char* kModule84RewardRowPrefix = "reward.";
inline constexpr const char* kModule84RewardCountSuffix = ".count";
inline constexpr const char* kModule84RewardNeedSuffix = ".need";
inline constexpr const char* kModule84OffsetPrefixA = "offsetA";
inline constexpr const char* kModule84OffsetPrefixB = "offsetB";
inline constexpr const char* kModule84OffsetSeparator = ".";
inline constexpr const char* kModule84AxisX = ".x";
inline constexpr const char* kModule84AxisY = ".y";
inline constexpr const char* kModule84AxisZ = ".z";
// The seven stat keys (configuration keys of the stats and the bonus).
inline constexpr const char* kModule84StatKeyOne = "s1";
inline constexpr const char* kModule84StatKeyTwo = "s2";
inline constexpr const char* kModule84StatKeyThree = "s3";
inline constexpr const char* kModule84StatKeyFour = "s4";
inline constexpr const char* kModule84StatKeyFive = "s5";
inline constexpr const char* kModule84StatKeySix = "s6";
inline constexpr const char* kModule84StatKeySeven = "s7";
// The advance item and the reward item.
inline constexpr const char* kModule84AdvanceItem = "200004";
inline constexpr const char* kModule84RewardItem = "200008";
// Texts by key.
inline constexpr const char* kModule84TextLevelFormat = "module84.level_format";
inline constexpr const char* kModule84TextApply = "module84.apply";
inline constexpr const char* kModule84TextApplied = "module84.applied";
inline constexpr const char* kModule84TextAdvance = "module84.advance";
inline constexpr const char* kModule84TextCheckbox = "module84.checkbox";
inline constexpr const char* kModule84TextClaim = "module84.claim";
inline constexpr const char* kModule84TextRewardTitle = "module84.reward_title";
inline constexpr const char* kModule84TextRewardProgress = "module84.reward_progress";
inline constexpr const char* kModule84TextRewardNext = "module84.reward_next";
inline constexpr const char* kModule84TextBonusHeader = "module84.bonus_header";
inline constexpr const char* kModule84TextBonusLead = "module84.bonus_lead";
inline constexpr const char* kModule84TextMinTier = "module84.min_tier";
inline constexpr const char* kModule84TextGainPrefix = "module84.gain_prefix";
inline constexpr const char* kModule84PlainName = "+";
inline constexpr const char* kModule84LineBreak = "\n";
inline constexpr const char* kModule84StatSuffix = "";
inline constexpr const char* kModule84PathSeparator = "/";
// Sprites, bundles and objects of the windows.
inline constexpr const char* kModule84LeftArrowName = "Module84LeftArrow";
inline constexpr const char* kModule84RightArrowName = "Module84RightArrow";
inline constexpr const char* kModule84ArrowSprite = "dev_arrow";
inline constexpr const char* kModule84PipEmpty = "dev_page_dot";
inline constexpr const char* kModule84PipFilled = "dev_page_dot_on";
inline constexpr const char* kModule84PipName = "Module84Pip";
inline constexpr const char* kModule84MarkerSprite = "dev_badge";
inline constexpr const char* kModule84BarSprite = "dev_header_strip";
inline constexpr const char* kModule84PanelSprite = "dev_panel";
inline constexpr const char* kModule84FrameSprite = "dev_window_frame";
inline constexpr const char* kModule84AdvanceSprite = "dev_button_normal";
inline constexpr const char* kModule84HintSprite = "dev_badge";
inline constexpr const char* kModule84HintName = "Module84Hint";
inline constexpr const char* kModule84CloseSprite = "dev_close";
inline constexpr const char* kModule84StageSprite = "dev_caption_1";
inline constexpr const char* kModule84ModelFolder = "model";
inline constexpr const char* kModule84EffectFolder = "effect";
inline constexpr const char* kModule84EffectPrefix = "m84_stage_";
inline constexpr const char* kModule84EffectNumberFormat = "00";
inline constexpr const char* kModule84AnchorPrefix = "Anchor";
inline constexpr const char* kModule84AnchorSuffix = "";
inline constexpr const char* kModule84FlyerAsset = "sparkle";
inline constexpr const char* kModule84StageViewerName = "Module84StageViewer";
inline constexpr const char* kModule84DetailPanelName = "Module84DetailPanel";
inline constexpr const char* kModule84LevelLabelName = "Module84LevelLabel";
inline constexpr const char* kModule84AdvanceButtonName = "Module84AdvanceButton";
inline constexpr const char* kModule84UpgradeButtonName = "Module84UpgradeButton";
inline constexpr const char* kModule84CheckboxName = "Module84Checkbox";
inline constexpr const char* kModule84ScoreLabelName = "Module84Score";
inline constexpr const char* kModule84StatsLabelName = "Module84Stats";
inline constexpr const char* kModule84GainsLabelName = "Module84Gains";
inline constexpr const char* kModule84ProgressName = "Module84Progress";
inline constexpr const char* kModule84RewardBackgroundName = "Module84RewardBackground";
inline constexpr const char* kModule84TitleLabelName = "Module84RewardTitle";
inline constexpr const char* kModule84BonusLabelName = "Module84Bonus";
inline constexpr const char* kModule84ProgressLabelName = "Module84RewardProgress";
inline constexpr const char* kModule84CloseButtonName = "Module84Close";

// ---------------------------------------------------------------- Module85 (the model track and collection)
inline constexpr const char* kModule85ProxyName = "Module85Proxy";
inline constexpr const char* kModule85MediatorName = "Module85Mediator";
inline constexpr const char* kModule85ModelMediatorName = "Module85ModelMediator";
inline constexpr const char* kModule85WindowName = "Module85Window";
inline constexpr const char* kModule85ModelWindowName = "Module85SecondWindow";
inline constexpr const char* kModule85PanelName = "Module85Panel";
inline constexpr const char* kModule85ShortcutBarName = "Module85ShortcutBar";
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
inline constexpr const char* kModule85ImageFolder = "ui";
inline constexpr const char* kModule85ImageBundle = "devskin";
inline constexpr const char* kModule85GreySuffix = "_off";
inline constexpr const char* kModule85ActiveMarkerImage = "dev_badge";
inline constexpr const char* kModule85PopupBackground = "dev_dialog_frame";
inline constexpr const char* kModule85NameImageSuffix = "";
inline constexpr const char* kModule85StatsRowImage = "dev_list_row";
inline constexpr const char* kModule85PanelSprite = "dev_panel";
inline constexpr const char* kModule85StripSprite = "dev_header_strip";
inline constexpr const char* kModule85FrameSprite = "dev_window_frame";
inline constexpr const char* kModule85CellFrameSprite = "dev_list_row";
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
inline constexpr const char* kModule85StatNameLabel = "Module85StatName";
inline constexpr const char* kModule85StatValueLabel = "Module85StatValue";
inline constexpr const char* kModule85ColourA = "[ffe066]";
inline constexpr const char* kModule85ColourB = "[66ff66]";
inline constexpr const char* kModule85ColourEnd = "[-]";
inline constexpr const char* kModule85ProgressSeparator = "/";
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
inline constexpr const char* kModule85TextMissingModel = "module85.missing_model";
inline constexpr const char* kModule85TextLevelPrefix = "module85.level_prefix";
inline constexpr const char* kModule85TextDetailFormat = "module85.detail_format";
inline constexpr const char* kModule85TextPower = "module85.power";

// ---------------------------------------------------------------- the request hub (Module76)
// The proxy's registry name; the reply keys of the hub's seventeen replies
// without a body (the other replies come under their message class's id).
inline constexpr const char* kRequestHubProxyName = "RequestHubProxy";
// The feature menu's request-hub entry (the button's name) and what its tap
// sends; the hub's command opens the instance window for it (mode 0, toggle).
inline constexpr const char* kModule82HubEntry = "RequestHubPanel";
inline constexpr const char* kRequestHubPanelNote = "RequestHubPanelNotification";
// The server's instance records (Msg0478) as the instance window takes them.
inline constexpr const char* kInstanceRecordsNote = "InstanceRecordsNote";
inline constexpr int32_t kHubAttachBadgeReplyId = 10400901;
inline constexpr int32_t kHubActionBarModeReplyId = 10400905;
inline constexpr int32_t kHubActionBarResetReplyId = 10400906;
inline constexpr int32_t kHubIgnoredReplyBId = 10400908;
inline constexpr int32_t kHubIgnoredReplyAId = 10400909;
inline constexpr int32_t kHubOpenSelectReplyId = 10400910;
inline constexpr int32_t kHubCloseSelectReplyId = 10400912;
inline constexpr int32_t kHubEntryAckReplyId = 10400914;
inline constexpr int32_t kHubRefreshAckReplyId = 10400916;
inline constexpr int32_t kHubPlainAckReplyId = 10400917;
inline constexpr int32_t kHubShowOverlayReplyId = 10400919;
inline constexpr int32_t kHubForceCloseSelectReplyId = 10400920;
inline constexpr int32_t kHubStartSceneRunReplyId = 10400921;
inline constexpr int32_t kHubSceneAckReplyId = 10400922;
inline constexpr int32_t kHubGuideAckReplyId = 10400923;
inline constexpr int32_t kHubMarkersClearedReplyId = 10400924;
inline constexpr int32_t kHubRetryPromptReplyId = 10400925;
// The three keys of a Msg0499 entry table.
inline constexpr const char* kHubEntryMapKey = "map";
inline constexpr const char* kHubEntryCountKey = "count";
inline constexpr const char* kHubEntryValueKey = "value";
// The windows the hub's replies open by registry name: the scene-instance
// choice window (Msg0984), the map result window, the stage map window, the
// hub controller (stage result) window and the instance enter window.
inline constexpr const char* kHubChoiceWindowName = "InstanceChoiceWindow";
inline constexpr const char* kHubMapResultWindowName = "RequestHubWindow";
inline constexpr const char* kHubStageMapWindowName = "RequestHubSecondWindow";
inline constexpr const char* kHubControllerWindowName = "RequestHubThirdWindow";
inline constexpr const char* kHubEnterWindowName = "RequestHubFourthWindow";
// The first stage map id of the staged challenge.
inline constexpr int32_t kHubStageMapId = 20300;
// The two placed markers (entities 666 and 777): registry keys, models, kind text.
inline constexpr int64_t kHubMarkerAId = 666;
inline constexpr int64_t kHubMarkerBId = 777;
inline constexpr const char* kHubMarkerAModel = "hub_marker_a";
inline constexpr const char* kHubMarkerBModel = "hub_marker_b";
inline constexpr const char* kHubMarkerKindText = "hub_marker";
// The map result window: its mediator, bundle and three images, the frame
// sprites, the title and the two caption keys, the totals' first text and
// the delayed scroll reset; the spot timer panel: the window its button
// opens, the spot-name table, the map table's position paths, the row
// names, sprites and texts; the stats panel: its object names and ten
// caption keys; the info view's registry name.
inline constexpr const char* kHubMapResultMediatorName = "Module76SecondMediator";
inline constexpr const char* kHubMapResultBundle = "hubmapresult";
inline constexpr const char* kHubMapResultFolder = "ui";
inline constexpr const char* kHubMapResultIconA = "hubmapresult_icon_a";
inline constexpr const char* kHubMapResultIconB = "hubmapresult_icon_b";
inline constexpr const char* kHubMapResultHeading = "hubmapresult_heading";
inline constexpr const char* kHubMapResultFrameA = "dev_header_strip";
inline constexpr const char* kHubMapResultFrameB = "dev_panel";
inline constexpr const char* kHubMapResultIconC = "dev_icon_gold";
inline constexpr const char* kHubMapResultTitleKey = "hub.map_result.title";
inline constexpr const char* kHubMapResultCloseKey = "hub.map_result.close";
inline constexpr const char* kHubMapResultRequestKey = "hub.map_result.request";
inline constexpr const char* kHubMapResultInitialText = "0";
inline constexpr const char* kHubMapResultResetMethod = "ResetScroll";
inline constexpr const char* kHubSpotTimerWindowName = "RequestHubFifthWindow";
inline constexpr const char* kHubSpotNameTable = "map";
inline constexpr const char* kHubSpotPositionPrefix = "spot";
inline constexpr const char* kHubSpotXSuffix = ".x";
inline constexpr const char* kHubSpotYSuffix = ".y";
inline constexpr const char* kHubSpotRowPrefix = "HubSpotRow";
inline constexpr const char* kHubSpotNameLabelName = "HubSpotName";
inline constexpr const char* kHubSpotPanelSprite = "dev_panel";
inline constexpr const char* kHubSpotTitleSprite = "dev_title_bar";
inline constexpr const char* kHubSpotSeparatorSprite = "dev_bar_bg";
inline constexpr const char* kHubSpotButtonSprite = "dev_button_normal";
inline constexpr const char* kHubSpotDescriptionKey = "hub.spot.description";
inline constexpr const char* kHubSpotButtonKey = "hub.spot.button";
inline constexpr const char* kHubSpotCountdownKey = "hub.spot.countdown";
inline constexpr const char* kHubSpotWaitingKey = "hub.spot.waiting";
inline constexpr const char* kHubSpotCountdownFormat = "{1}:{2}";
inline constexpr const char* kHubSpotSecondsPad = "0";
inline constexpr const char* kHubSpotValueKey = "hub.spot.value";
inline constexpr const char* kHubSpotNameOpen = "[u]";
inline constexpr const char* kHubSpotNameClose = "[/u]";
inline constexpr const char* kHubSpotTimeKey = "hub.spot.time";
inline constexpr const char* kHubSpotZeroKey = "hub.spot.zero";
inline constexpr const char* kHubSpotNegativeKey = "hub.spot.negative";
inline constexpr const char* kHubStatsPanelName = "HubStatsPanel";
inline constexpr const char* kHubStatsBackgroundName = "HubStatsBackground";
inline constexpr const char* kHubStatsLinePrefix = "HubStatsLine";
inline constexpr const char* kHubStatsCaption1 = "hub.stats.caption1";
inline constexpr const char* kHubStatsCaption2 = "hub.stats.caption2";
inline constexpr const char* kHubStatsCaption3 = "hub.stats.caption3";
inline constexpr const char* kHubStatsCaption4 = "hub.stats.caption4";
inline constexpr const char* kHubStatsCaption5 = "hub.stats.caption5";
inline constexpr const char* kHubStatsCaption6 = "hub.stats.caption6";
inline constexpr const char* kHubStatsCaption7 = "hub.stats.caption7";
inline constexpr const char* kHubStatsCaption8 = "hub.stats.caption8";
inline constexpr const char* kHubStatsCaption9 = "hub.stats.caption9";
inline constexpr const char* kHubStatsTimerCaption = "hub.stats.timer";
inline constexpr const char* kHubInfoViewName = "HubInfoView";
// Texts: the player-mark notice, the two parts of the retry dialog, the refresh notice, the notices of
// Msg0409, Msg0410 and Msg0411, the entry-refused and selection notices and
// the countdown label of the drop-item wait.
inline constexpr const char* kHubMarkNoticeFormat = "hub.mark_notice";
inline constexpr const char* kHubRetryText = "hub.retry_text";
inline constexpr const char* kHubRetrySuffix = "hub.retry_suffix";
inline constexpr const char* kHubRefreshNotice = "hub.refresh_notice";
inline constexpr const char* kHubStageClosedNotice = "hub.stage_closed";
inline constexpr const char* kHubWaitFormat = "hub.wait_format";
inline constexpr const char* kHubCountFormat = "hub.count_format";
inline constexpr const char* kHubEntryRefusedNotice = "hub.entry_refused";
inline constexpr const char* kHubSelectClosedNotice = "hub.select_closed";
inline constexpr const char* kHubDropCountdownName = "HubDropCountdown";
inline constexpr int32_t kHubDropCountdownTextId = 110303;
inline constexpr int32_t kHubPlayerNoticeATextId = 110304;
inline constexpr int32_t kHubPlayerNoticeBTextId = 110305;
inline constexpr int32_t kHubWaitButtonTextId = 107508;
inline constexpr int32_t kHubCountButtonTextId = 107509;
// The map-info texts of Msg0500: the table, the name path's suffix, the
// prefix and closing text around the map's name.
inline constexpr const char* kHubMapTable = "map";
inline constexpr const char* kHubMapNameSuffix = ".name";
inline constexpr const char* kHubInfoPrefix = "[";
inline constexpr const char* kHubInfoClosing = "]";
// The event cards: sprites, the digit prefix of their sprite numbers, the
// text keys (wave caption, goal line, countdown format, score caption,
// counter format, waypoint captions), the pad text, the separators and the
// target table with its name suffix; the stage nodes' entries (the stage
// table keyed by the map id) and the stage models' kind text.
inline constexpr const char* kHubCardBackgroundSprite = "dev_panel";
inline constexpr const char* kHubCardTitleSprite = "dev_header_strip";
inline constexpr const char* kHubCardBarSprite = "dev_bar_bg";
inline constexpr const char* kHubCardFillSprite = "dev_bar_fill";
inline constexpr const char* kHubCardTickSprite = "dev_page_dot";
inline constexpr const char* kHubCardDecorSprite = "dev_badge";
inline constexpr const char* kHubCardWaypointSprite = "dev_kind_{0}";
inline constexpr const char* kHubCardDigitPrefix = "num_yellow_";
inline constexpr const char* kHubWaveCaption = "hub.card.wave";
inline constexpr const char* kHubGoalLine = "hub.card.goal";
inline constexpr const char* kHubCountdownFormat = "hub.card.countdown";
inline constexpr const char* kHubCountdownCaption = "hub.card.countdown_caption";
// The start overlay's digits (the prefix and 3, 2, 1) in the shared atlas.
inline constexpr const char* kHubStartDigitPrefix = "num_yellow_";
// The countdown ring: its stages by map band in the instance table
// ("20800.countdownFirst"), its atlas and sprites, its texts.
inline constexpr const char* kHubCountdownTable = "InstanceConfig";
inline constexpr const char* kHubCountdownFirstSuffix = ".countdownFirst";
inline constexpr const char* kHubCountdownSecondSuffix = ".countdownSecond";
inline constexpr const char* kHubCountdownAtlas = "devskin";
inline constexpr const char* kHubCountdownBundleSuffix = "ui";
inline constexpr const char* kHubCountdownPathCut = "/ui/ui";
inline constexpr const char* kHubCountdownBackSprite = "dev_panel";
inline constexpr const char* kHubCountdownRingSprite = "dev_bar_bg";
inline constexpr const char* kHubCountdownFillSprite = "dev_bar_fill";
inline constexpr const char* kHubCountdownPendingSprite = "dev_page_dot";
inline constexpr const char* kHubCountdownDoneSprite = "dev_page_dot_on";
inline constexpr const char* kHubCountdownStageText = "hub.countdown.stage";
inline constexpr const char* kHubCountdownFinalText = "hub.countdown.final";
inline constexpr const char* kHubScoreCaption = "hub.card.score";
inline constexpr const char* kHubCounterFormat = "hub.card.counter";
inline constexpr const char* kHubWaypointCaption = "hub.card.waypoints";
inline constexpr const char* kHubPadText = "0";
inline constexpr const char* kHubTwoNumberFormat = "{1}/{2}";
inline constexpr const char* kHubGoalSeparator = "\n";
inline constexpr const char* kHubScoreSeparator = "/";
inline constexpr const char* kHubTargetTable = "monster";
inline constexpr const char* kHubNameSuffix = ".name";
inline constexpr const char* kHubStageTable = "hubstage";
inline constexpr const char* kHubStageModelKey = "model";
inline constexpr const char* kHubStageXKey = "x";
inline constexpr const char* kHubStageYKey = "y";
inline constexpr const char* kHubStageRotationKey = "rotation";
inline constexpr const char* kHubStageKindText = "hub_stage";
// The hub's number banner: its atlas bundle (as the countdown ring's), its
// three sprites and the digit sprites of its two numbers.
inline constexpr const char* kHubBannerAtlas = "devskin";
inline constexpr const char* kHubBannerBundleSuffix = "ui";
inline constexpr const char* kHubBannerPathCut = "/ui/ui";
inline constexpr const char* kHubBannerBackSprite = "dev_panel";
inline constexpr const char* kHubBannerSweepSprite = "dev_bar_fill";
inline constexpr const char* kHubBannerCoverSprite = "dev_option";
inline constexpr const char* kHubBannerDigitPrefix = "num_yellow_";
// The hub's target list and the reward popup of a finished target: sprites,
// object names, texts and the marks around a target's name and counts.
inline constexpr const char* kHubTargetPanelSprite = "dev_panel";
inline constexpr const char* kHubTargetIconSprite = "dev_kind_1";
inline constexpr const char* kHubTargetClipName = "HubTargetClip";
inline constexpr const char* kHubTargetGridName = "HubTargetGrid";
inline constexpr const char* kHubTargetRowPrefix = "HubTargetRow";
inline constexpr const char* kHubTargetTitleText = "hub.targets.title";
inline constexpr const char* kHubTargetFinishedText = "hub.targets.finished";
inline constexpr const char* kHubTargetDoneText = "hub.targets.done";
inline constexpr const char* kHubTargetFixedKindText = "hub.targets.kind_fixed";
inline constexpr const char* kHubTargetOtherKindText = "hub.targets.kind_other";
inline constexpr const char* kHubTargetNameOpen = "【";
inline constexpr const char* kHubTargetNameClose = "】";
inline constexpr const char* kHubTargetCountOpen = "(";
inline constexpr const char* kHubTargetCountSeparator = "/";
inline constexpr const char* kHubTargetCountClose = ")";
inline constexpr const char* kHubTargetRewardBackSprite = "dev_window_frame";
inline constexpr const char* kHubTargetRewardFrameSprite = "dev_notice_frame";
inline constexpr const char* kHubTargetRewardClosingText = "hub.target_reward.closing";
inline constexpr const char* kHubTargetRewardButtonText = "hub.target_reward.button";
inline constexpr const char* kHubTargetRewardIconFolder = "icon";
inline constexpr const char* kHubTargetRewardIconName = "coin";
inline constexpr const char* kHubTargetRewardIconSprite = "dev_icon_gold";
// The map countdown label's prefix text.
inline constexpr const char* kMapCountdownPrefixText = "hub.map_countdown.prefix";
// The marker hung under a marked entity's overhead label: prefab and folder.
inline constexpr const char* kHubAttachmentPrefab = "hub_entity_mark";
inline constexpr const char* kHubAttachmentFolder = "effect";
// The hub's shortcut overlay: its three windows (the first opened on its
// second page), the window it closes, its sprites and picture, its
// shortcut names, the worn part it scores and Module62's upgrade rows.
inline constexpr const char* kHubShortcutWindowA = "Module26Window";
inline constexpr const char* kHubShortcutWindowB = "Module24Window";
inline constexpr const char* kHubShortcutWindowC = "Module62Window";
inline constexpr const char* kHubShortcutClosedWindow = "InstanceWindow";
inline constexpr const char* kHubShortcutMaskSprite = "dev_backdrop";
inline constexpr const char* kHubShortcutPanelSprite = "dev_window_frame";
inline constexpr const char* kHubShortcutFrameSprite = "dev_notice_frame";
inline constexpr const char* kHubShortcutTitleText = "hub.shortcut.title";
inline constexpr const char* kHubShortcutPicture = "hub_shortcut_panel";
inline constexpr const char* kHubShortcutCPicture = "hub_shortcut_c";
inline constexpr const char* kHubShortcutAName = "HubShortcutA";
inline constexpr const char* kHubShortcutBName = "HubShortcutB";
inline constexpr const char* kHubShortcutCName = "HubShortcutC";
inline constexpr int32_t kHubShortcutScoredPart = 1;
inline constexpr const char* kHubShortcutUpgradePath = "upgrade";
inline constexpr const char* kHubShortcutRowsKey = "rows";
inline constexpr const char* kHubShortcutRowPrefix = "rows.";
inline constexpr const char* kHubShortcutPartSuffix = ".part";
inline constexpr const char* kHubShortcutKeySeparator = ".";
inline constexpr const char* kHubShortcutBonusASuffix = ".a";
inline constexpr const char* kHubShortcutBonusBSuffix = ".b";
// The hub's slot bonus card: its background, slot sprites, bonus rows and texts.
inline constexpr const char* kHubBonusBackSprite = "dev_panel";
inline constexpr const char* kHubBonusSlotSpritePrefix = "dev_kind_";
inline constexpr const char* kHubBonusTable = "InstanceConfig";
inline constexpr const char* kHubBonusSeparator = "_";
inline constexpr const char* kHubBonusKey = "bonus";
inline constexpr const char* kHubBonusPrefix = "+";
inline constexpr const char* kHubBonusSuffix = "";
inline constexpr const char* kHubBonusInitialText = "hub.bonus.initial";
inline constexpr int32_t kHubTimerCaptionTextId = 110298;
// The waypoint window: its header keys, the waypoints' text keys (prefix
// and 1-4, "first,second"), the line marker of the two-line texts.
inline constexpr const char* kHubWaypointHeaderA = "hub.waypoints.header_a";
inline constexpr const char* kHubWaypointHeaderB = "hub.waypoints.header_b";
inline constexpr const char* kHubWaypointHeaderC = "hub.waypoints.header_c";
inline constexpr const char* kHubWaypointTextPrefix = "hub.waypoints.";
inline constexpr const char* kHubWaypointLineMarker = "\\n";
// The zone card: its object name, the zone table with the kind texts'
// prefix, the kind icons' and the marker's sprites, the caption and the
// short countdown's texts; the zone points are the nodes of map 24001.
inline constexpr const char* kHubZonePanelName = "HubZonePanel";
inline constexpr const char* kHubZoneTable = "hubzone";
inline constexpr const char* kHubZoneKindPrefix = "kind";
inline constexpr const char* kHubZoneIconPrefix = "dev_kind_";
inline constexpr const char* kHubZoneMarkerSprite = "dev_page_dot_on";
inline constexpr const char* kHubZoneText = "hub.zone.text";
inline constexpr const char* kHubZoneShortPrefix = "hub.zone.short_prefix";
inline constexpr const char* kHubZoneShortSuffix = "hub.zone.short_suffix";
inline constexpr int32_t kHubZoneMapId = 24001;
// The gate: scene entity 50 and the scene object shown and hidden with it.
inline constexpr int64_t kHubGateEntityId = 50;
inline constexpr const char* kHubGateObjectName = "HubGateScenery";
// The request map id the retry dialog re-enters.
inline constexpr int32_t kHubRetryMapId = 21201;
// The stage map window: its mediator, the stage table (rows by chapter page,
// the chests' rewards under "reward.<page>.<stars>"), the row keys the
// window writes and the stage detail popup reads, the object names, the
// sprites of the window and its nodes, the chest glow and the bundles.
inline constexpr const char* kHubStageMapMediatorName = "StageMapMediator";
inline constexpr const char* kHubStageConfigTable = "hubstagemap";
inline constexpr const char* kHubStageRewardPathPrefix = "reward.";
inline constexpr const char* kHubStageRewardPathInfix = ".";
inline constexpr const char* kHubStageStatusKey = "status";
inline constexpr const char* kHubStageValueKey = "value";
inline constexpr const char* kHubStageTextKey = "text";
inline constexpr const char* kHubStageOpenKey = "open";
inline constexpr const char* kHubStageTimeKey = "time";
inline constexpr const char* kHubStagePageKey = "page";
inline constexpr const char* kHubStageNodeKey = "node";
inline constexpr const char* kHubStageTitleKey = "title";
inline constexpr const char* kHubStageNameKey = "name";
inline constexpr const char* kHubStageLevelKey = "level";
inline constexpr const char* kHubStageRewardIdKey = "rewardId";
inline constexpr const char* kHubStageRewardCountKey = "rewardCount";
inline constexpr const char* kHubStageNodeSeparator = "_";
inline constexpr const char* kHubStageTitleName = "StageMapTitle";
inline constexpr const char* kHubStageChestLabelName = "StageMapChestLabel";
inline constexpr const char* kHubStagePrevName = "StageMapPrev";
inline constexpr const char* kHubStageNextName = "StageMapNext";
inline constexpr const char* kHubStagePicturePrefix = "hub_chapter_";
inline constexpr const char* kHubStagePictureSuffix = "";
inline constexpr const char* kHubStageBackSprite = "dev_backdrop";
inline constexpr const char* kHubStageLeftSprite = "dev_cap_left";
inline constexpr const char* kHubStageRightSprite = "dev_cap_right";
inline constexpr const char* kHubStageChestClosedSprite = "dev_icon_gem";
inline constexpr const char* kHubStageChestOpenSprite = "dev_icon_gold";
inline constexpr const char* kHubStageJointSprite = "dev_bar_fill";
inline constexpr const char* kHubStageGlowEffect = "item_glow";
inline constexpr const char* kHubStageGlowFolder = "effect";
inline constexpr const char* kHubStageWindowBundle = "hubstagemap";
inline constexpr const char* kHubStageButtonBundle = "hubstagebuttons";
inline constexpr const char* kHubStageBundleFolder = "ui";
inline constexpr const char* kHubStageNodeIconPrefix = "dev_job_";
inline constexpr const char* kHubStageNodeLockedSuffix = "_off";
inline constexpr const char* kHubStageNodeFrameSprite = "dev_option";
inline constexpr const char* kHubStageNodeBarSprite = "dev_bar_bg";
inline constexpr const char* kHubStageNodeStarSprite = "dev_check_on";
inline constexpr const char* kHubStageNodeMarkerSprite = "dev_prompt_mark";
inline constexpr const char* kHubStageNodeHighlightSprite = "dev_page_dot_on";
inline constexpr const char* kHubStageNodeLockedName = "StageNodeLocked";
inline constexpr const char* kHubStageNodeBarName = "StageNodeStars";
// The stage map's two popups (detail and chest rewards): their shared object
// name, sprites, close button, reward cells, the requirement prefixes, the
// time texts and the notices.
inline constexpr const char* kHubStagePopupName = "HubStagePopup";
inline constexpr const char* kHubStagePopupBackSprite = "dev_dialog_frame";
inline constexpr const char* kHubStagePopupTitleSprite = "dev_header_strip";
inline constexpr const char* kHubStagePopupFrameSprite = "dev_panel";
inline constexpr const char* kHubStagePopupDetailSprite = "dev_list_row";
inline constexpr const char* kHubStagePopupCloseSprite = "dev_close";
inline constexpr const char* kHubStageRewardCellPrefix = "StageRewardCell";
inline constexpr const char* kHubStageLevelUnmet = "hub.stage.level_unmet";
inline constexpr const char* kHubStageLevelMet = "hub.stage.level_met";
inline constexpr const char* kHubStageTimePad = "0";
inline constexpr const char* kHubStageTimeSeparator = ":";
inline constexpr const char* kHubStageNoTimeText = "hub.stage.no_time";
inline constexpr const char* kHubStageClosedNodeNotice = "hub.stage.node_closed";
// The hub detail popup: its table ("<id>.<grade>" rows), keys, texts and
// object name (the name of a registry window), and its sprites.
inline constexpr const char* kHubDetailTable = "hubdetail";
inline constexpr const char* kHubDetailSeparator = ".";
inline constexpr const char* kHubDetailNameKey = "name";
inline constexpr const char* kHubDetailValueAKey = "a";
inline constexpr const char* kHubDetailValueBKey = "b";
inline constexpr const char* kHubDetailValueCKey = "c";
inline constexpr const char* kHubDetailLabelA = "hub.detail.label_a";
inline constexpr const char* kHubDetailLabelB = "hub.detail.label_b";
inline constexpr const char* kHubDetailLabelC = "hub.detail.label_c";
inline constexpr const char* kHubDetailConfirm = "hub.detail.confirm";
inline constexpr const char* kHubDetailButtonStyle = "dev_button_normal";
inline constexpr const char* kHubDetailBackSprite = "dev_dialog_frame";
inline constexpr const char* kHubDetailObjectName = "RequestHubFifthWindow";
// The scene-instance module's five names (HubTextKeys).
inline constexpr const char* kHubTextKey1 = "HubView1";
inline constexpr const char* kHubTextKey2 = "HubView2";
inline constexpr const char* kHubTextKey3 = "HubView3";
inline constexpr const char* kHubTextKey4 = "HubView4";
inline constexpr const char* kHubTextKey5 = "HubView5";
// The hub notice window: its row keys, texts, sprites and the entries' name
// path in Module93's table.
inline constexpr const char* kHubNoticeBodyKey = "body";
inline constexpr const char* kHubNoticeEntriesKey = "entries";
inline constexpr const char* kHubNoticeHeadingA = "hub.notice.heading_a";
inline constexpr const char* kHubNoticeHeadingB = "hub.notice.heading_b";
inline constexpr const char* kHubNoticeBodyText = "hub.notice.body";
inline constexpr const char* kHubNoticeFrameSprite = "dev_notice_frame";
inline constexpr const char* kHubNoticePictureSprite = "dev_reveal";
inline constexpr const char* kHubNoticeBannerSprite = "dev_header_strip";
inline constexpr const char* kHubNoticePictureName = "HubNoticePicture";
inline constexpr const char* kHubNoticeNameSuffix = ".name";
// The stage entry item: its row keys, sprites and texts.
inline constexpr const char* kHubEntryItemPictureKey = "picture";
inline constexpr const char* kHubEntryItemMarkedKey = "marked";
inline constexpr const char* kHubEntryItemStarsKey = "stars";
inline constexpr const char* kHubEntryItemMarkerSprite = "dev_prompt_mark";
inline constexpr const char* kHubEntryItemFrameSprite = "dev_list_row";
inline constexpr const char* kHubEntryItemSelectedSprite = "dev_tab_selected";
inline constexpr const char* kHubEntryItemLockSprite = "dev_status_-1";
inline constexpr const char* kHubEntryItemCaptionSprite = "dev_header_strip";
inline constexpr const char* kHubEntryItemFullStar = "dev_check_on";
inline constexpr const char* kHubEntryItemEmptyStar = "dev_check_off";
inline constexpr const char* kHubEntryItemReady = "hub.entry_item.ready";
inline constexpr const char* kHubEntryItemNeedLevel = "hub.entry_item.need_level";
// The hub result window (RequestHubController), its mediator and its
// reward cards: the root, the three named buttons, the atlas and effect
// bundles, sprites, texts, the per-band table's star-time and next-stage
// keys, the level table's need suffix and the stage requirement table.
inline constexpr const char* kHubResultMediatorName = "RequestHubControllerMediator";
inline constexpr const char* kHubResultRootName = "HubResultRoot";
inline constexpr const char* kHubResultLeaveButtonName = "HubResultLeave";
inline constexpr const char* kHubResultCardTimerButtonName = "HubResultCardTimer";
inline constexpr const char* kHubResultNextStageButtonName = "HubResultNextStage";
inline constexpr const char* kHubResultAtlas = "devskin";
inline constexpr const char* kHubResultBundleSuffix = "ui";
inline constexpr const char* kHubResultPathCut = "/ui/ui";
inline constexpr const char* kHubResultEffectFolder = "effect";
inline constexpr const char* kHubResultEffect = "item_glow";
inline constexpr const char* kHubResultCardEffect = "ui_button_highlight";
inline constexpr const char* kHubResultTitleSprite = "dev_header_strip";
inline constexpr const char* kHubResultStarHolderSprite = "dev_header_strip";
inline constexpr const char* kHubResultStarSprite = "dev_page_dot_on";
inline constexpr const char* kHubResultTimeSprite = "dev_icon_gold";
inline constexpr const char* kHubResultRewardFrameSprite = "dev_panel";
inline constexpr const char* kHubResultCounterASprite = "dev_icon_gem";
inline constexpr const char* kHubResultCounterBSprite = "dev_icon_potion";
inline constexpr const char* kHubResultCounterCSprite = "dev_icon_potion";
inline constexpr const char* kHubResultBarSprite = "dev_bar_bg";
inline constexpr const char* kHubResultBarFillSprite = "dev_bar_fill";
inline constexpr const char* kHubResultButtonSprite = "dev_button_normal";
inline constexpr const char* kHubResultCardTitleSprite = "dev_header_strip";
inline constexpr const char* kHubResultCardBackdropSprite = "dev_panel";
inline constexpr const char* kHubResultCardBannerSprite = "dev_title_bar";
inline constexpr const char* kHubResultModeSprite = "dev_badge";
inline constexpr const char* kHubResultStarSound = "star";
inline constexpr const char* kHubResultBonusPopup = "hub_bonus";
inline constexpr const char* kHubResultCountdownSeparator = "(";
inline constexpr const char* kHubResultCountdownClosing = ")";
inline constexpr const char* kHubResultCounterInitial = "0";
inline constexpr const char* kHubResultLevelPrefix = "Lv.";
inline constexpr const char* kHubResultLevelClosing = "";
inline constexpr const char* kHubResultPercentSuffix = "%";
inline constexpr const char* kHubResultCellNameOpening = "[";
inline constexpr const char* kHubResultCellNameMiddle = "]";
inline constexpr const char* kHubResultCellNameClosing = "[-]";
inline constexpr const char* kHubResultLeaveCaption = "hub.result.leave";
inline constexpr const char* kHubResultCardCaption = "hub.result.card_leave";
inline constexpr const char* kHubResultNextStageCaption = "hub.result.next_stage";
inline constexpr const char* kHubResultNextStageCaptionB = "hub.result.next_stage_b";
inline constexpr const char* kHubResultNextStageMark = "hub.result.next_stage_mark";
inline constexpr int32_t kHubResultLevelTextId = 110300;
inline constexpr int32_t kHubResultNoteTextId = 110301;
inline constexpr int32_t kHubResultNoNoteTextId = 110302;
inline constexpr const char* kHubResultLevelTable = "level";
inline constexpr const char* kHubResultLevelNeedSuffix = ".0";
inline constexpr const char* kHubResultStarTime3Suffix = ".starTime3";
inline constexpr const char* kHubResultStarTime2Suffix = ".starTime2";
inline constexpr const char* kHubResultNextStageSuffix = ".nextStage";
inline constexpr const char* kHubResultStageTable = "hubstagerows";
inline constexpr const char* kHubResultStageOpenKey = "open";
inline constexpr const char* kHubResultStageSeparator = ".";
inline constexpr const char* kHubResultStageNeedSuffix = ".level";
inline constexpr const char* kHubResultNextRowNeedSuffix = ".0.level";
// The reward card: its bundle, faces, effect, the cell's highlight child
// and the card's flip sound.
inline constexpr const char* kHubCardAtlas = "devskin";
inline constexpr const char* kHubCardBackSprite = "dev_option";
inline constexpr const char* kHubCardFaceSprite = "dev_panel";
inline constexpr const char* kHubCardPickedFaceSprite = "dev_button_selected";
inline constexpr const char* kHubCardDoublingSprite = "num_yellow_x";
inline constexpr const char* kHubCardHighlightName = "ItemHighlight";
inline constexpr const char* kHubCardPickedState = "picked";
inline constexpr const char* kHubCardSound = "card";
inline constexpr const char* kHubCardIconFolder = "icon";
inline constexpr const char* kHubCardIconSuffix = "";
// The hub's scene controller, entity text bubble, action bar and slot card:
// sprites, object names, bundles, text keys and invoked methods.
// The scene controller: captions, notices, the bubble and its markers.
inline constexpr const char* kHubSceneBubbleLines = "hub.scene.bubble_lines";
inline constexpr const char* kHubSceneCountdownCaption = "hub.scene.countdown_caption";
inline constexpr const char* kHubSceneGoalCaption = "hub.scene.goal_caption";
inline constexpr const char* kHubSceneStartNotice = "hub.scene.start_notice";
inline constexpr const char* kHubSceneTargetFormat = "hub.scene.target_format";
inline constexpr const char* kHubSceneTargetNotice = "hub.scene.target_notice";
inline constexpr const char* kHubSceneStageNotice = "hub.scene.stage_notice";
inline constexpr const char* kHubSceneBubbleFormat = "hub.scene.bubble_format";
inline constexpr const char* kHubSceneBackgroundSprite = "dev_panel";
inline constexpr const char* kHubSceneTitleSprite = "dev_header_strip";
inline constexpr const char* kHubSceneBubbleSprite = "dev_notice_frame";
inline constexpr const char* kHubSceneBubbleAnchor = "head";
inline constexpr const char* kHubSceneHideBubbleMethod = "HideBubble";
inline constexpr const char* kHubSceneWalkMethod = "WalkToPoint";
inline constexpr const char* kHubSceneRemoveMarkerMethod = "RemovePreviousMarker";
inline constexpr const char* kHubSceneMarkerKindText = "hub_stage_marker";
inline constexpr const char* kHubSceneMarkerModelKey = "model";
inline constexpr const char* kHubSceneMarkerXKey = "x";
inline constexpr const char* kHubSceneMarkerYKey = "y";
inline constexpr const char* kHubSceneMarkerScaleKey = "scale";
inline constexpr const char* kHubSceneMarkerTripleKey = "triple";

// The entity text bubble: the character ids' first two digits, its format.
inline constexpr const char* kHubBubbleCharacterPrefix = "10";
inline constexpr const char* kHubBubbleFormat = "hub.bubble.format";

// The action bar.
inline constexpr const char* kHubBarLeaveSprite = "dev_close";
inline constexpr const char* kHubBarModeOneSprite = "dev_action_a";
inline constexpr const char* kHubBarModeTwoSprite = "dev_action_b";
inline constexpr const char* kHubBarWindowSprite = "dev_action_c";
inline constexpr const char* kHubBarRequestSprite = "dev_action_d";
inline constexpr const char* kHubBarMaskName = "HubBarMask";
inline constexpr const char* kHubBarLeaveName = "HubBarLeave";
inline constexpr const char* kHubBarModeOneName = "HubBarModeOne";
inline constexpr const char* kHubBarModeTwoName = "HubBarModeTwo";
inline constexpr const char* kHubBarRequestTwoName = "HubBarRequestTwo";
inline constexpr const char* kHubBarWindowName = "HubBarWindow";
inline constexpr const char* kHubBarRequestName = "HubBarRequest";
inline constexpr const char* kHubBarEffectName = "HubBarEffect";
inline constexpr const char* kHubBarEffectAsset = "ui_button_highlight";
inline constexpr const char* kHubBarEffectFolder = "effect";
inline constexpr const char* kHubBarLockedNotice = "hub.bar.locked";
inline constexpr const char* kHubBarModule33Notice = "hub.bar.module33_not_ready";
inline constexpr const char* kHubBarLeaveText = "hub.bar.leave";
inline constexpr const char* kHubBarLeave40005Text = "hub.bar.leave_40005";
inline constexpr const char* kHubBarLeave40008Text = "确定离开当前地图？";
inline constexpr const char* kHubBarLeaveSecondText = "hub.bar.leave_second";
inline constexpr const char* kHubBarModule33SecondWindow = "Module33SecondWindow";

// The slot card.
inline constexpr const char* kHubSlotArtAtlas = "devskin";
inline constexpr const char* kHubSlotArtFolder = "ui";
inline constexpr const char* kHubSlotArtPathCut = "/ui/ui";
inline constexpr const char* kHubSlotEffectAsset = "item_glow";
inline constexpr const char* kHubSlotEffectFolder = "effect";
inline constexpr const char* kHubSlotGuideAsset = "ui_button_highlight";
inline constexpr const char* kHubSlotFrameSprite = "dev_panel";
inline constexpr const char* kHubSlotTitleSprite = "dev_header_strip";
inline constexpr const char* kHubSlotSpritePrefix = "dev_kind_";
inline constexpr const char* kHubSlotIconSprite = "dev_icon_gem";
inline constexpr const char* kHubSlotHintSprite = "dev_prompt_mark";
inline constexpr const char* kHubSlotTimerChannel = "HubSlotTimer";
inline constexpr const char* kHubSlotStartCaption = "hub.slot.start_caption";
inline constexpr const char* kHubSlotStageCaption = "hub.slot.stage_caption";
inline constexpr const char* kHubSlotTimeCaption = "hub.slot.time_caption";
inline constexpr const char* kHubSlotProgressFormat = "hub.slot.progress_format";
inline constexpr const char* kHubSlotInitialProgress = "hub.slot.initial_progress";
inline constexpr const char* kHubSlotSeparator = "/";
inline constexpr const char* kHubSlotWatchMethod = "WatchAtlas";
inline constexpr const char* kHubSlotStartedMethod = "OnStarted";
inline constexpr const char* kHubClockTextFormat = "{1}:{2}";
// The hub's picture window: its registry name, its picture, its two links
// and the window the second link opens.
inline constexpr const char* kHubPictureWindowName = "HubPictureWindow";
inline constexpr const char* kHubPictureBundle = "hubpicture";
inline constexpr const char* kHubPictureLinkA = "HubPictureLinkA";
inline constexpr const char* kHubPictureLinkB = "HubPictureLinkB";
inline constexpr const char* kHubPictureLinkBWindow = "Module83Window";
// ---------------------------------------------------------------- Module62 and Module63 (item upgrades)
inline constexpr const char* kModule62WindowName = "Module62Window";
inline constexpr const char* kModule62MediatorName = "Module62Mediator";
inline constexpr const char* kModule63WindowName = "Module63Window";
inline constexpr const char* kModule63MediatorName = "Module63Mediator";
// The tip key of the cover-shortfall question (also the remembered yes).
inline constexpr const char* kTipCoverShortfall = "tipCoverShortfall";
inline constexpr const char* kTipModule62UseCurrency = "tipModule62UseCurrency";
// Module62's nodes in Module62's table (the level bonuses are above).
inline constexpr const char* kModule62MaxLevelList = "maxLevels";
inline constexpr const char* kModule62ValueMode = "valueMode";
inline constexpr const char* kModule62ExtraPrefix = "extra.";
inline constexpr const char* kModule62ExtraItemId = "item";
inline constexpr const char* kModule62ExtraCount = "count";
// Module63's node and its cost rows: rows.<i>.level, rows.<i>.material.<grade - 4>.<part - 1>
// (a list of {item, count}) and rows.<i>.money.<grade - 4>.<part - 1>.
inline constexpr const char* kModule63Config = "module63";
inline constexpr const char* kModule63MinLevel = "minLevel";
inline constexpr const char* kModule63MinGrade = "minGrade";
inline constexpr const char* kModule63Rows = "rows";
inline constexpr const char* kModule63RowLevel = ".level";
inline constexpr const char* kModule63RowMaterial = ".material.";
inline constexpr const char* kModule63RowMoney = ".money.";
inline constexpr const char* kModule63ItemId = "item";
inline constexpr const char* kModule63ItemCount = "count";
// Sprites, atlases and effects of the item windows.
inline constexpr const char* kItemWindowProgressStyle = "progressBar";
inline constexpr const char* kItemWindowEffectFolder = "effect";
inline constexpr const char* kModule62HelpEffect = "module62_help";
inline constexpr const char* kModule62LevelUpA = "module62_levelup_a";
inline constexpr const char* kModule62LevelUpB = "module62_levelup_b";
inline constexpr const char* kModule62LevelUpC = "module62_levelup_c";
inline constexpr const char* kModule63UpgradeEffect = "module63_upgrade";
inline constexpr const char* kModule63Atlas = "module63";
inline constexpr const char* kItemWindowAtlasFolder = "atlas";
inline constexpr const char* kItemWindowTipObject = "objTipMaterials";
inline constexpr const char* kModule62GuideStepMethod = "Module62GuideStep";
inline constexpr const char* kModule63GuideStepMethod = "GuideStep";
// Texts of the two windows (ids are in texts.txt).
inline constexpr const char* kModule62TextAutoToggle = "module62.auto";
inline constexpr const char* kModule62TextUpgrade = "module62.upgrade";
inline constexpr const char* kModule62TextAlt = "module62.alt";
inline constexpr const char* kModule62TextExtra = "module62.extra";
inline constexpr const char* kModule62TextHelp = "module62.help";
inline constexpr const char* kModule62TextBuyMissing = "module62.buyMissing";
inline constexpr const char* kModule62TextBuyMissingButton = "module62.buyMissingButton";
inline constexpr const char* kModule63TextUpgrade = "module63.upgrade";
inline constexpr const char* kModule63TextCover = "module63.cover";
inline constexpr const char* kModule63TextNotEligible = "module63.notEligible";
inline constexpr const char* kModule63TextUpgraded = "module63.upgraded";
inline constexpr const char* kModule63TextConfirm = "module63.confirm";
inline constexpr const char* kModule63TextResultB = "module63.resultB";
inline constexpr const char* kModule63TextResultC = "module63.resultC";
// The player effect sequence's assets (folder kPlayerEffectFolder) and its delayed calls.
inline constexpr const char* kPlayerEffectFolder = "effect";
inline constexpr const char* kPlayerEffectClosing = "sequence_a";
inline constexpr const char* kPlayerEffectSpawned = "sequence_b";
inline constexpr const char* kPlayerEffectOpening1 = "sequence_c1";
inline constexpr const char* kPlayerEffectOpening2 = "sequence_c2";
inline constexpr const char* kPlayerEffectOverlaySprite = "dev_backdrop";
inline constexpr const char* kPlayerEffectName = "PlayerEffectSequence";
inline constexpr const char* kPlayerEffectTickMethod = "SpawnTick";
inline constexpr const char* kPlayerEffectFinalMethod = "SpawnFinal";
inline constexpr const char* kPlayerEffectFinishMethod = "FinishSequence";
inline constexpr const char* kPlayerEffectTimeoutMethod = "LoadTimedOut";
// The model swap reveal views: their assets (folder kRevealAssetFolder, the
// own character's model bundle in kRevealCharacterFolder), clip, colour and object names.
inline constexpr const char* kRevealAssetFolder = "effect";
inline constexpr const char* kRevealCharacterFolder = "model";
inline constexpr const char* kRevealAura = "preview_aura";
inline constexpr const char* kRevealAuraA = "preview_aura_a";
inline constexpr const char* kRevealAuraB = "preview_aura_b";
inline constexpr const char* kRevealFirstModel = "preview_first";
inline constexpr const char* kRevealSecondModel = "preview_second";
inline constexpr const char* kRevealShowClip = "show";
inline constexpr const char* kRevealMainColor = "_Color";
inline constexpr const char* kRevealCatcherSprite = "dev_backdrop";
inline constexpr const char* kRevealObjectName = "ModelSwapReveal";
inline constexpr const char* kRevealFixedObjectName = "ModelSwapRevealFixed";
inline constexpr const char* kRevealWaitMethod = "WaitForEffect";
inline constexpr const char* kRevealFadeMethod = "FadeStep";
inline constexpr const char* kRevealSwapMethod = "SwapModels";
inline constexpr const char* kRevealFlyMethod = "FlyAway";
inline constexpr const char* kRevealCheckMethod = "CheckLoaded";
inline constexpr const char* kRevealDroppedMethod = "OnDropped";
inline constexpr const char* kRevealDestroyMethod = "DestroySelf";
// Module56, the dice board: its notifications, proxy, mediator and window
// names; the claim reply (it has no payload) and the three body-less
// requests; the picture bundle (ui/module56) with its picture names; the
// view, cell and object names; the model, effect and sound names; the
// methods run by name and the popup key.
inline constexpr const char* kModule56OpenNote = "Module56StartNote";
inline constexpr const char* kModule56SpinNote = "Module56Spin";
inline constexpr const char* kModule56DrawNote = "Module56Draw";
inline constexpr const char* kModule56ClaimNote = "Module56Claim";
inline constexpr const char* kModule56SkipNote = "Module56Skip";
inline constexpr const char* kModule56SpinTargetNote = "Module56SpinTarget";
inline constexpr const char* kModule56SpinStoppedNote = "Module56SpinStopped";
inline constexpr const char* kModule56DrawResultNote = "Module56DrawResult";
inline constexpr const char* kModule56DataRefreshedNote = "Module56DataRefreshed";
inline constexpr const char* kModule56SwitchPageNote = "Module56SwitchPage";
inline constexpr const char* kModule56ClaimedNote = "Module56Claimed";
inline constexpr const char* kModule56DrawNowNote = "Module56DrawNow";
inline constexpr const char* kModule56RefillChangedNote = "Module56RefillChanged";
inline constexpr const char* kModule56ProxyName = "Module56Proxy";
inline constexpr const char* kModule56MediatorName = "Module56Mediator";
inline constexpr const char* kModule56WindowName = "Module56Window";
inline constexpr int32_t kModule56ClaimReplyId = 11401514;
inline constexpr int32_t kModule56OpenCommand = 11401511;
inline constexpr int32_t kModule56ClaimCommand = 11401513;
inline constexpr int32_t kModule56SkipCommand = 11401515;
inline constexpr const char* kModule56Bundle = "module56";
inline constexpr const char* kModule56BundleFolder = "ui";
inline constexpr const char* kModule56PopupKey = "module56";
inline constexpr const char* kModule56Background = "m56_background";
inline constexpr const char* kModule56SpinBackground = "m56_spin_back";
inline constexpr const char* kModule56BoardPicture = "m56_board";
inline constexpr const char* kModule56TitlePicture = "m56_title";
inline constexpr const char* kModule56TokenPicture1 = "m56_token_1";
inline constexpr const char* kModule56TokenPicture2 = "m56_token_2";
inline constexpr const char* kModule56TokenPicture3 = "m56_token_3";
inline constexpr const char* kModule56TilePicture1 = "m56_tile_1";
inline constexpr const char* kModule56TilePicture2 = "m56_tile_2";
inline constexpr const char* kModule56ForwardPrefix = "m56_forward_";
inline constexpr const char* kModule56BackPrefix = "m56_back_";
inline constexpr const char* kModule56KindPrefix = "m56_kind_";
inline constexpr const char* kModule56FootprintPicture = "m56_footprint";
inline constexpr const char* kModule56BowlPicture = "m56_bowl";
inline constexpr const char* kModule56OptionPrefix = "m56_option_";
inline constexpr const char* kModule56MarkerPicture = "m56_marker";
inline constexpr const char* kModule56FrameSprite = "dev_window_frame";
inline constexpr const char* kModule56DividerSprite = "dev_header_strip";
inline constexpr const char* kModule56CloseSprite = "dev_close";
inline constexpr const char* kModule56SlotSprite = "dev_option";
inline constexpr const char* kModule56HighlightSprite = "dev_button_selected";
inline constexpr const char* kModule56PopupSprite = "dev_dialog_frame";
inline constexpr const char* kModule56ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule56SpinViewName = "Module56SpinView";
inline constexpr const char* kModule56BoardViewName = "Module56BoardView";
inline constexpr const char* kModule56DrawViewName = "Module56DrawView";
inline constexpr const char* kModule56ChoiceViewName = "Module56ChoiceView";
inline constexpr const char* kModule56PopupName = "Module56RewardPopup";
inline constexpr const char* kModule56CellPrefix = "Module56Cell";
inline constexpr const char* kModule56CellBasePrefix = "Module56CellBase";
inline constexpr const char* kModule56RewardCellName = "Module56RewardCell";
inline constexpr const char* kModule56FlyCellName = "Module56FlyCell";
inline constexpr const char* kModule56SpinButtonName = "Module56SpinButton";
inline constexpr const char* kModule56ModelFolder = "model";
inline constexpr const char* kModule56DiceModel = "m56_dice";
inline constexpr const char* kModule56PromptModel = "m56_prompt";
inline constexpr const char* kModule56DiceObject = "Module56Dice";
inline constexpr const char* kModule56IdleClip = "idle";
inline constexpr const char* kModule56RollClip = "ShowDice";
inline constexpr const char* kModule56ResultClipPrefix = "result";
inline constexpr const char* kModule56EffectFolder = "effect";
inline constexpr const char* kModule56EffectA = "m56_effect_stop";
inline constexpr const char* kModule56EffectB = "m56_effect_draws";
inline constexpr const char* kModule56EffectC = "m56_effect_jump";
inline constexpr const char* kModule56EffectObject = "Module56Effect";
inline constexpr const char* kModule56StepSound = "m56_step";
inline constexpr const char* kModule56RollSound = "m56_roll";
inline constexpr const char* kModule56StopSound = "m56_stop";
inline constexpr const char* kModule56RewardSound = "m56_reward";
// ---------------------------------------------------------------- Module64
inline constexpr const char* kModule64WindowName = "Module64Window";
inline constexpr const char* kModule64SecondWindowName = "Module64SecondWindow";
inline constexpr const char* kModule64ProxyName = "Module64Proxy";
inline constexpr const char* kModule64MediatorName = "Module64Mediator";
inline constexpr const char* kModule64RerollNote = "Module64Reroll";
inline constexpr const char* kModule64ApplyNote = "Module64Apply";
inline constexpr const char* kModule64ItemInfoNote = "Module64ItemInfo";
inline constexpr const char* kModule64RerollResultNote = "Module64RerollResult";
inline constexpr const char* kModule64ApplyResultNote = "Module64ApplyResult";
inline constexpr const char* kModule64LocksChangedNote = "Module64LocksChanged";
// Its node in Module62's table and the keys under it (the cost row is the
// format with the item's grade above the minimum).
inline constexpr const char* kModule64ConfigNode = "module64";
inline constexpr const char* kModule64MinLevelKey = "minLevel";
inline constexpr const char* kModule64ProgressMaxKey = "progressMax";
inline constexpr const char* kModule64CostRowFormat = "cost{0}";
inline constexpr const char* kModule64ItemIdKey = "id";
inline constexpr const char* kModule64ItemCountKey = "count";
inline constexpr const char* kModule64LockItemIdKey = "lockItem";
inline constexpr const char* kModule64HelpTextKey = "help";
// Texts.
inline constexpr const char* kModule64TextItemTooLow = "module64.too_low";
inline constexpr const char* kModule64TextButtonInitial = "module64.button";
inline constexpr const char* kModule64TextApplyButton = "module64.apply";
inline constexpr const char* kModule64TextSecondButton = "module64.second";
inline constexpr const char* kModule64TextCloseButton = "module64.close";
inline constexpr const char* kModule64TextLockLimit = "module64.lock_limit";
inline constexpr const char* kModule64TextRerollConfirm = "module64.reroll_confirm";
inline constexpr const char* kModule64TextBuyMissingFormat = "module64.buy_missing";
inline constexpr const char* kModule64TextBuyMissingButton = "module64.buy_missing_button";
inline constexpr const char* kModule64TextSecondProgressFull = "module64.progress_full";
inline constexpr const char* kModule64TextChooseSet = "module64.choose_set";
inline constexpr const char* kModule64TextAutoBuy = "module64.auto_buy";
inline constexpr const char* kModule64SepRatio = "module64.sep_ratio";
inline constexpr const char* kModule64SepRowValue = "module64.sep_row_value";
inline constexpr const char* kModule64SepCostItem = "module64.sep_cost_item";
inline constexpr const char* kModule64SepStatName = "module64.sep_stat_name";
inline constexpr const char* kModule64SepStatLine = "module64.sep_stat_line";
inline constexpr const char* kModule64SepJoin = "module64.sep_join";
// The remembered answers of the buy-missing tips.
inline constexpr const char* kModule64TipAutoBuy = "tipModule64AutoBuy";
inline constexpr const char* kModule64TipSecondAutoBuy = "tipModule64SecondAutoBuy";
inline constexpr const char* kModule64SetsGroup = "grpModule64Sets";
// Sprites, the shared atlas released on close and the progress effect.
inline constexpr const char* kModule64WindowBackSprite = "dev_window_frame";
inline constexpr const char* kModule64MarkSprite = "dev_badge";
inline constexpr const char* kModule64LockSprite = "dev_check_off";
inline constexpr const char* kModule64LockFrameSprite = "dev_check_on";
inline constexpr const char* kModule64RowBarSprite = "dev_bar_bg";
inline constexpr const char* kModule64ResultBackSprite = "dev_panel";
inline constexpr const char* kModule64CellSelectedSprite = "dev_button_selected";
inline constexpr const char* kModule64CellMarkerSprite = "dev_menu_bg";
inline constexpr const char* kModule64Atlas = "itemfeature";
inline constexpr const char* kModule64AtlasFolder = "atlas";
inline constexpr const char* kModule64ProgressEffect = "module64progress";
inline constexpr const char* kModule64EffectFolder = "effect";
// Object names.
inline constexpr const char* kModule64TipMaterialsName = "objTipMaterials";
inline constexpr const char* kModule64TipHelpName = "objTipHelp";
inline constexpr const char* kModule64LockCellName = "objLockCell";
inline constexpr const char* kModule64LineBarName = "objLineBar";
inline constexpr const char* kModule64ColumnPanelName = "objColumnPanel";
inline constexpr const char* kModule64ColumnHeaderName = "objColumnHeader";
inline constexpr const char* kModule64InfoLabelName = "objInfoLabel";
inline constexpr const char* kModule64LineToggleName = "objLineToggle";
inline constexpr const char* kModule64LineValueName = "objLineValue";
// ---------------------------------------------------------------- Module66, Module67 and the map overlay
inline constexpr const char* kModule66ProxyName = "Module66Proxy";
inline constexpr const char* kModule66MediatorName = "Module66Mediator";
inline constexpr const char* kModule66WindowName = "Module66Window";
// Its three body-less requests and its two replies without a body (the
// close of Module42's window, the target cleared).
inline constexpr int32_t kModule66StateCommand = 10100646;
inline constexpr int32_t kModule66LocateCommand = 10400323;
inline constexpr int32_t kModule66ExtraCommand = 10400321;
inline constexpr int32_t kModule66CloseReplyId = 10106601;
inline constexpr int32_t kModule66TargetClearedReplyId = 10106602;
// The cards' picture bundle (released when the window closes), its folder
// and the three pictures.
inline constexpr const char* kModule66CardBundle = "module66cards";
inline constexpr const char* kModule66CardFolder = "ui";
inline constexpr const char* kModule66CardImage0 = "module66card0";
inline constexpr const char* kModule66CardImage1 = "module66card1";
inline constexpr const char* kModule66CardImage2 = "module66card2";
inline constexpr const char* kModule66PanelName = "Module66Panel";
inline constexpr const char* kModule66CardPrefix = "Module66Card";
inline constexpr const char* kModule66HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule66CardSprite = "dev_panel";
inline constexpr const char* kModule66LineBreak = "\n";
inline constexpr const char* kModule67ProxyName = "Module67Proxy";
inline constexpr const char* kModule67WindowName = "Module67Window";
inline constexpr const char* kModule67BoardName = "Module67Board";
inline constexpr const char* kModule67GridName = "Module67Grid";
inline constexpr const char* kModule67FrameSprite = "dev_window_frame";
inline constexpr const char* kModule67InnerSprite = "dev_panel";
inline constexpr const char* kModule67HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule67LineSprite = "dev_bar_bg";
inline constexpr const char* kModule67OverlayName = "Module67Overlay";
// ---------------------------------------------------------------- Module73
inline constexpr const char* kModule73ProxyName = "Module73Proxy";
inline constexpr const char* kModule73MediatorName = "Module73Mediator";
// Its window's registry name, also its object name, its asset folder and the
// name of its configuration table.
inline constexpr const char* kModule73WindowName = "Module73Window";
inline constexpr const char* kModule73ItemPopupName = "Module73ItemPopup";
inline constexpr const char* kModule73DataPopupName = "Module73DataPopup";
inline constexpr const char* kModule73DetailWindowName = "Module73DetailWindow";
inline constexpr const char* kModule73LevelWindowName = "Module73LevelWindow";
// The window the hint panel opens and the page key it leaves for it.
inline constexpr const char* kModule73HintTargetWindow = "Module20Window";
inline constexpr const char* kModule73HintPageKey = "Module20Page6";
// The body-less info request and the reply whose payload is not read.
inline constexpr int32_t kModule73InfoCommand = 11400701;
inline constexpr int32_t kModule73AckReplyId = 11400702;
// Notifications (the two request names above are shared with Module20).
inline constexpr const char* kModule73SendMsg0147Note = "Module73Note.SendMsg0147";
inline constexpr const char* kModule73RequestInfoNote = "Module73Note.RequestInfo";
inline constexpr const char* kModule73SendMsg0222Note = "Module73Note.SendMsg0222";
inline constexpr const char* kModule73SendMsg0210Note = "Module73Note.SendMsg0210";
inline constexpr const char* kModule73SendMsg0220Note = "Module73Note.SendMsg0220";
inline constexpr const char* kModule73SendMsg0380Note = "Module73Note.SendMsg0380";
inline constexpr const char* kModule73SendMsg0451Note = "Module73Note.SendMsg0451";
inline constexpr const char* kModule73SummaryChangedNote = "Module73Note.SummaryChanged";
inline constexpr const char* kModule73ShowItemNote = "Module73Note.ShowItem";
inline constexpr const char* kModule73ItemListReceivedNote = "Module73Note.ItemListReceived";
inline constexpr const char* kModule73ItemChangedNote = "Module73Note.ItemChanged";
inline constexpr const char* kModule73RefreshModelNote = "Module73Note.RefreshModel";
inline constexpr const char* kModule73DataListReceivedNote = "Module73Note.DataListReceived";
inline constexpr const char* kModule73CurrentDataReceivedNote = "Module73Note.CurrentDataReceived";
inline constexpr const char* kModule73DataChangedNote = "Module73Note.DataChanged";
inline constexpr const char* kModule73PairTableReceivedNote = "Module73Note.PairTableReceived";
inline constexpr const char* kModule73NamedSignalNote = "Module73Note.NamedSignal";
inline constexpr const char* kModule73TryItemNote = "Module73Note.TryItem";
inline constexpr const char* kModule73ToggleViewNote = "Module73Note.ToggleView";
inline constexpr const char* kModule73Msg0148ReceivedNote = "Module73Note.Msg0148Received";
// Its configuration table (kModule73WindowName): the data rows by data id
// (three texts each), the list of all data ids, the item id groups, the
// progress maximum by level ("level.<n>") and the level window's values
// ("attr.<key>.<level>").
inline constexpr const char* kModule73DataTable = "Module73Window";
inline constexpr const char* kModule73DataTextAKey = "text";
inline constexpr const char* kModule73DataTextBKey = "desc";
inline constexpr const char* kModule73DataTextCKey = "name";
inline constexpr const char* kModule73AllIdsPath = "allIds";
inline constexpr const char* kModule73GroupListPath = "groups";
inline constexpr const char* kModule73LevelPath = "level.";
inline constexpr const char* kModule73LevelKeyPrefix = "attr.";
inline constexpr const char* kModule73LevelKeySeparator = ".";
inline constexpr const char* kModule73LevelKey1 = "attack";
inline constexpr const char* kModule73LevelKey2 = "defence";
inline constexpr const char* kModule73LevelKey3 = "life";
inline constexpr const char* kModule73LevelKey4 = "critical";
inline constexpr const char* kModule73LevelKey5 = "dodge";
inline constexpr const char* kModule73LevelKey6 = "hit";
inline constexpr const char* kModule73LevelKey7 = "resist";
// Keys of the item configuration rows ("<id><suffix>") and of Module62's
// table ("module73.<id>.costId", ".costAmount").
inline constexpr const char* kModule73PopupSuffix = ".noPopup";
inline constexpr const char* kModule73ConfigLineSuffix = ".hint";
inline constexpr const char* kModule73NameSuffix = ".name";
inline constexpr const char* kModule73PriceSuffix = ".price";
inline constexpr const char* kModule73CostPrefix = "module73.";
inline constexpr const char* kModule73CostIdSuffix = ".costId";
inline constexpr const char* kModule73CostAmountSuffix = ".costAmount";
// Text keys of the detail window's buttons.
inline constexpr const char* kModule73TextDetailConfirm = "module73.exchange";
inline constexpr const char* kModule73TextDetailClose = "module73.close";
// Texts of the program.
inline constexpr const char* kModule73CellPlaceholder = "...";
inline constexpr const char* kModule73SummaryPrefix = "Lv.";
inline constexpr const char* kModule73ProgressSeparator = "/";
inline constexpr const char* kModule73ProgressText = "0/0";
inline constexpr const char* kModule73CountdownSeparator = "\n";
inline constexpr const char* kModule73StatsSeparator = "：";
inline constexpr const char* kModule73StatsLineEnd = "\n";
inline constexpr const char* kModule73NoticeSeparator = "，";
inline constexpr const char* kModule73NoticeClosing = "";
inline constexpr const char* kModule73NoDataRowLog = "Module73: no data row for the id ";
inline constexpr const char* kModule73NoticeWithoutDataLog = "Module73: a data notice without its record";
// Pictures: the window's title image and the level rows' icon (bundle in
// the window's asset folder), the data images' bundle, the badge view's
// asset, and the sprites.
inline constexpr const char* kModule73TitleImage = "module73_title";
inline constexpr const char* kModule73LevelIcon = "module73_level";
inline constexpr const char* kModule73ImageBundle = "module73images";
inline constexpr const char* kModule73ImageFolder = "ui";
inline constexpr const char* kModule73BadgeAsset = "module73_badge";
inline constexpr const char* kModule73FrameSprite = "dev_option";
inline constexpr const char* kModule73BadgeSprite = "dev_badge";
inline constexpr const char* kModule73CellFrameSprite = "dev_list_row";
inline constexpr const char* kModule73HeadBarSprite = "dev_header_strip";
inline constexpr const char* kModule73PanelFrameSprite = "dev_panel";
inline constexpr const char* kModule73FooterSprite = "dev_bar_bg";
inline constexpr const char* kModule73LineSprite = "dev_bar_fill";
inline constexpr const char* kModule73ItemCellSprite = "dev_list_row";
inline constexpr const char* kModule73PopupBackSprite = "dev_dialog_frame";
inline constexpr const char* kModule73StatsButtonSprite = "dev_button_normal";
// Object names.
inline constexpr const char* kModule73ShortcutBarName = "Module73ShortcutBar";
inline constexpr const char* kModule73MainViewName = "Module73MainView";
inline constexpr const char* kModule73PanelName = "Module73Panel";
inline constexpr const char* kModule73SummaryLabelName = "Module73Summary";
inline constexpr const char* kModule73ProgressBarName = "Module73Progress";
inline constexpr const char* kModule73ValueLabelName = "Module73Value";
inline constexpr const char* kModule73DataIconName = "Module73DataIcon";
inline constexpr const char* kModule73StatsButtonName = "Module73StatsButton";
inline constexpr const char* kModule73StatsPanelName = "Module73StatsPanel";
inline constexpr const char* kModule73StatsFrameName = "Module73StatsFrame";
inline constexpr const char* kModule73StatsTitleBarName = "Module73StatsTitleBar";
inline constexpr const char* kModule73StatsTitleName = "Module73StatsTitle";
inline constexpr const char* kModule73StatsTextName = "Module73StatsText";
inline constexpr const char* kModule73WideFrameName = "Module73WideFrame";
inline constexpr const char* kModule73ListPageName = "Module73ListPage";
inline constexpr const char* kModule73SecondPageName = "Module73SecondPage";
inline constexpr const char* kModule73DataPageName = "Module73DataPage";
inline constexpr const char* kModule73ListGridName = "Module73ListGrid";
inline constexpr const char* kModule73DataGridName = "Module73DataGrid";
inline constexpr const char* kModule73CellIconName = "Module73Icon";
inline constexpr const char* kModule73CellNameLabel = "Module73CellName";
inline constexpr const char* kModule73CellStateLabel = "Module73CellState";
inline constexpr const char* kModule73DataCellFrameName = "Module73DataFrame";
inline constexpr const char* kModule73DataImagePrefix = "Module73Data";
inline constexpr const char* kModule73DataHeadBarName = "Module73HeadBar";
inline constexpr const char* kModule73DataHeadLabelName = "Module73HeadLabel";
inline constexpr const char* kModule73DataFrameName = "Module73PageFrame";
inline constexpr const char* kModule73DataInfoLabelName = "Module73PageLabel";
inline constexpr const char* kModule73BadgeViewName = "Module73Badge";
inline constexpr const char* kModule73PopupButtonName = "Module73Button";
inline constexpr const char* kModule73PopupMessageName = "Module73Message";
inline constexpr const char* kModule73NoticeHolderName = "Module73Notice";
inline constexpr const char* kModule73NoticeLabelName = "Module73NoticeText";
inline constexpr const char* kModule73NoticeImageName = "Module73NoticeImage";
inline constexpr const char* kModule73DetailCloseName = "Module73CloseButton";
inline constexpr const char* kModule73DetailCostName = "Module73Cost";
inline constexpr const char* kModule73DetailOwnedName = "Module73Owned";
inline constexpr const char* kModule73LevelTitleName = "Module73LevelTitle";
inline constexpr const char* kModule73LevelHeadName = "Module73LevelHead";
inline constexpr const char* kModule73LevelCaptionPrefix = "Module73LevelCaption";
inline constexpr const char* kModule73LevelNextPrefix = "Module73LevelNext";
inline constexpr const char* kModule67OverlaySprite = "dev_menu_bg";
inline constexpr const char* kModule67TimePlaceholder = "--:--";
// Module70: the elimination bracket, its sub-windows, head-up view and event panel.
inline constexpr int32_t kModule70ActionCommand = 10401705;
inline constexpr int32_t kModule70ActionReplyId = 10407001;
inline constexpr const char* kModule70AmountButtonSprite = "dev_option";
inline constexpr const char* kModule70BackgroundTexture = "module70_texture";
inline constexpr const char* kModule70BadgeImage = "module70_badge";
inline constexpr const char* kModule70BottomAreaName = "BottomArea";
inline constexpr const char* kModule70BracketImage = "module70_bracket";
inline constexpr const char* kModule70Bundle = "module70";
inline constexpr const char* kModule70CardImage = "module70_card";
inline constexpr const char* kModule70CellLabelName = "EntrantName";
inline constexpr const char* kModule70CellPrefix = "Entrant";
inline constexpr const char* kModule70ChosenBadgeImage = "module70_badge_chosen";
inline constexpr const char* kModule70ConnectorImage = "module70_connector";
inline constexpr const char* kModule70ConnectorPrefix = "Connector";
inline constexpr const char* kModule70CountdownTickName = "TickCountdown";
inline constexpr const char* kModule70DigitBundle = "module70digits";
inline constexpr const char* kModule70DimLineImage = "module70_line_dim";
inline constexpr const char* kModule70DividerImage = "module70_divider";
inline constexpr const char* kModule70EffectFolder = "effect";
inline constexpr const char* kModule70EliminatedImage = "module70_out";
inline constexpr const char* kModule70EntrantMediatorName = "Module70EntrantMediator";
inline constexpr const char* kModule70EntrantTitleImage = "module70_title_entrants";
inline constexpr const char* kModule70EntrantWindowName = "Module70EntrantWindow";
inline constexpr const char* kModule70EntryMediatorName = "Module70EntryMediator";
inline constexpr const char* kModule70EntryTitleImage = "module70_title_entry";
inline constexpr const char* kModule70EntryWindowName = "Module70EntryWindow";
inline constexpr const char* kModule70EventPanelName = "Module70EventPanel";
inline constexpr const char* kModule70FinalConnectorPrefix = "FinalConnector";
inline constexpr const char* kModule70Folder = "ui";
inline constexpr int32_t kModule70FooterTextId = 107260;
inline constexpr const char* kModule70FrameSprite = "dev_window_frame";
inline constexpr const char* kModule70GlowEffect = "module70glow";
inline constexpr const char* kModule70HeaderBarSprite = "dev_header_strip";
inline constexpr const char* kModule70HighLineImage = "module70_line_lit";
inline constexpr const char* kModule70HighlightImage = "module70_highlight";
inline constexpr const char* kModule70HighlightMarker = "_lit";
inline constexpr const char* kModule70HudBackImage = "module70_hud";
inline constexpr const char* kModule70HudName = "Module70Hud";
inline constexpr const char* kModule70HudTickName = "Tick";
inline constexpr const char* kModule70InnerPanelSprite = "dev_list_row";
inline constexpr const char* kModule70KeyAmount = "amount";
inline constexpr const char* kModule70KeyEntrant = "entrant";
inline constexpr const char* kModule70KeyMatch = "match";
inline constexpr const char* kModule70KeyStage = "stage";
inline constexpr const char* kModule70KeyStageValue = "stageValue";
inline constexpr const char* kModule70LineBottomName = "LineBottom";
inline constexpr const char* kModule70LineLeftName = "LineLeft";
inline constexpr const char* kModule70LineRightName = "LineRight";
inline constexpr const char* kModule70LineSuffix = "_h";
inline constexpr const char* kModule70LinkEffect = "module70link";
inline constexpr const char* kModule70LinkLayerName = "Module70Links";
inline constexpr int32_t kModule70ListCommand = 10101525;
inline constexpr const char* kModule70ListName = "Module70List";
inline constexpr const char* kModule70MarkerImage = "module70_marker";
inline constexpr const char* kModule70MarkerModel1 = "module70_leader1";
inline constexpr const char* kModule70MarkerModel2 = "module70_leader2";
inline constexpr const char* kModule70MarkerModel3 = "module70_leader3";
inline constexpr const char* kModule70MarkerModel4 = "module70_leader4";
inline constexpr const char* kModule70MarkerPrefix1 = "1,";
inline constexpr const char* kModule70MarkerPrefix2 = "2,";
inline constexpr const char* kModule70MarkerPrefix3 = "3,";
inline constexpr const char* kModule70MatchButtonPrefix = "Match";
inline constexpr const char* kModule70MatchButtonSprite = "dev_button_normal";
inline constexpr const char* kModule70MatchSendName = "SendMatchEntrants";
inline constexpr const char* kModule70MediatorName = "Module70Mediator";
inline constexpr const char* kModule70Module22Bundle = "module22";
// Module22's proxy sends it with the Msg0884 record both proxies hear.
inline constexpr const char* kModule70NoteAmountOptions = "Module22Note.Got0884";
inline constexpr const char* kModule70NoteMatchEntrant = "Module70.MatchEntrant";
inline constexpr const char* kModule70NoteMatchInfo = "Module70.MatchInfo";
inline constexpr const char* kModule70NoteMsg0884Received = "Module70.Msg0884Received";
inline constexpr const char* kModule70NoteMsg0931Received = "Module70.Msg0931Received";
inline constexpr const char* kModule70NoteMsg0940Received = "Module70.Msg0940Received";
inline constexpr const char* kModule70NoteMsg0941Received = "Module70.Msg0941Received";
inline constexpr const char* kModule70NoteMsg0944Received = "Module70.Msg0944Received";
inline constexpr const char* kModule70NoteMsg0952Received = "Module70.Msg0952Received";
// The framework-wide notification of a change of the own character's values.
inline constexpr const char* kModule70NoteOwnValueChanged = "MapChanged";
inline constexpr const char* kModule70NoteRequestAction = "Module70.RequestAction";
inline constexpr const char* kModule70NoteRequestEntrants = "Module70.RequestEntrants";
inline constexpr const char* kModule70NoteRequestEntry = "Module70.RequestEntry";
inline constexpr const char* kModule70NoteRequestList = "Module70.RequestList";
inline constexpr const char* kModule70NoteRequestRoster = "Module70.RequestRoster";
inline constexpr const char* kModule70NoteRequestState = "Module70.RequestState";
inline constexpr const char* kModule70NoteRequestTable = "Module70.RequestTable";
inline constexpr const char* kModule70NoteSendMsg0929 = "Module70.SendMsg0929";
inline constexpr const char* kModule70NoteSendMsg0947 = "Module70.SendMsg0947";
inline constexpr const char* kModule70NoteSlotsUpdate = "Module70.SlotsUpdate";
inline constexpr const char* kModule70NoteStateReceived = "Module70.StateReceived";
inline constexpr const char* kModule70OwnColourClose = "[-]";
inline constexpr const char* kModule70OwnColourOpen = "[00ff00]";
inline constexpr const char* kModule70PanelSprite = "dev_panel";
inline constexpr const char* kModule70PanelTickName = "Tick";
inline constexpr const char* kModule70PickModel1 = "module70_pick1";
inline constexpr const char* kModule70PickModel2 = "module70_pick2";
inline constexpr const char* kModule70PickModel3 = "module70_pick3";
inline constexpr const char* kModule70PictureImage = "module70_picture";
inline constexpr const char* kModule70PlainLineImage = "module70_line";
inline constexpr const char* kModule70PlateImage = "module70_plate";
inline constexpr const char* kModule70ProxyName = "Module70Proxy";
inline constexpr const char* kModule70RecordMediatorName = "Module70RecordMediator";
inline constexpr const char* kModule70RecordTitleImage = "module70_title_record";
inline constexpr const char* kModule70RecordWindowName = "Module70RecordWindow";
inline constexpr const char* kModule70ResultTickName = "Tick";
inline constexpr const char* kModule70ResultTitleImage = "module70_title_result";
inline constexpr const char* kModule70ResultWindowName = "Module70ResultWindow";
inline constexpr const char* kModule70RewardIcon = "module70_reward";
inline constexpr const char* kModule70RosterMediatorName = "Module70RosterMediator";
inline constexpr const char* kModule70RosterTitleImage = "module70_title_roster";
inline constexpr const char* kModule70RosterWindowName = "Module70RosterWindow";
inline constexpr const char* kModule70RowBackImage = "module70_row";
inline constexpr const char* kModule70RowNumber = "number";
inline constexpr const char* kModule70RowPhase = "phase";
inline constexpr const char* kModule70RowSeparator1 = ". ";
inline constexpr const char* kModule70RowSeparator2 = "  ";
inline constexpr const char* kModule70RowStatus = "status";
inline constexpr const char* kModule70RowValue = "value";
inline constexpr const char* kModule70RowWon = "won";
inline constexpr const char* kModule70ServerSeparator = "·";
inline constexpr const char* kModule70SlotsMediatorName = "Module70SlotsMediator";
inline constexpr const char* kModule70SlotsTitleImage = "module70_title_slots";
inline constexpr const char* kModule70SlotsWindowName = "Module70SlotsWindow";
inline constexpr const char* kModule70StageImage = "module70_reached";
inline constexpr const char* kModule70StagePrefix = "module70_stage_";
inline constexpr int32_t kModule70StateCommand = 10401704;
inline constexpr const char* kModule70SummaryMediatorName = "Module70SummaryMediator";
inline constexpr const char* kModule70SummaryWindowName = "Module70SummaryWindow";
inline constexpr int32_t kModule70TableCommand = 10401707;
inline constexpr const char* kModule70TableMediatorName = "Module70TableMediator";
inline constexpr const char* kModule70TableWindowName = "Module70TableWindow";
inline constexpr const char* kModule70TextActionDone = "module70.actionDone";
inline constexpr const char* kModule70TextAmountCaption = "module70.amountCaption";
inline constexpr const char* kModule70TextCardLine1 = "module70.cardLine1";
inline constexpr const char* kModule70TextCardLine2 = "module70.cardLine2";
inline constexpr const char* kModule70TextCardLine3 = "module70.cardLine3";
inline constexpr const char* kModule70TextChampionOther = "module70.championOther";
inline constexpr const char* kModule70TextChampionOwn = "module70.championOwn";
inline constexpr const char* kModule70TextClose = "module70.close";
inline constexpr const char* kModule70TextCloseCountdown = "module70.closeCountdown";
inline constexpr const char* kModule70TextConfirm = "module70.confirm";
inline constexpr const char* kModule70TextConfirmFormat = "module70.confirmFormat";
inline constexpr const char* kModule70TextCountdown1 = "module70.countdown1";
inline constexpr const char* kModule70TextCountdown2 = "module70.countdown2";
inline constexpr const char* kModule70TextEntrantHeader1 = "module70.entrantHeader1";
inline constexpr const char* kModule70TextEntrantHeader2 = "module70.entrantHeader2";
inline constexpr const char* kModule70TextEntrantHeader3 = "module70.entrantHeader3";
inline constexpr const char* kModule70TextEntrantHeader4 = "module70.entrantHeader4";
inline constexpr const char* kModule70TextHelp = "module70.help";
inline constexpr const char* kModule70TextHistoryButton = "module70.historyButton";
inline constexpr const char* kModule70TextKind1 = "module70.kind1";
inline constexpr const char* kModule70TextKind2 = "module70.kind2";
inline constexpr const char* kModule70TextKind3 = "module70.kind3";
inline constexpr const char* kModule70TextLeaderFormat = "module70.leaderFormat";
inline constexpr const char* kModule70TextLeaderName = "module70.leaderName";
inline constexpr const char* kModule70TextLevelFormat = "module70.levelFormat";
inline constexpr const char* kModule70TextLevelSuffix = "module70.levelSuffix";
inline constexpr const char* kModule70TextLoss = "module70.loss";
inline constexpr const char* kModule70TextLossShort = "module70.lossShort";
inline constexpr const char* kModule70TextMarkedEntrant = "module70.markedEntrant";
inline constexpr const char* kModule70TextMatchButton = "module70.matchButton";
inline constexpr const char* kModule70TextOtherFormat = "module70.otherFormat";
inline constexpr const char* kModule70TextOtherMark = "module70.otherMark";
inline constexpr const char* kModule70TextOwnFormat = "module70.ownFormat";
inline constexpr const char* kModule70TextOwnMark = "module70.ownMark";
inline constexpr const char* kModule70TextOwnMatch = "module70.ownMatch";
inline constexpr const char* kModule70TextPanelButton = "module70.panelButton";
inline constexpr const char* kModule70TextPanelCaption = "module70.panelCaption";
inline constexpr const char* kModule70TextPanelCount = "module70.panelCount";
inline constexpr const char* kModule70TextPanelCountdown = "module70.panelCountdown";
inline constexpr const char* kModule70TextPanelKind1 = "module70.panelKind1";
inline constexpr const char* kModule70TextPanelKind2 = "module70.panelKind2";
inline constexpr const char* kModule70TextPanelKind3 = "module70.panelKind3";
inline constexpr const char* kModule70TextPanelName = "module70.panelName";
inline constexpr const char* kModule70TextPanelSuffix = "module70.panelSuffix";
inline constexpr const char* kModule70TextPanelTitle = "module70.panelTitle";
inline constexpr const char* kModule70TextPanelValue1 = "module70.panelValue1";
inline constexpr const char* kModule70TextPanelValue2 = "module70.panelValue2";
inline constexpr const char* kModule70TextPanelValue3 = "module70.panelValue3";
inline constexpr const char* kModule70TextPhase = "module70.phase";
inline constexpr const char* kModule70TextPhaseFormat = "module70.phaseFormat";
inline constexpr const char* kModule70TextPlace1 = "module70.place1";
inline constexpr const char* kModule70TextPlace2 = "module70.place2";
inline constexpr const char* kModule70TextPlace3 = "module70.place3";
inline constexpr const char* kModule70TextPlaceFormat = "module70.placeFormat";
inline constexpr const char* kModule70TextRankInitial = "module70.rankInitial";
inline constexpr const char* kModule70TextRecordFormat1 = "module70.recordFormat1";
inline constexpr const char* kModule70TextRecordFormat2 = "module70.recordFormat2";
inline constexpr const char* kModule70TextRecordHeader1 = "module70.recordHeader1";
inline constexpr const char* kModule70TextRecordHeader2 = "module70.recordHeader2";
inline constexpr const char* kModule70TextResult3 = "module70.result3";
inline constexpr const char* kModule70TextRosterHeader1 = "module70.rosterHeader1";
inline constexpr const char* kModule70TextRosterHeader2 = "module70.rosterHeader2";
inline constexpr const char* kModule70TextRosterHeader3 = "module70.rosterHeader3";
inline constexpr const char* kModule70TextRosterNotice = "module70.rosterNotice";
inline constexpr const char* kModule70TextSlotsState1 = "module70.slotsState1";
inline constexpr const char* kModule70TextSlotsState2 = "module70.slotsState2";
inline constexpr const char* kModule70TextStatus0 = "module70.status0";
inline constexpr const char* kModule70TextStatus1 = "module70.status1";
inline constexpr const char* kModule70TextStatus2 = "module70.status2";
inline constexpr const char* kModule70TextStatus3 = "module70.status3";
inline constexpr const char* kModule70TextSuffix1 = "module70.suffix1";
inline constexpr const char* kModule70TextSuffix2 = "module70.suffix2";
inline constexpr const char* kModule70TextSummaryHeader1 = "module70.summaryHeader1";
inline constexpr const char* kModule70TextSummaryHeader2 = "module70.summaryHeader2";
inline constexpr const char* kModule70TextSummaryHeader3 = "module70.summaryHeader3";
inline constexpr const char* kModule70TextSummaryHeader4 = "module70.summaryHeader4";
inline constexpr const char* kModule70TextSummaryPrefix1 = "module70.summaryPrefix1";
inline constexpr const char* kModule70TextSummaryPrefix2 = "module70.summaryPrefix2";
inline constexpr const char* kModule70TextSummaryPrefix3 = "module70.summaryPrefix3";
inline constexpr const char* kModule70TextSummaryPrefix4 = "module70.summaryPrefix4";
inline constexpr const char* kModule70TextTableHeader1 = "module70.tableHeader1";
inline constexpr const char* kModule70TextTableHeader2 = "module70.tableHeader2";
inline constexpr const char* kModule70TextTableHeader3 = "module70.tableHeader3";
inline constexpr const char* kModule70TextTableHeader4 = "module70.tableHeader4";
inline constexpr const char* kModule70TextTableHeader5 = "module70.tableHeader5";
inline constexpr const char* kModule70TextTableHeader6 = "module70.tableHeader6";
inline constexpr const char* kModule70TextTableTitle = "module70.tableTitle";
inline constexpr const char* kModule70TextTooLittle = "module70.tooLittle";
inline constexpr const char* kModule70TextValueFormat = "module70.valueFormat";
inline constexpr const char* kModule70TextWin1 = "module70.win1";
inline constexpr const char* kModule70TextWin2 = "module70.win2";
inline constexpr const char* kModule70TextWinFormat = "module70.winFormat";
inline constexpr const char* kModule70TextWinShort = "module70.winShort";
inline constexpr const char* kModule70ThinLineImage = "module70_thin";
inline constexpr const char* kModule70TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule70TitleStripImage = "module70_strip";
inline constexpr const char* kModule70WindowName = "Module70Window";
// The separator line under each of Module70's ranking rows.
inline constexpr const char* kModule70RankLineSprite = "dev_bar_bg";
inline constexpr const char* kMapOverlayName = "MapOverlay";
inline constexpr const char* kMapOverlaySprite = "dev_menu_bg";
inline constexpr const char* kMapOverlayTickMethod = "Tick";
inline constexpr const char* kMapOverlayCountdownText = "mapoverlay.countdown";
inline constexpr const char* kMapOverlayValueAText = "mapoverlay.value_a";
inline constexpr const char* kMapOverlayValueBText = "mapoverlay.value_b";
inline constexpr const char* kMapOverlayKindText = "mapoverlay.kind";
inline constexpr const char* kMapOverlayNoteText = "mapoverlay.note";
// Joins Module65's two first values of the map event.
inline constexpr const char* kMapOverlayValueSeparator = "/";
// ---------------------------------------------------------------- Module68 and Module72
inline constexpr const char* kModule68ProxyName = "Module68Proxy";
inline constexpr const char* kModule68MediatorName = "Module68Mediator";
inline constexpr const char* kModule68WindowName = "Module68Window";
inline constexpr const char* kModule68CountdownWindowName = "Module68CountdownWindow";
inline constexpr const char* kModule68PanelName = "Module68Panel";
// Its body-less requests and its four replies without a body (joined,
// entered, state changed, extra).
inline constexpr int32_t kModule68JoinCommand = 10100629;
inline constexpr int32_t kModule68EnterCommand = 10100630;
inline constexpr int32_t kModule68StateCommand = 10400309;
inline constexpr int32_t kModule68OpenCommand = 10400308;
inline constexpr int32_t kModule68CloseCommand = 10400310;
inline constexpr int32_t kModule68InfoPageCommand = 10400311;
inline constexpr int32_t kModule68JoinedReplyId = 10106801;
inline constexpr int32_t kModule68EnteredReplyId = 10106802;
inline constexpr int32_t kModule68StateChangedReplyId = 10106803;
inline constexpr int32_t kModule68ExtraReplyId = 10106804;
// The arena map (a match switches the screen to the arena display) and
// the map whose entry opens the window.
inline constexpr int32_t kModule68ArenaMap = 30102;
inline constexpr int32_t kModule68WindowMap = 30101;
// The window's parts.
inline constexpr const char* kModule68BackgroundSprite = "dev_panel";
inline constexpr const char* kModule68FrameSprite = "dev_window_frame";
inline constexpr const char* kModule68TitleBarSprite = "dev_header_strip";
inline constexpr const char* kModule68RowSprite = "dev_bar_bg";
inline constexpr const char* kModule68BackgroundName = "Module68Background";
inline constexpr const char* kModule68LeftFrameName = "Module68LeftFrame";
inline constexpr const char* kModule68RightFrameName = "Module68RightFrame";
inline constexpr const char* kModule68TitleBarName = "Module68TitleBar";
inline constexpr const char* kModule68ColumnHeaderName = "Module68ColumnHeader";
inline constexpr const char* kModule68LogGridName = "Module68LogGrid";
inline constexpr const char* kModule68RankGridName = "Module68RankGrid";
inline constexpr const char* kModule68JoinButtonName = "Module68JoinButton";
inline constexpr const char* kModule68JoinCaption = "参加";
inline constexpr const char* kModule68TimeLabelName = "Module68TimeLabel";
inline constexpr const char* kModule68CountdownLabelName = "Module68CountdownLabel";
inline constexpr const char* kModule68CountdownSuffix = "s";
inline constexpr const char* kModule68OwnRowName = "Module68OwnRow";
inline constexpr const char* kModule68RowName = "Module68Row";
inline constexpr const char* kModule68ColumnPrefix = "Module68Column";
inline constexpr const char* kModule68LogTextName = "Module68LogText";
// The own row's and the others' colour codes of the ranking rows.
inline constexpr const char* kModule68OwnColour = "[00ff00]";
inline constexpr const char* kModule68OtherColour = "[ffffff]";
// The window's own bundle (released when it closes); the join button's
// highlight is the sprite buttons' highlight effect.
inline constexpr const char* kModule68Bundle = "module68";
inline constexpr const char* kModule68Folder = "ui";
inline constexpr const char* kModule68CountdownFrameSprite = "dev_notice_frame";
inline constexpr const char* kModule68CountdownInitial = "";
// The board of the group matches: its bundle and pictures.
inline constexpr const char* kModule68PanelBundle = "module68panel";
inline constexpr const char* kModule68PanelFolder = "ui";
inline constexpr const char* kModule68PanelBackdrop = "dev_backdrop";
inline constexpr const char* kModule68PanelLeftArrow = "dev_cap_left";
inline constexpr const char* kModule68PanelRightArrow = "dev_cap_right";
inline constexpr const char* kModule68PanelStageImage = "dev_bar_bg";
inline constexpr const char* kModule68PanelGroupIcon0 = "dev_kind_1";
inline constexpr const char* kModule68PanelGroupIcon1 = "dev_kind_2";
inline constexpr const char* kModule68PanelGroupIcon2 = "dev_kind_3";
inline constexpr const char* kModule68PanelOutIcon = "dev_status_0";
inline constexpr const char* kModule68PanelPreviousName = "Module68Previous";
inline constexpr const char* kModule68PanelNextName = "Module68Next";
inline constexpr const char* kModule68PanelTimerName = "Module68Timer";
inline constexpr const char* kModule68PanelStageName = "Module68Stage";
inline constexpr const char* kModule68PanelNamePrefix = "Module68Name";
inline constexpr const char* kModule68PanelEnterName = "Module68Enter";
inline constexpr const char* kModule68PanelEnterCaption = "进入";
inline constexpr const char* kModule68PanelMarkedIconName = "Module68MarkedIcon";
// Text keys (the same texts Module65's family names).
inline constexpr const char* kModule68TextCountdownFormat = "Module68Texts.CountdownFormat";
inline constexpr const char* kModule68TextEnterSprite = "Module68Texts.EnterSprite";
inline constexpr const char* kModule68TextHelpCaptionA = "Module68Texts.HelpCaptionA";
inline constexpr const char* kModule68TextHelpCaptionB = "Module68Texts.HelpCaptionB";
inline constexpr const char* kModule68TextJoinSprite = "Module68Texts.JoinSprite";
inline constexpr const char* kModule68TextLogLine = "Module68Texts.LogLine";
inline constexpr const char* kModule68TextLogName = "Module68Texts.LogName";
inline constexpr const char* kModule68TextLogOutcomeNonZero = "Module68Texts.LogOutcomeNonZero";
inline constexpr const char* kModule68TextLogOutcomeZero = "Module68Texts.LogOutcomeZero";
inline constexpr const char* kModule68TextOutcome0 = "Module68Texts.Outcome0";
inline constexpr const char* kModule68TextOutcome1 = "Module68Texts.Outcome1";
inline constexpr const char* kModule68TextOutcome2 = "Module68Texts.Outcome2";
inline constexpr const char* kModule68TextStageFormat = "Module68Texts.StageFormat";
inline constexpr const char* kModule68TextStageTitle = "Module68Texts.StageTitle";
inline constexpr const char* kModule68TextStateNotice = "Module68Texts.StateNotice";
// Help-text paths in Module65's configuration table.
inline constexpr const char* kModule68ConfigHelpA = "Module68ConfigKeys.HelpA";
inline constexpr const char* kModule68ConfigHelpB = "Module68ConfigKeys.HelpB";
inline constexpr const char* kModule68ConfigPanelHelp = "Module68ConfigKeys.PanelHelp";
// Module72: the three-tab list of priced entries. Its window is the page
// host of the shortcut bar's third group, whose pages are its tabs.
inline constexpr const char* kModule72ProxyName = "Module72Proxy";
inline constexpr const char* kModule72MediatorName = "Module72Mediator";
inline constexpr const char* kModule72WindowName = "PagedWindow47";
inline constexpr const char* kModule72ListReceivedNote = "Module72ListReceived";
inline constexpr const char* kModule72RowUpdatedNote = "Module72RowUpdated";
inline constexpr const char* kModule72RequestTabNote = "Module72RequestTab";
inline constexpr const char* kModule72KindKey = "Module72Keys.kind";
inline constexpr const char* kModule72RowKey = "Module72Keys.row";
inline constexpr const char* kModule72Bundle = "module72";
inline constexpr const char* kModule72Folder = "ui";
inline constexpr const char* kModule72BarSprite = "dev_bar_bg";
inline constexpr const char* kModule72FrameSprite = "dev_panel";
inline constexpr const char* kModule72GridName = "Module72Grid";
inline constexpr const char* kModule72ShortcutBarName = "Module72ShortcutBar";
inline constexpr const char* kModule72AmountLabel1Name = "Module72Amount1";
inline constexpr const char* kModule72AmountLabel2Name = "Module72Amount2";
inline constexpr const char* kModule72LinkCaption = "充值";
inline constexpr const char* kModule72LinkSpriteKey = "module72.link_sprite";
inline constexpr const char* kModule72LinkRefusedKey = "module72.link_refused";
inline constexpr const char* kModule72PriceKey = "module72.price";
inline constexpr const char* kModule72PriceSeparator = " ";
inline constexpr const char* kModule72ViewName = "Module72EntryView";
inline constexpr const char* kModule72FrameName = "Module72Frame";
inline constexpr const char* kModule72NameLabelName = "Module72Name";
inline constexpr const char* kModule72IconName = "Module72Icon";
inline constexpr const char* kModule72PriceLabelName = "Module72Price";
inline constexpr const char* kModule72LimitLabelName = "Module72Limit";
// ---------------------------------------------------------------- Module69
inline constexpr const char* kModule69ProxyName = "Module69Proxy";
// The entry request (body-less) and the reply without a body that closes
// Module65's and Module42's windows.
inline constexpr int32_t kModule69EnterCommand = 10400317;
inline constexpr int32_t kModule69CloseReplyId = 10400318;
// The walk data file of the module's map: folder, id, separator, id again,
// (variant separator, variant,) extension.
inline constexpr const char* kModule69WalkFolder = "map/";
inline constexpr const char* kModule69WalkSeparator = "/";
inline constexpr const char* kModule69WalkVariantSeparator = "_";
inline constexpr const char* kModule69WalkExtension = ".bytes";
// The confirmation over the activity list and the result dialog.
inline constexpr const char* kModule69TextEnterAsk = "module69.enter_ask";
inline constexpr const char* kModule69TextEnterButton = "module69.enter_button";
inline constexpr const char* kModule69TextResultButton = "module69.result_button";
// The ranking: its info-panel layout, column headers, value prefixes, the
// countdown's lead text and the counting number's texture.
inline constexpr const char* kModule69InfoLayout = "module69";
inline constexpr const char* kModule69TextHeaderRank = "module69.header_rank";
inline constexpr const char* kModule69TextHeaderGroup = "module69.header_group";
inline constexpr const char* kModule69TextHeaderName = "module69.header_name";
inline constexpr const char* kModule69TextHeaderScore = "module69.header_score";
inline constexpr const char* kModule69TextTimeLeft = "module69.time_left";
inline constexpr const char* kModule69TextValueA = "module69.value_a";
inline constexpr const char* kModule69TextValueB = "module69.value_b";
inline constexpr const char* kModule69TextValueC = "module69.value_c";
inline constexpr const char* kModule69TextRankTitle = "module69.rank_title";
inline constexpr const char* kModule69TextCountdown = "module69.countdown";
inline constexpr const char* kModule69CountdownTexture = "module69number";
inline constexpr const char* kModule69RankPanelName = "Module69RankPanel";
inline constexpr const char* kModule69RankGridName = "Module69RankGrid";
inline constexpr const char* kModule69CountdownName = "Module69CountdownLabel";
inline constexpr const char* kModule69CountdownLabelName = "CountdownText";
inline constexpr const char* kModule69PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule69LabelPlaceholder = "";
// The lists of Module65's window: sprites, grids, titles and notices.
inline constexpr const char* kModule69HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule69ListSprite = "dev_panel";
inline constexpr const char* kModule69SeparatorSprite = "dev_bar_bg";
inline constexpr const char* kModule69EntryGridName = "Module69EntryGrid";
inline constexpr const char* kModule69RecordGridName = "Module69RecordGrid";
inline constexpr const char* kModule69ListTitleName = "ListTitle";
inline constexpr const char* kModule69TextEntryListTitle = "module69.entry_list_title";
inline constexpr const char* kModule69TextRecordListTitle = "module69.record_list_title";
inline constexpr const char* kModule69TextLastPage = "module69.last_page";
inline constexpr const char* kModule69EntryListName = "Module69EntryList";
inline constexpr const char* kModule69RecordListIcon = "dev_icon_gem";
// The entry row: the action button's object (the action menu's pointer test
// knows it), its caption, the pair separator, the state icons and the two
// formats.
inline constexpr const char* kModule69ActionButtonName = "EntryActionButton";
inline constexpr const char* kModule69TextActionButton = "module69.action_button";
inline constexpr const char* kModule69PairSeparator = "/";
inline constexpr const char* kModule69StateIconA = "dev_kind_1";
inline constexpr const char* kModule69StateIconB = "dev_kind_2";
inline constexpr const char* kModule69TextScoreFormat = "module69.score_format";
inline constexpr const char* kModule69TextIdleNow = "module69.idle_now";
inline constexpr const char* kModule69TextIdlePrefix = "module69.idle_prefix";
// The action menu: its object, button objects, the unused seventh name,
// captions, confirmation texts and the character window.
inline constexpr const char* kModule69ActionMenuName = "Module69ActionMenu";
inline constexpr const char* kModule69MenuSprite = "dev_menu_bg";
inline constexpr const char* kModule69MenuButtonPrefix = "MenuButton";
inline constexpr const char* kModule69MenuUnusedName = "MenuButtonUnused";
inline constexpr const char* kModule69TextMenu1 = "module69.menu_1";
inline constexpr const char* kModule69TextMenu2 = "module69.menu_2";
inline constexpr const char* kModule69TextMenu3 = "module69.menu_3";
inline constexpr const char* kModule69TextMenu4 = "module69.menu_4";
inline constexpr const char* kModule69TextMenu5 = "module69.menu_5";
inline constexpr const char* kModule69TextMenu6 = "module69.menu_6";
inline constexpr const char* kModule69TextMenu7 = "module69.menu_7";
inline constexpr const char* kModule69TextConfirmC = "module69.confirm_c";
inline constexpr const char* kModule69TextConfirmB = "module69.confirm_b";
inline constexpr const char* kModule69CharacterWindowName = "CharacterWindow";
// The puzzle window: its object, pictures and the piece pictures' path
// (prefix, picture id, separator, piece, suffix).
inline constexpr const char* kModule69PuzzleName = "Module69PuzzleWindow";
inline constexpr const char* kModule69PuzzleBackground = "dev_window_frame";
inline constexpr const char* kModule69PuzzleBoardSix = "dev_panel";
inline constexpr const char* kModule69PuzzleBoardFour = "dev_panel";
inline constexpr const char* kModule69PuzzlePiecePrefixSix = "puzzle/six_";
inline constexpr const char* kModule69PuzzlePiecePrefixFour = "puzzle/four_";
inline constexpr const char* kModule69PuzzlePieceSuffix = "";
inline constexpr const char* kModule69PuzzleResultName = "PuzzleResult";
inline constexpr const char* kModule69PuzzleGoName = "PuzzleGo";
// The record row and the shortcut cells of Module65's heads-up page: the
// configuration row's keys, the ten entries, the excluded id and pictures.
inline constexpr const char* kModule69ShortcutIdKey = "id";
inline constexpr const char* kModule69ShortcutCaptionKey = "caption";
inline constexpr const char* kModule69ShortcutPictureFolder = "ui";
inline constexpr const char* kModule69ShortcutPictureExtension = "";
inline constexpr const char* kModule69ShortcutExcludedId = "Module65Mark";
inline constexpr const char* kModule69ShortcutMarkSprite = "dev_prompt_mark";
inline constexpr const char* kModule69ShortcutCaptionName = "ShortcutCaption";
inline constexpr const char* kModule69Shortcut0 = "Module65RankWindow";
inline constexpr const char* kModule69Shortcut1 = "Module65ShopWindow";
inline constexpr const char* kModule69Shortcut2 = "Module69Ask";
inline constexpr const char* kModule69Shortcut3 = "Module69Third";
inline constexpr const char* kModule69Shortcut4 = "Module69None";
inline constexpr const char* kModule69Shortcut5 = "Module69Upgrade";
inline constexpr const char* kModule69Shortcut6 = "Module69Mode";
inline constexpr const char* kModule69Shortcut7 = "Module69Fourth";
inline constexpr const char* kModule69Shortcut8 = "Module69Fifth";
inline constexpr const char* kModule69Shortcut9 = "Module69Sixth";
// The windows entries 3, 7, 8 and 9 open.
inline constexpr const char* kModule69ShortcutWindow3 = "Module65ChoiceWindow";
inline constexpr const char* kModule69ShortcutWindow7 = "Module65ChoiceRankWindow";
inline constexpr const char* kModule69ShortcutWindow8 = "Module67Window";
inline constexpr const char* kModule69ShortcutWindow9 = "Module66Window";
// The state rows: button captions and the background.
inline constexpr const char* kModule69TextToggleOff = "module69.toggle_off";
inline constexpr const char* kModule69TextToggleOn = "module69.toggle_on";
inline constexpr const char* kModule69StateRowSprite = "dev_list_row";
// ---------------------------------------------------------------- Module95 choice window
// The three-option window: its registry name, its bundles (header strip and
// tab in one, the options' panel in another, the cards' pictures in a
// third), sprites, object names and the text keys of its option records
// and notices.
inline constexpr const char* kModule95ChoiceWindowName = "Module95ChoiceWindow";
inline constexpr const char* kModule95HeaderBundle = "module95header";
inline constexpr const char* kModule95PanelBundle = "module95panel";
inline constexpr const char* kModule95CardBundle = "module95cards";
inline constexpr const char* kModule95BundleFolder = "ui";
inline constexpr const char* kModule95HeaderImage = "m95_header";
inline constexpr const char* kModule95HeaderTabImage = "m95_header_tab";
inline constexpr const char* kModule95PanelImage = "m95_panel";
inline constexpr const char* kModule95CardFrameImage = "m95_card_frame";
inline constexpr const char* kModule95DefaultPicture = "m95_picture";
inline constexpr const char* kModule95OptionPicture1 = "m95_option_1";
inline constexpr const char* kModule95OptionPicture2 = "m95_option_2";
inline constexpr const char* kModule95OptionPicture3 = "m95_option_3";
inline constexpr const char* kModule95FrameSprite = "dev_window_frame";
inline constexpr const char* kModule95SelectionSprite = "dev_notice_frame";
inline constexpr const char* kModule95ConfirmSprite = "dev_button_normal";
inline constexpr const char* kModule95ConfirmPressedSprite = "dev_button_pressed";
inline constexpr const char* kModule95CloseSprite = "dev_close";
inline constexpr const char* kModule95ConfirmButtonName = "Module95Confirm";
inline constexpr const char* kModule95CloseButtonName = "Module95Close";
inline constexpr const char* kModule95DescriptionName = "Module95Description";
inline constexpr const char* kModule95OptionName = "Module95Option";
inline constexpr const char* kModule95CardFrameName = "Module95CardFrame";
inline constexpr const char* kModule95CardTitleName = "Module95CardTitle";
inline constexpr const char* kModule95CardTextName = "Module95CardText";
inline constexpr const char* kModule95CardIconName = "Module95CardIcon";
// ---------------------------------------------------------------- Module95 and Module96
// Module95's status window: registry and mediator names, its requests and
// the end reply (no payload), its notifications, its panel's bundle and
// configuration tables; the gift window and the item cells' texts.
inline constexpr const char* kModule95WindowName = "Module95Window";
inline constexpr const char* kModule95MediatorName = "Module95Mediator";
inline constexpr int32_t kModule95StatusCommand = 10101407;
inline constexpr int32_t kModule95ActionOneCommand = 10101404;
inline constexpr int32_t kModule95ActionTwoCommand = 10101405;
inline constexpr int32_t kModule95EndReplyId = 10109501;
inline constexpr const char* kModule95StatusNote = "Module95Note.Status";
inline constexpr const char* kModule95ActionOneNote = "Module95Note.ActionOne";
inline constexpr const char* kModule95ActionTwoNote = "Module95Note.ActionTwo";
inline constexpr const char* kModule95ValueNote = "Module95Note.Value";
inline constexpr const char* kModule95RecordNote = "Module95Note.Record";
inline constexpr const char* kModule95OtherWindowName = "Module95OtherWindow";
// Module96: the invitation's answer, the item gift, the open request and the
// choice; the three replies without payload; the popup's labels and the
// guide window's argument; the model prefix of the two-model scene.
inline constexpr const char* kModule96ItemNote = "Module96Note.Item";
inline constexpr const char* kModule96OpenNote = "Module96Note.Open";
inline constexpr const char* kModule96AnswerNote = "Module96Note.Answer";
inline constexpr const char* kModule96ChoiceNote = "Module96Note.Choice";
inline constexpr int32_t kModule96OpenCommand = 10101401;
inline constexpr int32_t kModule96NoticeReplyId = 10109601;
inline constexpr int32_t kModule96InviteClosedReplyId = 10109602;
inline constexpr int32_t kModule96SceneEndReplyId = 10109603;
inline constexpr const char* kModule96VisibilityNote = "Module96Note.Visibility";
inline constexpr const char* kModule96AcceptName = "Module96Accept";
inline constexpr const char* kModule96RefuseName = "Module96Refuse";
inline constexpr const char* kModule96PopupName = "Module96InvitePopup";
inline constexpr const char* kModule96GuideArgument = "module96_invite";
inline constexpr const char* kModule96ModelPrefix = "partner_";
inline constexpr const char* kModule96SingleCount = "1";
// The entry bar's second kind (the pair list Module96 keeps for the HUD),
// the three screen effects and the three item-use effects.
inline constexpr const char* kModule96PairKind = "Module82EntryB";
inline constexpr const char* kModule96EffectA = "fx_module96_a";
inline constexpr const char* kModule96EffectB = "fx_module96_b";
inline constexpr const char* kModule96EffectC = "fx_module96_c";
inline constexpr const char* kModule96ItemEffect4 = "fx_gift_small";
inline constexpr const char* kModule96ItemEffect5 = "fx_gift_middle";
inline constexpr const char* kModule96ItemEffect6 = "fx_gift_large";
// Module95's status window: the shortcut bar, the page and its panel, the
// panel's atlas bundle (and the text its mapped path loses) with its
// sprites, object names, fixed texts and formats, the level table's keys;
// the gift window with its item cells; the two-model scene's bundles,
// objects and clips.
inline constexpr const char* kModule95ShortcutBarName = "Module95ShortcutBar";
inline constexpr const char* kModule95PanelObjectName = "Module95Panel";
inline constexpr const char* kModule95PageKey = "Module95Page";
inline constexpr const char* kModule95StatusAtlas = "module95status";
inline constexpr const char* kModule95RemovedPathText = "?";
inline constexpr const char* kModule95LeftFrameName = "Module95LeftFrame";
inline constexpr const char* kModule95RightFrameName = "Module95RightFrame";
inline constexpr const char* kModule95HeaderName = "Module95Header";
inline constexpr const char* kModule95PictureName = "Module95Picture";
inline constexpr const char* kModule95ValueBarName = "Module95ValueBar";
inline constexpr const char* kModule95AmountName = "Module95Amount";
inline constexpr const char* kModule95EmptyLabelName = "Module95EmptyText";
inline constexpr const char* kModule95PipPrefix = "Module95Pip";
inline constexpr const char* kModule95PanelFrameSprite = "dev_panel";
inline constexpr const char* kModule95SecondFrameSprite = "dev_backdrop";
inline constexpr const char* kModule95IconFrameSprite = "dev_notice_frame";
inline constexpr const char* kModule95StripSprite = "dev_list_row";
inline constexpr const char* kModule95MiddleSprite = "m95_middle";
inline constexpr const char* kModule95MiddleSecondSprite = "m95_middle_off";
inline constexpr const char* kModule95ItemPictureSprite = "m95_item_picture";
inline constexpr const char* kModule95PipBackSprite = "m95_pip_back";
inline constexpr const char* kModule95PipFillSprite = "m95_pip_fill";
inline constexpr const char* kModule95TitleFrameSprite = "m95_title_frame";
inline constexpr const char* kModule95CharacterIconPrefix = "face_0";
inline constexpr const char* kModule95CharacterIconSuffix = "";
inline constexpr const char* kModule95MiddleNumberText = "0";
inline constexpr const char* kModule95LevelPrefix = "Lv.";
inline constexpr const char* kModule95ValueBarText = "0";
inline constexpr const char* kModule95ValueSuffix = "点";
inline constexpr const char* kModule95RequirementShort = "（[ff0000]{1}[-]/{2}）";
inline constexpr const char* kModule95RequirementMet = "（[00ff00]{1}[-]/{2}）";
inline constexpr const char* kModule95AmountSeparator = "/";
inline constexpr const char* kModule95LevelTable = "module95levels";
inline constexpr const char* kModule95ItemKey = "item";
inline constexpr const char* kModule95CountKey = "count";
inline constexpr const char* kModule95AmountKey = "amount";
inline constexpr const char* kModule95TitleListKey = "titles";
inline constexpr const char* kModule95TitleTextPrefix = "title_";
inline constexpr const char* kModule95AttributeKeyA = "attackText";
inline constexpr const char* kModule95AttributeKeyB = "defenceText";
inline constexpr const char* kModule95AttributeKeyC = "lifeText";
inline constexpr const char* kModule95GiftWindowName = "Module95GiftWindow";
inline constexpr const char* kModule95GiftTitleSprite = "dev_title_bar";
inline constexpr const char* kModule95GiftBackgroundSprite = "dev_dialog_frame";
inline constexpr const char* kModule95CellFrameName = "Module95CellFrame";
inline constexpr const char* kModule95QuantityWindowName = "Module95QuantityWindow";
// The quantity window's count as the gift cell hears it, and the relay
// that hears it.
inline constexpr const char* kModule95QuantityChosenNote = "Module95QuantityChosen";
inline constexpr const char* kModule95QuantityRelayName = "Module95QuantityRelay";
inline constexpr const char* kModule95RefreshMethod = "RefreshCount";
inline constexpr const char* kModule95StageBundle = "m95_stage";
inline constexpr const char* kModule95PropBundle = "m95_prop";
inline constexpr const char* kModule95ModelB = "m95_partner_b";
inline constexpr const char* kModule95AttachmentBundle = "m95_attachment";
inline constexpr const char* kModule95PreloadBundle = "m95_preload";
inline constexpr const char* kModule95StageFolder = "scene";
inline constexpr const char* kModule95ModelFolder = "model";
inline constexpr const char* kModule95AttachmentFolder = "effect";
inline constexpr const char* kModule95HiddenA = "SceneRoot";
inline constexpr const char* kModule95HiddenB = "SceneEntities";
inline constexpr const char* kModule95HiddenC = "SceneEffects";
inline constexpr const char* kModule95PropAnchor = "anchors/prop";
inline constexpr const char* kModule95ModelAnchor = "anchors/models";
inline constexpr const char* kModule95LightPath = "light";
inline constexpr const char* kModule95FirstClip = "m95_dance";
inline constexpr const char* kModule95AttachmentClip = "m95_carry";
// The phrase panel of map 21201: separator token and text, colours, sprites.
inline constexpr const char* kPhraseToken = "|";
inline constexpr const char* kPhraseSeparator = "，";
inline constexpr const char* kPhraseColourStart = "[ffd200]";
inline constexpr const char* kPhraseColourEnd = "[-]";
inline constexpr const char* kPhraseBackSprite = "dev_backdrop";
inline constexpr const char* kPhraseTitleSprite = "dev_title_bar";
inline constexpr const char* kPhraseCheckMethod = "CheckMap";
inline constexpr const char* kPhrasePanelName = "PhraseCollectPanel";
inline constexpr const char* kPhraseBundle = "phrase";
inline constexpr const char* kPhraseBundleFolder = "ui";
inline constexpr const char* kPhraseTitleImage = "phrase_title";
inline constexpr const char* kPhraseStripImage = "phrase_strip";
// ---------------------------------------------------------------- Module75 search, management, popup, picker
// The search page (index 4) and the list-1 management page (index 5): page
// names, object names, sprites, the text keys of their buttons and notices.
inline constexpr const char* kModule75SearchPageName = "Module75SearchPage";
inline constexpr const char* kModule75SearchHintName = "SearchEmptyHint";
inline constexpr const char* kModule75SearchTitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule75SearchLeftTitleBarName = "SearchLeftTitleBar";
inline constexpr const char* kModule75SearchLeftFrameName = "SearchLeftFrame";
inline constexpr const char* kModule75SearchLeftTitleName = "SearchLeftTitle";
inline constexpr const char* kModule75SearchRightFrameName = "SearchRightFrame";
inline constexpr const char* kModule75SearchRightTitleBarName = "SearchRightTitleBar";
inline constexpr const char* kModule75SearchRightTitleName = "SearchRightTitle";
inline constexpr const char* kModule75SearchDetailCardName = "SearchDetailCard";
inline constexpr const char* kModule75PortraitFrameSprite = "dev_option";
inline constexpr const char* kModule75SearchPortraitFrameName = "SearchPortraitFrame";
inline constexpr const char* kModule75SearchPortraitName = "SearchPortrait";
inline constexpr const char* kModule75SearchNameName = "SearchName";
inline constexpr const char* kModule75SearchLevelName = "SearchLevel";
inline constexpr const char* kModule75SearchText2Name = "SearchText2";
inline constexpr const char* kModule75SearchInputName = "SearchInput";
inline constexpr const char* kModule75SearchAddSelectionName = "SearchAddSelection";
inline constexpr const char* kModule75SearchRefreshName = "SearchRefresh";
inline constexpr const char* kModule75SearchButtonName = "SearchButton";
inline constexpr const char* kModule75SearchAddName = "SearchAdd";
inline constexpr const char* kModule75SearchAddSelectionText = "module75.search.add_selection";
inline constexpr const char* kModule75SearchRefreshText = "module75.search.refresh";
inline constexpr const char* kModule75SearchButtonText = "module75.search.search";
inline constexpr const char* kModule75SearchAddText = "module75.search.add";
inline constexpr const char* kModule75SearchEmptyNameText = "module75.search.empty_name";
inline constexpr const char* kModule75SearchNoRecordText = "module75.search.no_record";
inline constexpr const char* kModule75ManagePageName = "Module75ManagePage";
inline constexpr const char* kModule75ManageRemoveInvertedName = "ManageRemoveInverted";
inline constexpr const char* kModule75ManageRemoveCheckedName = "ManageRemoveChecked";
inline constexpr const char* kModule75ManageRemoveAllName = "ManageRemoveAll";
inline constexpr const char* kModule75ManageMoveName = "ManageMoveToList3";
inline constexpr const char* kModule75ManageClearName = "ManageClearChecks";
inline constexpr const char* kModule75ManageRemoveInvertedText = "module75.manage.remove_inverted";
inline constexpr const char* kModule75ManageRemoveCheckedText = "module75.manage.remove_checked";
inline constexpr const char* kModule75ManageRemoveAllText = "module75.manage.remove_all";
inline constexpr const char* kModule75ManageMoveText = "module75.manage.move";
inline constexpr const char* kModule75ManageClearText = "module75.manage.clear";
inline constexpr const char* kModule75ManageNothingText = "module75.manage.nothing";
// The record popup: its frame, its nine buttons' object names and caption
// keys, the not-available notice.
inline constexpr const char* kModule75PopupFrameSprite = "dev_menu_bg";
inline constexpr const char* kModule75PopupChatName = "PopupChat";
inline constexpr const char* kModule75PopupModule97Name = "PopupModule97";
inline constexpr const char* kModule75PopupAddToList1Name = "PopupAddToList1";
inline constexpr const char* kModule75PopupRemoveFromList1Name = "PopupRemoveFromList1";
inline constexpr const char* kModule75PopupModule81Name = "PopupModule81";
inline constexpr const char* kModule75PopupModule79Name = "PopupModule79";
inline constexpr const char* kModule75PopupAddToList3Name = "PopupAddToList3";
inline constexpr const char* kModule75PopupRemoveFromList3Name = "PopupRemoveFromList3";
inline constexpr const char* kModule75PopupGoToName = "PopupGoTo";
inline constexpr const char* kModule75PopupChatText = "module75.popup.chat";
inline constexpr const char* kModule75PopupModule97Text = "module75.popup.module97";
inline constexpr const char* kModule75PopupAddToList1Text = "module75.popup.add_list1";
inline constexpr const char* kModule75PopupRemoveFromList1Text = "module75.popup.remove_list1";
inline constexpr const char* kModule75PopupModule81Text = "module75.popup.module81";
inline constexpr const char* kModule75PopupModule79Text = "module75.popup.module79";
inline constexpr const char* kModule75PopupAddToList3Text = "module75.popup.add_list3";
inline constexpr const char* kModule75PopupRemoveFromList3Text = "module75.popup.remove_list3";
inline constexpr const char* kModule75PopupGoToText = "module75.popup.go_to";
inline constexpr const char* kModule75PopupNotAvailableText = "module75.popup.not_available";
// The record picker: its registry name (the component registry's row), the
// picked notification, the default owner key, objects, sprites, texts.
inline constexpr const char* kModule75PickerWindowName = "Module75View";
inline constexpr const char* kModule75RecordPickedNote = "Module75RecordPicked";
inline constexpr const char* kModule75PickerDefaultOwner = "none";
inline constexpr const char* kModule75PickerObjectName = "Module75Picker";
inline constexpr const char* kModule75PickerFrameSprite = "dev_window_frame";
inline constexpr const char* kModule75PickerPanelSprite = "dev_panel";
inline constexpr const char* kModule75PickerPanelName = "PickerPanel";
inline constexpr const char* kModule75PickerListName = "PickerList";
inline constexpr const char* kModule75PickerCellSprite = "dev_list_row";
inline constexpr const char* kModule75PickerCellBackgroundName = "PickerCellBackground";
inline constexpr const char* kModule75PickerCellIconName = "PickerCellIcon";
inline constexpr const char* kModule75PickerCellNameName = "PickerCellName";
inline constexpr const char* kModule75PickerCellLevelName = "PickerCellLevel";
inline constexpr const char* kModule75PickerInitialText = "module75.picker.initial";
// The sample window.
inline constexpr const char* kModule75SampleListName = "SampleList";
inline constexpr const char* kModule75SamplePicture = "module75sample";
inline constexpr const char* kModule75SampleButtonImage = "module75sample_button";
inline constexpr const char* kModule75SampleButtonName = "SampleButton";
inline constexpr const char* kModule75SampleCaptionName = "SampleCaption";
inline constexpr const char* kModule75SampleInitialText = "module75.sample.initial";
inline constexpr const char* kModule75SampleCaptionText = "module75.sample.caption";
// ---------------------------------------------------------------- Module53 pick window
// The window that hands Module53 entries over to the current one: its
// registry and mediator names, the payload-less reply that reports the
// hand-over done, the request body's keys, its object, sprite, model and
// text names and the entry configuration's path pieces (table 4).
inline constexpr const char* kModule53PickWindowName = "Module53PickWindow";
inline constexpr const char* kModule53PickMediatorName = "Module53PickMediator";
inline constexpr int32_t kModule53PickDoneId = 11400530;
inline constexpr const char* kModule53PickTargetKey = "targetId";
inline constexpr const char* kModule53PickCurrentKey = "currentRecordId";
inline constexpr const char* kModule53PickChosenKey = "chosenRecordIds";
inline constexpr const char* kModule53PickHiddenObject = "Module53PickHidden";
inline constexpr const char* kModule53PickPanelObject = "Module53PickPanel";
inline constexpr const char* kModule53PickGridName = "Module53PickGrid";
inline constexpr const char* kModule53PickDescObject = "PickDesc";
inline constexpr const char* kModule53PickStatObject = "PickStat";
inline constexpr const char* kModule53PickRemainObject = "PickRemain";
inline constexpr const char* kModule53PickButtonObject = "PickButton";
inline constexpr const char* kModule53PickFlyingModel = "PickFlyingModel";
inline constexpr const char* kModule53PickCloseSprite = "dev_close";
inline constexpr const char* kModule53PickCellBackSprite = "dev_panel";
inline constexpr const char* kModule53PickDividerSprite = "dev_bar_bg";
inline constexpr const char* kModule53PickFrameSprite = "dev_list_row";
inline constexpr const char* kModule53PickInUseSprite = "dev_badge";
inline constexpr const char* kModule53PickCardMarkSprite = "dev_prompt_mark";
inline constexpr const char* kModule53PickModel1 = "record_model1";
inline constexpr const char* kModule53PickModel2 = "record_model2";
inline constexpr const char* kModule53PickModel3 = "record_model3";
inline constexpr const char* kModule53PickModel4 = "record_model4";
inline constexpr const char* kModule53PickModel5 = "record_model5";
inline constexpr const char* kModule53PickRecordFolder = "model";
inline constexpr const char* kModule53PickTextButton = "module53.pick_button";
inline constexpr const char* kModule53PickTextSelectAll = "module53.pick_select_all";
inline constexpr const char* kModule53PickTextStat = "module53.pick_stat";
inline constexpr const char* kModule53PickTextRemaining = "module53.pick_remaining";
inline constexpr const char* kModule53PickTextNothingChosen = "module53.pick_nothing";
inline constexpr const char* kModule53PickArgsA = ".pickArgsA";
inline constexpr const char* kModule53PickArgsB = ".pickArgsB";
inline constexpr const char* kModule53PickFormat = ".pickFormat";
inline constexpr const char* kModule53PickLevels = ".pickLevels";
inline constexpr const char* kModule53PickNeed = ".pickNeed";
// Module53's upgrade page (tab 1): the level table's keys (table 2), the
// stat panels, the stage strip and the stage-change show.
inline constexpr const char* kModule53UpgradeNoCost = "-";
inline constexpr const char* kModule53StageLevelPrefix = "module53.stage";
inline constexpr const char* kModule53StageValuePrefix = "module53.stage_value";
inline constexpr const char* kModule53MaxLevelKey = "module53.max_level";
inline constexpr const char* kModule53ExpSuffix = ".exp";
inline constexpr const char* kModule53LevelItemSuffix = ".item";
inline constexpr const char* kModule53LevelCountSuffix = ".count";
inline constexpr const char* kModule53LevelPriceSuffix = ".price";
inline constexpr const char* kModule53StatsSuffix = ".stats";
inline constexpr const char* kModule53IconKeySuffix = ".icon";
inline constexpr const char* kModule53IconFolder = "icon";
inline constexpr const char* kModule53IconMapping = "icon";
inline constexpr const char* kModule53EmptyIcon = "empty";
inline constexpr const char* kModule53SlotKindCurrent = "current";
inline constexpr const char* kModule53SlotKindNext = "next";
inline constexpr const char* kModule53UpgradeFront = "Module53UpgradeFront";
inline constexpr const char* kModule53UpgradeBack = "Module53UpgradeBack";
inline constexpr const char* kModule53UpgradeButton = "Module53UpgradeButton";
inline constexpr const char* kModule53UpgradeCostName = "Module53UpgradeCost";
inline constexpr const char* kModule53UpgradeExtraName = "Module53UpgradeExtra";
inline constexpr const char* kModule53UpgradeToggleName = "Module53UpgradeAuto";
inline constexpr const char* kModule53UpgradeBarName = "Module53UpgradeBar";
inline constexpr const char* kModule53UpgradeSlotNow = "Module53SlotNow";
inline constexpr const char* kModule53UpgradeSlotNext = "Module53SlotNext";
inline constexpr const char* kModule53UpgradePrev = "Module53StagePrev";
inline constexpr const char* kModule53UpgradeNext = "Module53StageNext";
inline constexpr const char* kModule53StageStripName = "Module53StageStrip";
inline constexpr const char* kModule53StageBannerName = "Module53StageBanner";
inline constexpr const char* kModule53UpgradeIconFrame = "dev_option";
inline constexpr const char* kModule53UpgradeNamePlate = "dev_header_strip";
inline constexpr const char* kModule53UpgradeEdgeSprite = "dev_list_row";
inline constexpr const char* kModule53ArrowSpriteLeft = "dev_arrow";
inline constexpr const char* kModule53ArrowSpriteRight = "dev_arrow";
inline constexpr const char* kModule53StagePicture = "module53_stage";
inline constexpr const char* kModule53StagePicturePrefix = "module53_stage";
inline constexpr const char* kModule53StagePictureSuffix = "";
inline constexpr const char* kModule53StageBannerPrefix = "module53_banner";
inline constexpr const char* kModule53StageBannerSuffix = "";
inline constexpr const char* kModule53StageModel0 = "module53_stage_model0";
inline constexpr const char* kModule53StageModel1 = "module53_stage_model1";
inline constexpr const char* kModule53StageModel2 = "module53_stage_model2";
inline constexpr const char* kModule53StageModel3 = "module53_stage_model3";
inline constexpr const char* kModule53StageBase0 = "module53_stage_base0";
inline constexpr const char* kModule53StageBase1 = "module53_stage_base1";
inline constexpr const char* kModule53StageBase2 = "module53_stage_base2";
inline constexpr const char* kModule53StageBase3 = "module53_stage_base3";
inline constexpr const char* kModule53StageBase4 = "module53_stage_base4";
inline constexpr const char* kModule53ButtonEffect = "module53_button_effect";
inline constexpr const char* kModule53ClickEffect = "module53_click_effect";
inline constexpr const char* kModule53BarMarker = "module53_bar_marker";
inline constexpr const char* kModule53ExpBarEffect = "module53_exp_bar_effect";
inline constexpr const char* kModule53UpgradeResultA = "module53_levelup_a";
inline constexpr const char* kModule53UpgradeResultB = "module53_levelup_b";
inline constexpr const char* kModule53SwapEffect = "module53_swap_effect";
inline constexpr const char* kModule53SwapSound = "module53_swap";
inline constexpr const char* kModule53UiEffectFolder = "uieffect";
inline constexpr const char* kModule53AnimatorState = "state";
inline constexpr const char* kModule53TextUpgrade = "module53.upgrade";
inline constexpr const char* kModule53TextUpgradeNoName = "module53.upgrade_no_name";
inline constexpr const char* kModule53TextUpgradeLevel = "module53.upgrade_level";
inline constexpr const char* kModule53TextLevelNow = "module53.level_now";
inline constexpr const char* kModule53TextLevelNext = "module53.level_next";
inline constexpr const char* kModule53TextLevelMax = "module53.level_max";
inline constexpr const char* kModule53TextStatA = "module53.stat_a";
inline constexpr const char* kModule53TextStatB = "module53.stat_b";
inline constexpr const char* kModule53TextStatC = "module53.stat_c";
inline constexpr const char* kModule53TextStage = "module53.stage";
inline constexpr const char* kModule53TextStageA = "module53.stage_a";
inline constexpr const char* kModule53TextStageB = "module53.stage_b";
inline constexpr const char* kModule53TextExtra = "module53.extra";
inline constexpr const char* kModule53TextNoExtra = "module53.no_extra";
inline constexpr const char* kModule53TextNoUpgrade = "module53.no_upgrade";
inline constexpr const char* kModule53TextUpgradeConfirm = "module53.upgrade_confirm";
inline constexpr const char* kModule53TextGainA = "module53.gain_a";
inline constexpr const char* kModule53TextGainB = "module53.gain_b";
inline constexpr const char* kModule53TextGainC = "module53.gain_c";
// Module53's member list cell.
inline constexpr const char* kModule53MemberFrameSprite = "dev_button_selected";
inline constexpr const char* kModule53MemberMarkerA = "dev_badge";
inline constexpr const char* kModule53MemberMarkerB = "dev_prompt_mark";
inline constexpr const char* kModule53MemberBadge = "dev_option";
inline constexpr const char* kModule53MemberBackground = "Module53MemberBack";
inline constexpr const char* kModule53MemberNameLabel = "Module53MemberName";
inline constexpr const char* kModule53MemberLevelLabel = "Module53MemberLevel";
inline constexpr const char* kModule53MemberHintLabel = "Module53MemberHint";
inline constexpr const char* kModule53KindValueSuffix = ".kind";
inline constexpr const char* kModule53TextMemberHint = "module53.member_hint";
inline constexpr const char* kModule53TextUnlockHint = "module53.unlock_hint";
// ---------------------------------------------------------------- item feature windows (Module57, Module58)
// Shared by the item windows: the sprites of their frame, the atlas they
// release, the help text key of a feature's node, the tip keys.
inline constexpr const char* kItemFeatureBackSprite = "dev_panel";
inline constexpr const char* kItemFeatureMarkSprite = "dev_arrow";
inline constexpr const char* kItemFeatureCellBackSprite = "dev_list_row";
inline constexpr const char* kItemFeatureAtlas = "itemfeature";
// The atlas the item windows' small buttons take their sprites from (the skin's shared one).
inline constexpr const char* kItemFeatureIconAtlas = "shared";
inline constexpr const char* kItemFeatureAtlasFolder = "atlas";
inline constexpr const char* kItemFeatureEffectFolder = "effect";
inline constexpr const char* kItemFeatureHelpKey = "help";
inline constexpr const char* kItemFeatureTextBuyMissing = "itemfeature.buy_missing";
inline constexpr const char* kItemFeatureTextBuyMissingButton = "itemfeature.buy_missing_button";
inline constexpr const char* kItemFeatureShortcutBarName = "ShortcutBar";
inline constexpr const char* kItemFeatureItemPanelName = "ItemListPanel";
inline constexpr int32_t kItemFeatureShortcutGroup = 7;
// Module57: registry, mediator and proxy names, its node of the Module62
// table with the cost keys, its texts, tip key, object names and effect.
inline constexpr const char* kModule57WindowName = "Module57Window";
inline constexpr const char* kModule57MediatorName = "Module57Mediator";
inline constexpr const char* kModule57ProxyName = "Module57Proxy";
inline constexpr const char* kModule57ConfigNode = "module57";
inline constexpr const char* kModule57CostItemKey = "costItem";
inline constexpr const char* kModule57CostCountPrefix = "cost";
inline constexpr const char* kModule57TextButton = "module57.button";
inline constexpr const char* kModule57TextConfirm = "module57.confirm";
inline constexpr const char* kModule57TipCoverShortfall = "module57.cover_shortfall";
inline constexpr const char* kModule57SlotFormat = "Slot{1}";
inline constexpr const char* kModule57RemoveFormat = "Remove{1}";
inline constexpr const char* kModule57RemoveSprite = "dev_close";
inline constexpr const char* kModule57DoneEffect = "fx_module57_done";
inline constexpr const char* kModule57PropertyFlag3Name = "4";
// Module58: registry, mediator and proxy names, the request body's keys,
// the socket settings of the Module62 table, the gem id prefix, its
// texts, object and sprite names.
inline constexpr const char* kModule58WindowName = "Module58Window";
inline constexpr const char* kModule58MediatorName = "Module58Mediator";
inline constexpr const char* kModule58ProxyName = "Module58Proxy";
inline constexpr const char* kModule58ItemIdKey = "itemId";
inline constexpr const char* kModule58ItemAKey = "itemA";
inline constexpr const char* kModule58ItemBKey = "itemB";
inline constexpr const char* kModule58OutGemIdKey = "outGemId";
inline constexpr const char* kModule58InGemIdKey = "inGemId";
inline constexpr const char* kModule58OperationKey = "operation";
inline constexpr const char* kModule58OutGemValueKey = "outGemValue";
inline constexpr const char* kModule58InGemValueKey = "inGemValue";
inline constexpr const char* kModule58SpecialSocketKey = "specialSocket";
inline constexpr const char* kModule58SocketingNode = "socketing";
inline constexpr const char* kModule58SocketLevels = "levels";
inline constexpr const char* kModule58SuffixUpgrade = ".upgrade";
inline constexpr const char* kModule58SuffixGrade = ".grade";
inline constexpr const char* kModule58SuffixLevel = ".level";
inline constexpr const char* kModule58GemIdPrefix = "2601";
inline constexpr const char* kModule58ReplyItemText = "itemId";
inline constexpr const char* kModule58TipItem = "100001";
inline constexpr const char* kModule58PageSeparator = "/";
inline constexpr const char* kModule58TextCaption = "module58.caption";
inline constexpr const char* kModule58TextSpecial = "module58.special";
inline constexpr const char* kModule58SocketPanelName = "SocketPanel";
inline constexpr const char* kModule58SocketCellPrefix = "Socket";
inline constexpr const char* kModule58GemGridName = "Module58Gems";
inline constexpr const char* kModule58GemIconName = "GemIcon";
inline constexpr const char* kModule58AddMarkName = "AddMark";
inline constexpr const char* kModule58HelpLabelName = "TipHelp";
inline constexpr const char* kModule58TipLabelName = "TipMaterials";
inline constexpr const char* kModule58UpperLeftArrow = "PageLeftUpper";
inline constexpr const char* kModule58UpperRightArrow = "PageRightUpper";
inline constexpr const char* kModule58LowerLeftArrow = "PageLeftLower";
inline constexpr const char* kModule58LowerRightArrow = "PageRightLower";
inline constexpr const char* kModule58ArrowSprite = "dev_arrow";
inline constexpr const char* kModule58AddSprite = "dev_prompt_mark";
inline constexpr const char* kModule58FrameSprite = "dev_option";
inline constexpr const char* kModule58SpecialFrameSprite = "dev_button_selected";
// ---------------------------------------------------------------- Module71
// Its window, proxy and mediator, the command ids of its five requests, the
// ids of its three replies without payload, and what its window, ranking
// list, rank board and invitation choose.
inline constexpr const char* kModule71WindowName = "Module71Window";
inline constexpr const char* kModule71ProxyName = "Module71Proxy";
inline constexpr const char* kModule71MediatorName = "Module71Mediator";
// The rank board of maps 30501 and 30502 (the HUD's map panels make it by
// this class name).
inline constexpr const char* kModule71RankBoardName = "Module71RankBoard";
inline constexpr int32_t kModule71ToggleActionCommand = 10401602;
inline constexpr int32_t kModule71InfoCommand = 10101603;
inline constexpr int32_t kModule71ListCommand = 10101604;
inline constexpr int32_t kModule71PaidActionCommand = 10101601;
inline constexpr int32_t kModule71AcceptInviteCommand = 10101605;
inline constexpr int32_t kModule71ActionDoneReplyId = 10107101;
inline constexpr int32_t kModule71InviteClosedReplyId = 10107102;
inline constexpr int32_t kModule71PrefabReplyId = 10107103;
inline constexpr const char* kModule71PrefabName = "module71board";
inline constexpr const char* kModule71AnimatorParameter = "state";
inline constexpr const char* kModule71ObjectName = "Module71Window";
inline constexpr const char* kModule71BundleFolder = "ui";
inline constexpr const char* kModule71BundleName = "module71";
inline constexpr const char* kModule71BundleFragment = "/module71_";
inline constexpr const char* kModule71PictureName = "module71bg";
inline constexpr const char* kModule71BackgroundName = "Background";
inline constexpr const char* kModule71InfoAName = "InfoA";
inline constexpr const char* kModule71InfoBName = "InfoB";
inline constexpr const char* kModule71HelpName = "Help";
inline constexpr const char* kModule71RankingName = "Ranking";
inline constexpr const char* kModule71OffName = "ToggleOff";
inline constexpr const char* kModule71OnName = "ToggleOn";
inline constexpr const char* kModule71ShopName = "Shop";
inline constexpr const char* kModule71HelpSprite = "m71_help";
inline constexpr const char* kModule71RankingSprite = "m71_ranking";
inline constexpr const char* kModule71OffSprite = "m71_toggle_off";
inline constexpr const char* kModule71OnSprite = "m71_toggle_on";
inline constexpr const char* kModule71ShopSprite = "m71_shop";
inline constexpr const char* kModule71CostIconName = "module71cost";
inline constexpr const char* kModule71CostSprite = "dev_icon_gem";
inline constexpr const char* kModule71TextCostNote = "module71.cost_note";
inline constexpr const char* kModule71HelpPrefix = "[ffffff]";
inline constexpr const char* kModule71HelpSuffix = "[-]";
inline constexpr int32_t kModule71CostItemId = 300601;
inline constexpr int32_t kModule71MinCurrency = 10;
// The Module72 window the shop button opens.
inline constexpr const char* kModule71ShopWindowName = "Module72Window";
// The ranking list window: object names and sprites.
inline constexpr const char* kModule71ListObjectName = "Module71PopupListWindow";
inline constexpr const char* kModule71ListHeaderName = "ListHeader";
inline constexpr const char* kModule71ListPlaceholder = "Label";
inline constexpr const char* kModule71ListPanelSprite = "dev_panel";
inline constexpr const char* kModule71ListHeaderSprite = "dev_title_bar";
inline constexpr const char* kModule71ListInnerSprite = "dev_menu_bg";
// The rank board: sprites, object names, the table it names rows from (the
// item table, by the entry's key) and the line's texts.
inline constexpr const char* kModule71BoardFrameSprite = "dev_window_frame";
inline constexpr const char* kModule71BoardDividerSprite = "dev_bar_bg";
inline constexpr const char* kModule71BoardHeaderName = "BoardHeader";
inline constexpr const char* kModule71BoardLine1Name = "BoardLine1";
inline constexpr const char* kModule71BoardLine2Name = "BoardLine2";
inline constexpr const char* kModule71BoardLine3Name = "BoardLine3";
inline constexpr const char* kModule71BoardEmptyName = "BoardEmpty";
inline constexpr const char* kModule71BoardTable = "item";
inline constexpr const char* kModule71BoardNameSuffix = ".name";
inline constexpr const char* kModule71BoardSeparator = "：";
inline constexpr const char* kModule71BoardClosing = "";
inline constexpr int32_t kModule71BoardMapA = 30501;
inline constexpr int32_t kModule71BoardMapB = 30502;
// The invitation: its actor's id and place, the model keys and guide texts
// by kind, the buttons and the guide window's marker child.
inline constexpr int64_t kModule71InviteActorId = 10000001;
inline constexpr const char* kModule71ModelKey1 = "module71guest1";
inline constexpr const char* kModule71ModelKey2 = "module71guest2";
inline constexpr const char* kModule71ModelKey3 = "module71guest3";
inline constexpr const char* kModule71GuideText1 = "guide.passage.module71a";
inline constexpr const char* kModule71GuideText2 = "guide.passage.module71b";
inline constexpr const char* kModule71GuideText3 = "guide.passage.module71c";
inline constexpr const char* kModule71AcceptName = "Accept";
inline constexpr const char* kModule71RefuseName = "Refuse";
inline constexpr const char* kModule71MarkerName = "Marker";
inline constexpr const char* kModule71InvitePanelName = "Module71InvitePanel";
inline constexpr int32_t kModule71InviteTargetA = 506040003;
inline constexpr int32_t kModule71InviteTargetB = 506040004;
inline constexpr int32_t kModule71InviteTargetC = 506040005;
// The model folder of the shown player.
inline constexpr const char* kModule71ModelFolder = "player";
// The notification of a change of the own character's map value (its body
// the new value), which closes Module71's window.
inline constexpr const char* kModule71OwnValueChangedNote = "MapChanged";
}  // namespace features::names

namespace features::names {
// ---------------------------------------------------------------- the panel set and its panels
// The panel-set window's registry name (also its game object's name), its
// mediator, the entry notification and the object names of its parts.
inline constexpr const char* kPanelSetWindowName = "PanelSetWindow";
inline constexpr const char* kPanelSetMediatorName = "PanelSetMediator";
inline constexpr const char* kPanelSetShowEntryNote = "PanelSetNotes.ShowPanelEntry";
inline constexpr const char* kPanelSetBackgroundName = "PanelSetBackground";
inline constexpr const char* kPanelSetBackgroundSprite = "dev_dialog_frame";
inline constexpr const char* kPanelSetDetailPanelName = "PanelSetDetail";
inline constexpr const char* kPanelSetInfoPanelName = "PanelSetInfo";
inline constexpr const char* kPanelSetPreviewPanelName = "PanelSetPreview";
inline constexpr const char* kPanelSetPackPanelName = "PanelSetPack";
inline constexpr const char* kPanelSetModelPanelName = "PanelSetModel";
inline constexpr const char* kPanelSetAnswerPanelName = "PanelSetAnswer";
inline constexpr int32_t kPanelSetWidth = 350;
inline constexpr int32_t kPanelSetStartHeight = 100;
inline constexpr int32_t kPanelSetDepth = 3410;
// Entry kinds and the item kinds that the manager routes apart.
inline constexpr int32_t kPanelSetKindDetail = 10001;
inline constexpr int32_t kPanelSetKindInfo = 10002;
inline constexpr int32_t kPanelSetKindPreview = 10003;
inline constexpr int32_t kPanelSetKindPack = 10004;
inline constexpr int32_t kPanelSetKindModel = 10005;
inline constexpr int32_t kPanelSetKindAnswer = 70001;
inline constexpr int32_t kPanelSetModelItemKind = 3002;
inline constexpr int32_t kPanelSetPackItemKind = 3003;
// The shared parts of the item panels.
inline constexpr const char* kPanelTitleBarSprite = "dev_title_bar";
inline constexpr const char* kPanelFrameSprite = "dev_list_row";
inline constexpr const char* kPanelSeparatorSprite = "dev_bar_bg";
inline constexpr const char* kPanelNarrowSeparatorSprite = "dev_bar_fill";
inline constexpr const char* kPanelIconSlotSprite = "dev_option";
inline constexpr const char* kPanelTitleBarName = "TitleBar";
inline constexpr const char* kPanelFrameName = "Frame";
inline constexpr const char* kPanelIconName = "ItemIcon";
inline constexpr const char* kPanelGradeSeparator = " ";
inline constexpr const char* kPanelGradeSuffix = " ";
inline constexpr const char* kPanelCaptionKey = "panelset.caption";
inline constexpr const char* kPanelLevelKey = "panelset.level";
inline constexpr const char* kPanelDetailColour = "ffffff";
inline constexpr const char* kPanelTextColour = "c8c8c8";
// The item model panel: the config key of its description value, its model
// path suffix and bundle folder, and its text keys.
inline constexpr const char* kPanelModelConfigKey = "modelText";
inline constexpr const char* kPanelModelAssetSuffix = ".modelAsset";
inline constexpr const char* kPanelModelFolder = "model";
inline constexpr const char* kPanelModelTextKey = "panelset.model_text";
inline constexpr const char* kPanelModelDetailKey = "panelset.model_detail";
inline constexpr const char* kPanelModelGradeKey = "panelset.model_grade";
inline constexpr const char* kPanelModelNoGradeKey = "panelset.model_no_grade";
inline constexpr const char* kPanelModelSeparator = " ";
// The equipment preview: its stat separator and line end, the kind text and
// the model-name prefix of the preview character.
inline constexpr const char* kPanelPreviewStatSeparator = " +";
inline constexpr const char* kPanelPreviewLineEnd = "\n";
inline constexpr const char* kPanelPreviewKindText = "preview";
inline constexpr const char* kPanelPreviewModelPrefix = "player_";
// The item pack panel's contents table, its path suffix and field texts.
inline constexpr const char* kPanelPackTable = "item";
inline constexpr const char* kPanelPackSuffix = ".contents";
inline constexpr const char* kPanelPackIdField = ".id";
inline constexpr const char* kPanelPackFirstField = ".amount";
inline constexpr const char* kPanelPackFourthField = ".state";
// The detail panels: object and sprite names, the star tier prefix, the
// arrows, and the texts of their sections.
inline constexpr const char* kDetailStarSprite = "dev_check_off";
inline constexpr const char* kDetailStarName = "Star";
inline constexpr const char* kDetailStarTierPrefix = "star_";
inline constexpr const char* kDetailClipName = "DetailClip";
inline constexpr const char* kDetailArrowDownName = "ArrowDown";
inline constexpr const char* kDetailArrowUpName = "ArrowUp";
inline constexpr const char* kDetailArrowDownSprite = "dev_arrow";
inline constexpr const char* kDetailArrowUpSprite = "dev_arrow_closed";
inline constexpr const char* kDetailGradeSeparator = " ";
inline constexpr const char* kDetailLineBreak = "\n";
inline constexpr const char* kDetailScoreOpen = "[ffd700]";
inline constexpr const char* kDetailScoreMiddle = " [ffffff]";
inline constexpr const char* kDetailScoreClose = "[-][-]";
inline constexpr const char* kDetailUpOpen = "[-] [00ff00]+";
inline constexpr const char* kDetailUpClose = "[-]";
inline constexpr const char* kDetailDownOpen = "[-] [ff0000]-";
inline constexpr const char* kDetailDownClose = "[-]";
inline constexpr const char* kDetailStatNameColour = "ffe27a";
inline constexpr const char* kDetailNameValueSeparator = ": ";
inline constexpr const char* kDetailValueSeparator = " ";
inline constexpr const char* kDetailRangeSeparator = "-";
inline constexpr const char* kDetailRangeOpen = " (";
inline constexpr const char* kDetailRangeClose = ")";
inline constexpr const char* kDetailSetNameSuffix = " ";
inline constexpr const char* kDetailBonusPrefix = " +";
inline constexpr const char* kDetailBonusColour = "00ff00";
inline constexpr const char* kDetailStatLinePrefix = "[ffe27a]";
inline constexpr const char* kDetailStatValuePrefix = ": [-]";
inline constexpr const char* kDetailStatLineSuffix = "\n";
// Module62's table paths the detail texts read: the range of an extra stat,
// and the enhancement bonus rows (their part, the values of a key per level).
inline constexpr const char* kDetailRangePrefix = "statRanges.";
inline constexpr const char* kDetailBonusRoot = "enhance";
inline constexpr const char* kDetailBonusRows = "rows";
inline constexpr const char* kDetailBonusRowPrefix = "rows.";
inline constexpr const char* kDetailBonusPartSuffix = ".part";
inline constexpr const char* kDetailBonusLevelSeparator = ".";
inline constexpr const char* kDetailBonusFirstSuffix = ".a";
inline constexpr const char* kDetailBonusSecondSuffix = ".b";
// The answer panel: config table 4's keys of a record (the table id and a
// suffix), the group names, its text keys, sprites, item and tip.
inline constexpr const char* kAnswerGroupSuffix = ".group";
inline constexpr const char* kAnswerListSuffix = ".list";
inline constexpr const char* kAnswerNameSuffix = ".nameSuffix";
inline constexpr const char* kAnswerFirstListSuffix = ".args1";
inline constexpr const char* kAnswerSecondListSuffix = ".args2";
inline constexpr const char* kAnswerFormatSuffix = ".format";
inline constexpr const char* kAnswerGroupPrefix = "answerGroup";
inline constexpr const char* kAnswerTextKey = "panelset.answer_text";
inline constexpr const char* kAnswerLeadKey = "panelset.answer_lead";
inline constexpr const char* kAnswerFurtherKeyA = "panelset.answer_more_a";
inline constexpr const char* kAnswerFurtherKeyB = "panelset.answer_more_b";
inline constexpr const char* kAnswerAcceptSprite = "panelset.accept";
inline constexpr const char* kAnswerDeclineSprite = "panelset.decline";
inline constexpr const char* kAnswerAcceptText = "panelset.accept_confirm";
inline constexpr const char* kAnswerDeclineText = "panelset.decline_confirm";
inline constexpr const char* kAnswerItemKey = "100001";
inline constexpr const char* kAnswerTipKey = "panelset.answer_tip";
inline constexpr const char* kAnswerTipText = "panelset.answer_tip_text";
// Module53's answer request (its command sends the Msg0845 body).
inline constexpr const char* kModule53AnswerNote = "Module53Notes.RequestMsg0845";
// The chat link notification.
inline constexpr const char* kChatSendLinkNote = "ChatNote.ShareItem";

// ---------------------------------------------------------------- Module74
inline constexpr const char* kModule74WindowName = "Module74Window";
inline constexpr const char* kModule74ProxyName = "Module74Proxy";
inline constexpr const char* kModule74MediatorName = "Module74Mediator";
inline constexpr const char* kModule74NoteRequestInfo = "Module74RequestInfo";
inline constexpr const char* kModule74NoteRequestAction = "Module74RequestAction";
inline constexpr const char* kModule74NoteInfoReceived = "Module74InfoReceived";
inline constexpr int32_t kModule74InfoCommand = 11402301;
inline constexpr int32_t kModule74ActionCommand = 11402302;
// The action's answer comes without a body under the action's id.
inline constexpr int32_t kModule74ActionReplyId = 11402302;
// The window's bundle (its atlas), folder and the text its mapped path
// loses; the effect model's bundle, folder, object and child names; the
// effect texture's prefix and suffix; the scene object the model goes under.
inline constexpr const char* kModule74Bundle = "module74";
inline constexpr const char* kModule74BundleFolder = "ui";
inline constexpr const char* kModule74RemovedPathText = "?";
inline constexpr const char* kModule74ModelName = "module74_effect";
inline constexpr const char* kModule74ModelFolder = "effect";
inline constexpr const char* kModule74ModelChildA = "EffectA";
inline constexpr const char* kModule74ModelChildB = "EffectB";
inline constexpr const char* kModule74TexturePrefix = "module74_effect_";
inline constexpr const char* kModule74TextureSuffix = ".png";
// Sprites: of the window's atlas (backdrop, seals, markers), of the shared
// atlases (the cards).
inline constexpr const char* kModule74BackdropSprite = "m74_backdrop";
inline constexpr const char* kModule74SealSprite = "m74_seal";
inline constexpr const char* kModule74SealPendingSprite = "m74_seal_pending";
inline constexpr const char* kModule74MarkerSprite = "m74_marker";
inline constexpr const char* kModule74MarkerLitSprite = "m74_marker_lit";
inline constexpr const char* kModule74CardSprite = "dev_panel";
// Text keys and fixed formats.
inline constexpr int32_t kModule74TitleTextId = 110453;
inline constexpr const char* kModule74TextGroupNames = "module74.groups";
inline constexpr const char* kModule74TextNextTitle = "module74.next_title";
inline constexpr const char* kModule74TextValues = "module74.values";
inline constexpr const char* kModule74TextNoNext = "module74.no_next";
inline constexpr const char* kModule74TextCostThousands = "module74.cost_thousands";
inline constexpr const char* kModule74TextCost = "module74.cost";
inline constexpr const char* kModule74TextCount = "module74.count";
inline constexpr const char* kModule74TextLinkA = "module74.link_a";
inline constexpr const char* kModule74TextLinkB = "module74.link_b";
inline constexpr const char* kModule74TextHelp = "module74.help";
inline constexpr const char* kModule74TextActionNormal = "module74.action";
inline constexpr const char* kModule74TextActionPending = "module74.action_pending";
inline constexpr const char* kModule74IncrementFormat = " [00ff00]+{0}[-]";
inline constexpr const char* kModule74CostPrefix = "[ffd700]";
inline constexpr const char* kModule74CountPrefix = "[ffffff]";
inline constexpr const char* kModule74ShortSuffix = "[ff0000]{0}[-][-]";
inline constexpr const char* kModule74EnoughSuffix = "[00ff00]{0}[-][-]";
inline constexpr const char* kModule74FlipMethod = "FlipStep";
// ---------------------------------------------------------------- Module75
// Registry, proxy and mediator names; the notifications of its command, of
// its proxy and lists and of its list cells; the add-to-list body's keys.
inline constexpr const char* kModule75WindowName = "Module75Window";
inline constexpr const char* kModule75ProxyName = "Module75Proxy";
inline constexpr const char* kModule75MediatorName = "Module75Mediator";
inline constexpr const char* kModule75QueryList1Note = "Module75QueryList1";
inline constexpr const char* kModule75QueryList6Note = "Module75QueryList6";
inline constexpr const char* kModule75QueryList3Note = "Module75QueryList3";
inline constexpr const char* kModule75QueryList5Note = "Module75QueryList5";
inline constexpr const char* kModule75QueryStatusNote = "Module75QueryStatus";
inline constexpr const char* kModule75RemoveFromList1Note = "Module75RemoveFromList1";
inline constexpr const char* kModule75AddToListNote = "Module75AddToList";
inline constexpr const char* kModule75SearchByNameNote = "Module75SearchByName";
inline constexpr const char* kModule75RemoveFromList3Note = "Module75RemoveFromList3";
inline constexpr const char* kModule75Send0299Note = "Module75Send0299";
inline constexpr const char* kModule75Send0295Note = "Module75Send0295";
inline constexpr const char* kModule75QueryTargetCostNote = "Module75QueryTargetCost";
inline constexpr const char* kModule75Send0880Note = "Module75Send0880";
inline constexpr const char* kModule75Send0880ZeroNote = "Module75Send0880Zero";
inline constexpr const char* kModule75Send0882Note = "Module75Send0882";
inline constexpr const char* kModule75List1ChangedNote = "Module75List1Changed";
inline constexpr const char* kModule75List3ChangedNote = "Module75List3Changed";
inline constexpr const char* kModule75List5ChangedNote = "Module75List5Changed";
inline constexpr const char* kModule75List6ChangedNote = "Module75List6Changed";
inline constexpr const char* kModule75List1ShrunkNote = "Module75List1Shrunk";
inline constexpr const char* kModule75List3ShrunkNote = "Module75List3Shrunk";
inline constexpr const char* kModule75ListSpareShrunkNote = "Module75ListSpareShrunk";
inline constexpr const char* kModule75SearchRefreshNote = "Module75SearchRefresh";
inline constexpr const char* kModule75RecordDetailNote = "Module75RecordDetail";
inline constexpr const char* kModule75RecordTappedNote = "Module75RecordTapped";
inline constexpr const char* kModule75StatusChangedNote = "Module75StatusChanged";
inline constexpr const char* kPlayerRecordArrivedNote = "PlayerRecordArrived";
inline constexpr const char* kPlayerListArrivedNote = "PlayerListArrived";
inline constexpr const char* kModule75IdsKey = "ids";
inline constexpr const char* kModule75KindKey = "kind";
// The status request, and the reply without a body that acknowledges a
// remove request.
inline constexpr int32_t kModule75StatusCommand = 10100154;
inline constexpr int32_t kModule75RemoveAckReplyId = 10107501;
// Notices and questions: ids already listed and the own id, the move into
// list 1, the suffix of the server's notice, the target action's texts and
// its shortfall tip.
inline constexpr int32_t kModule75AlreadyListedText = 107499;
inline constexpr int32_t kModule75OwnIdText = 107500;
inline constexpr const char* kModule75TextMoved = "module75.moved";
inline constexpr const char* kModule75TextNoticeSuffix = "module75.notice_suffix";
inline constexpr const char* kModule75TextTargetNone = "module75.target_none";
inline constexpr const char* kModule75TextTargetConfirm = "module75.target_confirm";
inline constexpr const char* kModule75TextShortfall = "module75.shortfall";
inline constexpr const char* kModule75TextShortfallUnit = "module75.shortfall_unit";
inline constexpr const char* kModule75TipTarget = "module75.target";
// The shared selection marker's sprite.
inline constexpr const char* kModule75MarkerSprite = "dev_button_selected";
// The window's parts: object names, the badge's sprite.
inline constexpr const char* kModule75ShortcutBarName = "Module75ShortcutBar";
inline constexpr const char* kModule75PopupName = "Module75RecordPopup";
inline constexpr const char* kModule75BadgeName = "Module75Badge";
inline constexpr const char* kModule75BadgeSprite = "dev_badge";
// The pages: their object names, the list and frame, the hint, page 0's
// status lines, buttons and badge, with their texts (the formats take {1},
// {2}).
inline constexpr const char* kModule75Page0Name = "Module75Page0";
inline constexpr const char* kModule75Page1Name = "Module75Page1";
inline constexpr const char* kModule75Page2Name = "Module75Page2";
inline constexpr const char* kModule75Page3Name = "Module75Page3";
inline constexpr const char* kModule75PageSpareName = "Module75PageSpare";
inline constexpr const char* kModule75ListName = "Module75List";
inline constexpr const char* kModule75FrameName = "Module75Frame";
inline constexpr const char* kModule75FrameSprite = "dev_panel";
inline constexpr const char* kModule75HintName = "Module75Hint";
inline constexpr const char* kModule75StatusLine1Name = "Module75Status1";
inline constexpr const char* kModule75StatusLine2Name = "Module75Status2";
inline constexpr const char* kModule75StatusLine3Name = "Module75Status3";
inline constexpr const char* kModule75StatusLine4Name = "Module75Status4";
inline constexpr const char* kModule75ButtonAName = "Module75ButtonA";
inline constexpr const char* kModule75ButtonBName = "Module75ButtonB";
inline constexpr const char* kModule75BadgeLabelName = "Module75BadgeLabel";
inline constexpr const char* kModule75BadgeIconName = "Module75BadgeIcon";
inline constexpr const char* kModule75TextStatus1 = "module75.status1";
inline constexpr const char* kModule75TextStatus2 = "module75.status2";
inline constexpr const char* kModule75TextStatus3 = "module75.status3";
inline constexpr const char* kModule75TextStatus4 = "module75.status4";
inline constexpr const char* kModule75TextButtonA = "module75.button_a";
inline constexpr const char* kModule75TextButtonB = "module75.button_b";
// The list cell: sprites (background, selected, portrait and its name
// pieces), the images of its icons (bundle, folder, names), object
// names, the value's first text, the callbacks' names, the place texts
// (the map table's name under "<map id>.name"), the distance texts and
// Module95's profile window.
inline constexpr const char* kModule75CellSprite = "dev_list_row";
inline constexpr const char* kModule75CellSelectedSprite = "dev_option";
inline constexpr const char* kModule75PortraitSprite = "dev_job_1";
inline constexpr const char* kModule75PortraitPrefix = "dev_job_";
inline constexpr const char* kModule75PortraitSuffix = "";
inline constexpr const char* kModule75ImageBundle = "module75";
inline constexpr const char* kModule75ImageFolder = "ui";
inline constexpr const char* kModule75HelpImage = "help";
inline constexpr const char* kModule75ProfileImage = "profile";
inline constexpr const char* kModule75ActionImage = "action";
inline constexpr const char* kModule75CellBackgroundName = "Module75CellBackground";
inline constexpr const char* kModule75PortraitName = "Module75Portrait";
inline constexpr const char* kModule75CellNameName = "Module75CellName";
inline constexpr const char* kModule75CellLevelName = "Module75CellLevel";
inline constexpr const char* kModule75CellInfoName = "Module75CellInfo";
inline constexpr const char* kModule75CellHelpName = "Module75CellHelp";
inline constexpr const char* kModule75CellValueName = "Module75CellValue";
inline constexpr const char* kModule75CellProfileName = "Module75CellProfile";
inline constexpr const char* kModule75CellActionName = "Module75CellAction";
inline constexpr const char* kModule75CheckBoxName = "Module75CheckBox";
inline constexpr const char* kModule75ValuePlaceholder = "0";
inline constexpr const char* kModule75HelpMethod = "ShowHelp";
inline constexpr const char* kModule75ProfileMethod = "OnProfileButton";
inline constexpr const char* kModule75PlaceTable = "map";
inline constexpr const char* kModule75PlaceSuffix = ".name";
inline constexpr const char* kModule75TextPlacePrefix = "module75.place_prefix";
inline constexpr const char* kModule75TextNear = "module75.near";
inline constexpr const char* kModule75TextDistance = "module75.distance";
inline constexpr const char* kModule75ProfileWindowName = "Module95TargetWindow";
// ---------------------------------------------------------------- Module86 (the timed reward ladder)
inline constexpr const char* kModule86ProxyName = "Module86Proxy";
inline constexpr const char* kModule86MediatorName = "Module86Mediator";
inline constexpr const char* kModule86WindowName = "Module86Window";
inline constexpr int32_t kModule86StateCommand = 11401302;
inline constexpr int32_t kModule86ClaimCommand = 11401301;
inline constexpr int32_t kModule86ClaimReplyId = 11401303;
inline constexpr const char* kModule86StateRequestNote = "Module86Note.StateRequest";
inline constexpr const char* kModule86ClaimRequestNote = "Module86Note.ClaimRequest";
inline constexpr const char* kModule86StateNote = "Module86Note.State";
inline constexpr const char* kModule86TimeNote = "Module86Note.Time";
inline constexpr const char* kModule86ClaimedNote = "Module86Note.Claimed";
inline constexpr const char* kModule86TableName = "module86";
inline constexpr const char* kModule86ItemsKey = "items";
inline constexpr const char* kModule86PicturesKey = "pictures";
inline constexpr const char* kModule86EntryIdSuffix = ".id";
inline constexpr const char* kModule86EntryCountSuffix = ".count";
inline constexpr const char* kModule86EntryExtraSuffix = ".extra";
inline constexpr const char* kModule86CountdownMethod = "CountdownTick";
inline constexpr const char* kModule86BackASprite = "dev_window_frame";
inline constexpr const char* kModule86BackBSprite = "dev_panel";
inline constexpr const char* kModule86BackCSprite = "dev_bar_bg";
inline constexpr const char* kModule86ArrowSprite = "dev_arrow";
inline constexpr const char* kModule86ArrowPressedSprite = "dev_arrow";
inline constexpr const char* kModule86CellName = "Module86Arrow";
inline constexpr const char* kModule86StateLabelName = "Module86StateLabel";
inline constexpr const char* kModule86ClaimButtonName = "Module86ClaimButton";
inline constexpr const char* kModule86RewardCellName = "Module86RewardCell";
inline constexpr const char* kModule86ButtonTextKey = "module86.claim";
inline constexpr const char* kModule86ButtonWidgetText = "Module86Claim";
inline constexpr const char* kModule86PictureFolder = "ui";
inline constexpr const char* kModule86PictureSuffix = "";
// ---------------------------------------------------------------- Module87 (the ring draw) and its popups
inline constexpr const char* kModule87ProxyName = "Module87Proxy";
inline constexpr const char* kModule87MediatorName = "Module87Mediator";
inline constexpr const char* kModule87WindowName = "Module87Window";
inline constexpr const char* kModule87InfoWindowName = "Module87SecondWindow";
inline constexpr int32_t kModule87OpenCommand = 10100703;
inline constexpr int32_t kModule87CloseCommand = 10100704;
// The two replies the ring draw takes and leaves without effect.
inline constexpr int32_t kModule87IgnoredReplyA = 10100705;
inline constexpr int32_t kModule87IgnoredReplyB = 10100706;
inline constexpr const char* kModule87StateRequestNote = "Module87Note.StateRequest";
inline constexpr const char* kModule87DrawRequestNote = "Module87Note.DrawRequest";
inline constexpr const char* kModule87ResultShownNote = "Module87Note.ResultShown";
inline constexpr const char* kModule87OpenRequestNote = "Module87Note.OpenRequest";
inline constexpr const char* kModule87CloseRequestNote = "Module87Note.CloseRequest";
inline constexpr const char* kModule87BatchDrawRequestNote = "Module87Note.BatchDrawRequest";
inline constexpr const char* kModule87StateChangedNote = "Module87Note.StateChanged";
inline constexpr const char* kModule87DrawResultNote = "Module87Note.DrawResult";
inline constexpr const char* kModule87BatchResultNote = "Module87Note.BatchResult";
inline constexpr const char* kModule87UnusedNote = "Module87Note.Unused";
inline constexpr const char* kModule87RecordsNote = "Module87Note.Records";
inline constexpr const char* kModule87RecordsRequestNote = "Module87Note.RecordsRequest";
inline constexpr const char* kModule87TextPrizeNotice = "module87.prize_notice";
inline constexpr const char* kModule87TextHeader = "module87.header";
inline constexpr const char* kModule87TextFree = "module87.free";
inline constexpr const char* kModule87TextFreePrice = "module87.free_price";
inline constexpr const char* kModule87TextWait = "module87.wait";
inline constexpr const char* kModule87TextCooldown = "module87.cooldown";
inline constexpr const char* kModule87TextPrice = "module87.price";
inline constexpr const char* kModule87TextInfo7 = "module87.info7";
inline constexpr const char* kModule87TextInfo7None = "module87.info7_none";
inline constexpr const char* kModule87TextInfo8 = "module87.info8";
inline constexpr const char* kModule87TextInfo9 = "module87.info9";
inline constexpr const char* kModule87TextInfo10 = "module87.info10";
inline constexpr const char* kModule87TextTitle = "module87.title";
inline constexpr const char* kModule87TextLabel2 = "module87.label2";
inline constexpr const char* kModule87TextHint = "module87.hint";
inline constexpr const char* kModule87TextLabel4 = "module87.label4";
inline constexpr const char* kModule87TextSingle = "module87.single";
inline constexpr const char* kModule87CostFormat = "{1}";
inline constexpr const char* kModule87CellPrefix = "Module87Cell";
inline constexpr const char* kModule87ClockDigitPrefix = "num_yellow_";
inline constexpr const char* kModule87ClockColon = "num_yellow_colon";
inline constexpr const char* kModule87BigDigitPrefix = "num_yellow_";
inline constexpr const char* kModule87FrameSprite = "dev_window_frame";
inline constexpr const char* kModule87InnerSprite = "dev_panel";
inline constexpr const char* kModule87LineSprite = "dev_bar_bg";
inline constexpr const char* kModule87RulesKeyA = "module87.rules_a";
inline constexpr const char* kModule87RulesKeyB = "module87.rules_b";
inline constexpr const char* kModule87ShortfallWindow = "Module21PayWindow";
inline constexpr const char* kModule87StepMethod = "AnimationStep";
inline constexpr const char* kModule87ModelFolder = "model";
inline constexpr const char* kModule87BoardModelA = "tree";
inline constexpr const char* kModule87BoardModelB = "character";
inline constexpr const char* kModule87SceneModel = "sparkle";
inline constexpr const char* kModule87HighlightModel = "sparkle";
inline constexpr const char* kModule87PawnModel = "sword";
inline constexpr const char* kModule87BoardClip = "idle";
inline constexpr const char* kModule87HighlightName = "Module87Highlight";
inline constexpr const char* kModule87PawnName = "Module87Pawn";
inline constexpr const char* kModule87RecordsName = "Module87Records";
inline constexpr const char* kModule87KindKey = "kind";
inline constexpr const char* kModule87PageKey = "page";
// Record list rows and the twelve-slot draw.
inline constexpr const char* kPlainListRowSprite = "dev_list_row";
inline constexpr const char* kPlainListSelectedSprite = "dev_option";
inline constexpr const char* kSlotDrawMediatorName = "SlotDrawMediator";
inline constexpr const char* kSlotDrawListNote = "SlotDraw.List";
inline constexpr const char* kSlotDrawResultNote = "SlotDraw.Result";
inline constexpr const char* kSlotDrawPrizeNote = "SlotDraw.Prize";
inline constexpr const char* kSlotDrawDoneNote = "SlotDraw.Done";
inline constexpr const char* kSlotDrawSeparator = " x";
inline constexpr const char* kSlotDrawWindowName = "SlotDrawWindow";
inline constexpr const char* kSlotDrawBackgroundSprite = "dev_window_frame";
inline constexpr const char* kSlotDrawFrameSprite = "dev_panel";
inline constexpr const char* kSlotDrawSlotPrefix = "SlotDrawSlot";
inline constexpr const char* kSlotDrawContainerName = "SlotDrawSlots";
inline constexpr const char* kSlotDrawHighlightAsset = "ui_button_highlight";
inline constexpr const char* kSlotDrawHighlightName = "SlotDrawHighlight";
inline constexpr const char* kSlotDrawEffectAsset = "item_glow";
inline constexpr const char* kSlotDrawEffectFolder = "effect";
inline constexpr const char* kSlotDrawEffectPrefix = "SlotDrawEffect";
inline constexpr const char* kSlotDrawMarkerEffectName = "SlotDrawMarkerEffect";
inline constexpr const char* kSlotDrawPrizeMarkerName = "SlotDrawPrize";
// The guide action popup.
inline constexpr const char* kGuideActionWindowName = "ModelViewerWindow";
inline constexpr const char* kGuideActionChoiceNote = "GuideAction.Choice";
inline constexpr const char* kGuideActionBackground = "guide_action_back";
inline constexpr const char* kGuideActionPicturePrefix = "guide_action_";
inline constexpr const char* kGuideActionPictureSuffix = "_picture";
inline constexpr const char* kGuideActionSecondPicture = "guide_action_1001_extra";
inline constexpr const char* kGuideActionCloseSprite = "dev_close";
inline constexpr const char* kGuideActionIconFolder = "icon";
inline constexpr const char* kGuideActionIconSuffix = "_icon";
inline constexpr const char* kGuideActionItemKey = "100301";
inline constexpr const char* kGuideActionItemFieldA = "name";
inline constexpr const char* kGuideActionItemFieldB = "summary";
inline constexpr const char* kGuideActionItemSeparator = "：";
inline constexpr const char* kGuideActionModelKeySuffix = ".guidemodel";
inline constexpr const char* kGuideActionModelFolder = "model";
// The character showcase of a scene.
inline constexpr const char* kCharacterShowcaseModeText = "showcase_preview";
inline constexpr const char* kShowcaseSwitchedObjectName = "ShowcaseCamera";
inline constexpr const char* kShowcaseTargetName = "ShowcaseTarget";
inline constexpr const char* kShowcaseSecondObjectName = "ShowcaseTargetCover";
inline constexpr const char* kShowcaseStageName = "ShowcaseStage";
inline constexpr const char* kShowcaseHiddenObjectName = "MainInterfacePanel";
inline constexpr const char* kShowcaseHolderName = "ShowcaseHolder";
inline constexpr const char* kShowcaseKind1ObjectName = "ShowcaseLightA";
inline constexpr const char* kShowcaseKind2ObjectName = "ShowcaseLightB";
inline constexpr const char* kModelShowAnchorName = "ModelShowAnchor";
inline constexpr const char* kModelShowSkipName = "ModelShowSkip";
inline constexpr const char* kModelShowSkipSprite = "dev_close";
inline constexpr const char* kShowcasePartFolder = "model";
inline constexpr const char* kShowcasePartA1 = "sword";
inline constexpr const char* kShowcasePartA2 = "sparkle";
inline constexpr const char* kShowcasePartA3 = "tree";
inline constexpr const char* kShowcasePartB1 = "mount";
inline constexpr const char* kShowcasePartB2 = "sparkle";
inline constexpr const char* kShowcasePartB3 = "ground";
// The reward list popup.
inline constexpr const char* kRewardListFrameSprite = "dev_dialog_frame";
inline constexpr const char* kRewardListInnerSprite = "dev_panel";
inline constexpr const char* kRewardListDimSprite = "dev_backdrop";
inline constexpr const char* kRewardListLayoutMethod = "Layout";
// ---------------------------------------------------------------- Module90 (one event) and the countdown list
inline constexpr const char* kModule90ProxyName = "Module90Proxy";
inline constexpr const char* kModule90MediatorName = "Module90Mediator";
inline constexpr const char* kModule90WindowName = "Module90Window";
inline constexpr const char* kModule90RequestNote = "Module90Note.Request";
inline constexpr const char* kModule90InfoReadyNote = "Module90Note.InfoReady";
inline constexpr const char* kModule90UnusedNote = "Module90Note.Unused";
inline constexpr const char* kModule90Picture = "module90_back";
inline constexpr const char* kModule90CloseName = "CloseButton";
inline constexpr const char* kModule90CloseSprite = "dev_close";
inline constexpr const char* kModule90ActionName = "Module90Action";
inline constexpr const char* kModule90ActionStyle = "button";
inline constexpr const char* kModule90DateName = "Module90Date";
inline constexpr const char* kModule90DescriptionName = "Module90Description";
inline constexpr const char* kModule90CountName = "Module90Count";
inline constexpr const char* kModule90Placeholder = "--";
inline constexpr const char* kModule90UnitSprite = "num_yellow_unit";
inline constexpr const char* kModule90DigitPattern = "num_yellow_{0}";
inline constexpr const char* kModule90DateSeparator = ":";
inline constexpr const char* kModule90TargetWindow = "Module21PayWindow";
inline constexpr const char* kModule90TextClosed = "module90.closed";
inline constexpr const char* kCountdownListWindowName = "CountdownListWindow";
inline constexpr const char* kCountdownListMediatorName = "Feature58Mediator";
inline constexpr const char* kCountdownListFolder = "countdownlist";
inline constexpr const char* kCountdownListHeaderImage = "header";
inline constexpr const char* kCountdownListOverlayImage = "header_title";
inline constexpr const char* kCountdownListBodyImage = "body";
inline constexpr const char* kCountdownListButtonImage = "button";
inline constexpr const char* kCountdownListCellImage = "cell";
inline constexpr const char* kCountdownListBarSprite = "dev_bar_fill";
inline constexpr const char* kCountdownListCounterSprite = "dev_icon_gold";
inline constexpr const char* kCountdownListGridName = "CountdownListGrid";
inline constexpr const char* kCountdownListDotRowName = "CountdownListDots";
inline constexpr const char* kCountdownListDotPrefix = "CountdownListDot";
inline constexpr const char* kCountdownListOpenName = "CountdownListOpen";
inline constexpr const char* kCountdownListTickMethod = "Tick";
inline constexpr const char* kCountdownListShowMethod = "Show";
inline constexpr const char* kCountdownListOpenedNote = "CountdownList.Opened";
inline constexpr const char* kCountdownListTargetWindow = "Module21PayWindow";
inline constexpr const char* kCountdownListTextCounter = "countdown_list.counter";
inline constexpr const char* kCountdownListTextRemaining = "countdown_list.remaining";
inline constexpr const char* kCountdownListTextFooter = "countdown_list.footer";
inline constexpr const char* kCountdownListTextClosed = "countdown_list.closed";
inline constexpr const char* kCountdownListTextValueA = "countdown_list.value_a";
inline constexpr const char* kCountdownListTextValueB = "countdown_list.value_b";
inline constexpr const char* kCountdownListTextValueC = "countdown_list.value_c";

// ---------------------------------------------------------------- Module89, the ranking board
// Registry, proxy and mediator names; the module name names the window
// object, its image bundle and the shortcut bar's target.
inline constexpr const char* kModule89WindowName = "Module89Window";
inline constexpr const char* kModule89ProxyName = "Module89Proxy";
inline constexpr const char* kModule89MediatorName = "Module89Mediator";
inline constexpr const char* kModule89ModuleName = "Module89";
// The notifications: list and details requests, list ready, plain list
// ready (list kinds 10001 and 10002), details ready.
inline constexpr const char* kModule89RequestListNote = "Module89Note.RequestList";
inline constexpr const char* kModule89RequestDetailsNote = "Module89Note.RequestDetails";
inline constexpr const char* kModule89ListReadyNote = "Module89Note.ListReady";
inline constexpr const char* kModule89PlainListReadyNote = "Module89Note.PlainListReady";
inline constexpr const char* kModule89DetailsReadyNote = "Module89Note.DetailsReady";
// The body keys of the list request and the list-ready bodies.
inline constexpr const char* kModule89KindKey = "kind";
inline constexpr const char* kModule89PageKey = "page";
inline constexpr const char* kModule89ReplyFlagKey = "flag";
inline constexpr const char* kModule89OwnRowKey = "own";
inline constexpr const char* kModule89RowsKey = "rows";
// The tab item keys (kind and image name).
inline constexpr const char* kModule89TabKindKey = "tabKind";
inline constexpr const char* kModule89TabImageKey = "tabImage";
// The configuration table: the tab list, per kind its tab image, header
// text and display type, the grade names (thresholds and names per leading
// digit), the kind-5 names table and the list-kind-4 name suffix.
inline constexpr const char* kModule89ConfigTable = "module89";
inline constexpr const char* kModule89TabsKey = "tabs";
inline constexpr const char* kModule89TabImageSuffix = ".tab";
inline constexpr const char* kModule89HeaderSuffix = ".header";
inline constexpr const char* kModule89DisplaySuffix = ".display";
inline constexpr const char* kModule89DisplayPlayer = "player";
inline constexpr const char* kModule89DisplayModel = "model";
inline constexpr const char* kModule89GradeKey = "grade";
inline constexpr const char* kModule89GradeThresholdsKey = "thresholds";
inline constexpr const char* kModule89Kind5Table = "module89names";
inline constexpr const char* kModule89Kind5Suffix = ".name";
inline constexpr const char* kModule89Kind4Suffix = ".name";
// Texts: the header's first text, no data, the own row's ranked and
// not-ranked texts, the view button's caption, the highlight markup, the
// stage's failure notice.
inline constexpr const char* kModule89TextHeader = "module89.header";
inline constexpr const char* kModule89TextNoData = "module89.no_data";
inline constexpr const char* kModule89TextRanked = "module89.ranked";
inline constexpr const char* kModule89TextNotRanked = "module89.not_ranked";
inline constexpr const char* kModule89TextViewButton = "module89.view";
inline constexpr const char* kModule89TextHighlightPrefix = "module89.highlight_prefix";
inline constexpr const char* kModule89TextHighlightSuffix = "module89.highlight_suffix";
inline constexpr const char* kModule89TextModelFailed = "module89.model_failed";
// Images and sprites.
inline constexpr const char* kModule89ImageFolder = "ui";
inline constexpr const char* kModule89TabHighlightImage = "m89_tab_highlight";
inline constexpr const char* kModule89ViewImage = "m89_view";
inline constexpr const char* kModule89FriendImage = "m89_friend";
inline constexpr const char* kModule89DividerImage = "m89_divider";
inline constexpr const char* kModule89PanelSprite = "dev_panel";
inline constexpr const char* kModule89FrameSprite = "dev_window_frame";
inline constexpr const char* kModule89HeaderSprite = "dev_title_bar";
inline constexpr const char* kModule89HighlightSprite = "dev_option";
inline constexpr const char* kModule89ButtonSprite = "button";
// Object names.
inline constexpr const char* kModule89ShortcutBarName = "Module89ShortcutBar";
inline constexpr const char* kModule89ListName = "Module89RankList";
inline constexpr const char* kModule89TabListName = "Module89TabList";
inline constexpr const char* kModule89StageName = "Module89Stage";
inline constexpr const char* kModule89MarkerName = "Module89Marker";
// Delayed calls.
inline constexpr const char* kModule89BuildTabsMethod = "BuildTabs";
inline constexpr const char* kModule89RefreshMethod = "Refresh";
// The model stage: four special models, four effects and their points,
// the title bundles, the model key's configuration prefix and suffix.
inline constexpr const char* kModule89Model1 = "m89_model_1";
inline constexpr const char* kModule89Model2 = "m89_model_2";
inline constexpr const char* kModule89Model3 = "m89_model_3";
inline constexpr const char* kModule89Model4 = "m89_model_4";
inline constexpr const char* kModule89Effect1 = "m89_effect_1";
inline constexpr const char* kModule89Effect2 = "m89_effect_2";
inline constexpr const char* kModule89Effect3 = "m89_effect_3";
inline constexpr const char* kModule89Effect4 = "m89_effect_4";
inline constexpr const char* kModule89Point1 = "point1";
inline constexpr const char* kModule89Point2 = "point2";
inline constexpr const char* kModule89TitlePrefix = "title_";
inline constexpr const char* kModule89TitleLookupPrefix = "Module89Title/";
inline constexpr const char* kModule89TitleFolder = "title";
inline constexpr const char* kModule89EffectFolder = "effect";
inline constexpr const char* kModule89ModelKeyPrefix = "cfg";
inline constexpr const char* kModule89ModelKeySuffix = ".model";
// Other modules' windows the board opens.
inline constexpr const char* kModule89Module95WindowName = "Module95Window";

// ---------------------------------------------------------------- Module91, the paged offer shop
inline constexpr const char* kModule91WindowName = "Module91Window";
inline constexpr const char* kModule91RulesPopupName = "Module91SecondWindow";
inline constexpr const char* kModule91ProxyName = "Module91Proxy";
inline constexpr const char* kModule91MediatorName = "Module91Mediator";
inline constexpr const char* kModule91PageIndexNote = "Module91Note.PageIndex";
inline constexpr const char* kModule91PurchaseNote = "Module91Note.Purchase";
inline constexpr const char* kModule91OfferUpdatedNote = "Module91Note.OfferUpdated";
inline constexpr const char* kModule91PurchaseDoneNote = "Module91Note.PurchaseDone";
inline constexpr const char* kModule91PageSwitchNote = "Module91Note.PageSwitch";
// The page names (page-switch bodies) and the result effects' names.
inline constexpr const char* kModule91PageName0 = "page0";
inline constexpr const char* kModule91PageName1 = "page1";
inline constexpr const char* kModule91PageName2 = "page2";
inline constexpr const char* kModule91PageName3 = "page3";
inline constexpr const char* kModule91PageName4 = "page4";
inline constexpr const char* kModule91FirstPriceEffect = "result_first";
inline constexpr const char* kModule91SecondPriceEffect = "result_second";
inline constexpr const char* kModule91ExtraEffect = "result_extra";
inline constexpr const char* kModule91ExtraCompanion = "result_companion";
// The page keys a jump may store, the slot names and the alternative
// slot names.
inline constexpr const char* kModule91PageKey0 = "m91_default";
inline constexpr const char* kModule91PageKey1 = "m91_page1";
inline constexpr const char* kModule91PageKey2 = "m91_page2";
inline constexpr const char* kModule91PageKey3 = "m91_page3";
inline constexpr const char* kModule91PageKey4 = "m91_page4";
inline constexpr const char* kModule91SlotName0 = "m91_slot0";
inline constexpr const char* kModule91SlotName1 = "m91_slot1";
inline constexpr const char* kModule91SlotName2 = "m91_slot2";
inline constexpr const char* kModule91SlotName3 = "m91_slot3";
inline constexpr const char* kModule91SlotName4 = "m91_slot4";
inline constexpr const char* kModule91AltSlotName0 = "m91_alt0";
inline constexpr const char* kModule91AltSlotName1 = "m91_alt1";
inline constexpr const char* kModule91AltSlotName2 = "m91_alt2";
inline constexpr const char* kModule91AltSlotName3 = "m91_alt3";
inline constexpr const char* kModule91AltSlotName4 = "m91_alt4";
// The effect assets of the page table, their bundle kind and the window's
// own bundle.
inline constexpr const char* kModule91EffectFirst = "m91_fx_first";
inline constexpr const char* kModule91EffectSecond = "m91_fx_second";
inline constexpr const char* kModule91EffectExtra = "m91_fx_extra";
inline constexpr const char* kModule91EffectCompanion = "m91_fx_companion";
inline constexpr const char* kModule91EffectPage0 = "m91_fx_page0";
inline constexpr const char* kModule91EffectPage1 = "m91_fx_page1";
inline constexpr const char* kModule91EffectPage2 = "m91_fx_page2";
inline constexpr const char* kModule91EffectPage3 = "m91_fx_page3";
inline constexpr const char* kModule91EffectPage4 = "m91_fx_page4";
inline constexpr const char* kModule91EffectKind = "effect";
inline constexpr const char* kModule91Bundle = "module91";
// The selector's images: the folder, per page its plate (also the page's
// key text), normal and selected icon.
inline constexpr const char* kModule91ImageFolder = "ui";
inline constexpr const char* kModule91PlatePrefix = "m91_plate";
inline constexpr const char* kModule91IconSuffix = "_icon";
inline constexpr const char* kModule91SelectedSuffix = "_on";
inline constexpr const char* kModule91AnnounceMethod = "AnnouncePage";
inline constexpr const char* kModule91RemoveEffectMethod = "RemoveOldestEffect";
inline constexpr const char* kModule91SelectorName = "Module91PageSelector";
inline constexpr const char* kModule91PanelName = "Module91OfferPanel";
// The offer panel: images, sprite, markup, placeholders, separator, tip
// key, top-up window.
inline constexpr const char* kModule91PanelImage = "m91_panel";
inline constexpr const char* kModule91SecondButtonImage = "m91_button";
inline constexpr const char* kModule91LeftImage = "m91_left";
inline constexpr const char* kModule91RightImage = "m91_right";
inline constexpr const char* kModule91RulesImage = "m91_rules";
inline constexpr const char* kModule91ButtonSprite = "button";
inline constexpr const char* kModule91CaptionOpen = "[b]";
inline constexpr const char* kModule91CaptionClose = "[/b]";
inline constexpr const char* kModule91Placeholder = "0";
inline constexpr const char* kModule91RulesSeparator = "\n";
inline constexpr const char* kModule91TipKey = "module91.cover";
inline constexpr const char* kModule91TopUpWindow = "Module21PayWindow";
inline constexpr const char* kModule91RulesFrameSprite = "dev_window_frame";

// ---------------------------------------------------------------- Module92, the shop
inline constexpr const char* kModule92WindowName = "Module92Window";
inline constexpr const char* kModule92ListWindowName = "Module92ListWindow";
inline constexpr const char* kModule92PurchasePopupName = "Module92PurchasePopup";
inline constexpr const char* kModule92ProxyName = "Module92Proxy";
inline constexpr const char* kModule92MediatorName = "Module92Mediator";
inline constexpr const char* kModule92ListMediatorName = "Module92ListMediator";
// The body-less replies: done and changed (the changed one asks for the
// main shop again); the main shop's body-less request.
inline constexpr int32_t kModule92DoneReplyId = 11400134;
inline constexpr int32_t kModule92ChangedReplyId = 11400135;
inline constexpr int32_t kModule92MainShopCommand = 11400133;
// The shop keys (decimal shop ids; keys 12 and 13 are the two shops
// Module14's windows list).
inline constexpr const char* kModule92ShopKey1 = "10";
inline constexpr const char* kModule92ShopKey2 = "11";
inline constexpr const char* kModule92ShopKey3 = "12";
inline constexpr const char* kModule92ShopKey4 = "13";
inline constexpr const char* kModule92ShopKey5 = "14";
inline constexpr const char* kModule92ShopKey6 = "15";
inline constexpr const char* kModule92ShopKey7 = "16";
inline constexpr const char* kModule92ShopKey8 = "17";
inline constexpr const char* kModule92ShopKey9 = "18";
inline constexpr const char* kModule92ShopKey10 = "19";
inline constexpr const char* kModule92ShopKey11 = "20";
inline constexpr const char* kModule92ShopKey12 = "2";
inline constexpr const char* kModule92ShopKey13 = "1";
inline constexpr int32_t kModule92OfferShopId = 100;
inline constexpr const char* kModule92ConfigTable = "module92";
// The notifications (the shop request and list-ready are Module92Note's
// entry request and entry list).
inline constexpr const char* kModule92ListRequestNote = "Module92Note.ListRequest";
inline constexpr const char* kModule92TableRequestNote = "Module92Note.TableRequest";
inline constexpr const char* kModule92DetailRequestNote = "Module92Note.DetailRequest";
inline constexpr const char* kModule92MainShopRequestNote = "Module92Note.MainShopRequest";
inline constexpr const char* kModule92BuyRequestNote = "Module92Note.BuyRequest";
inline constexpr const char* kModule92TextRequestNote = "Module92Note.TextRequest";
inline constexpr const char* kModule92ExchangeRequestNote = "Module92Note.ExchangeRequest";
inline constexpr const char* kModule92GoodsListNote = "Module92Note.GoodsList";
inline constexpr const char* kModule92MainShopListNote = "Module92Note.MainShopList";
inline constexpr const char* kModule92BoughtNote = "Module92Note.Bought";
inline constexpr const char* kModule92DoneNote = "Module92Note.Done";
inline constexpr const char* kModule92ChangedNote = "Module92Note.Changed";
inline constexpr const char* kModule92EventRecordNote = "Module92Note.EventRecord";
inline constexpr const char* kModule92Module14PurchaseNote = "Module14Note.SendMsg0911";
// Request table keys, the bought body's keys and the tip key.
inline constexpr const char* kModule92TableKeyA = "a";
inline constexpr const char* kModule92TableKeyB = "b";
inline constexpr const char* kModule92TableKeyC = "c";
inline constexpr const char* kModule92ShopIdKey = "shopId";
inline constexpr const char* kModule92ItemIdKey = "itemId";
inline constexpr const char* kModule92QuantityKey = "quantity";
inline constexpr const char* kModule92PriceKindKey = "priceKind";
inline constexpr const char* kModule92BoughtShopKey = "shop";
inline constexpr const char* kModule92BoughtValueKey = "value";
inline constexpr const char* kModule92TipKey = "module92.buy";
// Sprites, separators and the fixed texts.
inline constexpr const char* kModule92PanelSprite = "dev_panel";
inline constexpr const char* kModule92CellSprite = "dev_list_row";
inline constexpr const char* kModule92LineSprite = "dev_title_bar";
inline constexpr const char* kModule92HeaderSprite = "dev_title_bar";
inline constexpr const char* kModule92PriceIconPrefix = "dev_kind_";
inline constexpr const char* kModule92Price5Sprite = "dev_kind_5";
inline constexpr const char* kModule92CurrencySprite = "dev_kind_5";
inline constexpr const char* kModule92CostSeparator = "x";
inline constexpr const char* kModule92LineSeparator = "\n";
inline constexpr const char* kModule92ButtonSprite = "button";
inline constexpr const char* kModule92CompanionWindowName = "Module92Companion";
inline constexpr const char* kModule92GridName = "Module92Goods";
inline constexpr const char* kModule92AmountLabelName = "Module92Amount";
inline constexpr const char* kModule92FillJumpMethod = "FillJumpListIfOpen";
inline constexpr const char* kModule92PopupRefreshMethod = "Refresh";
inline constexpr const char* kModule92TextAmountPrefix = "module92.amount5";
inline constexpr const char* kModule92TextCaptionA = "module92.caption_a";
inline constexpr const char* kModule92TextCaptionB = "module92.caption_b";
inline constexpr const char* kModule92TextCaptionC = "module92.caption_c";
inline constexpr const char* kModule92TextQuantity = "module92.quantity";
inline constexpr const char* kModule92TextUnitPrice = "module92.unit_price";
inline constexpr const char* kModule92TextTotal = "module92.total";
inline constexpr const char* kModule92TextCost = "module92.cost";
inline constexpr const char* kModule92TextConfirmButton = "module92.confirm_button";
inline constexpr const char* kModule92TextZero = "module92.zero";
inline constexpr const char* kModule92TextConfirm = "module92.confirm";
inline constexpr const char* kModule92TextOk = "module92.ok";
inline constexpr const char* kModule92TextKindA = "module92.kind_a";
inline constexpr const char* kModule92TextKindB = "module92.kind_b";
inline constexpr const char* kModule92TextKindC = "module92.kind_c";
inline constexpr const char* kModule92TextKindD = "积分";
inline constexpr const char* kModule92TextKindE = "贡献";
inline constexpr const char* kModule92TextKindNamePrefix = "module92.kind";

// ---------------------------------------------------------------- Module99
// The window, proxy and mediator; the four configuration tables (the entry
// table is named like the entry-list tab) and the paths read from them.
inline constexpr const char* kModule99WindowName = "Module99Window";
inline constexpr const char* kModule99ProxyName = "Module99Proxy";
inline constexpr const char* kModule99MediatorName = "Module99Mediator";
inline constexpr const char* kModule99BoardTable = "module99board";
inline constexpr const char* kModule99TabOrderTable = "module99tabs";
inline constexpr const char* kModule99MilestoneTable = "module99milestones";
inline constexpr const char* kModule99OrderSuffix = ".order";
inline constexpr const char* kModule99TabNameSuffix = ".name";
inline constexpr const char* kModule99EntryIconSuffix = ".icon";
inline constexpr const char* kModule99EntryNameSuffix = ".name";
inline constexpr const char* kModule99StagesKey = "stages";
inline constexpr const char* kModule99SlotsKey = "slots";
inline constexpr const char* kModule99ThresholdsKey = "thresholds";
inline constexpr const char* kModule99RewardsKey = "rewards";
// The tab and page names the server lists.
inline constexpr const char* kModule99BoardTab = "Module99Board";
inline constexpr const char* kModule99EntryTab = "Module99Entries";
inline constexpr const char* kModule99ActivityTab = "Module99Activities";
inline constexpr const char* kModule99MilestonePage = "Module99Milestones";
inline constexpr const char* kModule99ExtraTab = "Module99Extra";
// The body-less requests and the three body-less replies that ask for the
// summary again.
inline constexpr int32_t kModule99BoardCommand = 11401401;
inline constexpr int32_t kModule99MilestonesCommand = 11401403;
inline constexpr int32_t kModule99SummaryCommand = 11401411;
inline constexpr int32_t kModule99TabsCommand = 11401421;
inline constexpr int32_t kModule99ActivitiesCommand = 11401432;
inline constexpr int32_t kModule99AckReplyA = 11401402;
inline constexpr int32_t kModule99AckReplyB = 11401412;
inline constexpr int32_t kModule99AckReplyC = 11401422;
// The request notifications (the command's ten).
inline constexpr const char* kModule99RequestBoardNote = "Module99RequestBoard";
inline constexpr const char* kModule99SendBoardSlotNote = "Module99SendBoardSlot";
inline constexpr const char* kModule99RequestMilestonesNote = "Module99RequestMilestones";
inline constexpr const char* kModule99ClearMilestoneBadgeNote = "Module99ClearMilestoneBadge";
inline constexpr const char* kModule99RequestSummaryNote = "Module99RequestSummary";
inline constexpr const char* kModule99SendEntryPairNote = "Module99SendEntryPair";
inline constexpr const char* kModule99SendEntryIdNote = "Module99SendEntryId";
inline constexpr const char* kModule99RequestTabsNote = "Module99RequestTabs";
inline constexpr const char* kModule99RequestActivitiesNote = "Module99RequestActivities";
inline constexpr const char* kModule99SubmitTextNote = "Module99SubmitText";
// What the proxy and the views tell the window.
inline constexpr const char* kModule99ShowTabNote = "Module99ShowTab";
inline constexpr const char* kModule99BoardStateNote = "Module99BoardState";
inline constexpr const char* kModule99SlotResultNote = "Module99SlotResult";
inline constexpr const char* kModule99BoardCounterNote = "Module99BoardCounter";
inline constexpr const char* kModule99EntryListChangedNote = "Module99EntryListChanged";
inline constexpr const char* kModule99TabBadgesChangedNote = "Module99TabBadgesChanged";
inline constexpr const char* kModule99BoardValueNote = "Module99BoardValue";
inline constexpr const char* kModule99TabListChangedNote = "Module99TabListChanged";
inline constexpr const char* kModule99ActivityListNote = "Module99ActivityList";
inline constexpr const char* kModule99ShowActivityNote = "Module99ShowActivity";
inline constexpr const char* kModule99MilestoneMarkNote = "Module99MilestoneMark";
// The main screen's entry badge (a table of the count and a 1) and its
// window-shown notification (the window's name), as the HUD names them.
inline constexpr const char* kModule99EntryBadgeNote = "HudModule99Entry";
inline constexpr const char* kModule99WindowShownNote = "HudClearEntryMark";
inline constexpr const char* kModule99BadgeCountKey = "count";
inline constexpr const char* kModule99BadgeFlagKey = "flag";
// The keys of the entry-pair body; the purchase tip's key; the shared
// top-up window and the two windows the board's counter opens.
inline constexpr const char* kModule99EntryIdKey = "id";
inline constexpr const char* kModule99ActionKey = "action";
inline constexpr const char* kModule99TipKey = "Module99Tip";
inline constexpr const char* kModule99TopUpWindow = "Module21PayWindow";
inline constexpr const char* kModule99CounterWindowA = "Module90Window";
inline constexpr const char* kModule99CounterWindowB = "Module91Window";
// Bundles: the highlight sprites, the module's second bundle, the piece,
// the slot effect and the milestone marks' effects.
inline constexpr const char* kModule99SpriteBundle = "module99";
inline constexpr const char* kModule99SecondBundle = "module99b";
inline constexpr const char* kModule99UiFolder = "ui";
inline constexpr const char* kModule99SmallHighlightSprite = "dev_option";
inline constexpr const char* kModule99LargeHighlightSprite = "dev_option";
inline constexpr const char* kModule99TabFrameSprite = "dev_tab";
inline constexpr const char* kModule99PieceBundle = "1001";
inline constexpr const char* kModule99EffectFolder = "effect";
inline constexpr const char* kModule99SlotEffectBundle = "item_glow";
inline constexpr const char* kModule99MarkEffectA = "1002";
inline constexpr const char* kModule99MarkEffectB = "1003";
// Object names.
inline constexpr const char* kModule99TabGridName = "Module99Tabs";
inline constexpr const char* kModule99BoardPanelName = "Module99BoardPanel";
inline constexpr const char* kModule99ListPanelName = "Module99ListPanel";
inline constexpr const char* kModule99ActivityPanelName = "Module99ActivityPanel";
inline constexpr const char* kModule99MilestonePanelName = "Module99MilestonePanel";
inline constexpr const char* kModule99SlotPrefix = "Module99Slot";
inline constexpr const char* kModule99PieceName = "Module99Piece";
inline constexpr const char* kModule99FlyName = "Module99Fly";
inline constexpr const char* kModule99EntryPrefix = "Module99Entry";
inline constexpr const char* kModule99DotPrefix = "Module99Dot";
inline constexpr const char* kModule99MarkPrefix = "Module99Mark";
inline constexpr const char* kModule99RewardPrefix = "Module99Reward";
inline constexpr const char* kModule99ItemIconName = "Module99ItemIcon";
inline constexpr const char* kModule99EffectName = "Module99Effect";
inline constexpr const char* kModule99RefreshTabsMethod = "RefreshTabList";
inline constexpr const char* kModule99NoItemId = "0";
// Sprites of the panels and cells (development skin).
inline constexpr const char* kModule99PanelSprite = "dev_panel";
inline constexpr const char* kModule99BarSprite = "dev_header_strip";
inline constexpr const char* kModule99CellSprite = "dev_list_row";
inline constexpr const char* kModule99IconSprite = "dev_icon_gem";
inline constexpr const char* kModule99MarkSprite = "dev_check_on";
inline constexpr const char* kModule99NumberPrefix = "num_yellow_";
// Text keys.
inline constexpr const char* kModule99TextCounter = "module99.counter";
inline constexpr const char* kModule99TextAllFirst = "module99.all_first";
inline constexpr const char* kModule99TextAllSecond = "module99.all_second";
inline constexpr const char* kModule99TextEmpty = "module99.empty";
inline constexpr const char* kModule99TextHint = "module99.hint";
inline constexpr const char* kModule99TextCost = "module99.cost";
inline constexpr const char* kModule99TextShortfall = "module99.shortfall";
inline constexpr const char* kModule99TextDetailA = "module99.detail_a";
inline constexpr const char* kModule99TextDetailB = "module99.detail_b";
inline constexpr const char* kModule99TextDetailSeparator = "module99.detail_separator";
inline constexpr const char* kModule99TextSecondValue = "module99.second_value";
inline constexpr const char* kModule99TextClaim = "module99.claim";
inline constexpr const char* kModule99TextProgressPrefix = "module99.progress_prefix";
inline constexpr const char* kModule99TextProgressSuffix = "module99.progress_suffix";

// ---------------------------------------------------------------- Module100
inline constexpr const char* kModule100WindowName = "Module100Window";
inline constexpr const char* kModule100ProxyName = "Module100Proxy";
inline constexpr const char* kModule100MediatorName = "Module100Mediator";
inline constexpr const char* kModule100ShortcutBarName = "Module100Shortcut";
inline constexpr int32_t kModule100InfoCommand = 11401901;
// The reply the proxy listens to without reading it.
inline constexpr int32_t kModule100PlainReplyId = 11401902;
inline constexpr const char* kModule100RequestInfoNote = "Module100RequestInfo";
inline constexpr const char* kModule100RequestActionNote = "Module100RequestAction";
inline constexpr const char* kModule100RequestChoiceNote = "Module100RequestChoice";
inline constexpr const char* kModule100InfoUpdatedNote = "Module100InfoUpdated";
inline constexpr const char* kModule100EntryUpdatedNote = "Module100EntryUpdated";
// Sent by Module103's paired-value reply for the own character.
inline constexpr const char* kModule100StageChangedNote = "module103.pair_changed";
inline constexpr const char* kModule100StageKey = "stage";
inline constexpr const char* kModule100FlagKey = "flag";
inline constexpr const char* kModule100LevelBeforeKey = "levelBefore";
// The configuration table, its tab paths and the row's keys.
inline constexpr const char* kModule100Table = "module100";
inline constexpr const char* kModule100TabStageFormat = "tabs.{0}";
inline constexpr const char* kModule100RequirementKey = "requirements";
inline constexpr const char* kModule100RequirementPath = "0";
inline constexpr const char* kModule100LevelMarksKey = "marks";
inline constexpr const char* kModule100NameKey = "nameKey";
inline constexpr const char* kModule100TitleKey = "title";
inline constexpr const char* kModule100StatsKey = "stats";
inline constexpr const char* kModule100SecondStatKey = "second";
inline constexpr const char* kModule100CostsKey = "costs";
inline constexpr const char* kModule100DescriptionKey = "description";
inline constexpr const char* kModule100RequirementNameKey = "requirementKey";
inline constexpr const char* kModule100RequirementValueKey = "requirementValue";
inline constexpr const char* kModule100RewardsKey = "rewards";
inline constexpr const char* kModule100ThresholdsKey = "thresholds";
inline constexpr const char* kModule100LevelsKey = "levels";
inline constexpr const char* kModule100LevelFirstKey = "a";
inline constexpr const char* kModule100LevelSecondKey = "b";
inline constexpr const char* kModule100LevelTextKey = "text";
inline constexpr const char* kModule100LevelMaxKey = "max";
inline constexpr const char* kModule100BeginItemPath = "0.item";
inline constexpr const char* kModule100BeginCountPath = "0.count";
inline constexpr const char* kModule100ItemSuffix = ".item";
inline constexpr const char* kModule100CountSuffix = ".count";
inline constexpr const char* kModule100AmountSuffix = ".amount";
inline constexpr const char* kModule100DisplayNameSuffix = ".name";
inline constexpr const char* kModule100RequiredNameSuffix = ".name";
// Bundles, folders and assets.
inline constexpr const char* kModule100PreviewAsset = "module100stage";
inline constexpr const char* kModule100PreviewFolder = "model";
inline constexpr const char* kModule100EffectFolder = "effect";
inline constexpr const char* kModule100SecondEffectFolder = "effect";
inline constexpr const char* kModule100StageEffect = "2001";
inline constexpr const char* kModule100HintEffect = "2002";
inline constexpr const char* kModule100HintObject = "Module100Hint";
inline constexpr const char* kModule100Effect1 = "9001";
inline constexpr const char* kModule100Effect2 = "301";
inline constexpr const char* kModule100Effect3 = "302";
inline constexpr const char* kModule100Effect4 = "1001";
inline constexpr const char* kModule100Effect5 = "1002";
inline constexpr const char* kModule100PictureBundle = "module100";
inline constexpr const char* kModule100SecondPictureBundle = "module100b";
inline constexpr const char* kModule100PictureFolder = "ui";
inline constexpr const char* kModule100IconsBundle = "module100icons";
inline constexpr const char* kModule100PictureName = "stage";
inline constexpr const char* kModule100SegmentPicture = "dev_bar_fill";
inline constexpr const char* kModule100MovedSceneName = "Stage";
// The buttons' object names (the click cases), the tip and its text.
inline constexpr const char* kModule100BeginButton = "Module100Begin";
inline constexpr const char* kModule100AdvanceButton = "Module100Advance";
inline constexpr const char* kModule100WearButton = "Module100Wear";
inline constexpr const char* kModule100RemoveButton = "Module100Remove";
inline constexpr const char* kModule100TipKey = "Module100Tip";
inline constexpr const char* kModule100TextTip = "module100.tip";
inline constexpr const char* kModule100TextPurchaseNote = "module100.purchase_note";
inline constexpr const char* kModule100TextTitleSeparator = "module100.title_separator";
inline constexpr const char* kModule100TextStatSeparator = "module100.stat_separator";
inline constexpr const char* kModule100TextBarSeparator = "module100.bar_separator";
inline constexpr const char* kModule100TextCostPrefix1 = "module100.cost_prefix1";
inline constexpr const char* kModule100TextCostPrefix2 = "module100.cost_prefix2";
inline constexpr const char* kModule100TextCostPrefix3 = "module100.cost_prefix3";
inline constexpr const char* kModule100TextPurchasePrefix = "module100.purchase_prefix";
inline constexpr const char* kModule100TextPurchaseSuffix = "module100.purchase_suffix";
// The six pages' object names.
inline constexpr const char* kModule100Page0Name = "Module100Page0";
inline constexpr const char* kModule100Page1Name = "Module100Page1";
inline constexpr const char* kModule100Page2Name = "Module100Page2";
inline constexpr const char* kModule100Page3Name = "Module100Page3";
inline constexpr const char* kModule100Page4Name = "Module100Page4";
inline constexpr const char* kModule100Page5Name = "Module100Page5";
inline constexpr const char* kModule100StartViewName = "Module100StartView";
inline constexpr const char* kModule100ProgressViewName = "Module100ProgressView";
inline constexpr const char* kModule100CellPrefix = "Module100Cell";
inline constexpr const char* kModule100RowPrefix = "Module100Row";
inline constexpr const char* kModule100EffectName = "Module100Effect";
inline constexpr const char* kModule100PanelSprite = "dev_panel";
inline constexpr const char* kModule100StripSprite = "dev_header_strip";
inline constexpr const char* kModule100MarkSprite = "dev_check_on";
// Module78 (the character module): proxy, mediator, the notifications it
// handles and sends, its command requests, its three payload-less replies,
// the item request body keys, the level texts, the bonus percentages'
// configuration path, the experience rows, the window's and the equipment
// view's object and sprite names.
inline constexpr const char* kModule78ProxyName = "Module78Proxy";
inline constexpr const char* kModule78MediatorName = "Module78Mediator";
inline constexpr const char* kModule78WindowName = "Module78Window";
inline constexpr const char* kModule78InfoRequestNote = "Module78Note.RequestInfo";
inline constexpr const char* kModule78Send116Note = "Module78Note.Send116";
inline constexpr const char* kModule78Send117Note = "Module78Note.Send117";
inline constexpr const char* kModule78Send118Note = "Module78Note.Send118";
inline constexpr const char* kModule78ModeNote = "Module78Note.Mode";
inline constexpr const char* kModule78TextRequestNote = "RandomNameRequest";
inline constexpr const char* kModule78ScoreRequestNote = "Module78Note.RequestScore";
inline constexpr const char* kModule78EquipMergedNote = "Module78Note.EquipMerged";
inline constexpr const char* kModule78EquipMergedAllNote = "Module78Note.EquipMergedAll";
inline constexpr const char* kEquipSlotChangedNote = "EquipSlotChanged";
inline constexpr const char* kModule78ReplyANote = "Module78Note.ReplyA";
inline constexpr const char* kModule78ReplyBNote = "Module78Note.ReplyB";
inline constexpr const char* kModule78ReplyCNote = "Module78Note.ReplyC";
inline constexpr const char* kOwnPoolOneChangedNote = "OwnPoolOneChanged";
inline constexpr const char* kOwnPoolTwoChangedNote = "OwnPoolTwoChanged";
inline constexpr const char* kOwnExperienceChangedNote = "OwnExperienceChanged";
inline constexpr int32_t kModule78InfoCommand = 10400600;
inline constexpr int32_t kModule78TextCommand = 11400335;
inline constexpr int32_t kModule78ScoreCommand = 10400007;
inline constexpr int32_t kModule78ReplyAId = 10107801;
inline constexpr int32_t kModule78ReplyBId = 10107802;
inline constexpr int32_t kModule78ReplyCId = 10107803;
inline constexpr const char* kModule78BodyKeyType = "Module78.Type";
inline constexpr const char* kModule78BodyKeyValue = "Module78.Value";
inline constexpr const char* kModule78BodyKeyId = "Module78.Id";
inline constexpr const char* kModule78LevelSuffixText = "module78.level_suffix";
inline constexpr const char* kModule78TierFormatText = "module78.tier_format";
inline constexpr const char* kModule78BonusPathPrefix = "bonus.";
inline constexpr const char* kModule78BonusSeparator = ".";
inline constexpr const char* kModule78BonusKey = "percent";
inline constexpr const char* kModule78ExperiencePrefix = "experience.";
inline constexpr const char* kModule78TitleText = "module78.title";
inline constexpr const char* kModule78GroupPrefixText = "module78.group_prefix";
inline constexpr const char* kModule78BarSeparator = "/";
inline constexpr const char* kModule78PanelSprite = "dev_panel";
inline constexpr const char* kModule78StripSprite = "dev_header_strip";
inline constexpr const char* kModule78MarkerSprite = "dev_arrow";
inline constexpr const char* kModule78DividerSprite = "dev_bar_bg";
inline constexpr const char* kModule78BarSprite = "dev_bar_fill";
inline constexpr const char* kModule78SlotFrameSprite = "dev_list_row";
inline constexpr const char* kModule78SlotShadeSprite = "dev_option";
inline constexpr const char* kModule78ModelBackSprite = "dev_backdrop";
inline constexpr const char* kModule78CellPrefix = "Module78Slot";
inline constexpr const char* kModule78FramePrefix = "Module78SlotFrame";
inline constexpr const char* kModule78ViewName = "Module78EquipView";
inline constexpr const char* kModule78ScoreName = "Module78Score";
inline constexpr const char* kModule78RatingName = "Module78Rating";
inline constexpr const char* kModule78ShortcutName = "Module78Shortcuts";
inline constexpr const char* kModule78ExperienceTable = "module62";
inline constexpr const char* kModule78SetLevelKey = "setLevels";
inline constexpr const char* kModule78SetPlaceholder = "dev_badge";
inline constexpr const char* kModule78SetBadge1 = "dev_caption_1";
inline constexpr const char* kModule78SetBadge2 = "dev_caption_2";
inline constexpr const char* kModule78SetBadge3 = "dev_caption_3";
inline constexpr const char* kModule78SetBadge4 = "dev_reveal";
inline constexpr const char* kModule78SetBadge5 = "dev_prompt_mark";
inline constexpr int32_t kModule78DisplaySlotA = 2;
inline constexpr int32_t kModule78DisplaySlotB = 11;
inline constexpr int32_t kModule78DisplaySlotC = 12;
inline constexpr const char* kModule78EffectFolder = "effect";
inline constexpr const char* kModule78EquipEffectAsset = "m78_equip_effect";
inline constexpr const char* kModule78SecondEffectAsset = "m78_second_effect";
inline constexpr const char* kModule78EquipEffectName = "Module78EquipEffect";
inline constexpr const char* kModule78SecondEffectName = "Module78SecondEffect";
inline constexpr const char* kModule78BadgeFolder = "badge";
inline constexpr const char* kModule78BadgeHolderName = "Module78BadgeHolder";
inline constexpr const char* kModule78BadgeAssetA = "m78_badge_a";
inline constexpr const char* kModule78BadgeAssetB = "m78_badge_b";
// Module79/Module80 (the player view): proxy, mediator, the two request
// and reply notifications (the detail request is the one Module22 already
// sends, with the player id as an optional body), the close notification,
// the page keys and the pages' object and sprite names.
inline constexpr const char* kModule79ProxyName = "Module79Proxy";
inline constexpr const char* kModule79MediatorName = "Module79Mediator";
inline constexpr const char* kPlayerExtraRequestNote = "Module80Note.RequestExtra";
inline constexpr const char* kPlayerDetailArrivedNote = "Module79Note.Got0327";
inline constexpr const char* kPlayerExtraArrivedNote = "Module79Note.Got0274";
inline constexpr const char* kPlayerViewClosedNote = "Module79Note.Closed";
inline constexpr const char* kModule79InfoPageKey = "PlayerInfoPage";
inline constexpr const char* kModule79ExtraPageKey = "PlayerExtraPage";
inline constexpr const char* kModule79HideMethod = "HideModule89View";
inline constexpr const char* kModule79NameColour = "[ffd700]";
inline constexpr const char* kModule79NameFormat = "module79.name_format";
inline constexpr const char* kModule79Placeholder = "-";
inline constexpr const char* kModule79EntryPrefix = "Module93Entry";
inline constexpr const char* kModule79EntryNameSuffix = ".name";
inline constexpr const char* kModule79EntryCountPrefix = "x";
inline constexpr const char* kModule79TierSpritePrefix = "dev_kind_";
inline constexpr const char* kModule79TierPlaceholder = "dev_check_off";
inline constexpr const char* kModule79GradeListKey = "grades";
inline constexpr const char* kModule79GradeThresholdPrefix = "grade.";
inline constexpr const char* kModule79CapSuffix1 = ".cap1";
inline constexpr const char* kModule79CapSuffix2 = ".cap2";
inline constexpr const char* kModule79CapSuffix3 = ".cap3";
inline constexpr const char* kModule79RowTextKey = "text";
inline constexpr const char* kModule79AttrListKey = "attributes";
inline constexpr const char* kModule79UnitSuffix = "%";
inline constexpr const char* kModule79LinkedTextSuffix = ".linked";
inline constexpr const char* kModule79ModelKeySuffix = ".model";
inline constexpr const char* kModule79ModelFolder = "models";
inline constexpr const char* kModule79AnimationParameter = "state";
inline constexpr const char* kModule79GradePrefix0 = "[ffffff]";
inline constexpr const char* kModule79GradePrefix1 = "[a0a0a0]";
inline constexpr const char* kModule79GradePrefix2 = "[30c030]";
inline constexpr const char* kModule79GradePrefix3 = "[3090ff]";
inline constexpr const char* kModule79GradePrefix4 = "[c040ff]";
inline constexpr const char* kModule79GradePrefix5 = "[ff9020]";
// Module77 (the two-entry reward): proxy, mediator, window, notifications,
// the info request, its two payload-less replies, the icon sprites and the
// window the state-0 button opens.
inline constexpr const char* kModule77ProxyName = "Module77Proxy";
inline constexpr const char* kModule77MediatorName = "Module77Mediator";
inline constexpr const char* kModule77WindowName = "Module77Window";
inline constexpr const char* kModule77SendANote = "Module77Note.SendA";
inline constexpr const char* kModule77SendBNote = "Module77Note.SendB";
inline constexpr const char* kModule77InfoRequestNote = "Module77Note.RequestInfo";
inline constexpr const char* kModule77ClaimableNote = "Module77Note.Claimable";
inline constexpr const char* kModule77UpdatedNote = "Module77Note.Updated";
inline constexpr int32_t kModule77InfoCommand = 11400006;
inline constexpr int32_t kModule77ReplyAId = 10107701;
inline constexpr int32_t kModule77ReplyBId = 10107702;
inline constexpr const char* kModule77IconA = "dev_icon_gold";
inline constexpr const char* kModule77IconB = "dev_icon_gem";
inline constexpr const char* kModule77OtherWindow = "Module77OtherWindow";
inline constexpr const char* kModule77InfoFormat = "module77.info_format";
// Module97, the party: its request notifications and what the proxy
// tells the panel and the other modules, the command ids it sends, the
// ids of its six payload-less replies, the notice text keys, the keys of a
// queued party request, the entry row's kind of the party requests, the
// party window it closes and toggles, and the party panel's names.
inline constexpr const char* kModule97FlaggedNote = "Module97Note.Flagged";
inline constexpr const char* kModule97CreateNote = "Module97Note.Create";
inline constexpr const char* kModule97SendMsg0192Note = "Module97Note.SendMsg0192";
inline constexpr const char* kModule97SendMsg0193Note = "Module97Note.SendMsg0193";
inline constexpr const char* kModule97LeaveNote = "Module97Note.Leave";
inline constexpr const char* kModule97SendMsg0195Note = "Module97Note.SendMsg0195";
inline constexpr const char* kModule97SendMsg0196Note = "Module97Note.SendMsg0196";
inline constexpr const char* kModule97SendMsg0194Note = "Module97Note.SendMsg0194";
inline constexpr const char* kModule97SendMsg0297Note = "Module97Note.SendMsg0297";
inline constexpr const char* kModule97Command10400009Note = "Module97Note.Command10400009";
inline constexpr const char* kModule97Command10400008Note = "Module97Note.Command10400008";
inline constexpr const char* kModule97MembersChangedNote = "Module97MembersChanged";
inline constexpr const char* kModule97ShowCreateNote = "Module97ShowCreate";
inline constexpr const char* kModule97MemberProgressNote = "Module97MemberProgress";
inline constexpr const char* kModule97ApplicationsChangedNote = "Module97ApplicationsChanged";
inline constexpr const char* kModule97MemberInfoNote = "Module97MemberInfo";
inline constexpr const char* kModule97MemberGoneNote = "Module97MemberGone";
inline constexpr int32_t kModule97FlagOnCommand = 10100301;
inline constexpr int32_t kModule97FlagOffCommand = 10100316;
inline constexpr int32_t kModule97CreateCommand = 10100302;
inline constexpr int32_t kModule97LeaveCommand = 10100306;
inline constexpr int32_t kModule97Command10400009 = 10400009;
inline constexpr int32_t kModule97Command10400008 = 10400008;
inline constexpr int32_t kModule97FailureResetReplyId = 10100303;
inline constexpr int32_t kModule97FormedReplyId = 10100304;
inline constexpr int32_t kModule97NoticeAReplyId = 10100305;
inline constexpr int32_t kModule97NoticeBReplyId = 10100307;
inline constexpr int32_t kModule97LeftReplyId = 10100308;
inline constexpr int32_t kModule97NoticeCReplyId = 10100309;
inline constexpr const char* kModule97TextRemoved = "module97.removed";
inline constexpr const char* kModule97TextAnswer = "module97.answer";
inline constexpr const char* kModule97TextFormed = "module97.formed";
inline constexpr const char* kModule97TextNoticeA = "module97.notice_a";
inline constexpr const char* kModule97TextNoticeB = "module97.notice_b";
inline constexpr const char* kModule97TextLeft = "module97.left";
inline constexpr const char* kModule97TextNoticeC = "module97.notice_c";
inline constexpr const char* kModule97TextNotHere = "module97.not_here";
inline constexpr const char* kModule97TextInParty = "module97.in_party";
inline constexpr const char* kModule97TextNoParty = "module97.no_party";
inline constexpr const char* kModule97TextState = "module97.state";
inline constexpr const char* kModule97RequestKindKey = "kind";
inline constexpr const char* kModule97RequestIdKey = "id";
inline constexpr const char* kModule97RequestNameKey = "name";
inline constexpr const char* kModule97RequestFirstKey = "first";
inline constexpr const char* kModule97RequestSecondKey = "second";
inline constexpr const char* kModule97PartyEntryKind = "Module82EntryA";
inline constexpr const char* kModule97PartyWindowName = "InstancePartyWindow";
inline constexpr int32_t kModule97NoPartyMap = 30201;
inline constexpr const char* kModule97MediatorName = "Module97Mediator";
inline constexpr const char* kModule97PanelName = "Module97Panel";
inline constexpr const char* kModule97CellName = "Module97Cell";
inline constexpr const char* kModule97BarName = "Module97Bar";
inline constexpr const char* kModule97BarSprite = "dev_bar_bg";
// Module82's notification that one of its panels changed (body: true).
inline constexpr const char* kModule97PanelChangedNote = "Module82PanelChanged";
inline constexpr const char* kModule97PortraitName = "Module97Portrait";
inline constexpr const char* kModule97CreateButtonName = "Module97Create";
inline constexpr const char* kModule97LeaveButtonName = "Module97Leave";
inline constexpr const char* kModule97BackgroundSprite = "dev_panel";
inline constexpr const char* kModule97StateSprite = "dev_badge";
inline constexpr const char* kModule97LeaderSprite = "dev_icon_gem";
inline constexpr const char* kModule97SelectionSprite = "dev_option";
inline constexpr const char* kModule97PortraitPrefix = "dev_job_";
inline constexpr const char* kModule97PortraitSuffix = "";
inline constexpr const char* kModule97ButtonFolder = "module97";
inline constexpr const char* kModule97CreateImage = "create";
inline constexpr const char* kModule97LeaveImage = "leave";
inline constexpr const char* kModule97ImageExtension = ".png";
inline constexpr const char* kModule97PercentSuffix = "%";
inline constexpr const char* kModule97SlideTweenText = "Module97Slide";
// Module98, the per-character level: the module name (window, table and
// bundle), its notifications, requests, payload-less reply ids, the
// table's keys and the window's sprites and object names.
inline constexpr const char* kModule98Name = kPrivilegesWindowName;
inline constexpr const char* kModule98ProxyName = "Module98Proxy";
inline constexpr const char* kModule98MediatorName = "Module98Mediator";
inline constexpr const char* kModule98ClaimLevelNote = "Module98Note.ClaimLevel";
inline constexpr const char* kModule98ChooseValueNote = "Module98Note.ChooseValue";
inline constexpr const char* kModule98FourthNote = "Module98Note.Fourth";
inline constexpr const char* kModule98ClaimItemsNote = "Module98Note.ClaimItems";
inline constexpr const char* kModule98SixthNote = "Module98Note.Sixth";
inline constexpr const char* kModule98StatusNote = "Module98Note.Status";
inline constexpr const char* kModule98LevelNote = "Module98Note.Level";
inline constexpr const char* kModule98LevelUpNote = "Module98Note.LevelUp";
inline constexpr const char* kModule98FocusLevelNote = "Module98Note.FocusLevel";
inline constexpr const char* kModule98ItemListNote = "Module98Note.ItemList";
inline constexpr const char* kModule98ItemsClaimedNote = "Module98Note.ItemsClaimed";
inline constexpr const char* kModule98RewardsClaimableNote = "Module98Note.RewardsClaimable";
inline constexpr const char* kModule98RewardsClaimedNote = "Module98Note.RewardsClaimed";
inline constexpr const char* kModule98NoOpNote = "Module98Note.NoOp";
inline constexpr const char* kModule98ExchangeRequestNote = "Module98Note.ExchangeRequest";
inline constexpr int32_t kModule98DetailCommand = 11400805;
inline constexpr int32_t kModule98AllCommand = 11400804;
inline constexpr int32_t kModule98DetailAckReplyId = 11400806;
inline constexpr int32_t kModule98ItemsClaimedReplyId = 11400807;
inline constexpr int32_t kModule98RefreshNeededReplyId = 11400808;
inline constexpr int32_t kModule98IgnoredReplyId = 11400809;
inline constexpr const char* kModule98LevelsKey = "levels";
inline constexpr const char* kModule98ValueSuffix = ".value";
inline constexpr const char* kModule98DescriptionSuffix = ".desc";
inline constexpr const char* kModule98LevelIdKey = "levelId";
inline constexpr const char* kModule98LevelValueKey = "value";
inline constexpr const char* kModule98DigitPrefix = "dev_num_";
inline constexpr const char* kModule98DigitOne = "dev_num_1";
inline constexpr const char* kModule98DigitZero = "dev_num_0";
inline constexpr const char* kModule98PanelSprite = "dev_panel";
inline constexpr const char* kModule98RowSprite = "dev_list_row";
inline constexpr const char* kModule98HighlightSprite = "dev_option";
inline constexpr const char* kModule98BarSprite = "dev_bar_bg";
inline constexpr const char* kModule98IconSprite = "dev_icon_gem";
inline constexpr const char* kModule98MarkerSprite = "dev_badge";
inline constexpr const char* kModule98MarkerPrefix = "Module98Marker_";
inline constexpr const char* kModule98CellName = "Module98LevelCell";
inline constexpr const char* kModule98RewardPanelName = "Module98RewardPanel";
inline constexpr const char* kModule98ClaimButtonName = "Module98ClaimButton";
inline constexpr const char* kModule98HintLabelName = "Module98Hint";
inline constexpr const char* kModule98DescriptionName = "Module98Description";
inline constexpr const char* kModule98TopUpButtonName = "Module98TopUp";
inline constexpr const char* kModule98Separator = "/";
inline constexpr const char* kModule98TextTopUpOff = "module98.topup_off";
inline constexpr const char* kModule98UiFolder = "ui";
inline constexpr const char* kModule98GridName = "Module98LevelGrid";
inline constexpr const char* kModule98DescriptionPanelName = "Module98DescriptionPanel";
inline constexpr const char* kModule98ProgressBarName = "Module98Progress";
inline constexpr const char* kModule98RewardIconName = "Module98RewardIcon";
inline constexpr const char* kModule98ItemWindow = "Module88Window";
inline constexpr const char* kModule98ExchangeSuffix = ".exchange";
inline constexpr const char* kModule98ShortJoin = "\n";
inline constexpr const char* kModule98LayoutGridMethod = "LayoutGrid";
// The shared window table: window names under "<prefix><1033..1037><suffix>"
// that Module98's window closes when it opens.
inline constexpr const char* kModule98SharedWindowTable = "sharedwindows";
inline constexpr const char* kModule98SharedWindowKeyPrefix = "window";
inline constexpr const char* kModule98SharedWindowKeySuffix = ".name";
// The developer's debug window: its registry name, title, the command
// word that opens a feature and that feature, the test object's texts,
// the test list's text and the nine button labels.
inline constexpr const char* kDebugWindowName = "DebugWindow";
inline constexpr const char* kDebugWindowTitle = "Debug";
inline constexpr const char* kDebugSpecialCommand = "openfeature";
inline constexpr const char* kDebugSpecialFeature = "debug";
inline constexpr const char* kDebugSpawnKindText = "debug";
inline constexpr const char* kDebugSpawnModel = "model_debug";
inline constexpr const char* kDebugTestListText = "debug entry";
inline constexpr const char* kDebugLabelSend = "发送";
inline constexpr const char* kDebugLabelSpawn = "生成";
inline constexpr const char* kDebugLabelCollect = "回收";
inline constexpr const char* kDebugLabelWalk = "寻路";
inline constexpr const char* kDebugLabelIndicator = "指示";
inline constexpr const char* kDebugLabelFilter1 = "过滤1";
inline constexpr const char* kDebugLabelFilter2 = "过滤2";
inline constexpr const char* kDebugLabelTestList = "列表";
inline constexpr const char* kDebugLabelOpenAll = "全开";
inline constexpr const char* kDebugLabelOpenAllDone = "已全开";

// ---- Module82's battle bar, notice window, name entry window and map panels
inline constexpr const char* kModule82DuelRootName = "Module82CompactBar";
inline constexpr const char* kModule82DuelHolderName = "Module82CompactBarParts";
inline constexpr const char* kModule82DuelBackSprite = "dev_panel";
inline constexpr const char* kModule82DuelBaseSprite = "dev_bar_bg";
inline constexpr const char* kModule82DuelFrameSprite = "dev_window_frame";
inline constexpr const char* kModule82DuelSmallBarSprite = "dev_bar_fill";
inline constexpr const char* kModule82DuelMainBarSprite = "dev_bar_fill";
inline constexpr const char* kModule82DuelPortraitFormat = "dev_job_";
inline constexpr const char* kModule82DuelDigitPrefix = "dev_digit_";
inline constexpr const char* kModule82DuelPercentInitial = "100%";
inline constexpr const char* kModule82DuelZeroText = "0";
inline constexpr const char* kModule82PercentSuffix = "%";
inline constexpr const char* kModule82DuelLevelPrefix = "Lv.";
inline constexpr const char* kModule82DuelAtlasFolder = "ui";
inline constexpr const char* kModule82DuelAtlasName = "module68";
inline constexpr const char* kModule82DuelLeftPercent = "DuelLeftPercent";
inline constexpr const char* kModule82DuelRightPercent = "DuelRightPercent";
inline constexpr const char* kModule82NoticeWindowName = "Module82NoticeWindow";
inline constexpr const char* kModule82NoticeCloseName = "NoticeClose";
inline constexpr const char* kModule82NoticeActionName = "NoticeAction";
inline constexpr const char* kModule82NoticeCloseSprite = "dev_close";
inline constexpr const char* kModule82NoticeActionSprite = "dev_button";
inline constexpr const char* kModule82NoticeFrameSprite = "dev_title_bar";
inline constexpr const char* kModule82NoticeStateSpriteA = "dev_badge";
inline constexpr const char* kModule82NoticeStateSpriteB = "dev_check_on";
inline constexpr const char* kModule82NoticeIconSprite = "dev_slot";
inline constexpr const char* kModule82NoticePanelSprite = "dev_panel";
inline constexpr const char* kModule82NoticeBackground = "dev_window_frame";
inline constexpr const char* kModule82NoticeGradeKey = "grade";
inline constexpr const char* kModule82NoticeTimeKey = "time";
inline constexpr const char* kModule82NoticeModule20Window = "Module20Window";
inline constexpr const char* kModule82NoticeFeatureWindow = "Module98Window";
inline constexpr const char* kModule82NoticeModule21Window = "Module21Window";
inline constexpr const char* kModule82NoticeColours[4] = {"[ffffff]", "[3cb4ff]", "[c85aff]", "[ffd200]"};
inline constexpr const char* kModule82NoticeColourEnd = "[-]";
inline constexpr const char* kModule82TextEntryName = "TextEntryWindow";
inline constexpr const char* kModule82TextEntryRenameKind = "rename";
inline constexpr const char* kModule82TextEntryRemovedText = "\u3000";
inline constexpr const char* kModule82TextEntryForbiddenText = "GM";
inline constexpr const char* kModule82TextEntryBarSprite = "dev_bar_bg";
inline constexpr const char* kModule82TextEntryRenameRequest = "TextEntryRenameRequest";
inline constexpr const char* kModule82TextEntryOtherRequest = "TextEntryOtherRequest";
inline constexpr const char* kModule82TextEntryNameChanged = "TextEntryNameChanged";
inline constexpr const char* kModule82MapPanelsRootName = "Module82MapPanels";
inline constexpr const char* kModule82MapPanelsMenuVisible = "Module82MenuVisible";
inline constexpr const char* kModule82MapPanelsMap40005 = "Module82Map40005Panel";
inline constexpr const char* kModule82MapPanelsModule69Count = "Module69CountChanged";
inline constexpr const char* kModule82MapPanelsFeatureB = "MenuFeatureB";
// Module82's side panel: the guide's hint over a slot (a bundle in the
// effect folder).
inline constexpr const char* kModule82GuideHintAsset = "ui_button_highlight";
inline constexpr const char* kModule82GuideHintFolder = "effect";

// ---- Module93's skill window
inline constexpr const char* kModule93WindowFrameSprite = "dev_option";
inline constexpr const char* kModule93WindowKind2FrameSprite = "dev_notice_frame";
inline constexpr const char* kModule93WindowMarkA = "dev_button_normal";
inline constexpr const char* kModule93WindowMarkB = "dev_button_pressed";
inline constexpr const char* kModule93WindowMarkKind2 = "dev_reveal";
inline constexpr const char* kModule93WindowOnBarSprite = "dev_close";
inline constexpr const char* kModule93WindowUpgradeSprite = "dev_reveal";
inline constexpr const char* kModule93WindowBackdropA = "dev_window_frame";
inline constexpr const char* kModule93WindowBackdropB = "dev_notice_frame";
inline constexpr const char* kModule93WindowBarFrameSprite = "dev_option";
inline constexpr const char* kModule93WindowNextArrowName = "Module93Next";
inline constexpr const char* kModule93WindowPrevArrowName = "Module93Prev";
inline constexpr const char* kModule93WindowArrowSprite = "dev_button_normal";
inline constexpr const char* kModule93WindowMarkerSprite = "dev_reveal";
inline constexpr const char* kModule93WindowWarnStart = "[ff0000]";
inline constexpr const char* kModule93WindowColourEnd = "[-]";
inline constexpr const char* kModule93WindowNameStart = "[ffd200]";

// ---------------------------------------------------------------- request hub: small panels and popups
// The goal panel (its atlas is the countdown ring's bundle; its title is
// the map table's name as the hub cards read it).
inline constexpr const char* kHubGoalPanelName = "HubGoalPanel";
inline constexpr const char* kHubGoalBackgroundSprite = "dev_panel";
inline constexpr const char* kHubGoalTitleSprite = "dev_header_strip";
inline constexpr const char* kHubGoalHelpSprite = "dev_prompt_mark";
inline constexpr const char* kHubGoalWalkText = "hub.goal.walk";
inline constexpr const char* kHubGoalCaption = "hub.goal.caption";
inline constexpr const char* kHubGoalFormat = "hub.goal.format";
inline constexpr const char* kHubGoalCountdownFormat = "hub.goal.countdown";
inline constexpr int32_t kHubGoalHelpTitleId = 110814;
inline constexpr int32_t kHubGoalHelpTextId = 110815;
inline constexpr int32_t kHubGoalTargetId = 804000701;
// The choice dialog.
inline constexpr const char* kHubChoiceDialogName = "HubChoiceDialog";
inline constexpr const char* kHubChoiceMessageKey = "hub.choice.message";
inline constexpr const char* kHubChoiceFirstKey = "hub.choice.first";
inline constexpr const char* kHubChoiceSecondKey = "hub.choice.second";
inline constexpr const char* kHubChoiceLabelName = "HubChoiceMessage";
// The stage reward popup: the reward ids and each reward stage's rows
// (lists of item id, first value, second value) in the instance table.
inline constexpr const char* kHubStageRewardPopupName = "HubStageRewardPopup";
inline constexpr const char* kHubStageRewardTable = "InstanceConfig";
inline constexpr const char* kHubStageRewardIdsPath = "stageRewardIds";
inline constexpr const char* kHubStageRewardRowPrefix = "stageRewardRows.";
inline constexpr const char* kHubStageRewardGuideKey = "guide.passage.hubreward";
inline constexpr const char* kHubStageRewardClaimText = "hub.reward.claim";
inline constexpr const char* kHubStageRewardFallbackId = "0";
inline constexpr const char* kHubStageRewardTouchMethod = "AddTouchSprite";
inline constexpr const char* kHubStageRewardTouchSprite = "dev_backdrop";
// The stage star icon: its sprites, the four category keys and display
// texts (kStageStarCategoryKey and kStageStarCategoryText followed by 1-4,
// the text 5 for none), the met sprites (prefix + 1-4) and the unmet suffix.
inline constexpr const char* kStageStarButtonSprite = "dev_button_normal";
inline constexpr const char* kStageStarEmptySprite = "dev_page_dot";
inline constexpr const char* kStageStarLitSprite = "dev_page_dot_on";
inline constexpr const char* kStageStarFrameSprite = "dev_button_selected";
inline constexpr const char* kStageStarCategorySprite = "dev_job_";
inline constexpr const char* kStageStarUnmetSuffix = "_off";
inline constexpr const char* kStageStarCategoryKey = "hub.star.category";
inline constexpr const char* kStageStarCategoryText = "hub.star.display";
inline constexpr const char* kStageStarMetFormat = "hub.star.met";
inline constexpr const char* kStageStarMetTierFormat = "hub.star.met_tier";
inline constexpr const char* kStageStarUnmetFormat = "hub.star.unmet";
inline constexpr const char* kStageStarUnmetTierFormat = "hub.star.unmet_tier";
// The number shown over a scene entity.
inline constexpr const char* kHubNumberViewDigitPrefix = "num_yellow_";
inline constexpr const char* kHubNumberViewName = "HubNumberView";
// The event intro window.
inline constexpr const char* kHubEventIntroWindowName = "HubEventIntroWindow";
inline constexpr const char* kHubEventIntroFrameA = "dev_panel";
inline constexpr const char* kHubEventIntroFrameB = "dev_dialog_frame";
inline constexpr const char* kHubEventIntroPicture = "dev_reveal";
inline constexpr const char* kHubEventIntroDescription = "hub.intro.description";
inline constexpr const char* kHubEventIntroReward = "hub.intro.reward";
inline constexpr const char* kHubEventIntroJoin = "hub.intro.join";
// The map rank panel.
inline constexpr const char* kMapRankPanelName = "MapRankPanel";
inline constexpr const char* kMapRankBackgroundSprite = "dev_panel";
inline constexpr const char* kMapRankTitleBarSprite = "dev_header_strip";
inline constexpr const char* kMapRankDividerSprite = "dev_bar_bg";
inline constexpr const char* kMapRankTabSpriteA = "dev_action_a";
inline constexpr const char* kMapRankTabSpriteB = "dev_action_b";
inline constexpr const char* kMapRankTabSpriteC = "dev_action_c";
inline constexpr const char* kMapRankTabA = "MapRankTabA";
inline constexpr const char* kMapRankTabB = "MapRankTabB";
inline constexpr const char* kMapRankTabC = "MapRankTabC";
inline constexpr const char* kMapRankListName = "MapRankList";
inline constexpr const char* kMapRankCellName = "MapRankCellName";
inline constexpr const char* kMapRankCellValue = "MapRankCellValue";
inline constexpr const char* kMapRankTitleFormat = "hub.rank.title";
inline constexpr const char* kMapRankBannerText = "hub.rank.banner";
// ---------------------------------------------------------------- guide helpers: item panel, intro overlay, prompts
// The item detail panel.
inline constexpr const char* kEntryDetailPanelName = "EntryDetailPanel";
inline constexpr const char* kEntryDetailBackgroundName = "EntryDetailBackground";
inline constexpr const char* kEntryDetailBackgroundSprite = "dev_panel";
inline constexpr const char* kEntryDetailTitleName = "EntryDetailTitle";
inline constexpr const char* kEntryDetailNameLabel = "EntryDetailName";
inline constexpr const char* kEntryDetailDescriptionName = "EntryDetailDescription";
inline constexpr const char* kEntryDetailIconName = "EntryDetailIcon";
inline constexpr const char* kEntryDetailScoreName = "EntryDetailScore";
inline constexpr const char* kEntryDetailCloseName = "EntryDetailClose";
inline constexpr const char* kEntryDetailPlaceholder = "...";
inline constexpr const char* kEntryDetailScoreSeparator = ": ";
inline constexpr const char* kEntryDetailCountdownMethod = "CountdownTick";
inline constexpr const char* kEntryDetailEquipNote = "EntryDetail.Equip";
inline constexpr const char* kEntryDetailEquipIdKey = "id";
inline constexpr const char* kEntryDetailEquipKeyKey = "key";
// The short texts around a caption's countdown number.
inline constexpr const char* kGuideCountdownOpen = "(";
inline constexpr const char* kGuideCountdownClose = ")";
// The guide prompt popups.
inline constexpr const char* kWindowHintPopupName = "WindowHintPopup";
inline constexpr const char* kGuidePromptNoteSprite = "dev_notice_frame";
inline constexpr const char* kGuidePromptCloseName = "GuidePromptClose";
inline constexpr const char* kWindowHintPicture = "guide/window_hint.png";
inline constexpr const char* kWindowHintOpenedWindow = "BagWindow";
inline constexpr const char* kFeaturePromptPopupName = "FeaturePromptPopup";
inline constexpr const char* kFeaturePromptOpenedWindow = "Module85Window";
inline constexpr const char* kTravelPromptPopupName = "TravelPromptPopup";
inline constexpr const char* kTravelPromptHeaderSprite = "dev_title_bar";
inline constexpr const char* kTravelPromptBodySprite = "dev_panel";
inline constexpr const char* kTravelPromptStripSprite = "dev_bar_bg";
inline constexpr const char* kTravelPromptTitleName = "TravelPromptTitle";
inline constexpr const char* kTravelPromptTitleKey = "guide.travel.title";
inline constexpr const char* kTravelPromptHintKey = "guide.travel.hint";
inline constexpr const char* kTravelPromptCountdownMethod = "CountdownTick";
inline constexpr const char* kGuideTravelNote = "Module83TravelNotification";
// The feature introduction overlay.
inline constexpr const char* kFeatureIntroOverlayName = "FeatureIntroOverlay";
inline constexpr const char* kFeatureIntroBackgroundName = "FeatureIntroBackground";
inline constexpr const char* kFeatureIntroBackgroundSprite = "dev_backdrop";
inline constexpr const char* kFeatureIntroPicture = "guide/feature_intro.png";
inline constexpr const char* kFeatureIntroIconName = "FeatureIntroIcon";
inline constexpr const char* kFeatureIntroIconPrefix = "feature_";
inline constexpr const char* kFeatureIntroIconSuffix = "";
inline constexpr const char* kFeatureIntroNameLabel = "FeatureIntroName";
inline constexpr const char* kFeatureIntroSeparator = "#";
inline constexpr const char* kFeatureIntroEffectFolder = "effect";
inline constexpr const char* kFeatureIntroEffectBundle = "item_glow";
inline constexpr const char* kFeatureIntroEffectAsset = "item_glow";
inline constexpr const char* kFeatureIntroEffectName = "FeatureIntroEffect";
inline constexpr const char* kFeatureIntroFlyDoneMethod = "OnFlyComplete";
// The instance entry cell of the scene-instance list.
inline constexpr const char* kInstanceEntryBundle = "ui/instance_entry";
// The selection frame lies at the labels' depth: a hollow edge, so the
// selected cell's texts and button still show through it.
inline constexpr const char* kInstanceEntryFrameSprite = "dev_select_frame";
inline constexpr const char* kInstanceEntryActionSprite = "dev_action_a";
inline constexpr const char* kInstanceEntryBadgeSprite = "dev_badge";
inline constexpr const char* kInstanceEntryBadgeName = "InstanceEntryBadge";
inline constexpr const char* kInstanceEntryStripName = "InstanceEntryStrip";
inline constexpr const char* kInstanceEntryKeyId = "id";
inline constexpr const char* kInstanceEntryKeyList = "rewards";
inline constexpr const char* kInstanceEntryKeyTitle = "title";
inline constexpr const char* kInstanceEntryKeyVariantTitle = "title_";
inline constexpr const char* kInstanceEntryKeyVariantList = "rewards_";
inline constexpr const char* kInstanceEntryKeyRaised = "raised";
inline constexpr const char* kInstanceEntryKeyRemaining = "remaining";
inline constexpr const char* kInstanceEntryKeyKind = "kind";
inline constexpr const char* kInstanceEntryNoteText = "instance_entry.note";
inline constexpr const char* kInstanceEntryTitleCaption = "instance_entry.title";
inline constexpr const char* kInstanceEntryVariantCaption = "instance_entry.variant";
inline constexpr const char* kInstanceEntryRaisedCaption = "instance_entry.raised";
inline constexpr const char* kInstanceEntryRemainingCaption = "instance_entry.remaining";
inline constexpr const char* kInstanceEntryFixedKindText = "instance_entry.fixed_kind";
inline constexpr const char* kInstanceEntryLowProgressNotice = "次数已用完";
inline constexpr const char* kInstanceEntryProgressNotice = "instance_entry.progress_notice";
inline constexpr const char* kInstanceEntryNoActionId = "20101";
inline constexpr const char* kInstanceEntryDisabledId = "20102";
inline constexpr const char* kInstanceEntryFixedPictureId = "20103";
inline constexpr const char* kInstanceEntryPicturePrefix = "instance_entry_";
inline constexpr const char* kInstanceEntryFixedPicture = "instance_entry_fixed";
inline constexpr const char* kInstanceEntryEffectAsset = "fx_entry_button";
inline constexpr const char* kInstanceEntryEffectName = "InstanceEntryEffect";
inline constexpr const char* kInstanceEntryDecorationAsset = "fx_entry_decoration";
inline constexpr const char* kInstanceEntryCellSelectedNote = "InstanceEntrySelectedNotification";
inline constexpr const char* kInstanceEntrySelectMethod = "OnEntryCellChosen";
inline constexpr const char* kInstanceActionWindowName = "InstanceActionWindow";
// The intro sequence played once on entering a hub map.
inline constexpr const char* kIntroStageBundle = "intro_stage";
inline constexpr const char* kIntroStageFolder = "scene";
inline constexpr const char* kIntroStageObjectName = "IntroStage";
inline constexpr const char* kIntroStageColliderChild = "ground";
inline constexpr const char* kIntroActorAnchor = "actors";
inline constexpr const char* kIntroActorA = "intro_actor_a";
inline constexpr const char* kIntroActorFolderA = "npc";
inline constexpr const char* kIntroActorB = "intro_actor_b";
inline constexpr const char* kIntroActorFolderB = "effect";
inline constexpr const char* kIntroFigure = "intro_figure";
inline constexpr const char* kIntroFigureFolder = "monster";
inline constexpr const char* kIntroFigureSlotPrefix = "slots/row";
inline constexpr const char* kIntroFigureSlotInfix = "/slot";
inline constexpr const char* kIntroCharacterAnchorA = "heroA";
inline constexpr const char* kIntroCharacterAnchorB = "heroB";
inline constexpr const char* kIntroCharacterModelA = "intro_hero_a";
inline constexpr const char* kIntroCharacterModelB = "intro_hero_b";
inline constexpr const char* kIntroCharacterKindText = "intro_hero";
inline constexpr const char* kIntroMusic = "intro_theme";
inline constexpr const char* kIntroCaptionA = "intro_caption_a";
inline constexpr const char* kIntroCaptionB = "intro_caption_b";
inline constexpr const char* kIntroSkipButtonName = "IntroSkipButton";
inline constexpr const char* kIntroSkipStyle = "btn_skip";
inline constexpr const char* kIntroSkipPlacer = "SkipAnchor";
inline constexpr const char* kIntroStateParameter = "State";
}  // namespace features::names
