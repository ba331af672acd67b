// Picking: ray casts against box colliders, layer masks, disabled and
// inactive colliders, distance order; the kinematic rigid body; 2D overlaps.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Testing.h"
#include "engine/scene/Physics.h"
#include "engine/scene/Transform.h"

using namespace engine;

namespace {

// Checks ray casts and 2D point overlaps against colliders placed in a fresh scene for each test.
// A test builds boxes through the helper, which puts them on the path of one shared ray along +z,
// then compares hit count, order and distances with values worked out from box positions and
// sizes. Queries follow scene changes directly, with no frame step between a change and the next
// cast. The trigger switch is shared by the tests, so the fixture sets it back after each one.
class Picking : public ::testing::Test {
protected:
    void SetUp() override { test::Reset(); }
    void TearDown() override {
        Physics::SetQueriesHitTriggers(true);
        test::Reset();
    }
    // Returns the collider, not its object; tests reach the object through gameObject(). With the
    // default size, a box centred at z is entered by the shared ray at distance 10 + z - 0.5.
    Handle<BoxCollider> Box(const char* name, Vector3 pos, Vector3 size = {1, 1, 1}, int layer = 0) {
        auto go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        auto box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    const Ray forward{Vector3(0, 0, -10), Vector3(0, 0, 1)};
};

}  // namespace

TEST_F(Picking, HitsAreSortedByDistanceAndCarryTheEntryPoint) {
    // Created out of distance order, so creation order cannot pass for sorting.
    Box("far", {0, 0, 5});
    Box("near", {0, 0, 1});
    Box("middle", {0, 0, 3});
    // Spans x 3.5 to 4.5, so the ray at x 0 passes it: three hits, not four.
    Box("aside", {4, 0, 0});
    auto hits = Physics::RaycastAll(forward);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->name(), "near");
    EXPECT_EQ(hits[1].collider->name(), "middle");
    EXPECT_EQ(hits[2].collider->name(), "far");
    // The near face lies at z 1 - 0.5 = 0.5, and the ray starts at z -10.
    EXPECT_FLOAT_EQ(hits[0].distance, 10.5f);
    EXPECT_EQ(hits[0].point, Vector3(0, 0, 0.5f));
    EXPECT_EQ(hits[0].normal, Vector3(0, 0, -1));
    // Without a rigid body the hit reports the collider's own transform;
    // RigidbodyOwnsTheHitTransform covers the other case.
    EXPECT_EQ(hits[0].transform, hits[0].collider->transform());
    RaycastHit first;
    ASSERT_TRUE(Physics::Raycast(forward, first));
    EXPECT_EQ(first.collider->name(), "near");
}

TEST_F(Picking, LayerMaskDisabledInactiveAndDistanceFilters) {
    struct Case {
        const char* what;
        int mask;
        float maxDistance;
        int expected;  // hits among the four boxes below
    };
    // The four boxes are entered at 9.5, 11.5, 13.5 and 15.5, which the two short rays below rely
    // on.
    Box("layer0", {0, 0, 0}, {1, 1, 1}, 0);
    Box("layer8", {0, 0, 2}, {1, 1, 1}, 8);
    Box("ignore", {0, 0, 4}, {1, 1, 1}, 2);  // the Ignore Raycast layer
    Box("layer9", {0, 0, 6}, {1, 1, 1}, 9);
    const Case cases[] = {
        {"default mask leaves out layer 2", Physics::DefaultRaycastLayers, Mathf::Infinity, 3},
        {"all layers", Physics::AllLayers, Mathf::Infinity, 4},
        {"layer 8 only", 1 << 8, Mathf::Infinity, 1},
        {"layers 8 and 9", (1 << 8) | (1 << 9), Mathf::Infinity, 2},
        {"nothing", 0, Mathf::Infinity, 0},
        {"short ray", Physics::AllLayers, 11.5f, 2},  // entries at 9.5 and 11.5: the edge counts
        {"shorter ray", Physics::AllLayers, 11.49f, 1},
    };
    for (const Case& k : cases)
        EXPECT_EQ(int(Physics::RaycastAll(forward, k.maxDistance, k.mask).size()), k.expected) << k.what;
}

