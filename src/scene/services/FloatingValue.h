// A signed value shown above something in the scene: an optional kind icon,
// a plus or minus sprite and the absolute value in digit sprites, lifted
// away by a move tween. The kind (0-7) picks the icon, the sign sprites and
// the digit set.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "tween/TweenEngine.h"

namespace uikit {
class UIAtlasSprite;
}

namespace scene {

class NumberSprites;

// The per-kind sprite texts of floating values, by kind 0-7.
struct FloatingValueSprites {
    static constexpr std::array<const char*, 8> kDigitPrefixes = {"dev_num_", "dev_num_", "dev_num_hit_", "dev_num_",
                                                                  "dev_num_", "dev_num_", "dev_num_",     "dev_num_"};
    static constexpr std::array<const char*, 8> kPlusSigns = {"dev_plus", "dev_plus", "dev_plus_hit", "dev_plus",
                                                              "dev_plus", "dev_plus", "dev_plus",     "dev_plus"};
    static constexpr std::array<const char*, 8> kMinusSigns = {"dev_minus", "dev_minus", "dev_minus_hit", "dev_minus",
                                                               "dev_minus", "dev_minus", "dev_minus",     "dev_minus"};
};

class FloatingValue : public engine::MonoBehaviour {
public:
    static constexpr const char* kIconSprite1 = "dev_icon_gold";
    static constexpr const char* kIconSprite2 = "dev_icon_gem";
    static constexpr const char* kIconSprite3 = "dev_icon_potion";
    static constexpr const char* kSignSprite = "dev_plus";

    void Show(int32_t value, int32_t kind, const std::string& iconName);
    void StartRise();
    tween::ArgTablePtr TweenOptions();
    void Clear();

    engine::Vector3 iconPosition{-60, 0, -200};
    engine::Vector3 numberPosition{21, 0, -200};
    int32_t digitWidth = 24;
    int32_t digitHeight = 32;
    engine::Handle<uikit::UIAtlasSprite> icon;
    engine::Handle<uikit::UIAtlasSprite> sign;
    engine::Handle<NumberSprites> number;
    int32_t pendingValue = 0;
    bool positive = false;
    bool nonZero = false;
    int32_t pendingKind = 0;
    bool started = false;
    bool hasPending = false;
    tween::ArgTablePtr tweenOptions;

protected:
    void Start() override;
};

}  // namespace scene
