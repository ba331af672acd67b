// The 32 easing functions: exact values at the sample points, the ends of
// every kind, and the selection of a function from an easing kind.
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "tween/TweenEngine.h"
#include "tween/TweenInternal.h"
#include "tween/TweenTypes.h"

namespace {

using tween::EasingKind;
using tween::TweenEngine;

struct Sample {
    EasingKind kind;
    float t;
    float expected;
    float tolerance;  // 0: the value must be exact
};

// Start 0, end 1. Exact where the value is exact in single precision; the
// others to the digits they are known to.
const Sample kSamples[] = {
    {EasingKind::ExpoIn, 0.0f, 0.0009765625f, 0},
    {EasingKind::ExpoOut, 1.0f, 0.9990234375f, 0},
    {EasingKind::ExpoInOut, 0.0f, 0.00048828125f, 0},
    {EasingKind::ElasticIn, 0.0f, 0.0f, 0},
    {EasingKind::ElasticIn, 1.0f, 1.0f, 0},
    {EasingKind::ElasticOut, 0.0f, 0.0f, 0},
    {EasingKind::ElasticOut, 1.0f, 1.0f, 0},
    {EasingKind::ElasticInOut, 0.0f, 0.0f, 0},
    {EasingKind::ElasticInOut, 1.0f, 1.0f, 0},
    {EasingKind::Linear, -0.5f, 0.0f, 0},
    {EasingKind::Linear, 1.5f, 1.0f, 0},
    {EasingKind::Spring, 2.0f, 1.0f, 0},
    {EasingKind::QuadIn, 2.0f, 4.0f, 0},
    {EasingKind::Spring, 0.5f, 1.0510f, 1e-4f},
    {EasingKind::BackIn, 0.5f, -0.0877f, 1e-4f},
    {EasingKind::BackOut, 0.5f, 1.0877f, 1e-4f},
    {EasingKind::BounceOut, 0.25f, 0.47265625f, 0},
    {EasingKind::BounceOut, 0.5f, 0.765625f, 1e-6f},
    {EasingKind::BounceOut, 0.75f, 0.97265625f, 1e-6f},
    {EasingKind::BounceOut, 1.0f, 1.0f, 1e-6f},
    {EasingKind::ElasticOut, 0.5f, 1.01562f, 1e-5f},
    {EasingKind::ElasticIn, 0.5f, -0.01562f, 1e-5f},
    // Where the curves are exact powers of two.
    {EasingKind::QuadInOut, 0.25f, 0.125f, 0},
    {EasingKind::CubicOut, 0.5f, 0.875f, 0},
    {EasingKind::QuintIn, 0.25f, 0.0009765625f, 0},
    {EasingKind::ExpoIn, 0.5f, 0.03125f, 0},
    {EasingKind::ExpoOut, 0.5f, 0.96875f, 0},
    {EasingKind::ExpoInOut, 0.25f, 0.015625f, 0},
    {EasingKind::BounceIn, 0.75f, 0.52734375f, 0},
    {EasingKind::BounceInOut, 0.25f, 0.1171875f, 0},
    // Circular curves leave their domain as NaN.
    {EasingKind::CircIn, 1.5f, NAN, 0},
    {EasingKind::CircOut, -0.5f, NAN, 0},
};

TEST(Easing, SamplePoints) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(std::string(tween::EasingKindName(s.kind)) + " at " + std::to_string(s.t));
        const float got = TweenEngine::EasingFor(s.kind)(0.0f, 1.0f, s.t);
        if (std::isnan(s.expected))
            EXPECT_TRUE(std::isnan(got)) << got;
        else if (s.tolerance == 0)
            EXPECT_EQ(s.expected, got);
        else
            EXPECT_NEAR(s.expected, got, s.tolerance);
    }
}

TEST(Easing, EveryKindRunsFromStartToEnd) {
    for (int k = 0; k < 32; ++k) {
        const auto kind = EasingKind(k);
        SCOPED_TRACE(std::string(tween::EasingKindName(kind)));
        tween::EasingFunction f = TweenEngine::EasingFor(kind);
        ASSERT_NE(f, nullptr);
        // Equal start and end: exactly that value everywhere in 0..1.
        for (float t : {0.0f, 0.1f, 0.37f, 0.5f, 0.8f, 1.0f}) EXPECT_EQ(10.0f, f(10.0f, 10.0f, t));
        // The exponential kinds have no special case at their ends.
        const float atStart = f(-3.0f, 5.0f, 0.0f), atEnd = f(-3.0f, 5.0f, 1.0f);
        if (kind == EasingKind::ExpoIn || kind == EasingKind::ExpoInOut)
            EXPECT_GT(atStart, -3.0f);
        else
            EXPECT_NEAR(-3.0f, atStart, 1e-5f);
        if (kind == EasingKind::ExpoOut || kind == EasingKind::ExpoInOut)
            EXPECT_LT(atEnd, 5.0f);
        else
            EXPECT_NEAR(5.0f, atEnd, 1e-5f);
    }
}

// A vector eases to the very bits of the function applied to each
// component, whichever way the easing is evaluated for vectors, NaN and
// values past the ends included.
TEST(Easing, VectorsEaseAsTheirComponents) {
    const engine::Vector3 from(-3.0f, 0.25f, 1e6f), to(5.0f, -7.5f, 1e6f + 64.0f);
    for (int k = 0; k < 32; ++k) {
        const auto kind = EasingKind(k);
        SCOPED_TRACE(std::string(tween::EasingKindName(kind)));
        tween::EasingFunction f = TweenEngine::EasingFor(kind);
        for (float t : {-0.5f, 0.0f, 0.013f, 0.37f, 0.5f, 0.91f, 1.0f, 1.5f}) {
            const engine::Vector3 v = tween::detail::Ease(f, from, to, t);
            const float expected[3] = {f(from.x, to.x, t), f(from.y, to.y, t), f(from.z, to.z, t)};
            const float got[3] = {v.x, v.y, v.z};
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(std::bit_cast<uint32_t>(expected[c]), std::bit_cast<uint32_t>(got[c]))
                    << "t " << t << " component " << c << ": " << expected[c] << " against " << got[c];
        }
    }
}

TEST(Easing, SpringOvershootsAndLands) {
    float top = 0;
    for (int i = 0; i <= 1000; ++i) top = std::max(top, TweenEngine::EaseSpring(0, 1, float(i) / 1000.0f));
    EXPECT_NEAR(1.084f, top, 2e-3f);
    EXPECT_EQ(1.0f, TweenEngine::EaseSpring(0, 1, 1.0f));
}

// A tween component selects the function of its kind when it reads its
// options; kinds outside 0..31 keep what was selected before.
TEST(Easing, SelectionKeepsThePreviousFunctionOutsideTheKinds) {
    engine::test::Reset();
    auto go = engine::GameObject::Create("e");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", engine::Vector3(1, 0, 0), "easing", "bounceout"}));
    TweenEngine& t = *go->GetComponent<TweenEngine>();
    EXPECT_EQ(EasingKind::BounceOut, t.easingKind);
    EXPECT_EQ(&TweenEngine::EaseBounceOut, t.easingFunction);
    for (int outside : {32, -1, 40}) {
        t.easingKind = EasingKind(outside);
        t.SelectEasing();
        EXPECT_EQ(&TweenEngine::EaseBounceOut, t.easingFunction) << outside;
    }
    t.easingKind = EasingKind::Linear;
    t.SelectEasing();
    EXPECT_EQ(&TweenEngine::EaseLinear, t.easingFunction);
    engine::Engine::Reset();
    TweenEngine::Registry.clear();
}

}  // namespace
