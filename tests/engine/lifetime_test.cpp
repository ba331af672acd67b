// Object lifetime: handles, deferred and delayed destruction, the destroy
// cascade, and destroying from inside a callback.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/io/Assets.h"
#include "engine/render/Material.h"

using namespace engine;
using engine::test::AddProbe;
using engine::test::Events;
using engine::test::EventsWith;
using engine::test::Probe;
using Strings = std::vector<std::string>;

namespace {

class Lifetime : public engine::test::EngineTest {
protected:
    // Frame times add up without rounding, so a delay of 0.25 s is reached after exactly two
    // frames.
    double Delta() const override { return 0.125; }  // exact in binary
};

// Follows one object through the frame that destroys it, with a second object as killer and
// observer, then checks that the dead handles stay null.
TEST_F(Lifetime, DestroyedHandleIsNullAtTheEndOfTheFrameAndNotBefore) {
    auto victim = GameObject::Create("victim");
    auto victimProbe = AddProbe(victim, "v");
    auto killer = AddProbe(GameObject::Create("killer"), "k");
    // Both probes start here, so the recorded frame holds no Awake, OnEnable or Start.
    test::Step();
    std::vector<bool> aliveInLateUpdate;
    killer->onUpdate = [&](Probe&) { Object::Destroy(victim); };
    killer->onLateUpdate = [&](Probe&) {
        aliveInLateUpdate.push_back(bool(victim));
        aliveInLateUpdate.push_back(victimProbe != nullptr);
    };
    Events().clear();
    test::Step();
    EXPECT_EQ(aliveInLateUpdate, (std::vector<bool>{true, true}));
    // Its own LateUpdate still ran in that frame, then the destruction.
    Strings victimEvents;
    // A 0.125 s frame holds several fixed steps of 0.02 s; they are dropped so that the list
    // doesn't depend on their number.
    for (auto& e : EventsWith("v:")) {
        if (e != "v:FixedUpdate") victimEvents.push_back(e);
    }
    EXPECT_EQ(victimEvents, (Strings{"v:Update", "v:LateUpdate", "v:OnDisable", "v:OnDestroy"}));
    EXPECT_TRUE(victim == nullptr);
    EXPECT_TRUE(victimProbe == nullptr);
    EXPECT_FALSE(victim);
    EXPECT_EQ(victim.get(), nullptr);
    // Going through a dead handle throws instead of reaching into a destroyed object.
    EXPECT_THROW(victim->name(), MissingReferenceException);

    // Still null much later, after the memory has been reused.
    killer->onUpdate = nullptr;
    // New objects of the same kinds make it likely that the victim's memory is used again. A
    // handle that compared bare addresses could then seem alive.
    for (int i = 0; i < 20; ++i) GameObject::Create("filler")->AddComponent<Probe>();
    test::Step(3);
    EXPECT_TRUE(victim == nullptr);
    EXPECT_NE(victim.GetInstanceID(), 0);  // the id stays readable as a key
}

// An asset given up in the middle of a frame stays usable to its end, then
// reads null and leaves the asset store.
TEST_F(Lifetime, ADestroyedAssetLastsToTheEndOfTheFrameAndLeavesTheStore) {
    Handle<Material> material = Material::Create();
    // Counted with the material already stored, so its removal must show as one less.
    const int stored = Assets::count();
    auto killer = AddProbe(GameObject::Create("killer"), "k");
    std::vector<bool> aliveAfter;
    killer->onUpdate = [&](Probe&) { Object::Destroy(material); };
    killer->onLateUpdate = [&](Probe&) { aliveAfter.push_back(bool(material)); };
    // One Step is enough: the killer starts, destroys in Update and looks again in LateUpdate,
    // which gives the single "true" below.
    test::Step();
    EXPECT_EQ(aliveAfter, (std::vector<bool>{true}));
    EXPECT_TRUE(material == nullptr);
    EXPECT_EQ(Assets::count(), stored - 1);
}

TEST_F(Lifetime, DestroyCalledBetweenFramesTakesEffectAtTheEndOfTheNextFrame) {
    auto go = GameObject::Create("a");
    AddProbe(go, "a");
    Object::Destroy(go);
    EXPECT_TRUE(go != nullptr);
    // The expected events hold no FixedUpdate although the frame is long enough for several,
    // because the component only starts after the fixed steps of its first frame.
    test::Step();
    EXPECT_TRUE(go == nullptr);
    // It still lived through that whole frame.
    EXPECT_EQ(Events(),
              (Strings{"a:Awake", "a:OnEnable", "a:Start", "a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"}));
}

// The delay is measured in scaled time and checked at the end of each frame. At full speed, 0.3 s
// is not reached after two frames (0.25) but is after three (0.375). At half speed a frame adds
// 0.0625, so 0.25 s takes four. A delay of 0 ends with the first frame.
TEST_F(Lifetime, DestroyWithADelayWaitsForScaledTime) {
    struct Case {
        float delay;
        float timeScale;
        int aliveAfter;  // frames after which it is still there
        int deadAfter;
    };
    // Frames of 0.125 s.
    const Case cases[] = {
        {0.25f, 1.0f, 1, 2},
        {0.3f, 1.0f, 2, 3},
        {0.25f, 0.5f, 3, 4},
        {0.0f, 1.0f, 0, 1},
    };
    for (const Case& c : cases) {
        // A new clock for every case, so time from the case before doesn't count towards the
        // delay.
        test::Reset(Delta());
        Time::SetTimeScale(c.timeScale);
        auto go = GameObject::Create("a");
        Object::Destroy(go, c.delay);
        test::Step(c.aliveAfter);
        EXPECT_TRUE(go != nullptr) << "delay " << c.delay << " scale " << c.timeScale;
        // Steps only the remaining frames, so the object must die exactly between the two checks.
        test::Step(c.deadAfter - c.aliveAfter);
        EXPECT_TRUE(go == nullptr) << "delay " << c.delay << " scale " << c.timeScale;
    }
}

TEST_F(Lifetime, ObjectsDestroyedRoundAfterRoundAreFreedWhereverTheyStood) {
    // Each round destroys objects from before, between and after the gaps
    // the rounds before left (the others move up in the engine's list).
    std::vector<Handle<GameObject>> objects;
    for (int i = 0; i < 10; ++i) objects.push_back(GameObject::Create("o" + std::to_string(i)));
    test::Step();
    // With 4 gone, 5 stands right behind the gap and 9 at the end. Then 0 and 8 are the first and
    // last still there, 6 and 1 are destroyed against list order, and 3 goes last. Objects 2 and 7
    // survive all rounds.
    const std::vector<std::vector<int>> rounds = {{4}, {5, 9}, {0, 8}, {6, 1}, {3}};
    // Adds up over the rounds, so all ten objects are checked after each one: those destroyed
    // earlier stay gone and the others can still be found.
    std::vector<bool> gone(objects.size(), false);
    for (const auto& round : rounds) {
        for (int i : round) {
            Object::Destroy(objects[size_t(i)]);
            gone[size_t(i)] = true;
        }
        test::Step();
        for (size_t i = 0; i < objects.size(); ++i) {
            SCOPED_TRACE("o" + std::to_string(i));
            // A null handle alone would not prove this. The weak pointer expires only when the
            // last owner has let go of the object.
            EXPECT_EQ(objects[i].weak().expired(), gone[i]);  // freed, not kept in the list
            EXPECT_EQ(bool(GameObject::Find("o" + std::to_string(i))), !gone[i]);
        }
    }
}

// Two passes over the tree: first OnDisable for everything that is enabled, then OnDestroy, each
// parents first. When the first OnDestroy runs, the whole tree has already been disabled.
TEST_F(Lifetime, DestroyingAGameObjectDisablesThenDestroysTheWholeTreeParentsFirst) {
    auto root = GameObject::Create("root");
    auto child = GameObject::Create("child");
    auto grandchild = GameObject::Create("grandchild");
    auto sleeper = GameObject::Create("sleeper");  // never active: never awoken
    child->transform()->SetParent(root->transform());
    grandchild->transform()->SetParent(child->transform());
    sleeper->SetActive(false);
    // Its probe never awakes, so it gets neither OnDisable nor OnDestroy, yet its handles must
    // read null like the rest.
    sleeper->transform()->SetParent(child->transform());
    auto pr = AddProbe(root, "root");
    auto pc = AddProbe(child, "child");
    auto pc2 = AddProbe(child, "child2");
    auto pg = AddProbe(grandchild, "grand");
    auto ps = AddProbe(sleeper, "sleeper");
    pc2->SetEnabled(false);  // disabled: no OnDisable, but OnDestroy
    auto outsider = GameObject::Create("outsider");
    Events().clear();

    // No Step follows, so all messages must have been sent by the time this call returns.
    Object::DestroyImmediate(root);
    EXPECT_EQ(Events(), (Strings{"root:OnDisable", "child:OnDisable", "grand:OnDisable", "root:OnDestroy",
                                 "child:OnDestroy", "child2:OnDestroy", "grand:OnDestroy"}));
    // Converting to Handle<Object> lets one loop check game objects and components alike.
    for (const Handle<Object>& h : std::vector<Handle<Object>>{root, child, grandchild, sleeper, pr, pc, pc2, pg, ps}) {
        EXPECT_TRUE(h == nullptr);
    }
    EXPECT_TRUE(outsider != nullptr);
    EXPECT_FALSE(GameObject::Find("child"));
}

TEST_F(Lifetime, DestroyingAChildDetachesItFromItsParent) {
    auto root = GameObject::Create("root");
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    a->transform()->SetParent(root->transform());
    b->transform()->SetParent(root->transform());
    Object::Destroy(a);
    // Destroy is deferred, so the child still counts until the end of the frame.
    EXPECT_EQ(root->transform()->childCount(), 2);
    test::Step();
    // An ASSERT, because GetChild(0) below needs a child to be there.
    ASSERT_EQ(root->transform()->childCount(), 1);
    EXPECT_EQ(root->transform()->GetChild(0), b->transform());
}

TEST_F(Lifetime, DestroyingAComponentLeavesItsGameObject) {
    auto go = GameObject::Create("a");
    auto p = AddProbe(go, "p");
    auto q = AddProbe(go, "q");
    Object::Destroy(p);
    // GetComponent returns the first match. While p waits for the end of the frame it is still p;
    // afterwards q moves up.
    EXPECT_EQ(go->GetComponent<Probe>(), p) << "deferred";
    test::Step();
    EXPECT_TRUE(p == nullptr);
    EXPECT_TRUE(go != nullptr);
    EXPECT_EQ(go->GetComponent<Probe>(), q);
    EXPECT_EQ(go->GetComponents<Probe>().size(), 1u);
    EXPECT_EQ(EventsWith(":OnDestroy"), (Strings{"p:OnDestroy"}));
}

// Both ways of destroying are refused, each with its own error, which makes the two counted at the
// end.
TEST_F(Lifetime, TheTransformCannotBeDestroyedAlone) {
    test::LogCapture log;
    auto go = GameObject::Create("a");
    Handle<Transform> t = go->transform();
    Object::Destroy(t);
    Object::DestroyImmediate(t);
    // A deferred destroy that had slipped through would take effect in this frame.
    test::Step();
    EXPECT_TRUE(t != nullptr);
    EXPECT_EQ(log.Count(LogType::Error, "Can't destroy Transform"), 2);
}

// The callback destroys the object it is running on. The handle must read null at once, while the
// component's memory has to last until the call returns, or reading self.label afterwards would
// touch freed memory.
TEST_F(Lifetime, ABehaviourCanDestroyItsOwnObjectImmediatelyAndFinishItsCallback) {
    auto go = GameObject::Create("a");
    auto p = AddProbe(go, "self");
    std::string nameAfter;
    bool handleAfter = true;
    p->onUpdate = [&](Probe& self) {
        Object::DestroyImmediate(Handle<GameObject>(self.gameObject()));
        // The object is gone for handles, but this call may still finish.
        handleAfter = bool(p);
        nameAfter = self.label;
    };
    test::Step();
    EXPECT_FALSE(handleAfter);
    EXPECT_EQ(nameAfter, "self");
    // The same frame's LateUpdate is skipped, as the component died during Update.
    EXPECT_EQ(EventsWith("self:LateUpdate").size(), 0u);
    test::Step();  // nothing left to call
    EXPECT_EQ(EventsWith("self:Update").size(), 1u);
}

TEST_F(Lifetime, DestroyDuringOnDestroyOfAnotherObjectIsHandledInTheSameFrame) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    auto pa = AddProbe(a, "a");
    AddProbe(b, "b");
    // This runs while the end-of-frame destruction is already under way, so b joins the queue
    // during the pass. The single Step below shows that it isn't left for the next frame.
    pa->onDestroy = [&](Probe&) { Object::Destroy(b); };
    Object::Destroy(a);
    test::Step();
    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(b == nullptr);
}

