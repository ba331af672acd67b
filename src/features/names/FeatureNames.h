// The ids, keys and names that several feature modules share (a module's
// own names are in its folder, moduleNN/ModuleNNNames.h): the message ids of
// replies that carry no payload, message-hub keys, configuration table names
// and their paths, text-table keys, and asset, sprite and object names. The
// client reads them from here, and so do the development server and
// tools/devdata (they read every names file of the feature modules), so a
// name is written once.
//
// Only plain constants, one a line, in the two forms the tools read:
//   inline constexpr const char* kName = "text";
//   inline constexpr int32_t kName = 123;
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- the game server's reply codes
// A request whose goods the bag cannot hold (a purchase, a hand-in's reward
// items): refused before anything moves; its text is the error table's.
inline constexpr int32_t kCodeBagFull = -1202;

// ---------------------------------------------------------------- Module01
// The window's registry name, its bundle and the part of the bundle path
// that the window's bundle name leaves out.
inline constexpr const char* kModule01WindowName = "Module01Window";
// Sent before a stage entry while the own character's state asks for it; the
// request hub's command answers with its command request 10100418.
inline constexpr const char* kHubStageEntryNotification = "SharedNote.StageEntryNotice";

// ---------------------------------------------------------------- Module03
// Shows (true) or dismisses (false) the tracker; Module83 dismisses it on arrival.
inline constexpr const char* kModule03TrackerNote = "Module03Note.Tracker";
// Module83's arrival on a map (the map id), which Module08's score bar follows.
inline constexpr const char* kModule83PositionUpdatedNote = "Module83PositionUpdated";

// ---------------------------------------------------------------- Module05
// The windows and feature gates the task jumps lead to.
inline constexpr const char* kModule05Module85Window = "Module85Window";

// ---------------------------------------------------------------- Module06
// The feature name (the configuration table and the main-screen entry).
// The table: a day list of rows (day value, items: [item id, count, state]).
inline constexpr const char* kModule06ChangedNote = "Module06Note.Changed";
// Module06's row request (body: the row index), also sent by Module40's second window.
inline constexpr const char* kModule06RowRequestNote = "Module06Note.ClaimById";
inline constexpr const char* kModule06WindowName = "Module06Window";

// ---------------------------------------------------------------- Module65 family
inline constexpr const char* kModule65WindowName = "Module65Window";
// The upgrade window: its object, table, keys in Module65's table, sprites and marks.
inline constexpr const char* kModule65UpgradeWindowName = "Module65UpgradeWindow";
// The points shop (also its configuration table's name), which the item
// jump list closes when it closes.
inline constexpr const char* kModule65ShopWindowName = "Module65ShopWindow";
// Module66's window, which Module65's overlay toggles.
inline constexpr const char* kModule66WindowName = "Module66Window";
// Module65's list, post, exchange, settings and record windows: registry
// and object names, grids, sprites, text keys and the values they choose.
inline constexpr const char* kModule65ListPanelSprite = "dev_panel";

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
// Module62's configuration table and the path pieces of its level bonuses.
inline constexpr const char* kModule62Table = "module62";
// The equipment set's levels in its table, keyed by the level as decimal
// text in rising order: what the character window's set badge reaches and
// the stat tip lists.
inline constexpr const char* kSetLevelsKey = "setLevels";
// Its pieces of currency per premium unit (ItemCatalog.CheckAmount).
inline constexpr const char* kModule62CostUnit = "unit";
inline constexpr const char* kModule62ItemCount = "bonus";
inline constexpr const char* kModule62BonusList = "rows";
inline constexpr const char* kModule62BonusItem = "rows.";
inline constexpr const char* kModule62BonusPart = ".part";
inline constexpr const char* kModule62PathSep = ".";
inline constexpr const char* kModule62SuffixA = ".low";
inline constexpr const char* kModule62SuffixB = ".high";
inline constexpr int32_t kModule62MaxLevelStart = 32;
// Module61's upgrade button caption, also the prefix of Module63's notice of
// an item gained by a tier upgrade.
inline constexpr const char* kModule61UpgradeButtonText = "module61.upgrade_button";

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
inline constexpr const char* kItemListCellMarkerSprite = "dev_list_marker";
inline constexpr const char* kItemListCellFlagSprite = "dev_prompt_mark";
// The item slot cell's level text (prefix, level, suffix) and grade effects.
inline constexpr const char* kItemSlotLevelPrefix = "itemslot.level_prefix";
inline constexpr const char* kItemSlotLevelSuffix = "itemslot.level_suffix";
inline constexpr const char* kItemSlotGrade3Effect = "item_glow";
inline constexpr const char* kItemSlotGrade4Effect = "item_glow";
inline constexpr const char* kItemSlotGrade5Effect = "item_glow";
inline constexpr const char* kItemSlotGrade6Effect = "item_glow";
inline constexpr const char* kItemEffectFolder = "effect";
// The item windows' frame sprites (background, mark). The mark is one
// right arrow for every item window: Module57, 60, 62 and 63 stand it
// between their side-by-side slots, Module59 turns it down towards its
// preview icon, Module58 takes it as its right page arrows.
inline constexpr const char* kItemWindowBackSprite = "dev_panel";
inline constexpr const char* kItemWindowMarkSprite = "dev_arrow_right";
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
// The upgrade effects (folder kItemEffectFolder), the own level the
// switch to Module60 needs, and the reset's delay (channel ticks).
inline constexpr const char* kModule61UpgradeEffect = "item_glow";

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
// The hole's material (a shipped resource) and the shader that keeps the
// overlay off the hole's shape.
inline constexpr const char* kTouchMaskMaterialName = "UI/TouchMask";
inline constexpr const char* kTouchMaskShaderName = "Hidden/Depth Mask";
inline constexpr const char* kTouchMaskShowMethod = "ShowPending";
inline constexpr const char* kUiClickMessage = "OnClick";
inline constexpr const char* kUiPressMessage = "OnPress";
inline constexpr const char* kEntryBarStateNotification = "EntryBarState";
inline constexpr const char* kSceneOverlayHostName = "SceneOverlayHost";

