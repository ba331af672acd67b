// The ids, keys and names Module94 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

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
// The goal of a quest row: the list key that says whether it has points,
// the per-variant marker and keys (followed by the variant index), the six
// plain keys, the two points keys and the four suffixes of targets and points.
inline constexpr const char* kQuestGoalListKey = "goalList";
inline constexpr const char* kQuestGoalVariantMarker = "goalByVariant";
inline constexpr const char* kQuestGoalVariantKeyA = "goalA";
inline constexpr const char* kQuestGoalVariantKeyB = "goalB";
inline constexpr const char* kQuestGoalTargetPrefix = "goalTargets";
inline constexpr const char* kQuestGoalPlainKeyA = "valueA";
inline constexpr const char* kQuestGoalPlainKeyB = "valueB";
inline constexpr const char* kQuestGoalPlainKeyC = "targetA";
inline constexpr const char* kQuestGoalPlainKeyD = "targetB";
inline constexpr const char* kQuestGoalPlainKeyE = "targetC";
inline constexpr const char* kQuestGoalPlainKeyF = "targetD";
inline constexpr const char* kQuestGoalPointsKey = "points";
inline constexpr const char* kQuestGoalVariantPointsKey = "points";
inline constexpr const char* kQuestGoalSuffix1 = ".0";
inline constexpr const char* kQuestGoalSuffix2 = ".1";
inline constexpr const char* kQuestGoalSuffix3 = ".2";
inline constexpr const char* kQuestGoalSuffix4 = ".3";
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
// The open Module94 view's dump: its header, its values' keys, and the line
// when none is open.
inline constexpr const char* kViewDumpHeader = "Module94 view";
inline constexpr const char* kViewDumpQuest = "quest";
inline constexpr const char* kViewDumpStars = "stars";
inline constexpr const char* kViewDumpAccept = "accept";
inline constexpr const char* kViewDumpNone = "no Module94 view is open";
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
inline constexpr int32_t kModule94Command333 = 11400333;
inline constexpr int32_t kModule94Command338 = 11400338;
inline constexpr int32_t kModule94Command340 = 11400340;
inline constexpr int32_t kModule94Command342 = 11400342;
// The payload-less replies: the two signals, the reward result; the main
// window's close, the two that ask again for the task list and for the main
// window's data, and the player-info report.
inline constexpr int32_t kModule94SignalAReplyId = 11400326;
inline constexpr int32_t kModule94SignalBReplyId = 11400327;
inline constexpr int32_t kModule94RewardResultReplyId = 11400328;
inline constexpr int32_t kModule94PanelClosedReplyId = 11400342;
inline constexpr int32_t kModule94FollowUpBReplyId = 11400345;
inline constexpr int32_t kModule94ReportReplyId = 11400348;
inline constexpr int32_t kModule94FollowUpAReplyId = 11400350;
// The task window and the main window (the names Module05's travel rows open).
inline constexpr const char* kModule94TaskWindowName = "Module94WindowA";
inline constexpr const char* kModule94MainWindowName = "Module94WindowB";
// The notifications of the two windows' replies.
inline constexpr const char* kModule94MainPanelNote = "Module94Note.MainPanel";
inline constexpr const char* kModule94MainRefreshNote = "Module94Note.MainRefresh";
inline constexpr const char* kModule94TaskListNote = "Module94Note.TaskList";
// The guide window's passage for state 2, and the guide prompt's.
inline constexpr const char* kModule94StateGuideArgument = "module94_state";
inline constexpr const char* kModule94PromptGuideArgument = "module94_prompt";
// The guide prompt: its class, its answers' object names, its build's name.
inline constexpr const char* kModule94GuidePromptName = "Module94GuidePrompt";
inline constexpr const char* kModule94PromptYesName = "Module94PromptYes";
inline constexpr const char* kModule94PromptNoName = "Module94PromptNo";
inline constexpr const char* kModule94PromptBuildName = "Build";
// The task and main windows: the mediators, the module's art bundle and its
// sprites, the effects, the configuration table and its keys, the object
// names, the texts.
inline constexpr const char* kModule94TaskMediatorName = "Module94TaskMediator";
inline constexpr const char* kModule94MainMediatorName = "Module94MainMediator";
inline constexpr const char* kModule94Bundle = "module94";
inline constexpr const char* kModule94BundleFolder = "ui";
inline constexpr const char* kModule94PanelSprite = "m94_panel";
inline constexpr const char* kModule94InnerSprite = "m94_inner";
inline constexpr const char* kModule94DividerSprite = "m94_divider";
inline constexpr const char* kModule94TitleBarSprite = "m94_title_bar";
inline constexpr const char* kModule94PlateSprite = "m94_plate";
// The main window's value box beside the second amount, and its native
// pictures: the left title with its two ornaments, the two headings of the
// right panel with their bullets, and the first amount's icon.
inline constexpr const char* kModule94RightPlateSprite = "m94_plate_right";
inline constexpr const char* kModule94TitleTextSprite = "m94_title_text";
inline constexpr const char* kModule94GoalHeadingSprite = "m94_heading_goal";
inline constexpr const char* kModule94RewardHeadingSprite = "m94_heading_reward";
inline constexpr const char* kModule94BulletSprite = "m94_bullet";
inline constexpr const char* kModule94ValueIconSprite = "m94_value_icon";
inline constexpr const char* kModule94BarSprite = "m94_bar";
inline constexpr const char* kModule94LineSprite = "m94_line";
inline constexpr const char* kModule94IconSprite = "m94_icon";
inline constexpr const char* kModule94BadgeSprite = "m94_badge";
inline constexpr const char* kModule94FinishedSprite = "m94_finished";
inline constexpr const char* kModule94QualitySprite = "m94_quality";
inline constexpr const char* kModule94UpgradeSprite = "m94_upgrade";
inline constexpr const char* kModule94StarSprite = "m94_star";
inline constexpr const char* kModule94CellFrameSprite = "m94_cell_frame";
inline constexpr const char* kModule94StatePlateSprite = "m94_state_plate";
inline constexpr const char* kModule94TitlePictureSprite = "m94_title_pic";
inline constexpr const char* kModule94TipSprite = "m94_tip";
inline constexpr const char* kModule94EffectFolder = "effect";
inline constexpr const char* kModule94StarEffect = "module94_star";
inline constexpr const char* kModule94UpgradeEffect = "module94_upgrade";
inline constexpr const char* kModule94HandInEffect = "module94_hand_in";
inline constexpr const char* kModule94TaskTable = "module94task";
inline constexpr const char* kModule94TaskTextKey = "text";
inline constexpr const char* kModule94TaskGradeKey = "grade";
inline constexpr const char* kModule94GradeSpritePrefix = "m94_grade_";
inline constexpr const char* kModule94GradeTexturePrefix = "module94_grade_";
inline constexpr const char* kModule94GradeTextureSuffix = "";
inline constexpr const char* kModule94CountPlaceholder = "{count}";
inline constexpr const char* kModule94TaskCellPrefix = "TaskCell";
inline constexpr const char* kModule94TipAName = "TaskTipA";
inline constexpr const char* kModule94TipBName = "TaskTipB";
inline constexpr const char* kModule94AcceptName = "TaskAccept";
inline constexpr const char* kModule94SubmitName = "TaskSubmit";
inline constexpr const char* kModule94TipKey = "module94.tip";
inline constexpr const char* kModule94ActionCaption = "module94.action";
inline constexpr const char* kModule94ActionQuestion = "module94.action.question";
inline constexpr const char* kModule94TaskCaption = "module94.task.caption";
inline constexpr const char* kModule94TipAText = "module94.tip.a";
inline constexpr const char* kModule94TipBText = "module94.tip.b";
inline constexpr const char* kModule94AcceptText = "module94.accept";
inline constexpr const char* kModule94SubmitText = "module94.submit";
inline constexpr const char* kModule94TipText = "module94.tip.text";
inline constexpr const char* kModule94TipConfirmText = "module94.tip.confirm";
inline constexpr const char* kModule94TipTitleText = "module94.tip.title";
inline constexpr const char* kModule94MainAcceptCaption = "module94.main.accept";
inline constexpr const char* kModule94MainOtherCaption = "module94.main.taken";
inline constexpr const char* kModule94MainHandInCaption = "module94.main.hand_in";
inline constexpr const char* kModule94MainHandInPlusCaption = "module94.main.hand_in_plus";
inline constexpr const char* kModule94MainGroupText = "module94.main.group";
inline constexpr const char* kModule94MainInfoText = "module94.main.info";
inline constexpr const char* kModule94MainAmountText = "module94.main.amount";
inline constexpr const char* kModule94MainCountText = "module94.main.count";
inline constexpr const char* kModule94MainTotalText = "module94.main.total";
inline constexpr const char* kModule94MainFixedTextA = "module94.main.fixed_a";
inline constexpr const char* kModule94MainFixedTextB = "module94.main.fixed_b";
inline constexpr const char* kModule94MainFixedTextC = "module94.main.fixed_c";
inline constexpr const char* kModule94MainPlateLink = "module94.main.plate";
inline constexpr const char* kModule94MainUpgradeLink = "module94.main.upgrade";
inline constexpr const char* kModule94MainPlateQuestion = "module94.main.plate.question";
inline constexpr const char* kModule94MainGroupA = "GroupA";
inline constexpr const char* kModule94MainGroupB = "GroupB";
inline constexpr const char* kModule94MainItemGroup = "ItemGroup";
inline constexpr const char* kModule94MainPlateName = "QualityPlate";
inline constexpr const char* kModule94MainUpgradeName = "UpgradeMark";
inline constexpr const char* kModule94MainQuestTable = "module94task";
// The story flow: the chapter's id prefix, the dialogue variant suffix, the
// separator of a quest event's place path, the notifications, the scenes'
// shared atlas.
inline constexpr const char* kModule94ChapterPrefix = "1003";
inline constexpr const char* kModule94VariantSuffix = "_v";
inline constexpr const char* kModule94PlaceSeparator = "_";
inline constexpr const char* kModule94StoryNote = "Module94Note.Story";
inline constexpr const char* kModule94StepDoneNote = "Module94Note.StepDone";
inline constexpr const char* kModule94SceneAtlas = "module94scene";
inline constexpr const char* kModule94ProxyName = "Module94Proxy";
// The story scenes: object names, the scene atlas's sprites, the bundles
// of their models and effects, dialogue keys, configuration keys, texts
// and the notifications no request answers.
inline constexpr const char* kModule94QuestPanelName = "Module94QuestPanel";
inline constexpr const char* kModule94IntroViewName = "Module94IntroView";
inline constexpr const char* kModule94SceneBlockerSprite = "dev_backdrop";
inline constexpr const char* kModule94SceneFrameSprite = "m94s_frame";
inline constexpr const char* kModule94SceneTitleSprite = "m94s_title";
inline constexpr const char* kModule94SceneRibbonSprite = "m94s_ribbon";
inline constexpr const char* kModule94SceneMarkSprite = "m94s_done";
inline constexpr const char* kModule94SceneBackdropSprite = "m94s_backdrop";
inline constexpr const char* kModule94SceneCloseSprite = "m94s_close";
inline constexpr const char* kModule94ChoiceASprite = "m94s_choice_a";
inline constexpr const char* kModule94ChoiceBSprite = "m94s_choice_b";
inline constexpr const char* kModule94ReelButtonSprite = "m94s_reel";
inline constexpr const char* kModule94ReelFrameSprite = "m94s_reel_frame";
inline constexpr const char* kModule94ReelWindowSprite = "m94s_reel_window";
inline constexpr const char* kModule94ReelBackSprite = "m94s_back";
inline constexpr const char* kModule94ReelSpinSprite = "m94s_spin";
inline constexpr const char* kModule94AmountPrefixA = "num_yellow_";
inline constexpr const char* kModule94AmountPrefixB = "num_yellow_";
inline constexpr const char* kModule94MarkEffect = "module94_scene_mark";
inline constexpr const char* kModule94RewardModel = "module94_reward_model";
inline constexpr const char* kModule94RewardItemA = "module94_item_a";
inline constexpr const char* kModule94RewardItemB = "module94_item_b";
inline constexpr const char* kModule94RewardBurstA = "module94_burst_a";
inline constexpr const char* kModule94RewardBurstB = "module94_burst_b";
inline constexpr const char* kModule94RewardExtra = "module94_extra";
inline constexpr const char* kModule94RewardModelName = "Module94RewardModel";
inline constexpr const char* kModule94ItemAName = "Module94ItemA";
inline constexpr const char* kModule94ItemBName = "Module94ItemB";
inline constexpr const char* kModule94OpeningSound = "module94_open";
inline constexpr const char* kModule94OpeningClip = "open";
inline constexpr const char* kModule94FinaleClipPrefix = "finale";
inline constexpr const char* kModule94IntroModel = "module94_intro_model";
inline constexpr const char* kModule94SecondModel = "module94_second_model";
inline constexpr const char* kModule94ReturnModel = "module94_return_model";
inline constexpr const char* kModule94IntroDialogue = "module94_intro";
inline constexpr const char* kModule94OutcomeDialogueA = "module94_outcome_a";
inline constexpr const char* kModule94OutcomeDialogueB = "module94_outcome_b";
inline constexpr const char* kModule94ReelDialogue = "module94_reel_end";
inline constexpr const char* kModule94RewardNodeSuffix = "_reward";
inline constexpr const char* kModule94DescriptionSuffix = "_desc";
inline constexpr const char* kModule94RewardKeyA = "a";
inline constexpr const char* kModule94RewardKeyB = "b";
inline constexpr const char* kModule94TargetKindA = "kill";
inline constexpr const char* kModule94TargetKindB = "talk";
inline constexpr const char* kModule94TargetPlaceholder = "{target}";
inline constexpr const char* kModule94QuickItem = "210001";
inline constexpr int32_t kModule94QuickStatusNeeded = 10;
inline constexpr const char* kModule94IntroLineText = "module94.scene.intro";
inline constexpr const char* kModule94IntroLineDoneText = "module94.scene.intro_done";
inline constexpr const char* kModule94QuickText = "module94.scene.quick";
inline constexpr const char* kModule94SceneAcceptText = "module94.scene.accept";
inline constexpr const char* kModule94StartText = "module94.scene.start";
inline constexpr const char* kModule94QuickTitleText = "module94.scene.quick.title";
inline constexpr const char* kModule94QuickItemText = "module94.scene.quick.item";
inline constexpr const char* kModule94QuickEnoughText = "module94.scene.quick.enough";
inline constexpr const char* kModule94QuickShortText = "module94.scene.quick.short";
inline constexpr const char* kModule94QuickRemovalText = "module94.scene.quick.removal";
inline constexpr const char* kModule94RewardNameAText = "module94.scene.reward_a";
inline constexpr const char* kModule94RewardNameBText = "module94.scene.reward_b";
inline constexpr const char* kModule94ResultTitleText = "module94.scene.result.title";
inline constexpr const char* kModule94ResultPrefixText = "module94.scene.result.prefix";
inline constexpr const char* kModule94ResultSeparator = "  ";
inline constexpr const char* kModule94BackText = "module94.scene.back";
inline constexpr const char* kModule94CloseText = "module94.scene.close";
inline constexpr const char* kModule94ViewOnlyText = "module94.scene.view_only";
inline constexpr const char* kModule94ReelTitleText = "module94.scene.reel";
inline constexpr const char* kModule94PrizeText = "module94.scene.prize";
inline constexpr const char* kModule94CountSeparator = " x";
// The talk bar's parts: the speaker's portrait, the own portrait, the bar.
inline constexpr const char* kModule94TalkLeftName = "TalkLeft";
inline constexpr const char* kModule94TalkRightName = "TalkRight";
inline constexpr const char* kModule94TalkBarName = "TalkBar";
inline constexpr const char* kModule94OuterNameA = "QuestListContainer";
inline constexpr const char* kModule94OuterNameB = "QuestTrackerHost";
inline constexpr const char* kModule94FollowUpNote = "Module94Note.FollowUp";
inline constexpr const char* kModule94NoRewardNote = "Module94Note.NoReward";
inline constexpr const char* kModule94PollMethod = "PollCompleted";
inline constexpr const char* kModule94RewardStartMethod = "StartRewardScene";
inline constexpr const char* kModule94FirstTimedMethod = "SpawnBurst";
inline constexpr const char* kModule94SecondTimedMethod = "SpawnBurst";
inline constexpr const char* kModule94CountdownMethod = "CountdownTick";
inline constexpr const char* kModule94ThirdTimedMethod = "ShowResult";
inline constexpr const char* kModule94FollowUpMethod = "ShowChoices";
inline constexpr const char* kModule94ReelStepMethod = "Step";
inline constexpr const char* kModule94ReelHideMethod = "HideOuterPanel";
inline constexpr const char* kModule94ClosingMethod = "OpenClosingDialogue";
// The popup: its sprites, its picture (bundle, name, folder), the child of
// the Module94 view that its confirm reaches and the message it sends.
inline constexpr const char* kModule94PopupName = "Module94Popup";
inline constexpr const char* kModule94PopupBackgroundSprite = "dev_panel";
inline constexpr const char* kModule94PopupFrameSprite = "dev_dialog_frame";
inline constexpr const char* kModule94PopupCloseSprite = "dev_close";
inline constexpr const char* kModule94PopupPictureBundle = "module94scene";
inline constexpr const char* kModule94PopupPictureName = "m94s_choice_a";
inline constexpr const char* kModule94PopupPictureFolder = "ui";
inline constexpr const char* kModule94PopupTargetName = "GroupA";
inline constexpr const char* kModule94PopupMessage = "OnPopupConfirmed";
// The quest views: the list rows, the tracker, the talk window, the hub.
inline constexpr const char* kQuestRowSprite = "dev_list_row";
inline constexpr const char* kQuestRowHighlightSprite = "dev_button_selected";
// The list's hint marker: the effect of this bundle.
inline constexpr const char* kQuestListMarkerBundle = "quest_list_marker";
inline constexpr const char* kQuestListMarkerFolder = "uieffect";
inline constexpr const char* kQuestListContainerName = "QuestListContainer";
// A quest target whose id text starts with this is a character to talk to.
inline constexpr const char* kQuestTalkTargetLead = "3";
inline constexpr const char* kQuestTitleFormat = "[ffe27a]{0}[-]";
inline constexpr const char* kQuestKindLabelFormat = "【{0}】";
inline constexpr const char* kQuestProgressFormat = "({0}/{1})";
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
// The kind icon names the kind by a word on its disc (谈 talk, 寻 by id, 战
// counted targets, 往 a place, 护 a model, 剧 a story).
inline constexpr const char* kQuestKindIconPrefix = "quest_kind_";
inline constexpr const char* kQuestStoryKindIcon = "quest_kind_6";
// The tracker's target pictures: sprites of one atlas bundle in the icon
// folder (the default, two fixed pictures, the prefix with a target kind or
// an automatic value and the suffix, and a target id in decimal).
inline constexpr const char* kQuestTrackerIconBundle = "questtarget";
inline constexpr const char* kQuestTrackerIconFolder = "icon";
inline constexpr const char* kQuestTargetImagePrefix = "target_";
inline constexpr const char* kQuestTargetImageSuffix = "";
inline constexpr const char* kQuestTrackerFrameSprite = "dev_panel";
inline constexpr const char* kQuestTrackerSecondSprite = "dev_header_strip";
inline constexpr const char* kQuestTrackerKindSprite = "quest_kind_1";
inline constexpr const char* kQuestTrackerDefaultImage = "target_none";
inline constexpr const char* kQuestTrackerImageA = "target_place";
inline constexpr const char* kQuestTrackerImageB = "target_talk";
inline constexpr const char* kQuestDigitPrefixA = "num_yellow_";
inline constexpr const char* kQuestDigitPrefixB = "num_yellow_";
inline constexpr const char* kQuestTrackerInitialText = "";
inline constexpr const char* kQuestTrackerModelViewName = "QuestTargetView";
inline constexpr const char* kQuestTrackerCameraName = "QuestTargetCamera";
inline constexpr const char* kQuestTrackerTextureName = "QuestTargetTexture";
// The model view's material in the shipped resources.
inline constexpr const char* kQuestTrackerViewMaterial = "UI/QuestTargetView";
// The bundle folder of a target's extra model (the NPC table's attachment
// of its model).
inline constexpr const char* kQuestTrackerSecondModelFolder = "model";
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
inline constexpr const char* kQuestNpcTextureKey = ".texture";
inline constexpr const char* kQuestMapTalkSuffix = ".talk";
inline constexpr int32_t kQuestDefaultTalkNpc = 801010006;
inline constexpr const char* kQuestTalkOwnMarker = "self";
inline constexpr const char* kQuestTalkPlayerMarker = "player";
// A line's portrait path: the bundle folder, this separator, the prefab.
inline constexpr const char* kQuestTalkPortraitSeparator = "/";
// The portrait table, by model name: the tracker's scale and place of a
// target model, and the place and turn of the camera it lends out.
inline constexpr const char* kQuestPortraitTable = "questportrait";
inline constexpr const char* kQuestPortraitXKey = "x";
inline constexpr const char* kQuestPortraitYKey = "y";
inline constexpr const char* kQuestPortraitZKey = "z";
inline constexpr const char* kQuestPortraitScaleKey = "scale";
inline constexpr const char* kQuestPortraitTrackerScaleKey = "trackerScale";
inline constexpr const char* kQuestPortraitTrackerXKey = "trackerX";
inline constexpr const char* kQuestPortraitTrackerYKey = "trackerY";
inline constexpr const char* kQuestPortraitLendKeyA = "a";
inline constexpr const char* kQuestPortraitLendKeyB = "b";
inline constexpr const char* kQuestPortraitLendKeyC = "c";
inline constexpr const char* kQuestPortraitLendKeyD = "d";
inline constexpr const char* kQuestTrackerModelName = "TrackerTargetModel";
inline constexpr const char* kQuestTrackerModelClip = "idle";
inline constexpr const char* kQuestTrackerTurnedModel = "5002";
inline constexpr const char* kQuestTalkChannel = "main";
inline constexpr const char* kQuestTalkBarSprite = "quest_talk_bar";
// The continue indicator: the effect of this bundle (its asset has the
// bundle's name), shown by this object name when a line is complete.
inline constexpr const char* kQuestTalkIndicatorBundle = "talk_continue";
inline constexpr const char* kQuestTalkIndicatorFolder = "effect";
inline constexpr const char* kQuestTalkIndicatorName = "TalkContinue";
inline constexpr const char* kQuestTalkTextName = "TalkText";
inline constexpr const char* kQuestCountdownSound = "countdown";
inline constexpr const char* kQuestCountdownClip = "countdown_play";
inline constexpr const char* kQuestRewardTitleText = "quest.talk.rewards";
inline constexpr const char* kQuestRewardRowName = "QuestRewardRow";
inline constexpr const char* kQuestRewardFlyingName = "QuestRewardFlight";
// The effect that plays while the rewards fly to the main screen.
inline constexpr const char* kQuestRewardFlyEffect = "fx_quest_reward_fly";
// The effect that plays when the talk accepts a quest.
inline constexpr const char* kQuestAcceptEffect = "fx_quest_accept";
// The items that show the reward amounts 1, 3, 4, 5 and 6 (2 has none).
inline constexpr int32_t kQuestRewardItemA1 = 200001;
inline constexpr int32_t kQuestRewardItemA3 = 200002;
inline constexpr int32_t kQuestRewardItemA4 = 200003;
inline constexpr int32_t kQuestRewardItemA5 = 200004;
inline constexpr int32_t kQuestRewardItemA6 = 200005;
// The hub window.
inline constexpr const char* kQuestHubWindowName = "QuestHubWindow";
inline constexpr const char* kQuestHubFrameSprite = "dev_panel";
// The two pictures: sprites of Module94's atlas bundle (kModule94Bundle).
inline constexpr const char* kQuestHubPictureA = "questhub_picture";
inline constexpr const char* kQuestHubPictureB = "questhub_banner";
inline constexpr const char* kQuestHubBackgroundName = "HubBackground";
inline constexpr const char* kQuestHubPictureFrameName = "HubPictureFrame";
inline constexpr const char* kQuestHubPictureName = "HubPicture";
inline constexpr const char* kQuestHubCaptionName = "HubCaption";
inline constexpr const char* kQuestHubButtonA = "HubButtonA";
inline constexpr const char* kQuestHubButtonB = "HubButtonB";
inline constexpr const char* kQuestHubButtonC = "HubButtonC";
inline constexpr const char* kQuestHubButtonD = "HubButtonD";
inline constexpr const char* kQuestHubSpriteA = "questhub_travel";
inline constexpr const char* kQuestHubSpriteB = "questhub_pair";
inline constexpr const char* kQuestHubSpriteC = "questhub_duo";
inline constexpr const char* kQuestHubSpriteD = "questhub_team";
inline constexpr const char* kQuestHubFeatureB = "Module95Window";
inline constexpr const char* kQuestHubFeatureC = "Module96Window";
inline constexpr const char* kQuestHubFeatureD = "Module97Window";
inline constexpr const char* kQuestKindCellCountName = "KindCount";
inline constexpr const char* kQuestKindCellCountText = "0";
// The kind cell's six kinds and the loose pictures they show (res/file).
inline constexpr const char* kQuestKindCellKinds[6][2] = {{"gold", "quest_kind_gold"},     {"gem", "quest_kind_gem"},
                                                          {"potion", "quest_kind_potion"}, {"kind1", "quest_kind_1"},
                                                          {"kind2", "quest_kind_2"},       {"kind3", "quest_kind_3"}};
