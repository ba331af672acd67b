// Trigger contacts (enter, stay, exit in the fixed step) and the sphere and
// capsule colliders: their overlaps and ray casts.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"
#include "engine/scene/TriggerChecks.h"

using namespace engine;
using engine::test::Events;
using engine::test::Record;
using Strings = std::vector<std::string>;

namespace {

// Records "object:Message other" for the trigger messages it gets.
class TriggerLog : public MonoBehaviour {
public:
    // Both switches are off by default, so most tests see nothing but the trigger messages in the
    // record.
    bool logFixed = false;
    bool destroyOnEnter = false;
    void FixedUpdate() override {
        if (logFixed) Record(gameObject()->name() + ":FixedUpdate");
    }
    // The message is logged first, because `other` must not be touched once its object is
    // destroyed. Destroying at once, not at the end of the frame, lets the other side vanish
    // before its own message is sent.
    void OnTriggerEnter(Collider* other) {
        Log("Enter", other);
        if (destroyOnEnter) Object::DestroyImmediate(other->gameObject());
    }
    void OnTriggerStay(Collider* other) { Log("Stay", other); }
    void OnTriggerExit(Collider* other) { Log("Exit", other); }

private:
    // `other` is null when the contact ended because the other collider was destroyed. The name is
    // then recorded as "null", which the tests on destruction look for.
    void Log(const char* what, Collider* other) {
        Record(gameObject()->name() + ":" + what + " " + (other ? other->gameObject()->name() : "null"));
    }
};
// The trigger handlers are plain methods, not overrides, so they are registered by name for the
// engine to find. `FixedUpdate` overrides a virtual method and needs no entry.
const ClassRegistrar kTriggerLog = Class<TriggerLog>("TriggerTestLog")
                                       .Base<MonoBehaviour>()
                                       .Method("OnTriggerEnter", &TriggerLog::OnTriggerEnter)
                                       .Method("OnTriggerStay", &TriggerLog::OnTriggerStay)
                                       .Method("OnTriggerExit", &TriggerLog::OnTriggerExit);

class Triggers : public engine::test::EngineTest {
protected:
    // One fixed step per frame.
    double Delta() const override { return 0.02; }

    // The object gets its place and its log before the collider is added, so the collider never
    // exists at another position or without a listener.
    template <class C>
    Handle<C> Make(const char* name, Vector3 pos) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->AddComponent<TriggerLog>();
        return go->template AddComponent<C>();
    }
    // A trigger box at the origin and a box on a kinematic body at `x`.
    void Pair(float x) {
        // The zone is created before the mover, and the expected lists depend on it: within a pair
        // the older collider gets its message first.
        zone = Make<BoxCollider>("zone", {0, 0, 0});
        zone->SetTrigger(true);
        mover = Make<BoxCollider>("mover", {x, 0, 0});
        body = mover->gameObject()->AddComponent<Rigidbody>();
        // A kinematic body is required, since a body that is not kinematic raises no trigger
        // messages.
        body->SetKinematic(true);
    }
    // The events of one frame.
    Strings StepEvents() {
        // The record is emptied before the step, so events from the setup or from earlier frames
        // cannot mix in. The result is a copy and survives the next clear.
        Events().clear();
        engine::test::Step();
        return Events();
    }

    Handle<BoxCollider> zone, mover;
    Handle<Rigidbody> body;
};

TEST_F(Triggers, EnterStayExitFollowTheOverlapStepByStep) {
    Pair(5);
    // The boxes are one unit wide, so contact ends once the centres are more than 0.5 + 0.5 = 1
    // apart. The jump to 0 at the end checks that a finished contact can start again with an
    // enter.
    struct Case {
        float x;
        Strings expected;
    } steps[] = {
        {5.0f, {}},
        {0.5f, {"zone:Enter mover", "mover:Enter zone"}},
        {0.9f, {"zone:Stay mover", "mover:Stay zone"}},
        {1.0f, {"zone:Stay mover", "mover:Stay zone"}},  // faces touching still overlap
        {1.2f, {"zone:Exit mover", "mover:Exit zone"}},
        {3.0f, {}},
        {0.0f, {"zone:Enter mover", "mover:Enter zone"}},
    };
    int n = 0;
    for (auto& c : steps) {
        // The move is requested before the step and has to be in place when that same step looks
        // for contacts, or each message would come one row late.
        body->MovePosition({c.x, 0, 0});
        EXPECT_EQ(StepEvents(), c.expected) << "step " << n << " at x=" << c.x;
        ++n;
    }
}

