// Move and scale tweens: the end rules of to, by, add and from, speeds,
// local positions, the exact end, and the smoothed Step operations.
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/scene/Physics.h"

namespace {

using namespace tween::test;

// Tests drive time by hand. Start calls register a tween that runs as frames are stepped, From
// calls also place the object at once, and Step calls change it straight away. A tween's first
// frame applies progress 0, so a 0.5 s tween applies 0, 0.5 and 1 in frames 1 to 3.
class MoveScale : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        // Reset comes after the base set-up, so the quarter-second frame is in force when the test
        // body starts.
        engine::test::Reset(0.25, 1);
    }
    // Runs a tween to its end.
    static void Finish() { engine::test::Step(12); }
};

// A point beats single axes, axes not given keep the start value, and by and add put their amount
// on top of (1, 2, 3): x 2 gives 1 + 2 = 3.
TEST_F(MoveScale, MoveEndRules) {
    auto marker = Make("marker", Vector3(7, 8, 9));
    // The marker's transform again, but held as a component handle. Its type differs from a
    // transform reference, so the move finds no target in it and ends at its start.
    engine::Handle<engine::Component> markerAsComponent(marker->transform());
    struct Case {
        const char* what;
        void (*entry)(const tween::GameObjectRef&, ArgTablePtr);
        std::vector<Value> args;
        Vector3 end;
    };
    const Case cases[] = {
        {"to a point", &TweenEngine::StartMove, {"position", Vector3(4, 5, 6)}, {4, 5, 6}},
        {"to a transform", &TweenEngine::StartMove, {"position", tween::TransformRef(marker->transform())}, {7, 8, 9}},
        {"to z only", &TweenEngine::StartMove, {"z", 5.0f}, {1, 2, 5}},
        {"position wins over axes", &TweenEngine::StartMove, {"position", Vector3(0, 0, 0), "x", 9.0f}, {0, 0, 0}},
        {"a value of another type stays", &TweenEngine::StartMove, {"position", markerAsComponent}, {1, 2, 3}},
        {"by x only", &TweenEngine::StartMoveBy, {"x", 2.0f, "space", engine::Space::World}, {3, 2, 3}},
        {"by an amount", &TweenEngine::StartMoveBy, {"amount", Vector3(1, 1, 1)}, {2, 3, 4}},
        {"add is by", &TweenEngine::StartMoveAdd, {"amount", Vector3(1, 1, 1), "y", 50.0f}, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one fixture, so tweens of the case before must not run on into this one.
        TweenEngine::StopAll();
        auto go = Make("g", Vector3(1, 2, 3));
        // Linear: a by-move ends where its steps add up to, with no snap.
        std::vector<Value> args = c.args;
        // Keys and values alternate in one flat list, so the shared options can simply follow the
        // case's own pairs.
        args.insert(args.end(), {"duration", 0.5f, "easing", "linear"});
        c.entry(go, TweenEngine::BuildArgs(std::span<const Value>(args)));
        // 12 frames of 0.25 s are 3 s, well past the 0.5 s of the tween.
        Finish();
        ExpectNear(c.end, go->transform()->position(), 1e-5f);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(MoveScale, ATransformTargetIsTakenAtTheCall) {
    auto marker = Make("marker", Vector3(3, 0, 0));
    auto go = Make("g");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", tween::TransformRef(marker->transform()), "delay",
                                                       0.5f, "duration", 0.5f}));
    // The table is read before a frame runs, which proves that the call itself swaps the transform
    // for its position.
    const auto& table = *TweenEngine::Registry[0];
    EXPECT_TRUE(table.Find("position")->Is<Vector3>());
    EXPECT_TRUE(table.Has("rotation"));
    EXPECT_TRUE(table.Has("scale"));
    // Still inside the delay: a target read when the motion begins would be (0, 9, 0).
    marker->transform()->SetPosition(Vector3(0, 9, 0));
    Finish();
    ExpectExact(Vector3(3, 0, 0), go->transform()->position());
}

