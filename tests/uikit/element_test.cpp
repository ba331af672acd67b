// Anchored rectangles and elements: defaults, anchors, corners and pivots,
// sizes and aspect, colour invalidation, depth, movement and geometry
// updates, edge moves and colliders.
#include <climits>

#include "UikitTestSupport.h"
#include "engine/core/Time.h"
#include "engine/scene/Physics.h"

using namespace uikit::test;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using uikit::UIAnchorPoint;
using uikit::UIElement;
using uikit::UIMathUtil;
using uikit::UITools;

namespace {

// Counts the anchor and update steps of the driver.
class CountingElement : public UIElement {
public:
    int anchors = 0, updates = 0;
    // Returned by CanBeAnchored, so a test can switch anchoring off while the targets stay set.
    bool anchorable = true;
    void OnAnchor() override {
        // Counts and then passes on to the base class, so anchoring still takes effect. OnUpdate
        // below counts and does nothing else.
        ++anchors;
        UIElement::OnAnchor();
    }
    void OnUpdate() override { ++updates; }
    bool CanBeAnchored() const override { return anchorable; }
};

// Without a parent the object stands at the top of the scene.
Handle<GameObject> Child(GameObject* parent, const char* name) {
    Handle<GameObject> go = GameObject::Create(name);
    if (parent) go->transform()->SetParent(parent->transform(), false);
    return go;
}

template <class T = UIElement>
Handle<T> Element(GameObject* parent, const char* name, int w = 100, int h = 100) {
    // No frame is stepped here, so a test sees the element before its first regular update and can
    // set fields directly.
    Handle<T> e = Child(parent, name)->template AddComponent<T>();
    e->SetDimensions(w, h);
    return e;
}

class Elements : public KitTest {};

// A quad that counts the times its geometry is filled.
class CountingQuad : public uikit::UITextureQuad {
public:
    int fills = 0;
    // Counts and hands over to the base class, so the quad still produces real geometry for its
    // panel to draw.
    void OnFill(uikit::UIFastList<Vector3>& verts, uikit::UIFastList<Vector2>& uvs,
                uikit::UIFastList<engine::Color32>& cols) override {
        ++fills;
        UITextureQuad::OnFill(verts, uvs, cols);
    }
};

}  // namespace

TEST_F(Elements, NewRectDefaults) {
    Handle<UIElement> e = Element(nullptr, "e");
    EXPECT_EQ(e->updateMode, 1);
    EXPECT_EQ(e->leftAnchor.relative, 0.0f);
    EXPECT_EQ(e->bottomAnchor.relative, 0.0f);
    EXPECT_EQ(e->rightAnchor.relative, 1.0f);
    EXPECT_EQ(e->topAnchor.relative, 1.0f);
    EXPECT_EQ(e->leftAnchor.absolute + e->rightAnchor.absolute + e->bottomAnchor.absolute + e->topAnchor.absolute, 0);
    EXPECT_FALSE(e->IsAnchored());
    EXPECT_TRUE(e->changed);
    EXPECT_EQ(e->finalAlpha, 1.0f);
    // No frame has been handled yet, so the first update can't be taken for a repeat within the
    // same frame.
    EXPECT_EQ(e->updateFrame, -1);
    EXPECT_EQ(e->pivot, uikit::UIElementPivot::Center);
    EXPECT_EQ(e->color, engine::Color::white);
}

TEST_F(Elements, SetToNearestPicksSmallestOffsetTiesToLater) {
    struct Case {
        float a0, a1, a2, relative;
        int absolute;
    };
    // Distances are compared without their sign: of 5, -2 and 9 the middle wins with -2. An
    // earlier entry must be strictly the smallest. In {2, 2, 7} neither 2 beats the other, so the
    // third is taken although 7 is the farthest.
    for (auto c : {Case{5, -2, 9, 0.5f, -2}, {3, 3, 3, 1.0f, 3}, {-1, 4, 2, 0.0f, -1}, {2, 2, 7, 1.0f, 7}}) {
        UIAnchorPoint p;
        p.SetToNearest(c.a0, c.a1, c.a2);
        EXPECT_EQ(p.relative, c.relative) << c.a0 << " " << c.a1 << " " << c.a2;
        EXPECT_EQ(p.absolute, c.absolute);
    }
    UIAnchorPoint p;
    // Halves go upwards: floor(2.5 + 0.5) = 3, and floor(-2.5 + 0.5) = -2. Rounding away from zero
    // would give -3 for the second.
    p.Set(0.25f, 2.5f);
    EXPECT_EQ(p.absolute, 3) << "floor(v + 0.5)";
    p.Set(0.25f, -2.5f);
    EXPECT_EQ(p.absolute, -2);
}