// UI-space catch games: flat boxes (no depth) on kinematic bodies under a
// tiny parent scale, both moved by setting their local positions only.
TEST_F(Triggers, FlatBoxesMovedByTheirTransformsTouchUnderAScaledParent) {
    auto root = GameObject::Create("root");
    root->transform()->SetLocalScale({0.003125f, 0.003125f, 0.003125f});
    // The parent is set without keeping the world pose, so positions and sizes are in the root's
    // units, 1/320 of a world unit. Both boxes are triggers with a body of their own, and neither
    // has any depth, so overlap along z means equal planes.
    auto flat = [&](const char* name, Vector3 local, Vector3 size) {
        auto box = Make<BoxCollider>(name, {0, 0, 0});
        box->transform()->SetParent(root->transform(), false);
        box->transform()->SetLocalPosition(local);
        box->SetSize(size);
        box->SetTrigger(true);
        box->gameObject()->AddComponent<Rigidbody>()->SetKinematic(true);
        return box;
    };
    // Sideways the centres are 13 apart with 65.5 + 20 allowed, so height alone decides the
    // contact.
    flat("catcher", {487, -564, 0}, {131, 74, 0});
    auto item = flat("item", {500, -450, 0}, {40, 43, 0});
    struct Case {
        // The half unit of clearance at -505 is only about 0.0016 in world units. An overlap test
        // with a tolerance of that size would report the enter one row early.
        float y;
        Strings expected;
    } steps[] = {
        {-450, {}},
        {-505, {}},  // 21.5 + 37 = 58.5 apart needed: 59 is still clear
        {-506, {"catcher:Enter item", "item:Enter catcher"}},
        {-600, {"catcher:Stay item", "item:Stay catcher"}},
        {-700, {"catcher:Exit item", "item:Exit catcher"}},
    };
    for (auto& c : steps) {
        // Nothing goes through the body here, so contacts have to be found from the current
        // transform.
        item->transform()->SetLocalPosition({500, c.y, 0});
        EXPECT_EQ(StepEvents(), c.expected) << "item at y=" << c.y;
    }
}

TEST_F(Triggers, MessagesComeAfterFixedUpdateInEveryFixedStepOfAFrame) {
    Pair(0);
    zone->GetComponent<TriggerLog>()->logFixed = true;
    // Takes the enter out of the way, so that only stays are left for the frame under test.
    engine::test::Step();  // enter
    Events().clear();
    // A frame of 0.02 seconds counts as 0.04 at this scale, which holds two fixed steps of 0.02.
    Time::SetTimeScale(2.0f);  // two fixed steps in the next frame
    engine::test::Step();
    // The order repeats as a block: each fixed step runs its update and then its messages. Two
    // updates followed by two rounds of messages would be wrong. Only the zone logs its updates.
    EXPECT_EQ(Events(), (Strings{"zone:FixedUpdate", "zone:Stay mover", "mover:Stay zone", "zone:FixedUpdate",
                                 "zone:Stay mover", "mover:Stay zone"}));
}