// ---------------------------------------------------------------- text popup
inline constexpr const char* kTextPopupName = "TextPopup";
inline constexpr const char* kTextPopupLabelName = "TextPopupLabel";
inline constexpr const char* kTextPopupLongLabelName = "TextPopupLongLabel";
inline constexpr const char* kTextPopupPanelName = "TextPopupPanel";
inline constexpr const char* kTextPopupBackdropName = "TextPopupBackdrop";
inline constexpr const char* kTextPopupFrameSprite = "dev_dialog_frame";
inline constexpr const char* kTextPopupBackdropSprite = "dev_backdrop";
// The stage information popup's level line (the level its one argument).
inline constexpr const char* kStageInfoLevelText = "stageinfo.level";

// ---------------------------------------------------------------- log catcher
// The game object the client's log catcher lives on.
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

// ---------------------------------------------------------------- the own character's levels
// The one table of the experience each level needs, read by the main
// screen's level bar, the character window's experience bar, the result
// page's bar and the development world: an entry per level (its decimal
// text) whose first element is the experience that level needs to rise,
// and the highest level under the max key.
inline constexpr const char* kLevelTable = "level";
inline constexpr const char* kLevelTableMaxKey = "max";

// ---------------------------------------------------------------- the own character's balances
// Posted by the item module's proxy (no body) each time it has copied a
// balances message into the own character's balances; every window that
// shows a balance re-reads them then.
inline constexpr const char* kOwnBalancesChangedNote = "Item.OwnBalancesChanged";
// Posted by the same proxy right after it (no body): the own character's
// data changed (Module53's own view refreshes its costs).
inline constexpr const char* kOwnCharacterUpdatedNote = "GameNotes.OwnCharacterUpdated";
// Sent (no body) after each gained entry of the currency kind, and heard by
// the top-up window and Module17's reward window.
inline constexpr const char* kLevelRecordChangedNote = "LevelRecordChanged";
// Sent (no body) by the own character's stat record when its level rises:
// the HUD's feature menu rebuilds its entries, its groups' too, for the
// level reached, so an entry opens the moment its level is reached.
inline constexpr const char* kOwnLevelUpNote = "HudMenuRefreshAll";

