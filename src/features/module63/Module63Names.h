// The ids, keys and names Module63 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module62 and Module63 (item upgrades)
inline constexpr const char* kModule63WindowName = "Module63Window";
inline constexpr const char* kModule63MediatorName = "Module63Mediator";
// Module63's node and its cost rows: rows.<i>.level, rows.<i>.material.<grade - 4>.<part - 1>
// (a list of {item, count}) and rows.<i>.money.<grade - 4>.<part - 1>.
inline constexpr const char* kModule63Config = "module63";
inline constexpr const char* kModule63MinLevel = "minLevel";
inline constexpr const char* kModule63MinGrade = "minGrade";
inline constexpr const char* kModule63Rows = "rows";
inline constexpr const char* kModule63RowLevel = ".level";
inline constexpr const char* kModule63RowMaterial = ".material.";
inline constexpr const char* kModule63RowMoney = ".money.";
inline constexpr const char* kModule63ItemId = "item";
inline constexpr const char* kModule63ItemCount = "count";
// Sprites, atlases and effects of the item windows.
inline constexpr const char* kModule63UpgradeEffect = "module63_upgrade";
inline constexpr const char* kModule63Atlas = "module63";
inline constexpr const char* kItemWindowAtlasFolder = "atlas";
inline constexpr const char* kModule63GuideStepMethod = "GuideStep";
// Texts of the two windows (ids are in texts.txt).
inline constexpr const char* kModule63TextUpgrade = "module63.upgrade";
inline constexpr const char* kModule63TextCover = "module63.cover";
inline constexpr const char* kModule63TextNotEligible = "module63.notEligible";
inline constexpr const char* kModule63TextUpgraded = "module63.upgraded";
inline constexpr const char* kModule63TextConfirm = "module63.confirm";
inline constexpr const char* kModule63TextResultC = "module63.resultC";

}  // namespace features::names
