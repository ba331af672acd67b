// The kit's tweens and position spring: factors per style, easing ends,
// finish callbacks, the typed begins (zero duration, whole sizes, Euler
// rotation) and the spring's step and arrival.
#include <cmath>

#include "UikitTestSupport.h"
#include "engine/core/Time.h"
#include "uikit/UIElement.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/panel/UITextureQuad.h"
#include "uikit/tween/UIPositionSpring.h"
#include "uikit/tween/UIPropertyTweens.h"

using engine::Handle;
using engine::Vector3;
using uikit::UIPlayDirection;
using uikit::UITweenBase;
using uikit::UITweenEasing;
using uikit::UITweenStyle;

namespace {

// Records what the base hands to the concrete tween.
class ProbeTween : public UITweenBase {
public:
    // Starts below the 0 to 1 range that samples are compared with, so a check cannot pass by luck
    // on a probe that was not sampled.
    float last = -1.0f;
    bool lastFinished = false;
    int samples = 0;

protected:
    void OnUpdate(float f, bool finished) override {
        last = f;
        lastFinished = finished;
        ++samples;
    }
};

// Fixture for tweens and springs alike. Tween tests mostly step a probe by hand through Probe, so
// that one Update call is one known advance; the spring tests let the engine run the frames.
class TweenTest : public uikit::test::KitTest {
protected:
    // A probe that the engine does not drive (disabled), on frames of `delta`
    // seconds of scaled time (at most a third of a second: the engine caps
    // longer frames); the test calls Update itself.
    ProbeTween* Probe(double delta) {
        // The reset comes first because it sets the frame length that the later Step uses. The
        // probe is switched off before that Step, so the frame passes without moving it and the
        // factor is still untouched when the test gets the pointer.
        engine::test::Reset(delta);
        Handle<engine::GameObject> go = engine::GameObject::Create("probe");
        ProbeTween* t = go->AddComponent<ProbeTween>().get();
        // Puts the tween on scaled time, the clock that `delta` describes. On real time the
        // factors expected by the tests would not follow from `delta`.
        t->useRealTime = false;
        t->SetEnabled(false);
        engine::test::Step();
        return t;
    }
};

// Each case makes one 0.3 second step, which moves the factor by 0.3. From 0.9 the raw result is
// 1.2: a loop wraps it to 0.2, a ping-pong folds it back to 0.8 and turns round, a once tween
// stops at 1. From 0.1 backward the raw result is -0.2, which a ping-pong folds to 0.2 and turns
// forward.
TEST_F(TweenTest, FactorsPerStyleAndDirection) {
    struct Case {
        UITweenStyle style;
        float start;
        bool backward;
        double delta;
        float factor;
        UIPlayDirection direction;
    } cases[] = {
        {UITweenStyle::Loop, 0.9f, false, 0.3, 0.2f, UIPlayDirection::Forward},
        {UITweenStyle::PingPong, 0.9f, false, 0.3, 0.8f, UIPlayDirection::Reverse},
        {UITweenStyle::PingPong, 0.1f, true, 0.3, 0.2f, UIPlayDirection::Forward},
        // A loop playing backward is not wrapped: the factor keeps falling.
        {UITweenStyle::Loop, 0.1f, true, 0.3, -0.2f, UIPlayDirection::Reverse},
        // A once tween overshooting ends exactly at 1.
        {UITweenStyle::Once, 0.9f, false, 0.3, 1.0f, UIPlayDirection::Forward},
    };
    for (const Case& c : cases) {
        ProbeTween* t = Probe(c.delta);
        t->style = c.style;
        t->SetFactor(c.start);
        if (c.backward) t->Toggle();  // factor above 0: reverses
        // Whatever state Toggle leaves, the probe is off again here, so the Update below is the
        // single step that the expected factors assume.
        t->SetEnabled(false);
        t->Update();
        EXPECT_NEAR(t->GetFactor(), c.factor, 1e-5) << int(c.style) << " from " << c.start;
        EXPECT_EQ(t->GetDirection(), c.direction) << int(c.style) << " from " << c.start;
        // The sample is clamped even where the factor is not: the backward loop holds -0.2 while
        // OnUpdate receives 0.
        EXPECT_NEAR(t->last, engine::Mathf::Clamp01(c.factor), 1e-5);
    }
}

TEST_F(TweenTest, OncePassEndsDisablesAndRunsCallbacksByKind) {
    ProbeTween* t = Probe(0.3);
    int persistent = 0, once = 0, added = 0;
    bool sawCurrent = false;
    // The first callback changes the list it is being called from: during the first end it adds
    // another callback. That one must wait for the next end, and the running pass must survive the
    // change. It also reads current(), which names the finishing tween while callbacks run.
    t->AddOnFinished(uikit::EventCallback(engine::Callback<void()>([&] {
                                              ++persistent;
                                              sawCurrent = UITweenBase::current() == t;
                                              if (persistent == 1)
                                                  t->AddOnFinished(uikit::EventCallback(
                                                      engine::Callback<void()>([&] { ++added; }), "added"));
                                          }),
                                          "persistent"));
    // The final `true` makes this callback one-shot: it runs at the first end and is gone by the
    // second, while the one named "persistent" runs at both.
    uikit::EventDelegate::Add(&t->onFinished, uikit::EventCallback(engine::Callback<void()>([&] { ++once; }), "once"),
                              true);
    // Two full passes are needed to tell the kinds apart: after them the counts are 2 for the
    // persistent callback, 1 for the one-shot and 1 for the late addition.
    for (int pass = 0; pass < 2; ++pass) {
        t->SetFactor(0.0f);
        t->SetEnabled(true);
        t->SetEnabled(false);
        for (int i = 0; i < 3; ++i) t->Update();  // 0.3, 0.6, 0.9
        EXPECT_FALSE(t->lastFinished);
        // The fourth step takes 0.9 to 1.2, beyond the end. In the second pass lastFinished was
        // still true from the first, so the false check above also shows that ordinary steps
        // overwrite it.
        t->Update();  // past 1: the end
        EXPECT_TRUE(t->lastFinished);
        EXPECT_FALSE(t->enabled());
    }
    EXPECT_EQ(persistent, 2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(added, 1);  // added during the first end, ran at the second
    EXPECT_TRUE(sawCurrent);
    EXPECT_EQ(UITweenBase::current(), nullptr);
}

// With no duration there is no rate to advance by, so one Update jumps to the end that the
// direction points at: from 0.5 to 1 forward, or to 0 backward. It counts as a normal finish, with
// the callback run and the tween switched off.
TEST_F(TweenTest, ZeroDurationEndsAtTheFirstUpdatePastTheDelay) {
    struct Case {
        bool backward;
        float factor;
    } cases[] = {{false, 1.0f}, {true, 0.0f}};
    for (const Case& c : cases) {
        ProbeTween* t = Probe(0.1);
        t->duration = 0.0f;
        // A start in the middle makes both ends a real move, and Toggle reverses only when the
        // factor is above 0.
        t->SetFactor(0.5f);
        if (c.backward) t->Toggle();
        t->SetEnabled(true);
        int finished = 0;
        t->AddOnFinished(uikit::EventCallback(engine::Callback<void()>([&] { ++finished; }), "f"));
        t->Update();
        EXPECT_EQ(t->GetFactor(), c.factor);
        EXPECT_TRUE(t->lastFinished);
        EXPECT_FALSE(t->enabled());
        EXPECT_EQ(finished, 1);
    }
}

TEST_F(TweenTest, DelayHoldsTheFactor) {
    ProbeTween* t = Probe(0.25);
    t->delay = 2.0f;
    // The three updates fall 0, 0.25 and 0.5 seconds after the first one, all inside the delay of
    // 2 seconds, so the factor must still be 0.
    for (int i = 0; i < 3; ++i) {
        t->Update();
        engine::test::Step();
    }
    EXPECT_EQ(t->GetFactor(), 0.0f);
    // The loop used 0.75 seconds; 1.5 more make 2.25 since the first Update, just past the delay.
    engine::test::StepFor(1.5);
    t->Update();
    EXPECT_GT(t->GetFactor(), 0.0f);
}

TEST_F(TweenTest, EasingsKeepTheirEndsAndTheBounceIsContinuous) {
    ProbeTween* t = Probe(0.1);
    // Runs through the easing values 0 to 5 by number, each with and without `steeper`. Whatever
    // the curve does in between, it must map 0 to 0 and 1 to 1, or a tween would start or end off
    // its values.
    for (int m = 0; m <= 5; ++m)
        for (bool steep : {false, true}) {
            t->method = UITweenEasing(m);
            t->steeper = steep;
            t->Sample(0.0f, false);
            EXPECT_NEAR(t->last, 0.0f, 1e-5) << m;
            t->Sample(1.0f, false);
            EXPECT_NEAR(t->last, 1.0f, 1e-5) << m;
        }
    // The bounce is made of parabolic arcs that meet at 1/2.75, 2/2.75 and 2.5/2.75. The curve
    // must be 1 at these joints and at the end; a wrong offset in one arc would show here as a
    // jump.
    for (float x : {0.363636f, 0.727272f, 0.90909f, 1.0f}) EXPECT_NEAR(UITweenBase::BounceCurve(x), 1.0f, 1e-4) << x;
    // Midway between two joints an arc is at its lowest: at 1.5/2.75 it is 1 - 1/4, and at
    // 2.25/2.75 it is 1 - 1/16.
    EXPECT_NEAR(UITweenBase::BounceCurve(0.545454f), 0.75f, 1e-6);
    EXPECT_NEAR(UITweenBase::BounceCurve(0.818181f), 0.9375f, 1e-6);
    // The default curve is the identity.
    t->method = UITweenEasing::Linear;
    t->Sample(0.3f, false);
    EXPECT_NEAR(t->last, 0.3f, 1e-5);
}

// At factor 0 there is nothing to play back, so Toggle chooses forward. Above 0 it flips the
// current direction, which is why the third call, still at 0.5, gives forward again.
TEST_F(TweenTest, ToggleAtZeroPlaysForwardAndAboveZeroReverses) {
    ProbeTween* t = Probe(0.1);
    t->Toggle();
    EXPECT_EQ(t->GetDirection(), UIPlayDirection::Forward);
    t->SetFactor(0.5f);
    t->Toggle();
    EXPECT_EQ(t->GetDirection(), UIPlayDirection::Reverse);
    t->Toggle();
    EXPECT_EQ(t->GetDirection(), UIPlayDirection::Forward);
}

TEST_F(TweenTest, ZeroDurationBeginsPlaceAtOnceWithoutCallbacks) {
    Handle<engine::GameObject> go = engine::GameObject::Create("moved");
    int finished = 0;
    // This unfinished tween carries a callback into the second Begin, which reuses the component.
    // Placing the object at once must not be taken for the end of the first tween, so the count
    // stays 0.
    uikit::UIPositionTween* first = uikit::UIPositionTween::Begin(go.get(), 1.0f, Vector3(5, 5, 0));
    first->AddOnFinished(uikit::EventCallback(engine::Callback<void()>([&] { ++finished; }), "f"));
    uikit::UIPositionTween* t = uikit::UIPositionTween::Begin(go.get(), 0.0f, Vector3(10, 20, 0));
    EXPECT_EQ(t, first);  // the group-0 tween is reused
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 20, 0));
    EXPECT_FALSE(t->enabled());
    EXPECT_EQ(finished, 0);