TEST_F(Elements, UpdateWithoutTargetsNeverAnchorsAndMutualAnchorsEndOncePerFrame) {
    Handle<CountingElement> a = Element<CountingElement>(nullptr, "a");
    // Called directly with no targets set: the update step runs, the anchor step is left out.
    a->Update();
    EXPECT_EQ(a->anchors, 0);
    EXPECT_EQ(a->updates, 1);

    Handle<CountingElement> b = Element<CountingElement>(nullptr, "b");
    // The two elements now depend on each other, and evaluating one asks for the other. This must
    // end after one evaluation per frame and not recurse.
    a->SetAnchor(b->gameObject());
    b->SetAnchor(a->gameObject());
    // Setting the anchors may already have run the anchor step, so counting starts again from
    // here.
    a->anchors = b->anchors = 0;
    engine::test::Step(1);  // both get Start (OnInit runs the driver once) and Update
    // The first frame includes the extra run from Start, so its count is the baseline and no fixed
    // number is expected for it.
    const int afterFirst = a->anchors;
    EXPECT_EQ(afterFirst, b->anchors);
    engine::test::Step(1);
    EXPECT_EQ(a->anchors - afterFirst, 1) << "one evaluation per frame";
    EXPECT_EQ(b->anchors - afterFirst, 1);
    // The targets are still in place. CanBeAnchored alone now keeps UpdateAnchors from reaching
    // OnAnchor.
    a->anchorable = false;
    a->anchors = 0;
    a->UpdateAnchors();
    EXPECT_EQ(a->anchors, 0);
}

TEST_F(Elements, RectSidesWithoutCameraAreFourCopiesOfThePositionInASharedArray) {
    Handle<uikit::UIRenderPanel> p = Child(nullptr, "p")->AddComponent<uikit::UIRenderPanel>();
    p->transform()->SetPosition(Vector3(3, 4, 5));
    const Vector3* s = p->GetSides(nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s[i], Vector3(3, 4, 5));
    p->transform()->SetPosition(Vector3(7, 0, 0));
    // The second call overwrites the array that s points to, so s[0] reads the new position below.
    // A caller that needs the old sides must copy them before asking again.
    const Vector3* t = p->GetSides(nullptr);
    EXPECT_EQ(s, t);
    EXPECT_EQ(s[0], Vector3(7, 0, 0));
}

