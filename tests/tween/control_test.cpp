// Conflicts between tweens of one object, and the stop, pause, resume and
// count operations.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TweenTestSupport.h"
#include "tween/Errors.h"

namespace {

using namespace tween::test;

class Control : public TweenTest {
protected:
    void SetUp() override {
        TweenTest::SetUp();
        engine::test::Reset(0.25, 1);
    }
};

// --- conflicts ------------------------------------------------------------------

TEST_F(Control, AnIdenticalTweenDropsItselfAndADifferentOneReplaces) {
    struct Case {
        const char* what;
        Value secondDuration;
        bool secondSurvives;
    };
    for (const Case& c : {Case{"equal options", 2.0f, false}, Case{"another duration", 3.0f, true}}) {
        SCOPED_TRACE(c.what);
        // SetUp runs once per test, not once per case, so the loop resets the engine itself;
        // otherwise the tween of the first case would still run in the second.
        engine::test::Reset(0.25, 1);
        auto go = Make("g");
        TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "duration", 2.0f}));
        // The first tween has to be running before the second starts, because a tween that is
        // still waiting is no conflict.
        Step();
        auto first = Tweens(go)[0];
        TweenEngine::StartMove(go,
                               TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "duration", c.secondDuration}));
        Step();
        auto left = Tweens(go);
        ASSERT_EQ(1u, left.size());
        // One tween is left in both cases, so the count cannot tell dropping from replacing.
        // Comparing with the component kept in first does.
        EXPECT_EQ(c.secondSurvives, left[0] != first);
        ASSERT_EQ(1u, TweenEngine::Registry.size());
        // The table left in the registry must belong to the surviving component, which shows that
        // the loser took its own table with it.
        EXPECT_EQ(left[0]->argTable, TweenEngine::Registry[0]);
    }
}

// A tween stopped and started again with the same options in one frame runs
// to its end: the stopped one, destroyed only at the frame's end, is no
// conflict for it.
TEST_F(Control, ATweenStoppedInTheFrameDoesNotMakeItsTwinDropItself) {
    auto go = Make("g");
    // Builds a fresh table on each call, so the two starts share equal values but no table.
    const auto args = [] { return TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "duration", 2.0f}); };
    TweenEngine::StartMove(go, args());
    Step();
    TweenEngine::StopByType(go, "move");
    TweenEngine::StartMove(go, args());
    // The 3 s are 12 frames, against 8 for the duration of 2 s, which leaves room for the start
    // and for the end of the run.
    engine::test::StepFor(3.0);
    EXPECT_EQ(Vector3(4, 0, 0), go->transform()->position());
    EXPECT_TRUE(TweenEngine::Registry.empty());
}

// A path option compares as one array: a second path move handed the same
// table (so the same array) drops itself; one given its own array replaces
// the running one, even when that array holds the same points.
TEST_F(Control, APathMoveDropsItselfOnlyForTheSameArray) {
    // sameTable hands the first table over again; samePoints matters for a new table and picks
    // equal or different contents for it. The expected result follows sameTable alone.
    struct Case {
        const char* what;
        bool transforms;
        bool sameTable;
        bool samePoints;
        bool secondDropsItself;
    };
    for (const Case& c :
         {Case{"same table of points", false, true, true, true},
          Case{"equal points in a new array", false, false, true, false},
          Case{"other points", false, false, false, false}, Case{"same table of transforms", true, true, true, true},
          Case{"equal transforms in a new array", true, false, true, false},
          Case{"other transforms", true, false, false, false}}) {
        SCOPED_TRACE(c.what);
        engine::test::Reset(0.25, 1);
        auto go = Make("g");
        auto a = Make("a");
        auto b = Make("b");
        a->transform()->SetPosition(Vector3(4, 0, 0));
        b->transform()->SetPosition(Vector3(8, 0, 0));
        const tween::PointArray points{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}};
        const tween::PointArray otherPoints{{0, 0, 0}, {4, 0, 0}, {9, 0, 0}};
        const tween::TransformArray members{go->transform(), a->transform(), b->transform()};
        // Holds the same three transforms in another order, which already makes it a different
        // path.
        const tween::TransformArray otherMembers{go->transform(), b->transform(), a->transform()};
        // The condition groups as (first || samePoints), so the first call yields the base path
        // whatever the case says. Each call wraps the path in a new Value, which is what makes
        // equal points a new array.
        auto path = [&](bool first) {
            if (c.transforms) return Value(first || c.samePoints ? members : otherMembers);
            return Value(first || c.samePoints ? points : otherPoints);
        };
        const tween::ArgTablePtr table = TweenEngine::BuildArgs({"path", path(true), "duration", 2.0f});
        TweenEngine::StartMove(go, table);
        Step();
        auto first = Tweens(go)[0];
        TweenEngine::StartMove(go,
                               c.sameTable ? table : TweenEngine::BuildArgs({"path", path(false), "duration", 2.0f}));
        Step();
        auto left = Tweens(go);
        ASSERT_EQ(1u, left.size());
        EXPECT_EQ(c.secondDropsItself, left[0] == first);
    }
}