    // A tween of another group is left alone: a second one is added.
    t->group = 2;
    uikit::UIPositionTween* other = uikit::UIPositionTween::Begin(go.get(), 1.0f, Vector3(0, 0, 0));
    EXPECT_NE(other, t);
    EXPECT_EQ(go->GetComponents<uikit::UIPositionTween>().size(), 2u);
}

// An exact half goes to the even neighbour: 100 to 101 at 0.5 is 100.5 and gives 100, while 100 to
// 103 is 101.5 and gives 102. Plain truncation would give 101 in the second case, and rounding
// halves up 101 in the first.
TEST_F(TweenTest, SizesAreWholeUnitsHalvesToEven) {
    Handle<uikit::UIRenderPanel> root = uikit::test::MakeRoot();
    Handle<uikit::UITextureQuad> q = uikit::UITools::CreateWidget<uikit::UITextureQuad>(root->gameObject());
    struct Case {
        int from, to;
        float f;
        int expected;
    } cases[] = {{100, 101, 0.5f, 100}, {100, 103, 0.5f, 102}, {100, 200, 0.25f, 125}, {100, 200, 1.0f, 200}};
    for (const Case& c : cases) {
        uikit::UIHeightTween* h = uikit::UIHeightTween::Begin(q.get(), 1.0f, c.to);
        // Set after Begin, so the sample uses the start of this case and not the size left on the
        // shared element by the case before.
        h->from = c.from;
        h->Sample(c.f, false);
        EXPECT_EQ(q->GetHeight(), c.expected) << c.from << "->" << c.to << " at " << c.f;
        uikit::UIWidthTween* w = uikit::UIWidthTween::Begin(q.get(), 1.0f, c.to);
        w->from = c.from;
        w->Sample(c.f, false);
        EXPECT_EQ(q->GetWidth(), c.expected);
    }
    // Without an element the begin logs and gives nothing.
    engine::test::LogCapture log;
    EXPECT_EQ(uikit::UIHeightTween::Begin(nullptr, 1.0f, 5), nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no element"), 1);
}

// The angles are blended as plain numbers. From 350 to 10 the dial turns back through 340 degrees:
// a quarter of the way is 350 - 85 = 265 and half is 180. The shortest way would cross 0 after
// only 20 degrees.
TEST_F(TweenTest, RotationInterpolatesEulerAnglesNotTheShortestWay) {
    Handle<engine::GameObject> go = engine::GameObject::Create("dial");
    go->transform()->SetLocalEulerAngles(Vector3(0, 0, 350));
    uikit::UIRotationTween* t =
        uikit::UIRotationTween::Begin(go.get(), 1.0f, engine::Quaternion::Euler(Vector3(0, 0, 10)));
    // Begin takes its start from the transform's present rotation. Angles that pass through a
    // quaternion come back slightly off, hence the tolerance.
    EXPECT_NEAR(t->from.z, 350.0f, 1e-3);
    EXPECT_NEAR(t->to.z, 10.0f, 1e-3);
    t->Sample(0.5f, false);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 180.0f, 1e-2);
    t->Sample(0.25f, false);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 265.0f, 1e-2);
}

