// Shake and punch tweens: the bounds of their offsets on every step, the
// exact restoration at the end, and how they meet other motion.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"

namespace {

using namespace tween::test;
using engine::Quaternion;

class ShakePunch : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        engine::test::Reset(0.05, 7);
    }
};

// Every step's offset lies within the amount times the part of the run
// still to come; after the run the object stands exactly where it started.
TEST_F(ShakePunch, ShakeOffsetsShrinkWithTheRunAndEndOnTheStart) {
    // Pairs a start entry with a reader of the property it moves, so one loop checks both. The
    // lambdas capture nothing and therefore convert to plain function pointers.
    struct Case {
        const char* variant;
        void (*entry)(const tween::GameObjectRef&, ArgTablePtr);
        Vector3 (*read)(const engine::Transform&);
    };
    const Case cases[] = {
        {"position", &TweenEngine::StartShakePosition, [](const engine::Transform& t) { return t.position(); }},
        {"scale", &TweenEngine::StartShakeScale, [](const engine::Transform& t) { return t.localScale(); }},
    };
    // The zero on y shows that an axis without amount stays exactly still while x and z move.
    const Vector3 amount(2, 0, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        engine::test::Reset(0.05, 7);
        auto go = Make("g", Vector3(1, 2, 3));
        go->transform()->SetLocalScale(Vector3(1.5f, 1.5f, 1.5f));
        const Vector3 start = c.read(*go->transform());
        c.entry(go, TweenEngine::BuildArgs({"amount", amount, "duration", 1.0f}));
        // The loop below runs only while the tween is running, so the run must have begun before
        // it.
        Step(1);
        auto t = Tweens(go)[0];  // a handle: the component goes when the run ends
        bool moved = false;
        while (t && t->running) {
            // Read before the step, because a step applies the progress stored by the one before.
            // At progress 0.25 the coming offset may reach 0.75 * 2 = 1.5 on x and 0.75 * 4 = 3 on
            // z.
            const float leftBefore = 1.0f - t->progress;  // the range of the coming step
            Step(1);
            // This step may have finished the run; the bound applies only to steps within it.
            if (!t || !t->running) break;
            const Vector3 offset = c.read(*go->transform()) - start;
            EXPECT_LE(std::fabs(offset.x), leftBefore * amount.x + 1e-5f);
            EXPECT_EQ(0.0f, offset.y);
            EXPECT_LE(std::fabs(offset.z), leftBefore * amount.z + 1e-5f);
            // An offset of zero also satisfies the bounds, so this keeps a shake that does nothing
            // from passing.
            moved = moved || offset.x != 0.0f;
        }
        EXPECT_TRUE(moved);
        ExpectExact(start, c.read(*go->transform()));
    }
}

TEST_F(ShakePunch, ShakeRotationEndsOnTheStartRotation) {
    auto go = Make("g");
    go->transform()->SetEulerAngles(Vector3(10, 20, 30));
    // Rebuilt from the reported Euler angles, a conversion that can round, so the end is compared
    // by angle and not exactly.
    const Quaternion start = Quaternion::Euler(go->transform()->eulerAngles());
    TweenEngine::StartShakeRotation(go, TweenEngine::BuildArgs({"amount", Vector3(0, 30, 0), "duration", 0.5f}));
    Step(5);
    EXPECT_GT(Quaternion::Angle(start, go->transform()->rotation()), 0.0f);
    Step(20);
    EXPECT_LT(Quaternion::Angle(start, go->transform()->rotation()), 1e-3f);
}

TEST_F(ShakePunch, AShakeHoldsItsObjectAgainstOtherMotion) {
    auto go = Make("g", Vector3(1, 1, 1));
    // Only y shakes, so x can be compared exactly once the object has been moved to 50 and put
    // back.
    TweenEngine::StartShakePosition(go, TweenEngine::BuildArgs({"y", 0.5f, "duration", 0.5f}));
    Step(3);
    go->transform()->SetPosition(Vector3(50, 50, 50));
    Step(1);
    EXPECT_EQ(1.0f, go->transform()->position().x) << "put back on its start before every step";
    Step(20);
    ExpectExact(Vector3(1, 1, 1), go->transform()->position());
}

TEST_F(ShakePunch, AShakeWithoutAmountHoldsStill) {
    auto go = Make("g", Vector3(1, 1, 1));
    TweenEngine::StartShakePosition(go, TweenEngine::BuildArgs({"duration", 0.3f}));
    // Ten frames make 0.5 s, which covers the run of 0.3 s and some frames after it.
    for (int i = 0; i < 10; ++i) {
        Step(1);
        ExpectExact(Vector3(1, 1, 1), go->transform()->position());
    }
}