// ---------------------------------------------------------------- feature-jump dispatcher's item operations
// Module62's table node of a base stat row, formatted with the row's stat
// index: [configured value, extra value].
inline constexpr const char* kStatRowFormat = "{0}.range";
// The route configuration table and the configured item's path (10400, then this).
inline constexpr const char* kRouteConfigTable = "route";
inline constexpr int32_t kRouteConfiguredItemRow = 10400;
inline constexpr const char* kRouteConfiguredItemSuffix = ".item";
// The feature travel's destination in the route table (the row's map, x
// and y), and a map's route setting (the map id's row, this path): 1
// travels from that map at once, anything else asks first.
inline constexpr const char* kRouteTravelRow = "travel";
inline constexpr const char* kRouteTravelMapPath = "map";
inline constexpr const char* kRouteTravelXPath = "x";
inline constexpr const char* kRouteTravelYPath = "y";
inline constexpr const char* kRouteDirectPath = "direct";
// The item configuration's name path (the id, then this).
inline constexpr const char* kItemNameSuffix = ".name";
// The notification asking to use the configured item (no body).
inline constexpr const char* kConfiguredItemNotification = "Item.ConfiguredItemUse";
// The fixed item whose use sends the table request (mode 2, the value).
inline constexpr const char* kFixedUseItemId = "200000016";
inline constexpr int32_t kFixedUseMode = 2;
inline constexpr int32_t kFixedUseValue = 200000016;
// The window jumps 1400-1402 open on a page (Module73's window, which reads
// the page), and the fixed window.
inline constexpr const char* kJumpPagedWindow = "Module73Window";
inline constexpr const char* kJumpFixedWindow = "JumpFixedWindow";
// The jump item table.
inline constexpr const char* kJumpItemTable = "jumpitem";

// ---------------------------------------------------------------- stat tip popup
// The popup lists the equipment set's levels (kSetLevelsKey of Module62's
// table); each level's stats object.
inline constexpr const char* kStatTipStatsKey = "stats";
inline constexpr const char* kStatTipObjectName = "StatTipPopup";
inline constexpr const char* kStatTipFrameSprite = "dev_window_frame";
inline constexpr const char* kStatTipFrameName = "StatTipFrame";
// Colour codes and joiners of the composed lines.
inline constexpr const char* kStatTipPrefixA = "[e8d5a3]";
inline constexpr const char* kStatTipPrefixB = "[9fd3ff]";
inline constexpr const char* kStatTipValueOpen = "[00ff00]";
inline constexpr const char* kStatTipValueClose = "[-]\n";
// The header: level caption, level, joiner, then the count of the twelve
// items at that level and its close (or the last level's text and
// close C); the footer with a next level: its caption, the joiner, the
// count at the next level, the next joiner, the level caption and level.
inline constexpr const char* kStatTipJoiner = " (";
inline constexpr const char* kStatTipCloseC = ")";
inline constexpr const char* kStatTipCloseD = "/12)";
inline constexpr const char* kStatTipLineEnd = "[-]";
inline constexpr const char* kStatTipMaxJoiner = " (";
inline constexpr const char* kStatTipNextJoiner = "/12) ";
// Text keys: the title, the level caption, the stat separator, the footer
// of the last level and of a level with a next one.
inline constexpr const char* kStatTipTextTitle = "stattip.title";
inline constexpr const char* kStatTipTextLevel = "stattip.level";
inline constexpr const char* kStatTipTextColon = "stattip.colon";
inline constexpr const char* kStatTipTextMax = "stattip.max";
inline constexpr const char* kStatTipTextNext = "stattip.next";

// ---------------------------------------------------------------- guide scripts and configuration
// The entry bar's ids the scripts mark, and the guides they lead to.
inline constexpr const char* kGuideModule93Window = "Module93Window";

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
// The step kinds (one text per kind, for every script and interpreter).
inline constexpr const char* kGuideKindWalkTo = "WalkTo";
// The skip button: the host path under the cached main UI object, its
// object name and skin (the skin table names its sprites).
inline constexpr const char* kGuideSkipHostPath = "SkipHost/Anchor";

// ---------------------------------------------------------------- Module08
// Object names.
inline constexpr const char* kModule08InfoGridName = "Module08ScoreList";

// ---------------------------------------------------------------- the model viewer
// Object names and the sprites of the development skin.
inline constexpr const char* kModelViewerButtonSprite = "dev_button_normal";
inline constexpr const char* kModelViewerButtonPressed = "dev_button_pressed";

// ---------------------------------------------------------------- Module82
// The HUD's objects.
inline constexpr const char* kModule82RootName = "Module82Root";

// ---------------------------------------------------------------- Module13
// Registry names (the reward list is the module's second window), mediators
// and the node window's object.
inline constexpr const char* kModule13RewardListWindowName = "Module13SecondWindow";

