// Component life: Awake/OnEnable/Start timing, activation cascades, the
// frame's phase order, fixed steps, time, and callback isolation.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

using namespace engine;
using engine::test::AddProbe;
using engine::test::Events;
using engine::test::EventsWith;
using engine::test::Probe;
using engine::test::Record;
using Strings = std::vector<std::string>;

namespace {

// Several tests compare Events() without clearing it first, so they rely on EngineTest handing
// each of them an empty log.
class Lifecycle : public engine::test::EngineTest {};

// The probe writes its current label in front of every event, so changing the label between adding
// and stepping shows when each message ran: Awake and OnEnable carry "x", Start carries "y".
TEST_F(Lifecycle, AwakeAndOnEnableRunInsideAddComponentAndStartOnceBeforeTheFirstUpdate) {
    auto go = GameObject::Create("a");
    auto p = AddProbe(go, "x");
    EXPECT_EQ(Events(), (Strings{"x:Awake", "x:OnEnable"}));
    // The creator sets a field after adding; Start must see it.
    p->label = "y";
    EXPECT_EQ(Events().size(), 2u) << "Start must not run inside AddComponent";

    // Three frames, yet exactly one Start entry may appear. The update count of 3 below shows that
    // the first Update comes in the same frame as Start, not one later.
    test::Step(3);
    auto starts = EventsWith(":Start");
    ASSERT_EQ(starts, (Strings{"y:Start"}));
    auto& ev = Events();
    // The ASSERT above guarantees that this finds a real entry, so comparing the two positions in
    // the log compares the order of the calls.
    auto start = std::find(ev.begin(), ev.end(), "y:Start");
    auto firstUpdate = std::find(ev.begin(), ev.end(), "y:Update");
    EXPECT_LT(start, firstUpdate);
    EXPECT_EQ(p->updates, 3);
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    auto go = GameObject::Create("a");
    auto spawner = AddProbe(go, "s");
    Handle<Probe> child;
    // The lambda runs in both frames. The test on the child handle keeps the second run from
    // adding another probe, which would put a second Awake and OnEnable into the filtered events.
    spawner->onUpdate = [&](Probe& self) {
        if (!child) child = AddProbe(Handle<GameObject>(self.gameObject()), "c");
    };
    test::Step();
    // Awake and OnEnable inside the spawner's Update, nothing more this frame.
    EXPECT_EQ(EventsWith("c:"), (Strings{"c:Awake", "c:OnEnable"}));
    test::Step();
    EXPECT_EQ(EventsWith("c:"), (Strings{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));
}

// Two probes on one inactive object, one enabled and one not, separate what activation triggers
// for the object (Awake) from what also needs the component's own switch (OnEnable and Start).
TEST_F(Lifecycle, InactiveObjectDefersAwakeAndOnEnableUntilFirstActivation) {
    auto go = GameObject::Create("a");
    go->SetActive(false);
    auto on = AddProbe(go, "on");
    auto off = AddProbe(go, "off");
    off->SetEnabled(false);
    // Stepping while the object is inactive shows that frames alone don't wake a component.
    test::Step(2);
    EXPECT_TRUE(Events().empty());

    go->SetActive(true);
    // Awake for both (enabled or not), OnEnable only for the enabled one.
    EXPECT_EQ(Events(), (Strings{"on:Awake", "on:OnEnable", "off:Awake"}));
    Events().clear();
    // Being awake is not enough for Start: "off" is awake by now but still disabled, so only "on"
    // starts in this frame.
    test::Step();
    EXPECT_EQ(EventsWith(":Start"), (Strings{"on:Start"}));

    // A disabled component starts when it is first enabled.
    off->SetEnabled(true);
    // OnEnable runs inside SetEnabled, before any Step; Start waits for the next frame.
    EXPECT_EQ(EventsWith("off:"), (Strings{"off:OnEnable"}));
    test::Step();
    EXPECT_EQ(EventsWith("off:"), (Strings{"off:OnEnable", "off:Start", "off:Update", "off:LateUpdate"}));
    // Awake happens once, however often the object is toggled.
    go->SetActive(false);
    go->SetActive(true);
    // The log was last cleared after both probes had awoken, so a count of zero covers enabling
    // "off" as well as toggling the object.
    EXPECT_EQ(EventsWith(":Awake").size(), 0u);
}

TEST_F(Lifecycle, ADisabledBehaviourGetsNoFrameMessagesAndStartsOnlyOnce) {
    auto go = GameObject::Create("a");
    auto p = AddProbe(go, "p");
    test::Step();
    Events().clear();
    // p has already started in the frame above, so enabling it again later must bring OnEnable
    // without a second Start.
    p->SetEnabled(false);
    p->SetEnabled(false);  // no change, no message
    test::Step(2);
    EXPECT_EQ(Events(), (Strings{"p:OnDisable"}));
    EXPECT_FALSE(p->isActiveAndEnabled());
    Events().clear();
    p->SetEnabled(true);
    test::Step();
    Strings frameEvents;
    // Fixed steps follow the clock and not the frame, so their number is left out and only the
    // once-a-frame messages are compared.
    for (auto& e : Events()) {
        if (e != "p:FixedUpdate") frameEvents.push_back(e);
    }
    EXPECT_EQ(frameEvents, (Strings{"p:OnEnable", "p:Update", "p:LateUpdate"}));
}

// The tree is root > mid > (leaf, off). Messages go down it parent before child, in both
// directions of the switch.
TEST_F(Lifecycle, SetActiveCascadesParentsFirstAndRespectsChildrenSwitchedOffThemselves) {
    auto root = GameObject::Create("root");
    auto mid = GameObject::Create("mid");
    auto leaf = GameObject::Create("leaf");
    auto off = GameObject::Create("off");
    mid->transform()->SetParent(root->transform());
    leaf->transform()->SetParent(mid->transform());
    off->transform()->SetParent(mid->transform());
    // Switched off before it gets its probe, so that probe never awakes and stays out of every
    // expected list below, including the one after root comes back on.
    off->SetActive(false);
    AddProbe(root, "root");
    AddProbe(mid, "mid");
    AddProbe(leaf, "leaf");
    AddProbe(off, "off");
    Events().clear();

    root->SetActive(false);
    EXPECT_EQ(Events(), (Strings{"root:OnDisable", "mid:OnDisable", "leaf:OnDisable"}));
    // Two different flags: activeInHierarchy depends on all ancestors, activeSelf only on the
    // object's own switch. Leaf keeps its own switch on, which is why activating root alone brings
    // it back.
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(leaf->activeSelf());
    Events().clear();

    root->SetActive(true);
    EXPECT_EQ(Events(), (Strings{"root:OnEnable", "mid:OnEnable", "leaf:OnEnable"}));
    EXPECT_FALSE(off->activeInHierarchy());
    Events().clear();

    // Re-parenting under an inactive object deactivates too.
    auto shelf = GameObject::Create("shelf");
    shelf->SetActive(false);
    // Leaf was active until this call. The message is sent inside SetParent, as no frame runs
    // before the check.
    leaf->transform()->SetParent(shelf->transform());
    EXPECT_EQ(Events(), (Strings{"leaf:OnDisable"}));
}

// Messages go parents first, so root's OnDisable runs before the cascade has sent anything further
// down. The child must still read inactive there, which requires the flags of the whole tree to
// change before the first message goes out.
TEST_F(Lifecycle, CallbacksSeeTheWholeTreeInItsNewActiveState) {
    auto root = GameObject::Create("root");
    auto child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    auto p = AddProbe(root, "root");
    // Starts as true so that the test also fails if the callback never runs.
    bool childActiveSeen = true;
    p->onDisable = [&](Probe&) { childActiveSeen = child->activeInHierarchy(); };
    root->SetActive(false);
    EXPECT_FALSE(childActiveSeen);
}

// Records every phase of one frame in order.
class PhaseProbe : public MonoBehaviour {
public:
    void Mark() { Record("invoke"); }
    // Nothing is recorded before the first yield, so the log doesn't depend on when that part
    // runs. The plain yield resumes after the Updates of the coming frame, and WaitForEndOfFrame
    // resumes later in that same frame, after the render hook.
    IEnumerator Routine() {
        co_yield nullptr;
        Record("coroutine");
        co_yield WaitForEndOfFrame();
        Record("endOfFrame");
    }

protected:
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override { Record("Update"); }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }
};
// Invoke finds its target by string, so the method name registered here has to match the one
// passed to Invoke in the test below.
const ClassRegistrar kPhaseProbe =
    Class<PhaseProbe>("LifecyclePhaseProbe").Base<MonoBehaviour>().Method("Mark", &PhaseProbe::Mark);

class PhaseOrder : public engine::test::EngineTest {
protected:
    // With a fixed step of 0.02 s, FixedUpdate appears exactly once in the expected list. A longer
    // frame would repeat it, a shorter one could leave it out.
    double Delta() const override { return 0.02; }  // one fixed step a frame
};

// Everything that can happen in a frame is queued between two Steps, then a single frame is
// recorded and compared as one list.
TEST_F(PhaseOrder, OneFrameRunsItsPhasesInTheEnginesOrder) {
    auto go = GameObject::Create("a");
    auto p = go->AddComponent<PhaseProbe>();
    test::Step();  // p has started
    // The hooks log into the same list as the components, which places input before the fixed
    // steps and render between LateUpdate and the end of the frame.
    int input = Engine::AddHook(FrameHook::Input, [] { Record("input"); });
    int render = Engine::AddHook(FrameHook::Render, [] { Record("render"); });
    // Even with a delay of 0 the call is not made on the spot: it comes after all Updates,
    // new:Update included, and before the coroutine resumes.
    p->Invoke("Mark", 0);
    p->StartCoroutine(p->Routine());
    auto late = GameObject::Create("b");
    // Its Start falls between the fixed steps and the Updates, so "new" gets no FixedUpdate in its
    // first frame.
    AddProbe(late, "new");  // starts in the coming frame
    // Destroy is deferred, so the object still takes part in the whole frame, and its OnDisable
    // and OnDestroy come last, after the end-of-frame coroutine.
    Object::Destroy(go);
    // Drops the first frame's events and also the Awake and OnEnable that AddProbe has just logged
    // for "new".
    Events().clear();

    test::Step();
    Engine::RemoveHook(input);
    Engine::RemoveHook(render);
    EXPECT_EQ(Events(), (Strings{"input", "FixedUpdate", "new:Start", "Update", "new:Update", "invoke", "coroutine",
                                 "LateUpdate", "new:LateUpdate", "render", "endOfFrame", "OnDisable", "OnDestroy"}));
}

// Doesn't build on EngineTest, because its tests need different frame lengths, some within a
// single test. Each calls test::Reset itself, and TearDown supplies the matching Shutdown.
class FixedSteps : public ::testing::Test {
protected:
    void TearDown() override { test::Shutdown(); }
};

// The expected count is frames * min(delta, 1/3) * timeScale / 0.02. For 10 frames of 0.05 s that
// is 0.5 / 0.02 = 25. For 3 frames of 0.5 s the cap leaves 1 s in all, so 50 steps and not 75.
TEST_F(FixedSteps, CountFollowsScaledTimeAndTheMaximumDelta) {
    struct Case {
        double delta;
        float timeScale;
        int frames;
        int expected;
    };
    const Case cases[] = {
        {0.01, 1.0f, 10, 5},                       // a step every other frame
        {0.02, 1.0f, 10, 10},                      // one a frame
        {0.05, 1.0f, 10, 25},                      // 2.5 a frame
        {0.1, 1.0f, 4, 20},   {0.5, 1.0f, 3, 50},  // frames capped at 1/3 s
        {0.04, 0.5f, 10, 10},                      // half speed
        {0.04, 0.0f, 10, 0},                       // stopped
    };
    for (const Case& c : cases) {
        // Every case gets a fresh clock with its own frame length; the time scale is set after
        // that and before the first frame runs.
        test::Reset(c.delta);
        Time::SetTimeScale(c.timeScale);
        auto go = GameObject::Create("a");
        auto p = AddProbe(go, "p");
        test::Step();  // p starts after this frame's fixed steps
        // Leaves the starting frame out, so the count covers exactly c.frames frames in which the
        // probe was already running.
        Events().clear();
        test::Step(c.frames);
        EXPECT_EQ(int(EventsWith("FixedUpdate").size()), c.expected) << "delta " << c.delta << " scale " << c.timeScale;
    }
}

// The same call, Time::deltaTime(), gives the fixed step inside FixedUpdate and the frame's length
// inside Update. Frames of 0.05 s keep the two values apart.
TEST_F(FixedSteps, TimeReadsTheFixedClockInsideFixedUpdate) {
    test::Reset(0.05);
    struct Reader : MonoBehaviour {
        std::vector<float> fixedDeltas, frameDeltas;
        void FixedUpdate() override { fixedDeltas.push_back(Time::deltaTime()); }
        void Update() override { frameDeltas.push_back(Time::deltaTime()); }
    };
    auto go = GameObject::Create("a");
    auto r = go->AddComponent<Reader>();
    test::Step(3);
    // Without this check the loop over the fixed deltas would pass on an empty list.
    ASSERT_FALSE(r->fixedDeltas.empty());
    for (float d : r->fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
    for (float d : r->frameDeltas) EXPECT_FLOAT_EQ(d, 0.05f);
}

TEST_F(FixedSteps, ScaledUnscaledAndRealTimeUnderATimeScale) {
    // 0.125 and 0.5 are exact in binary, so the sums carry no rounding: four frames give 4 * 0.125
    // = 0.5 s unscaled and half of that, 0.25 s, scaled. The driver is kept so that real time can
    // be moved separately below.
    auto& driver = test::Reset(0.125);
    Time::SetTimeScale(0.5f);
    test::Step(4);
    EXPECT_EQ(Time::frameCount(), 4);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0625f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.125f);
    EXPECT_FLOAT_EQ(Time::time(), 0.25f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.5f);
    // A stall: real time jumps, the frame delta is capped at maximumDeltaTime.
    driver.AdvanceRealtime(2.0);
    // Real time moves at once, without a frame: 0.5 + 2 = 2.5.
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.5f);
    test::Step();
    // The frame after the stall covers 2 + 0.125 s of real time but reports only 1/3 s. Real time
    // itself is not capped and goes on to 2.5 + 0.125 = 2.625.
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 2.625f);
    EXPECT_EQ(Time::targetFrameRate(), 30);
}