TEST_F(Elements, CornersSidesAndDrawingDimensions) {
    Handle<UIElement> e = Element(nullptr, "e");
    const Vector3* c = e->GetLocalCorners();
    // The order is bottom left, top left, top right, bottom right. The sides below are edge
    // midpoints in the order left, top, right, bottom.
    const Vector3 corners[4] = {{-50, -50, 0}, {-50, 50, 0}, {50, 50, 0}, {50, -50, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c[i], corners[i]);
    const Vector3* s = e->GetSides(nullptr);
    const Vector3 sides[4] = {{-50, 0, 0}, {0, 50, 0}, {50, 0, 0}, {0, -50, 0}};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(s[i], sides[i]);
    // The region is given as fractions of the rectangle: left, bottom, right, top. A right edge of
    // 0.5 ends the drawing at x = -50 + 0.5 * 100 = 0.
    e->SetDrawRegion(Vector4(0, 0, 0.5f, 1));
    EXPECT_EQ(e->GetDrawingDimensions(), Vector4(-50, -50, 0, 50));
    e->transform()->SetPosition(Vector3(10, 0, 0));
    EXPECT_EQ(e->GetWorldCorners()[0], Vector3(-40, -50, 0));
    EXPECT_EQ(e->GetLocalSize(), Vector2(100, 100));
}

TEST_F(Elements, AnchoringToARectAndSetRect) {
    Handle<GameObject> root = Child(nullptr, "root");
    Handle<UIElement> target = Element(root.get(), "target", 200, 100);
    target->transform()->SetLocalPosition(Vector3(30, 0, 0));
    Handle<UIElement> e = Element(root.get(), "e", 50, 50);
    e->leftAnchor.target = target->transform();
    // The target covers x from -70 to 130. The left edge goes to -70 + 10 = -60 and the right one
    // to 130 - 10 = 120, so the width is 180 and the centre 30.
    e->leftAnchor.Set(0, 10);
    e->rightAnchor.target = target->transform();
    e->rightAnchor.Set(1, -10);
    // The targets were written straight into the anchors, so the element is told to take them up
    // before it evaluates them.
    e->ResetAnchors();
    e->UpdateAnchors();
    EXPECT_EQ(e->width, 180);
    EXPECT_EQ(e->height, 50) << "vertical edges without targets keep their place";
    EXPECT_EQ(e->transform()->localPosition(), Vector3(30, 0, 0));

    // A centred element keeps an even size; the centre rounds with floor(v + 0.5).
    Handle<UIElement> f = Element(root.get(), "f");
    // The centre of the rectangle is (50.5, 25.5), which rounds up to (51, 26). The odd sizes 101
    // and 51 drop to 100 and 50.
    f->SetRect(0, 0, 101, 51);
    EXPECT_EQ(f->width, 100);
    EXPECT_EQ(f->height, 50);
    EXPECT_EQ(f->transform()->localPosition(), Vector3(51, 26, 0));
    // SetRect on an anchored element re-derives the anchor offsets.
    e->SetRect(-60, 0, 100, 20);
    // The new rectangle runs from x = -60 to 40. Against the target's edges at -70 and 130 the
    // offsets become 10 and -90, so the next anchor update keeps the element where it was put.
    EXPECT_EQ(e->leftAnchor.absolute, -60 - (30 - 100));
    EXPECT_EQ(e->rightAnchor.absolute, 40 - (30 + 100));
}

TEST_F(Elements, PivotChangeKeepsTheRectangleInPlace) {
    Handle<UIElement> e = Element(nullptr, "e");
    // SetPivot moves the object to the rectangle's bottom-left corner, 50 units left and down, so
    // the rectangle itself stays where it was.
    e->SetPivot(uikit::UIElementPivot::BottomLeft);
    EXPECT_EQ(e->transform()->localPosition(), Vector3(-50, -50, 0));
    // SetRawPivot changes the pivot alone. The object keeps its position, so here it is the
    // rectangle that shifts.
    e->SetRawPivot(uikit::UIElementPivot::Center);
    EXPECT_EQ(e->transform()->localPosition(), Vector3(-50, -50, 0));
}

TEST_F(Elements, SizesMinimumsAndAspect) {
    Handle<UIElement> e = Element(nullptr, "e");
    // Setting both sizes in free mode also records the ratio, 200 / 50 = 4, which the two modes
    // below work from.
    e->SetDimensions(200, 50);
    EXPECT_EQ(e->aspectRatio, 4.0f);
    e->aspectMode = uikit::AspectMode::BasedOnHeight;
    // The width follows as 100 * 4 = 400. Setting the width afterwards changes nothing, because it
    // is derived from the height.
    e->SetHeight(100);
    EXPECT_EQ(e->width, 400);
    e->SetWidth(10);
    EXPECT_EQ(e->width, 400) << "width follows height";
    e->aspectMode = uikit::AspectMode::BasedOnWidth;
    // The roles are swapped: the requested 7 gives way to 400 / 4 = 100.
    e->SetHeight(7);
    EXPECT_EQ(e->height, 100) << "height follows width";
    e->aspectMode = uikit::AspectMode::Free;
    // SetWidth holds the width to at least 2. SetDimensions below applies no such minimum and
    // accepts 1.
    e->SetWidth(1);
    EXPECT_EQ(e->width, 2);
    e->SetDimensions(1, 1);
    EXPECT_EQ(e->width, 1);
    // The floats are cut towards zero, 7.9 to 7 and -3.9 to -3, and a negative size is kept as it
    // is.
    e->SetSize(7.9f, -3.9f);
    EXPECT_EQ(e->width, 7);
    EXPECT_EQ(e->height, -3);
}

TEST_F(Elements, WidthOfACentredElementAnchoredOnBothSidesChangesByEvenSteps) {
    Handle<GameObject> root = Child(nullptr, "root");
    Handle<UIElement> target = Element(root.get(), "target", 300, 300);
    Handle<UIElement> e = Element(root.get(), "e");
    e->leftAnchor.target = target->transform();
    e->leftAnchor.Set(0.5f, -50);
    e->rightAnchor.target = target->transform();
    e->rightAnchor.Set(0.5f, 50);
    e->ResetAnchors();
    // The change of 1 is split between the two edges, and half of it is 0 in whole units, so
    // nothing moves.
    e->SetWidth(101);
    EXPECT_EQ(e->width, 100);
    EXPECT_EQ(e->leftAnchor.absolute, -50);
    // A change of 3 gives each edge 1 unit: the offsets go from -50 and 50 to -51 and 51, which
    // makes a width of 102.
    e->SetWidth(103);
    EXPECT_EQ(e->width, 102);
    EXPECT_EQ(e->leftAnchor.absolute, -51);
    EXPECT_EQ(e->rightAnchor.absolute, 51);
}

TEST_F(Elements, ColourChangesInvalidateChildrenOnlyForAlpha) {
    Handle<uikit::UIRenderPanel> panel = MakeRoot();
    Handle<UIElement> parent = UITools::CreateWidget<UIElement>(panel->gameObject());
    Handle<UIElement> child = UITools::CreateWidget<UIElement>(parent->gameObject());
    // One frame lets the elements find their panel and parent, which the alpha passed down to the
    // child depends on.
    engine::test::Step(1);
    ASSERT_EQ(child->GetParentRect(), parent.get());
    // New elements start out changed, so both flags are cleared to see what SetColor alone does.
    child->changed = parent->changed = false;
    parent->SetColor(engine::Color::white);
    EXPECT_FALSE(parent->changed) << "the same colour changes nothing";
    // Red, green and blue go into the element's own vertices, so the child has nothing to redo.
    // Alpha multiplies into the children, which is why the next change must reach it.
    parent->SetColor(engine::Color(1, 0.5f, 1, 1));
    EXPECT_TRUE(parent->changed);
    EXPECT_FALSE(child->changed);
    parent->SetColor(engine::Color(1, 0.5f, 1, 0.5f));
    EXPECT_TRUE(child->changed);
    // The next frame's number is passed, so the answer can't be one kept from the step above. The
    // child's own alpha of 1 times the parent's 0.5 gives 0.5.
    EXPECT_FLOAT_EQ(child->CalculateFinalAlpha(engine::Time::frameCount() + 1), 0.5f);
}

TEST_F(Elements, DepthOrderAndRaycastDepth) {
    Handle<uikit::UIRenderPanel> panel = MakeRoot();
    panel->SetDepth(2);
    Handle<UIElement> a = UITools::CreateWidget<UIElement>(panel->gameObject());
    Handle<UIElement> b = UITools::CreateWidget<UIElement>(panel->gameObject());
    engine::test::Step(1);
    // The two widgets were created at depths 0 and 1. Depth 3 puts a behind b in the list, and
    // with panel depth 2 its raycast depth is 2 * 1000 + 3 = 2003.
    a->SetDepth(3);
    EXPECT_EQ(a->GetRaycastDepth(), 2003);
    ASSERT_EQ(panel->elements.size, 2);
    EXPECT_EQ(panel->elements.buffer[0].get(), b.get()) << "re-inserted at its sorted place";
    EXPECT_EQ(panel->elements.buffer[1].get(), a.get());
}

TEST_F(Elements, LegacyScaleBecomesTheSize) {
    // Not made through Element, which would set a size of its own. Here the local scale is the
    // only source of the size.
    Handle<UIElement> e = Child(nullptr, "e")->AddComponent<UIElement>();
    e->transform()->SetLocalScale(Vector3(120, 40, 1));
    // Called directly, so no frame is needed. The scale has to go back to 1, or the new size would
    // be multiplied by it once more.
    e->OnInit();
    EXPECT_EQ(e->width, 120);
    EXPECT_EQ(e->height, 40);
    EXPECT_EQ(e->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(Elements, MovementBelowTheThresholdIsNotAMove) {
    Handle<uikit::UIRenderPanel> panel = MakeRoot();
    Handle<UIElement> e = UITools::CreateWidget<UIElement>(panel->gameObject());
    engine::test::Step(2);
    // Each call below gets a higher number, so that it is treated as a frame of its own.
    int frame = engine::Time::frameCount() + 1;
    ASSERT_FALSE(e->UpdateTransform(frame));
    // 0.0005 units stays under the movement threshold, 0.01 goes over it.
    e->transform()->SetLocalPosition(Vector3(0.0005f, 0, 0));
    EXPECT_FALSE(e->UpdateTransform(frame + 1));
    e->transform()->SetLocalPosition(Vector3(0.01f, 0, 0));
    EXPECT_TRUE(e->UpdateTransform(frame + 2));
    panel->elementsAreStatic = true;
    // Clears the flag left by the move before, so that it can't pass for a new one.
    e->moved = false;
    e->transform()->SetLocalPosition(Vector3(5, 0, 0));
    EXPECT_FALSE(e->UpdateTransform(frame + 3)) << "static elements skip the movement test";
}

TEST_F(Elements, TurningInvisibleByAlphaEmptiesTheBufferOnce) {
    auto atlas = MakeAtlas(8, 8, {{"s", 0, 0, 8, 8}});
    Handle<uikit::UIRenderPanel> panel = MakeRoot();
    auto s = UITools::AddSprite(panel->gameObject(), atlas.get(), "s");
    engine::test::Step(2);
    ASSERT_TRUE(s->HasVertices());
    // Not zero, but low enough to count as invisible.
    s->SetAlpha(0.0005f);
    int frame = engine::Time::frameCount() + 1;
    // True means there is something for the panel to rebuild, since the old vertices have to go.
    // On the next call the buffer is already empty and nothing has changed, so the answer is
    // false.
    EXPECT_TRUE(s->UpdateGeometry(frame));
    EXPECT_FALSE(s->HasVertices());
    EXPECT_FALSE(s->UpdateGeometry(frame + 1));
}

TEST_F(Elements, AdjustAndResizeEdges) {
    Handle<UIElement> c = Element(nullptr, "c");
    // The four amounts move the left, bottom, right and top edges. Moving the right edge by 3 is
    // cut to 2, so the width becomes 102 and the centre shifts by 1.
    UIMathUtil::AdjustElement(*c, 0, 0, 3, 0);
    EXPECT_EQ(c->width, 102) << "a centred element changes by even amounts";
    EXPECT_EQ(c->transform()->localPosition(), Vector3(1, 0, 0));

    Handle<UIElement> bl = Element(nullptr, "bl", 10, 10);
    // The field is written directly, so the object does not move and the rectangle spans 0 to 10.
    // Moving the right edge by -9 would leave a width of 1, which is held at 2, and the
    // bottom-left corner stays put.
    bl->pivot = uikit::UIElementPivot::BottomLeft;
    UIMathUtil::AdjustElement(*bl, 0, 0, -9, 0);
    EXPECT_EQ(bl->width, 2);
    EXPECT_EQ(bl->transform()->localPosition(), Vector3(0, 0, 0));

    Handle<UIElement> br = Element(nullptr, "br");
    br->pivot = uikit::UIElementPivot::TopLeft;
    // For a corner the two numbers are a drag: 30 to the right widens 100 to 130, and 20 downwards
    // raises the height from 100 to 120.
    UIMathUtil::ResizeElement(*br, uikit::UIElementPivot::BottomRight, 30, -20);
    EXPECT_EQ(br->width, 130);
    EXPECT_EQ(br->height, 120);
    EXPECT_EQ(br->transform()->localPosition(), Vector3(0, 0, 0)) << "the top-left corner stays";

    Handle<UIElement> mid = Element(nullptr, "mid");
    // For the centre the numbers are the new size and not a drag. 101 is one more than the present
    // width and is dropped to keep the change even, while 104 is taken in full.
    UIMathUtil::ResizeElement(*mid, uikit::UIElementPivot::Center, 101, 100);
    EXPECT_EQ(mid->width, 100);
    UIMathUtil::ResizeElement(*mid, uikit::UIElementPivot::Center, 104, 100);
    EXPECT_EQ(mid->width, 104);
    EXPECT_EQ(mid->transform()->localPosition(), Vector3(0, 0, 0));

    Handle<UIElement> moved = Element(nullptr, "moved");
    // Both values round with floor(v + 0.5): 2.5 becomes 3 and -1.5 becomes -1.
    UIMathUtil::MoveRect(*moved, 2.5f, -1.5f);
    EXPECT_EQ(moved->transform()->localPosition(), Vector3(3, -1, 0));
}

namespace {
// A collider that is not a box and can't be hit. It is there for AddBoxCollider to find and
// replace.
class OtherCollider : public engine::Collider {
public:
    engine::Bounds bounds() const override { return {}; }

protected:
    bool Intersect(const engine::Ray&, float&, Vector3&) const override { return false; }
};
}  // namespace

TEST_F(Elements, BoxCollidersFitTheDrawingRectangle) {
    Handle<UIElement> e = Element(nullptr, "e", 100, 40);
    // A new box takes the element's drawing rectangle as its size, becomes a trigger and turns on
    // auto-resizing, so the later change of width reaches it.
    auto box = UITools::AddBoxCollider(e->gameObject());
    ASSERT_TRUE(box);
    EXPECT_EQ(box->center(), Vector3(0, 0, 0));
    EXPECT_EQ(box->size(), Vector3(100, 40, 0));
    EXPECT_TRUE(box->isTrigger());
    EXPECT_TRUE(e->autoResizeBoxCollider);
    e->SetWidth(60);
    EXPECT_EQ(box->size(), Vector3(60, 40, 0)) << "the collider follows the size";

    Handle<UIElement> kept = Element(nullptr, "kept");
    // A box that is already there is reused. It is fitted to the element once, but keeps its own
    // trigger setting.
    auto own = kept->gameObject()->AddComponent<engine::BoxCollider>();
    own->SetTrigger(false);
    EXPECT_EQ(UITools::AddBoxCollider(kept->gameObject()).get(), own.get());
    EXPECT_FALSE(own->isTrigger());
    EXPECT_FALSE(kept->autoResizeBoxCollider) << "only a new collider turns auto-resizing on";
    EXPECT_EQ(own->size(), Vector3(100, 100, 0));

    Handle<UIElement> other = Element(nullptr, "other");
    other->gameObject()->AddComponent<OtherCollider>();
    auto replaced = UITools::AddBoxCollider(other->gameObject());
    EXPECT_TRUE(replaced->isTrigger());
    // The old collider is looked for after a full frame, so a removal put off to the end of the
    // frame has taken place.
    engine::test::Step(1);
    EXPECT_FALSE(other->gameObject()->GetComponent<OtherCollider>());

    Handle<GameObject> bare = Child(nullptr, "bare");
    auto none = UITools::AddBoxCollider(bare.get());
    EXPECT_EQ(none->size(), Vector3(0, 0, 0)) << "no elements: the zero box";
    EXPECT_EQ(UIMathUtil::RelativeWidgetBounds(bare->transform()).size(), Vector3(0, 0, 0));
}

TEST_F(Elements, NextWidgetDepthAndCreateWidget) {
    Handle<GameObject> root = Child(nullptr, "root");
    EXPECT_EQ(UITools::NextWidgetDepth(root.get()), 0);
    Handle<UIElement> a = Element(root.get(), "a");
    // A lowest depth of -5 still gives 0 and not -4: the answer does not go below 0.
    a->depth = -5;
    EXPECT_EQ(UITools::NextWidgetDepth(root.get()), 0);
    a->depth = 3;
    Handle<UIElement> b = Element(root.get(), "b");
    b->depth = 7;
    EXPECT_EQ(UITools::NextWidgetDepth(root.get()), 8);
    // An inactive object is left out even with the highest depth, 50. The disabled element on an
    // active object still counts, so the answer is 9 + 1.
    Handle<UIElement> hidden = Element(root.get(), "hidden");
    hidden->depth = 50;
    hidden->gameObject()->SetActive(false);
    Handle<UIElement> off = Element(root.get(), "off");
    off->depth = 9;
    off->SetEnabled(false);
    EXPECT_EQ(UITools::NextWidgetDepth(root.get()), 10) << "inactive objects ignored, disabled elements count";

    root->SetLayer(5);
    // CreateWidget takes the next free depth, the parent's layer and a size of 100 x 100, and
    // names the object after its class without the "UI" prefix.
    auto w = UITools::CreateWidget<uikit::UIAtlasSprite>(root.get());
    EXPECT_EQ(w->depth, 10);
    EXPECT_EQ(w->width, 100);
    EXPECT_EQ(w->height, 100);
    EXPECT_EQ(w->gameObject()->layer(), 5);
    EXPECT_EQ(w->gameObject()->name(), "AtlasSprite");
    EXPECT_EQ(w->transform()->parent(), root->transform());

    EXPECT_EQ(UITools::RaycastDepth(Child(nullptr, "empty").get()), 0);
    Handle<GameObject> disabledOnly = Child(nullptr, "d");
    // An object with elements that are all disabled gives INT_MAX, so it can be told from one
    // without elements, which gives 0.
    Element(disabledOnly.get(), "x")->SetEnabled(false);
    EXPECT_EQ(UITools::RaycastDepth(disabledOnly.get()), INT_MAX);
}

// A page or cell built while it is hidden: the kit's count sees nothing on
// it, the count as shown sees what the page holds, and a widget built under
// it stands over that, as it would on a shown page.
TEST_F(Elements, WidgetsBuiltUnderAHiddenRootStandOverWhatItHolds) {
    enum class Hidden { No, Itself, ByItsParent };
    // The same tree is built three times. Whether the root is hidden, and how, must make no
    // difference to the depth a new widget gets.
    for (Hidden hidden : {Hidden::No, Hidden::Itself, Hidden::ByItsParent}) {
        SCOPED_TRACE(int(hidden));
        Handle<GameObject> holder = Child(nullptr, "holder");
        Handle<GameObject> root = Child(holder.get(), "root");
        Element(root.get(), "a")->depth = 3;
        Handle<UIElement> b = Element(root.get(), "b");
        b->depth = 7;
        Handle<UIElement> off = Element(root.get(), "off");
        off->depth = 9;
        off->SetEnabled(false);
        // Nested under b and not directly under the root, with the highest depth that counts. The
        // expected 12 is found only if grandchildren are searched too.
        Handle<UIElement> inner = Element(b->gameObject(), "inner");
        inner->depth = 11;
        Handle<UIElement> away = Element(root.get(), "away");
        away->depth = 50;
        away->gameObject()->SetActive(false);
        // Hidden after the tree is built, so the children stay active themselves. That is what
        // sets them apart from "away", which was switched off on its own and counts in neither
        // case.
        if (hidden == Hidden::Itself) root->SetActive(false);
        if (hidden == Hidden::ByItsParent) holder->SetActive(false);

        EXPECT_EQ(UITools::NextWidgetDepth(root.get()), hidden == Hidden::No ? 12 : 0)
            << "the kit counts the elements on active objects only";
        EXPECT_EQ(UITools::NextWidgetDepthAsShown(root.get()), 12)
            << "as shown: disabled elements and nested children count, a hidden child does not";
        // Gets 12 in the hidden cases as well, so creation goes by the count as shown. The sprite
        // made next to it then finds 12 taken and gets 13.
        auto w = UITools::CreateWidget<uikit::UIAtlasSprite>(root.get());
        EXPECT_EQ(w->depth, 12);
        EXPECT_EQ(UITools::AddSprite(root.get(), nullptr, "s")->depth, 13);
        EXPECT_EQ(UITools::NextWidgetDepthAsShown(w->gameObject()), 13) << "an element on the object itself counts";
    }
    EXPECT_THROW(UITools::NextWidgetDepthAsShown(nullptr), engine::MissingReferenceException);
}

TEST_F(Elements, NormalizeDepthsClosesGapsKeepingEqualDepths) {
    Handle<GameObject> root = Child(nullptr, "root");
    std::vector<Handle<UIElement>> es;
    // The distinct depths 5, 9 and 20 become 0, 1 and 2, and the two elements at 5 share 0. The
    // call takes no root, so the numbers hold only while these four are the only elements alive.
    for (int d : {20, 5, 9, 5}) {
        es.push_back(Element(root.get(), "e"));
        es.back()->depth = d;
    }
    UITools::NormalizeElementDepths();
    EXPECT_EQ(es[0]->depth, 2);
    EXPECT_EQ(es[1]->depth, 0);
    EXPECT_EQ(es[2]->depth, 1);
    EXPECT_EQ(es[3]->depth, 0);
}

TEST_F(Elements, ActivateInCompatibilityMode) {
    Handle<GameObject> top = Child(nullptr, "top");
    Handle<GameObject> a = Child(top.get(), "a");
    Handle<GameObject> a1 = Child(a.get(), "a1");
    Handle<GameObject> b = Child(top.get(), "b");
    // With every child inactive by itself, activating the top one alone would show nothing, so
    // Activate is expected to switch on the whole tree.
    for (auto* g : {top.get(), a.get(), a1.get(), b.get()}) g->SetActive(false);
    UITools::Activate(top->transform());
    EXPECT_TRUE(top->activeSelf() && a->activeSelf() && a1->activeSelf() && b->activeSelf());

    // b keeps its own active flag while its parent is off. One such child is enough for Activate
    // to switch on the top object and leave a as it was.
    for (auto* g : {top.get(), a.get(), a1.get()}) g->SetActive(false);
    UITools::Activate(top->transform());  // b is still active itself
    EXPECT_TRUE(top->activeSelf());
    EXPECT_FALSE(a->activeSelf());

    top->SetActive(false);
    // False asks for the object itself and leaves the children's flags alone.
    UITools::Activate(top->transform(), false);
    EXPECT_TRUE(top->activeSelf());
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(Elements, PixelPerfectRoundsHalvesToEven) {
    Handle<GameObject> go = Child(nullptr, "g");
    // Halves go to the even neighbour: 10.5 to 10, 11.5 to 12 and the scale of 2.5 to 2. The
    // floor(v + 0.5) used for anchors would give 11, 12 and 3.
    go->transform()->SetLocalPosition(Vector3(10.5f, 11.5f, 0));
    go->transform()->SetLocalScale(Vector3(1.4f, 2.5f, 1));
    UITools::MakePixelPerfect(go->transform());
    EXPECT_EQ(go->transform()->localPosition(), Vector3(10, 12, 0));
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 2, 1));
    Handle<GameObject> root = Child(nullptr, "root");
    root->AddComponent<uikit::UIScreenRoot>();
    // Rounding 0.25 would give 0 and collapse everything below the root, so a screen root's scale
    // is left alone.
    root->transform()->SetLocalScale(Vector3(0.25f, 0.25f, 0.25f));
    UITools::MakePixelPerfect(root->transform());
    EXPECT_EQ(root->transform()->localScale(), Vector3(0.25f, 0.25f, 0.25f)) << "a screen root is not rounded";
}

// An element its panel clips away keeps its geometry current (filled on
// every change, moved with its object) but is drawn by no draw call until
// it comes into the clip region; what it drew before it left is taken out
// of the draw call.
TEST_F(Elements, ClippedAwayElementsKeepTheirGeometryButAreNotDrawn) {
    Handle<uikit::UIRenderPanel> root = MakeRoot();
    Handle<GameObject> go = UITools::AddChild(root->gameObject());
    Handle<uikit::UIRenderPanel> panel = go->AddComponent<uikit::UIRenderPanel>();
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    panel->SetBaseClipRegion(Vector4(0, 0, 100, 100));
    panel->cullWhileMoving = true;
    Handle<engine::Material> material = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    Handle<CountingQuad> q = UITools::CreateWidget<CountingQuad>(go.get());
    q->SetMaterial(material.get());
    q->SetDimensions(20, 20);
    // The quad covers x from 290 to 310, well outside the region, which runs from -50 to 50.
    q->transform()->SetLocalPosition(Vector3(300, 0, 0));
    engine::test::Step(2);
    EXPECT_FALSE(q->visibleByPanel);
    EXPECT_EQ(panel->drawCalls.size, 0);
    // The number of fills during the first frames is not fixed, so the changes below are counted
    // from here.
    const int fills = q->fills;
    for (int i = 0; i < 3; ++i) {
        // The alpha goes 0.5, 1, 0.5, starting from 1, so each pass is a real change and none is
        // skipped as the same colour.
        q->SetColor(1, 1, 1, i % 2 ? 1.0f : 0.5f);
        engine::test::Step(1);
        EXPECT_EQ(q->fills, fills + i + 1) << "each change while clipped away is filled";
    }
    EXPECT_EQ(panel->drawCalls.size, 0);

    // Moved while clipped away: its panel-space corners follow.
    ASSERT_TRUE(q->geometry.HasTransformed());
    const float x = q->geometry.panelVerts.buffer[0].x;
    q->transform()->SetLocalPosition(Vector3(310, 0, 0));
    engine::test::Step(1);
    EXPECT_FLOAT_EQ(q->geometry.panelVerts.buffer[0].x, x + 10);
    EXPECT_EQ(q->fills, fills + 3) << "a move re-transforms, it does not refill";
    EXPECT_EQ(panel->drawCalls.size, 0);

    // Shifts the region to x from 260 to 360. The quad, now at 300 to 320, lies inside and gets
    // its draw call without having moved.
    panel->SetClipOffset(310, 0);
    engine::test::Step(1);
    EXPECT_TRUE(q->visibleByPanel);
    EXPECT_EQ(panel->drawCalls.size, 1);

    // The region is back around the origin with the quad outside, so the draw call it had to
    // itself must go.
    panel->SetClipOffset(0, 0);
    engine::test::Step(1);
    EXPECT_FALSE(q->visibleByPanel);
    EXPECT_EQ(panel->drawCalls.size, 0) << "what it drew is gone";
}
