// The ids, keys and names Module66 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module66, Module67 and the map overlay
inline constexpr const char* kModule66ProxyName = "Module66Proxy";
inline constexpr const char* kModule66MediatorName = "Module66Mediator";
// Its three body-less requests and its two replies without a body (the
// close of Module42's window, the target cleared).
inline constexpr int32_t kModule66StateCommand = 10100646;
inline constexpr int32_t kModule66LocateCommand = 10400323;
inline constexpr int32_t kModule66ExtraCommand = 10400321;
inline constexpr int32_t kModule66CloseReplyId = 10106601;
inline constexpr int32_t kModule66TargetClearedReplyId = 10106602;
// The cards' picture bundle (released when the window closes), its folder
// and the three pictures.
inline constexpr const char* kModule66CardBundle = "module66cards";
inline constexpr const char* kModule66CardFolder = "ui";
inline constexpr const char* kModule66CardImage0 = "module66card0";
inline constexpr const char* kModule66CardImage1 = "module66card1";
inline constexpr const char* kModule66CardImage2 = "module66card2";
inline constexpr const char* kModule66PanelName = "Module66Panel";
inline constexpr const char* kModule66CardPrefix = "Module66Card";
inline constexpr const char* kModule66HeaderSprite = "dev_header_strip";
inline constexpr const char* kModule66CardSprite = "dev_panel";
inline constexpr const char* kModule66LineBreak = "\n";

}  // namespace features::names
