// The ids, keys and names Module39 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module39
inline constexpr const char* kModule39ProxyName = "Module39Proxy";
inline constexpr int32_t kModule39OpenCommandA = 10101101;
inline constexpr int32_t kModule39OpenCommandB = 10101102;
inline constexpr int32_t kModule39CloseCommand = 10101103;
// The two replies without payload: the status reply and the ignored reply.
inline constexpr int32_t kModule39StatusReplyId = 10101104;
inline constexpr int32_t kModule39IgnoredReplyId = 10101105;
inline constexpr const char* kModule39WindowName = "Module39Window";
inline constexpr const char* kModule39MediatorName = "Module39Mediator";
// The configuration table (named as the window) and its keys.
inline constexpr const char* kModule39ConfigTable = "Module39Window";
inline constexpr const char* kModule39KeyEntryFormat = "entry_format";
inline constexpr const char* kModule39KeyIntro = "intro";
// A name with this marker after its first character shows text 100452.
inline constexpr const char* kModule39NameMarker = "*";
inline constexpr const char* kModule39ModelPrefix = "player_";
inline constexpr const char* kModule39PreviewKind = "preview";
// The window's own frame: opaque, and drawn only as far as the window's
// content reaches (its own close button stands on the drawn corner).
inline constexpr const char* kModule39FrameSprite = "module39_window_frame";
// The window's own close button: its object name and its two frames.
inline constexpr const char* kModule39CloseName = "CloseButton";
inline constexpr const char* kModule39CloseSprite = "dev_close";
// The window's pictures, in its own image bundle (A sliced three times,
// B to G once each; G is the stage under the featured model).
inline constexpr const char* kModule39ImageBundle = "module39_images";
inline constexpr const char* kModule39ImageFolder = "ui";
inline constexpr const char* kModule39ImageA = "frame";
inline constexpr const char* kModule39ImageB = "list_back";
inline constexpr const char* kModule39ImageC = "list_title";
inline constexpr const char* kModule39ImageD = "line";
inline constexpr const char* kModule39ImageE = "featured_title";
// Image F's name is also the shared-atlas sprite of the frame behind the
// model (a translucent stage).
inline constexpr const char* kModule39ImageF = "module39_stage";
inline constexpr const char* kModule39ImageG = "stage";
inline constexpr const char* kModule39DotOff = "dev_page_dot";
inline constexpr const char* kModule39DotOn = "dev_page_dot_on";

}  // namespace features::names
