// The scene-instance feature's fixed names: its windows, mediators,
// notifications, table keys, text keys and development sprites (the
// client, the development data and the tests share them).
#pragma once

#include <cstdint>

#include "features/names/FeatureNames.h"
#include "features/requesthub/RequestHubNames.h"

// The ids, keys and names the scene-instance module chose, one constant a line (read by the
// development server and tools/devdata too).
namespace features::names {

// ---------------------------------------------------------------- Module08
// Sprites of the development skin and the module's picture bundle.
inline constexpr const char* kModule08BackgroundSprite = "dev_backdrop";
inline constexpr const char* kModule08CornerSprite = "dev_close";
// The board's list layouts: a page replaces the list; a pulled-in page is
// added below the rows shown; pages are turned at either end.
inline constexpr const char* kInfoLayoutDefault = "info.default";
inline constexpr const char* kInfoLayoutAppend = "info.append";
inline constexpr const char* kInfoLayoutPaged = "info.paged";
// The shared board's object.
inline constexpr const char* kInfoPanelObjectName = "InfoPanel";
// The three column titles a new board shows until a reply sets its own.
inline constexpr int32_t kInfoTitleTextA = 101410;
inline constexpr int32_t kInfoTitleTextB = 104836;
inline constexpr int32_t kInfoTitleTextC = 104830;
// The board's countdown and its badge with a number on maps 40001 and 40003.
inline constexpr int32_t kInfoCountdownEndText = 2;
inline constexpr const char* kInfoCountdownName = "InfoCountdown";
inline constexpr const char* kInfoBadgeName = "InfoMapBadge";
inline constexpr const char* kInfoBadgeSpriteA = "dev_badge";
inline constexpr const char* kInfoBadgeSpriteB = "dev_reveal";
inline constexpr const char* kInfoNumberName = "InfoMapNumber";
inline constexpr const char* kInfoNumberPrefix = "num_yellow_";
// The board's background picture (its own bundle) and its labels' objects;
// a row's three labels.
inline constexpr const char* kInfoBackgroundBundle = "info_panel";
inline constexpr const char* kInfoBackgroundFolder = "ui";
inline constexpr const char* kInfoBackgroundPicture = "info_panel_back";
inline constexpr const char* kInfoTitleNameA = "InfoTitle1";
inline constexpr const char* kInfoTitleNameB = "InfoTitle2";
inline constexpr const char* kInfoTitleNameC = "InfoTitle3";
inline constexpr const char* kInfoColouredName = "InfoColoured";
inline constexpr const char* kInfoOwnNameA = "InfoOwn1";
inline constexpr const char* kInfoOwnNameB = "InfoOwn2";
inline constexpr const char* kInfoOwnNameC = "InfoOwn3";
inline constexpr const char* kInfoCellNumberName = "InfoRowNumber";
inline constexpr const char* kInfoCellNameName = "InfoRowName";
inline constexpr const char* kInfoCellValueName = "InfoRowValue";
inline constexpr const char* kInfoGridName = "InfoPanelList";

// ---------------------------------------------------------------- guide helpers: item panel, intro overlay, prompts
// The instance entry cell of the scene-instance list.
inline constexpr const char* kInstanceEntryBundle = "ui/instance_entry";
// The selection frame lies at the labels' depth: a hollow edge, so the
// selected cell's texts and button still show through it.
inline constexpr const char* kInstanceEntryFrameSprite = "dev_select_frame";
inline constexpr const char* kInstanceEntryActionSprite = "dev_action_a";
inline constexpr const char* kInstanceEntryBadgeSprite = "dev_badge";
inline constexpr const char* kInstanceEntryBadgeName = "InstanceEntryBadge";
inline constexpr const char* kInstanceEntryActionName = "InstanceEntryAction";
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
// The cell method the instance window repeats while a cell carries its effect.
inline constexpr const char* kInstanceEntryBlinkMethod = "BlinkStep";
// The component on the entry list's panel that hands the cells' selection
// message to the window.
inline constexpr const char* kInstanceEntryRelayClass = "InstanceEntryRelay";
inline constexpr const char* kInstanceActionWindowName = "InstanceActionWindow";

}  // namespace features::names

