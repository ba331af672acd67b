// The ids, keys and names Module15 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module15
// The list request (a command request), window, proxy, mediator and grid
// names, the row sprite, the shared level texts (the two-number format and
// the suffix of one number), the reward cells' name prefix.
inline constexpr int32_t kModule15ListCommand = 11401451;
inline constexpr const char* kModule15WindowName = "Module15Window";
inline constexpr const char* kModule15ProxyName = "Module15Proxy";
inline constexpr const char* kModule15MediatorName = "Module15Mediator";
inline constexpr const char* kModule15GridName = "Module15Grid";
inline constexpr const char* kModule15RowSprite = "dev_list_row";
// The window's frame, from the shared atlases.
inline constexpr const char* kModule15FrameSprite = "dev_window_frame";
// The shared feature atlas bundle (name, folder) the window gives back on close.
inline constexpr const char* kModule15FeatureAtlas = "itemfeature";
inline constexpr const char* kModule15FeatureAtlasFolder = "atlas";
inline constexpr const char* kModule15RowBackgroundName = "RowBackground";
inline constexpr const char* kModule15RewardPrefix = "Reward";
inline constexpr const char* kLevelFormatKey = "level.two_numbers";
inline constexpr const char* kLevelSuffixKey = "level.suffix";

}  // namespace features::names