// ---------------------------------------------------------------- Module21
// The top-up window: its registry name (many features open it), mediator,
// the two product tables (the first for the listed platforms) and their row
// keys, the notifications it shares with Module25 and Module98, the
// privileges window (Module98's) and its sprites and texts.
// The main window: its object names, the slot pictures' prefix and
// sprites, the model's bundle folder, configuration key suffixes, mount
// points, the animator parameter, the special model ids and the texts of
// the help popup; the item-list window's extra view notification.
inline constexpr const char* kModule21PayWindowName = "Module21PayWindow";
inline constexpr const char* kModule25Request0101Note = "Module25Note.Request0101";
inline constexpr const char* kModule25Got0722Note = "Module25Note.Got0722";
inline constexpr const char* kPrivilegesWindowName = "Module98Window";

// ---------------------------------------------------------------- Module16
// The state and reward requests (command requests), window, proxy,
// mediator and grid names, the keys of the state table the main screen
// reads, sprites and text keys; the event channel scheduled calls run on
// (shared with other modules).
inline constexpr const char* kDefaultChannelName = "main";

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
// The built-in text of a refused name (the one the sign-in shows too).
inline constexpr const char* kNameRefusedText = "start.name_forbidden";
// The panel's tab title (text key): the team motto it edits.
inline constexpr const char* kEntryFixedText = "entry.fixed";
// The text entry puts its character check on one second after it starts.
inline constexpr const char* kEntryValidatorMethod = "InstallValidator";
inline constexpr const char* kModule22Send0827Note = "Module22Note.Send0827";

// ---------------------------------------------------------------- Module20
// The shop (its window, count window, gift window, combine window and info
// overlay). The two replies that carry only a result code: A answers the
// gift request, B the purchase.
inline constexpr const char* kModule20WindowName = "Module20Window";
inline constexpr const char* kModule20CombineWindowName = "Module21SecondWindow";
// Notifications of other modules that the shop sends or hears.
inline constexpr const char* kModule73SendMsg0143Note = "Module73Note.SendMsg0143";
inline constexpr const char* kModule25CountChosenNote = "Module25Note.CountChosen";

// ---------------------------------------------------------------- Module12
// The bonus-rule table Module12 and Module13 share, and its paths ({0} the
// rule or reward id, {1} the step or level; the template's placeholders
// count from {0}).
inline constexpr const char* kModule12RuleTable = "module12rule";
inline constexpr const char* kModule12RuleKeysFormat = "{0}.keys";
inline constexpr const char* kModule12RuleLinePrefix = "{0}.{1}.";
inline constexpr const char* kModule12RuleTemplateFormat = "{0}.template";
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
// The feature jump's parameter refused while switch 28 is off: the key of
// Module92's eighth shop (kModule92ShopKey8; Module92's data checks they agree).
inline constexpr const char* kLinkJumpBlockedParameter = "17";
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
inline constexpr const char* kModule22DetailWindowName = "Module22SecondWindow";
// Module79's player query (the body is the player id) and the main
// window's background picture.
inline constexpr const char* kModule22QueryPlayer = "Module80Note.QueryPlayer";
// A slot's model: its kind text; the action popup's watch (every 0.5 s)
// and the window that hides the models while it exists.
inline constexpr const char* kModule22PlayerKindText = "player";
inline constexpr const char* kModule79WindowName = "Module79Window";

// ---------------------------------------------------------------- Module23
inline constexpr const char* kModule23ChoiceWindowName = "Module23Window";

// ---------------------------------------------------------------- Module10
inline constexpr const char* kModule10WindowName = "Module10Window";

// ---------------------------------------------------------------- Module24
// Window registry names of the entry windows (kinds 1-6); the kind-3 one is
// Module25's.
inline constexpr const char* kModule24Kind6WindowName = "Module24FifthWindow";
// The claim table's keys (Module25 reads the first two).
inline constexpr const char* kModule24ClaimEntryKey = "entry";
inline constexpr const char* kModule24ClaimSubEntryKey = "sub";

// ---------------------------------------------------------------- Module25
// The state acknowledgement (no payload; answered by the state request
// 10101301 again, so it is not that request's own reply id), the two
// body-less requests and the proxy's name.
inline constexpr const char* kPlayerValuesChangedNote = "PlayerValuesChanged";
// Module42's activity list as the main screen's menu takes it: the
// notification and the key of the list in its table.
inline constexpr const char* kActivityStatesNote = "HudActivityStates";
inline constexpr const char* kActivityListKey = "activities";

// ---------------------------------------------------------------- game settings
// The settings configuration table (categories of Module26's category page).
inline constexpr const char* kGameSettingsTable = "settingcategory";

// ---------------------------------------------------------------- Module26
// The panel's registry name (the main screen's entry opens it by this name).
inline constexpr const char* kModule26PanelName = "Module26Window";

