// The ids, keys and names Module41 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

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
// The strip's arrows: icon cells drawn from the module's own atlas, named
// as the window (in the atlas bundle folder).
inline constexpr const char* kModule41PrevArrowName = "PrevArrow";
inline constexpr const char* kModule41NextArrowName = "NextArrow";
inline constexpr const char* kModule41PrevArrowSprite = "module41_prev";
inline constexpr const char* kModule41NextArrowSprite = "module41_next";
// The module's own images, in the bundle named as the window, in this
// folder: the picture above the gauge and the gauge, a group's badge,
// frame, back, highlight, ornament and its four icons by quarter, and an
// entry's done mark.
inline constexpr const char* kModule41ImageFolder = "ui";
inline constexpr const char* kModule41PictureImage = "picture";
inline constexpr const char* kModule41GaugeImage = "gauge";
inline constexpr const char* kModule41BadgeSprite = "badge";
inline constexpr const char* kModule41FrameSprite = "frame";
inline constexpr const char* kModule41BackImage = "back";
inline constexpr const char* kModule41HighlightSprite = "highlight";
inline constexpr const char* kModule41OrnamentImage = "ornament";
inline constexpr const char* kModule41IconImage1 = "icon_1";
inline constexpr const char* kModule41IconImage2 = "icon_2";
inline constexpr const char* kModule41IconImage3 = "icon_3";
inline constexpr const char* kModule41IconImage4 = "icon_4";
inline constexpr const char* kModule41DoneSprite = "done";
inline constexpr const char* kModule41NoticeSprite = "dev_notice_frame";
inline constexpr const char* kModule41ListName = "EntryList";
inline constexpr const char* kModule41StripName = "GroupStrip";
inline constexpr const char* kModule41NoticeName = "Module41Notice";
inline constexpr const char* kModule41NoticeEffect = "notice_glow";
inline constexpr const char* kModule41NoticeEffectFolder = "effect/ui/";

}  // namespace features::names