TEST_F(Lifetime, HandlesCompareAsTheEngineDoes) {
    auto a = GameObject::Create("a");
    auto b = GameObject::Create("b");
    Handle<GameObject> a2 = a;
    // A handle to the base class still refers to the same object and compares equal to the typed
    // one.
    Handle<Object> asObject = a;
    Handle<GameObject> empty;
    EXPECT_TRUE(a == a2);
    EXPECT_TRUE(asObject == a);
    EXPECT_TRUE(a != b);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_TRUE(a == a.get());
    // The two handles refer to different objects and differ while these live; once dead, both
    // count as null and therefore as equal.
    Object::DestroyImmediate(a);
    Object::DestroyImmediate(b);
    // Two dead handles are equal, and equal to an empty one.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a == empty);
    // Casting a dead handle gives null and doesn't throw.
    EXPECT_EQ(asObject.As<GameObject>(), nullptr);
}

// A callback bound to an engine object dies with the object, at the moment
// its handles read null: a deferred Destroy at the end of the frame,
// DestroyImmediate at once (while the memory is still kept for the frame).
class Target : public MonoBehaviour {
public:
    // Points to a list owned by the test and has to be set before Hit is called, since Hit uses it
    // unchecked.
    std::vector<std::string>* calls = nullptr;
    std::string label;
    void Hit(int v) { calls->push_back(label + ":" + std::to_string(v)); }
};

