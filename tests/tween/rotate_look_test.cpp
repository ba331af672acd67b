// Rotate and look tweens: the shorter way, turns by degrees and by full
// turns, speeds, looking at points and transforms, one-axis looks, and the
// smoothed StepRotate and StepLook.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"
#include "tween/Errors.h"

namespace {

using namespace tween::test;
using engine::LogType;
using engine::Quaternion;

// Fixture on quarter-second frames. End angles are compared as rotations, since a tween may hold
// an end such as 370 that reads back as 10.
class RotateLook : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        engine::test::Reset(0.25, 1);
    }
    // 12 frames make 3 s, enough for the tweens of a second or less that use it.
    static void Finish() { engine::test::Step(12); }

    // Same rotation, whatever Euler angles name it.
    static void ExpectRotation(const Vector3& euler, const engine::Transform& t, float degrees = 0.01f) {
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(euler), t.rotation()), degrees)
            << "wanted " << euler.ToString() << ", got " << t.eulerAngles().ToString();
    }
};

// The result is start + delta * t and is not wrapped. A delta beyond 180 either way is corrected
// by one turn: 10 - 350 = -340 becomes 20, which gives 370. Exactly 180 or -180 keeps its sign,
// and 720 loses just one turn, which gives 360.
TEST_F(RotateLook, AngleLerpTakesTheShorterWay) {
    struct Case {
        float start, end, t, expected;
    };
    const Case cases[] = {
        {350, 10, 1, 370}, {10, 350, 1, -10}, {0, 180, 1, 180},     {0, -180, 1, -180},
        {0, 190, 1, -170}, {0, 720, 1, 360},  {350, 10, 0.5f, 360}, {20, 40, 0.25f, 25},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, TweenEngine::AngleLerp(c.start, c.end, c.t))
            << c.start << " -> " << c.end << " at " << c.t;
}

TEST_F(RotateLook, ARotateToTurnsTheShorterWay) {
    auto go = Make("g");
    go->transform()->SetEulerAngles(Vector3(0, 350, 0));
    TweenEngine::StartRotate(
        go, TweenEngine::BuildArgs({"rotation", Vector3(0, 10, 0), "duration", 1.0f, "easing", "linear"}));
    Step(1);
    TweenEngine& t = *Tweens(go)[0];
    // The end is held as 370 and not 10, so plain interpolation from 350 climbs 20 degrees instead
    // of falling 340.
    EXPECT_NEAR(370.0f, t.workVector3[1].y, 1e-3f);
    Step(1);  // applied progress 0.25: 5 degrees on
    EXPECT_NEAR(355.0f, go->transform()->eulerAngles().y, 1e-3f);
    Finish();
    ExpectRotation(Vector3(0, 10, 0), *go->transform());
}