// The fixed icon item's loose picture (res/file).
inline constexpr const char* kQuestFixedIconImage = "quest_fixed_icon";

// The target list panel of the other players of the own character's list.
inline constexpr const char* kTargetListPanelName = "TargetListPanel";
inline constexpr const char* kTargetListBackSprite = "dev_panel";
inline constexpr const char* kTargetListTitleName = "TargetListTitle";
inline constexpr const char* kTargetListTitleText = "module94.targets.title";
inline constexpr const char* kTargetListGridName = "TargetListGrid";
inline constexpr const char* kTargetListReloadMethod = "Reload";
inline constexpr const char* kTargetCellNameLabel = "TargetName";
inline constexpr const char* kTargetCellValueLabel = "TargetValue";
inline constexpr const char* kTargetCellSelectionName = "TargetSelection";
inline constexpr const char* kTargetCellSelectionSprite = "dev_button_selected";

// The characters whose talk the own character's arrival handles itself:
// the two talks that end in a notification (no body), the notice of a
// party that is not ready and the guide window's argument for a ready one.
inline constexpr int32_t kTalkFirstCharacter = 801040012;
inline constexpr int32_t kTalkSecondCharacter = 801030012;
inline constexpr int32_t kTalkModule38Character = 801040006;
inline constexpr int32_t kTalkHubCharacter = 804000701;
inline constexpr int32_t kTalkPartyCharacter = 803040105;
inline constexpr int32_t kTalkModule65Character = 803040103;
inline constexpr int32_t kTalkModule24Character = 803040101;
inline constexpr const char* kTalkFirstNote = "Module94FirstTalk";
inline constexpr const char* kTalkSecondNote = "Module94SecondTalk";
inline constexpr int32_t kTalkPartyNoticeText = 110729;
inline constexpr const char* kTalkPartyGuideKey = "guide.party.character";
// 801040012 talks without the general window from this level up (or with
// a quest of this kind in the first list).
inline constexpr int32_t kTalkFirstLevel = 35;
inline constexpr int32_t kTalkFirstQuestKind = 3;
// 801040022 opens the task window (the window its travel leads to) from
// this level up, and the general talk below it.
inline constexpr int32_t kTalkTaskCharacter = 801040022;
inline constexpr int32_t kTalkTaskLevel = 33;

}  // namespace features::names