TEST_F(Triggers, OnlyPairsWithATriggerAndAKinematicBodyGetMessages) {
    struct Case {
        const char* what;
        bool zoneTrigger, moverTrigger;
        int bodyOn;  // 0 none, 1 the mover, 2 the zone
        bool kinematic;
        bool expectEvents;
    } cases[] = {
        {"no rigid body", true, false, 0, false, false},
        {"non-kinematic body", true, false, 1, false, false},
        {"kinematic body on the other side", true, false, 1, true, true},
        {"kinematic body on the trigger", true, false, 2, true, true},
        {"trigger on the body's side", false, true, 1, true, true},
        {"no trigger", false, false, 1, true, false},
    };
    for (auto& c : cases) {
        // Each case starts afresh, since a pair left over from the case before would add events of
        // its own.
        engine::test::Reset(0.02);
        auto a = Make<BoxCollider>("zone", {0, 0, 0});
        // The sphere's centre lies on the face of the box, so the two overlap whatever the default
        // radius is. The flags alone decide whether messages come.
        auto b = Make<SphereCollider>("mover", {0.5f, 0, 0});
        a->SetTrigger(c.zoneTrigger);
        b->SetTrigger(c.moverTrigger);
        // With no body the `kinematic` column has no effect. Otherwise the body goes to one side
        // only, which is enough for the pair to report.
        if (c.bodyOn != 0) {
            auto rb = (c.bodyOn == 1 ? b->gameObject() : a->gameObject())->AddComponent<Rigidbody>();
            rb->SetKinematic(c.kinematic);
        }
        Events().clear();
        // The second step would bring stays, so an empty record means that neither kind of message
        // was sent.
        engine::test::Step(2);
        EXPECT_EQ(!Events().empty(), c.expectEvents) << c.what;
    }
}

TEST_F(Triggers, CollidersOfOneBodyNeverTouchEachOther) {
    auto a = Make<BoxCollider>("root", {0, 0, 0});
    a->SetTrigger(true);
    a->gameObject()->AddComponent<Rigidbody>()->SetKinematic(true);
    auto child = Make<SphereCollider>("child", {0, 0, 0});
    // The child has no body of its own and comes under the one on its parent. In all else the pair
    // qualifies: the two overlap, one is a trigger and the body is kinematic.
    child->transform()->SetParent(a->transform());
    engine::test::Step(2);
    EXPECT_TRUE(Events().empty());
}

TEST_F(Triggers, DisablingDeactivatingOrDestroyingASideEndsTheContact) {
    Pair(0);
    EXPECT_EQ(StepEvents(), (Strings{"zone:Enter mover", "mover:Enter zone"}));

    // Only the collider is switched off. Both objects stay active, so both still hear the exit,
    // and they hear it once.
    mover->SetEnabled(false);
    EXPECT_EQ(StepEvents(), (Strings{"zone:Exit mover", "mover:Exit zone"}));
    EXPECT_EQ(StepEvents(), Strings{});
    // The contact ended while the collider was off, so it begins again with an enter and does not
    // go on with a stay.
    mover->SetEnabled(true);
    EXPECT_EQ(StepEvents(), (Strings{"zone:Enter mover", "mover:Enter zone"}));

    // An inactive object hears nothing; the other side gets its exit.
    mover->gameObject()->SetActive(false);
    EXPECT_EQ(StepEvents(), Strings{"zone:Exit mover"});
    mover->gameObject()->SetActive(true);
    EXPECT_EQ(StepEvents(), (Strings{"zone:Enter mover", "mover:Enter zone"}));

    // A destroyed collider is no longer handed out.
    Object::Destroy(zone);
    // Destroyed at the end of this frame.
    EXPECT_EQ(StepEvents(), (Strings{"zone:Stay mover", "mover:Stay zone"}));
    // The zone is gone, so only the mover is told. The message still comes, though there is no
    // collider left to pass along.
    EXPECT_EQ(StepEvents(), Strings{"mover:Exit null"});
    EXPECT_EQ(StepEvents(), Strings{});
}

TEST_F(Triggers, HandlersMayDestroyWhatTheyTouch) {
    Pair(0);
    // The zone is served first, so its handler destroys the mover while the second message of the
    // same pair is still due. That message has to be dropped.
    zone->GetComponent<TriggerLog>()->destroyOnEnter = true;
    // The mover is gone before its own enter.
    EXPECT_EQ(StepEvents(), Strings{"zone:Enter mover"});
    // The contact had begun for the zone, so it gets its exit one step later, with null for the
    // destroyed mover.
    EXPECT_EQ(StepEvents(), Strings{"zone:Exit null"});
    EXPECT_EQ(StepEvents(), Strings{});
}

