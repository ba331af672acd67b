// The ids, keys and names Module35 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module35
inline constexpr int32_t kModule35CollectCommand = 11402203;
inline constexpr int32_t kModule35StateCommand = 11402205;
inline constexpr const char* kModule35ProxyName = "Module35Proxy";
inline constexpr const char* kModule35MediatorName = "Module35Mediator";
inline constexpr const char* kModule35DialogName = "Module35ExchangeDialog";
// Module74's window, which the switch link opens.
inline constexpr const char* kModule35Module74WindowName = "Module74Window";
inline constexpr const char* kModule35ExchangeLog = "Module35 exchange units ";
// Tiles: the five-character name prefix, symbol prefixes, the zero text,
// the holder's prefix and the symbols' folder.
inline constexpr const char* kModule35TilePrefix = "tile_";
inline constexpr const char* kModule35SymbolPrefixA = "module35_a";
inline constexpr const char* kModule35SymbolPrefixB = "module35_b";
inline constexpr const char* kModule35SymbolZero = "0";
inline constexpr const char* kModule35HolderPrefix = "TileHolder";
inline constexpr const char* kModule35SymbolName = "TileSymbol";
inline constexpr const char* kModule35ValueLabelName = "TileValue";
inline constexpr const char* kModule35SymbolFolder = "module35";
inline constexpr const char* kModule35EffectBundle = "module35_fly";
inline constexpr const char* kModule35ExtraBundleB = "module35_icons";
inline constexpr const char* kModule35CountUpSuffix = " +{1}";
// Object names of the buttons.
inline constexpr const char* kModule35RollName0 = "Roll0";
inline constexpr const char* kModule35RollName1 = "Roll1";
inline constexpr const char* kModule35CollectName = "Collect";
inline constexpr const char* kModule35RerollName0 = "Reroll0";
inline constexpr const char* kModule35RerollName1 = "Reroll1";
inline constexpr const char* kModule35ExchangeName = "Exchange";
inline constexpr const char* kModule35StepperName = "Module35Stepper";
// The module's art (a bundle of the symbols' folder, given back when the
// window closes): the two counter icons (the window's and the exchange
// dialog's) and the three decorations.
inline constexpr const char* kModule35ArtBundle = "module35_art";
inline constexpr const char* kModule35ArtFolder = "module35";
inline constexpr const char* kModule35ArtCounterA = "module35_counter_a";
inline constexpr const char* kModule35ArtCounterB = "module35_counter_b";
inline constexpr const char* kModule35ArtDecor1 = "module35_decor1";
inline constexpr const char* kModule35ArtDecor2 = "module35_decor2";
inline constexpr const char* kModule35ArtDecor3 = "module35_decor3";
// Sprites of the development skin.
// The window's own back: opaque, so nothing of the scene shows through,
// with a light band along its lower 200 units (from under the lower rule
// to the bottom edge) on which the costs' dark numbers read.
inline constexpr const char* kModule35BackgroundSprite = "module35_window_back";
inline constexpr const char* kModule35PanelSprite = "dev_menu_bg";
inline constexpr const char* kModule35BlockerSprite = "dev_bar_bg";

}  // namespace features::names
