// The ids, keys and names Module32 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module32
// The reply to the entry request (its payload is not read).
inline constexpr int32_t kModule32EntryReplyId = 10401301;
inline constexpr int32_t kModule32EntryCommand = 10401301;
inline constexpr int32_t kModule32InfoCommand = 10401302;
inline constexpr int32_t kModule32StateCommand = 10401304;
inline constexpr const char* kModule32ProxyName = "Module32Proxy";
inline constexpr const char* kModule32MediatorName = "Module32Mediator";
inline constexpr const char* kModule32WindowName = "Module32Window";
inline constexpr const char* kModule32OwnValueKey = "ownValue";
inline constexpr const char* kModule32EntriesKey = "entries";
inline constexpr const char* kModule32ListName = "Module32List";
inline constexpr const char* kModule32FirstButtonName = "InfoButton";
inline constexpr const char* kModule32SecondButtonName = "ListButton";
inline constexpr const char* kModule32HideMethod = "HideStateLabel";
inline constexpr int32_t kModule32InfoEntry = 40006;
inline constexpr const char* kModule32BackgroundSprite = "dev_panel";
inline constexpr const char* kModule32SeparatorSprite = "dev_bar_bg";
inline constexpr const char* kModule32TitleBarSprite = "dev_title_bar";
inline constexpr const char* kModule32WindowBackSprite = "dev_window_frame";
inline constexpr const char* kModule32HeaderBarSprite = "dev_header_strip";
inline constexpr const char* kModule32ListFrameSprite = "dev_menu_bg";
inline constexpr const char* kModule32PairSeparator = "/";
inline constexpr const char* kModule32StatePrefix = "● ";
inline constexpr const char* kModule32HighlightPrefix = "[ffd040]";
inline constexpr const char* kModule32ColumnFourText = "0";

}  // namespace features::names