// ---------------------------------------------------------------- Module29
// The key texts of key tables (Module29's pair, the family's upgrade and
// show requests, the upgrade results).
inline constexpr const char* kModule29KeyId = "id";
inline constexpr const char* kModule29KeyAutoBuy = "autoBuy";
inline constexpr const char* kModule29KeyShow = "show";
inline constexpr const char* kModule29KeyLevel = "level";
inline constexpr const char* kModule29KeyStage = "stage";
inline constexpr const char* kModule29KeyStep = "step";
inline constexpr const char* kModule29KeyValueThree = "third";
// The upgrade family's tables and their path keys.
inline constexpr const char* kModule29PathSeparator = ".";
inline constexpr const char* kModule29GroupSuffix = ".group";
inline constexpr const char* kModule29StatsKey = "stats";
inline constexpr const char* kModule29GroupFormatSuffix = ".format";
inline constexpr const char* kModule29GroupValueA = ".a";
inline constexpr const char* kModule29GroupValueB = ".b";
// The cells' name plates in the feature's sprite folder (a prefix and the
// entry id).
inline constexpr const char* kModule29NamePlatePrefix = "m29_plate_";
// The family's object names.
inline constexpr const char* kModule29ArrowPrefix = "Arrow";
// The family's text pieces.
inline constexpr const char* kModule29NameSeparator = "：";
inline constexpr const char* kModule29StatColour = "ffe08a";
inline constexpr const char* kModule29GroupValuePrefix = "[00ff00]";
inline constexpr const char* kModule29GroupSuffixA = "[-]";
inline constexpr const char* kModule29GroupSuffixB = "[-]";
// Text keys (features.txt).
inline constexpr const char* kModule29TextStatsTitle = "module29.stats_title";
inline constexpr const char* kModule29TextGroupTitle = "module29.group_title";
inline constexpr const char* kModule29TextMax = "module29.max";
inline constexpr const char* kModule29TextValueSeparator = "module29.value_separator";
inline constexpr const char* kModule29TextLineSeparator = "module29.line_separator";

// ---------------------------------------------------------------- Module30 and Module31
inline constexpr int32_t kModule30ListCommand = 11402501;
inline constexpr const char* kModule30WindowName = "Module30Window";

// ---------------------------------------------------------------- Module34
// The entry bar's kind of the invitation (the fourth of its entry kinds).
inline constexpr const char* kModule82EntryKind4 = "Module82EntryD";

// ---------------------------------------------------------------- Module35
inline constexpr const char* kModule35WindowName = "Module35Window";

// ---------------------------------------------------------------- Module42
// The window's registry name, which also names the configuration table
// (the table Module08 reads its own row from); proxy and mediator names.
inline constexpr const char* kModule42WindowName = "Module42Window";
inline constexpr const char* kModule42ConfigTable = "Module42Window";
// The configuration row's keys.
inline constexpr const char* kModule42KeyStartTimes = "start_times";
inline constexpr const char* kModule42KeyEndTimes = "end_times";

// ---------------------------------------------------------------- reward cell, Module43's entry cell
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

// ---------------------------------------------------------------- Module38
inline constexpr const char* kModule38WindowName = "Module38Window";

// ---------------------------------------------------------------- Module36
// The request keys of the key-table bodies (Module36's arrange request and
// Module37's claim request, also sent by the main screen's item tip).
inline constexpr const char* kRequestKeyFirst = "request.first";
inline constexpr const char* kRequestKeySecond = "request.second";
inline constexpr const char* kRequestKeyThird = "request.third";