// Trigger boxes of size 2, each on a kinematic body of its own, one every
// 1.5 units: each touches its neighbours (diagonal ones too), no other.
class TriggerCrowd : public Triggers {
protected:
    // Two cells touch when their centres are at most 2 apart on both axes. Neighbours at 1.5 do,
    // also diagonally, while cells two places apart are at 3 and do not.
    Handle<BoxCollider> Cell(const std::string& name, Vector3 at) {
        auto go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        go->AddComponent<TriggerLog>();
        go->AddComponent<Rigidbody>()->SetKinematic(true);
        auto box = go->AddComponent<BoxCollider>();
        box->SetSize(Vector3(2, 2, 2));
        box->SetTrigger(true);
        return box;
    }
};

TEST_F(TriggerCrowd, ALongGridOfCellsIsTestedPairByNeighbourNotPairByPair) {
    // Each shape holds 600 cells, so the counts differ only through the layout. Row and column
    // together show that the sweep does not depend on one fixed axis.
    struct Case {
        const char* what;
        int columns, rows;
    } cases[] = {
        {"a row", 600, 1},
        {"a column", 1, 600},
        {"a grid four wide", 4, 150},
        {"a grid twenty wide", 20, 30},
    };
    for (const Case& c : cases) {
        engine::test::Reset(Delta());
        for (int y = 0; y < c.rows; ++y)
            for (int x = 0; x < c.columns; ++x) Cell("cell", {1.5f * float(x), 1.5f * float(y), 0});
        Events().clear();
        engine::test::Step();
        const int n = c.columns * c.rows;
        // Adds up side by side, one above the other, and both diagonals. For the grid four wide
        // that is 450 + 596 + 894 = 1940 pairs, and so 3880 messages, two a pair.
        const int touching = (c.columns - 1) * c.rows + c.columns * (c.rows - 1) + 2 * (c.columns - 1) * (c.rows - 1);
        EXPECT_EQ(int(Events().size()), 2 * touching) << c.what;
        // A box is tested against the boxes of its own line and the next
        // one across the grid's narrow side, not against all 599 others
        // (every pair would be 179,700 tests).
        const int across = std::min(c.columns, c.rows);
        // The bound grows with the narrow side: 6,000 tests for the grid four wide and 25,200 for
        // the one twenty wide.
        EXPECT_LE(LastTriggerPairChecks(), size_t(n * (2 * across + 2))) << c.what;
        // The lower bound guards the counter itself: a pair cannot touch without being tested, so
        // a count that stayed at zero would fail here.
        EXPECT_GE(LastTriggerPairChecks(), size_t(touching)) << c.what;
        Events().clear();
        engine::test::Step();
        // The second frame brings stays in the same number, so no contact is lost or doubled when
        // nothing moves.
        EXPECT_EQ(int(Events().size()), 2 * touching) << c.what << ": the contacts stay";
    }
}

// A grid of cells down the screen with one collider far off to the side
// (the scene's ground beside a window): the sweep still follows the grid's
// long side, not the axis the far one stretches.
TEST_F(TriggerCrowd, OneFarColliderDoesNotTurnTheSweepIntoEveryPair) {
    const int columns = 5, rows = 200;
    // The far cell stretches x in the first round and z in the second. An axis chosen by total
    // extent would then be one along which the grid's cells lie close together.
    for (const Vector3 far : {Vector3(1e5f, 0, 0), Vector3(0, 0, -1e5f)}) {
        engine::test::Reset(Delta());
        Cell("far", far);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < columns; ++x) Cell("cell", {1.5f * float(x), -1.5f * float(y), 0});
        Events().clear();
        engine::test::Step();
        const int n = columns * rows;
        const int touching = (columns - 1) * rows + columns * (rows - 1) + 2 * (columns - 1) * (rows - 1);
        // The far cell touches nothing and adds no message, so the count is that of the grid
        // alone: 3387 pairs, 6774 messages.
        EXPECT_EQ(int(Events().size()), 2 * touching);
        // The limit is 12,000 tests, against 500,500 if each of the 1001 boxes met all the others.
        EXPECT_LE(LastTriggerPairChecks(), size_t(n * (2 * columns + 2))) << "far at " << far.x << "," << far.z;
    }
}

