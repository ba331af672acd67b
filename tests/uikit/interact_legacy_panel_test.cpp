// The legacy drag panel: clamping tolerance and spring, bars measured
// against the final clip region after a spring-back, axis scales, the
// drag-began notification, and the drag contents' older reference.
#include "UikitTestSupport.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/interact/UIInteractionServices.h"
#include "uikit/interact/UILegacyDragPanel.h"

using namespace uikit::test;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using uikit::UILegacyDragPanel;

namespace {

// Puts a drag panel, its contents and a bar under one root and drives the panel by direct calls
// instead of touch events. The content is measured against a window of -100..100 by -50..50:
// clamping may start a spring, the spring shifts the panel and its clip offset in opposite
// directions, and a refresh of the bars then reads the result. Frames have to be stepped between
// starting a spring and reading where it ended. The press and drag handlers take pointer, camera
// and hit point from static fields of UICamera, so a test sets these before a press and clears the
// pointer afterwards.
class LegacyPanel : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        uikit::InstallInteractionServices();
        root = Root();
    }
    // A 200 x 100 clip range centred on the panel's object.
    Handle<UILegacyDragPanel> Panel() {
        auto go = uikit::UITools::AddChild(root->gameObject());
        auto panel = go->AddComponent<uikit::UIRenderPanel>();
        panel->SetClipping(uikit::PanelClipping::CullOutside);
        panel->SetClipRange(Vector4(0, 0, 200, 100));
        return go->AddComponent<UILegacyDragPanel>();
    }
    // The position is the item's centre: x = 60 with w = 300 spans -90..210.
    void Item(UILegacyDragPanel* p, float x, float y, int w, int h) {
        auto q = uikit::UITools::CreateWidget<uikit::UITextureQuad>(p->gameObject());
        q->SetDimensions(w, h);
        q->transform()->SetLocalPosition(Vector3(x, y, 0));
    }
    Handle<uikit::UIScrollBarMeter> Bar() {
        auto go = uikit::UITools::AddChild(root->gameObject());
        auto fg = uikit::UITools::CreateWidget<uikit::UITextureQuad>(go.get());
        auto bar = go->AddComponent<uikit::UIScrollBarMeter>();
        bar->SetForeground(fg.get());
        return bar;
    }
    Handle<uikit::UIRenderPanel> root;
};

}  // namespace

TEST_F(LegacyPanel, ClampingToleratesAThousandthAndSpringsToTheUnroundedTarget) {
    // The item's left edge lies at 50 + outside - 150 = -100 + outside. A gap of 0.0005 is left
    // alone and 0.01 already counts; 10.5 must give the target -10.5, where rounding would show as
    // a whole number.
    struct Case {
        float outside;
        bool clamped;
    } cases[] = {{0.0005f, false}, {0.01f, true}, {10.5f, true}};
    for (const Case& c : cases) {
        auto p = Panel();
        Item(p.get(), 50 + c.outside, 0, 300, 20);  // left edge c.outside right of the window's
        EXPECT_EQ(p->ClampToPanel(false), c.clamped) << c.outside;
        auto spring = p->GetComponent<uikit::UIPanelSpring>();
        // A panel that was not clamped may have no spring at all, so a missing spring counts the
        // same as a disabled one.
        EXPECT_EQ(bool(spring && spring->enabled()), c.clamped) << c.outside;
        if (spring) {
            EXPECT_FLOAT_EQ(spring->strength, 13.0f);
            EXPECT_NEAR(spring->target.x, -c.outside, 1e-4f) << "not rounded";
        }
        p->gameObject()->SetActive(false);
    }
}

TEST_F(LegacyPanel, BarsFollowTheFinalClipRegionAfterASpringBack) {
    auto p = Panel();
    Item(p.get(), 60, 0, 300, 20);  // ten units beyond the left edge
    auto bar = Bar();
    p->horizontalBar = bar.get();
    engine::test::Step();
    ASSERT_TRUE(p->ClampToPanel(false));
    // ClampToPanel(false) only starts the spring; the position and clip offset checked below are
    // reached over the following frames.
    engine::test::Step(120);  // the spring arrives; it moved the clip offset
    auto spring = p->GetComponent<uikit::UIPanelSpring>();
    ASSERT_FALSE(spring->enabled());
    EXPECT_NEAR(p->GetPanel()->GetClipOffset().x, 10.0f, 0.01f);
    p->RefreshScrollBars(true);
    EXPECT_NEAR(bar->GetValue(), 0.0f, 1e-3f) << "the content's left edge is at the window's";
    // The window now covers -90..110 of content spanning -90..210. That hides 0 units on the left
    // and 100 on the right, so the bar takes 1 - 100/300, about 0.667.
    EXPECT_NEAR(bar->GetBarSize(), 1 - 100.0f / 300, 1e-3f);
    EXPECT_TRUE(p->OverflowsHorizontally());
    // A fraction places the window where it is seen, offset included.
    p->SetScrollFraction(1, 0, false);
    // The content's right edge (210 in its space) meets the window's (100).
    EXPECT_NEAR(p->transform()->localPosition().x, -110.0f, 0.01f) << "right edges aligned";
    // The bar is read again only after a refresh, now with the 100 hidden units on the left: 100 /
    // (100 + 0) = 1.
    p->RefreshScrollBars(true);
    EXPECT_NEAR(bar->GetValue(), 1.0f, 1e-3f);
}

