// The fixed texts and ids of the fight code, written once: the skill
// table's name and property keys, the key prefix of gatherable objects, the
// protected keys of two maps, the long-gather key, the notifications of the
// object interaction and the basic attack of each character class.
#pragma once

#include <array>
#include <cstdint>

#include "ui/widgets/SceneConstants.h"

namespace scene::combat_names {

// The skill table (a configuration table keyed by the skill id's decimal
// text), the skill module's table (Module93Table), and its second table, of
// the monsters' casts.
inline constexpr const char* kSkillTable = "module93";
inline constexpr const char* kRange = "range";
inline constexpr const char* kSecondRange = "range2";
inline constexpr const char* kAreaMarker = "area";
inline constexpr const char* kAreaWidth = "areaw";
inline constexpr const char* kAreaHeight = "areah";
// The step interval of step index i is under kStepIntervalPrefix + i.
inline constexpr const char* kStepIntervalPrefix = "cd";
inline constexpr const char* kKind = "kind";
inline constexpr const char* kDirectionMarker = "dir";
inline constexpr const char* kDirectionDistance = "dirlen";
inline constexpr const char* kAreaRadius = "radius";
// The target flags are under "<id>.<kTargetFlags>" of the skill table.
inline constexpr const char* kTargetFlags = "flags";
// The level gate of a configuration node.
inline constexpr const char* kLevel = "level";
// The suffixes of the two skill-value tests.
inline constexpr const char* kValueSuffix1 = "_a";
inline constexpr const char* kValueSuffix2 = "_b";

// The cast presentation's tables and keys. A step-keyed value of combo
// step 0 is under its key, of step n > 0 under key + kStepSeparator + (n - 1).
inline constexpr const char* kMonsterSkillTable = "module93_scene";
inline constexpr const char* kCompanionSkillTable = "skill_companion";
inline constexpr const char* kStepSeparator = "_";
inline constexpr const char* kText = "text";
inline constexpr const char* kAnimation = "anim";
inline constexpr const char* kSecondText = "text2";
inline constexpr const char* kThirdText = "text3";
inline constexpr const char* kEffectList = "effects";
inline constexpr const char* kEffectId = "effect";
inline constexpr const char* kHitArgument = "hitarg";
inline constexpr const char* kLaunch = "launch";
inline constexpr const char* kMarker = "mark";
inline constexpr const char* kShakeForOthers = "shakeall";
inline constexpr const char* kShakeTime = "shake";
inline constexpr const char* kShakeAmount = "shakeamt";
// A target of this key whose record has the variant value 1 shows the
// variant of the first effect (its key with the suffix).
inline constexpr const char* kVariantTargetKey = "201009999";
inline constexpr const char* kVariantEffectSuffix = "_v";
// Companion skills: a list under "<id>" + kCompanionListSuffix of two or
// more elements makes an own companion say the text under "<id>" + kCompanionTextSuffix.
inline constexpr const char* kCompanionListSuffix = "_lines";
inline constexpr const char* kCompanionTextSuffix = "_say";
inline constexpr int32_t kSilentCompanionSkill = 418000000;
inline constexpr const char* kMissingTableWarning = "SceneSharedFlags: no skill table for the caster";

// Key texts of gatherable and interactive objects begin with this.
inline constexpr const char* kObjectPrefix = ui::SceneConstants::kObjectKeyPrefix;
// The object that takes a 30-second gathering.
inline constexpr const char* kLongGatherKey = "505000050";
// Entities that the key item of their map protects (maps 30001 and 30501).
inline constexpr const char* kProtectedKey1 = "301000001";
inline constexpr const char* kProtectedKey2 = "305010001";
inline constexpr int32_t kProtectingItem1 = 1000060;
inline constexpr int32_t kProtectingItem2 = 1000056;

// The PK mode change the selector posts (body: the mode); the character
// module's command asks the server for it.
inline constexpr const char* kPkModeChangeNotification = "PkModeChange";

// Posted with the object's entity id.
inline constexpr const char* kOpenDialogNotification = "SceneObjectOpenDialog";
inline constexpr const char* kCollectDoneNotification = "SceneObjectCollected";

// The basic attack of each character class (the class is the index).
inline constexpr std::array<int32_t, 4> kBasicAttacks = ui::SceneConstants::kDefaultIds;

}  // namespace scene::combat_names
