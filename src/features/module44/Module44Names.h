// The ids, keys and names Module44 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

#include "features/instance/InstanceNames.h"

namespace features::names {

// ---------------------------------------------------------------- Module44
inline constexpr const char* kModule44ProxyName = "Module44Proxy";
inline constexpr int32_t kModule44EventCommand = 10401010;
// The map of the event, its placed object and that object's literals.
inline constexpr int32_t kModule44MapId = 40001;
inline constexpr int64_t kModule44EntityId = 40001;
inline constexpr const char* kModule44ModelName = "tree";
// The list layout key of the board beside the map (the shared info panel):
// the board's rows replace those shown.
inline constexpr const char* kModule44LayoutKey = kInfoLayoutDefault;
// The own row's name is marked in the list.
inline constexpr const char* kModule44OwnPrefix = "[00ff00]";
inline constexpr const char* kModule44OwnSuffix = "[-]";
inline constexpr const char* kModule44OverlayPicture = "module44_overlay";
inline constexpr const char* kModule44BannerPictureA = "module44_banner_a";
inline constexpr const char* kModule44BannerPictureB = "module44_banner_b";
inline constexpr const char* kModule44BannerSoundA = "module44_banner_a";
inline constexpr const char* kModule44BannerSoundB = "module44_banner_b";
// The board's three column titles and its coloured line.
inline constexpr const char* kModule44TextTitleA = "module44.title_a";
inline constexpr const char* kModule44TextTitleB = "module44.title_b";
inline constexpr const char* kModule44TextTitleC = "module44.title_c";
inline constexpr const char* kModule44TextLine = "module44.line";

}  // namespace features::names
