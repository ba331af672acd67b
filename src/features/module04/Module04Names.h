// The ids, keys and names Module04 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module04
inline constexpr const char* kModule04MediatorName = "Module04Mediator";
// The window's node in Module62's table: the category list, the first
// category of an opening index ("<index>.start"), a category's caption
// ("<kind>.name") and its offers ("<kind>": each offer's cost under
// "<offer>.cost" as [item id, number needed]; "name" is no offer).
inline constexpr const char* kModule04ConfigPath = "module04";
inline constexpr const char* kModule04KindsKey = "kinds";
inline constexpr const char* kModule04StartSuffix = ".start";
inline constexpr const char* kModule04CaptionSuffix = ".name";
inline constexpr const char* kModule04NonOfferKey = "name";
inline constexpr const char* kModule04CostSuffix = ".cost";
// The three cost-text pieces: after the name, after the count, between the
// second and the third cost.
inline constexpr const char* kModule04TextCostA = "module04.cost_a";
inline constexpr const char* kModule04TextCostB = "module04.cost_b";
inline constexpr const char* kModule04TextCostC = "module04.cost_c";
// The success effects (two, three and four cost icons, and the second one),
// bundles of the effect folder.
inline constexpr const char* kModule04EffectTwo = "module04_exchange_two";
inline constexpr const char* kModule04EffectThree = "module04_exchange_three";
inline constexpr const char* kModule04EffectFour = "module04_exchange_four";
inline constexpr const char* kModule04EffectSecond = "module04_exchange_glow";
inline constexpr const char* kModule04EffectFolder = "effect";
inline constexpr const char* kModule04TextureFolder = "module04";
inline constexpr const char* kModule04UiFolder = "ui";
inline constexpr const char* kModule04DetailPicture = "detail";
// Sprites and object names.
inline constexpr const char* kModule04BackSprite = "dev_panel";
inline constexpr const char* kModule04PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule04TabSprite = "dev_tab";
inline constexpr const char* kModule04TabSelectedSprite = "dev_tab_selected";
inline constexpr const char* kModule04CellSprite = "dev_list_row";
inline constexpr const char* kModule04CellSelectedSprite = "dev_option";
inline constexpr const char* kModule04BadgeSprite = "dev_badge";
inline constexpr const char* kModule04BackName = "BackPanel";
inline constexpr const char* kModule04LeftName = "LeftPanel";
inline constexpr const char* kModule04RightName = "RightPanel";
inline constexpr const char* kModule04CostIconPrefix = "CostIcon";
inline constexpr const char* kModule04MaxButtonName = "ExchangeMax";
inline constexpr const char* kModule04GridName = "OfferGrid";
inline constexpr const char* kModule04CellBackgroundName = "OfferBackground";
inline constexpr const char* kModule04CellIconName = "OfferIcon";
inline constexpr const char* kModule04CellNameName = "OfferName";
inline constexpr const char* kModule04BadgeName = "OfferBadge";
inline constexpr const char* kModule04BadgeLabelName = "OfferBadgeCount";

}  // namespace features::names