TEST_F(TweenTest, AlphaTweenWithoutRectLogsOnceAndDoesNothing) {
    // Capturing starts before Begin, so a warning from the zero-duration placement is counted
    // along with those from Sample and GetValue: together they may log one. With nothing to fade,
    // the value reads as 1.
    engine::test::LogCapture log;
    Handle<engine::GameObject> go = engine::GameObject::Create("bare");
    uikit::UIAlphaTween* t = uikit::UIAlphaTween::Begin(go.get(), 0.0f, 0.0f);
    ASSERT_NE(t, nullptr);
    t->Sample(0.5f, false);
    EXPECT_EQ(t->GetValue(), 1.0f);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "no element or panel"), 1);
}

TEST_F(TweenTest, AlphaTweenFadesAnElement) {
    Handle<uikit::UIRenderPanel> root = uikit::test::MakeRoot();
    Handle<uikit::UITextureQuad> q = uikit::UITools::CreateWidget<uikit::UITextureQuad>(root->gameObject());
    uikit::UIAlphaTween* t = uikit::UIAlphaTween::Begin(q->gameObject(), 1.0f, 0.0f);
    // The start is the element's own alpha of 1, so a quarter of the way to 0 leaves 0.75.
    t->Sample(0.25f, false);
    EXPECT_NEAR(q->color.a, 0.75f, 1e-5);
}

