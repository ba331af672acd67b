// Rendered interaction components compared with golden images: a list in a
// soft-clipped scroll area caught in the middle of a drag, and sliders with
// a thumb at several values.
//
// CLIENT_UPDATE_GOLDEN=1 writes the images anew instead of comparing.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../support/Golden.h"
#include "UikitTestSupport.h"
#include "uikit/interact/UIInteractionServices.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interact/UIScrollHelpers.h"

using namespace uikit::test;
using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;
using uikit::UITools;

namespace {

constexpr int InteractGoldenW = 160, InteractGoldenH = 120;

// Each test builds its scene from tinted boxes, steps some frames and compares the last rendered
// frame with a stored image. Sizes and positions are therefore part of the expected result: a
// change to one means that the image has to be written anew.
class InteractGolden : public EventTest {
protected:
    int ScreenWidth() const override { return InteractGoldenW; }
    int ScreenHeight() const override { return InteractGoldenH; }
    void SetUp() override {
        EventTest::SetUp();
        uikit::InstallInteractionServices();
        // The comparison reads pixels from the display's frame, so drawing must be on before the
        // frames are stepped.
        engine::Display::SetRasterEnabled(true);
        root = Root();
        root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        // The manual height equals the screen's 120 pixels, so one UI unit is one pixel and the
        // numbers in the tests can be read as pixels.
        root->GetScreenRoot()->manualHeight = InteractGoldenH;
        // The one sprite covers the whole atlas, so a box shows as a plain rectangle in its tint.
        atlas = MakeAtlas(8, 8, {{"white", 0, 0, 8, 8}});
    }
    Handle<uikit::UIAtlasSprite> Box(engine::GameObject* parent, int w, int h, float x, float y, Color c, int depth) {
        auto s = UITools::AddSprite(parent, atlas.get(), "white");
        s->SetDimensions(w, h);
        s->transform()->SetLocalPosition(Vector3(x, y, 0));
        s->SetColor(c);
        s->SetDepth(depth);
        return s;
    }
    Handle<uikit::UIRenderPanel> root;
    Handle<uikit::UISpriteAtlas> atlas;
};

// The frame against the golden image: the same size, and at most 0.5 % of
// the pixels differing by more than 8 in a channel.
void InteractGoldenCompareWithGolden(const std::string& name) {
    // A failed assertion only leaves this function, so a wrong size skips the image comparison
    // while the calling test goes on.
    ASSERT_EQ(engine::Display::frame().width(), InteractGoldenW);
    ASSERT_EQ(engine::Display::frame().height(), InteractGoldenH);
    // On 160 x 120 = 19200 pixels, the share of 0.005 allows 96 that differ.
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", name, {8, 0.005});
}

}  // namespace