// ---------------------------------------------------------------- the item detail window's requests
// The notifications of other modules' commands that the item detail
// window's buttons send (each module's own declaration reads its name here).
inline constexpr const char* kModule09ItemRequestANote = "Module09Note.ItemRequestA";
inline constexpr const char* kModule09ItemRequestBNote = "Module09Note.ItemRequestB";
inline constexpr const char* kModule36StorageNote = "Module36Note.RequestStorage";
inline constexpr const char* kModule36ArrangeNote = "Module36Note.RequestArrange";
inline constexpr const char* kModule37ClaimNote = "Module37Note.RequestClaim";
inline constexpr const char* kModule38Send0676Note = "Module38Note.Send0676";
inline constexpr const char* kModule38Send0680Note = "Module38Note.Send0680";
inline constexpr const char* kModule38Send0682Note = "Module38Note.Send0682";
inline constexpr const char* kModule48WithdrawNote = "Module48Notes.Withdraw";
// Module48's answers without a payload that the item detail window hears.
inline constexpr const char* kModule48AckANote = "Module48Notes.AckA";
inline constexpr const char* kModule48AckBNote = "Module48Notes.AckB";
inline constexpr const char* kModule48AckCNote = "Module48Notes.AckC";
inline constexpr const char* kModule48AckDNote = "Module48Notes.AckD";
inline constexpr const char* kModule58InsertNote = "Module58Note.Insert";
inline constexpr const char* kModule58RemoveNote = "Module58Note.Remove";
inline constexpr const char* kModule92DetailRequestNote = "Module92Note.DetailRequest";
// Module78's take-off request (its item request body), which the item
// detail window's take-off button sends for a worn piece.
inline constexpr const char* kModule78Send117Note = "Module78Note.Send117";
// Module58's socket request keys (its body's int32 values).
inline constexpr const char* kModule58ItemIdKey = "itemId";
inline constexpr const char* kModule58ItemAKey = "itemA";
inline constexpr const char* kModule58ItemBKey = "itemB";
inline constexpr const char* kModule58OutGemIdKey = "outGemId";
inline constexpr const char* kModule58InGemIdKey = "inGemId";
inline constexpr const char* kModule58OperationKey = "operation";
inline constexpr const char* kModule58OutGemValueKey = "outGemValue";
inline constexpr const char* kModule58InGemValueKey = "inGemValue";
inline constexpr const char* kModule58SpecialSocketKey = "specialSocket";

// ---------------------------------------------------------------- Module75 (players and teams)
// Its command's answer to a team applicant (the applicant's id first in
// the list) and its team invitation (the player's id): the instance
// feature's invite window sends them.
inline constexpr const char* kModule75Send0299Note = "Module75Send0299";
inline constexpr const char* kModule75Send0295Note = "Module75Send0295";

// ---------------------------------------------------------------- Module51 (catch game)
inline constexpr const char* kModule51RequestInfoNote = "Module51Note.RequestInfo";

// ---------------------------------------------------------------- Module55 (lucky draw)
// The confirm window's sprite, caption and object names.
inline constexpr const char* kModule55ButtonCaption = "Button";

// ---------------------------------------------------------------- Module59 (hand in items)
// Object names, sprites and the atlas of the preview icon.
inline constexpr const char* kModule59RemoveSprite = "dev_close";

// ---------------------------------------------------------------- item detail view
// The tip body of items of category 3004.
inline constexpr int32_t kItemDetailViewCategory = 3004;
inline constexpr const char* kItemDetailNumberKey = "item_detail.number";
inline constexpr const char* kItemDetailHeaderSprite = "dev_title_bar";
inline constexpr const char* kItemDetailBackgroundSprite = "dev_panel";
inline constexpr const char* kItemDetailSeparatorSprite = "dev_bar_bg";

// ---------------------------------------------------------------- Module81 (the mailbox)
// Registry names: the registry's two Module81 rows.
inline constexpr const char* kModule81ComposeWindowName = "Module81Window";
// The request hub's guide signal to the HUD (Msg0373, or none), and the HUD's
// named notice of the alternative target.
inline constexpr const char* kHudAltTargetPopupNote = "HudAltTargetPopup";
// What Module68's arena switch and the arena's match replies (Module68's and
// Module46's) tell the HUD: the bottom parts slid out (false) or in (true),
// the HUD hidden for the battle bar and shown again, and the battle bar's
// bars redrawn or bound again to the current result (names and sides).
inline constexpr const char* kHudMainToggleNote = "MainHudToggle";
// The chat window's open mode (an int; 0 leaves the strip); the count
// panels of Module22 send it when their map band is left.
inline constexpr const char* kChatSetModeNote = "ChatNote.StripAction";
// Windows the guide closes before it starts or over a marker (their
// registry names): Module43's main window (also Module43's key: its
// configuration table, its picture folder and bundle), Module46's window and
// the request hub's map result window.
inline constexpr const char* kModule43WindowName = "Module43Window";
inline constexpr const char* kModule46WindowName = "Module46Window";
inline constexpr const char* kHubMapResultWindowName = "RequestHubWindow";
// The guide's quest action text: a quest step puts it in the running
// guide's entry id, and the action indicator's next state change closes
// the touch mask for it.
inline constexpr const char* kGuideActionText = "GuideAction";
inline constexpr const char* kHudHideNote = "HudHide";
inline constexpr const char* kHudShowNote = "HudShow";
inline constexpr const char* kHudCompactBarRefreshNote = "HudCompactBarRefresh";
inline constexpr const char* kHudCompactBarRebuildNote = "HudCompactBarRebuild";
// The arena entry: a shown battle bar starts its countdown.
inline constexpr const char* kHudCompactBarTimerNote = "HudCompactBarTimer";

