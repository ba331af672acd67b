// The ids, keys and names Module27 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module27
inline constexpr const char* kModule27ProxyName = "Module27Proxy";
inline constexpr const char* kModule27MediatorName = "Module27Mediator";
inline constexpr const char* kModule27WindowName = "Module27Window";
// The Module21 window the extra button opens.
inline constexpr const char* kModule27ExtraWindowName = "Module21Window";
inline constexpr const char* kModule27FirstButtonName = "PageFirst";
inline constexpr const char* kModule27PreviousButtonName = "PagePrevious";
inline constexpr const char* kModule27NextButtonName = "PageNext";
inline constexpr const char* kModule27LastButtonName = "PageLast";
inline constexpr const char* kModule27ExtraButtonName = "ExtraButton";
inline constexpr const char* kModule27RewardIconName = "RewardIcon";
inline constexpr const char* kModule27RowPrefix = "RankRow";
// The extra button's picture, of the shared atlas, at its own size: a
// plate as tall as fits the info band it stands on.
inline constexpr const char* kModule27ButtonSprite = "m27_recharge_button";
inline constexpr const char* kModule27BackSprite = "dev_window_frame";
inline constexpr const char* kModule27CloseSprite = "dev_close";
inline constexpr const char* kModule27EffectBundle = "item_glow";
// The module's own art: the title bar and its title picture, the info and
// header bars, the pager's backdrop and buttons and the row separator.
inline constexpr const char* kModule27ArtBundle = "module27_art";
inline constexpr const char* kModule27ArtFolder = "ui";
inline constexpr const char* kModule27TitleBarSprite = "title_bar";
inline constexpr const char* kModule27TitleSprite = "title";
inline constexpr const char* kModule27InfoBarSprite = "info_bar";
inline constexpr const char* kModule27HeaderBarSprite = "header_bar";
inline constexpr const char* kModule27PagerSprite = "pager";
inline constexpr const char* kModule27SeparatorSprite = "separator";
// The pager's four buttons (first, previous, next, last page).
inline constexpr const char* kModule27FirstPageSprite = "page_first";
inline constexpr const char* kModule27PreviousPageSprite = "page_previous";
inline constexpr const char* kModule27NextPageSprite = "page_next";
inline constexpr const char* kModule27LastPageSprite = "page_last";
inline constexpr const char* kModule27EffectFolder = "effect";
// Texts.
inline constexpr const char* kModule27TextPage = "module27.page";
inline constexpr const char* kModule27TextEnded = "module27.ended";
inline constexpr const char* kModule27TextResetEnded = "module27.reset_ended";
inline constexpr const char* kModule27TextResetLater = "module27.reset_later";
inline constexpr const char* kModule27TextSeparator = "module27.separator";

}  // namespace features::names