// Three tweens that all move one object survive together. The clock reaches 0.5 s, so the move
// with a delay of 1 s is still waiting when the last one starts.
TEST_F(Control, TweensOfAnotherVariantOrStillWaitingAreLeftAlone) {
    auto go = Make("g");
    TweenEngine::StartMoveBy(go, TweenEngine::BuildArgs({"amount", Vector3(1, 0, 0), "duration", 5.0f}));
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "duration", 5.0f, "delay", 1.0f}));
    Step();
    // A move-to while a move-by runs: both go on.
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(0, 4, 0), "duration", 5.0f}));
    Step();
    EXPECT_EQ(3u, Tweens(go).size());
    EXPECT_EQ(3, TweenEngine::CountAll()) << "the delayed move-to is not running, so nothing replaced it";
}

// The two moves have equal options, and without the value tween the second would drop itself. With
// the value tween first on the object, neither dropping nor replacing happens and all three stay,
// so the order of the starts matters here.
TEST_F(Control, AValueTweenAheadOfTheOthersEndsEveryCheck) {
    auto go = Make("g");
    TweenEngine::StartValue(go,
                            TweenEngine::BuildArgs({"from", 0.0f, "to", 1.0f, "onstep", "Stepped", "duration", 5.0f}));
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "duration", 5.0f}));
    Step();
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "duration", 5.0f}));
    Step();
    EXPECT_EQ(3u, Tweens(go).size());
}

// --- pause and resume ---------------------------------------------------------------

// Delay 1 s; paused after 0.25 s of it. Pausing again before resuming must
// not take the waited time off twice. Resumed at 1.5 s, the run begins when
// the 0.75 s left have passed, at 2.25 s (frame 9), with its start callback.
TEST_F(Control, APausedDelayKeepsWhatIsLeftOfIt) {
    for (int pauses : {1, 2, 3}) {
        SCOPED_TRACE(std::to_string(pauses) + " pauses");
        engine::test::Reset(0.25, 1);
        // The callback log outlives the engine reset, so it is emptied for each case before
        // callbacks are counted.
        Log().clear();
        auto go = Make("g");
        go->AddComponent<Receiver>();
        TweenEngine::StartMove(
            go, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "delay", 1.0f, "onbegin", "Began"}));
        Step(2);  // the delay began at 0.25 s; now it is 0.5 s
        for (int i = 0; i < pauses; ++i) {
            TweenEngine::PauseAll(go);
            Step(1);
        }
        // Makes up the frames the pauses did not use, so each case resumes at the same time: 2 + 1
        // + 3 frames for one pause, 2 + 3 + 1 for three, both 6 frames or 1.5 s.
        Step(4 - pauses);  // now 1.5 s
        // 1 s less the 0.25 s waited before the first pause. Time spent paused does not count, and
        // neither does a further pause.
        EXPECT_EQ(0.75f, Tweens(go)[0]->delaySeconds);
        EXPECT_TRUE(Log().empty());
        TweenEngine::ResumeAll(go);
        Step(2);
        EXPECT_TRUE(Log().empty()) << "2.0 s";
        Step(1);
        ASSERT_EQ(1u, Log().size());
        // Frame 9 is 2.25 s at 0.25 s a frame: the resume at 1.5 s plus the 0.75 s left.
        EXPECT_EQ(9, Log()[0].frame);
    }
}

