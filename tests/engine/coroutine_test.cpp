// Coroutines: each kind of wait, nesting, stopping, and what ends them.
#include "engine/core/Coroutine.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

using namespace engine;
using engine::test::Events;
using engine::test::EventsWith;
using engine::test::Record;
using Strings = std::vector<std::string>;

namespace {

// Labels an event with the frame it happened in: At("tick") in frame 2 gives "tick@2". The
// expected lists below therefore check timing as well as order.
std::string At(const std::string& what) { return what + "@" + std::to_string(Time::frameCount()); }

// Sets a flag when the coroutine's frame is destroyed.
struct Guard {
    // Shared with the test, which keeps its own copy and can read the flag after the coroutine's
    // frame is gone.
    std::shared_ptr<bool> gone;
    ~Guard() {
        if (gone) *gone = true;
    }
};

class Runner : public MonoBehaviour {
public:
    // Each round costs one frame. With n = 2, started in frame 0, it records in frames 0 and 1,
    // and the resume in frame 2 leaves the loop.
    IEnumerator Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Record(At("frame"));
            co_yield nullptr;
        }
        Record(At("framesDone"));
    }
    IEnumerator Scaled(float s) {
        co_yield WaitForSeconds(s);
        Record(At("scaled"));
    }
    IEnumerator Real(float s) {
        co_yield WaitForSecondsRealtime(s);
        Record(At("real"));
    }
    // Has no end of its own, so the flag is set only when something destroys the frame. The guard
    // is made before the first tick: a body that never ran leaves the flag false.
    IEnumerator Forever(std::shared_ptr<bool> gone) {
        Guard g{std::move(gone)};
        while (true) {
            Record(At("tick"));
            co_yield nullptr;
        }
    }
    IEnumerator Child(int frames) {
        for (int i = 0; i < frames; ++i) co_yield nullptr;
        Record(At("child"));
    }
    // Starts the child as a coroutine of its own and waits on its handle, whereas ParentYielding
    // hands the child's enumerator straight to co_yield. Both must hold the parent until the child
    // ends.
    IEnumerator ParentStarting() {
        Record(At("parent"));
        co_yield StartCoroutine(Child(2));
        Record(At("parentAfter"));
    }
    IEnumerator ParentYielding() {
        co_yield Child(1);
        Record(At("parentAfter"));
        co_yield Child(0);  // ends at once: no frame lost
        Record(At("parentAgain"));
    }
    IEnumerator Until(std::shared_ptr<bool> flag) {
        // Captures a plain pointer: see the note on lambdas in Coroutine.h.
        bool* f = flag.get();
        // The parameter flag lives in the coroutine's frame, so what f points to stays valid for
        // the whole wait.
        co_yield WaitUntil([f] { return *f; });
        Record(At("until"));
    }
    // Waits a frame first, so that the exception comes out of a later resume and not out of the
    // StartCoroutine call.
    IEnumerator Throws() {
        co_yield nullptr;
        throw std::runtime_error("coroutine failed");
    }
    IEnumerator Named() {
        while (true) {
            Record(At("named"));
            co_yield nullptr;
        }
    }
    // Has no wait, so it ends within the call that starts it; co_return is what makes it a
    // coroutine at all.
    IEnumerator NamedWithArg(int n) {
        Record(At("arg" + std::to_string(n)));
        co_return;
    }
    // Stops its own coroutine while the body is still running. The body goes on as far as the next
    // co_yield and is not resumed from there, so "never" must not be recorded.
    IEnumerator StopsItself() {
        Record(At("self"));
        StopAllCoroutines();
        co_yield nullptr;
        Record(At("never"));
    }
};
// Only the methods registered here can be started by name. Forever is left out, and the registered
// class name is also what the log context shows for an exception.
const ClassRegistrar kRunner = Class<Runner>("CoroutineRunner")
                                   .Base<MonoBehaviour>()
                                   .Method("Named", &Runner::Named)
                                   .Method("NamedWithArg", &Runner::NamedWithArg);

class Coroutines : public engine::test::EngineTest {
protected:
    // An eighth of a second is exact in binary, so waits of half a second end after exactly four
    // frames with no rounding to allow for.
    double Delta() const override { return 0.125; }
    // Overwrites go, so a test that deactivates or reparents go acts on the object of the latest
    // runner.
    Handle<Runner> NewRunner() {
        go = GameObject::Create("runner");
        return go->AddComponent<Runner>();
    }
    Handle<GameObject> go;
};

TEST_F(Coroutines, BodyRunsAtOnceToItsFirstWaitAndYieldNullWaitsOneFrame) {
    auto r = NewRunner();
    r->StartCoroutine(r->Frames(2));
    EXPECT_EQ(Events(), (Strings{"frame@0"}));
    test::Step(3);
    EXPECT_EQ(Events(), (Strings{"frame@0", "frame@1", "framesDone@2"}));
}