TEST_F(TriggerCrowd, MessagesComeInCreationOrderWhereverTheCellsStand) {
    // Created right to left and out of order: the pairs go by creation.
    Cell("c", {4.5f, 0, 0});
    Cell("a", {0, 0, 0});
    Cell("d", {3.0f, 0, 0});
    Cell("b", {1.5f, 0, 0});
    // Pairs are ordered by their older cell, then by the younger one, and the older cell hears
    // first. From left to right the cells stand a, b, d, c, so a list in sweep order would begin
    // with a and b.
    EXPECT_EQ(StepEvents(), (Strings{"c:Enter d", "d:Enter c", "a:Enter b", "b:Enter a", "d:Enter b", "b:Enter d"}));
    EXPECT_EQ(StepEvents(), (Strings{"c:Stay d", "d:Stay c", "a:Stay b", "b:Stay a", "d:Stay b", "b:Stay d"}));
}

TEST_F(TriggerCrowd, ACellAtANonFinitePlaceIsStillTestedAgainstTheOthers) {
    Cell("a", {0, 0, 0});
    Cell("far", {Mathf::Infinity, 0, 0});
    Cell("b", {1.5f, 0, 0});
    EXPECT_EQ(StepEvents(), (Strings{"a:Enter b", "b:Enter a"}));
    // Three cells make three pairs, and all are tested: an infinite place gives no usable order
    // along an axis, so that cell cannot be skipped by distance. The pair of finite cells must
    // still be found.
    EXPECT_EQ(LastTriggerPairChecks(), 3u);
}

// --- shapes ----------------------------------------------------------------------

class Shapes : public engine::test::EngineTest {};

// These helpers add neither body nor log, because the shape tests call the overlap and ray
// functions directly and run no step.
Handle<SphereCollider> Sphere(Vector3 pos, float r) {
    auto s = GameObject::Create("sphere")->AddComponent<SphereCollider>();
    s->transform()->SetPosition(pos);
    s->SetRadius(r);
    return s;
}
// `h` is the full length with both caps, so a height of 4 puts the tips at 2 from the centre.
// `dir` picks the long axis: 0 is x, 1 is y, 2 is z.
Handle<CapsuleCollider> Capsule(Vector3 pos, float r, float h, int dir) {
    auto c = GameObject::Create("capsule")->AddComponent<CapsuleCollider>();
    c->transform()->SetPosition(pos);
    c->SetRadius(r);
    c->SetHeight(h);
    c->SetDirection(dir);
    return c;
}
Handle<BoxCollider> Box(Vector3 pos, Vector3 size) {
    auto b = GameObject::Create("box")->AddComponent<BoxCollider>();
    b->transform()->SetPosition(pos);
    b->SetSize(size);
    return b;
}

