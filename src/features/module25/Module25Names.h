// The ids, keys and names Module25 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module25
// The state acknowledgement (no payload; answered by the state request
// 10101301 again, so it is not that request's own reply id), the two
// body-less requests and the proxy's name.
inline constexpr int32_t kModule25StateAckReplyId = 10101302;
inline constexpr int32_t kModule25StateCommand = 10101301;
inline constexpr int32_t kModule25OverviewCommand = 10100101;
// The limited sale's purchase (Msg0608: a row's item, the count): its
// answer's text, and the key prefix under which the world keeps what a
// role bought of a row (the prefix, then the row's item id).
inline constexpr const char* kModule25BoughtText = "购买成功";
inline constexpr const char* kModule25BoughtKeyPrefix = "module25.bought.";
inline constexpr const char* kModule25ProxyName = "Module25Proxy";

// ---------------------------------------------------------------- Module90 (one event) and the countdown list
// The countdown list's registry name is also the folder of its images.
inline constexpr const char* kCountdownListWindowName = "CountdownListWindow";
inline constexpr const char* kCountdownListMediatorName = "Feature58Mediator";
inline constexpr const char* kCountdownListHeaderImage = "header";
inline constexpr const char* kCountdownListOverlayImage = "header_title";
inline constexpr const char* kCountdownListBodyImage = "body";
inline constexpr const char* kCountdownListButtonImage = "button";
inline constexpr const char* kCountdownListCellImage = "cell";
inline constexpr const char* kCountdownListBarSprite = "dev_bar_fill";
inline constexpr const char* kCountdownListCounterSprite = "dev_icon_gold";
inline constexpr const char* kCountdownListGridName = "CountdownListGrid";
inline constexpr const char* kCountdownListDotRowName = "CountdownListDots";
inline constexpr const char* kCountdownListPageDotPrefix = "CountdownListPageDot";
inline constexpr const char* kCountdownListOpenName = "CountdownListOpen";
inline constexpr const char* kCountdownListTickMethod = "Tick";
inline constexpr const char* kCountdownListOpenedNote = "CountdownList.Opened";
inline constexpr const char* kCountdownListTargetWindow = "Module21PayWindow";
inline constexpr const char* kCountdownListTextCounter = "countdown_list.counter";
inline constexpr const char* kCountdownListTextRemaining = "countdown_list.remaining";
inline constexpr const char* kCountdownListTextFooter = "countdown_list.footer";
inline constexpr const char* kCountdownListTextClosed = "countdown_list.closed";
inline constexpr const char* kCountdownListTextValueA = "countdown_list.value_a";
inline constexpr const char* kCountdownListTextValueB = "countdown_list.value_b";
inline constexpr const char* kCountdownListTextValueC = "countdown_list.value_c";

}  // namespace features::names