TEST_F(Coroutines, ScaledSecondsFollowTheTimeScaleRealSecondsDoNot) {
    struct Case {
        bool real;
        float seconds;
        float timeScale;
        std::string expected;
    };
    // Frames of 0.125 s of real time.
    const Case cases[] = {
        {false, 0.5f, 1.0f, "scaled@4"}, {false, 0.5f, 0.5f, "scaled@8"}, {false, 0.5f, 2.0f, "scaled@2"},
        {true, 0.5f, 1.0f, "real@4"},    {true, 0.5f, 0.5f, "real@4"},    {true, 0.5f, 0.0f, "real@4"},
        {false, 0.0f, 1.0f, "scaled@1"},  // at least one frame
    };
    for (const Case& c : cases) {
        // Starts the frame count from 0 again, so that each case can state its frame number
        // independently of the cases before it.
        test::Reset(Delta());
        Events().clear();
        // Set after the reset and before the start. At scale 0.5 a frame adds 0.0625 scaled
        // seconds, so 0.5 s takes 8 frames; at scale 2 it adds 0.25 and takes 2.
        Time::SetTimeScale(c.timeScale);
        auto r = NewRunner();
        r->StartCoroutine(c.real ? r->Real(c.seconds) : r->Scaled(c.seconds));
        // More frames than the longest wait of 8, so a coroutine that resumed twice would show up
        // too.
        test::Step(10);
        EXPECT_EQ(Events(), (Strings{c.expected})) << c.seconds << " s at scale " << c.timeScale;
    }
}

TEST_F(Coroutines, EndOfFrameResumesAfterRenderingOfTheSameFrame) {
    auto r = NewRunner();
    // Puts a mark in the event list at each rendering, against which the order of the end-of-frame
    // resumes is read.
    int hook = Engine::AddHook(FrameHook::Render, [] { Record("render"); });
    struct Local {
        static IEnumerator Run() {
            co_yield nullptr;
            Record(At("resumed"));
            co_yield WaitForEndOfFrame();
            Record(At("endOfFrame"));
            // Asked for at the end of frame 1, so it must wait for the end of frame 2 and not be
            // served again in the same one; the second "render" stands between them.
            co_yield WaitForEndOfFrame();
            Record(At("nextEndOfFrame"));
        }
    };
    r->StartCoroutine(Local::Run());
    test::Step(2);
    Engine::RemoveHook(hook);
    EXPECT_EQ(Events(), (Strings{"resumed@1", "render", "endOfFrame@1", "render", "nextEndOfFrame@2"}));
}

TEST_F(Coroutines, ANestedCoroutineHoldsItsParentUntilItEnds) {
    auto r = NewRunner();
    r->StartCoroutine(r->ParentStarting());
    test::Step(4);
    // The parent goes on in the frame the child ends.
    EXPECT_EQ(Events(), (Strings{"parent@0", "child@2", "parentAfter@2"}));

    Events().clear();
    // The frame count runs on from the four steps above, so this starts in frame 4. Child(1) ends
    // in frame 5 and Child(0) needs no frame, which puts all four events in frame 5.
    r->StartCoroutine(r->ParentYielding());
    test::Step(3);
    EXPECT_EQ(Events(), (Strings{"child@5", "parentAfter@5", "child@5", "parentAgain@5"}));
}

TEST_F(Coroutines, WaitUntilGoesOnAtOnceWhenAlreadyTrueElseInTheFirstFrameItHolds) {
    auto r = NewRunner();
    auto flag = std::make_shared<bool>(true);
    r->StartCoroutine(r->Until(flag));
    EXPECT_EQ(Events(), (Strings{"until@0"}));
    Events().clear();
    *flag = false;
    r->StartCoroutine(r->Until(flag));
    // Frames 1 to 3 pass with the flag false; set after that, it is first seen true in frame 4.
    test::Step(3);
    EXPECT_TRUE(Events().empty());
    *flag = true;
    test::Step(2);
    EXPECT_EQ(Events(), (Strings{"until@4"}));
}

TEST_F(Coroutines, AnythingWithIsDoneCanBeWaitedOn) {
    SceneManager::RegisterScene(
        "CoroutineScene", [] { Record(At("built")); }, "records its build");
    auto keeper = GameObject::Create("keeper");
    // The coroutine belongs to a component on this object and would be stopped if the scene change
    // destroyed it, so "loaded" would never be recorded.
    Object::DontDestroyOnLoad(keeper);
    auto r = keeper->AddComponent<Runner>();
    struct Local {
        static IEnumerator Load() {
            auto op = SceneManager::LoadSceneAsync("CoroutineScene");
            Record(At(op->isDone() ? "done" : "pending"));
            co_yield op;
            Record(At("loaded"));
        }
    };
    r->StartCoroutine(Local::Load());
    test::Step(4);
    EXPECT_EQ(Events(), (Strings{"pending@0", "built@2", "loaded@2"}));
}