TEST_F(InteractGolden, ScrollListMidDragUnderASoftClip) {
    Box(root->gameObject(), 104, 104, -20, 0, Color(0.1f, 0.12f, 0.18f, 1), 0);
    auto listGo = UITools::AddChild(root->gameObject());
    listGo->transform()->SetLocalPosition(Vector3(-20, 0, 0));
    auto panel = listGo->AddComponent<uikit::UIRenderPanel>();
    panel->SetDepth(1);
    panel->SetClipping(uikit::PanelClipping::SoftEdge);
    // The window is 96 wide on a backdrop of 104, which leaves a rim of 4 on each side.
    panel->SetBaseClipRegion(Vector4(0, 0, 96, 96));
    panel->SetClipSoftness(12, 12);
    auto area = listGo->AddComponent<uikit::UIScrollArea>();
    area->moveKind = uikit::ScrollMoveKind::Vertical;
    for (int i = 0; i < 8; ++i) {
        // Cells of 20 stand 24 apart, from y = 36 down to 36 - 168 = -132. The list is thus 188
        // high, about twice the window, and has room to scroll.
        auto cell = Box(listGo.get(), 88, 20, 0, 36 - 24.0f * float(i),
                        Color(0.3f + 0.08f * float(i), 0.5f, 0.9f - 0.08f * float(i), 1), 2);
        Box(cell->gameObject(), 14, 14, -34, 0, Color(1, 0.6f, 0.15f, 1), 3);
        Box(cell->gameObject(), 44, 4, 4, 4, Color(1, 1, 1, 1), 3);
        Box(cell->gameObject(), 30, 3, -3, -4, Color(0.85f, 0.85f, 0.9f, 1), 3);
        UITools::AddBoxCollider(cell->gameObject());
        // The collider takes the touch and the forwarder passes the drag on to the area, so the
        // list can be dragged by its cells.
        cell->gameObject()->AddComponent<uikit::UIScrollDragForwarder>();
    }
    // The scroll bar on the right.
    auto barGo = UITools::AddChild(root->gameObject());
    barGo->transform()->SetLocalPosition(Vector3(40, 0, 0));
    Box(barGo.get(), 6, 96, 0, 0, Color(0.25f, 0.25f, 0.3f, 1), 1);
    auto fg = Box(barGo.get(), 6, 96, 0, 0, Color(0.6f, 0.75f, 1, 1), 2);
    auto bar = barGo->AddComponent<uikit::UIScrollBarMeter>();
    bar->SetForeground(fg.get());
    bar->fillDirection = uikit::MeterFillDirection::TopToBottom;
    bar->rawValue = 0;
    area->verticalBar = bar.get();
    area->barVisibility = uikit::ScrollBarVisibility::Always;
    // The new components get two frames before the list is reset, and the reset gets one more
    // before the drag begins.
    engine::test::Step(2);
    area->ResetToPivot();
    engine::test::Step();
    // Drag the list upwards by 50 pixels and stop there, still pressed.
    Vector2 at(60, 60);
    Finger(engine::InputEvent::Type::TouchDown, 0, at);
    engine::test::Step();
    for (int i = 1; i <= 5; ++i) {
        Finger(engine::InputEvent::Type::TouchMove, 0, at + Vector2(0, 10.0f * float(i)));
        engine::test::Step();
    }
    EXPECT_TRUE(area->IsDragInProgress());
    // Only rough bounds are checked here: the list followed the finger upwards and the bar left
    // its starting value of 0. The image covers the exact placement.
    EXPECT_GT(area->transform()->localPosition().y, 10.0f);
    EXPECT_GT(bar->GetValue(), 0.1f);
    InteractGoldenCompareWithGolden("scroll_list_mid_drag");
}

TEST_F(InteractGolden, SlidersWithThumbs) {
    struct Slider {
        float y;
        float value;
        int steps;
        // Rows lie 25 apart and the thumbs are 18 high, so neighbours don't touch. The third
        // value, 0.72, is a multiple of neither 0.2 nor 0.25, so the image shows where a slider
        // with 5 steps comes to rest; the last one fills in another direction.
        int direction;
    } sliders[] = {{40, 0.0f, 0, 0}, {15, 0.3f, 0, 0}, {-10, 0.72f, 5, 0}, {-35, 0.6f, 0, 1}};
    for (const Slider& s : sliders) {
        auto go = UITools::AddChild(root->gameObject());
        go->transform()->SetLocalPosition(Vector3(0, s.y, 0));
        auto back = Box(go.get(), 120, 10, 0, 0, Color(0.2f, 0.2f, 0.25f, 1), 1);
        auto fill = Box(go.get(), 120, 10, 0, 0, Color(0.3f, 0.8f, 0.45f, 1), 2);
        auto thumb = Box(go.get(), 8, 18, 0, 0, Color(1, 0.9f, 0.5f, 1), 3);
        UITools::AddBoxCollider(back->gameObject());
        auto slider = go->AddComponent<uikit::UISliderMeter>();
        slider->SetBackground(back.get());
        slider->SetForeground(fill.get());
        slider->thumb = thumb->transform();
        slider->numberOfSteps = s.steps;
        slider->fillDirection = s.direction;
        // Set last, so that the value meets the steps, direction, fill and thumb already in place.
        slider->SetValue(s.value);
    }
    engine::test::Step(2);
    InteractGoldenCompareWithGolden("slider_values");
}
