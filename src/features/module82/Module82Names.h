// The ids, keys and names Module82 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

#include "features/names/FeatureNames.h"

namespace features::names {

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
// The window the switch block closes when its field 4 is off (the feature
// that switch guards).
inline constexpr const char* kModule82Switch4Window = "Module47Window";
// The entry state reply's notification and the keys of its body.
inline constexpr const char* kModule82TripleNote = "Module82TripleNotification";
inline constexpr const char* kModule82TripleValueAKey = "TripleValueA";
inline constexpr const char* kModule82TripleValueBKey = "TripleValueB";
// The HUD's objects.
inline constexpr const char* kModule82FixedWidgetName = "Module82FixedWidget";
inline constexpr const char* kModule82RowEase = "easeOutQuad";
inline constexpr const char* kModule82PlayerFrameRoot = "PlayerFrameRoot";
inline constexpr const char* kModule82TargetFrameRoot = "TargetFrameRoot";
inline constexpr const char* kModule82TargetGaugeName = "TargetFrameGauge";
// The target frame's labels, its portrait pictures (a player's by its
// class, any other entity's by its portrait key; loose pictures), the
// texts around the shown name and the map whose slide leaves the frame
// alone.
inline constexpr const char* kModule82TargetLevelLabelName = "TargetLevelLabel";
inline constexpr const char* kModule82TargetNameLabelName = "TargetNameLabel";
inline constexpr const char* kModule82TargetPercentLabelName = "TargetPercentLabel";
inline constexpr const char* kModule82PortraitPrefix = "module82_class_";
inline constexpr const char* kModule82PortraitSuffix = "_face";
inline constexpr const char* kModule82PortraitPathPrefix = "module82_portrait_";
inline constexpr const char* kModule82IconPathSuffix = "_face";
inline constexpr const char* kModule82NameTextPrefix = "[ffe9a0] ";
inline constexpr const char* kModule82NameTextSuffix = "[-]";
inline constexpr const char* kModule82TargetFrameExcludedMap = "30102";
// The player frame's bars (second shared atlas), the digits of its power,
// the count button, the effect shown over it (a bundle in the effect
// folder) and the map whose power changes are not shown.
// The player frame's picture: clear inside, so that the portrait under it shows.
inline constexpr const char* kModule82PlayerFrameSprite = "dev_select_frame";
inline constexpr const char* kModule82PlayerBarOneSprite = "bar_pair_first";
inline constexpr const char* kModule82PlayerBarTwoSprite = "dev_bar_fill";
inline constexpr const char* kModule82PowerDigitPrefix = "num_yellow_";
inline constexpr const char* kModule82CountButtonSprite = "dev_badge";
inline constexpr const char* kModule82FrameEffectBundle = "item_glow";
inline constexpr const char* kModule82FrameEffectFolder = "effect";
inline constexpr const char* kModule82FrameEffectName = "Module82FrameEffect";
inline constexpr const char* kModule82BarHolderName = "PlayerFrameBars";
inline constexpr const char* kModule82RatingName = "PlayerFrameRating";
inline constexpr const char* kModule82PowerChangeExcludedMap = "50001";
// The icon groups' root objects and the second look of their entries.
inline constexpr const char* kModule82GroupOneRootName = "Module82GroupOne";
inline constexpr const char* kModule82GroupTwoRootName = "Module82GroupTwo";
inline constexpr const char* kModule82GroupEntryFrameSprite = "dev_select_frame";
// The action popup a tap on a player's portrait opens.
inline constexpr const char* kModule82TargetPopupName = "TargetPlayerPopup";
inline constexpr const char* kModule82RouteMarkerName = "PkModePanel";
inline constexpr const char* kModule82ListOneHolder = "Module82ListOne";
inline constexpr const char* kModule82ListTwoHolder = "Module82ListTwo";
inline constexpr const char* kModule82ToggleCell = "Module82Toggle";
inline constexpr const char* kModule82AutoButton = "Module82Auto";
inline constexpr const char* kModule82ScaledButton = "Module82Quick";
// The quick button's picture: it opens Module26's panel on its announcements.
inline constexpr const char* kModule82QuickButtonSprite = "Module82QuickButton";
inline constexpr const char* kModule82EntryRowName = "Module82EntryRow";
// The entry row's entries (each cell's object and icon name), the effect
// over the party-request and exchange cells, the texts of its dialogs and
// the invitation's answer.
inline constexpr const char* kModule82EntryA = "Module82EntryA";
inline constexpr const char* kModule82EntryB = "Module82EntryB";
inline constexpr const char* kModule82EntryC = "Module82EntryC";
inline constexpr const char* kModule82EntryD = "Module82EntryD";
inline constexpr const char* kModule82EntryEffect = "item_highlight";
// The developer command word that puts the information entry up (no
// server message brings it).
inline constexpr const char* kModule82InfoEntryCommand = "module82_info";
inline constexpr int32_t kModule82TravelOfferTextId = 110336;
inline constexpr int32_t kModule82TravelElsewhereTextId = 110335;
inline constexpr int32_t kModule82InfoTextId = 107112;
inline constexpr int32_t kModule82InfoSecondTextId = 107113;
inline constexpr int32_t kModule82TravelMapId = 10400;
inline constexpr int32_t kModule82TravelX = 6084;
inline constexpr int32_t kModule82TravelY = 2441;
inline constexpr const char* kModule82InvitationFormat = "module82.invitation";
inline constexpr const char* kModule82AcceptLabel = "module82.accept";
// The notice of a skill button tapped while its skill cannot be paid for.
inline constexpr const char* kModule82SkillUnusableText = "module82.skill_unusable";
inline constexpr const char* kModule82RefuseLabel = "module82.refuse";
inline constexpr const char* kModule82InvitationAnswer = "Module82InvitationAnswer";
inline constexpr const char* kModule82AnswerYes = "yes";
inline constexpr const char* kModule82AnswerNo = "no";
inline constexpr const char* kModule82TabPanelName = "Module82TabPanel";
inline constexpr const char* kModule82SidePanelName = "Module82SidePanel";
inline constexpr const char* kModule82MinimapName = "Module82Minimap";
// The minimap's markers (the own character, characters of the world,
// monsters, other players) and where a map's name is read (the map table,
// the map key and the suffix).
inline constexpr const char* kModule82MarkerSelfSprite = "dev_arrow";
inline constexpr const char* kModule82MarkerNpcSprite = "dev_status_0";
inline constexpr const char* kModule82MarkerMonsterSprite = "dev_status_-1";
inline constexpr const char* kModule82MarkerPlayerSprite = "dev_status_1";
inline constexpr const char* kModule82MapTable = "map";
inline constexpr const char* kModule82MapNameSuffix = ".name";
// The development skin's sprites the HUD is drawn with.
inline constexpr const char* kModule82FrameSprite = "dev_window_frame";
inline constexpr const char* kModule82PanelSprite = "dev_panel";
inline constexpr const char* kModule82PortraitFrameSprite = "dev_dialog_frame";
inline constexpr const char* kModule82BarBackSprite = "dev_bar_bg";
inline constexpr const char* kModule82BarFillSprite = "dev_bar_fill";
// The menu toggle while the rows are out and while they are folded away,
// and the menu counter's object.
inline constexpr const char* kModule82ToggleSprite = "dev_arrow";
inline constexpr const char* kModule82ToggleFoldedSprite = "dev_arrow_closed";
inline constexpr const char* kModule82CounterName = "Module82MenuCounter";
// The menu's buttons: the sprite prefix before a button's name and the
// second sprite every button carries; the auto group's object.
inline constexpr const char* kModule82ButtonSpritePrefix = "dev_entry_";
inline constexpr const char* kModule82ButtonSecondSprite = "dev_button_selected";
inline constexpr const char* kModule82AutoGroupName = "Module82AutoGroup";
// The tab panel's end button (it slides the panel): out while the panel
// shows, in while it is slid away.
inline constexpr const char* kModule82EndSprite = "module82_end";
inline constexpr const char* kModule82SlideOutSprite = kModule82EndSprite;
inline constexpr const char* kModule82SlideInSprite = "module82_end_in";
// The feature menu's auto-action button, off and on (its size follows the
// sprite), and the performance monitor's switch, collapsed and expanded.
inline constexpr const char* kModule82AutoOffSprite = "module82_auto_off";
inline constexpr const char* kModule82AutoOnSprite = "module82_auto_on";
inline constexpr const char* kModule82PerfToggleSpriteA = "dev_check_off";
inline constexpr const char* kModule82PerfToggleSpriteB = "dev_check_on";
// The tab panel's tab sprites, each with its caption drawn on it.
inline constexpr const char* kModule82TabSpriteA = "module82_tab_a";
inline constexpr const char* kModule82TabSpriteB = "module82_tab_b";
inline constexpr const char* kModule82TabSpriteC = "module82_tab_c";
inline constexpr const char* kModule82TabSpriteD = "module82_tab_d";
// The side panel's main slot and ring slots, the bundle and kind of its
// value icons (a sprite named by the value) and its atlas.
inline constexpr const char* kModule82SidePanelMainSprite = "dev_check_off";
inline constexpr const char* kModule82SidePanelRingSprite = "dev_select_frame";
inline constexpr const char* kModule82SidePanelValueBundle = "Module93Window";
inline constexpr const char* kModule82SidePanelValueKind = "ui";
inline constexpr const char* kModule82SidePanelAtlasName = "module82panel";
inline constexpr const char* kModule82SidePanelAtlasFolder = "ui";
// The status table's keys (status id + suffix: the icon, the text, the
// countdown entry) and the folder of the status icons (an icon's path ends
// in kModule82IconPathSuffix, as a portrait's does); the table itself is the
// game's status table.
inline constexpr const char* kModule82StatusIconKeySuffix = ".icon";
inline constexpr const char* kModule82StatusTextKeySuffix = ".text";
inline constexpr const char* kModule82StatusCountdownKeySuffix = ".countdown";
inline constexpr const char* kModule82StatusIconPathPrefix = "icon/status/";
// The entry button bar: its object (and its child's) name, the prefix of
// every entry's name (prefix + the id FindEntry is given), the entry ids in
// slot order with their icons, the cells' frames, the icon's object name,
// the log line of an unknown entry and the prefix of the badge table's
// entry lists (prefix + the entry's name). The Module75 entry's window has
// no name the HUD may read elsewhere.
inline constexpr const char* kModule82EntryBarName = "EntryButtonBar";
inline constexpr const char* kModule82BarEntryPrefix = "BarEntry";
inline constexpr const char* kModule82BarIdModule78 = "Module78";
inline constexpr const char* kModule82BarIdModule88 = "Module88";
inline constexpr const char* kModule82BarIdModule62 = "Module62";
inline constexpr const char* kModule82BarIdModule53 = "Module53";
inline constexpr const char* kModule82BarIdModule65 = "Module65";
inline constexpr const char* kModule82BarIdModule75 = "Module75";
inline constexpr const char* kModule82BarIdModule89 = "Module89";
inline constexpr const char* kModule82BarIdModule48 = "Module48";
inline constexpr const char* kModule82BarIdModule20 = "Module20";
inline constexpr const char* kModule82BarIconModule78 = "dev_job_1";
inline constexpr const char* kModule82BarIconModule88 = "dev_icon_potion";
inline constexpr const char* kModule82BarIconModule62 = "dev_icon_gem";
inline constexpr const char* kModule82BarIconModule53 = "dev_job_2";
inline constexpr const char* kModule82BarIconModule65 = "dev_job_3";
inline constexpr const char* kModule82BarIconModule75 = "dev_job_4";
inline constexpr const char* kModule82BarIconModule89 = "dev_action_e";
inline constexpr const char* kModule82BarIconModule48 = "dev_icon_gold";
inline constexpr const char* kModule82BarIconModule20 = "dev_action_chat";
inline constexpr const char* kModule82BarModule75Window = "Module75Window";
inline constexpr const char* kModule82BarCellFrameA = "dev_button_normal";
inline constexpr const char* kModule82BarCellFrameB = "dev_button_selected";
inline constexpr const char* kModule82BarIconName = "BarIcon";
inline constexpr const char* kModule82BarEntryMissingText = "EntryButtonBar: no entry ";
inline constexpr const char* kModule82BarBadgeListPrefix = "entrybar.";
inline constexpr const char* kModule82SlotSprite = "dev_check_off";
inline constexpr const char* kModule82MarkSprite = "dev_prompt_mark";
// The tracker's second mark (its mode 2).
inline constexpr const char* kModule82SecondMarkSprite = "dev_prompt_1";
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
inline constexpr const char* kModule82TextLevelPrefix = "module82.level_prefix";
inline constexpr const char* kModule82TextPercentSuffix = "module82.percent";
inline constexpr const char* kModule82TextZeroHealth = "module82.zero";

// ---------------------------------------------------------------- Module81 (the mailbox)
// What Module68's arena switch and the arena's match replies (Module68's and
// Module46's) tell the HUD: the bottom parts slid out (false) or in (true),
// the HUD hidden for the battle bar and shown again, and the battle bar's
// bars redrawn or bound again to the current result (names and sides).
inline constexpr const char* kModule82TargetNoticeName = "target_notice";

// ---------------------------------------------------------------- the request hub (Module76)
// The feature menu's request-hub entry (the button's name) and what its tap
// sends; the hub's command opens the instance window for it (mode 0, toggle).
inline constexpr const char* kModule82HubEntry = "RequestHubPanel";
// The entry of Module18, whose window its flags choose.
inline constexpr const char* kModule82Module18Entry = "Module18Entry";
// The function buttons whose names the dispatcher chose: the window only
// the registry refers to, Module03's second button (which also tells the
// server its feature was looked at), Module22's second button, Module24's
// kind-5 window (which a Module24 entry's button opens too) and its kind-6
// window, the window of modules 89-93 and the window opened under its own
// name.
inline constexpr const char* kModule82RegistryOnlyEntry = "Module88Window";
inline constexpr const char* kModule82Module03TabEntry = "Module03TabEntry";
inline constexpr const char* kModule82Module22SecondEntry = "Module22SecondEntry";
inline constexpr const char* kModule82Module24EntryWindow = "Module24FourthWindow";
inline constexpr const char* kModule82Module24CategoryEntry = "Module24FifthWindow";
inline constexpr const char* kModule82Module91Entry = "Module91Window";
inline constexpr const char* kModule82OwnNameEntry = "Module01Window";
// The icon groups' entries whose names the groups chose: Module75's entry's
// own feature, the window the start-up's special entry opens and the entry
// that opens Module01's stage window.
inline constexpr const char* kModule82GroupModule75Feature = "Module75Feature";
inline constexpr const char* kModule82GroupLoadingWindow = "LoadingWindow";
inline constexpr const char* kModule82GroupModule01Entry = "GroupModule01Entry";
// The icon that rises over the main screen when the tracked player is
// reported (a sprite of the common atlas).
inline constexpr const char* kModule82FloatingMarkerSprite = "dev_plus";

// ---------------------------------------------------------------- Module100
// ---- Module82's battle bar, notice window, name entry window and map panels
// The level bar's table: the one level table (the experience each level
// needs, and the highest level under the max key); the fill's object name.
inline constexpr const char* kModule82LevelTable = kLevelTable;
inline constexpr const char* kModule82LevelTableMaxKey = kLevelTableMaxKey;
inline constexpr const char* kModule82LevelFillName = "Module82LevelFill";
inline constexpr const char* kModule82DuelRootName = "Module82CompactBar";
inline constexpr const char* kModule82DuelHolderName = "Module82CompactBarParts";
// The battle bar's sprites, in Module68's atlas (kModule68Bundle in
// kModule68Folder); a portrait is its format followed by the side's
// portrait number.
inline constexpr const char* kModule82DuelBackSprite = "duel_back";
inline constexpr const char* kModule82DuelBaseSprite = "duel_base";
inline constexpr const char* kModule82DuelFrameSprite = "duel_frame";
inline constexpr const char* kModule82DuelSmallBarSprite = "duel_bar_small";
inline constexpr const char* kModule82DuelMainBarSprite = "duel_bar_main";
inline constexpr const char* kModule82DuelSmallBarSpriteRight = "duel_bar_small_right";
inline constexpr const char* kModule82DuelMainBarSpriteRight = "duel_bar_main_right";
inline constexpr const char* kModule82DuelPortraitFormat = "duel_portrait_";
inline constexpr const char* kModule82DuelPortraitFormatRight = "duel_portrait_right_";
inline constexpr const char* kModule82DuelDigitPrefix = "num_yellow_";
inline constexpr const char* kModule82DuelPercentInitial = "100%";
inline constexpr const char* kModule82DuelZeroText = "0";
inline constexpr const char* kModule82PercentSuffix = "%";
inline constexpr const char* kModule82DuelLevelPrefix = "Lv.";
inline constexpr const char* kModule82DuelLeftPercent = "DuelLeftPercent";
inline constexpr const char* kModule82DuelRightPercent = "DuelRightPercent";
inline constexpr const char* kModule82DuelLeftPortrait = "DuelLeftPortrait";
inline constexpr const char* kModule82DuelRightPortrait = "DuelRightPortrait";
inline constexpr const char* kModule82NoticeCloseName = "NoticeClose";
inline constexpr const char* kModule82NoticeActionName = "NoticeAction";
// The notice window's own bundle (in the UI kind's folder) and the five
// sprites of its atlas; its close and action buttons' looks of the shared
// atlases.
inline constexpr const char* kModule82NoticeBundle = "Module82NoticeWindow";
inline constexpr const char* kModule82NoticeFrameSprite = "module82_notice_frame";
inline constexpr const char* kModule82NoticeStateSpriteA = "module82_notice_state_a";
inline constexpr const char* kModule82NoticeStateSpriteB = "module82_notice_state_b";
inline constexpr const char* kModule82NoticeIconSprite = "module82_notice_icon";
inline constexpr const char* kModule82NoticePanelSprite = "module82_notice_panel";
inline constexpr const char* kModule82NoticeBackground = "dev_window_frame";
inline constexpr const char* kModule82NoticeCloseSprite = "dev_close";
inline constexpr const char* kModule82NoticeCloseSpriteB = "dev_close";
inline constexpr const char* kModule82NoticeActionSprite = "dev_button_normal";
// The names of the notice window's five sprites.
inline constexpr const char* kModule82NoticeFrameName = "NoticeFrame";
inline constexpr const char* kModule82NoticeStateName = "NoticeState";
inline constexpr const char* kModule82NoticePanelName = "NoticePanel";
inline constexpr const char* kModule82NoticeIconName = "NoticeIcon";
inline constexpr const char* kModule82NoticeState2Name = "NoticeStateTwo";
inline constexpr const char* kModule82NoticeGradeKey = "grade";
inline constexpr const char* kModule82NoticeTimeKey = "time";
// The keys of a menu entry message: the entry's name and its value.
inline constexpr const char* kModule82EntryNameKey = "name";
inline constexpr const char* kModule82EntryValueKey = "value";
inline constexpr const char* kModule82NoticeModule20Window = "Module20Window";
inline constexpr const char* kModule82NoticeFeatureWindow = "Module98Window";
inline constexpr const char* kModule82NoticeModule21Window = "Module21Window";
inline constexpr const char* kModule82NoticeColours[4] = {"[ffffff]", "[3cb4ff]", "[c85aff]", "[ffd200]"};
inline constexpr const char* kModule82NoticeColourEnd = "[-]";
// The name input window: its object, the background picture (its bundle
// and asset in the UI kind's folder), the sprites of the input frame and
// the two buttons (the confirm button's sprite is also its object's name),
// the objects it names, the caption's text key, the text removed from a
// typed name and the one it may not hold, and its two notifications.
inline constexpr const char* kModule82NameWindowObject = "NameInputWindow";
inline constexpr const char* kModule82NameWindowBundle = "NameInputWindow";
inline constexpr const char* kModule82NameWindowBackground = "name_window_back";
inline constexpr const char* kModule82UiAssetKind = "ui";
inline constexpr const char* kModule82NameInputFrameSprite = "dev_option";
inline constexpr const char* kModule82NameRandomSprite = "dev_button_normal";
inline constexpr const char* kModule82NameRandomButton = "NameRandomButton";
inline constexpr const char* kModule82NameConfirmRoot = "NameConfirmRoot";
inline constexpr const char* kModule82NameConfirmButton = "dev_button_selected";
inline constexpr const char* kModule82NameConfirmCaption = "name_input.confirm";
inline constexpr const char* kModule82NameInputObject = "NameInput";
inline constexpr const char* kModule82NameInputLabel = "NameInputLabel";
inline constexpr const char* kModule82NameRemovedText = "\u3000";
inline constexpr const char* kModule82NameForbiddenText = "GM";
inline constexpr const char* kModule82RandomNameRequest = "RandomNameRequest";
inline constexpr const char* kModule82NameSubmit = "NameSubmit";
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
// The page Module69's ranking starts at on its map: Module69's rank-page
// request.
inline constexpr const char* kModule82MapPanelsModule69Count = "Module69Notes.RequestRankPage";
inline constexpr const char* kModule82MapPanelsFeatureB = "MenuFeatureB";
// Module82's side panel: the guide's hints over a slot (bundles in the
// effect folder): the attack button's and the other slots' of the skill
// guide.
inline constexpr const char* kModule82GuideHintAsset = "ui_button_highlight";
inline constexpr const char* kModule82GuideHintSecondAsset = "ui_skill_highlight";
inline constexpr const char* kModule82GuideHintFolder = "effect";
// The menu's single-switch entries: the limited entry and its state table's
// keys, the counted entry, the special entry of icon group one, the badge
// entry of Module05's tasks and the state feature's entry.
inline constexpr const char* kModule82LimitedEntry = "LimitedEntry";
inline constexpr const char* kModule82LimitedFeature = "LimitedFeature";
inline constexpr const char* kModule82LimitedStateKey = "state";
inline constexpr const char* kModule82LimitedMarkKey = "mark";
inline constexpr const char* kModule82CountEntry = "CountEntry";
inline constexpr const char* kModule82GroupOneSpecialEntry = "GroupOneSpecialEntry";
// The main screen's Module05 and Module06 entries, named by their features
// (the names of the features' tables and bundles as well), badged from the
// task list and the daily rewards' state.
inline constexpr const char* kModule82Module05BadgeEntry = "Module05Window";
inline constexpr const char* kModule82Module06BadgeEntry = "Module06Window";
inline constexpr const char* kModule82StateFeatureEntry = "StateFeature";
inline constexpr const char* kModule82StateFeatureWindow = "Module46Window";
// Icon group one's entries fed by other modules: Module99's (badge by the
// table's count), Module86's (countdown seconds and badge count, a frame of
// its own by the badge) and Module15's (while its feature is open).
inline constexpr const char* kModule82Module99Entry = "Module99Window";
inline constexpr const char* kModule82Module86Entry = "GroupOneModule86Entry";
inline constexpr const char* kModule82Module86SecondsKey = "seconds";
inline constexpr const char* kModule82Module86BadgeKey = "count";
inline constexpr const char* kModule82Module86FrameIdle = "dev_slot";
inline constexpr const char* kModule82Module86FrameBadge = "dev_badge";
inline constexpr const char* kModule82Module15Entry = "Module15Window";
// Icon group one's entry shown only for listed sessions (the list of
// session values under a key of its table) while the server's switch is
// on, and its link entry.
inline constexpr const char* kModule82GroupOneListedEntry = "GroupOneListedEntry";
inline constexpr const char* kModule82GroupOneLinkEntry = "GroupOneLinkEntry";
inline constexpr const char* kModule82ListedSessionsTable = "module82sessions";
inline constexpr const char* kModule82ListedSessionsKey = "listed";
inline constexpr int32_t kModule82GroupOneKind = 3;
inline constexpr int32_t kModule82GroupTwoKind = 2;
// The activity table: the special activity's entry and feature, the entry
// that becomes the tracked one and the caption texts.
inline constexpr const char* kModule82SpecialActivityEntry = "SpecialActivityEntry";
inline constexpr const char* kModule82SpecialActivityFeature = "SpecialActivityFeature";
inline constexpr const char* kModule82TrackedEntry = "TrackedEntry";
inline constexpr const char* kModule82ActivityOpenText = "Module82ActivityOpen";
inline constexpr const char* kModule82ActivityKind5Text = "Module82ActivityKind5";
inline constexpr const char* kModule82ActivityKind6Text = "Module82ActivityKind6";
inline constexpr const char* kModule82Activity44Text = "Module82Activity44";
inline constexpr const char* kModule82Activity45Text = "Module82Activity45";
// The dynamic entries' names: the table that holds them and the path of an
// id's name in it (the id, then the suffix).
inline constexpr const char* kModule82DynamicEntryTable = "module82dynamic";
inline constexpr const char* kModule82DynamicEntryPathFormat = ".name";
// The feature whose badge goes on its dynamic entry, and the log line when
// that entry is missing.
inline constexpr const char* kModule82IdListFeature = "IdListFeature";
inline constexpr const char* kModule82DynamicEntryMissingLog =
    "Module82FeatureMenu: the id-list feature's entry is missing";
// The effects the HUD shows over its root for a while (bundles in the
// effect folder, their objects and the copies' names).
inline constexpr const char* kModule82EffectAssetA = "item_glow";
inline constexpr const char* kModule82EffectObjectA = "Module82EffectA";
inline constexpr const char* kModule82EffectAssetB = "item_glow";
inline constexpr const char* kModule82EffectFolder = "effect";
inline constexpr const char* kModule82EffectObjectB = "Module82EffectB";
// The own character's frame: its effect (a bundle in the effect folder) and
// the anchor object it shows on.
inline constexpr const char* kModule82PlayerFrameEffect = "player_frame_glow";
// The feature menu's button swap: the effect shown where a button was, and
// the name of its copy.
inline constexpr const char* kModule82SwapEffect = "menu_swap_glow";
inline constexpr const char* kModule82SwapEffectObject = "Module82SwapEffect";
// The feature of Module16's panel button, and the button outside the tap
// dispatcher that shows while Module24's window is open.
inline constexpr const char* kModule82Module16PanelFeature = "Module16PanelFeature";
inline constexpr const char* kModule82Module24LinkEntry = "Module24LinkEntry";
// The skill panel's timed effect: its prefab (in kModule82EffectFolder), the
// copy's name, and the paths of the duration table (effect d's thresholds
// at d + kModule82EffectLevelsSuffix, its seconds of row k at
// d + kModule82EffectSecondsMiddle + k).
inline constexpr const char* kModule82TimedEffect = "skill_timed_glow";
inline constexpr const char* kModule82TimedEffectObject = "Module82TimedEffect";
inline constexpr const char* kModule82EffectLevelsSuffix = ".levels";
inline constexpr const char* kModule82EffectSecondsMiddle = ".seconds.";
// The own character's value (of its values by key) that picks the timed
// effect's duration row.
inline constexpr int32_t kModule82EffectLevelKey = 8201;
inline constexpr const char* kModule82PlayerFrameEffectAnchor = "PlayerFrameEffectAnchor";
// The own frame's buttons do nothing in this scene, and only tell this
// while the scene forbids leaving for a feature.
inline constexpr const char* kModule82FrameIdleScene = "Start";
inline constexpr const char* kModule82FrameBlockedText = "当前状态无法前往";
// The points tip: the own character's points, their limit and the
// unlimited flag (its values by key), and the separator of points and limit.
inline constexpr int32_t kModule82OwnPointsKey = 8202;
inline constexpr int32_t kModule82OwnPointsLimitKey = 8203;
inline constexpr int32_t kModule82OwnPointsUnlimitedKey = 8204;
inline constexpr const char* kModule82PointsSeparator = "/";

}  // namespace features::names
