// The run cycle, stepped frame by frame on the deterministic driver: the
// order and timing of callbacks, the finish, loops, delays, real-time
// stepping, physics stepping, and what ends a tween early.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Physics.h"

namespace {

using namespace tween::test;
using engine::LogType;

// Frames of a quarter second, so that times and progress are exact.
class RunCycle : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        engine::test::Reset(0.25, 1);
    }

    // A linear move from the origin to (4, 0, 0) over one second, reporting
    // to a Receiver on the object.
    engine::Handle<engine::GameObject> Mover(std::initializer_list<Value> extra = {}) {
        auto go = Make("mover");
        go->AddComponent<Receiver>();
        std::vector<Value> args = {"position", Vector3(4, 0, 0), "duration", 1.0f,      "easing", "linear",
                                   "onbegin",  "Began",          "onstep",   "Stepped", "onend",  "Ended"};
        args.insert(args.end(), extra.begin(), extra.end());
        TweenEngine::StartMove(go, TweenEngine::BuildArgs(std::span<const Value>(args)));
        return go;
    }
};

TEST_F(RunCycle, AMoveStepsFrameByFrameWithItsCallbacks) {
    auto go = Mover({"onendargs", 42.0f});
    Step(6);
    struct Expected {
        const char* message;
        int frame;
        float x;
    };
    // Each step applies the progress of the step before; the finish lands on
    // the end and reports after the tween has asked to be disposed.
    const Expected expected[] = {{"Began", 1, 0},   {"Stepped", 1, 0}, {"Stepped", 2, 1},
                                 {"Stepped", 3, 2}, {"Stepped", 4, 3}, {"Ended", 5, 4}};
    ASSERT_EQ(std::size(expected), Log().size()) << testing::PrintToString(Messages());
    for (std::size_t i = 0; i < Log().size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].message, Log()[i].message);
        EXPECT_EQ(expected[i].frame, Log()[i].frame);
        EXPECT_EQ(expected[i].x, Log()[i].position.x);
    }
    EXPECT_EQ(42.0f, Log().back().param.As<float>());
    EXPECT_TRUE(Log()[1].param.IsNull());
    EXPECT_TRUE(TweenEngine::Registry.empty());
    EXPECT_TRUE(Tweens(go).empty());
    ExpectExact(Vector3(4, 0, 0), go->transform()->position());
}

// A table's keys may change while its tween runs: a step callback added
// later is heard from the next step on and stops when it is removed, and a
// change to another tween's table leaves this one as it is.
TEST_F(RunCycle, AStepCallbackAddedOrRemovedMidRunIsHeardFromTheNextStep) {
    auto go = Make("m");
    go->AddComponent<Receiver>();
    auto other = Make("o");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(10, 0, 0), "duration", 10.0f}));
    TweenEngine::StartMove(other, TweenEngine::BuildArgs({"position", Vector3(0, 10, 0), "duration", 10.0f}));
    Step(3);
    EXPECT_EQ(0, CountOf("Stepped"));
    TweenEngine& t = *Tweens(go).at(0);
    t.argTable->Set("onstep", "Stepped");
    Step(2);
    EXPECT_EQ(2, CountOf("Stepped"));
    t.argTable->Remove("onstep");
    Step(2);
    EXPECT_EQ(2, CountOf("Stepped"));
    Tweens(other).at(0)->argTable->Set("onend", "Ended");
    Step(2);
    EXPECT_EQ(2, CountOf("Stepped"));
    t.argTable->Set("onstep", "Stepped");
    Step(1);
    EXPECT_EQ(3, CountOf("Stepped"));
}

TEST_F(RunCycle, TheCompleteCallbackComesAfterTheTableLeft) {
    auto go = Make("g");
    std::vector<int> registrySizes;
    tween::TweenCallback onEnd([&](TweenEngine& t, const Value&) {
        registrySizes.push_back(int(TweenEngine::Registry.size()));
        EXPECT_FALSE(t.running);
    });
    TweenEngine::StartMove(go,
                           TweenEngine::BuildArgs({"position", Vector3(1, 0, 0), "duration", 0.5f, "onend", onEnd}));
    Step(4);
    EXPECT_EQ(std::vector<int>{0}, registrySizes);
}

