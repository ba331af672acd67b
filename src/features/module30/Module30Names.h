// The ids, keys and names Module30 chose itself: reply ids, hub keys,
// configuration tables and paths, text keys, asset, sprite and object
// names. One constant a line, in the two forms the development server and
// tools/devdata read (inline constexpr const char* kName = "text"; and
// inline constexpr int32_t kName = 123;).
#pragma once

#include <cstdint>

namespace features::names {

// ---------------------------------------------------------------- Module29
// The key texts of key tables (Module29's pair, the family's upgrade and
// show requests, the upgrade results).
inline constexpr const char* kModule29KeySkillId = "skillId";
inline constexpr const char* kModule29KeySkillLevel = "skillLevel";

// ---------------------------------------------------------------- Module30 and Module31
inline constexpr const char* kModule30MediatorName = "Module30Mediator";
inline constexpr const char* kModule30BackgroundName = "Module30Background";
inline constexpr const char* kModule30BackgroundTexture = "module30_background";
inline constexpr const char* kModule30TextHint = "module30.hint";
inline constexpr const char* kModule30TextUpgrade = "module30.upgrade";

}  // namespace features::names