// --- position spring ---

TEST_F(TweenTest, SpringStepsByWholeMillisecondsAndArrives) {
    // A frame of 0.016 seconds is 16 whole milliseconds. At strength 10 the spring covers 10 *
    // 0.001 = 0.01 of the remaining distance per millisecond, so 0.99^16, about 0.851, remains and
    // x is near 14.85.
    engine::test::Reset(0.016);
    Handle<engine::GameObject> go = engine::GameObject::Create("sprung");
    uikit::UIPositionSpring* sp = uikit::UIPositionSpring::Begin(go.get(), Vector3(100, 0, 0), 10.0f);
    // Off during the Step, so that the direct Update below is the first and only movement
    // measured.
    sp->SetEnabled(false);
    engine::test::Step();
    sp->Update();
    // 1 - 0.99^16 of the way.
    EXPECT_NEAR(go->transform()->localPosition().x, 100.0f * (1.0f - std::pow(0.99f, 16.0f)), 1e-2);

    int arrived = 0;
    sp->onFinished = [&] {
        ++arrived;
        EXPECT_EQ(uikit::UIPositionSpring::current(), sp);
    };
    sp->SetEnabled(true);
    engine::test::Step(200);
    EXPECT_EQ(arrived, 1);
    // Compared exactly: shrinking the distance by a factor only approaches the target, so the
    // arriving step has to place the object on it.
    EXPECT_EQ(go->transform()->localPosition(), Vector3(100, 0, 0));
    EXPECT_FALSE(sp->enabled());
    EXPECT_EQ(uikit::UIPositionSpring::current(), nullptr);

    // Begun at its target: arrives at its first step.
    uikit::UIPositionSpring::Begin(go.get(), Vector3(100, 0, 0), 10.0f)->onFinished = [&] { ++arrived; };
    // Arrival is noticed in a step and not inside Begin, which leaves the caller time to assign
    // onFinished to the returned spring.
    engine::test::Step();
    EXPECT_EQ(arrived, 2);
}