// A run with no time to take ends on its end value, whatever the frame's
// time step: also with zero or negative durations and a stopped clock.
TEST_F(RunCycle, ARunWithoutDurationEndsOnItsEndValue) {
    struct Case {
        float duration;
        float timeScale;
    };
    for (const Case c : {Case{0.0f, 1.0f}, Case{0.0f, 0.0f}, Case{-1.0f, 1.0f}, Case{-1.0f, 0.0f}}) {
        SCOPED_TRACE("duration " + std::to_string(c.duration) + ", time scale " + std::to_string(c.timeScale));
        engine::test::Reset(0.25, 1);
        engine::Time::SetTimeScale(c.timeScale);
        auto go = Make("g", Vector3(1, 1, 1));
        TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(5, 6, 7), "duration", c.duration}));
        Step(3);
        ExpectExact(Vector3(5, 6, 7), go->transform()->position());
        EXPECT_TRUE(TweenEngine::Registry.empty());
        EXPECT_TRUE(Tweens(go).empty());
    }
}

TEST_F(RunCycle, RestartLoopsJumpBackAndBackAndForthLoopsTurn) {
    struct Case {
        const char* loop;
        std::vector<float> xAfterFrame;
    };
    const Case cases[] = {
        {"restart", {0, 1, 0, 0, 1, 0, 0}},
        {"backandforth", {0, 1, 2, 2, 1, 0, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop);
        engine::test::Reset(0.25, 1);
        auto go = Make("g");
        TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(2, 0, 0), "duration", 0.5f, "easing",
                                                           "linear", "loop", c.loop}));
        std::vector<float> xs;
        for (std::size_t i = 0; i < c.xAfterFrame.size(); ++i) {
            Step();
            xs.push_back(go->transform()->position().x);
        }
        EXPECT_EQ(c.xAfterFrame, xs);
        EXPECT_EQ(1, TweenEngine::CountAll()) << "a looping tween is never disposed by the cycle";
    }
}

TEST_F(RunCycle, EveryLoopTurnSendsItsOwnCallbacks) {
    auto go = Mover({"loop", tween::LoopKind::Restart});
    Step(11);
    // Turn one begins in frame 1 and ends in frame 5, where turn two begins.
    EXPECT_EQ(3, CountOf("Began"));
    EXPECT_EQ(2, CountOf("Ended"));
    std::vector<std::string> around;
    for (const Heard& h : Log())
        if (h.frame == 5) around.push_back(h.message);
    EXPECT_EQ((std::vector<std::string>{"Began", "Ended"}), around);
}

TEST_F(RunCycle, ADelayHoldsTheRunBack) {
    auto go = Mover({"delay", 0.5f});
    Step(2);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(Tweens(go)[0]->running);
    Step(1);
    ASSERT_EQ(1u, Log().size());
    EXPECT_EQ("Began", Log()[0].message);
    EXPECT_EQ(3, Log()[0].frame);
    Step(10);
    EXPECT_EQ(1, CountOf("Ended"));
    ExpectExact(Vector3(4, 0, 0), go->transform()->position());
}

// Real-time stepping ignores the time scale, and its first step counts the
// real time since the tween was made.
TEST_F(RunCycle, RealTimeSteppingIgnoresTheTimeScale) {
    engine::Time::SetTimeScale(0.5f);
    auto scaled = Make("scaled"), real = Make("real");
    TweenEngine::StartMove(scaled, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "easing", "linear"}));
    TweenEngine::StartMove(
        real, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "easing", "linear", "realtime", true}));
    Step(3);
    EXPECT_EQ(1.0f, scaled->transform()->position().x);  // two steps of 0.125 s
    EXPECT_EQ(2.0f, real->transform()->position().x);    // two steps of 0.25 s
}

TEST_F(RunCycle, AnObjectWithARigidBodyStepsInThePhysicsStep) {
    auto go = Make("body");
    go->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(0, 2, 0), "duration", 0.1f}));
    TweenEngine& t = *Tweens(go)[0];
    EXPECT_TRUE(t.usePhysics);
    Step(1);
    EXPECT_TRUE(t.running);
    EXPECT_EQ(0.0f, t.progress) << "no frame step for a physics tween";
    Step(1);  // a quarter second holds twelve physics steps of 0.02 s
    ExpectExact(Vector3(0, 2, 0), go->transform()->position());
    EXPECT_TRUE(TweenEngine::Registry.empty());
}