TEST_F(Control, ARegistryWidePauseReachingAnObjectTwicePausesItOnce) {
    auto go = Make("g");
    TweenEngine::StartMove(go, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "delay", 1.0f}));
    TweenEngine::StartScale(go, TweenEngine::BuildArgs({"scale", Vector3(2, 2, 2), "delay", 1.0f}));
    // Both delays begin at 0.25 s and the clock now shows 0.5 s, so 0.25 s of each has been
    // waited. Taking that off twice would leave 0.5 instead of 0.75.
    Step(2);
    TweenEngine::PauseAll();  // two tables name the object: it is reached twice
    for (const auto& t : Tweens(go)) EXPECT_EQ(0.75f, t->delaySeconds);
}

TEST_F(Control, APausedRunStandsStillAndGoesOnWithoutANewStart) {
    auto go = Make("g");
    go->AddComponent<Receiver>();
    TweenEngine::StartMove(
        go, TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "easing", "linear", "onbegin", "Began"}));
    Step(2);
    // No duration is given, and the default run takes 1 s. It begins in the first frame, so after
    // the second it is a quarter through: 4 * 0.25 = 1.
    EXPECT_EQ(1.0f, go->transform()->position().x);
    // The type is matched without regard to case: the pause says MOVE, the resume below says move
    // and names no object.
    TweenEngine::PauseByType(go, "MOVE");
    TweenEngine& t = *Tweens(go)[0];
    EXPECT_TRUE(t.paused);
    EXPECT_FALSE(t.enabled());
    // Four frames are a full second, enough to finish the run if the pause did not hold it.
    Step(4);
    EXPECT_EQ(1.0f, go->transform()->position().x);
    TweenEngine::ResumeByType("move");
    Step(1);
    // One quarter further than before the pause. Had the paused second counted, x would already be
    // 4.
    EXPECT_EQ(2.0f, go->transform()->position().x);
    EXPECT_EQ(1, CountOf("Began"));
    TweenEngine::ResumeAll(go);  // never paused now: nothing changes
    Step(1);
    EXPECT_EQ(3.0f, go->transform()->position().x);
}

// --- stop ---------------------------------------------------------------------------

TEST_F(Control, StoppingDuringTheDelayCancelsTheRun) {
    auto go = Make("g");
    go->AddComponent<Receiver>();
    TweenEngine::StartMove(go,
                           TweenEngine::BuildArgs({"position", Vector3(4, 0, 0), "delay", 0.5f, "onbegin", "Began"}));
    // The delay begins at 0.25 s and 0.25 s of it has passed, so it ends at 0.75 s, in the very
    // next frame.
    Step(2);
    // The delay runs out in the next frame, the one at whose end the stopped
    // component goes.
    TweenEngine::StopAll(go);
    Step(3);
    EXPECT_TRUE(Log().empty());
    ExpectExact(Vector3(0, 0, 0), go->transform()->position());
}

