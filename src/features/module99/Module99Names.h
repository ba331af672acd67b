// The ids, keys and names Module99 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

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
// The milestone page's state, the answer to the milestones request: a body
// laid out as Msg0494 (progress: the progress value; claimed: the
// thresholds already claimed).
inline constexpr int32_t kModule99MilestonesReplyId = 11401404;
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
inline constexpr const char* kModule99MilestonesChangedNote = "Module99MilestonesChanged";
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
// Bundles: the slot cells' pictures and the highlight sprites, the module's
// second bundle, the piece, the slot effect and the milestone marks' effects.
inline constexpr const char* kModule99SpriteBundle = "module99";
inline constexpr const char* kModule99SecondBundle = "module99b";
inline constexpr const char* kModule99UiFolder = "ui";
inline constexpr const char* kModule99SmallHighlightSprite = "m99_small_frame";
inline constexpr const char* kModule99LargeHighlightSprite = "m99_large_frame";
inline constexpr const char* kModule99PieceBundle = "1001";
inline constexpr const char* kModule99EffectFolder = "effect";
inline constexpr const char* kModule99SlotEffectBundle = "item_glow";
inline constexpr const char* kModule99MarkEffectA = "1002";
inline constexpr const char* kModule99MarkEffectB = "1003";
// The milestone markers' six pictures in the milestone bundle (named like
// the milestone table): locked, reached, claimed; then the same selected.
inline constexpr const char* kModule99MarkLockedSprite = "m99ms_locked";
inline constexpr const char* kModule99MarkReachedSprite = "m99ms_reached";
inline constexpr const char* kModule99MarkClaimedSprite = "m99ms_claimed";
inline constexpr const char* kModule99MarkLockedSelectedSprite = "m99ms_locked_selected";
inline constexpr const char* kModule99MarkReachedSelectedSprite = "m99ms_reached_selected";
inline constexpr const char* kModule99MarkClaimedSelectedSprite = "m99ms_claimed_selected";
// Object names.
inline constexpr const char* kModule99TabGridName = "Module99Tabs";
inline constexpr const char* kModule99BoardPanelName = "Module99BoardPanel";
inline constexpr const char* kModule99ListPanelName = "Module99ListPanel";
inline constexpr const char* kModule99ActivityPanelName = "Module99ActivityPanel";
inline constexpr const char* kModule99MilestonePanelName = "Module99MilestonePanel";
inline constexpr const char* kModule99SlotPrefix = "Module99Slot";
inline constexpr const char* kModule99PieceName = "Module99Piece";
inline constexpr const char* kModule99FlyName = "Module99Fly";
// The flying copy's component, its move's end and the four component types
// the copy drops.
inline constexpr const char* kModule99FlyOutType = "Module99FlyOut";
inline constexpr const char* kModule99FlyDoneMethod = "OnFlown";
inline constexpr const char* kModule99FlyDroppedTypeA = "ItemIconCell";
inline constexpr const char* kModule99FlyDroppedTypeB = "BoxCollider";
inline constexpr const char* kModule99FlyDroppedTypeC = "UIEventRelay";
inline constexpr const char* kModule99FlyDroppedTypeD = "ButtonView";
inline constexpr const char* kModule99EntryPrefix = "Module99Entry";
inline constexpr const char* kModule99DotPrefix = "Module99Dot";
inline constexpr const char* kModule99MarkPrefix = "Module99Mark";
inline constexpr const char* kModule99RewardPrefix = "Module99Reward";
inline constexpr const char* kModule99ItemIconName = "Module99ItemIcon";
inline constexpr const char* kModule99EffectName = "Module99Effect";
inline constexpr const char* kModule99RefreshTabsMethod = "RefreshTabList";
inline constexpr const char* kModule99NoItemId = "0";
inline constexpr const char* kModule99TitleBarName = "Module99TitleBar";
inline constexpr const char* kModule99TitleLabelName = "Module99TitleLabel";
inline constexpr const char* kModule99SlotLeftLabelName = "Module99SlotLeft";
inline constexpr const char* kModule99SlotRightLabelName = "Module99SlotRight";
inline constexpr const char* kModule99InputFieldName = "Module99Input";
inline constexpr const char* kModule99SubmitButtonName = "Module99Submit";
inline constexpr const char* kModule99ActivityGridName = "Module99ActivityGrid";
inline constexpr const char* kModule99RewardGridName = "Module99RewardGrid";
inline constexpr const char* kModule99ProgressBarName = "Module99Progress";
inline constexpr const char* kModule99ProgressLabelName = "Module99ProgressLabel";
inline constexpr const char* kModule99ClaimButtonName = "Module99Claim";
inline constexpr const char* kModule99MilestoneGridName = "Module99MilestoneGrid";
inline constexpr const char* kModule99StripRootName = "Module99Strip";
inline constexpr const char* kModule99StripGridName = "Module99StripGrid";
// The milestone cell's parts (the two upper labels are made with their
// name as text, then emptied).
inline constexpr const char* kModule99CellTopLabelName = "Module99CellTop";
inline constexpr const char* kModule99CellMiddleLabelName = "Module99CellMiddle";
inline constexpr const char* kModule99CellActionName = "Module99CellAction";
inline constexpr const char* kModule99CellBottomLabelName = "Module99CellBottom";
// The milestone progress bar's style (drawn with the shared bar sprites).
inline constexpr const char* kModule99ProgressStyle = "module99progress";
// Sprites of the panels and cells (development skin).
inline constexpr const char* kModule99PanelSprite = "dev_panel";
inline constexpr const char* kModule99BarSprite = "dev_header_strip";
inline constexpr const char* kModule99CellSprite = "dev_list_row";
inline constexpr const char* kModule99IconSprite = "dev_icon_gem";
// The mark over a passed slot's reward: a tick on a clear ground.
inline constexpr const char* kModule99MarkSprite = "m99_passed_mark";
// The slot cells' backgrounds (development skin): a frame round the
// reward's icon, the passed slot's in green.
inline constexpr const char* kModule99SlotSprite = "m99_slot";
inline constexpr const char* kModule99SlotPassedSprite = "m99_slot_passed";
// The slot cells' pictures (in the sprite bundle): the slot number and the
// two extra values each a prefix followed by the number, the extras' back.
inline constexpr const char* kModule99NumberPrefix = "m99_num_";
inline constexpr const char* kModule99ExtraBPrefix = "m99_extra_b_";
inline constexpr const char* kModule99ExtraAPrefix = "m99_extra_a_";
inline constexpr const char* kModule99ExtraBackPicture = "m99_extra_back";
// The tab cell's frame behind its name.
inline constexpr const char* kModule99TabFramePicture = "m99_tab_frame";
// Text keys.
inline constexpr const char* kModule99TextCounter = "module99.counter";
inline constexpr const char* kModule99TextAllFirst = "module99.all_first";
inline constexpr const char* kModule99TextAllSecond = "module99.all_second";
inline constexpr const char* kModule99TextEmpty = "module99.empty";
inline constexpr const char* kModule99TextHint = "module99.hint";
inline constexpr const char* kModule99TextCost = "module99.cost";
inline constexpr const char* kModule99TextShortfall = "module99.shortfall";
inline constexpr const char* kModule99TextCellCost = "module99.cell_cost";
inline constexpr const char* kModule99TextCellShortfall = "module99.cell_shortfall";
inline constexpr const char* kModule99TextDetailA = "module99.detail_a";
inline constexpr const char* kModule99TextDetailB = "module99.detail_b";
inline constexpr const char* kModule99TextDetailSeparator = "module99.detail_separator";
inline constexpr const char* kModule99TextSecondValue = "module99.second_value";
inline constexpr const char* kModule99TextClaim = "module99.claim";
inline constexpr const char* kModule99TextProgressPrefix = "module99.progress_prefix";
inline constexpr const char* kModule99TextProgressSuffix = "module99.progress_suffix";

}  // namespace features::names
