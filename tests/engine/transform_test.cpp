// Transform: local and world values through a hierarchy, moves, and the
// order of children.
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/core/Math.h"

using namespace engine;

namespace {

class Transforms : public engine::test::EngineTest {
protected:
    // The parent is set without keeping the world pose, so a new child has untouched local values
    // and stands exactly on its parent. The tests go on using the returned pointer after the local
    // handle is gone, so the object has to live on without it.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        auto go = GameObject::Create(name);
        if (parent) go->transform()->SetParent(parent, false);
        return go->transform();
    }
};

// The tolerance is absolute and applies to each axis by itself, and `what` names the failing row,
// since a failure inside this helper reports the helper's own line.
void ExpectNear(const Vector3& a, const Vector3& b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

TEST_F(Transforms, WorldValuesComposeThroughTheParents) {
    // A parent at (1,2,3), turned 90 degrees about y, scaled 2. In the
    // engine's left-handed frame that turn maps +x to -z.
    Transform* parent = Make("parent");
    parent->SetLocalPosition(Vector3(1, 2, 3));
    parent->SetLocalRotation(Quaternion::Euler(0, 90, 0));
    parent->SetLocalScale(Vector3(2, 2, 2));
    // Going up the chain applies scale, then turn, then offset: the local (1,0,0) becomes (2,0,0),
    // turns to (0,0,-2) and lands at (1,2,1). Any other order gives another point, because the
    // parent has all three set.
    Transform* child = Make("child", parent);
    child->SetLocalPosition(Vector3(1, 0, 0));
    child->SetLocalScale(Vector3(1, 3, 1));

    struct Case {
        const char* what;
        Vector3 got, expected;
    };
    // The `got` values are read while this table is built, so they belong to the pose set above
    // and not to the setters that follow the loop.
    const Case cases[] = {
        {"position", child->position(), Vector3(1, 2, 1)},
        {"forward", child->forward(), Vector3(1, 0, 0)},
        {"right", child->right(), Vector3(0, 0, -1)},
        {"lossyScale", child->lossyScale(), Vector3(2, 6, 2)},
        {"eulerAngles", child->eulerAngles(), Vector3(0, 90, 0)},
        {"TransformPoint", parent->TransformPoint(Vector3(0, 0, 1)), Vector3(3, 2, 3)},
        {"InverseTransformPoint", parent->InverseTransformPoint(Vector3(3, 2, 3)), Vector3(0, 0, 1)},
        {"TransformDirection ignores scale", parent->TransformDirection(Vector3(0, 0, 1)), Vector3(1, 0, 0)},
        {"TransformVector scales", parent->TransformVector(Vector3(0, 0, 1)), Vector3(2, 0, 0)},
        {"InverseTransformDirection", parent->InverseTransformDirection(Vector3(1, 0, 0)), Vector3(0, 0, 1)},
        {"matrix", child->localToWorldMatrix().MultiplyPoint3x4(Vector3::zero), Vector3(1, 2, 1)},
        {"inverse matrix", child->worldToLocalMatrix().MultiplyPoint3x4(Vector3(1, 2, 1)), Vector3::zero},
    };
    for (const Case& c : cases) ExpectNear(c.got, c.expected, c.what);

    // Setting world values writes the matching local ones.
    child->SetPosition(Vector3(1, 2, 5));
    // The offset from the parent is (0,0,2). Undoing the turn gives (-2,0,0), and halving for the
    // scale gives (-1,0,0).
    ExpectNear(child->localPosition(), Vector3(-1, 0, 0), "local from world position");
    child->SetRotation(Quaternion::identity);
    // Cancelling the parent's 90 degrees takes a local turn of -90, which is reported as 270.
    ExpectNear(child->localEulerAngles(), Vector3(0, 270, 0), "local from world rotation");
}

// The world matrices are kept between changes: after each kind of change
// above a transform (or to it) its world values are those worked out afresh
// from the local values of the chain.
TEST_F(Transforms, KeptWorldValuesFollowEveryChangeInTheChain) {
    // `mid` moves between two parents in this test. `other` gets an offset and a turn about two
    // axes, so a matrix left over from the wrong parent gives clearly different values.
    Transform* top = Make("top");
    Transform* mid = Make("mid", top);
    Transform* leaf = Make("leaf", mid);
    Transform* other = Make("other");
    other->SetLocalPosition(Vector3(-5, 1, 0));
    other->SetLocalRotation(Quaternion::Euler(30, 0, 10));
    leaf->SetLocalPosition(Vector3(1, 2, 0));
    // Works from the local values alone, multiplying each ancestor's matrix on the left while
    // walking up to the root. It never asks for a world value, so a stale one cannot leak into the
    // expected result.
    auto fresh = [](const Transform* t) {
        Matrix4x4 m = Matrix4x4::identity;
        for (; t != nullptr; t = t->parent())
            m = Matrix4x4::TRS(t->localPosition(), t->localRotation(), t->localScale()) * m;
        return m;
    };
    struct Change {
        const char* what;
        void (*apply)(Transform* top, Transform* mid, Transform* leaf, Transform* other);
    };
    // The changes add up: each starts from the state the one before it left, so their order
    // matters. By the time "another transform moved" runs, `mid` is back under `top`, and that
    // change must leave the leaf where it is.
    const Change changes[] = {
        {"top moved", [](Transform* t, Transform*, Transform*, Transform*) { t->SetLocalPosition(Vector3(3, 0, 1)); }},
        {"top turned",
         [](Transform* t, Transform*, Transform*, Transform*) { t->SetLocalRotation(Quaternion::Euler(0, 45, 0)); }},
        {"mid scaled", [](Transform*, Transform* m, Transform*, Transform*) { m->SetLocalScale(Vector3(2, 1, 3)); }},
        {"mid rotated in place", [](Transform*, Transform* m, Transform*, Transform*) { m->Rotate(10, 20, 30); }},
        {"top set in world",
         [](Transform* t, Transform*, Transform*, Transform*) { t->SetPosition(Vector3(0, 7, 0)); }},
        {"mid under other, pose kept",
         [](Transform*, Transform* m, Transform*, Transform* o) { m->SetParent(o, true); }},
        {"the new parent turned",
         [](Transform*, Transform*, Transform*, Transform* o) { o->SetLocalRotation(Quaternion::Euler(5, 60, 0)); }},
        {"mid under top, local kept",
         [](Transform* t, Transform* m, Transform*, Transform*) { m->SetParent(t, false); }},
        {"leaf moved", [](Transform*, Transform*, Transform* l, Transform*) { l->SetLocalPosition(Vector3(0, 4, 1)); }},
        {"another transform moved",
         [](Transform*, Transform*, Transform*, Transform* o) { o->SetLocalPosition(Vector3(2, 2, 2)); }},
        {"the same value again",
         [](Transform* t, Transform*, Transform*, Transform*) { t->SetLocalPosition(t->localPosition()); }}};
    for (const Change& c : changes) {
        SCOPED_TRACE(c.what);
        (void)leaf->localToWorldMatrix();  // kept from here
        (void)leaf->worldToLocalMatrix();
        // The matrices have to be read before the change. Without a kept value there would be
        // nothing to go stale, and a change that fails to reach the leaf would pass unnoticed.
        c.apply(top, mid, leaf, other);
        const Matrix4x4 expected = fresh(leaf);
        ExpectNear(leaf->position(), expected.MultiplyPoint3x4(Vector3::zero), "position");
        ExpectNear(leaf->TransformPoint(Vector3(1, 1, 1)), expected.MultiplyPoint3x4(Vector3(1, 1, 1)), "point");
        // The reference matrix takes (4,5,6) out to the world and the leaf brings it back, which
        // tests the inverse against `fresh` and not against the leaf's own forward matrix.
        ExpectNear(leaf->InverseTransformPoint(expected.MultiplyPoint3x4(Vector3(4, 5, 6))), Vector3(4, 5, 6),
                   "inverse");
    }
    // A copy of the chain stands where the chain stands.
    Handle<GameObject> copy = Object::Instantiate(Handle<GameObject>(top->gameObject()));
    // The path starts below the copied root, so the name of `top` is not part of it.
    Transform* copyLeaf = copy->transform()->Find("mid/leaf");
    // A fatal check, because the next line follows the pointer.
    ASSERT_NE(copyLeaf, nullptr);
    ExpectNear(copyLeaf->position(), leaf->position(), "copy");
    // A transform made where a destroyed one was is worked out afresh.
    leaf->gameObject()->transform()->SetLocalPosition(Vector3(9, 9, 9));
    (void)leaf->position();
    Object::DestroyImmediate(leaf->gameObject());
    // `leaf` dangles from here on. The new transform takes its place under the same parent and is
    // compared with its own chain.
    Transform* next = Make("next", mid);
    next->SetLocalPosition(Vector3(9, 9, 9));
    ExpectNear(next->position(), fresh(next).MultiplyPoint3x4(Vector3::zero), "a new transform");
}

TEST_F(Transforms, AMoveReachesEveryBranchBelowWhateverWasKeptThere) {
    // Two branches below the top, one read since the last change and one
    // left out of date, each two deep.
    Transform* top = Make("top");
    Transform* a = Make("a", top);
    Transform* a1 = Make("a1", a);
    Transform* b = Make("b", top);
    Transform* b1 = Make("b1", b);
    Transform* b2 = Make("b2", b1);
    // The order gives each transform its own x: `top` has 0, `a` has 1, and so on to 5 for `b2`. A
    // mix-up between two of them therefore shows in the result.
    const std::vector<Transform*> all = {top, a, a1, b, b1, b2};
    for (size_t i = 0; i < all.size(); ++i) all[i]->SetLocalPosition(Vector3(float(i), 1, 0));
    for (Transform* t : all) (void)t->localToWorldMatrix();
    // Only the `b` branch goes out of date here. `b` itself keeps a current matrix above two stale
    // ones, so the next change meets both states on its way down.
    b1->SetLocalRotation(Quaternion::Euler(0, 90, 0));  // b1 and b2 out of date
    (void)a1->localToWorldMatrix();
    top->SetLocalPosition(Vector3(10, 0, 0));
    // This second change comes with no read in between, when the transforms below are already out
    // of date from the first. Both have to show in the results.
    top->SetLocalScale(Vector3(2, 2, 2));
    for (Transform* t : all) {
        // Folds the local position up through the parents without matrices. For `a1`, (2,1,0) plus
        // (1,1,0) is (3,2,0), doubled to (6,4,0), then moved to (16,4,0). For `b2` the turn of
        // `b1` comes first, and the result is (24,6,-10).
        Vector3 expected = t->localPosition();
        for (const Transform* p = t->parent(); p != nullptr; p = p->parent())
            expected = p->localPosition() + p->localRotation() * Vector3::Scale(p->localScale(), expected);
        ExpectNear(t->position(), expected, t->name().c_str());
        // The origin taken through the matrix must agree with the position getter, so the two ways
        // of asking cannot drift apart.
        ExpectNear(t->TransformPoint(Vector3::zero), expected, t->name().c_str());
    }
}

TEST_F(Transforms, SetParentKeepsTheWorldPoseOrTheLocalValues) {
    Transform* parent = Make("parent");
    parent->SetPosition(Vector3(10, 0, 0));
    parent->SetRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale(Vector3(2, 2, 2));
    Transform* a = Make("a");
    a->SetPosition(Vector3(1, 1, 0));
    a->SetLocalScale(Vector3(4, 4, 4));
    Transform* b = Make("b");
    b->SetPosition(Vector3(1, 1, 0));

    // To stay in place `a` needs new local values: the position becomes (0.5,4.5,0) and the scale
    // 2, half of its former 4, since the parent doubles it.
    a->SetParent(parent, true);
    ExpectNear(a->position(), Vector3(1, 1, 0), "kept world position");
    ExpectNear(a->lossyScale(), Vector3(4, 4, 4), "kept world scale");
    EXPECT_TRUE(a->rotation() == Quaternion::identity) << "kept world rotation";
    b->SetParent(parent, false);
    ExpectNear(b->localPosition(), Vector3(1, 1, 0), "kept local position");
    // The kept local (1,1,0) is doubled to (2,2,0), turned about z to (-2,2,0) and moved by 10
    // along x.
    ExpectNear(b->position(), Vector3(8, 2, 0), "moved with the parent");

    // Back to the root keeps the world pose too.
    a->SetParent(nullptr);
    // Without a parent, local and world are the same, so the local position shows that the default
    // argument kept the pose.
    ExpectNear(a->localPosition(), Vector3(1, 1, 0), "root again");
    EXPECT_EQ(a->parent(), nullptr);
}

TEST_F(Transforms, TranslateAndRotateInOwnOrWorldSpace) {
    Transform* parent = Make("parent");
    parent->SetRotation(Quaternion::Euler(0, 90, 0));
    Transform* t = Make("t", parent);

    // The parent's turn is what tells the two spaces apart: with an unturned parent, both moves
    // would go along z.
    t->Translate(Vector3(0, 0, 1), Space::Self);  // along its own forward (world +x)
    ExpectNear(t->position(), Vector3(1, 0, 0), "translate self");
    t->Translate(Vector3(0, 0, 1), Space::World);
    ExpectNear(t->position(), Vector3(1, 0, 1), "translate world");

    t->SetRotation(Quaternion::Euler(90, 0, 0));  // forward now points down
    // After the pitch its own up lies along world +z, and a quarter turn about that swings the
    // forward from -y to +x.
    t->Rotate(Vector3(0, 90, 0), Space::Self);    // about its own up
    ExpectNear(t->forward(), Vector3(1, 0, 0), "rotate self");
    t->SetRotation(Quaternion::Euler(90, 0, 0));
    t->Rotate(Vector3(0, 90, 0), Space::World);  // about the world's up
    ExpectNear(t->forward(), Vector3(0, -1, 0), "rotate world leaves a downward forward");
    // The forward lies on the turning axis and cannot show the turn, so the up axis has to prove
    // that it happened.
    ExpectNear(t->up(), Vector3(1, 0, 0), "rotate world turns the up axis");

    // This sets the world rotation, so the parent's 90 degrees no longer count in the next result.
    t->SetRotation(Quaternion::identity);
    t->Rotate(Vector3::up, 90, Space::Self);
    ExpectNear(t->forward(), Vector3(1, 0, 0), "angle-axis");

    t->SetPosition(Vector3(1, 0, 0));
    // The point travels a quarter circle about the origin, from +x to -z, the same sense as the
    // turn in the first test.
    t->RotateAround(Vector3::zero, Vector3::up, 90);
    ExpectNear(t->position(), Vector3(0, 0, -1), "rotate around");
}

TEST_F(Transforms, LookAtPointsForwardAtTheTargetWithTheGivenUp) {
    Transform* t = Make("t");
    Transform* target = Make("target");
    t->SetPosition(Vector3(1, 1, 1));
    target->SetPosition(Vector3(1, 1, 5));
    t->LookAt(target);
    ExpectNear(t->forward(), Vector3(0, 0, 1), "forward");
    ExpectNear(t->up(), Vector3(0, 1, 0), "up");
    // The target is straight overhead, where the usual up would be parallel to the forward and fix
    // no roll. Hence an up of its own.
    t->LookAt(Vector3(1, 5, 1), Vector3(0, 0, -1));
    ExpectNear(t->forward(), Vector3(0, 1, 0), "forward up");
    ExpectNear(t->up(), Vector3(0, 0, -1), "up toward -z");
    // Looking at its own position changes nothing.
    Quaternion before = t->rotation();
    // The direction has zero length here and cannot be normalized into a forward, so the old
    // rotation must survive.
    t->LookAt(t->position());
    EXPECT_TRUE(t->rotation() == before);
}

TEST_F(Transforms, ChildrenKeepTheirOrderAndSiblingIndicesMoveThem) {
    Transform* root = Make("root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* c = Make("c", root);
    // Joins the child names in index order, so one string compares both the order and the count.
    auto names = [&] {
        std::string s;
        for (int i = 0; i < root->childCount(); ++i) s += root->GetChild(i)->name();
        return s;
    };
    EXPECT_EQ(names(), "abc");
    c->SetSiblingIndex(0);
    EXPECT_EQ(names(), "cab");
    c->SetAsLastSibling();
    EXPECT_EQ(names(), "abc");
    // The last valid index is 2, and the children behind it close up the gap.
    a->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(names(), "bca");
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    EXPECT_THROW(root->GetChild(3), std::out_of_range);
    EXPECT_TRUE(b->IsChildOf(root));
    EXPECT_EQ(b->root(), root);

    // A transform cannot go below itself.
    test::LogCapture log;
    // `a` is a child of `root`, so this would close a loop and a walk up the parents would never
    // end. The call is refused with one logged error and leaves the hierarchy alone.
    root->SetParent(a);
    EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(log.Count(LogType::Error), 1);

    root->DetachChildren();
    EXPECT_EQ(root->childCount(), 0);
    EXPECT_EQ(a->parent(), nullptr);
}

}  // namespace
