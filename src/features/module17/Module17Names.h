// The ids, keys and names Module17 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module17
// The state and claim requests (command requests), window, proxy and
// mediator names, texts and colours of the progress line, sprites.
inline constexpr int32_t kModule17StateCommand = 11401806;
inline constexpr int32_t kModule17ClaimCommand = 11401807;
inline constexpr const char* kModule17WindowName = "Module17Window";
inline constexpr const char* kModule17ProxyName = "Module17Proxy";
inline constexpr const char* kModule17MediatorName = "Module17Mediator";
inline constexpr const char* kModule17ProgressPrefix = "module17.progress";
inline constexpr const char* kModule17FinishedCaption = "module17.finished";
inline constexpr const char* kModule17HelpKey = "module17.help";
inline constexpr const char* kModule17ColorReached = "[60ff60]";
inline constexpr const char* kModule17ColorNotReached = "[ff6060]";
inline constexpr const char* kModule17Picture = "module17_picture";
// The item cells' decoration, a sprite of the module's own art shown at its
// own size.
inline constexpr const char* kModule17ArtBundle = "module17_art";
inline constexpr const char* kModule17ArtFolder = "ui";
inline constexpr const char* kModule17DecorationSprite = "item_frame";
// The highlight marker over an entry's icon: a bundle of the marker folder.
inline constexpr const char* kModule17MarkerAsset = "module17_marker";
inline constexpr const char* kModule17MarkerFolder = "effect";
inline constexpr const char* kModule17ItemPrefix = "Item";
// The window's own close button: the shared close button's name and sprite.
// The claim button's looks (normal, pressed, disabled) in the top-up
// window's first atlas; its object is named by the first.
inline constexpr const char* kModule17ClaimSprite = "module17_claim";
inline constexpr const char* kModule17ClaimPressedSprite = "module17_claim_pressed";
inline constexpr const char* kModule17ClaimGreySprite = "module17_claim_grey";
inline constexpr const char* kModule17CloseName = "CloseButton";
inline constexpr const char* kModule17CloseSprite = "dev_close";

}  // namespace features::names