TEST_F(LegacyPanel, ContentThatFitsGetsAFullBarAtZero) {
    auto p = Panel();
    Item(p.get(), 0, 0, 100, 20);
    auto bar = Bar();
    // The bar starts away from the expected 0 and 1, so the refresh has to write both value and
    // size to pass.
    bar->SetValue(0.5f);
    bar->SetBarSize(0.3f);
    p->horizontalBar = bar.get();
    p->RefreshScrollBars(true);
    EXPECT_FLOAT_EQ(bar->GetValue(), 0.0f);
    EXPECT_FLOAT_EQ(bar->GetBarSize(), 1.0f);
}

TEST_F(LegacyPanel, AxisScaleDecidesWhatCountsAndDragBeganFiresOncePerPress) {
    auto p = Panel();
    Item(p.get(), 0, 0, 100, 400);  // taller than the window, as wide as it is not
    p->lockWhenContentFits = true;
    EXPECT_TRUE(p->NeedsScrolling());
    // The item is 100 x 400 in a 200 x 100 window, so it overflows only vertically. A zero y scale
    // takes that axis out of the question.
    p->axisScale = Vector3(1, 0, 0);
    EXPECT_FALSE(p->NeedsScrolling()) << "vertical overflow no longer counts";
    p->axisScale = Vector3(1, 1, 1);
    p->lockWhenContentFits = false;
    engine::test::Step();
    int began = 0;
    p->dragBegan.Add(engine::Callback<void()>([&began] { ++began; }));
    // UICamera keeps a plain pointer to this local object, so currentPointer must be reset before
    // the test returns.
    uikit::UIPointerState pointer;
    uikit::UICamera::currentPointer = &pointer;
    uikit::UICamera::currentCamera = uikit::UICamera::GetMainCamera();
    uikit::UICamera::lastHit.point = p->transform()->position();
    for (int press = 0; press < 2; ++press) {
        p->HandlePress(true);
        // Three drag events per press would give six notifications if each one counted; the
        // expected total is one for each press.
        for (int i = 0; i < 3; ++i) {
            pointer.position = Vector2(568, 320 + 5.0f * float(i));
            p->HandleDrag();
        }
        p->HandlePress(false);
    }
    EXPECT_EQ(began, 2);
    p->easeDragStart = false;
    p->HandlePress(true);
    p->HandleDrag();
    EXPECT_EQ(began, 2) << "never without easing";
    p->HandlePress(false);
    uikit::UICamera::currentPointer = nullptr;
    EXPECT_FLOAT_EQ(p->wheelFactor, 0.0f);
    // The drags above may have left momentum behind. Clearing it first means that whatever shows
    // up after FrameStep could only come from the wheel.
    p->SetMomentum(Vector3(0, 0, 0));
    p->HandleScroll(1);
    p->FrameStep();
    EXPECT_EQ(p->GetMomentum(), Vector3(0, 0, 0)) << "the wheel is off by default";
}

TEST_F(LegacyPanel, ContentsWithAnOlderReferenceAddThePanel) {
    auto go = uikit::UITools::AddChild(root->gameObject());
    auto panel = go->AddComponent<uikit::UIRenderPanel>();
    auto item = uikit::UITools::AddChild(go.get());
    // The object is inactive while the component is added, so the older reference can be filled in
    // before the component is first enabled. Activating it then adds the drag panel to the
    // referenced panel's object and clears the old field.
    item->SetActive(false);
    auto contents = item->AddComponent<uikit::UILegacyDragContents>();
    contents->legacyPanel = panel;
    item->SetActive(true);
    EXPECT_TRUE(contents->dragPanel);
    EXPECT_EQ(contents->dragPanel->gameObject(), go.get());
    EXPECT_FALSE(contents->legacyPanel);
}