// A callback value that is no callback at all ends its tween, and its
// table leaves the registry with it.
TEST_F(RunCycle, ACallbackThatIsNoCallbackEndsItsTween) {
    engine::test::LogCapture log;
    auto go = Make("g");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "onstep", 5.0f}));
    Step();
    EXPECT_GE(log.Count(LogType::Error), 1);
    EXPECT_TRUE(TweenEngine::Registry.empty());
    EXPECT_TRUE(Tweens(go).empty()) << "destroyed at the end of the frame";
    const float x = go->transform()->position().x;
    Step(3);
    EXPECT_EQ(x, go->transform()->position().x);
}

// A callback whose call fails (it throws, or its receiver is gone) is
// reported at every call, and the tween still runs to its end.
TEST_F(RunCycle, AFailingCallbackLeavesItsTweenRunning) {
    struct Case {
        const char* what;
        const char* key;
        Value callback;
        bool nullReceiver;
    };
    tween::TweenCallback throws([](TweenEngine&, const Value&) { throw std::runtime_error("no"); });
    const Case cases[] = {
        {"an update callback that throws", "onstep", throws, false},
        {"a start callback that throws", "onbegin", throws, false},
        {"an update receiver that is gone", "onstep", "Stepped", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::test::Reset(0.25, 1);
        engine::test::LogCapture log;
        auto go = Make("g");
        std::vector<Value> args = {"position", Vector3(4, 0, 0), c.key, c.callback};
        if (c.nullReceiver) {
            auto gone = Make("gone");
            args.insert(args.end(), {std::string(c.key) + "target", tween::GameObjectRef(gone)});
            engine::Object::DestroyImmediate(gone);
        }
        TweenEngine::StartMove(go, TweenEngine::BuildArgs(std::span<const Value>(args)));
        Step();
        EXPECT_GE(log.Count(LogType::Error), 1);
        ASSERT_EQ(1u, Tweens(go).size());
        EXPECT_TRUE(Tweens(go)[0]->running);
        Step(6);
        ExpectExact(Vector3(4, 0, 0), go->transform()->position());
        EXPECT_TRUE(TweenEngine::Registry.empty());
        EXPECT_TRUE(Tweens(go).empty());
    }
}

TEST_F(RunCycle, CallbacksGoToTheirReceiverWithTheirParameter) {
    auto go = Make("g");
    auto listener = Make("listener");
    listener->AddComponent<Receiver>();
    TweenEngine::StartMove(
        go, TweenEngine::BuildArgs({"position", Vector3(1, 0, 0), "duration", 0.25f, "onend", "Ended", "onendtarget",
                                    tween::GameObjectRef(listener), "onendargs", "done"}));
    Step(3);
    ASSERT_EQ(1u, Log().size());
    EXPECT_EQ("done", Log()[0].param.As<std::string>());
    EXPECT_EQ(0.0f, Log()[0].position.x) << "heard by the listener, which stays where it is";
}

TEST_F(RunCycle, ChildCopiesSendNoCallbacks) {
    auto go = Make("g");
    go->AddComponent<Receiver>();
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(1, 0, 0), "duration", 0.25f, "onbegin",
                                                       "Began", "onend", "Ended", "childcopy", true}));
    Step(4);
    EXPECT_TRUE(Log().empty());
    ExpectExact(Vector3(1, 0, 0), go->transform()->position());
}

TEST_F(RunCycle, AnUnknownKindReportsOnceAndEnds) {
    engine::test::LogCapture log;
    auto go = Make("g");
    auto args = TweenEngine::BuildArgs({"kind", "wobble", "variant", "to"});
    TweenEngine::Launch(go, args);
    Step(3);
    EXPECT_EQ(1, log.Count(LogType::Error, "wobble"));
    EXPECT_TRUE(TweenEngine::Registry.empty());
}

}  // namespace