TEST_F(Shapes, OverlapsOfEveryPairOfKinds) {
    struct Case {
        const char* what;
        Handle<Collider> a, b;
        bool expected;
    };
    auto rotated = Box({0, 0, 0}, {2, 2, 2});
    rotated->transform()->SetRotation(Quaternion::Euler(0, 0, 45));  // corner reaches x = 1.414
    // The largest axis scale counts for the radius, even sideways: the other sphere reaches in to
    // x = 1.4, which only a radius of 1.5 meets.
    auto scaled = Sphere({0, 0, 0}, 0.5f);
    scaled->transform()->SetLocalScale({1, 3, 1});  // radius 1.5
    // Most shapes come in pairs just inside and just outside contact. The sphere off the box
    // corner is the case a test of bounds would get wrong: it is 0.8 away on two axes, which makes
    // 1.13, more than its radius of 1. The shapes share one scene, but each test looks only at its
    // own two.
    std::vector<Case> cases = {
        {"spheres apart", Sphere({0, 0, 0}, 1), Sphere({2.1f, 0, 0}, 1), false},
        {"spheres touching", Sphere({0, 0, 0}, 1), Sphere({2, 0, 0}, 1), true},
        {"scaled sphere", scaled, Sphere({2.4f, 0, 0}, 1), true},
        {"sphere by a box face", Box({0, 0, 0}, {2, 2, 2}), Sphere({1.9f, 0, 0}, 1), true},
        {"sphere off a box corner", Box({0, 0, 0}, {2, 2, 2}), Sphere({1.8f, 1.8f, 0}, 1), false},
        {"sphere at a rotated box corner", rotated, Sphere({2.3f, 0, 0}, 1), true},
        {"sphere past a rotated box corner", rotated, Sphere({2.5f, 0, 0}, 1), false},
        {"capsule tip into a sphere", Capsule({0, 0, 0}, 0.5f, 4, 1), Sphere({0, 2.9f, 0}, 1), true},
        {"capsule tip short of a sphere", Capsule({0, 0, 0}, 0.5f, 4, 1), Sphere({0, 3.1f, 0}, 1), false},
        {"capsule side by a box", Capsule({0, 0, 0}, 0.5f, 4, 0), Box({0, 1.4f, 0}, {1, 2, 1}), true},
        {"capsule past a box", Capsule({0, 0, 0}, 0.5f, 4, 0), Box({0, 1.6f, 0}, {1, 2, 1}), false},
        {"crossed capsules", Capsule({0, 0, 0}, 0.5f, 4, 0), Capsule({0, 0.9f, 0}, 0.5f, 4, 2), true},
        {"crossed capsules apart", Capsule({0, 0, 0}, 0.5f, 4, 0), Capsule({0, 1.1f, 0}, 0.5f, 4, 2), false},
        {"boxes apart", Box({0, 0, 0}, {1, 1, 1}), Box({1.1f, 0, 0}, {1, 1, 1}), false},
        {"rotated box corner into a box", rotated, Box({1.9f, 0, 0}, {1, 1, 1}), true},
        {"rotated box short of a box", rotated, Box({2.0f, 0, 0}, {1, 1, 1}), false},
    };
    for (auto& c : cases) {
        EXPECT_EQ(Collider::Overlap(*c.a, *c.b), c.expected) << c.what;
        // Mixed kinds can be given in either order, and the answer must not depend on which comes
        // first.
        EXPECT_EQ(Collider::Overlap(*c.b, *c.a), c.expected) << c.what << " (swapped)";
    }
}

TEST_F(Shapes, RaysHitSpheresAndCapsulesOnTheirSurface) {
    struct Case {
        const char* what;
        Handle<Collider> target;
        Ray ray;
        bool hits;
        float distance;
        Vector3 normal;
    };
    auto offCentre = Sphere({0, 0, 5}, 1);
    // The centre is an offset from the transform, so the sphere now stands at (0,1,5) while its
    // object has not moved.
    offCentre->SetCenter({0, 1, 0});
    auto lying = Capsule({0, 0, 5}, 0.5f, 4, 0);
    // Built along y and then turned about z, it fills the same space as `lying`, so the same ray
    // must give the same distance and normal.
    auto tilted = Capsule({0, 0, 5}, 0.5f, 4, 1);
    tilted->transform()->SetRotation(Quaternion::Euler(0, 0, 90));  // along x now
    // The distance runs to the surface: 5 - 1 = 4 for the sphere, 5 - 0.5 = 4.5 for the capsule's
    // side, and from x = -5 to the cap at -2 it is 3. A ray that starts inside a shape does not
    // hit it.
    std::vector<Case> cases = {
        {"sphere front", Sphere({0, 0, 5}, 1), Ray({0, 0, 0}, {0, 0, 1}), true, 4, {0, 0, -1}},
        {"sphere missed", Sphere({0, 0, 5}, 1), Ray({1.1f, 0, 0}, {0, 0, 1}), false, 0, {}},
        {"sphere centre offset", offCentre, Ray({0, 1, 0}, {0, 0, 1}), true, 4, {0, 0, -1}},
        {"from inside a sphere", Sphere({0, 0, 0}, 1), Ray({0, 0, 0}, {0, 0, 1}), false, 0, {}},
        {"sphere behind", Sphere({0, 0, -5}, 1), Ray({0, 0, 0}, {0, 0, 1}), false, 0, {}},
        {"capsule side", lying, Ray({1, 0, 0}, {0, 0, 1}), true, 4.5f, {0, 0, -1}},
        {"capsule cap from the end", lying, Ray({-5, 0, 5}, {1, 0, 0}), true, 3, {-1, 0, 0}},
        {"past the capsule end", lying, Ray({2.1f, 0, 0}, {0, 0, 1}), false, 0, {}},
        {"rotated capsule side", tilted, Ray({1, 0, 0}, {0, 0, 1}), true, 4.5f, {0, 0, -1}},
        {"from inside a capsule", lying, Ray({1, 0, 5}, {0, 0, 1}), false, 0, {}},
    };
    for (auto& c : cases) {
        RaycastHit hit;
        bool got = c.target->Raycast(c.ray, hit, Mathf::Infinity);
        ASSERT_EQ(got, c.hits) << c.what;
        // A miss has no hit data to compare, and the zeros in those rows are only fillers.
        if (!got) continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f) << c.what;
        // The distance between the two normals checks direction and length in one number.
        EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0.0f, 1e-4f) << c.what;
        EXPECT_NEAR(Vector3::Distance(hit.point, c.ray.GetPoint(c.distance)), 0.0f, 1e-4f) << c.what;
    }
}

