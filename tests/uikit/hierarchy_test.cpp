// The kit's hierarchy tools and the rules that tie elements, panels,
// cameras and draw calls together: depth adjustments, activation creating
// panels, the camera chosen for a layer, anchors to objects seen through
// another camera, and what is left behind when the last panel goes.
#include "UikitTestSupport.h"
#include "engine/core/Time.h"

using namespace uikit::test;
using engine::GameObject;
using engine::Vector3;
using engine::Vector4;
using uikit::UIDrawCall;
using uikit::UIElement;
using uikit::UIRenderPanel;
using uikit::UITools;

namespace {
class Hierarchy : public KitTest {};
}  // namespace

TEST_F(Hierarchy, DepthAdjustmentsNormalise) {
    auto root = MakeRoot();
    auto a = UITools::CreateWidget<UIElement>(root->gameObject());
    auto b = UITools::CreateWidget<UIElement>(root->gameObject());
    auto c = UITools::CreateWidget<UIElement>(root->gameObject());
    // A new widget is placed above the ones already there, which is why the third has depth 2
    // without being given one.
    EXPECT_EQ(c->depth, 2);
    engine::test::Step(1);
    // Renumbering closes the gaps from 0 while keeping the order, so b and c move down to make a
    // the top one.
    UITools::BringForward(a->gameObject());
    EXPECT_EQ(a->depth, 2) << "raised by 1000, then renumbered";
    EXPECT_EQ(b->depth, 0);
    EXPECT_EQ(c->depth, 1);
    EXPECT_EQ(UITools::AdjustDepth(nullptr, 5), 0);

    auto p1 = UITools::AddChild(root->gameObject())->AddComponent<UIRenderPanel>();
    auto p2 = UITools::AddChild(root->gameObject())->AddComponent<UIRenderPanel>();
    p1->SetDepth(4);
    p2->SetDepth(9);
    engine::test::Step(1);
    // On an object with a panel the panel's own depth moves, here 9 - 10 = -1. Unlike BringForward
    // and PushBack, this does not renumber, so the negative depth stays.
    EXPECT_EQ(UITools::AdjustDepth(p2->gameObject(), -10), 1);
    EXPECT_EQ(p2->depth, -1);
    // p1 has to drop from 4 to below p2 at -1. The three panels are then numbered from 0 in their
    // new order: p1, p2, root.
    UITools::PushBack(p1->gameObject());
    EXPECT_EQ(p1->depth, 0) << "pushed behind everything";
    EXPECT_EQ(p2->depth, 1);
    EXPECT_EQ(root->depth, 2);
}

TEST_F(Hierarchy, ActivatingCreatesPanelsForTheElements) {
    auto root = MakeRoot();
    auto box = UITools::AddChild(root->gameObject());
    auto e = UITools::CreateWidget<UIElement>(box.get());
    engine::test::Step(1);
    ASSERT_TRUE(e->panel);
    UITools::SetActive(box.get(), false);
    // No frame is stepped between the calls here, so both losing the panel and getting it back
    // must happen inside SetActive.
    EXPECT_FALSE(e->panel);
    UITools::SetActive(box.get(), true);
    EXPECT_TRUE(e->panel) << "registered at once, not at its next frame";
    // Switches the children only; the box itself has to stay active.
    UITools::SetActiveChildren(box.get(), false);
    EXPECT_FALSE(e->gameObject()->activeSelf());
    EXPECT_TRUE(box->activeSelf());
    // A null object must be accepted; the test passes if the call returns.
    UITools::SetActive(nullptr, true);
}