TEST_F(ShakePunch, PunchCurveValues) {
    struct Case {
        float amplitude, t, expected, tolerance;
    };
    // The curve crosses zero at 0.15 and 0.3 and halves in size from 0.1 to 0.2, with the sign
    // turned. At 0.999 it still stands at 0.00086, yet both ends must be exactly 0, hence their
    // zero tolerance.
    const Case cases[] = {
        {1, 0.05f, 0.6123725f, 1e-7f},
        {1, 0.1f, 0.4330127f, 1e-7f},
        {1, 0.2f, -0.2165064f, 1e-7f},
        {2, 0.05f, 1.2247449f, 1e-7f},
        {1, 0.999f, 0.00086f, 1e-5f},
        {3, 0.0f, 0.0f, 0},
        {3, 1.0f, 0.0f, 0},
        {1, 0.15f, 0.0f, 1e-6f},
        {1, 0.3f, 0.0f, 1e-6f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.expected, TweenEngine::PunchCurve(c.amplitude, c.t), c.tolerance) << c.amplitude << ", " << c.t;
    float top = 0;
    // Samples the inside of the run in thousandths; the highest point found bounds the swing in
    // the punch test below.
    for (int i = 1; i < 1000; ++i) top = std::max(top, TweenEngine::PunchCurve(1, float(i) / 1000.0f));
    EXPECT_NEAR(0.6275f, top, 1e-3f);
}

// A punch swings within its amount and ends on the start; a negative amount
// mirrors a positive one, and the easing asked for has no effect.
TEST_F(ShakePunch, PunchesSwingBackToTheStart) {
    struct Case {
        const char* variant;
        void (*entry)(const tween::GameObjectRef&, ArgTablePtr);
        Vector3 (*read)(const engine::Transform&);
    };
    const Case cases[] = {
        {"position", &TweenEngine::StartPunchPosition, [](const engine::Transform& t) { return t.position(); }},
        {"scale", &TweenEngine::StartPunchScale, [](const engine::Transform& t) { return t.localScale(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        engine::test::Reset(0.05, 7);
        auto go = Make("g", Vector3(2, 2, 2));
        go->transform()->SetLocalScale(Vector3(2, 2, 2));
        c.entry(go, TweenEngine::BuildArgs({"amount", Vector3(0, -1, 0), "duration", 1.0f, "easing", "linear"}));
        // The table already holds None before the first frame, so the start entry itself replaces
        // the easing. Index 0 is this tween, as the case before left the registry empty.
        EXPECT_EQ(tween::EasingKind::None, TweenEngine::Registry[0]->Find("easing")->As<tween::EasingKind>());
        Step(2);  // applied progress 0.05
        EXPECT_NEAR(2.0f - 0.6123725f, c.read(*go->transform()).y, 1e-5f);
        float lowest = 2.0f;
        for (int i = 0; i < 30; ++i) {
            Step(1);
            lowest = std::min(lowest, c.read(*go->transform()).y);
            EXPECT_EQ(2.0f, c.read(*go->transform()).x);
        }
        // The curve's top of about 0.6275 puts the deepest possible point near 1.3725, just above
        // this limit of 1.37.
        EXPECT_GT(lowest, 2.0f - 0.63f);
        Step(5);
        EXPECT_NEAR(2.0f, c.read(*go->transform()).y, 1e-6f);
        EXPECT_TRUE(TweenEngine::Registry.empty());
    }
}

TEST_F(ShakePunch, APositionPunchAddsToOtherMotion) {
    auto go = Make("g");
    TweenEngine::StartPunchPosition(
        go, TweenEngine::BuildArgs({"amount", Vector3(1, 0, 0), "duration", 0.5f, "space", engine::Space::World}));
    Step(4);
    // Moves the object during the punch, across its axis. Unlike a shake, the punch must keep this
    // motion, so y ends on 3 while x returns to 0.
    go->transform()->Translate(Vector3(0, 3, 0), engine::Space::World);
    Step(20);
    ExpectNear(Vector3(0, 3, 0), go->transform()->position(), 1e-5f);
}

TEST_F(ShakePunch, ARotationPunchEndsOnItsStart) {
    auto go = Make("g");
    go->transform()->SetEulerAngles(Vector3(0, 45, 0));
    const Quaternion start = go->transform()->rotation();
    TweenEngine::StartPunchRotation(go, TweenEngine::BuildArgs({"y", 30.0f, "duration", 0.5f}));
    // Three frames apply 0.1 s of 0.5 s, progress 0.2, where the curve gives -0.2165. Times 30
    // that is a turn of about 6.5, well above the limit of 1.
    Step(3);
    EXPECT_GT(Quaternion::Angle(start, go->transform()->rotation()), 1.0f);
    Step(20);
    EXPECT_LT(Quaternion::Angle(start, go->transform()->rotation()), 1e-3f);
}

}  // namespace