TEST_F(Shapes, PhysicsRaycastFindsTheNearestOfMixedKinds) {
    // Created out of order on purpose: the ray meets the sphere at 2, the capsule at 5.5 and the
    // box at 8.5, so a list in creation order would fail.
    Box({0, 0, 9}, {1, 1, 1});
    Sphere({0, 0, 3}, 1);
    Capsule({0, 0, 6}, 0.5f, 3, 1);
    auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->name(), "sphere");
    EXPECT_EQ(hits[1].collider->name(), "capsule");
    EXPECT_EQ(hits[2].collider->name(), "box");
    EXPECT_NEAR(hits[1].distance, 5.5f, 1e-4f);
    Bounds b = hits[1].collider->bounds();
    // The bounds take in the caps: the height is the full 3, not 3 plus two radii.
    EXPECT_NEAR(b.size().y, 3.0f, 1e-4f);
    EXPECT_NEAR(b.size().x, 1.0f, 1e-4f);
}

TEST_F(Shapes, CapsuleRefusesABadDirectionAndKeepsItsHeightAtLeastItsWidth) {
    auto c = Capsule({0, 0, 0}, 1, 0.5f, 2);  // height below the diameter: a sphere
    c->SetDirection(3);
    // A direction outside 0 to 2 is ignored and the former one stays.
    EXPECT_EQ(c->direction(), 2);
    Bounds b = c->bounds();
    // The height of 0.5 counts as the diameter 2, so the bounds are as long as they are wide.
    EXPECT_NEAR(b.size().z, 2.0f, 1e-4f);
    EXPECT_NEAR(b.size().x, 2.0f, 1e-4f);
}

}  // namespace

// The buttons of a UI: boxes side by side on kinematic bodies, none of them
// a trigger. No pair of them can raise a message, so none is tested; one
// trigger among them is tested against its neighbours only.
TEST_F(TriggerCrowd, BoxesWithoutATriggerAreNeverPaired) {
    std::vector<Handle<BoxCollider>> row;
    for (int x = 0; x < 200; ++x) {
        row.push_back(Cell("cell" + std::to_string(x), {1.5f * float(x), 0, 0}));
        row.back()->SetTrigger(false);
    }
    EXPECT_EQ(StepEvents(), Strings{});
    // The neighbours do overlap and have kinematic bodies, so zero tests means they were left out
    // before any shape was compared.
    EXPECT_EQ(LastTriggerPairChecks(), 0u);
    row[100]->SetTrigger(true);
    // Cell 100 is the younger side of one pair and the older side of the other, so it hears second
    // in the first pair and first in the second.
    EXPECT_EQ(StepEvents(), (Strings{"cell99:Enter cell100", "cell100:Enter cell99", "cell100:Enter cell101",
                                     "cell101:Enter cell100"}));
    // Two tests a box at most, where pairing all 200 would take 19,900.
    EXPECT_LE(LastTriggerPairChecks(), 400u);
}
