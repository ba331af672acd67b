// The ids, keys and names Module72 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module68 and Module72
// Module72: the three-tab list of priced entries. Its window is the page
// host of the shortcut bar's third group, whose pages are its tabs.
inline constexpr const char* kModule72ProxyName = "Module72Proxy";
inline constexpr const char* kModule72MediatorName = "Module72Mediator";
inline constexpr const char* kModule72WindowName = "PagedWindow47";
inline constexpr const char* kModule72ListReceivedNote = "Module72ListReceived";
inline constexpr const char* kModule72RowUpdatedNote = "Module72RowUpdated";
inline constexpr const char* kModule72RequestTabNote = "Module72RequestTab";
inline constexpr const char* kModule72Bundle = "module72";
inline constexpr const char* kModule72Folder = "ui";
inline constexpr const char* kModule72BarSprite = "dev_bar_bg";
inline constexpr const char* kModule72FrameSprite = "dev_panel";
inline constexpr const char* kModule72GridName = "Module72Grid";
inline constexpr const char* kModule72ShortcutBarName = "Module72ShortcutBar";
inline constexpr const char* kModule72AmountLabel1Name = "Module72Amount1";
inline constexpr const char* kModule72AmountLabel2Name = "Module72Amount2";
inline constexpr const char* kModule72LinkCaption = "按钮";
inline constexpr const char* kModule72LinkCaptionKey = "module72.link_caption";
inline constexpr const char* kModule72LinkRefusedKey = "module72.link_refused";
inline constexpr const char* kModule72PriceKey = "module72.price";
// Room after the caption for the price's currency icon.
inline constexpr const char* kModule72PriceSeparator = "　　";
inline constexpr const char* kModule72ViewName = "Module72EntryView";
inline constexpr const char* kModule72FrameName = "Module72Frame";
inline constexpr const char* kModule72NameLabelName = "Module72Name";
inline constexpr const char* kModule72IconName = "Module72Icon";
inline constexpr const char* kModule72PriceLabelName = "Module72Price";
inline constexpr const char* kModule72LimitLabelName = "Module72Limit";

}  // namespace features::names