// --- isolation -------------------------------------------------------------

class Thrower : public MonoBehaviour {
public:
    int updates = 0, lates = 0;

protected:
    void Update() override {
        // Counted before the throw, so the counter shows that the callback was entered in each
        // frame.
        ++updates;
        throw std::runtime_error("update failed");
    }
    void LateUpdate() override { ++lates; }
};
// The name registered here is the first half of the logged context, "Thrower.Update".
const ClassRegistrar kThrower = Class<Thrower>("Thrower").Base<MonoBehaviour>();

// One probe shares the thrower's object and was added before it, the other sits on a separate
// object created later. Both must keep updating, so the exception may end neither the object's
// turn nor the frame's Update phase.
TEST_F(Lifecycle, AnExceptionEndsOnlyThatCallbackAndIsLoggedWithItsContext) {
    test::LogCapture log;
    auto a = GameObject::Create("a");
    auto before = AddProbe(a, "before");
    auto thrower = a->AddComponent<Thrower>();
    auto after = AddProbe(GameObject::Create("b"), "after");
    test::Step(2);
    EXPECT_EQ(before->updates, 2);
    EXPECT_EQ(after->updates, 2);
    EXPECT_EQ(thrower->updates, 2);  // called again next frame
    EXPECT_EQ(thrower->lates, 2);    // its other callbacks still run
    auto lines = log.lines();
    int exceptions = 0;
    // Only exception entries are checked, so other log lines can't disturb the count: one per
    // frame, two in all.
    for (auto& l : lines) {
        if (l.type != LogType::Exception) continue;
        ++exceptions;
        EXPECT_EQ(l.message, "update failed");
        EXPECT_EQ(l.context, "Thrower.Update");
    }
    EXPECT_EQ(exceptions, 2);
}

