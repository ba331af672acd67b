// Text drawn by the rasteriser and compared with golden images: a label
// with colour codes and Chinese text, a wrapped paragraph with an outline,
// and an input field's text with its caret and selection. All on the
// default CJK font found through fontconfig.
//
// CLIENT_UPDATE_GOLDEN=1 writes the images anew instead of comparing.
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../support/Golden.h"
#include "UikitTestSupport.h"

using namespace uikit::test;
using engine::Color;
using engine::Color32;
using engine::Vector2;
using engine::Vector3;
using uikit::UILabel;
using uikit::UITools;

namespace {

constexpr int TextGoldenW = 200, TextGoldenH = 120;

// Draws a label's caret or selection overlay (the field's own operations do
// not draw them): a plain white texture tinted by the overlay's colours.
class OverlayQuads : public uikit::UIElement {
public:
    uikit::UIMeshBuffer* source = nullptr;
    std::shared_ptr<engine::Material> material;
    engine::Material* GetMaterial() const override { return material.get(); }
    void OnFill(uikit::UIFastList<Vector3>& v, uikit::UIFastList<Vector2>& u, uikit::UIFastList<Color32>& c) override {
        if (source == nullptr) return;
        for (int i = 0; i < source->verts.size; ++i) {
            v.Add(source->verts[i]);
            u.Add(source->uvs[i]);
            c.Add(source->cols[i]);
        }
    }
};

class TextGolden : public TextTest {
protected:
    int ScreenWidth() const override { return TextGoldenW; }
    int ScreenHeight() const override { return TextGoldenH; }
    void SetUp() override {
        TextTest::SetUp();
        engine::Display::SetRasterEnabled(true);
        font = engine::Font::GetDefault();
        ASSERT_TRUE(font) << "no default font (scripts/setup.sh installs fonts-wqy-microhei)";
        panel = uikit::test::MakeRoot();
        panel->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        panel->GetScreenRoot()->manualHeight = TextGoldenH;
        atlas = uikit::test::MakeAtlas(8, 8, {{"fill", 0, 0, 8, 8}});
        auto back = UITools::AddSprite(panel->gameObject(), atlas.get(), "fill");
        back->SetDimensions(TextGoldenW, TextGoldenH);
        back->SetColor(Color(0.12f, 0.14f, 0.2f, 1));
        back->SetDepth(-10);
    }
    Handle<UILabel> Label(const std::string& text, int size, int w, int h) {
        auto l = UITools::CreateWidget<UILabel>(panel->gameObject());
        l->SetTrueTypeFont(font.get());
        l->SetFontSize(size);
        l->SetDimensions(w, h);
        l->SetText(text);
        return l;
    }
    Handle<engine::Font> font;
    Handle<uikit::UIRenderPanel> panel;
    Handle<uikit::UISpriteAtlas> atlas;
};

// At most 1 % of the pixels differing by more than 24 in a channel: glyph
// edges may move by a fraction of a pixel between FreeType builds.
void CompareWithGolden(const std::string& name) {
    ASSERT_EQ(engine::Display::frame().width(), TextGoldenW);
    ASSERT_EQ(engine::Display::frame().height(), TextGoldenH);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", name, {24, 0.01});
}

// How many pixels of the frame are close to a colour.
int CountNear(Color32 c, int tolerance = 40) {
    const engine::FrameBuffer& fb = engine::Display::frame();
    int n = 0;
    for (int i = 0; i < fb.width() * fb.height(); ++i) {
        Color32 p = fb.pixels()[size_t(i)];
        if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance && std::abs(p.b - c.b) <= tolerance)
            ++n;
    }
    return n;
}

}  // namespace

TEST_F(TextGolden, ColourCodesAndChineseText) {
    auto title = Label("[ff5050]红色[-]和[50ff50]绿色[-] RGB", 20, 190, 28);
    title->transform()->SetLocalPosition(Vector3(0, 30, 0));
    auto body = Label("[b]粗体[/b] [u]下划线[/u] [s]删除[/s]", 18, 190, 28);
    body->transform()->SetLocalPosition(Vector3(0, -10, 0));
    body->SetColor(Color(1, 0.9f, 0.6f, 1));
    auto small = Label("[url=https://example.org]链接[/url] [sup]上[/sup]标 [sub]下[/sub]标", 16, 190, 24);
    small->transform()->SetLocalPosition(Vector3(0, -40, 0));
    engine::test::Step(2);
    EXPECT_GT(CountNear(Color32(255, 80, 80, 255)), 30) << "the red code shows";
    EXPECT_GT(CountNear(Color32(80, 255, 80, 255)), 30) << "the green code shows";
    CompareWithGolden("text_colour_codes");
}

TEST_F(TextGolden, WrappedParagraphWithOutline) {
    auto p = Label("这是一段自动换行的文字, with Latin words mixed in, 还有描边效果。", 16, 180, 100);
    p->SetEffectStyle(UILabel::Effect::Outline);
    p->SetEffectColor(Color(0.8f, 0.2f, 0.1f, 1));
    p->SetColor(Color(1, 1, 1, 1));
    p->SetSpacingY(4);
    engine::test::Step(2);
    EXPECT_GE(p->GetPrintedSize().y, 60) << "wraps onto at least three lines";
    EXPECT_GT(CountNear(Color32(204, 51, 25, 255), 50), 100) << "the outline shows";
    CompareWithGolden("text_outline_paragraph");
}

TEST_F(TextGolden, InputFieldWithCaretAndSelection) {
    auto frame = UITools::AddSprite(panel->gameObject(), atlas.get(), "fill");
    frame->SetDimensions(180, 30);
    frame->SetColor(Color(0.25f, 0.27f, 0.33f, 1));
    frame->SetDepth(0);
    auto label = Label("", 18, 170, 24);
    label->SetRawPivot(3);
    label->transform()->SetLocalPosition(Vector3(-85, 0, 0));
    label->SetDepth(2);
    auto input = label->gameObject()->AddComponent<uikit::UIInput>();
    input->label = label;
    input->SetValue("用户 name 输入");
    // Select "name" (UTF-16 indices 3..7), the caret after it.
    uikit::UIMeshBuffer caret, high;
    label->GetProcessedText();
    label->PrintOverlay(3, 7, &caret, &high, input->caretColor, input->selectionColor);
    auto white = uikit::test::MakeAtlas(8, 8, {{"w", 0, 0, 8, 8}});
    auto mat = engine::Assets::Keep(engine::Handle<engine::Material>(white->GetMaterial()));
    auto addOverlay = [&](uikit::UIMeshBuffer* src, int depth) {
        auto o = UITools::AddChild(label->gameObject())->AddComponent<OverlayQuads>();
        o->source = src;
        o->material = mat;
        o->SetRawPivot(3);
        o->SetDepth(depth);
        return o;
    };
    addOverlay(&high, 1);
    addOverlay(&caret, 3);
    engine::test::Step(2);
    ASSERT_EQ(high.verts.size, 4);
    ASSERT_EQ(caret.verts.size, 4);
    EXPECT_GT(CountNear(Color32(160, 150, 124, 255), 40), 60) << "the selection shows";
    CompareWithGolden("text_input_field");
}
