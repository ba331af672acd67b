// The ids, keys and names Module58 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- item feature windows (Module57, Module58)
// Shared by the item windows: the sprites of their frame, the atlas they
// release, the help text key of a feature's node, the tip keys.
inline constexpr const char* kItemFeatureCellBackSprite = "dev_list_row";
// Module58: registry, mediator and proxy names, the request body's keys,
// the socket settings of the Module62 table, the gem id prefix, its
// texts, object and sprite names.
inline constexpr const char* kModule58WindowName = "Module58Window";
inline constexpr const char* kModule58MediatorName = "Module58Mediator";
inline constexpr const char* kModule58ProxyName = "Module58Proxy";
inline constexpr const char* kModule58SocketingNode = "socketing";
inline constexpr const char* kModule58SocketLevels = "levels";
inline constexpr const char* kModule58SuffixUpgrade = ".upgrade";
inline constexpr const char* kModule58SuffixGrade = ".grade";
inline constexpr const char* kModule58SuffixLevel = ".level";
inline constexpr const char* kModule58GemIdPrefix = "2601";
// The reply's value that stands for the current item: a failed reply and a
// reply naming no item (both 0) refill the current item's sockets.
inline constexpr const char* kModule58ReplyItemText = "0";
inline constexpr const char* kModule58TipItem = "100001";
inline constexpr const char* kModule58PageSeparator = "/";
inline constexpr const char* kModule58TextCaption = "module58.caption";
inline constexpr const char* kModule58TextSpecial = "module58.special";
inline constexpr const char* kModule58SocketPanelName = "SocketPanel";
inline constexpr const char* kModule58SocketCellPrefix = "Socket";
inline constexpr const char* kModule58GemGridName = "Module58Gems";
inline constexpr const char* kModule58GemIconName = "GemIcon";
inline constexpr const char* kModule58AddMarkName = "AddMark";
inline constexpr const char* kModule58HelpLabelName = "objTipHelp";
inline constexpr const char* kModule58TipLabelName = "objTipMaterials";
inline constexpr const char* kModule58UpperLeftArrow = "PageLeftUpper";
inline constexpr const char* kModule58UpperRightArrow = "PageRightUpper";
// The page arrows: the left ones a left arrow, the right ones the item
// windows' mark (kItemWindowMarkSprite, a right arrow); the lower arrows
// are named after their sprites.
inline constexpr const char* kModule58ArrowLeftSprite = "dev_arrow_left";
inline constexpr const char* kModule58AddSprite = "dev_prompt_mark";
// A socket's frame: a sprite of the item frames' atlas; a special socket's
// one of the item feature atlas (both in the atlas folder).
inline constexpr const char* kModule58FrameAtlas = "itemframes";
inline constexpr const char* kModule58FrameSprite = "m58_socket_frame";
inline constexpr const char* kModule58SpecialFrameSprite = "m58_special_frame";

}  // namespace features::names