// Deliberately has no ClassRegistrar, so the log has to fall back on the C++ type name.
struct BadAwake : MonoBehaviour {
    bool enabledCalled = false;
    void Awake() override { throw std::logic_error("no"); }
    void OnEnable() override { enabledCalled = true; }
};

TEST_F(Lifecycle, AnExceptionInAwakeDoesNotStopOnEnableOrTheCaller) {
    test::LogCapture log;
    auto go = GameObject::Create("a");
    auto c = go->AddComponent<BadAwake>();
    // The exception is caught inside AddComponent, which still returns a live component; the next
    // line needs one.
    ASSERT_TRUE(c);
    EXPECT_TRUE(c->enabledCalled);
    EXPECT_EQ(log.Count(LogType::Exception), 1);
    // Without a registration the context names the C++ class.
    EXPECT_EQ(log.lines()[0].context, "BadAwake.Awake");
}

TEST_F(Lifecycle, HooksAreIsolatedToo) {
    test::LogCapture log;
    int ran = 0;
    // Added before the good hook, so an exception that ended the whole input phase would keep ran
    // at 0.
    int bad = Engine::AddHook(FrameHook::Input, [] { throw std::runtime_error("hook"); });
    int good = Engine::AddHook(FrameHook::Input, [&] { ++ran; });
    test::Step();
    Engine::RemoveHook(bad);
    Engine::RemoveHook(good);
    // With both hooks removed, this second frame must leave the run count and the exception count
    // at 1.
    test::Step();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(log.Count(LogType::Exception), 1);
}

}  // namespace