namespace features::names {

// The instance window is the shortcut bar's page host of its five tabs
// (ui::shortcut::kHostP52 and kHV); the enter window keeps the registry name
// that Module01 opens (SceneInstanceWindow::kWindowName).
inline constexpr const char* kInstanceConfigTable = "InstanceConfig";
inline constexpr const char* kInstanceMediatorC = "Feature52MediatorC";
// The instance window's own atlas bundle (loaded when it opens, released
// when it closes): the window's background and the detail's info strip.
inline constexpr const char* kInstanceWindowBundle = "instance_window";
inline constexpr const char* kInstanceWindowFolder = "ui";
inline constexpr const char* kInstanceWindowBackSprite = "instance_window_back";
inline constexpr const char* kInstanceWindowStripSprite = "instance_window_strip";
// The enter button's two styles, in the same atlas: the face of the maps
// entered alone and of those entered as a team, each with its pressed face.
// The styles' names are texts of the text table (kInstanceTextEnterStyle,
// kInstanceTextTeamStyle).
inline constexpr const char* kInstanceEnterSprite = "instance_enter_button";
inline constexpr const char* kInstanceEnterPressedSprite = "instance_enter_button_pressed";
inline constexpr const char* kInstanceTeamSprite = "instance_team_button";
inline constexpr const char* kInstanceTeamPressedSprite = "instance_team_button_pressed";
// The detail's enter button (a tap on it opens the team lobby or enters).
inline constexpr const char* kInstanceEnterButtonName = "InstanceEnterButton";
inline constexpr const char* kInstanceWindowBackName = "InstanceBackground";
inline constexpr const char* kInstanceMediatorB = "Feature52MediatorB";
inline constexpr const char* kInstanceMediatorA = "Feature52MediatorA";
inline constexpr const char* kInstanceProxyName = "InstanceProxy";
inline constexpr const char* kInstancePurchaseWindow = kInstanceActionWindowName;
inline constexpr const char* kInstanceChoiceWindow = "InstanceChoiceWindow";
inline constexpr const char* kInstanceMilestoneWindow = "MilestoneRewardWindow";
// The sweep window is the request hub's map result window.
inline constexpr const char* kInstanceSweepWindow = kHubMapResultWindowName;
// The special instance window is the request hub's stage map window.
inline constexpr const char* kInstanceSpecialWindow = kHubStageMapWindowName;
inline constexpr const char* kInstanceTextWindow = "Module52SecondWindow";
inline constexpr const char* kInstanceBenefitWindow = "Module75View";
// The hub's acknowledgement of a purchase that enters nothing: the entry's
// cell takes the bought attempts.
inline constexpr const char* kInstanceCellRefreshNote = "HubEntryRefused";
inline constexpr const char* kMilestoneSelectTabNote = "MilestoneSelectTabNote";
// Module56's open notification (its command handles it).
inline constexpr const char* kInstanceTeamTargetMapNote = "TeamTargetMapNote";
inline constexpr const char* kInstanceEnterMediator = "InstanceEnterMediator";
inline constexpr const char* kInstanceInviteWindow = "TeamInviteWindow";
// The object names of the lobby's invite button and of its member cards
// (the card's slot index follows).
inline constexpr const char* kInstanceInviteButtonName = "TeamInviteButton";
inline constexpr const char* kInstanceMemberCardPrefix = "TeamMemberCard";
inline constexpr const char* kInstanceTextInvite = "instance.team.invite";
inline constexpr const char* kInstanceTextStart = "instance.team.start";
inline constexpr const char* kInstanceTextReady = "instance.team.ready";
inline constexpr const char* kInstanceTextUnready = "instance.team.unready";
inline constexpr const char* kInstanceTextLeave = "instance.team.leave";
inline constexpr const char* kInstanceTextRewards = "instance.team.rewards";
inline constexpr const char* kInstanceTextEmptySlot = "instance.team.empty";
inline constexpr const char* kInstanceTextGroupKind = "instance.kind.group";
// Keys of an entry node of the instance table.
inline constexpr const char* kInstanceKeyMapId = "id";
inline constexpr const char* kInstanceKeyRemaining = "remain";
inline constexpr const char* kInstanceKeyPurchasable = "buyable";
inline constexpr const char* kInstanceKeyKind = "kind";
inline constexpr const char* kInstanceKeyName = "name";
inline constexpr const char* kInstanceKeyTierLevel = "level";
inline constexpr const char* kInstanceKeyTierMaps = "tiers";
inline constexpr const char* kInstanceKeyTierMap = "tierMap";
inline constexpr const char* kInstanceKeyBagSlots = "bagSlots";
inline constexpr const char* kInstanceKeyExtra = "extra";
inline constexpr const char* kInstanceKeyRewards = "rewards";
inline constexpr const char* kInstanceKeyCost = "cost";
inline constexpr const char* kInstanceKeyTotal = "total";
inline constexpr const char* kInstanceKeyCount = "count";
inline constexpr const char* kInstanceKeyItem = "item";
inline constexpr const char* kInstanceKeyPriceName = "priceName";
// The member never listed and the nodes of the three special records.
inline constexpr const char* kInstanceExcludedMember = "settings";
inline constexpr const char* kInstanceSpecialNodeB = "specialB";
inline constexpr const char* kInstanceSpecialNodeC = "specialC";
inline constexpr const char* kInstanceSpecialKeyA = "record20540";
inline constexpr const char* kInstanceSpecialKeyB = "record20140";
inline constexpr const char* kInstanceSpecialKeyC = "record20840";
inline constexpr const char* kInstanceNewFlagsA = "newA";
inline constexpr const char* kInstanceNewFlagsB = "newB";
inline constexpr const char* kInstanceCellPrefix = "InstanceCell";
inline constexpr const char* kInstanceTierTabPrefix = "InstanceTierTab";
inline constexpr const char* kInstanceShowSelectedMethod = "ShowSelected";
inline constexpr const char* kInstanceChoiceTickMethod = "Tick";
// Texts (text-table keys).
inline constexpr const char* kInstanceTextKindA = "instance.kind.a";
inline constexpr const char* kInstanceTextKindSweep = "instance.kind.sweep";
inline constexpr const char* kInstanceTextEnter = "instance.enter";
// The enter button's style names: the sweepable maps' and the team maps'.
inline constexpr const char* kInstanceTextEnterStyle = "instance.enter.style";
inline constexpr const char* kInstanceTextTeamStyle = "instance.enter.team.style";
inline constexpr const char* kInstanceTextSweep = "instance.sweep";
inline constexpr const char* kInstanceTextTier = "instance.tier.";
// The tier tabs' captions for the target maps 28110-28140 (the tower's floors).
inline constexpr const char* kInstanceFloorCaptions[4] = {"一层", "二层", "三层", "四层"};
inline constexpr const char* kInstanceTextNoAttempts = "instance.notice.attempts";
inline constexpr const char* kInstanceTextBagSlots = "instance.notice.bag";
inline constexpr const char* kInstanceTextLocked = "instance.notice.locked";
inline constexpr const char* kInstanceTextLevel = "instance.notice.level";
inline constexpr const char* kInstanceTextSweepBag = "instance.notice.sweepbag";
inline constexpr const char* kInstanceTextSweepVip = "instance.notice.sweepvip";
inline constexpr const char* kInstanceTextSweepRecord = "instance.notice.sweeprecord";
inline constexpr const char* kInstanceTextSweepPrompt = "instance.sweep.prompt";
inline constexpr const char* kInstanceTextSweepSuffix = "instance.sweep.suffix";
inline constexpr const char* kInstanceTextConfirm = "instance.confirm";
inline constexpr const char* kInstanceTextCancel = "instance.cancel";
inline constexpr const char* kInstanceTextNameButton = "instance.name.story";
inline constexpr const char* kInstanceTextNameCaption = "instance.name.button";
inline constexpr const char* kInstanceTextAttempts = "instance.cell.attempts";
inline constexpr const char* kInstanceTextLevelNeed = "instance.cell.level";
inline constexpr const char* kInstanceTextLevelFormat = "instance.level.format";
inline constexpr const char* kInstanceTextLevelUnit = "instance.level.unit";
inline constexpr const char* kInstanceTextCount = "instance.buy.count";
inline constexpr const char* kInstanceTextCost = "instance.buy.cost";
inline constexpr const char* kInstanceTextMax = "instance.buy.max";
inline constexpr const char* kInstanceTextBuy = "instance.buy";
inline constexpr const char* kInstanceTextChoice = "instance.choice.";
inline constexpr const char* kInstanceTextChoiceSlot = "instance.choice.slot";
inline constexpr const char* kInstanceTextChoicePrefix = "instance.choice.left";
inline constexpr const char* kInstanceTextMilestoneClaim = "instance.milestone.claim";
inline constexpr const char* kInstanceTextMilestoneTab = "instance.milestone.tab";
inline constexpr const char* kInstanceTextProgressCount = "instance.progress.count";
inline constexpr const char* kInstanceTextProgressStage = "instance.progress.stage";
inline constexpr const char* kInstanceTextProgressInfo = "instance.progress.info";
inline constexpr const char* kInstanceTextProgressNote = "instance.progress.note";
inline constexpr const char* kInstanceTextProgressTime = "instance.progress.time";
inline constexpr const char* kInstanceTextProgressKind = "instance.progress.kind";
// Sprites of the development skin.
inline constexpr const char* kInstanceBackSprite = "dev_panel";
inline constexpr const char* kInstanceCellSprite = "dev_list_row";
inline constexpr const char* kInstanceStripSprite = "dev_bar_bg";
inline constexpr const char* kInstanceMenuSprite = "dev_menu_bg";
inline constexpr const char* kInstanceSlotSprite = "dev_option";
inline constexpr const char* kInstanceBadgeSprite = "dev_badge";
inline constexpr const char* kInstanceOptionSprite = "dev_action_a";
inline constexpr const char* kInstanceFrameSprite = "dev_window_frame";
// The lobby's divider, the lit plate of its chosen tier tab and the two
// pictures over its map list (the remembered map's, the plain one).
inline constexpr const char* kInstanceDividerSprite = "instance_divider";
inline constexpr const char* kInstanceTabHighlightSprite = "instance_tab_lit";
inline constexpr const char* kInstanceLobbyRememberedPicture = "instance_lobby_remembered";
inline constexpr const char* kInstanceLobbyPicture = "instance_lobby";
// The member cards' own atlas bundle (asked for with the atlas suffix after
// the asset separator; the lobby releases it when it closes): the empty
// slot's picture, the not-ready and ready marks and the members' pictures
// (the prefix and the member's picture number). The leader badge and the
// state marker come from the shared atlases.
inline constexpr const char* kInstanceCardBundle = "instance_card_art";
inline constexpr const char* kInstanceCardFolder = "ui";
inline constexpr const char* kInstanceCardAtlasSuffix = "_atlas";
inline constexpr const char* kInstanceCardEmptySprite = "instance_card_empty";
inline constexpr const char* kInstanceCardNotReadySprite = "instance_card_unready";
inline constexpr const char* kInstanceCardReadySprite = "instance_card_ready";
inline constexpr const char* kInstanceCardPicturePrefix = "instance_card_member_";
// The leader and offline marks are the party panel's: the same words.
inline constexpr const char* kInstanceCardLeaderSprite = "module97_leader";
inline constexpr const char* kInstanceCardStateSprite = "module97_offline";
// The cards' objects.
inline constexpr const char* kInstanceCardBackgroundName = "CardBackground";
inline constexpr const char* kInstanceCardReadyName = "CardReady";
inline constexpr const char* kInstanceCardLeaderName = "CardLeader";
inline constexpr const char* kInstanceCardStateName = "CardState";
inline constexpr const char* kInstanceCardButtonName = "CardButton";
// The cards' button captions (text-table keys): the own card's action, adding
// players, the invite list and another member's card; the recruit caption
// is a plain text. A caption that starts with the countdown prefix counts
// the recruit countdown down (the format keeps the prefix); the end caption
// follows on a member's card.
inline constexpr const char* kInstanceCardTextOwn = "instance.card.own";
inline constexpr const char* kInstanceCardTextAdd = "instance.card.add";
inline constexpr const char* kInstanceCardTextInvite = "instance.card.invite";
inline constexpr const char* kInstanceCardTextMember = "instance.card.member";
inline constexpr const char* kInstanceCardRecruitCaption = "招募队友";
inline constexpr const char* kInstanceCardCountdownPrefix = "招募";
inline constexpr const char* kInstanceCardCountdownFormat = "招募中({0})";
inline constexpr const char* kInstanceCardEndCaption = "查看";
// The cards' label captions (text-table keys), the separator after the power
// caption and the detail format (the member's value and 1); text 110308 is
// the power's thousands format (thousands, the rest).
inline constexpr const char* kInstanceCardTextPower = "instance.card.power";
inline constexpr const char* kInstanceCardTextLevel = "instance.card.level";
inline constexpr const char* kInstanceCardTextDetail = "instance.card.detail";
inline constexpr const char* kInstanceCardPowerSeparator = ":";
inline constexpr int32_t kInstanceCardPowerThousandsText = 110308;
// The lobby's recruit caption on its invite button while recruiting (a
// text-table key) and the brackets around the seconds left.
inline constexpr const char* kInstanceTextRecruit = "instance.team.recruit";
inline constexpr const char* kInstanceRecruitOpen = "(";
inline constexpr const char* kInstanceRecruitClose = ")";
inline constexpr const char* kInstanceProgressSpritePrefix = "dev_kind_";
// The timer panel's digit sprites (prefix and the digit).
inline constexpr const char* kInstanceTimerDigitPrefix = "num_yellow_";
// The choice window's background (shared atlases), its slot pictures (third shared atlas: prefix, the
// picture number, suffix) and its badges (prefix and the slot's result).
inline constexpr const char* kInstanceChoiceBackgroundSprite = "dev_dialog_frame";
inline constexpr const char* kInstanceChoiceSlotPrefix = "instance_choice_slot_";
inline constexpr const char* kInstanceChoiceSlotSuffix = "";
inline constexpr const char* kInstanceChoiceBadgePrefix = "instance_choice_badge_";
// The progress view's object and its labels' objects, its cover (disabled)
// and its kind icon (the format with the kind's picture id, shared atlases).
inline constexpr const char* kInstanceProgressViewName = "InstanceProgressView";
inline constexpr const char* kInstanceProgressTitleName = "ProgressTitle";
inline constexpr const char* kInstanceProgressTimeName = "ProgressTime";
inline constexpr const char* kInstanceProgressCountName = "ProgressCount";
inline constexpr const char* kInstanceProgressStageName = "ProgressStage";
inline constexpr const char* kInstanceProgressNoteName = "ProgressNote";
inline constexpr const char* kInstanceProgressKindName = "ProgressKind";
inline constexpr const char* kInstanceProgressInfoName = "ProgressInfo";
// The progress view's, the timer panel's and the choice window's own art
// bundles (in one folder): the progress view's frame, cover and kind
// pictures; the timer panel's frame; the choice window's centre picture,
// its five options (the prefix and 1-5) and its badges. The progress view
// leaves its texture loaded while the special instance window is open.
inline constexpr const char* kInstanceViewArtFolder = "ui";
// The timer panel's goal line on the hub's stage maps: the stage caption,
// then the stage's name in the hub's stage table (step, stage - 1, name).
inline constexpr const char* kInstanceTextTimerStage = "instance.timer.stage";
inline constexpr const char* kInstanceStageTable = kHubStageConfigTable;
inline constexpr const char* kInstanceStageSeparator = ".";
inline constexpr const char* kInstanceStageNameSuffix = ".name";
inline constexpr const char* kInstanceProgressBundle = "instance_progress";
inline constexpr const char* kInstanceProgressFrameSprite = "instance_progress_frame";
inline constexpr const char* kInstanceProgressCoverSprite = "instance_progress_cover";
inline constexpr const char* kInstanceTimerBundle = "instance_timer";
inline constexpr const char* kInstanceTimerFrameSprite = "instance_timer_frame";
inline constexpr const char* kInstanceChoiceBundle = "instance_choice";
inline constexpr const char* kInstanceChoicePictureSprite = "instance_choice_picture";
inline constexpr const char* kInstanceChoiceOptionPrefix = "instance_choice_option_";
inline constexpr const char* kInstanceProgressKindFormat = "instance_kind_{0}";
// The side panels' tier cards: pictures by panel (prefix, tier, suffix) and
// panel A's cleared stamp.
inline constexpr const char* kInstanceTierPictureA = "instance_tier_a_";
inline constexpr const char* kInstanceTierPictureB = "instance_tier_b_";
inline constexpr const char* kInstanceTierPictureC = "instance_tier_c_";
inline constexpr const char* kInstanceTierPictureSuffix = ".png";
// Panel A cards' cleared stamp: a picture of its own bundle.
inline constexpr const char* kInstanceTierStampBundle = "instance_tier_art";
inline constexpr const char* kInstanceTierStampFolder = "ui";
inline constexpr const char* kInstanceTierStampPicture = "instance_tier_stamp";
// The attempt purchase window: its two backgrounds, the step buttons'
// objects (the click compares them) and sprites, the cost bar, the
// currency icon and, for the side panel's points (map 22000), the line of
// the points one may buy.
inline constexpr const char* kInstanceBuyBackA = "InstanceBuyBackA";
inline constexpr const char* kInstanceBuyBackB = "InstanceBuyBackB";
// The purchase window's frame, from the shared atlases.
inline constexpr const char* kInstanceBuyFrameSprite = "dev_dialog_frame";
inline constexpr const char* kInstanceBuyBackSpriteA = "dev_menu_bg";
inline constexpr const char* kInstanceBuyBackSpriteB = "dev_panel_inner";
inline constexpr const char* kInstanceBuyPlusName = "InstanceBuyPlus";
inline constexpr const char* kInstanceBuyMinusName = "InstanceBuyMinus";
inline constexpr const char* kInstanceBuyMaxName = "InstanceBuyMax";
inline constexpr const char* kInstanceBuyPlusSprite = "dev_action_a";
inline constexpr const char* kInstanceBuyMinusSprite = "dev_action_b";
inline constexpr const char* kInstanceBuyPlusCaption = "+";
inline constexpr const char* kInstanceBuyMinusCaption = "-";
inline constexpr const char* kInstanceBuyMaxSprite = "dev_button_normal";
inline constexpr const char* kInstanceBuyButtonStyle = "shared";
inline constexpr const char* kInstanceBuyCountName = "InstanceBuyCount";
inline constexpr const char* kInstanceBuyCostBarSprite = "dev_bar_bg";
inline constexpr const char* kInstanceCurrencySprite = "dev_icon_gold";
inline constexpr const char* kInstanceTextBuyPoints = "instance.buy.points";
inline constexpr const char* kInstanceTextBuyPointsNote = "instance.buy.points_note";
// The side panels: the help link and each panel's help, panel B's card
// holder and the cards' objects, panel A's caption, cost line (a prefix and
// the formats of enough and too few points), buy button, the sweep prompt's
// middle and end, and the purchase popup (its object, background, two
// options and note); the named steps of panel A (the popup's delayed hide,
// the cost line's repeat).
inline constexpr const char* kInstanceTextHelpLink = "instance.panel.help";
inline constexpr const char* kInstanceTextHelpA = "instance.panel.help_a";
inline constexpr const char* kInstanceTextHelpB = "instance.panel.help_b";
inline constexpr const char* kInstanceTextHelpC = "instance.panel.help_c";
inline constexpr const char* kInstanceCardHolderName = "InstanceTierCards";
inline constexpr const char* kInstanceTierCardPrefix = "InstanceTierCard";
inline constexpr const char* kInstanceTextPanelCaption = "instance.panel.caption";
inline constexpr const char* kInstanceTextPanelCostCaption = "instance.panel.cost_caption";
inline constexpr const char* kInstanceTextCostPrefix = "instance.panel.cost_prefix";
inline constexpr const char* kInstanceTextCostEnough = "instance.panel.cost_enough";
inline constexpr const char* kInstanceTextCostShort = "instance.panel.cost_short";
inline constexpr const char* kInstanceBuySprite = "dev_action_a";
inline constexpr const char* kInstanceTextPanelSweepName = "instance.panel.sweep_name";
inline constexpr const char* kInstanceTextPanelSweepSuffix = "instance.panel.sweep_suffix";
inline constexpr const char* kInstancePurchasePopupName = "InstancePurchasePopup";
inline constexpr const char* kInstancePurchasePopupSprite = "dev_dialog_frame";
inline constexpr const char* kInstanceTextPopupBuy = "instance.popup.buy";
inline constexpr const char* kInstanceTextPopupBenefit = "instance.popup.benefit";
inline constexpr const char* kInstanceTextPopupNote = "instance.popup.note";
inline constexpr const char* kInstanceTextPointsPriceFormat = "instance.points.price";
inline constexpr const char* kInstanceTextPointsPriceUnit = "instance.points.unit";
inline constexpr const char* kInstancePanelHideMethod = "HidePurchasePopup";
inline constexpr const char* kInstancePanelRefreshMethod = "RefreshCostLabel";
inline constexpr const char* kInstanceTierStampName = "InstanceTierStamp";
// The team windows.
inline constexpr const char* kInstanceCandidateWindow = "TeamCandidateWindow";
// The candidate window's header (shared atlases) and its list's background.
inline constexpr const char* kInstanceCandidateHeaderSprite = "dev_window_frame_mid";
inline constexpr const char* kInstanceCandidateListSprite = "dev_panel";
inline constexpr const char* kInstanceMediatorD = "Feature52MediatorD";
inline constexpr const char* kInstanceMediatorE = "Feature52MediatorE";
inline constexpr const char* kInstanceTeamCandidateConfirmNote = "TeamCandidateConfirmNote";
inline constexpr const char* kInstanceTeamCandidateFirstNote = "TeamCandidateFirstNote";
// The invite window's two actions are Module75's invitation and answer.
inline constexpr const char* kInstanceTextAccept = "instance.team.accept";
inline constexpr const char* kInstanceTextInviteOne = "instance.team.invite_one";
inline constexpr const char* kInstanceTextHeaderName = "instance.team.header.name";
inline constexpr const char* kInstanceTextHeaderPower = "instance.team.header.power";
inline constexpr const char* kInstanceTextHeaderLevel = "instance.team.header.level";
inline constexpr const char* kInstanceTextInviteTitle = "instance.team.invite_title";
// The invite list's row: the name's placeholder until the record comes,
// the labels' objects and the selection background.
inline constexpr const char* kInstanceTextInvitePlaceholder = "instance.team.placeholder";
inline constexpr const char* kInstanceInviteNameLabel = "TeamInviteName";
inline constexpr const char* kInstanceInvitePowerLabel = "TeamInvitePower";
inline constexpr const char* kInstanceInviteLevelLabel = "TeamInviteLevel";
inline constexpr const char* kInstanceInviteSelectSprite = "dev_option";
inline constexpr const char* kInstanceTextCandidateHint = "instance.team.hint";
// ---------------------------------------------------------------- the timed shows
// The stage show: its stage bundle (folder kind "scene"), the stage's
// object and the child whose listener goes, the main model (folder kind
// "npc") and the secondary model (folder kind "monster") placed five times
// on the stage's seats "seats/seat<k>/spot<k>", the models' integer
// parameter, the clip PlayAnimationAll plays and the show's sound.
inline constexpr const char* kStageShowStageBundle = "stage_show_stage";
inline constexpr const char* kStageShowStageFolder = "scene";
inline constexpr const char* kStageShowStageObject = "StageShow";
inline constexpr const char* kStageShowListenerChild = "eye";
inline constexpr const char* kStageShowMainModel = "stage_show_lead";
inline constexpr const char* kStageShowMainFolder = "npc";
inline constexpr const char* kStageShowSecondaryModel = "stage_show_guard";
inline constexpr const char* kStageShowSecondaryFolder = "monster";
inline constexpr const char* kStageShowSeatPrefix = "seats/seat";
inline constexpr const char* kStageShowSeatInfix = "/spot";
inline constexpr const char* kStageShowStateParameter = "State";
inline constexpr const char* kStageShowClip = "cheer";
inline constexpr const char* kStageShowSound = "stage_show_theme";
inline constexpr const char* kStageShowSkipButton = "StageShowSkip";
// The model show: the scene objects it hides (the entities and the scene
// overlay) and the one it moves aside while the stage loads (the map), its
// stage bundle with the camera child, its model (folder kind "npc") and the
// two clips, the skip button's anchor and the show's sound.
inline constexpr const char* kModelShowHiddenA = "SceneEntities";
inline constexpr const char* kModelShowMoved = "MapRoot";
inline constexpr const char* kModelShowHiddenB = "SceneOverlay";
inline constexpr const char* kModelShowStageBundle = "model_show_stage";
inline constexpr const char* kModelShowStageFolder = "scene";
inline constexpr const char* kModelShowStageObject = "ModelShow";
inline constexpr const char* kModelShowCameraChild = "eye";
inline constexpr const char* kModelShowModel = "model_show_lead";
inline constexpr const char* kModelShowModelFolder = "npc";
inline constexpr const char* kModelShowClipA = "bow";
inline constexpr const char* kModelShowClipB = "turn";
inline constexpr const char* kModelShowSkipAnchor = "SkipHost";
inline constexpr const char* kModelShowSkipButton = "ModelShowSkip";
inline constexpr const char* kModelShowSound = "model_show_theme";
// The paged card selector: its image bundle (folder kind "ui") with the
// two portraits, the star, the marker and the arrow's two frames; the page
// dots of the shared atlas; the page pictures (loose pictures: the first,
// then prefix, page number from 1, suffix); the horizontal axis its swipe
// reads and the two keys of its records.
inline constexpr const char* kSelectorImageBundle = "cardselector";
inline constexpr const char* kSelectorImageFolder = "ui";
inline constexpr const char* kSelectorPortraitA = "selector_portrait_a";
inline constexpr const char* kSelectorPortraitB = "selector_portrait_b";
inline constexpr const char* kSelectorStar = "selector_star";
inline constexpr const char* kSelectorMarker = "selector_marker";
inline constexpr const char* kSelectorArrowFirst = "selector_arrow_1";
inline constexpr const char* kSelectorArrowSecond = "selector_arrow_2";
inline constexpr const char* kSelectorDotOn = "dev_page_dot_on";
inline constexpr const char* kSelectorDotOff = "dev_page_dot";
inline constexpr const char* kSelectorFirstPicture = "selector_page1";
inline constexpr const char* kSelectorSecondPicture = "selector_page2";
inline constexpr const char* kSelectorPicturePrefix = "selector_page";
inline constexpr const char* kSelectorPictureSuffix = "";
inline constexpr const char* kSelectorAxis = "Mouse X";
inline constexpr const char* kSelectorStarKey = "star";
inline constexpr const char* kSelectorMarkerKey = "mark";
// Both shows' skip button background (atlas B).
inline constexpr const char* kShowSkipSprite = "show_skip";
// The milestone window: its frame of the shared atlases, its own picture
// bundle (three decorations, the normal and the claimed slot, the level
// pictures named by a prefix and the level), the slots' effect, the
// progress bar's style, the tabs' style and group, and the reward table
// with the dotted path of a milestone's reward ("kind" and the category,
// the level, the reward's index followed by a suffix).
inline constexpr const char* kMilestoneFrameSprite = "dev_dialog_frame";
inline constexpr const char* kMilestoneImageBundle = "milestone_reward";
inline constexpr const char* kMilestoneImageFolder = "ui";
inline constexpr const char* kMilestoneDecorationA = "milestone_title";
inline constexpr const char* kMilestoneDecorationB = "milestone_counter_back";
inline constexpr const char* kMilestoneDecorationC = "milestone_reward_back";
inline constexpr const char* kMilestoneSlotSprite = "milestone_slot";
inline constexpr const char* kMilestoneClaimedSlotSprite = "milestone_slot_claimed";
inline constexpr const char* kMilestoneLevelPrefix = "milestone_level_";
inline constexpr const char* kMilestoneEffectBundle = "milestone_slot_effect";
inline constexpr const char* kMilestoneEffectFolder = "effect";
inline constexpr const char* kMilestoneBarName = "MilestoneBar";
inline constexpr const char* kMilestoneBarStyle = "milestone_bar";
inline constexpr const char* kMilestoneTabSprite = "tab";
inline constexpr const char* kMilestoneTabGroup = "MilestoneTabs";
inline constexpr const char* kMilestoneRewardTable = "MilestoneReward";
inline constexpr const char* kMilestoneRewardPrefix = "kind";
inline constexpr const char* kMilestoneRewardIdSuffix = ".id";
inline constexpr const char* kMilestoneRewardCountSuffix = ".count";
inline constexpr const char* kMilestoneRewardStateSuffix = ".state";
}  // namespace features::names