// Replaces the refresh with a count, so the test needs no real bars, and checks that the spring
// asks for a recalculation.
class CountingScrollArea : public uikit::UIScrollArea {
public:
    int refreshes = 0;
    void RefreshScrollBars(bool recalculate) override {
        EXPECT_TRUE(recalculate);
        ++refreshes;
    }
};

TEST_F(TweenTest, ASpringKeepsTheBarsOfTheScrollAreaAboveInStep) {
    engine::test::Reset(0.016);
    Handle<engine::GameObject> holder = engine::GameObject::Create("area");
    Handle<CountingScrollArea> area = holder->AddComponent<CountingScrollArea>();
    Handle<engine::GameObject> go = engine::GameObject::Create("content");
    go->transform()->SetParent(holder->transform(), false);
    uikit::UIPositionSpring* sp = uikit::UIPositionSpring::Begin(go.get(), Vector3(100, 0, 0), 10.0f);
    sp->updateScrollView = true;
    engine::test::Step(3);
    EXPECT_EQ(area->refreshes, 3) << "one refresh per step";
    engine::test::Step(300);
    EXPECT_FALSE(sp->enabled());
    // The exact number of steps to arrival is not fixed by the test. The count is kept as a
    // baseline, against which the resting spring and the spring without the flag must add nothing.
    const int atArrival = area->refreshes;
    EXPECT_GT(atArrival, 3) << "the arriving step refreshes too";
    engine::test::Step(5);
    EXPECT_EQ(area->refreshes, atArrival) << "a resting spring refreshes nothing";

    // Without the flag the bars are left alone.
    Handle<engine::GameObject> other = engine::GameObject::Create("other");
    other->transform()->SetParent(holder->transform(), false);
    uikit::UIPositionSpring::Begin(other.get(), Vector3(0, 40, 0), 10.0f);
    engine::test::Step(3);
    EXPECT_EQ(area->refreshes, atArrival);
}

TEST_F(TweenTest, SteeringBeginsAndStopsARealTimeLocalSpring) {
    Handle<engine::GameObject> go = engine::GameObject::Create("steered");
    uikit::UIPositionSpringSteering steering;
    steering.BeginPositionSpring(*go->transform(), Vector3(0, 50, 0), 8.0f);
    Handle<uikit::UIPositionSpring> sp = go->GetComponent<uikit::UIPositionSpring>();
    ASSERT_TRUE(sp);
    EXPECT_TRUE(sp->enabled());
    EXPECT_TRUE(sp->useRealTime);
    EXPECT_FALSE(sp->worldSpace);
    EXPECT_EQ(sp->target, Vector3(0, 50, 0));
    // Stopping switches the component off but leaves it on the object, so the handle can still be
    // read.
    steering.StopPositionSpring(*go->transform());
    EXPECT_FALSE(sp->enabled());
}

TEST_F(TweenTest, AWorldSpringEndsOnItsWorldTargetThoughTheParentMoves) {
    Handle<engine::GameObject> parent = engine::GameObject::Create("parent");
    Handle<engine::GameObject> go = engine::GameObject::Create("steered");
    go->transform()->SetParent(parent->transform(), false);
    uikit::UIPositionSpringSteering().BeginWorldPositionSpring(*go->transform(), Vector3(0, 50, 0), 13.0f);
    Handle<uikit::UIPositionSpring> sp = go->GetComponent<uikit::UIPositionSpring>();
    ASSERT_TRUE(sp);
    EXPECT_TRUE(sp->worldSpace);
    EXPECT_TRUE(sp->useRealTime);
    engine::test::Step(2);
    // Moves the parent while the spring is under way. A target kept in local space would end at x
    // 30; to rest on the world target, the local position has to become (-30, 50, 0).
    parent->transform()->SetPosition(Vector3(30, 0, 0));
    // The bound of 600 frames makes a spring that does not arrive fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 600 && sp->enabled(); ++i) engine::test::Step();
    EXPECT_FALSE(sp->enabled());
    EXPECT_EQ(go->transform()->position(), Vector3(0, 50, 0));
}

}  // namespace