TEST_F(Coroutines, StopByNameOnlyStopsThoseStartedByThatName) {
    test::LogCapture log;
    auto r = NewRunner();
    auto gone = std::make_shared<bool>(false);
    r->StartCoroutine("Named");
    r->StartCoroutine(r->Forever(gone));
    // The value's type has to match the int parameter; the float passed further down is refused.
    r->StartCoroutine("NamedWithArg", Value(int32_t(7)));
    test::Step();
    r->StopCoroutine("Named");
    r->StopCoroutine("Forever");  // not started by name: untouched
    test::Step();
    EXPECT_EQ(Events(), (Strings{"named@0", "tick@0", "arg7@0", "named@1", "tick@1", "tick@2"}));
    EXPECT_FALSE(*gone);
    // Neither this unknown name nor the wrong argument after it throws to the caller: each leaves
    // one log entry, of a different type.
    r->StartCoroutine("Missing");
    r->StartCoroutine("NamedWithArg", Value(7.0f));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_EQ(log.Count(LogType::Exception), 1);  // the wrong argument type
}

TEST_F(Coroutines, StoppingDestroysTheCoroutineFrame) {
    struct Case {
        const char* how;
        bool stops;
    };
    // Coroutines depend on the object being active, not on the component being enabled, so
    // "disable" is the one case that lets them run on. Deactivating the parent counts as well,
    // though the runner's own object was not switched off itself.
    const Case cases[] = {
        {"StopCoroutine(handle)", true},
        {"StopAllCoroutines", true},
        {"deactivate", true},
        {"destroy", true},
        {"disable", false},
        {"deactivate parent", true},
    };
    for (const Case& c : cases) {
        test::Reset(Delta());
        Events().clear();
        auto parent = GameObject::Create("parent");
        auto r = NewRunner();
        go->transform()->SetParent(parent->transform());
        auto gone = std::make_shared<bool>(false);
        Coroutine co = r->StartCoroutine(r->Forever(gone));
        test::Step();
        std::string how = c.how;
        if (how == "StopCoroutine(handle)")
            r->StopCoroutine(co);
        else if (how == "StopAllCoroutines")
            r->StopAllCoroutines();
        else if (how == "deactivate")
            go->SetActive(false);
        else if (how == "destroy")
            Object::DestroyImmediate(r);
        else if (how == "disable")
            r->SetEnabled(false);
        else
            parent->SetActive(false);
        // Checked before the next step: the frame must be destroyed within the stopping call
        // itself, and the handle must still answer once it is gone.
        EXPECT_EQ(*gone, c.stops) << how;
        EXPECT_EQ(co.done(), c.stops) << how;
        test::Step(2);
        // Two ticks come from before the action, in frames 0 and 1. The two steps since add two
        // more only where the coroutine survived.
        EXPECT_EQ(Events().size(), c.stops ? 2u : 4u) << how;
        if (how == "deactivate") {
            go->SetActive(true);  // not restarted by activation
            test::Step();
            EXPECT_EQ(Events().size(), 2u);
        }
    }
}

TEST_F(Coroutines, ACoroutineCanStopItself) {
    auto r = NewRunner();
    Coroutine co = r->StartCoroutine(r->StopsItself());
    EXPECT_TRUE(co.done());
    test::Step(2);
    EXPECT_EQ(Events(), (Strings{"self@0"}));
}

TEST_F(Coroutines, AnExceptionEndsOnlyThatCoroutineAndAWaitingParentGoesOn) {
    test::LogCapture log;
    auto r = NewRunner();
    auto gone = std::make_shared<bool>(false);
    r->StartCoroutine(r->Forever(gone));
    struct Local {
        // The bare pointer is good for as long as this runs, since the coroutine is started on
        // that same runner.
        static IEnumerator Parent(Runner* self) {
            co_yield self->Throws();
            Record(At("parentAfter"));
        }
    };
    r->StartCoroutine(Local::Parent(r.get()));
    // Throws fails in frame 1 and its parent goes on in that frame, while Forever ticks in frames
    // 0 to 3, four times.
    test::Step(3);
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    EXPECT_EQ(log.lines()[0].context, "CoroutineRunner.coroutine");
    EXPECT_EQ(EventsWith("parentAfter"), (Strings{"parentAfter@1"}));
    EXPECT_EQ(EventsWith("tick").size(), 4u);  // the other one runs on
}

TEST_F(Coroutines, StartingOnAnInactiveObjectIsRefused) {
    test::LogCapture log;
    auto r = NewRunner();
    go->SetActive(false);
    auto gone = std::make_shared<bool>(false);
    Coroutine co = r->StartCoroutine(r->Forever(gone));
    // A refused start gives an empty handle that reads as done, so code polling done() does not
    // wait for something that never began.
    EXPECT_FALSE(co);
    EXPECT_TRUE(co.done());
    // The body never ran, so the guard could not set the flag. The use count shows instead that
    // the parameter held by the frame was released.
    EXPECT_EQ(gone.use_count(), 1) << "the refused coroutine's frame is dropped";
    EXPECT_EQ(log.Count(LogType::Error, "inactive"), 1);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
