// The fixed names of the code-built widgets in one table: look keys, the
// sprites they draw with (rows of the development skin,
// data/dev/src/res/ui/devskin/devskin.skin.json; a test checks each against
// the built skin), object names, message names and bundle folders.
#pragma once

#include <array>

#include "framework/mvc/Services.h"
#include "ui/skin/SkinSprites.h"

namespace ui::widgets {

// The channel every widget's timed steps listen on (ticked once a frame).
inline constexpr const char* kChannel = framework::kMainChannelName;

// --- looks of the icon widgets, compared by value
inline constexpr const char* kLookNormal = "normal";
inline constexpr const char* kLookSelected = "selected";
inline constexpr const char* kLookDisabled = "disabled";
// A selected sprite or texture name holding this greys the normal picture
// instead of switching it.
inline constexpr const char* kGreyMarker = "#grey";
// The atlas name meaning "one of the shared atlases A, B, C".
inline constexpr const char* kSharedAtlasKey = "shared";
inline constexpr const char* kAtlasBundleFolder = "ui/atlas";
inline constexpr const char* kEffectBundleFolder = "ui/effect";
inline constexpr const char* kIconEffectPrefab = "icon_glow";
// The event flash's object.
inline constexpr const char* kEventFlashObjectName = "EventFlash";
// The texts wrapped around decorated labels (bold).
inline constexpr const char* kDecorOpen = "[b]";
inline constexpr const char* kDecorClose = "[/b]";

// --- sprites
inline constexpr const char* kCellBackgroundSprite = skin::kBackdrop;
inline constexpr const char* kScrollBarBackSprite = skin::kBarBackground;
inline constexpr const char* kScrollBarFrontSprite = skin::kBarFill;
inline constexpr const char* kBadgeSprite = "dev_badge";
inline constexpr const char* kCountBadgeSprite = "dev_badge";
inline constexpr const char* kPageDotSprite = "dev_page_dot";
inline constexpr const char* kPageDotOnSprite = "dev_page_dot_on";
// The sprite-button style of the page dots (LiteralTable rows).
inline constexpr const char* kPageDotStyle = "pagedot";
// The value bar's style and its two parts (LiteralTable rows).
inline constexpr const char* kValueBarStyle = "valuebar";
inline constexpr const char* kValueBarBackPart = "back";
inline constexpr const char* kValueBarFillPart = "fill";
inline constexpr const char* kDropFrameSprite = skin::kListRow;
inline constexpr const char* kDropArrowSprite = "dev_arrow";
inline constexpr const char* kDropListSprite = skin::kWindowFrame;
inline constexpr const char* kDropSeparatorSprite = skin::kBarBackground;
inline constexpr const char* kValueCapLeftSprite = "dev_cap_left";
inline constexpr const char* kValueCapRightSprite = "dev_cap_right";
// The kind icons are this prefix followed by the kind number.
inline constexpr const char* kKindIconPrefix = "dev_kind_";
inline constexpr const char* kRevealSprite = "dev_reveal";

// The sprites above that the development skin must hold.
inline constexpr std::array kSkinSprites = {kBadgeSprite,        kPageDotSprite,       kDropArrowSprite,
                                            kValueCapLeftSprite, kValueCapRightSprite, "dev_kind_1",
                                            "dev_kind_2",        "dev_kind_3",         kRevealSprite};

}  // namespace ui::widgets
