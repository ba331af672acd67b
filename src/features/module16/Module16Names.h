// The ids, keys and names Module16 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module16
// The state and reward requests (command requests), window, proxy,
// mediator and grid names, the keys of the state table the main screen
// reads, sprites and text keys; the event channel scheduled calls run on
// (shared with other modules).
inline constexpr int32_t kModule16StateCommand = 11400119;
inline constexpr int32_t kModule16RewardsCommand = 11400117;
inline constexpr const char* kModule16WindowName = "Module16Window";
inline constexpr const char* kModule16ProxyName = "Module16Proxy";
inline constexpr const char* kModule16MediatorName = "Module16Mediator";
inline constexpr const char* kModule16GridName = "Module16Grid";
// The window's own close button: the shared close button's name and sprite.
inline constexpr const char* kModule16CloseName = "CloseButton";
inline constexpr const char* kModule16CloseSprite = "dev_close";
inline constexpr const char* kModule16StateClosed = "closed";
inline constexpr const char* kModule16StateBadge = "badge";
// The window's three pictures behind its panel.
inline constexpr const char* kModule16Picture1 = "module16_picture_1";
inline constexpr const char* kModule16Picture2 = "module16_picture_2";
inline constexpr const char* kModule16Picture3 = "module16_picture_3";
inline constexpr const char* kModule16PanelSprite = "dev_panel";
inline constexpr const char* kModule16BarSprite = "dev_header_strip";
// The highlight marker over an entry's icon: a bundle of the marker folder.
inline constexpr const char* kModule16MarkerAsset = "module16_marker";
inline constexpr const char* kModule16MarkerFolder = "effect";
// The currencies' icons (ids 0 to 3): sprites named by the decimal id in the
// shared currency icon atlas.
inline constexpr const char* kModule16CurrencyIconAtlas = "currencyicon";
inline constexpr const char* kModule16CurrencyIconFolder = "ui";
// The two atlas bundles the window gives back on close: its own and the
// shared feature atlas, both of the atlas folder.
inline constexpr const char* kModule16Atlas = "module16";
inline constexpr const char* kModule16SharedFeatureAtlas = "itemfeature";
inline constexpr const char* kModule16AtlasFolder = "atlas";
inline constexpr const char* kModule16TextInfo = "module16.info";
inline constexpr const char* kModule16TextClaim = "module16.claim";
inline constexpr const char* kModule16TextFirstButton = "module16.first_button";
inline constexpr const char* kModule16TextSecondButton = "module16.second_button";
inline constexpr const char* kModule16TextDone = "module16.done";
inline constexpr const char* kModule16TextVipFormat = "module16.vip_format";
inline constexpr const char* kModule16UnmetColour = "[ff6060]";
inline constexpr const char* kModule16MetColour = "[60ff60]";

}  // namespace features::names