TEST_F(Control, StopsByTypeAndByName) {
    auto a = Make("a"), b = Make("b");
    // Puts four tweens in place for each case: a move-to named Slide and a move-by on a, a scale
    // named slide and a position shake on b. The Step after StopAll lets the components of the
    // case before go, so they cannot meddle with the new ones.
    auto launch = [&] {
        TweenEngine::StopAll();
        engine::test::Step();
        TweenEngine::StartMove(a, TweenEngine::BuildArgs({"position", Vector3(1, 0, 0), "name", "Slide"}));
        TweenEngine::StartMoveBy(a, TweenEngine::BuildArgs({"amount", Vector3(1, 0, 0)}));
        TweenEngine::StartScale(b, TweenEngine::BuildArgs({"scale", Vector3(2, 2, 2), "name", "slide"}));
        TweenEngine::StartShakePosition(b, TweenEngine::BuildArgs({"amount", Vector3(1, 0, 0)}));
    };
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture; the object they
        // may need comes in as the argument.
        void (*stop)(const tween::GameObjectRef& a);
        int left;
    };
    // The number is what is left of four. A kind alone covers its variants, so MoVe ends the
    // move-to and the move-by and leaves 2, while moveto leaves 3. Names are compared with their
    // case, so slide ends the scale and spares Slide. The last case leaves 4 because the scale
    // sits on b.
    const Case cases[] = {
        {"kind alone, any case", [](const tween::GameObjectRef&) { TweenEngine::StopByType("MoVe"); }, 2},
        {"kind and variant", [](const tween::GameObjectRef&) { TweenEngine::StopByType("moveto"); }, 3},
        {"a type longer than some kinds", [](const tween::GameObjectRef&) { TweenEngine::StopByType("shakeposition"); },
         3},
        {"every type", [](const tween::GameObjectRef&) { TweenEngine::StopByType(""); }, 0},
        {"name, exact case", [](const tween::GameObjectRef&) { TweenEngine::StopByName("slide"); }, 3},
        {"name on one object", [](const tween::GameObjectRef& o) { TweenEngine::StopByName(o, "Slide"); }, 3},
        {"empty name matches no unnamed tween", [](const tween::GameObjectRef&) { TweenEngine::StopByName(""); }, 4},
        {"type on one object", [](const tween::GameObjectRef& o) { TweenEngine::StopByType(o, "scale"); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        launch();
        c.stop(a);
        EXPECT_EQ(c.left, TweenEngine::CountAll());
    }
}

TEST_F(Control, CountsAndTheStopsOfObjectsAndTheirChildren) {
    auto parent = Make("parent"), child = Make("child"), grandchild = Make("grandchild");
    child->transform()->SetParent(parent->transform());
    grandchild->transform()->SetParent(child->transform());
    for (auto& go : {parent, child, grandchild}) {
        TweenEngine::StartMove(go, Vector3(1, 0, 0), 1.0f);
        TweenEngine::StartRotateAdd(go, Vector3(0, 90, 0), 1.0f);
    }
    TweenEngine::StartRotate(child, Vector3(0, 0, 45), 1.0f);
    // Two tweens on each of three objects plus the extra rotation of the child: 3 * 2 + 1 = 7. The
    // kind rotate covers three rotate-adds and one rotate-to, hence 4 below.
    EXPECT_EQ(7, TweenEngine::CountAll());
    EXPECT_EQ(4, TweenEngine::CountByType("rotate"));
    EXPECT_EQ(1, TweenEngine::CountByType("ROTATETO"));
    EXPECT_EQ(3, TweenEngine::CountAll(child));
    EXPECT_EQ(2, TweenEngine::CountByType(child, "rotate"));

    TweenEngine::StopAll(child);
    // 7 less the three of the child. The grandchild keeps its two, since a stop does not reach
    // children unless asked to.
    EXPECT_EQ(4, TweenEngine::CountAll());
    EXPECT_EQ(3, TweenEngine::CountAll(child)) << "the components go at the end of the frame";
    Step();
    EXPECT_EQ(0, TweenEngine::CountAll(child));

    // With true the stop goes down the whole hierarchy: the grandchild is reached through a child
    // that has no tweens left.
    TweenEngine::StopAll(parent, true);
    EXPECT_EQ(0, TweenEngine::CountAll());

    TweenEngine::StopAll(tween::GameObjectRef());  // nothing to stop
    // A handle to a destroyed object is accepted like an empty one. These calls have no
    // expectation of their own; they pass by not throwing.
    engine::Object::DestroyImmediate(grandchild);
    TweenEngine::StopAll(grandchild);
}

TEST_F(Control, StopAllEndsEveryTweenAndEmptiesTheRegistry) {
    auto a = Make("a"), b = Make("b");
    TweenEngine::StartMove(a, Vector3(1, 0, 0), 1.0f);
    TweenEngine::StartScale(a, Vector3(2, 2, 2), 1.0f);
    TweenEngine::StartMove(b, Vector3(0, 1, 0), 1.0f);
    TweenEngine::StopAll();
    // Checked before the Step on purpose, because the registry must be empty within the frame of
    // the stop.
    EXPECT_TRUE(TweenEngine::Registry.empty());
    Step();
    EXPECT_TRUE(Tweens(a).empty());
    EXPECT_TRUE(Tweens(b).empty());
}

TEST_F(Control, PerObjectOperationsNeedAnObject) {
    // A typed empty reference picks the overloads that take an object. They throw on it, unlike
    // StopAll, which accepts it as nothing to stop.
    tween::GameObjectRef none;
    EXPECT_THROW(TweenEngine::PauseAll(none), tween::NullReferenceError);
    EXPECT_THROW(TweenEngine::StopByName(none, "x"), tween::NullReferenceError);
    EXPECT_THROW(TweenEngine::CountAll(none), tween::NullReferenceError);
}

}  // namespace
