// The interaction components drawn by the rasteriser and compared with
// golden images: an open popup list (background, highlight, item labels in
// the made bitmap font) and a toggle group after a click moved its choice.
//
// CLIENT_UPDATE_GOLDEN=1 writes the images anew instead of comparing.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../support/Golden.h"
#include "UikitTestSupport.h"

using engine::Color;
using engine::Color32;
using engine::Handle;
using engine::Vector3;
using uikit::UITools;

namespace {

constexpr int W = 200, H = 120;

class InteractionGolden : public uikit::test::InteractionTest {
protected:
    int ScreenWidth() const override { return W; }
    int ScreenHeight() const override { return H; }
    void SetUp() override {
        InteractionTest::SetUp();
        engine::Display::SetRasterEnabled(true);
        panel = Root();
        panel->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        panel->GetScreenRoot()->manualHeight = H;
        atlas = Atlas();
        auto back = UITools::AddSprite(panel->gameObject(), atlas.get(), "box");
        back->SetDimensions(W, H);
        back->SetColor(Color(0.12f, 0.14f, 0.2f, 1));
        back->SetDepth(-10);
    }
    Handle<uikit::UIRenderPanel> panel;
};

// At most 1 % of the pixels differing by more than 24 in a channel.
void CompareWithGolden(const std::string& name) {
    ASSERT_EQ(engine::Display::frame().width(), W);
    ASSERT_EQ(engine::Display::frame().height(), H);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", name, {24, 0.01});
}

TEST_F(InteractionGolden, AnOpenPopupList) {
    Handle<uikit::UIPopupList> popup = Popup(panel->gameObject(), {"alpha", "beta", "gamma"}, -30, 40);
    popup->highlightColor = Color(0.9f, 0.6f, 0.2f, 1);
    popup->textColor = Color(0.95f, 0.95f, 1, 1);
    engine::test::Step();
    popup->SetValue("beta");
    popup->Show();
    engine::test::StepFor(0.4);  // the opening animation
    ASSERT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->GetHighlightedLabel(), popup->GetLabels()[1].get());
    CompareWithGolden("popup_list_open");
}

TEST_F(InteractionGolden, AToggleGroupAfterAClick) {
    std::vector<Handle<uikit::UIToggleSwitch>> toggles;
    for (int i = 0; i < 3; ++i) {
        auto frame = UITools::AddSprite(panel->gameObject(), atlas.get(), "bg");
        frame->SetDimensions(36, 36);
        frame->transform()->SetLocalPosition(Vector3(-60.0f + 60.0f * float(i), 0, 0));
        auto tick = UITools::AddSprite(frame->gameObject(), atlas.get(), "tick");
        tick->SetDimensions(20, 20);
        tick->SetColor(Color(0.35f, 0.9f, 0.45f, 1));
        auto toggle = frame->gameObject()->AddComponent<uikit::UIToggleSwitch>();
        toggle->group = 4;
        toggle->activeSprite = tick;
        toggle->startsActive = i == 0;
        toggles.push_back(toggle);
    }
    engine::test::Step();
    toggles[2]->OnClick();
    engine::test::StepFor(0.4);  // the ticks' fades
    EXPECT_FALSE(toggles[0]->GetValue());
    EXPECT_TRUE(toggles[2]->GetValue());
    CompareWithGolden("toggle_group");
}

}  // namespace
