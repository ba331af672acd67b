// The enumerations and defaults of the tween engine.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace tween {

// The easing kinds 0 to 31; None (32) selects no function.
enum class EasingKind : int32_t {
    QuadIn = 0,
    QuadOut = 1,
    QuadInOut = 2,
    CubicIn = 3,
    CubicOut = 4,
    CubicInOut = 5,
    QuartIn = 6,
    QuartOut = 7,
    QuartInOut = 8,
    QuintIn = 9,
    QuintOut = 10,
    QuintInOut = 11,
    SineIn = 12,
    SineOut = 13,
    SineInOut = 14,
    ExpoIn = 15,
    ExpoOut = 16,
    ExpoInOut = 17,
    CircIn = 18,
    CircOut = 19,
    CircInOut = 20,
    Linear = 21,
    Spring = 22,
    BounceIn = 23,
    BounceOut = 24,
    BounceInOut = 25,
    BackIn = 26,
    BackOut = 27,
    BackInOut = 28,
    ElasticIn = 29,
    ElasticOut = 30,
    ElasticInOut = 31,
    None = 32,
};

enum class LoopKind : int32_t { Once = 0, Restart = 1, BackAndForth = 2 };

// The material colour property a colour tween drives on renderers. The
// text of a member (ColourPropertyName) is the material property's name.
enum class ColourProperty : int32_t { MainColour = 0, SpecularColour = 1, EmissionColour = 2, TintColour = 3 };

// The easing function type: (start, end, progress) -> eased value.
using EasingFunction = float (*)(float start, float end, float value);

// Member names, and parsing a member name ignoring case (nothing when the
// text names no member; numbers in text name none).
std::string_view EasingKindName(EasingKind kind);
std::optional<EasingKind> ParseEasingKind(std::string_view text);
std::string_view LoopKindName(LoopKind kind);
std::optional<LoopKind> ParseLoopKind(std::string_view text);
// "_Color", "_SpecColor", "_EmissionColor", "_TintColor".
std::string_view ColourPropertyName(ColourProperty property);
std::optional<ColourProperty> ParseColourProperty(std::string_view text);
// "World" and "Self".
std::string_view SpaceName(engine::Space space);
std::optional<engine::Space> ParseSpace(std::string_view text);

// Default values of the tween engine; fixed for the whole run.
struct TweenDefaults {
    static constexpr float Duration = 1.0f;
    static constexpr float Delay = 0.0f;
    static constexpr tween::ColourProperty ColourProperty = tween::ColourProperty::MainColour;
    static constexpr EasingKind Easing = EasingKind::ExpoOut;
    static constexpr bool IsLocal = false;
    static constexpr engine::Space Space = engine::Space::Self;
    static constexpr engine::Color PathColour{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr float StepTimeFactor = 0.05f;
    static constexpr float StepTime = 0.05f;
    static constexpr int32_t FadeDepth = 999999;
    static constexpr float LookAhead = 0.05f;
    static constexpr bool RealTime = false;
    static constexpr engine::Vector3 UpDirection{0.0f, 1.0f, 0.0f};
};

}  // namespace tween
