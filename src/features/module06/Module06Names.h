// The ids, keys and names Module06 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module06
// The feature name: the configuration table, the main-screen entry and the
// window's bundle.
// The table: a day list of rows (day value, items: [item id, count, state]).
inline constexpr const char* kModule06FeatureName = "Module06Window";
// Module06's row request (body: the row index), also sent by Module40's second window.
inline constexpr const char* kModule06DayListPath = "days";
inline constexpr const char* kModule06DayKey = "day";
inline constexpr const char* kModule06ItemsKey = "items";
inline constexpr int32_t kModule06StateCommand = 11401803;
inline constexpr const char* kModule06MediatorName = "Module06Mediator";
// Bundled pictures (the asset folder's day icons, the bar picture and the
// button images) and skin sprites.
inline constexpr const char* kModule06AssetFolder = "Module06Window";
inline constexpr const char* kModule06SharedFolder = "commonui";
inline constexpr const char* kModule06UiFolder = "ui";
inline constexpr const char* kModule06DayIcon1 = "day_icon_1";
inline constexpr const char* kModule06DayIcon2 = "day_icon_2";
inline constexpr const char* kModule06DayIcon3 = "day_icon_3";
inline constexpr const char* kModule06DayIcon4 = "day_icon_4";
inline constexpr const char* kModule06BarPicture = "bar_picture";
inline constexpr const char* kModule06ButtonImage = "button";
inline constexpr const char* kModule06ButtonImage2 = "button_pressed";
inline constexpr const char* kModule06TitleBarSprite = "dev_header_strip";
inline constexpr const char* kModule06FrameSprite = "dev_panel";
inline constexpr const char* kModule06SlotSprite = "dev_menu_bg";
inline constexpr const char* kModule06SlotSelectedSprite = "dev_option";
inline constexpr const char* kModule06BarSprite = "dev_menu_bg";
// The progress bar's style (its pictures the skin's bar pieces) and object.
inline constexpr const char* kModule06ProgressStyle = "module06Progress";
inline constexpr const char* kModule06ProgressName = "Progress";
// Texts and object names.
inline constexpr const char* kModule06TextClaim = "module06.claim";
inline constexpr const char* kModule06ColourPrefix = "[ffd060]";
inline constexpr const char* kModule06ColourEnd = "[-]";
inline constexpr const char* kModule06ProgressSeparator = "/";
inline constexpr const char* kModule06DayPrefix = "";
inline constexpr const char* kModule06InfoName = "InfoPanel";
inline constexpr const char* kModule06StripName = "DayStrip";
inline constexpr const char* kModule06BarName = "RewardBar";
inline constexpr const char* kModule06GridName = "DayGrid";
inline constexpr const char* kModule06SlotPrefix = "Day";
inline constexpr const char* kModule06ItemPrefix = "Reward";

}  // namespace features::names
