// The ids, keys and names Module13 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module13
// The state request; the reply of the upgrade and claim requests (a frame of
// the upgrade request's id whose payload is not read).
inline constexpr int32_t kModule13InfoCommand = 11403101;
inline constexpr int32_t kModule13ActionDoneReplyId = 920;
// Registry names (the reward list is the module's second window), mediators
// and the node window's object.
inline constexpr const char* kModule13WindowName = "Module13Window";
inline constexpr const char* kModule13MediatorName = "Module13Mediator";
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
// The reward ids of the four nodes: node i is the first + i.
inline constexpr int32_t kModule13FirstRewardId = 420000021;
inline constexpr int32_t kModule13NodeCount = 4;
// The nodes as the world keeps them: each role's nodes start at these
// levels (node 2 at its last), an upgrade from level n to n + 1 costs the
// n-th count of the node cost item, and the last level is one past the
// counts (the six levels the reward rule table describes). The state's
// value of a node at its last level: its badge goes off.
inline constexpr const char* kModule13NodeStartLevels = "2,6,1,1";
inline constexpr const char* kModule13NodeUpgradeCosts = "2,3,4,5,6";
inline constexpr int32_t kModule13NodeDoneValue = 20;
// The nodes claimed before (the state's fixed claimed rewards): a claim of
// one of them is its upgrade; the others' claim is the script's, once.
inline constexpr const char* kModule13NodesClaimedBefore = "420000021,420000022";
// The stage path: marker sprites and the glow under the end marker (the
// module's own atlas), the end marker's name parts (the nodes use the number
// prefix and the unreached suffix too), the chapter picture.
inline constexpr const char* kModule13FutureStepSprite = "step_ahead";
inline constexpr const char* kModule13DoneStepSprite = "step_done";
inline constexpr const char* kModule13CurrentStepSprite = "step_current";
inline constexpr const char* kModule13GlowSprite = "step_glow";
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
// The stats' title bar: drawn in its middle rows only, so that the stat
// lines under it keep a gap to it.
inline constexpr const char* kModule13BarSprite = "module13_title_bar";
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

}  // namespace features::names