// ---------------------------------------------------------------- the request hub (Module76)
// The proxy's registry name; the reply keys of the hub's seventeen replies
// without a body (the other replies come under their message class's id).
inline constexpr const char* kRequestHubProxyName = "RequestHubProxy";
// The feature menu's request-hub entry (the button's name) and what its tap
// sends; the hub's command opens the instance window for it (mode 0, toggle).
inline constexpr const char* kRequestHubPanelNote = "RequestHubPanelNotification";
// The hub's map entry request that keeps its three values as given (map id,
// second value, flag); the stage countdown moves the player on with it.
inline constexpr const char* kHubMapEnterExactNote = "HubMsg0225ExactNotification";
// The server's instance records (Msg0478) as the instance window takes them.
inline constexpr const char* kInstanceRecordsNote = "InstanceRecordsNote";
// The three keys of a Msg0499 entry table.
inline constexpr const char* kHubEntryMapKey = "map";
inline constexpr const char* kHubEntryCountKey = "count";
inline constexpr const char* kHubEntryValueKey = "value";
// The hub's target list and the reward popup of a finished target: sprites,
// object names, texts and the marks around a target's name and counts.
inline constexpr const char* kHubTargetRewardIconFolder = "icon";
inline constexpr const char* kHubTargetRewardIconName = "coin";
// The reward card: its bundle, faces, effect, the cell's highlight child
// and the card's flip sound.
inline constexpr const char* kHubCardAtlas = "devskin";
// The action bar.
inline constexpr const char* kHubBarEffectName = "HubBarEffect";
// The slot card.
inline constexpr const char* kHubSlotGuideAsset = "ui_button_highlight";

// ---------------------------------------------------------------- Module62 and Module63 (item upgrades)
// The tip key of the cover-shortfall question (also the remembered yes).
inline constexpr const char* kTipCoverShortfall = "tipCoverShortfall";
// Sprites, atlases and effects of the item windows.
inline constexpr const char* kItemWindowEffectFolder = "effect";
inline constexpr const char* kItemWindowTipObject = "objTipMaterials";
// Module82's notice window, by its registry name; the player effect sequence
// closes it when it starts.
inline constexpr const char* kModule82NoticeWindowName = "Module82NoticeWindow";
// The player effect sequence's assets (folder kPlayerEffectFolder) and its delayed calls.
inline constexpr const char* kPlayerEffectFolder = "effect";
inline constexpr const char* kPlayerEffectClosing = "sequence_a";
inline constexpr const char* kPlayerEffectSpawned = "sequence_b";
inline constexpr const char* kPlayerEffectOpening1 = "sequence_c1";
inline constexpr const char* kPlayerEffectOpening2 = "sequence_c2";
inline constexpr const char* kPlayerEffectOverlaySprite = "dev_backdrop";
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

// ---------------------------------------------------------------- Module73
// Notifications (the two request names above are shared with Module20).
inline constexpr const char* kModule73RefreshModelNote = "Module73Note.RefreshModel";
// Its item detail window's registry name: the item detail window's button
// for a Module73 item opens it.
inline constexpr const char* kModule73ItemWindowName = "Module73ItemWindow";
// Module70: the elimination bracket, its sub-windows, head-up view and event panel.
inline constexpr const char* kModule70EventPanelName = "Module70EventPanel";
// The separator line under each of Module70's ranking rows.
inline constexpr const char* kMapOverlayName = "MapOverlay";
inline constexpr const char* kMapOverlaySprite = "dev_menu_bg";
inline constexpr const char* kMapOverlayTickMethod = "Tick";
inline constexpr const char* kMapOverlayCountdownText = "mapoverlay.countdown";
inline constexpr const char* kMapOverlayValueAText = "mapoverlay.value_a";
inline constexpr const char* kMapOverlayValueBText = "mapoverlay.value_b";
inline constexpr const char* kMapOverlayKindText = "mapoverlay.kind";
inline constexpr const char* kMapOverlayNoteText = "mapoverlay.note";

