// The ids, keys and names Module57 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- item feature windows (Module57, Module58)
// Shared by the item windows (their mark sprite is kItemWindowMarkSprite):
// the atlas they release, the help text key of a feature's node, the tip keys.
// The atlas the item windows' small buttons take their sprites from (the skin's shared one).
inline constexpr const char* kItemFeatureEffectFolder = "effect";
inline constexpr const char* kItemFeatureTextBuyMissing = "itemfeature.buy_missing";
inline constexpr const char* kItemFeatureTextBuyMissingButton = "itemfeature.buy_missing_button";
// Module57: registry, mediator and proxy names, its node of the Module62
// table with the cost keys, its texts, tip key, object names and effect.
inline constexpr const char* kModule57WindowName = "Module57Window";
inline constexpr const char* kModule57MediatorName = "Module57Mediator";
inline constexpr const char* kModule57ProxyName = "Module57Proxy";
inline constexpr const char* kModule57ConfigNode = "module57";
inline constexpr const char* kModule57CostItemKey = "costItem";
inline constexpr const char* kModule57CostCountPrefix = "cost";
inline constexpr const char* kModule57TextButton = "module57.button";
inline constexpr const char* kModule57TextConfirm = "module57.confirm";
inline constexpr const char* kModule57TipCoverShortfall = "module57.cover_shortfall";
inline constexpr const char* kModule57SlotFormat = "Slot{0}";
inline constexpr const char* kModule57RemoveFormat = "Remove{0}";
inline constexpr const char* kModule57RemoveSprite = "dev_close";
inline constexpr const char* kModule57DoneEffect = "fx_module57_done";
inline constexpr const char* kModule57PropertyFlag3Name = "4";
// The request's flags of the first two properties (the upgrade level, the
// attribute flag; the third's is its toggle's name above), and the second
// item's level from which the transfer costs, in steps of how many levels.
inline constexpr int32_t kModule57FlagUpgradeLevel = 1;
inline constexpr int32_t kModule57FlagAttribute = 2;
inline constexpr int32_t kModule57CostLevelFrom = 20;
inline constexpr int32_t kModule57CostLevelStep = 10;

}  // namespace features::names
