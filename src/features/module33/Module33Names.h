// The ids, keys and names Module33 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module33
// Replies without a payload: the close of Module42's window and the
// acknowledgement of the support and join requests.
inline constexpr int32_t kModule33Module42CloseReplyId = 10401210;
inline constexpr int32_t kModule33AckReplyId = 10401211;
inline constexpr int32_t kModule33OpenCommand = 10401202;
inline constexpr int32_t kModule33RankingCommand = 10401205;
inline constexpr const char* kModule33ProxyName = "Module33Proxy";
// The open request other features send (Module42 among them).
inline constexpr const char* kModule33OpenNote = "Module33Note.Open";
// The two windows' mediators: the ranking window's has a name of its own,
// so that registering it does not replace the main window's.
inline constexpr const char* kModule33MediatorName = "Module33Mediator";
inline constexpr const char* kModule33SecondMediatorName = "Module33SecondMediator";
inline constexpr const char* kModule33WindowName = "Module33Window";
inline constexpr const char* kModule33SecondWindowName = "Module33SecondWindow";
// The summary cell's ranking button, which opens the ranking window.
inline constexpr const char* kModule33RankingButtonName = "Module33RankingButton";
inline constexpr const char* kModule33BannerName = "Module33BannerWindow";
inline constexpr const char* kModule33HudName = "Module33Hud";
// The window of Module42 that the first reply closes.
inline constexpr const char* kModule33Module42WindowName = "Module42Window";
// Body keys of the page, support and join requests.
inline constexpr const char* kModule33KeyId = "Module33.id";
inline constexpr const char* kModule33KeyMode = "Module33.mode";
inline constexpr const char* kModule33KeySide = "Module33.side";
inline constexpr const char* kModule33KeyAmount = "Module33.amount";
inline constexpr const char* kModule33KeyJoin = "Module33.join";
// The kind text of the summary's players and the module's table and keys.
inline constexpr const char* kModule33KindText = "role";
inline constexpr const char* kModule33ConfigTable = "module33";
inline constexpr const char* kModule33AmountsPath = "amounts";
inline constexpr const char* kModule33TitleSuffixPath = "title_suffix";
inline constexpr const char* kModule33CountdownPath = "countdown_seconds";
// Fixed texts of the titles and the totals.
inline constexpr const char* kModule33TitleOpen = "（";
inline constexpr const char* kModule33TitleClose = "）";
inline constexpr const char* kModule33SideOneSeparator = "：      ";
inline constexpr const char* kModule33SideTwoSeparator = "：      ";
inline constexpr const char* kModule33NumberStart = "0";
// Object names and prefixes.
inline constexpr const char* kModule33PrevArrowName = "Module33Prev";
inline constexpr const char* kModule33NextArrowName = "Module33Next";
inline constexpr const char* kModule33GridName = "Module33Grid";
inline constexpr const char* kModule33DotsName = "Module33Dots";
inline constexpr const char* kModule33DotPrefix = "Module33Dot";
inline constexpr const char* kModule33SideOneButtonName = "Module33SupportA";
inline constexpr const char* kModule33SideTwoButtonName = "Module33SupportB";
inline constexpr const char* kModule33NamePrefix = "Module33Name";
inline constexpr const char* kModule33LevelPrefix = "Module33Level";
inline constexpr const char* kModule33RankGridName = "Module33RankGrid";
inline constexpr const char* kModule33OwnRowName = "Module33OwnRow";
inline constexpr const char* kModule33TickMethod = "Tick";
inline constexpr const char* kModule33TitleName = "Module33Title";
inline constexpr const char* kModule33FooterName = "Module33Footer";
inline constexpr const char* kModule33FrameName = "Module33Frame";
inline constexpr const char* kModule33SelectorAName = "Module33SelectorA";
inline constexpr const char* kModule33SelectorBName = "Module33SelectorB";
inline constexpr const char* kModule33RankTitleBarName = "Module33RankTitleBar";
inline constexpr const char* kModule33RankTitleLabelName = "Module33RankTitle";
inline constexpr const char* kModule33RankLabelName = "Module33Rank";
inline constexpr const char* kModule33HudBackName = "Module33HudBack";
inline constexpr const char* kModule33HudTitleBackName = "Module33HudTitleBack";
inline constexpr const char* kModule33HudTitleName = "Module33HudTitle";
inline constexpr const char* kModule33HudNamePrefix = "Module33HudName";
inline constexpr const char* kModule33HudStatusPrefix = "Module33HudStatus";
inline constexpr const char* kModule33BannerRankingName = "Module33BannerRanking";
// The module's own art (the medals, the banner, the emblem and the cover
// of the summary) and the summary's badge, each a bundle of the folder.
inline constexpr const char* kModule33ArtBundle = "module33_art";
inline constexpr const char* kModule33ArtFolder = "ui";
inline constexpr const char* kModule33BadgeBundle = "module33_badge";
inline constexpr const char* kModule33BadgeAsset = "module33_badge";
inline constexpr const char* kModule33EmblemAsset = "module33_emblem";
inline constexpr const char* kModule33CoverAsset = "module33_cover";
inline constexpr const char* kModule33BannerAsset = "module33_banner";
inline constexpr const char* kModule33MedalAsset1 = "module33_medal1";
inline constexpr const char* kModule33MedalAsset2 = "module33_medal2";
inline constexpr const char* kModule33MedalAsset3 = "module33_medal3";
// Sprites of the development skin.
// The main window's own frame and background, a light paper under its dark
// texts (the title, the totals and the footer); the ranking window stands
// on the common background.
inline constexpr const char* kModule33FrameSprite = "module33_frame";
inline constexpr const char* kModule33PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule33BarSprite = "dev_bar_bg";
inline constexpr const char* kModule33MarkerSprite = "dev_badge";
inline constexpr const char* kModule33CoverSprite = "dev_menu_bg";
inline constexpr const char* kModule33LineSprite = "dev_list_row";
// The page arrows: icon cells of their own atlas bundle, each with its
// normal and pressed frames.
inline constexpr const char* kModule33ArrowBundle = "module33_arrows";
inline constexpr const char* kModule33PrevArrowSprite = "module33_prev";
inline constexpr const char* kModule33PrevArrowPressedSprite = "module33_prev_down";
inline constexpr const char* kModule33NextArrowSprite = "module33_next";
inline constexpr const char* kModule33NextArrowPressedSprite = "module33_next_down";
inline constexpr const char* kModule33DotSprite = "dev_page_dot";
inline constexpr const char* kModule33DotOnSprite = "dev_page_dot_on";
inline constexpr const char* kModule33CloseSprite = "dev_close";
inline constexpr const char* kModule33RankingSprite = "dev_button_normal";

}  // namespace features::names