// Overshooting easings carry a move past its end, and the last step puts it
// exactly on the end; a by-move adds up its steps instead.
TEST_F(MoveScale, AMoveToEndsExactlyOnItsEnd) {
    auto go = Make("g");
    TweenEngine::StartMove(
        go, TweenEngine::BuildArgs({"position", Vector3(0.1f, 0.7f, 1.3f), "duration", 1.0f, "easing", "expoout"}));
    // Frame 4 applies progress 0.75, so x is still short of 0.1.
    Step(4);
    EXPECT_LT(go->transform()->position().x, 0.1f);
    Finish();
    ExpectExact(Vector3(0.1f, 0.7f, 1.3f), go->transform()->position());
}

TEST_F(MoveScale, MovingFromAPointShowsItDuringTheDelay) {
    auto go = Make("g", Vector3(1, 1, 1));
    TweenEngine::StartMoveFrom(go,
                               TweenEngine::BuildArgs({"position", Vector3(5, 5, 5), "delay", 0.5f, "duration", 0.5f}));
    ExpectExact(Vector3(5, 5, 5), go->transform()->position());
    // Two frames cover the whole 0.5 s delay; the object must not fall back to (1, 1, 1)
    // meanwhile.
    Step(2);
    ExpectExact(Vector3(5, 5, 5), go->transform()->position());
    Finish();
    ExpectExact(Vector3(1, 1, 1), go->transform()->position());
}

TEST_F(MoveScale, LocalMovesWorkInTheParentsSpace) {
    auto parent = Make("parent", Vector3(10, 0, 0));
    auto child = Make("child");
    child->transform()->SetParent(parent->transform(), false);
    // The parent's offset of 10 on x tells the spaces apart: taken as a world point, the same
    // target would end at (0, 2, 0).
    TweenEngine::StartMove(child,
                           TweenEngine::BuildArgs({"position", Vector3(0, 2, 0), "local", true, "duration", 0.5f}));
    Finish();
    ExpectExact(Vector3(0, 2, 0), child->transform()->localPosition());
    ExpectExact(Vector3(10, 2, 0), child->transform()->position());
}

TEST_F(MoveScale, ASpeedSetsTheDuration) {
    struct Case {
        const char* what;
        Vector3 to;
        float duration;
    };
    for (const Case& c : {Case{"3-4-5 at 5 per second", {3, 4, 0}, 1.0f}, Case{"no way to go", {0, 0, 0}, 0.0f}}) {
        SCOPED_TRACE(c.what);
        TweenEngine::StopAll();
        auto go = Make("g");
        // The distance over the speed gives the duration: sqrt(9 + 16) = 5 units at 5 per second
        // is 1 s, and no distance gives 0 s.
        TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", c.to, "speed", 5.0f}));
        Step(1);
        EXPECT_EQ(c.duration, Tweens(go)[0]->durationSeconds);
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(MoveScale, AByMoveInOwnAxesFollowsTheObjectsTurn) {
    auto go = Make("g");
    go->transform()->SetEulerAngles(Vector3(0, 90, 0));  // own x points along world -z
    // Without a space key the amount is taken in the object's own axes, so 2 along own x becomes
    // -2 on world z.
    TweenEngine::StartMoveBy(
        go, TweenEngine::BuildArgs({"amount", Vector3(2, 0, 0), "duration", 0.5f, "easing", "linear"}));
    Finish();
    ExpectNear(Vector3(0, 0, -2), go->transform()->position(), 1e-5f);
}

TEST_F(MoveScale, WithARigidBodyTheBodyCarriesTheObject) {
    auto go = Make("body");
    go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    // 0.1 s is shorter than one frame, so progress runs past the end in a single advance and must
    // still land exactly.
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(2, 0, 0), "duration", 0.1f}));
    Finish();
    ExpectExact(Vector3(2, 0, 0), go->transform()->position());
    TweenEngine::StepMove(go, TweenEngine::BuildArgs({"position", Vector3(0, 0, 0)}));
    EXPECT_LT(go->transform()->position().x, 2.0f);
}

