// The ids, keys and names Module67 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module66, Module67 and the map overlay
// The cards' picture bundle (released when the window closes), its folder
// and the three pictures.
inline constexpr const char* kModule67ProxyName = "Module67Proxy";
inline constexpr const char* kModule67WindowName = "Module67Window";
inline constexpr const char* kModule67BoardName = "Module67Board";
inline constexpr const char* kModule67GridName = "Module67Grid";
inline constexpr const char* kModule67FrameSprite = "dev_window_frame";
inline constexpr const char* kModule67InnerSprite = "dev_panel";
inline constexpr const char* kModule67HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule67LineSprite = "dev_bar_bg";
inline constexpr const char* kModule67OverlayName = "Module67Overlay";

// ---------------------------------------------------------------- Module73
// Object names.
inline constexpr const char* kModule67OverlaySprite = "dev_menu_bg";
inline constexpr const char* kModule67TimePlaceholder = "--:--";

}  // namespace features::names
