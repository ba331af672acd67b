// The ids, keys and names the request hub chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

#include "features/names/FeatureNames.h"

namespace features::names {

// ---------------------------------------------------------------- the request hub (Module76)
// The server's instance records (Msg0478) as the instance window takes them.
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
// The windows the hub's replies open by registry name: the scene-instance
// choice window (Msg0984), the stage map window and the hub controller
// (stage result) window (the map result window's name is in
// features/names/FeatureNames.h: the guide closes it too; the instance
// enter window's is SceneInstanceWindow::kWindowName of the shared notes).
inline constexpr const char* kHubChoiceWindowName = "InstanceChoiceWindow";
inline constexpr const char* kHubStageMapWindowName = "RequestHubSecondWindow";
inline constexpr const char* kHubControllerWindowName = "RequestHubThirdWindow";
// The first stage map id of the staged challenge.
inline constexpr int32_t kHubStageMapId = 20300;
// A hub map of stages (band 202): each stage walks on a grid of its own.
inline constexpr int32_t kHubStagedMapId = 20210;
// A map of the hub's staged scene event (band 204), run by the hub scene
// controller.
inline constexpr int32_t kHubSceneMapId = 20400;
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
// The map whose hub card is the spot timer panel.
inline constexpr int32_t kHubSpotMapId = 40009;
// A map of the band whose hub card is the slot panel (20100-20199).
inline constexpr int32_t kHubSlotMapId = 20101;
// The map whose hub card is the target list panel.
inline constexpr int32_t kHubTargetMapId = 50101;
// The hub's map of the goal panel (its goals and countdown, and the walk to
// its target, kHubGoalTargetId): the development map's first exit leads
// there.
inline constexpr int32_t kHubGoalMapId = 40007;
// The hub's leave request (the action bar's confirmed leave, body-less): the
// server lets the player out of the hub's map.
inline constexpr int32_t kHubLeaveCommand = 10400902;
inline constexpr const char* kHubSpotTimerWindowName = "RequestHubFifthWindow";
// The spots' names by spot id; their map positions in the map table under
// the spots' map (kHubSpotMapId): "40009.spot<id>.x" and ".y".
inline constexpr const char* kHubSpotNameTable = "hubspot";
inline constexpr const char* kHubSpotPositionPrefix = "40009.spot";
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
inline constexpr const char* kHubSpotCountdownFormat = "{0}:{1}";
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
// The price reply's entry name: the instance table's text under the map id
// and this suffix.
inline constexpr const char* kHubPriceNameTable = "InstanceConfig";
inline constexpr const char* kHubPriceNameSuffix = ".priceName";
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
inline constexpr const char* kHubCardDigitPrefix = "num_yellow_";
// The cards' own art: one atlas bundle that every card but the zone card
// loads (the path without the asset separator) and the sprites it holds.
inline constexpr const char* kHubCardBundle = "hubcards";
inline constexpr const char* kHubCardFolder = "ui";
inline constexpr const char* kHubCardPathCut = "?";
inline constexpr const char* kHubCardArtBackground = "hubcard_back";
inline constexpr const char* kHubCardArtBar = "hubcard_bar";
inline constexpr const char* kHubCardArtFill = "hubcard_fill";
inline constexpr const char* kHubCardArtTick = "hubcard_tick";
inline constexpr const char* kHubCardArtDecor = "hubcard_decor";
inline constexpr const char* kHubCardArtScoreDecorA = "hubcard_score_a";
inline constexpr const char* kHubCardArtScoreDecorB = "hubcard_score_b";
inline constexpr const char* kHubCardArtWaypointDecor = "hubcard_route";
inline constexpr const char* kHubCardArtWaypointPrefix = "hubcard_waypoint_";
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
// The notice of a tap on the carried item without a target it may take.
inline constexpr const char* kHubItemNoTargetNotice = "hub.card.item_no_target";
// The carried-item card's repeating walk to the meeting point (its invoke name).
inline constexpr const char* kHubItemMeetingWalkInvoke = "WalkToMeetingPoint";
// The art watch of a suspended stage, score, carried-item or waypoint card
// (its invoke name).
inline constexpr const char* kHubCardWatchAtlasInvoke = "WatchAtlas";
// The two screen effects of the stage card's first countdown second.
inline constexpr const char* kHubStageFirstEffect = "hub_stage_start";
inline constexpr const char* kHubStageSecondEffect = "hub_stage_goal";
// The carried-item card's help button: its sprite, its caption and the help text.
inline constexpr const char* kHubItemHelpSprite = "dev_prompt_mark";
inline constexpr const char* kHubItemHelpCaption = "hub.card.item_help_caption";
inline constexpr const char* kHubItemHelpText = "hub.card.item_help";
inline constexpr const char* kHubWaypointCaption = "hub.card.waypoints";
inline constexpr const char* kHubPadText = "0";
inline constexpr const char* kHubTwoNumberFormat = "{0}/{1}";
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
// The hub's number banner: its own atlas bundle (the path cut from the
// bundle path), its three sprites and the digit sprites of its two numbers.
inline constexpr const char* kHubBannerAtlas = "hubbanner";
inline constexpr const char* kHubBannerBundleSuffix = "ui";
inline constexpr const char* kHubBannerPathCut = "?";
inline constexpr const char* kHubBannerBackSprite = "hubbanner_back";
inline constexpr const char* kHubBannerSweepSprite = "hubbanner_sweep";
inline constexpr const char* kHubBannerCoverSprite = "hubbanner_cover";
inline constexpr const char* kHubBannerDigitPrefix = "hubbanner_digit_";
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
// A reward that is no item: its icon and the mark over it, from the
// popup's own bundle.
inline constexpr const char* kHubTargetRewardIconBundle = "hubtargetreward";
inline constexpr const char* kHubTargetRewardBundleFolder = "ui";
inline constexpr const char* kHubTargetRewardIconSprite = "hubtargetreward_value";
inline constexpr const char* kHubTargetRewardMarkSprite = "hubtargetreward_mark";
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
inline constexpr int32_t kHubShortcutTitleTextId = 110299;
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
inline constexpr const char* kHubBonusSlotSpritePrefix = "hubcard_slot_";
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
// The kind icons are the sprites of the card's own icon bundle (its folder
// and name), shown by an object of its own name.
inline constexpr const char* kHubZonePanelName = "HubZonePanel";
inline constexpr const char* kHubZoneTable = "hubzone";
inline constexpr const char* kHubZoneKindPrefix = "kind";
inline constexpr const char* kHubZoneIconFolder = "icon";
inline constexpr const char* kHubZoneIconBundle = "hubzone";
inline constexpr const char* kHubZoneIconName = "KindIcon";
inline constexpr const char* kHubZoneIconPrefix = "hubzone_kind_";
inline constexpr const char* kHubZoneMarkerSprite = "dev_page_dot_on";
// The most zone markers a card draws: the record's count, however large a
// server sends it, never makes more sprites than this.
inline constexpr int32_t kHubZoneMarkerLimit = 64;
inline constexpr const char* kHubZoneText = "hub.zone.text";
// The objects of the zone card's fixed text and of its kind text.
inline constexpr const char* kHubZoneTextLabelName = "ZoneText";
inline constexpr const char* kHubZoneKindLabelName = "KindText";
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
inline constexpr const char* kHubStageBackSprite = "hubstage_back";
inline constexpr const char* kHubStageLeftSprite = "hubstage_arrow_left";
inline constexpr const char* kHubStageRightSprite = "hubstage_arrow_right";
inline constexpr const char* kHubStageChestClosedSprite = "hubstage_chest_closed";
inline constexpr const char* kHubStageChestOpenSprite = "hubstage_chest_open";
inline constexpr const char* kHubStageJointSprite = "hubstage_joint";
inline constexpr const char* kHubStageGlowEffect = "item_glow";
inline constexpr const char* kHubStageGlowFolder = "effect";
inline constexpr const char* kHubStageWindowBundle = "hubstagemap";
inline constexpr const char* kHubStageButtonBundle = "hubstagebuttons";
// The icon cells' atlas folder: the chests and arrows are icon cells.
inline constexpr const char* kHubStageBundleFolder = "ui/atlas";
inline constexpr const char* kHubStageNodeIconPrefix = "hubstage_node_";
inline constexpr const char* kHubStageNodeLockedSuffix = "_off";
inline constexpr const char* kHubStageNodeFrameSprite = "hubstage_node_frame";
inline constexpr const char* kHubStageNodeBarSprite = "hubstage_node_bar";
inline constexpr const char* kHubStageNodeStarSprite = "hubstage_node_star";
inline constexpr const char* kHubStageNodeMarkerSprite = "hubstage_node_marker";
inline constexpr const char* kHubStageNodeHighlightSprite = "hubstage_node_ring";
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
// The reward preview's background and title label.
inline constexpr const char* kHubPreviewBackgroundName = "StageRewardPreviewBack";
inline constexpr const char* kHubPreviewTitleName = "StageRewardPreviewTitle";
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
inline constexpr const char* kHubDetailButtonStyle = "button";
inline constexpr const char* kHubDetailBackSprite = "dev_dialog_frame";
inline constexpr const char* kHubDetailObjectName = "RequestHubFifthWindow";
// The hub notice window: its row keys, texts, sprites and the entries' name
// path in Module93's table.
inline constexpr const char* kHubNoticeBodyKey = "body";
inline constexpr const char* kHubNoticeEntriesKey = "entries";
inline constexpr const char* kHubNoticeHeadingA = "hub.notice.heading_a";
inline constexpr const char* kHubNoticeHeadingB = "hub.notice.heading_b";
inline constexpr const char* kHubNoticeBodyText = "hub.notice.body";
inline constexpr const char* kHubNoticeFrameSprite = "dev_notice_frame";
// The picture comes from the notice's own bundle, the entries' icons (named
// by their ids) from the entry icon bundle.
inline constexpr const char* kHubNoticeBundle = "hubnotice";
inline constexpr const char* kHubNoticeFolder = "ui";
inline constexpr const char* kHubNoticePictureSprite = "hubnotice_picture";
inline constexpr const char* kHubNoticeIconBundle = "hubnotice_entries";
inline constexpr const char* kHubNoticeIconFolder = "icon";
inline constexpr const char* kHubNoticeBannerSprite = "dev_header_strip";
inline constexpr const char* kHubNoticePictureName = "HubNoticePicture";
inline constexpr const char* kHubNoticeNameSuffix = ".name";
// The stage entry item: its atlas bundle (the path cut from the bundle
// path), row keys, sprites (the stars from the shared atlases) and texts.
inline constexpr const char* kHubEntryItemAtlasBundle = "hubentry";
inline constexpr const char* kHubEntryItemAtlasFolder = "ui";
inline constexpr const char* kHubEntryItemPathCut = "?";
inline constexpr const char* kHubEntryItemPictureKey = "picture";
inline constexpr const char* kHubEntryItemMarkedKey = "marked";
inline constexpr const char* kHubEntryItemStarsKey = "stars";
inline constexpr const char* kHubEntryItemMarkerSprite = "hubentry_marker";
inline constexpr const char* kHubEntryItemFrameSprite = "hubentry_frame";
inline constexpr const char* kHubEntryItemSelectedSprite = "hubentry_frame_selected";
inline constexpr const char* kHubEntryItemLockSprite = "hubentry_lock";
inline constexpr const char* kHubEntryItemCaptionSprite = "hubentry_caption";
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
inline constexpr const char* kHubResultStarHolderSprite = "hub_result_banner";
inline constexpr const char* kHubResultStarSprite = "hub_result_star";
inline constexpr const char* kHubResultTimeSprite = "dev_icon_gold";
inline constexpr const char* kHubResultRewardFrameSprite = "dev_panel";
inline constexpr const char* kHubResultCounterASprite = "dev_icon_gem";
inline constexpr const char* kHubResultCounterBSprite = "dev_icon_potion";
inline constexpr const char* kHubResultCounterCSprite = "dev_icon_potion";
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
inline constexpr const char* kHubResultLevelTable = kLevelTable;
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
// Around the time left that the scene's target shows after its name.
inline constexpr const char* kHubSceneTargetTimeOpen = "(";
inline constexpr const char* kHubSceneTargetTimeClose = ")";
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
// Ids of scene effect objects start so.
inline constexpr const char* kHubBubbleEffectPrefix = "20";
inline constexpr const char* kHubBubbleFormat = "hub.bubble.format";
// The action bar.
inline constexpr const char* kHubBarLeaveSprite = "hub_bar_leave";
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
inline constexpr const char* kHubSlotEffectAsset = "item_glow";
inline constexpr const char* kHubSlotEffectFolder = "effect";
inline constexpr const char* kHubSlotFrameSprite = "hubcard_slot_frame";
inline constexpr const char* kHubSlotTitleSprite = "dev_header_strip";
inline constexpr const char* kHubSlotSpritePrefix = "hubcard_slot_";
inline constexpr const char* kHubSlotIconSprite = "hubcard_slot_gem";
inline constexpr const char* kHubSlotHintSprite = "hubcard_slot_hint";
inline constexpr const char* kHubSlotTimerChannel = "HubSlotTimer";
inline constexpr const char* kHubSlotStartCaption = "hub.slot.start_caption";
inline constexpr const char* kHubSlotStageCaption = "hub.slot.stage_caption";
inline constexpr const char* kHubSlotTimeCaption = "hub.slot.time_caption";
inline constexpr const char* kHubSlotProgressFormat = "hub.slot.progress_format";
inline constexpr const char* kHubSlotInitialProgress = "hub.slot.initial_progress";
inline constexpr const char* kHubSlotSeparator = "/";
inline constexpr const char* kHubSlotWatchMethod = "WatchAtlas";
inline constexpr const char* kHubSlotStartedMethod = "OnStarted";
inline constexpr const char* kHubClockTextFormat = "{0}:{1}";
// The hub's picture window: its registry name, its picture, its two links
// and the window the second link opens.
inline constexpr const char* kHubPictureWindowName = "HubPictureWindow";
inline constexpr const char* kHubPictureBundle = "hubpicture";
inline constexpr const char* kHubPictureLinkA = "HubPictureLinkA";
inline constexpr const char* kHubPictureLinkB = "HubPictureLinkB";
inline constexpr const char* kHubPictureLinkBWindow = "Module83Window";

// ---------------------------------------------------------------- request hub: small panels and popups
// The goal panel (its atlas is the countdown ring's bundle; its title is
// the map table's name as the hub cards read it). The main screen's side
// panel holds it with its left end past the screen's edge (the background
// 4 units, the title plate 7): their pictures start that much, and two
// more, in from their left ends, the plate's drawn part as wide as the
// background's. Its top reaches over the second line of the delay readout
// above it (the server's clock): the background's picture starts 16 rows
// down, the plate's 4, both at the readout's foot. The stats panel in the
// quest list's place stands as far past the edge, lower down.
inline constexpr const char* kHubGoalPanelName = "HubGoalPanel";
inline constexpr const char* kHubGoalBackgroundSprite = "hub_goal_back";
inline constexpr const char* kHubSideBackgroundSprite = "hub_side_back";
inline constexpr const char* kHubGoalTitleSprite = "hub_goal_title";
// The zone panel stands 1 unit past the screen's left edge (its background
// and title plate alike): their pictures start 3 in.
inline constexpr const char* kHubZoneBackgroundSprite = "hub_zone_back";
inline constexpr const char* kHubZoneTitleSprite = "hub_zone_title";
inline constexpr const char* kHubGoalHelpSprite = "hub_goal_help";
inline constexpr const char* kHubGoalHelpName = "HubGoalHelp";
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
inline constexpr const char* kHubStageRewardGuideKey = "hub_stage_reward";
inline constexpr const char* kHubStageRewardClaimText = "hub.reward.claim";
inline constexpr const char* kHubStageRewardFallbackId = "0";
inline constexpr const char* kHubStageRewardTouchMethod = "AddTouchSprite";
inline constexpr const char* kHubStageRewardTouchSprite = "dev_backdrop";
// The stage star icon: its sprites (in its owner's atlas; the selection
// frame from the shared atlases), the four category keys and display texts
// (kStageStarCategoryKey and kStageStarCategoryText followed by 1-4, the
// text 5 for none), the met sprites (prefix + 1-4) and the unmet suffix.
inline constexpr const char* kStageStarButtonSprite = "stage_star_button";
inline constexpr const char* kStageStarEmptySprite = "stage_star_empty";
inline constexpr const char* kStageStarLitSprite = "stage_star_lit";
// The selection frame is a hollow edge: the chosen icon's stars and texts
// show through it.
inline constexpr const char* kStageStarFrameSprite = "dev_select_frame";
inline constexpr const char* kStageStarCategorySprite = "stage_star_category";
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
inline constexpr const char* kHubEventIntroFrameA = "dev_panel";
inline constexpr const char* kHubEventIntroFrameB = "dev_dialog_frame";
inline constexpr const char* kHubEventIntroPicture = "hub_event_intro";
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

// The hub overlay's object, named once made and again once its component
// is on it; the scene tag's text under which a guide step watches the
// drop items; the guide text stored as the action bar closes for the
// guide; and the guide marker the bar's leave button then gets (a
// rectangle, shown after 0.01 s).
inline constexpr const char* kHubOverlayObjectName = "HubOverlay";
inline constexpr const char* kHubOverlayShownName = "HubOverlayRoot";
inline constexpr const char* kHubDropWatchSceneTag = "HubDropWatch";
inline constexpr const char* kHubBarCloseGuideName = "HubBarLeaveGuide";
inline constexpr int32_t kHubBarGuideMarkKind = 1;
inline constexpr float kHubBarGuideMarkDelay = 0.01f;

// ---------------------------------------------------------------- guide helpers: item panel, intro overlay, prompts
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
