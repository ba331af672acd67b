// The ids, keys and names Module02 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module01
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

}  // namespace features::names
