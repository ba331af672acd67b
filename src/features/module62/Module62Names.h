// The ids, keys and names Module62 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module62 and Module63 (item upgrades)
inline constexpr const char* kModule62WindowName = "Module62Window";
inline constexpr const char* kModule62MediatorName = "Module62Mediator";
// The tip key of the cover-shortfall question (also the remembered yes).
inline constexpr const char* kTipModule62UseCurrency = "tipModule62UseCurrency";
// Module62's nodes in Module62's table (the level bonuses are above).
inline constexpr const char* kModule62MaxLevelList = "maxLevels";
inline constexpr const char* kModule62ValueMode = "valueMode";
inline constexpr const char* kModule62ExtraPrefix = "extra.";
inline constexpr const char* kModule62ExtraItemId = "item";
inline constexpr const char* kModule62ExtraCount = "count";
// Sprites, atlases and effects of the item windows.
inline constexpr const char* kItemWindowProgressStyle = "progressBar";
inline constexpr const char* kModule62HelpEffect = "module62_help";
inline constexpr const char* kModule62LevelUpA = "module62_levelup_a";
inline constexpr const char* kModule62LevelUpB = "module62_levelup_b";
inline constexpr const char* kModule62LevelUpC = "module62_levelup_c";
inline constexpr const char* kModule62GuideStepMethod = "Module62GuideStep";
// Texts of the two windows (ids are in texts.txt).
inline constexpr const char* kModule62TextAutoToggle = "module62.auto";
inline constexpr const char* kModule62TextUpgrade = "module62.upgrade";
inline constexpr const char* kModule62TextAlt = "module62.alt";
inline constexpr const char* kModule62TextExtra = "module62.extra";
inline constexpr const char* kModule62TextHelp = "module62.help";
inline constexpr const char* kModule62TextBuyMissing = "module62.buyMissing";
inline constexpr const char* kModule62TextBuyMissingButton = "module62.buyMissingButton";
// The player effect sequence's assets (folder kPlayerEffectFolder) and its delayed calls.
inline constexpr const char* kPlayerEffectName = "PlayerEffectSequence";

}  // namespace features::names