// ---------------------------------------------------------------- Module95 and Module96
// Module95's status window: registry and mediator names, its requests and
// the end reply (no payload), its notifications, its panel's bundle and
// configuration tables; the gift window and the item cells' texts.
inline constexpr const char* kModule95WindowName = "Module95Window";
// Module95's window for another player (Module75's profile button): the
// player view, which shows the player of the shared profile target.
inline constexpr const char* kModule95TargetWindowName = kModule79WindowName;
// Module95's three-option window, which Module96 opens on an accepted
// invitation and closes when the two players' scene starts.
inline constexpr const char* kModule95ChoiceWindowName = "Module95ChoiceWindow";

// ---------------------------------------------------------------- item feature windows (Module57, Module58)
// Shared by the item windows: the sprites of their frame, the atlas they
// release, the help text key of a feature's node, the tip keys.
inline constexpr const char* kItemFeatureBackSprite = "dev_panel";
inline constexpr const char* kItemFeatureAtlas = "itemfeature";
// The atlas the item windows' small buttons take their sprites from (the skin's shared one).
inline constexpr const char* kItemFeatureIconAtlas = "shared";
inline constexpr const char* kItemFeatureAtlasFolder = "atlas";
inline constexpr const char* kItemFeatureHelpKey = "help";
inline constexpr const char* kItemFeatureShortcutBarName = "ShortcutBar";
inline constexpr const char* kItemFeatureItemPanelName = "ItemListPanel";
inline constexpr int32_t kItemFeatureShortcutGroup = 7;

// ---------------------------------------------------------------- Module71
// The rank board of maps 30501 and 30502 (the HUD's map panels make it by
// this class name).
inline constexpr const char* kModule71RankBoardName = "Module71RankBoard";

// ---------------------------------------------------------------- the panel set and its panels
// Entry kinds and the item kinds that the manager routes apart.
inline constexpr int32_t kPanelSetKindInfo = 10002;
// The chat link notification.
inline constexpr const char* kChatSendLinkNote = "ChatNote.ShareItem";

// ---------------------------------------------------------------- Module87 (the ring draw) and its popups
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
// The skip button's look: the shared close button skin.
inline constexpr const char* kModelShowSkipSprite = "close";
inline constexpr const char* kShowcasePartFolder = "model";
inline constexpr const char* kShowcasePartA1 = "sword";
inline constexpr const char* kShowcasePartA2 = "sparkle";
inline constexpr const char* kShowcasePartA3 = "tree";
inline constexpr const char* kShowcasePartB1 = "mount";
inline constexpr const char* kShowcasePartB2 = "sparkle";
inline constexpr const char* kShowcasePartB3 = "ground";

// ---------------------------------------------------------------- Module100
// Module78 (the character module): proxy, mediator, the notifications it
// handles and sends, its command requests, its three payload-less replies,
// the item request body keys, the level texts, the bonus percentages'
// configuration path, the experience rows, the window's and the equipment
// view's object and sprite names.
inline constexpr const char* kModule78PanelSprite = "dev_panel";
inline constexpr const char* kModule78StripSprite = "dev_header_strip";
inline constexpr const char* kModule78DividerSprite = "dev_bar_bg";
inline constexpr const char* kModule78SlotFrameSprite = "dev_list_row";
inline constexpr const char* kModule78SlotShadeSprite = "dev_option";
inline constexpr const char* kModule78ModelBackSprite = "dev_backdrop";
inline constexpr const char* kModule78CellPrefix = "Module78Slot";
inline constexpr const char* kModule78FramePrefix = "Module78SlotFrame";
inline constexpr const char* kModule78SetPlaceholder = "dev_badge";
// Module79/Module80 (the player view): proxy, mediator, the two request
// and reply notifications (the detail request is the one Module22 already
// sends, with the player id as an optional body), the close notification,
// the page keys and the pages' object and sprite names.
inline constexpr const char* kModule79ProxyName = "Module79Proxy";
inline constexpr const char* kPlayerDetailArrivedNote = "Module79Note.Got0327";
inline constexpr const char* kPlayerExtraArrivedNote = "Module79Note.Got0274";
inline constexpr const char* kPlayerViewClosedNote = "Module79Note.Closed";
// Module77 (the two-entry reward): proxy, mediator, window, notifications,
// the info request, its two payload-less replies, the icon sprites and the
// window the state-0 button opens.
inline constexpr const char* kModule77IconA = "dev_icon_gold";
inline constexpr const char* kModule77IconB = "dev_icon_gem";

// ---------------------------------------------------------------- request hub: small panels and popups
// The event intro window.
inline constexpr const char* kHubEventIntroWindowName = "HubEventIntroWindow";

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
inline constexpr const char* kFeatureIntroPicture = "guide/feature_intro";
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

}  // namespace features::names
