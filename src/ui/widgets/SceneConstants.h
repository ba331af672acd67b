// The fixed values the scene code reads: the default route config id per
// character type index (the route planner's table), a second set of config
// ids, the model names the
// scene-entity model code treats apart, and the scene-effect kind bits.
// Guide sequences overwrite entries 1 and 2 of the default table while they
// run; nothing else changes these values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace ui {

struct SceneConstants {
    // Key texts of the map's gatherable and interactive objects (a herb, a
    // chest) begin with this: the fight rules and the automatic play know
    // them by it.
    static constexpr const char* kObjectKeyPrefix = "505";
    // The basic attack of each character type: the route planner's default.
    static constexpr std::array<int32_t, 4> kDefaultIds = {100000001, 200000001, 300000001, 400000001};
    static inline std::array<int32_t, 4> defaultIds = kDefaultIds;
    static inline const std::array<int32_t, 3> specialIds = {409000001, 409000002, 409000003};
    static inline const std::string specialModelName = "model_special";
    static inline const std::vector<std::string> modelNames = {"model_mount_a", "model_mount_b", "model_mount_c"};
    // The turn of a text bubble hung under an effect object: the scene's
    // root tilt, so the bubble faces the camera as over a character.
    static inline const engine::Quaternion EffectBubbleRotation{0.70710677f, 0, 0.70710677f, 0};
    static constexpr int32_t effectFlagA = 1;
    static constexpr int32_t effectFlagB = 2;
    static constexpr int32_t effectFlagC = 16;
    static constexpr int32_t effectFlagD = 32;
};

}  // namespace ui