TEST_F(Hierarchy, TheCameraForALayer) {
    auto other = GameObject::Create("other")->AddComponent<engine::Camera>();
    // Bit n of the mask stands for layer n. Layer 3 is seen by both cameras, layer 4 by the main
    // one only and layer 6 by none. This camera is made first, so creation order alone would pick
    // it for layer 3.
    other->SetCullingMask(1 << 3);
    auto main = GameObject::Create("main");
    main->SetTag("MainCamera");
    auto mainCam = main->AddComponent<engine::Camera>();
    mainCam->SetCullingMask((1 << 3) | (1 << 4));
    EXPECT_EQ(UITools::FindCameraForLayer(3), mainCam.get()) << "the main camera before the others";
    EXPECT_EQ(UITools::FindCameraForLayer(6), nullptr);
    auto event = GameObject::Create("event")->AddComponent<engine::Camera>();
    event->SetCullingMask(1 << 3);
    uikit::test::FakeEventCameras events;
    events.cameras = [&] { return std::vector<engine::Camera*>{event.get()}; };
    // The service slot holds a pointer to events, so events is declared first and outlives it. The
    // event camera sees layer 3 only, so layer 4 still falls to the main camera.
    engine::ScopedService<uikit::IUIEventCameras> eventsSlot(&events);
    EXPECT_EQ(UITools::FindCameraForLayer(3), event.get()) << "event cameras first";
    EXPECT_EQ(UITools::FindCameraForLayer(4), mainCam.get());
    // The mask still includes layer 4, but a camera on an inactive object must not be chosen.
    main->SetActive(false);
    EXPECT_EQ(UITools::FindCameraForLayer(4), nullptr);
}

TEST_F(Hierarchy, AnchorsToObjectsSeenThroughAnotherCamera) {
    // A world camera (layer 0) showing 10 x 10 units; the UI on layer 5.
    auto worldGo = GameObject::Create("world camera");
    auto world = worldGo->AddComponent<engine::Camera>();
    world->SetOrthographic(true);
    world->SetOrthographicSize(5);
    world->SetCullingMask(1 << 0);
    worldGo->transform()->SetPosition(Vector3(0, 0, -10));
    auto target = GameObject::Create("target");
    // The view is 10 units high and 10 * 1136 / 640 = 17.75 wide. A quarter of that, 4.4375, right
    // of the centre is a quarter of the 1136 wide UI as well, hence the local x of 284 expected
    // below.
    target->transform()->SetPosition(Vector3(0.25f * 5 * 1136 / 640 * 2, 0, 0));  // three quarters across
    auto root = MakeRoot();
    auto e = UITools::CreateWidget<UIElement>(root->gameObject());
    engine::test::Step(1);  // the root scales itself in its first frame
    // All four sides hang on the one projected point, so offsets of -10 and 10 make a 20 x 20
    // element around it. No step follows, so SetAnchor has to lay the element out itself.
    e->SetAnchor(target.get(), -10, -10, 10, 10);
    EXPECT_EQ(e->width, 20);
    EXPECT_EQ(e->height, 20);
    EXPECT_NEAR(e->transform()->localPosition().x, 284, 0.51f);
    EXPECT_NEAR(e->transform()->localPosition().y, 0, 0.51f);
    EXPECT_TRUE(e->inFront);
    // Behind the world camera, an element that hides off screen is not in front.
    target->transform()->SetPosition(Vector3(0, 0, -20));
    // The camera stands at z -10 and sees the target at z 0, so z -20 is behind it. The step
    // updates inFront, and with this flag set a false value brings the final alpha to 0.
    e->hideIfOffScreen = true;
    engine::test::Step(1);
    EXPECT_FALSE(e->inFront);
    EXPECT_EQ(e->finalAlpha, 0.0f);
}

TEST_F(Hierarchy, AffectsElementAlongTheClippingChain) {
    auto root = MakeRoot();
    auto outer = UITools::AddChild(root->gameObject())->AddComponent<UIRenderPanel>();
    outer->SetClipping(uikit::PanelClipping::SoftEdge);
    // No clipping is set on this panel, yet it affects the element because the element belongs to
    // it. The outer panel clips and is still answered with false.
    auto inner = UITools::AddChild(outer->gameObject())->AddComponent<UIRenderPanel>();
    auto e = UITools::CreateWidget<UIElement>(inner->gameObject());
    engine::test::Step(1);
    EXPECT_TRUE(inner->AffectsElement(e.get()));
    EXPECT_FALSE(outer->AffectsElement(e.get())) << "only panels on the element's chain that clip";
    EXPECT_FALSE(root->AffectsElement(nullptr));
}