// The duration is the angle over the speed, taken after the end rule. A by-turn counts full turns:
// 0.25 * 360 = 90 degrees, and 90 / 45 = 2 s. An add-turn keeps its full size, so 270 / 45 = 6 s.
TEST_F(RotateLook, SpeedsAndTurnsByDegreesAndByFullTurns) {
    struct Case {
        const char* what;
        void (*entry)(const tween::GameObjectRef&, ArgTablePtr);
        std::vector<Value> args;
        float duration;
        Vector3 end;
    };
    const Case cases[] = {
        // 270 about z the other way round is -90: 2 s at 45 degrees a second.
        {"to, shortened", &TweenEngine::StartRotate, {"rotation", Vector3(0, 0, 270)}, 2.0f, {0, 0, 270}},
        {"add 90 degrees", &TweenEngine::StartRotateAdd, {"amount", Vector3(0, 90, 0)}, 2.0f, {0, 90, 0}},
        {"by a quarter turn", &TweenEngine::StartRotateBy, {"amount", Vector3(0, 0.25f, 0)}, 2.0f, {0, 90, 0}},
        {"add 270 is not shortened", &TweenEngine::StartRotateAdd, {"y", 270.0f}, 6.0f, {0, 270, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TweenEngine::StopAll();
        auto go = Make("g");
        std::vector<Value> args = c.args;
        args.insert(args.end(), {"speed", 45.0f, "easing", "linear"});
        c.entry(go, TweenEngine::BuildArgs(std::span<const Value>(args)));
        Step(1);
        EXPECT_NEAR(c.duration, Tweens(go)[0]->durationSeconds, 1e-4f);
        // The longest case lasts 6 s, more than the 3 s of Finish; 30 frames are 7.5 s.
        engine::test::Step(30);
        ExpectRotation(c.end, *go->transform());
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(RotateLook, RotatingFromShowsTheAnglesAndComesBack) {
    auto go = Make("g");
    go->transform()->SetEulerAngles(Vector3(0, 30, 0));
    // The given angles are the start, shown within the call and held through the two frames of
    // delay. The end is the 30 degrees the object had before.
    TweenEngine::StartRotateFrom(
        go, TweenEngine::BuildArgs({"rotation", Vector3(0, 120, 0), "delay", 0.5f, "duration", 0.5f}));
    ExpectRotation(Vector3(0, 120, 0), *go->transform());
    Step(2);
    ExpectRotation(Vector3(0, 120, 0), *go->transform());
    Finish();
    ExpectRotation(Vector3(0, 30, 0), *go->transform());
}

// An add-turn is applied as changes, so another turn meanwhile stays.
TEST_F(RotateLook, AnAddTurnAddsToOtherTurns) {
    auto go = Make("g");
    TweenEngine::StartRotateAdd(go, TweenEngine::BuildArgs({"amount", Vector3(0, 90, 0), "duration", 0.5f, "space",
                                                            engine::Space::World, "easing", "linear"}));
    Step(2);
    // Frame 2 has applied half of the 90 degrees. These 45 and the remaining 45 bring the sum to
    // 135; a tween that set absolute angles would end at 90.
    go->transform()->Rotate(Vector3(0, 45, 0), engine::Space::World);
    Finish();
    ExpectRotation(Vector3(0, 135, 0), *go->transform());
}

TEST_F(RotateLook, WithARigidBodyTheBodyTurnsTheObject) {
    auto go = Make("body");
    go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    // Shorter than one frame, so the turn has to finish in a single advance.
    TweenEngine::StartRotate(go, TweenEngine::BuildArgs({"rotation", Vector3(0, 60, 0), "duration", 0.1f}));
    Finish();
    ExpectRotation(Vector3(0, 60, 0), *go->transform());
}

TEST_F(RotateLook, StepRotateSmoothsAlongTheShorterWay) {
    auto go = Make("g");
    go->transform()->SetEulerAngles(Vector3(0, 350, 0));
    Step(1);
    TweenEngine::StepRotate(go, Vector3(0, 10, 0), 1.0f);
    const float y = go->transform()->eulerAngles().y;
    // The angle reads above 350 before it wraps and below 10 after, so both sides are accepted.
    EXPECT_TRUE(y > 350.0f || y < 10.0f) << y << ": it must not turn back through 180";
    // Without a rotation it turns towards (0, 0, 0).
    go->transform()->SetEulerAngles(Vector3(0, 40, 0));
    // The key with a capital R is not found. Here that means a target of (0, 0, 0), unlike
    // StepMove, which then stays where it is; read as 80, it would raise y above 40.
    TweenEngine::StepRotate(go, TweenEngine::BuildArgs({"Rotation", Vector3(0, 80, 0)}));
    EXPECT_LT(go->transform()->eulerAngles().y, 40.0f);
}

TEST_F(RotateLook, ALookTurnsToFaceItsTarget) {
    struct Case {
        const char* what;
        std::vector<Value> args;
        Vector3 end;
    };
    // Made once, outside the loop, because the case table holds its transform; the loop destroys
    // only go.
    auto marker = Make("marker", Vector3(0, 0, -5));
    // A target along +x is a yaw of 90 and one along -z a yaw of 180. The third target is also 10
    // up, and faceaxis y drops the pitch this would cause.
    const Case cases[] = {
        {"a point to the right", {"facetarget", Vector3(10, 0, 0)}, {0, 90, 0}},
        {"a transform behind", {"facetarget", tween::TransformRef(marker->transform())}, {0, 180, 0}},
        {"about y only", {"facetarget", Vector3(10, 10, 0), "faceaxis", "y"}, {0, 90, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TweenEngine::StopAll();
        auto go = Make("g");
        // A look has no snap at its end: linear reaches it exactly.
        std::vector<Value> args = c.args;
        args.insert(args.end(), {"duration", 0.5f, "easing", "linear"});
        TweenEngine::StartLook(go, TweenEngine::BuildArgs(std::span<const Value>(args)));
        Finish();
        ExpectRotation(c.end, *go->transform());
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(RotateLook, AnAxisNameInAnotherCaseRestrictsNothing) {
    auto go = Make("g");
    // A full look at (10, 10, 0) pitches up by 45 degrees as well as turning by 90. Ending more
    // than a degree away from the pure yaw shows that the pitch was kept.
    TweenEngine::StartLook(
        go, TweenEngine::BuildArgs({"facetarget", Vector3(10, 10, 0), "faceaxis", "Y", "duration", 0.5f}));
    Finish();
    EXPECT_GT(std::fabs(Quaternion::Angle(Quaternion::Euler(Vector3(0, 90, 0)), go->transform()->rotation())), 1.0f);
}

TEST_F(RotateLook, ALookThroughThreeSixtyEndsAtThreeSeventy) {
    auto go = Make("g");
    go->transform()->SetEulerAngles(Vector3(0, 350, 0));
    const float rad = 10.0f * engine::Mathf::Deg2Rad;
    // Seen from the origin the target lies at a yaw of 10. From 350 the shorter way is 20 degrees
    // on, so the end is held as 370 and 20 / 10 gives 2 s.
    TweenEngine::StartLook(
        go, TweenEngine::BuildArgs({"facetarget", Vector3(std::sin(rad), 0, std::cos(rad)), "speed", 10.0f}));
    Step(1);
    TweenEngine& t = *Tweens(go)[0];
    EXPECT_NEAR(370.0f, t.workVector3[1].y, 1e-2f);
    EXPECT_NEAR(2.0f, t.durationSeconds, 1e-3f);
}

TEST_F(RotateLook, ALookWithoutATargetIsReportedAndLeavesTheObject) {
    engine::test::LogCapture log;
    auto go = Make("g");
    go->transform()->SetEulerAngles(Vector3(0, 30, 0));
    const Quaternion before = go->transform()->rotation();
    // The missing target is logged once, the tween leaves the registry, and no exception reaches
    // the caller.
    TweenEngine::StartLook(go, TweenEngine::BuildArgs({"duration", 0.5f}));
    Step(3);
    EXPECT_EQ(1, log.Count(LogType::Error, "look target"));
    // Compared exactly, because the rotation must stay as it was and not merely come close.
    EXPECT_EQ(before.y, go->transform()->rotation().y);
    EXPECT_TRUE(TweenEngine::Registry.empty());
}

TEST_F(RotateLook, LookingFromFacesAtOnceAndTurnsBack) {
    auto go = Make("g");
    TweenEngine::StartLookFrom(go, TweenEngine::BuildArgs({"facetarget", Vector3(10, 0, 0), "duration", 0.5f}));
    ExpectRotation(Vector3(0, 90, 0), *go->transform());
    // The look angles are worked out within the call, and the tween then runs as a rotate back to
    // the old angles.
    EXPECT_EQ("rotate", TweenEngine::Registry[0]->Find("kind")->As<std::string>());
    Finish();
    ExpectRotation(Vector3(0, 0, 0), *go->transform());
    // The from form needs its target at once, so a missing one throws here, where StartLook only
    // logs.
    EXPECT_THROW(TweenEngine::StartLookFrom(go, TweenEngine::BuildArgs({"duration", 0.5f})), tween::NullReferenceError);
}

TEST_F(RotateLook, StepLookFollowsAMovingTarget) {
    auto go = Make("g");
    auto marker = Make("marker", Vector3(10, 0, 0));
    auto args = TweenEngine::BuildArgs({"facetarget", tween::TransformRef(marker->transform()), "facetime", 2.0f});
    Step(1);
    // No frame runs inside the loop, so each call smooths over the same frame time. Smoothing only
    // approaches its target, hence the half-degree tolerance.
    for (int i = 0; i < 20; ++i) TweenEngine::StepLook(go, args);
    ExpectRotation(Vector3(0, 90, 0), *go->transform(), 0.5f);
    // The same args are used again: StepLook reads a transform target at each call, whereas
    // StartMove takes its position once.
    marker->transform()->SetPosition(Vector3(0, 0, -10));
    for (int i = 0; i < 40; ++i) TweenEngine::StepLook(go, args);
    ExpectRotation(Vector3(0, 180, 0), *go->transform(), 0.5f);

    engine::test::LogCapture log;
    TweenEngine::StepLook(go, TweenEngine::BuildArgs({"duration", 1.0f}));
    EXPECT_EQ(1, log.Count(LogType::Error, "look target"));
}

// A move whose table holds a look target keeps turning towards it.
TEST_F(RotateLook, AMoveKeepsFacingItsLookTarget) {
    auto go = Make("g");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(0, 0, 10), "duration", 2.0f, "facetarget",
                                                       Vector3(100, 0, 0), "facetime", 0.5f}));
    // After 8 frames the 2 s move has applied 7 * 0.25 / 2 = 0.875 and is still running. The
    // target is far out on x, so facing it puts forward close to +x although the object travels
    // along z.
    Step(8);
    const Vector3 forward = go->transform()->forward();
    EXPECT_GT(forward.x, 0.9f) << forward.ToString();
}

}  // namespace