// One smoothed step from the current value, starting at rest: over a
// quarter-second frame and 0.05 s smoothing, most of the way.
TEST_F(MoveScale, StepOperationsSmoothOneFrameTowardsTheTarget) {
    auto go = Make("g");
    engine::test::Step();
    // Read after a frame has run, so the formula and the Step calls use the same frame time.
    const float dt = engine::Time::deltaTime();
    // A critically damped spring step with the exponential replaced by a cubic in x. From 0 to 10
    // with smoothing 0.05: omega = 40, x = 10, k = 1 / (1 + 10 + 48 + 235) = 1/294, so the result
    // is 10 - 10 * 11 / 294, about 9.626.
    auto expectStep = [&](float from, float to, float smoothing) {
        const float omega = 2.0f / smoothing, x = omega * dt;
        const float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        return to + (from - to) * (1.0f + x) * k;
    };
    TweenEngine::StepMove(go, Vector3(10, 0, 0), 1.0f);
    EXPECT_NEAR(expectStep(0, 10, 0.05f), go->transform()->position().x, 1e-4f);

    // Keys are read as written: a key in another case is not found.
    auto shouted = TweenEngine::BuildArgs({"Position", Vector3(0, 0, 0), "duration", 2});
    // With no target found the object stays at about 9.626; had the key been accepted, it would
    // have gone towards 0.
    TweenEngine::StepMove(go, shouted);
    EXPECT_NEAR(expectStep(0, 10, 0.05f), go->transform()->position().x, 1e-4f);
    EXPECT_TRUE(shouted->Find("duration")->Is<float>()) << "the caller's numbers are normalised";

    // Here omega = 10 and x = 2.5, so y goes from 1 to 3 - 2 * 3.5 / 10.172, about 2.312.
    TweenEngine::StepScale(go, Vector3(3, 3, 3), 4.0f);  // smoothing 0.2 s
    EXPECT_NEAR(expectStep(1, 3, 0.2f), go->transform()->localScale().y, 1e-4f);
    EXPECT_LT(go->transform()->localScale().y, 3.0f);
}

// By multiplies and add adds: from (1, 0.5, 3), an amount of 2 gives (2, 1, 6) or (3, 2.5, 5). An
// axis left out of a by counts as factor 1.
TEST_F(MoveScale, ScaleEndRules) {
    struct Case {
        const char* what;
        void (*entry)(const tween::GameObjectRef&, ArgTablePtr);
        std::vector<Value> args;
        Vector3 end;
    };
    const Case cases[] = {
        {"to", &TweenEngine::StartScale, {"scale", Vector3(2, 2, 2)}, {2, 2, 2}},
        {"to y only", &TweenEngine::StartScale, {"y", 4.0f}, {1, 4, 3}},
        {"by an amount", &TweenEngine::StartScaleBy, {"amount", Vector3(2, 2, 2)}, {2, 1, 6}},
        {"by x only", &TweenEngine::StartScaleBy, {"x", 3.0f}, {3, 0.5f, 3}},
        {"add an amount", &TweenEngine::StartScaleAdd, {"amount", Vector3(2, 2, 2), "x", 9.0f}, {3, 2.5f, 5}},
        {"add nothing", &TweenEngine::StartScaleAdd, {}, {1, 0.5f, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TweenEngine::StopAll();
        auto go = Make("g");
        // Three different values, so a result on the wrong axis shows up.
        go->transform()->SetLocalScale(Vector3(1, 0.5f, 3));
        std::vector<Value> args = c.args;
        args.insert(args.end(), {"duration", 0.5f});
        c.entry(go, TweenEngine::BuildArgs(std::span<const Value>(args)));
        Finish();
        ExpectExact(c.end, go->transform()->localScale());
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(MoveScale, ScalingFromTakesTheTransformsScaleAndComesBack) {
    auto model = Make("model");
    model->transform()->SetLocalScale(Vector3(4, 4, 4));
    auto go = Make("g");
    // The transform supplies its scale as the start value; the end is the scale the object had at
    // the call.
    TweenEngine::StartScaleFrom(
        go, TweenEngine::BuildArgs({"scale", tween::TransformRef(model->transform()), "duration", 0.5f}));
    ExpectExact(Vector3(4, 4, 4), go->transform()->localScale());
    Finish();
    ExpectExact(Vector3(1, 1, 1), go->transform()->localScale());
}

}  // namespace