TEST_F(Lifetime, CallbacksToAnEngineObjectDieWhenItsHandlesReadNull) {
    std::vector<std::string> calls;
    auto deferred = GameObject::Create("deferred")->AddComponent<Target>();
    auto immediate = GameObject::Create("immediate")->AddComponent<Target>();
    deferred->calls = immediate->calls = &calls;
    deferred->label = "d";
    immediate->label = "i";
    // Bound through the raw pointer, so the callback holds no handle of its own in the call, yet
    // it must notice the object's death.
    Callback<void(int)> viaDeferred(deferred.get(), &Target::Hit);
    Callback<void(int)> viaImmediate(immediate.get(), &Target::Hit);
    Multicast<void(int)> list;
    list += viaDeferred;
    list += viaImmediate;
    auto driver = AddProbe(GameObject::Create("driver"), "k");
    std::vector<bool> seen;
    bool once = false;
    driver->onUpdate = [&](Probe&) {
        // exchange returns the old flag: false the first time, so the body runs, and true from
        // then on.
        if (std::exchange(once, true)) return;
        Object::Destroy(deferred);
        Object::DestroyImmediate(immediate);
        // Sampled right after both calls. Callback and handle must agree for each target: still
        // alive for the deferred one, dead for the immediate one.
        seen = {viaDeferred.IsAlive(), bool(deferred), viaImmediate.IsAlive(), bool(immediate)};
        list(1);  // the one already destroyed is skipped
    };
    test::Step();
    EXPECT_EQ(seen, (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(calls, (std::vector<std::string>{"d:1"}));
    EXPECT_TRUE(deferred == nullptr);
    EXPECT_FALSE(viaDeferred.IsAlive());
    EXPECT_FALSE(viaImmediate.IsAlive());
    // By now both targets are dead, so the call reaches nobody and the list of calls stays at one
    // entry.
    list(2);
    EXPECT_EQ(calls.size(), 1u);
    // Invoking only skips dead entries; this is what takes them out of the list.
    list.RemoveDead();
    EXPECT_EQ(list.Count(), 0u);
}

TEST_F(Lifetime, DontDestroyOnLoadOnlyAppliesToRoots) {
    test::LogCapture log;
    auto root = GameObject::Create("root");
    auto child = GameObject::Create("child");
    child->transform()->SetParent(root->transform());
    // The child has a parent, so the request is answered with a single warning.
    Object::DontDestroyOnLoad(child);
    EXPECT_EQ(log.Count(LogType::Warning, "root GameObjects"), 1);
}

}  // namespace
