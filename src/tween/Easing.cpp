// The 32 easing functions, in single precision. Each takes (start, end,
// progress); the progress is nominally 0..1 and is not clamped except by
// Linear and Spring. The transcendental functions are evaluated in double
// precision and rounded to float, as the engine's maths library does.
#include <cmath>

#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"

namespace tween {

namespace {

// These wrappers round each result to float before it enters the surrounding arithmetic. Using the
// double functions directly in a formula would carry more precision along and could change the
// last bits of the result.
float Sin(float x) { return float(std::sin(double(x))); }
float Cos(float x) { return float(std::cos(double(x))); }
float Pow(float x, float p) { return float(std::pow(double(x), double(p))); }
float Sqrt(float x) { return float(std::sqrt(double(x))); }
// NaN fails both comparisons and passes through unchanged.
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

constexpr float kPi = 3.14159274f;
constexpr float kHalfPi = kPi / 2.0f;  // 1.5707964
constexpr float kTwoPi = 2.0f * kPi;   // 6.2831855
constexpr float kBack = 1.70158f;
// The overshoot constant plus one, so that at progress 1 the bracket in EaseBackIn is 2.70158 -
// 1.70158 = 1 and the curve meets its end.
constexpr float kBackPlusOne = 2.70158f;
constexpr float kBackInOut = 2.5949094f;  // 1.70158 x 1.525
constexpr float kBackInOutPlusOne = 3.5949094f;
// The elastic sine swings once per 0.3 of its progress.
constexpr float kPeriod = 0.3f;
// Puts the sine at -1 where its argument is zero: -0.075 x 2 pi / 0.3 is -pi/2.
constexpr float kShift = 0.075f;  // a quarter of the period
// This is 2.75 squared, so the first bounce arc reaches exactly 1 at t = 1/2.75.
constexpr float kBounce = 7.5625f;

}  // namespace

// As in the other curves, the distance is scaled by a shape running from about 0 to about 1, then
// the start is added. From 0 to 10, t = 0.5 gives 2.5 here and 7.5 in EaseQuadOut.
float TweenEngine::EaseQuadIn(float s, float e, float t) {
    const float d = e - s;
    return d * t * t + s;
}
float TweenEngine::EaseQuadOut(float s, float e, float t) {
    const float d = e - s;
    return -d * t * (t - 2.0f) + s;
}
// The doubled progress u runs 0..2 and each half covers half the distance. The pieces meet at u =
// 1, where both give 0.5 of the distance.
float TweenEngine::EaseQuadInOut(float s, float e, float t) {
    const float d = e - s;
    float u = t / 0.5f;
    if (u < 1.0f) return d * 0.5f * u * u + s;
    u -= 1.0f;
    return -d * 0.5f * (u * (u - 2.0f) - 1.0f) + s;
}
float TweenEngine::EaseCubicIn(float s, float e, float t) {
    const float d = e - s;
    return d * t * t * t + s;
}
// v runs from -1 to 0, so v cubed plus one rises from 0 to 1 and flattens towards the end.
float TweenEngine::EaseCubicOut(float s, float e, float t) {
    const float d = e - s;
    const float v = t - 1.0f;
    return d * (v * v * v + 1.0f) + s;
}
float TweenEngine::EaseCubicInOut(float s, float e, float t) {
    const float d = e - s;
    float u = t / 0.5f;
    if (u < 1.0f) return d * 0.5f * u * u * u + s;
    u -= 2.0f;
    return d * 0.5f * (u * u * u + 2.0f) + s;
}
float TweenEngine::EaseQuartIn(float s, float e, float t) {
    const float d = e - s;
    return d * t * t * t * t + s;
}
// An even power loses the sign of v, hence the negated form: -(1 - 1) = 0 at the start and -(0 -
// 1) = 1 at the end. The odd powers of the cubic and quintic curves add one instead.
float TweenEngine::EaseQuartOut(float s, float e, float t) {
    const float d = e - s;
    const float v = t - 1.0f;
    return -d * (v * v * v * v - 1.0f) + s;
}
float TweenEngine::EaseQuartInOut(float s, float e, float t) {
    const float d = e - s;
    float u = t / 0.5f;
    if (u < 1.0f) return d * 0.5f * u * u * u * u + s;
    u -= 2.0f;
    return -d * 0.5f * (u * u * u * u - 2.0f) + s;
}
float TweenEngine::EaseQuintIn(float s, float e, float t) {
    const float d = e - s;
    return d * t * t * t * t * t + s;
}
float TweenEngine::EaseQuintOut(float s, float e, float t) {
    const float d = e - s;
    const float v = t - 1.0f;
    return d * (v * v * v * v * v + 1.0f) + s;
}
float TweenEngine::EaseQuintInOut(float s, float e, float t) {
    const float d = e - s;
    float u = t / 0.5f;
    if (u < 1.0f) return d * 0.5f * u * u * u * u * u + s;
    u -= 2.0f;
    return d * 0.5f * (u * u * u * u * u + 2.0f) + s;
}
float TweenEngine::EaseSineIn(float s, float e, float t) {
    const float d = e - s;
    return -d * Cos(t * kHalfPi) + d + s;
}
float TweenEngine::EaseSineOut(float s, float e, float t) {
    const float d = e - s;
    return d * Sin(t * kHalfPi) + s;
}
float TweenEngine::EaseSineInOut(float s, float e, float t) {
    const float d = e - s;
    return -d * 0.5f * (Cos(kPi * t) - 1.0f) + s;
}
// There is no special case for t = 0, where the factor is 2^-10: from 0 to 1024 the curve starts
// at 1, not 0. It ends exactly.
float TweenEngine::EaseExpoIn(float s, float e, float t) {
    const float d = e - s;
    return d * Pow(2.0f, 10.0f * (t - 1.0f)) + s;
}
// Starts exactly but stops 1/1024 of the distance short: from 0 to 1024, t = 1 gives 1023. A
// caller that needs the exact end cannot take it from here.
float TweenEngine::EaseExpoOut(float s, float e, float t) {
    const float d = e - s;
    return d * (-Pow(2.0f, -10.0f * t) + 1.0f) + s;
}
// Halving the two curves halves their gaps as well, so this one misses by 1/2048 of the distance
// at both ends.
float TweenEngine::EaseExpoInOut(float s, float e, float t) {
    const float d = e - s;
    float u = t / 0.5f;
    if (u < 1.0f) return d * 0.5f * Pow(2.0f, 10.0f * (u - 1.0f)) + s;
    u -= 1.0f;
    return d * 0.5f * (-Pow(2.0f, -10.0f * u) + 2.0f) + s;
}
// Progress beyond 1 makes the root's argument negative and the result NaN: t = 1.1 gives 1 - 1.21.
float TweenEngine::EaseCircIn(float s, float e, float t) {
    const float d = e - s;
    return -d * (Sqrt(1.0f - t * t) - 1.0f) + s;
}
float TweenEngine::EaseCircOut(float s, float e, float t) {
    const float d = e - s;
    const float v = t - 1.0f;
    return d * Sqrt(1.0f - v * v) + s;
}
float TweenEngine::EaseCircInOut(float s, float e, float t) {
    const float d = e - s;
    float u = t / 0.5f;
    if (u < 1.0f) return -d * 0.5f * (Sqrt(1.0f - u * u) - 1.0f) + s;
    u -= 2.0f;
    return d * 0.5f * (Sqrt(1.0f - u * u) + 1.0f) + s;
}
float TweenEngine::EaseLinear(float s, float e, float t) {
    // The engine's clamped lerp.
    return s + (e - s) * Clamp01(t);
}
float TweenEngine::EaseSpring(float s, float e, float t) {
    // The clamp also keeps the base of the fractional power below from going negative, which would
    // give NaN.
    const float c = Clamp01(t);
    // A sine of rising frequency, damped by the power term, is added to the plain progress. At c =
    // 0 the bracket is 0, and at c = 1 the damping is 0 and the last factor 1, so both ends are
    // met.
    const float shaped =
        (Sin(c * kPi * (0.2f + 2.5f * c * c * c)) * Pow(1.0f - c, 2.2f) + c) * (1.0f + 1.2f * (1.0f - c));
    return s + (e - s) * shaped;
}
// EaseBounceOut played backwards and subtracted from the distance. It is run from 0 so that the
// start is added once.
float TweenEngine::EaseBounceIn(float s, float e, float t) {
    const float d = e - s;
    return d - EaseBounceOut(0.0f, d, 1.0f - t) + s;
}
// Four parabolas with one curvature. The later ones dip to 0.75, 0.9375 and 0.984375 at their
// centres and are back at 1 where they join: (0.5 / 2.75) squared x 7.5625 is 0.25, and 0.25 +
// 0.75 = 1. The tests must stay in ascending order, as each relies on the earlier ones having
// failed.
float TweenEngine::EaseBounceOut(float s, float e, float t) {
    const float d = e - s;
    if (t < 1.0f / 2.75f) return d * (kBounce * t * t) + s;
    if (t < 2.0f / 2.75f) {
        const float v = t - 1.5f / 2.75f;
        return d * (kBounce * v * v + 0.75f) + s;
    }
    if (t < 2.5f / 2.75f) {
        const float v = t - 2.25f / 2.75f;
        return d * (kBounce * v * v + 0.9375f) + s;
    }
    const float v = t - 2.625f / 2.75f;
    return d * (kBounce * v * v + 0.984375f) + s;
}
float TweenEngine::EaseBounceInOut(float s, float e, float t) {
    const float d = e - s;
    if (t < 0.5f) return EaseBounceIn(0.0f, d, t * 2.0f) * 0.5f + s;
    return EaseBounceOut(0.0f, d, t * 2.0f - 1.0f) * 0.5f + d * 0.5f + s;
}
// Dips below the start until t passes about 0.63: from 0 to 100, t = 0.5 gives about -8.8.
// EaseBackOut mirrors this and gives about 108.8 there.
float TweenEngine::EaseBackIn(float s, float e, float t) {
    const float d = e - s;
    return d * t * t * (kBackPlusOne * t - kBack) + s;
}
float TweenEngine::EaseBackOut(float s, float e, float t) {
    const float d = e - s;
    const float v = t - 1.0f;
    return d * (v * v * (kBackPlusOne * v + kBack) + 1.0f) + s;
}
// The halves meet at u = 1: the first bracket is 3.5949 - 2.5949 = 1, and the second, with u = -1,
// is -1 + 2 = 1.
float TweenEngine::EaseBackInOut(float s, float e, float t) {
    const float d = e - s;
    float u = t / 0.5f;
    if (u < 1.0f) return d * 0.5f * (u * u * (kBackInOutPlusOne * u - kBackInOut)) + s;
    u -= 2.0f;
    return d * 0.5f * (u * u * (kBackInOutPlusOne * u + kBackInOut) + 2.0f) + s;
}
// The exact tests for 0 and 1 pin the ends, because the power term is never zero and would leave a
// small remainder at t = 0.
float TweenEngine::EaseElasticIn(float s, float e, float t) {
    const float d = e - s;
    if (t == 0.0f) return s;
    if (t == 1.0f) return d + s;
    const float v = t - 1.0f;
    return -(d * Pow(2.0f, 10.0f * v) * Sin((v - kShift) * kTwoPi / kPeriod)) + s;
}
float TweenEngine::EaseElasticOut(float s, float e, float t) {
    const float d = e - s;
    if (t == 0.0f) return s;
    if (t == 1.0f) return d + s;
    return d * Pow(2.0f, -10.0f * t) * Sin((t - kShift) * kTwoPi / kPeriod) + d + s;
}
// Dividing by 0.5 is exact, so t = 1 gives u == 2 precisely. After the shift u runs -1..1, and at
// 0 the sine is -1, which makes both pieces give half the distance.
float TweenEngine::EaseElasticInOut(float s, float e, float t) {
    const float d = e - s;
    if (t == 0.0f) return s;
    float u = t / 0.5f;
    if (u == 2.0f) return d + s;
    u -= 1.0f;
    if (u < 0.0f) return -0.5f * (d * Pow(2.0f, 10.0f * u) * Sin((u - kShift) * kTwoPi / kPeriod)) + s;
    return d * Pow(2.0f, -10.0f * u) * Sin((u - kShift) * kTwoPi / kPeriod) * 0.5f + d + s;
}

// The table order has to follow the numeric values of EasingKind. The unsigned cast lets one
// comparison reject negative values too: -1 becomes 4294967295 and yields null.
EasingFunction TweenEngine::EasingFor(EasingKind kind) {
    static constexpr EasingFunction kTable[32] = {
        &EaseQuadIn,     &EaseQuadOut,      &EaseQuadInOut,  &EaseCubicIn, &EaseCubicOut,  &EaseCubicInOut,
        &EaseQuartIn,    &EaseQuartOut,     &EaseQuartInOut, &EaseQuintIn, &EaseQuintOut,  &EaseQuintInOut,
        &EaseSineIn,     &EaseSineOut,      &EaseSineInOut,  &EaseExpoIn,  &EaseExpoOut,   &EaseExpoInOut,
        &EaseCircIn,     &EaseCircOut,      &EaseCircInOut,  &EaseLinear,  &EaseSpring,    &EaseBounceIn,
        &EaseBounceOut,  &EaseBounceInOut,  &EaseBackIn,     &EaseBackOut, &EaseBackInOut, &EaseElasticIn,
        &EaseElasticOut, &EaseElasticInOut,
    };
    const auto index = static_cast<uint32_t>(kind);
    return index < 32u ? kTable[index] : nullptr;
}

void TweenEngine::SelectEasing() {
    // Kinds outside 0..31 (None among them) keep what was selected before.
    if (EasingFunction f = EasingFor(easingKind)) easingFunction = f;
}

namespace detail {

// Gives the factor k for which the curve is (end - start) * k + start, so one evaluation can serve
// several components. Curves not listed return false and leave k untouched. A formula changed in
// one of these four functions must change here as well.
bool EasingFactor(EasingFunction f, float t, float& k) {
    // Each factor is the very expression its function multiplies by.
    if (f == &TweenEngine::EaseExpoOut) {
        k = -Pow(2.0f, -10.0f * t) + 1.0f;
    } else if (f == &TweenEngine::EaseExpoIn) {
        k = Pow(2.0f, 10.0f * (t - 1.0f));
    } else if (f == &TweenEngine::EaseSineOut) {
        k = Sin(t * kHalfPi);
    } else if (f == &TweenEngine::EaseCircOut) {
        const float v = t - 1.0f;
        k = Sqrt(1.0f - v * v);
    } else {
        return false;
    }
    return true;
}

}  // namespace detail

}  // namespace tween
