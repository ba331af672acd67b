// The ids, keys and names Module60 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- item list panel and window
// The upgrade features' nodes and cost rows: row i + level, row i +
// material / money + grade step + separator + part step; a material node's
// item id and count.
inline constexpr const char* kUpgradeRowMoney = ".money.";

// ---------------------------------------------------------------- Module60 and Module61 (upgrade twins)
inline constexpr const char* kModule60Upgrade = "Module60Upgrade";
inline constexpr const char* kModule60UpgradeDone = "Module60UpgradeDone";
inline constexpr const char* kModule60ProxyName = "Module60Proxy";
inline constexpr const char* kModule60MediatorName = "Module60Mediator";
inline constexpr const char* kModule60WindowName = "Module60Window";
inline constexpr const char* kModule61Upgrade = "Module61Upgrade";
inline constexpr const char* kModule61UpgradeDone = "Module61UpgradeDone";
inline constexpr const char* kModule61ProxyName = "Module61Proxy";
inline constexpr const char* kModule61MediatorName = "Module61Mediator";
inline constexpr const char* kModule61WindowName = "Module61Window";
// Texts of the text table.
inline constexpr const char* kModule61UpgradeDoneText = "module61.upgrade_done";
inline constexpr const char* kUpgradeNotEligibleText = "upgrade.not_eligible";
inline constexpr const char* kUpgradeConfirmText = "upgrade.confirm";
inline constexpr const char* kCoverShortfallText = "upgrade.cover_shortfall";
inline constexpr int32_t kUpgradeLeftHeaderId = 100571;
inline constexpr int32_t kUpgradeRightHeaderId = 100572;
inline constexpr int32_t kUpgradeTipLabelId = 100574;
inline constexpr int32_t kUpgradeMaterialTextId = 100505;
// Texts written in the program.
inline constexpr const char* kModule60UpgradeButton = "进阶";
inline constexpr const char* kModule60SwitchButton = "前往升品";
inline constexpr const char* kModule61SwitchButton = "前往进阶";
// The object name of the button that switches to the twin window.
inline constexpr const char* kUpgradeSwitchName = "UpgradeSwitch";
inline constexpr const char* kModule60ExtraLabel = "装备进阶";
inline constexpr const char* kModule60DonePrefix = "进阶成功，获得";
inline constexpr const char* kModule61SwitchLocked = "等级达到1050后开放进阶";
inline constexpr const char* kUpgradeButtonPlaceholder = "Button";
inline constexpr const char* kUpgradeLeftPrefix = "：";
inline constexpr const char* kUpgradeRightPrefix = "：[00ff00]";
inline constexpr const char* kUpgradeLeftLineEnd = "\n";
inline constexpr const char* kUpgradeRightLineEnd = "[-]\n";
inline constexpr const char* kUpgradeRangeSep = "-";
// The upgrade effects (folder kItemEffectFolder), the own level the
// switch to Module60 needs, and the reset's delay (channel ticks).
inline constexpr const char* kModule60UpgradeEffect = "item_glow";
inline constexpr int32_t kModule61SwitchLevel = 1050;
inline constexpr int32_t kUpgradeResetTicks = 65;

}  // namespace features::names