TEST_F(Picking, DisabledCollidersInactiveObjectsAndTriggers) {
    auto a = Box("a", {0, 0, 0});
    auto b = Box("b", {0, 0, 2});
    auto c = Box("c", {0, 0, 4});
    a->SetEnabled(false);
    b->gameObject()->SetActive(false);
    c->SetTrigger(true);
    // The mask admits every layer, so only the enabled, active and trigger states can filter here.
    auto hits = Physics::RaycastAll(forward, Mathf::Infinity, Physics::AllLayers);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->name(), "c");  // triggers are hit by default
    Physics::SetQueriesHitTriggers(false);
    EXPECT_TRUE(Physics::RaycastAll(forward).empty());
    // A destroyed collider is gone at once from the queries.
    Physics::SetQueriesHitTriggers(true);
    // Triggers count again by now, so the miss that follows can only come from the destruction.
    Object::DestroyImmediate(c->gameObject());
    EXPECT_FALSE(Physics::Raycast(forward));
}

TEST_F(Picking, OrientedScaledAndFlatBoxes) {
    // A box turned 45 degrees about y: the ray along z meets its corner edge
    // at sqrt(2)/2 in front of its centre.
    auto turned = Box("turned", {0, 0, 0});
    turned->transform()->SetEulerAngles(Vector3(0, 45, 0));
    RaycastHit hit;
    ASSERT_TRUE(turned->Raycast(forward, hit, 100));
    EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f) / 2, 1e-4f);
    // Left in place, this box would be the nearest hit for the casts below.
    Object::DestroyImmediate(turned->gameObject());

    // Scaled through the parent and offset by the centre.
    auto parent = GameObject::Create("parent");
    parent->transform()->SetLocalScale(Vector3(2, 2, 2));
    auto scaled = Box("scaled", {0, 0, 0});
    // With false the child keeps its local values, so the parent's scale of 2 applies to its size
    // and centre.
    scaled->transform()->SetParent(parent->transform(), false);
    scaled->SetCenter(Vector3(0, 0, 1));  // local: world z 2 +- 1
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    // The world centre is z 2 and the half depth 1, so the near face is at z 1, 11 from the origin
    // of the ray.
    EXPECT_NEAR(hit.distance, 11.0f, 1e-4f);
    Ray offAxis(Vector3(0.9f, 0, -10), Vector3(0, 0, 1));  // the box is 2 wide in the world: x +-1
    EXPECT_TRUE(Physics::Raycast(offAxis));
    scaled->SetSize(Vector3(0.5f, 1, 1));  // now x +-0.5
    EXPECT_FALSE(Physics::Raycast(offAxis));
    // The child must go too: it would otherwise be hit by the last ray of this test, at x 0, y 0.
    Object::DestroyImmediate(parent.get());

    // A flat UI rectangle (size z 0) is hit; a ray along its plane is not.
    auto flat = Box("flat", {0, 0, 0}, {100, 40, 0});
    ASSERT_TRUE(Physics::Raycast(Ray(Vector3(30, 10, -5), Vector3(0, 0, 1)), hit));
    EXPECT_FLOAT_EQ(hit.distance, 5.0f);
    // y 30 is beyond the half height of 20, while y 10 above was within it.
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(30, 30, -5), Vector3(0, 0, 1))));
    // A box scaled to nothing cannot be hit.
    flat->transform()->SetLocalScale(Vector3(0, 1, 1));
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 0, -5), Vector3(0, 0, 1))));
}

TEST_F(Picking, RaysStartingInsideOrPointingAwayMiss) {
    auto box = Box("box", {0, 0, 0}, {2, 2, 2});
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 0, 0), Vector3(0, 0, 1))));    // inside
    EXPECT_FALSE(Physics::Raycast(Ray(Vector3(0, 0, -5), Vector3(0, 0, -1))));  // away
    EXPECT_TRUE(Physics::Raycast(Ray(Vector3(0, 0, -5), Vector3(0, 0, 1))));
}

