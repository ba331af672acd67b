// The ids, keys and names Module24 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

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
// Where a type-6 title link's touch area sits, by the link's name (tens of
// pixels beyond 450).
inline constexpr const char* kModule24KeyLinkOffsets = "linkoffsets";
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
inline constexpr const char* kModule24Kind6MediatorName = "Module24Kind6Mediator";
inline constexpr const char* kModule24CategoryWindowName = "Module24CategoryWindow";
inline constexpr const char* kModule24OverlayName = "Module24Overlay";
// The registered classes of the task cell and the two detail pages whose
// operations run later by name.
inline constexpr const char* kModule24TaskCellClass = "Module24TaskCell";
inline constexpr const char* kModule24RequirementPageClass = "Module24RequirementPage";
inline constexpr const char* kModule24ProgressPageClass = "Module24ProgressPage";
// The features of the paged window's pages 1, 2, 3 and 5 that the task
// types 1022, 1023, 1029 and 1030 lead to.
inline constexpr const char* kModule24PageFeature1 = "Module73Page1";
inline constexpr const char* kModule24PageFeature2 = "Module73Page2";
inline constexpr const char* kModule24PageFeature3 = "Module73Page3";
inline constexpr const char* kModule24PageFeature5 = "Module73Page5";
// The module's own atlas bundle: its name and the folder it lies in (the
// windows' frame, the per-kind titles, the entry and task cells' sprites),
// released when an entry window closes.
inline constexpr const char* kModule24Folder = "module24";
inline constexpr const char* kModule24SpriteExtension = "ui";
inline constexpr const char* kModule24ArtFrame = "module24_frame";
inline constexpr const char* kModule24ArtEntryBackground = "module24_entry";
inline constexpr const char* kModule24ArtMarkerA = "module24_marker_a";
inline constexpr const char* kModule24ArtMarkerB = "module24_marker_b";
inline constexpr const char* kModule24ArtTaskBackground = "module24_task";
inline constexpr const char* kModule24ArtTaskStrip = "module24_task_strip";
inline constexpr const char* kModule24ArtRewardFrame = "module24_reward_frame";
// The entry window's title sprite of a kind is this prefix and the kind
// ("module24_title1" ... "module24_title5").
inline constexpr const char* kModule24ArtTitlePrefix = "module24_title";
// Loose pictures: the entry window's banner and the kind-6 window's picture.
inline constexpr const char* kModule24BannerTexture = "module24_banner";
inline constexpr const char* kModule24Kind6Picture = "module24_picture";
// The button style of the windows' action buttons.
inline constexpr const char* kModule24ButtonStyle = "button";
// Objects and sprites (the development skin's).
inline constexpr const char* kModule24PageName = "Module24Page";
inline constexpr const char* kModule24ListPageName = "Module24ListPage";
// The object names the detail pages give their description and hint labels.
inline constexpr const char* kModule24DescriptionName = "Module24Description";
inline constexpr const char* kModule24HintName = "Module24Hint";
// The progress page's bar and the task title over it.
inline constexpr const char* kModule24ProgressBarName = "Module24ProgressBar";
inline constexpr const char* kModule24ProgressTitleName = "Module24ProgressTitle";
inline constexpr const char* kModule24ListName = "Module24EntryList";
inline constexpr const char* kModule24CloseIconName = "Module24Close";
inline constexpr const char* kModule24BadgeName = "Module24Badge";
inline constexpr const char* kModule24CloseSprite = "dev_close";
inline constexpr const char* kModule24FrameSprite = "dev_panel";
// The detail page's lower pane, under its dark brown count line: a light plate.
inline constexpr const char* kModule24PaneSprite = "dev_panel_inner";
inline constexpr const char* kModule24CellSprite = "dev_list_row";
inline constexpr const char* kModule24BadgeSprite = "dev_badge";
inline constexpr const char* kModule24ButtonSprite = "dev_button_normal";
inline constexpr const char* kModule24StripSprite = "dev_bar_bg";
// The requirement page's arrow from the required items down to the reward.
inline constexpr const char* kModule24ArrowSprite = "dev_arrow_right";
inline constexpr const char* kModule24EffectFolder = "effect";
inline constexpr const char* kModule24EffectName = "Module24Special";
inline constexpr const char* kModule24IconPrefix = "Module24Icon";
inline constexpr const char* kModule24RewardIconName = "Module24Reward";
inline constexpr const char* kModule24CountSeparator = "/";
inline constexpr const char* kModule24ShortColour = "[ff6060]";
inline constexpr const char* kModule24EnoughColour = "[60ff60]";
inline constexpr const char* kModule24ColourEnd = "[-]";
// The word after the reward's limit beside the requirement page's reward:
// without it the limit reads as a second digit of the reward's count.
inline constexpr const char* kModule24LimitSuffix = "次";
inline constexpr const char* kModule24ValueOpen = "";
inline constexpr const char* kModule24ValueClose = "";
inline constexpr const char* kModule24CountdownPrefix = "";
inline constexpr const char* kModule24CountdownEnded = "module24.ended";
// The countdown panel's registered class (the main screen's map panels add
// it by this name on its map).
inline constexpr const char* kModule24CountdownPanelClass = "Module24CountdownPanel";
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
inline constexpr const char* kModule24CategoryGridName = "Module24CategoryList";
inline constexpr const char* kModule24CategoryFrameSprite = "dev_window_frame";

// ---------------------------------------------------------------- Module25
// The state acknowledgement (no payload; answered by the state request
// 10101301 again, so it is not that request's own reply id), the two
// body-less requests and the proxy's name.
inline constexpr const char* kModule25SelectEntryNote = "Module25Note.SelectEntry";
inline constexpr const char* kModule25ClaimNote = "Module25Note.Claim";
inline constexpr const char* kModule25OpenKindNote = "Module25Note.OpenKind";
inline constexpr const char* kModule25RequestStateNote = "Module25Note.RequestState";
inline constexpr const char* kModule25RefreshNote = "Module25Note.Refresh";
inline constexpr const char* kModule25SetValueNote = "Module25Note.SetValue";
inline constexpr const char* kModule25SpecialDetailNote = "Module25Note.SpecialDetail";
inline constexpr const char* kModule25ListNote = "Module25Note.List";

}  // namespace features::names
