// The ids, keys and names the external link module chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- the external link
inline constexpr int32_t kExternalLinkRequestCommand = 11401462;
inline constexpr const char* kExternalLinkMediatorName = "ExternalLinkMediator";
inline constexpr const char* kExternalLinkWindowName = "ExternalLinkWindow";
inline constexpr const char* kExternalLinkTextWindowName = "ExternalLinkTextWindow";
// The page the link button opens until the server sends one.
inline constexpr const char* kExternalLinkDefaultAddress = "https://www.example.com/";
inline constexpr const char* kExternalLinkTextHeader = "externallink.header";
inline constexpr const char* kExternalLinkTextButton = "externallink.button";
// The text window's configuration table (entries keyed by the session's
// profile string) and the text key of an entry.
inline constexpr const char* kExternalLinkTextTable = "externallink_text";
inline constexpr const char* kExternalLinkTextKey = "text";
// Sprites (the development skin holds them) and object names.
inline constexpr const char* kExternalLinkFrameSprite = "dev_window_frame";
inline constexpr const char* kExternalLinkBarSprite = "dev_header_strip";
inline constexpr const char* kExternalLinkLargePanelSprite = "dev_panel";
inline constexpr const char* kExternalLinkLeftPanelSprite = "dev_menu_bg";
inline constexpr const char* kExternalLinkRightPanelSprite = "dev_menu_bg";
// The title picture, a loose file of the resources (res/file/NAME).
inline constexpr const char* kExternalLinkPicture = "externallink_title";
// The text window's decorations: pictures of its two texture folders (atlas
// bundles ui/externallink_text_a and ui/externallink_text_b).
inline constexpr const char* kExternalLinkTextFolder = "ui";
inline constexpr const char* kExternalLinkTextBundleA = "externallink_text_a";
inline constexpr const char* kExternalLinkTextBundleB = "externallink_text_b";
inline constexpr const char* kExternalLinkTextDecoA = "externallink_title_strip";
inline constexpr const char* kExternalLinkTextDecoB = "externallink_seal";
inline constexpr const char* kExternalLinkTextDecoC = "externallink_title_line";
inline constexpr const char* kExternalLinkTextDecoD = "externallink_corner";
inline constexpr const char* kExternalLinkTextDecoE = "externallink_cap_left";
inline constexpr const char* kExternalLinkTextDecoF = "externallink_cap_right";
inline constexpr const char* kExternalLinkTextDecoG = "externallink_page";
inline constexpr const char* kExternalLinkTextBar = "externallink_bar";
inline constexpr const char* kExternalLinkTextDecoH = "externallink_backdrop";
inline constexpr const char* kExternalLinkTextPanelSprite = "dev_menu_bg";
inline constexpr const char* kExternalLinkHintSprite = "dev_button_normal";
inline constexpr const char* kExternalLinkCaptionName = "Caption";
inline constexpr const char* kExternalLinkHeaderName = "Header";
inline constexpr const char* kExternalLinkGridName = "RewardGrid";
inline constexpr const char* kExternalLinkButtonName = "LinkButton";
inline constexpr const char* kExternalLinkTextCloseName = "TextClose";
// The banner's panel and its three pictures (bundle paths).
inline constexpr const char* kExternalLinkBannerName = "ExternalLinkBanner";
inline constexpr const char* kExternalLinkBannerBundle = "banner";
inline constexpr const char* kExternalLinkBannerFolder = "ui";
inline constexpr const char* kExternalLinkBanner0 = "banner_0";
inline constexpr const char* kExternalLinkBanner1 = "banner_1";
inline constexpr const char* kExternalLinkBanner2 = "banner_2";

}  // namespace features::names