TEST_F(Picking, RigidbodyOwnsTheHitTransform) {
    auto panel = GameObject::Create("panel");
    auto body = panel->AddComponent<Rigidbody>();
    body->SetKinematic(true);
    body->SetUseGravity(false);
    auto child = Box("button", {0, 0, 0});
    child->transform()->SetParent(panel->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(forward, hit));
    EXPECT_EQ(hit.collider->gameObject(), child->gameObject());
    EXPECT_EQ(hit.rigidbody.GetInstanceID(), body.GetInstanceID());
    // The collider is still the child's, but the transform is that of the object holding the body.
    EXPECT_EQ(hit.transform, panel->transform());
    body->MovePosition(Vector3(5, 0, 0));
    EXPECT_EQ(child->transform()->position(), Vector3(5, 0, 0));
    body->MoveRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(body->rotation().eulerAngles().z, 90.0f, 1e-3f);
    // The button now spans x 4.5 to 5.5, away from the ray at x 0.
    EXPECT_FALSE(Physics::Raycast(forward));
}

TEST_F(Picking, CopiesOfCollidersArePickedToo) {
    auto box = Box("orig", {0, 0, 0}, {1, 1, 1}, 8);
    box->SetTrigger(true);
    auto copy = Object::Instantiate(Handle<GameObject>(box->gameObject()));
    // Moved behind the original so that the copy sorts second.
    copy->transform()->SetPosition(Vector3(0, 0, 3));
    // Only layer 8 is asked for, so two hits also show that the copy kept its layer.
    auto hits = Physics::RaycastAll(forward, Mathf::Infinity, 1 << 8);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[1].collider->isTrigger());
    EXPECT_EQ(hits[1].collider->gameObject(), copy.get());
}

TEST_F(Picking, Physics2DOverlapPoint) {
    auto make = [](const char* name, Vector3 pos, Vector2 size, int layer = 0) {
        auto go = GameObject::Create(name);
        go->SetLayer(layer);
        go->transform()->SetPosition(pos);
        auto c = go->AddComponent<BoxCollider2D>();
        c->SetSize(size);
        return c;
    };
    auto back = make("back", {0, 0, 5}, {10, 10});
    // Covers x 1 to 3 and y -1 to 1, so the point (2, 1) lies on its top edge.
    auto front = make("front", {2, 0, -1}, {2, 2});
    auto other = make("other", {0, 0, 0}, {10, 10}, 9);
    auto all = Physics2D::OverlapPointAll({2, 1});  // the edge counts; layer 9 is in the default mask
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->name(), "front");  // lowest z first
    EXPECT_EQ(all[1]->name(), "other");
    EXPECT_EQ(all[2]->name(), "back");
    // Both large boxes contain this point; the mask drops the one on layer 9.
    EXPECT_EQ(Physics2D::OverlapPoint({-4, 0}, 1 << 0)->name(), "back");
    EXPECT_EQ(Physics2D::OverlapPointAll({2, 1}, 1 << 9).size(), 1u);
    EXPECT_FALSE(Physics2D::OverlapPoint({20, 0}));
    EXPECT_EQ(Physics2D::OverlapPoint({2.5f, 0.5f}, 1 << 0, 0)->name(), "back");  // depth range leaves front out
    // The offset moves the area to x 4 to 6 while the object stays at x 2.
    front->SetOffset(Vector2(3, 0));
    // Depths -2 to -0.5 admit front at z -1 but not back at z 5, which also contains the point.
    EXPECT_FALSE(Physics2D::OverlapPoint({2, 0}, 1 << 0, -2, -0.5f));
    EXPECT_TRUE(Physics2D::OverlapPoint({5, 0}, 1 << 0, -2, -0.5f));
    // Rotated about z: a 4 x 1 box turned 90 degrees is tall.
    auto bar = make("bar", {20, 0, 0}, {4, 1});
    bar->transform()->SetEulerAngles(Vector3(0, 0, 90));
    // Turned, the bar covers x 19.5 to 20.5 and y -2 to 2; unturned, both answers would be
    // reversed.
    EXPECT_TRUE(Physics2D::OverlapPoint({20, 1.8f}));
    EXPECT_FALSE(Physics2D::OverlapPoint({21.8f, 0}));
    other->SetEnabled(false);
    // Only back remains at the origin: front now starts at x 4 and the bar is near x 20.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}).size(), 1u);
}