TEST_F(Hierarchy, ReleasingEverythingLeavesNoDrawCallBehind) {
    auto root = MakeRoot();
    auto mat = engine::Material::Create();
    // A draw call in use that no panel lists (made by hand).
    UIDrawCall* loose = UIDrawCall::Create(root.get(), mat.get(), nullptr, nullptr);
    // The handle goes empty when the object is destroyed, which a raw pointer could not show; a
    // merely deactivated draw call would keep it set.
    Handle<UIDrawCall> looseHandle(loose);
    // The root is the only panel, so disabling it leaves none. The step gives the destruction a
    // frame to take effect.
    root->SetEnabled(false);
    engine::test::Step(1);
    EXPECT_FALSE(looseHandle) << "destroyed, not left deactivated for good";
    EXPECT_EQ(UIDrawCall::activeList().size, 0);
}

TEST_F(Hierarchy, InstantiatedWidgetsKeepTheirLookAndAnchorInsideTheCopy) {
    // The last four numbers are borders of 2. Because of them AddSprite makes the sprite Sliced,
    // which the copy has to keep.
    auto atlas = MakeAtlas(16, 16, {{"s", 0, 0, 8, 8, 2, 2, 2, 2}});
    auto root = MakeRoot();
    auto window = UITools::AddChild(root->gameObject());
    auto panel = window->AddComponent<UIRenderPanel>();
    panel->SetDepth(3);
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    panel->SetBaseClipRegion(Vector4(0, 0, 200, 100));
    auto back = UITools::AddSprite(window.get(), atlas.get(), "s");
    back->SetDimensions(200, 100);
    auto inner = UITools::AddSprite(window.get(), atlas.get(), "s");
    inner->SetColor(engine::Color(1, 0, 0, 1));
    // Insets of 10 on each side of the 200 wide back leave 180.
    inner->SetAnchor(back->gameObject(), 10, 10, -10, -10);
    engine::test::Step(1);
    ASSERT_EQ(inner->width, 180);

    auto copy = engine::Object::Instantiate(window);
    // With false the copy keeps its local position and scale under the root instead of its world
    // ones.
    copy->transform()->SetParent(root->transform(), false);
    engine::test::Step(2);
    auto copyPanel = copy->GetComponent<UIRenderPanel>();
    ASSERT_TRUE(copyPanel);
    EXPECT_EQ(copyPanel->depth, 3);
    EXPECT_EQ(copyPanel->GetBaseClipRegion(), Vector4(0, 0, 200, 100));
    // The counts are checked on both panels: a copied sprite still registered with the original
    // would make its count more than 2.
    EXPECT_EQ(copyPanel->elements.size, 2) << "the copied sprites joined the copied panel";
    EXPECT_EQ(panel->elements.size, 2);
    auto sprites = copy->GetComponentsInChildren<uikit::UIAtlasSprite>();
    ASSERT_EQ(sprites.size(), 2u);
    // The sprites come in hierarchy order, so index 0 is the copied back and index 1 the copied
    // inner one.
    auto copiedInner = sprites[1];
    EXPECT_EQ(copiedInner->GetAtlas(), atlas.get());
    EXPECT_EQ(copiedInner->GetSpriteType(), uikit::UISpriteType::Sliced);
    EXPECT_EQ(copiedInner->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(copiedInner->leftAnchor.target.get(), sprites[0]->transform())
        << "anchored to the copy, not the original";
    // Only the copied back shrinks. The copied inner follows to 100 - 20 = 80, and the original
    // staying at 180 proves that the two anchors are separate.
    sprites[0]->SetDimensions(100, 50);
    engine::test::Step(1);
    EXPECT_EQ(copiedInner->width, 80);
    EXPECT_EQ(inner->width, 180);
    EXPECT_EQ(copyPanel->drawCalls.size, 1);
}
