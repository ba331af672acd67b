// Small rendered panels compared with golden images (a sliced frame, filled
// bars, a soft-clipped list), and pixel checks of the soft clip's edge;
// every test once per backend (OpenGL and software), against the same
// golden images and tolerance.
//
// CLIENT_UPDATE_GOLDEN=1 writes the images anew from the software backend
// instead of comparing.
#include "../support/Golden.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../support/BackendParam.h"
#include "UikitTestSupport.h"
#include "uikit/panel/UITextureQuad.h"

using namespace uikit::test;
using engine::Color;
using engine::Color32;
using engine::Vector3;
using engine::Vector4;
using uikit::PanelClipping;
using uikit::UIFillDirection;
using uikit::UISpriteType;
using uikit::UITools;

namespace {

constexpr int W = 160, H = 120;

class Golden : public KitTest, public ::testing::WithParamInterface<engine::RendererKind> {
protected:
    int ScreenWidth() const override { return W; }
    int ScreenHeight() const override { return H; }
    void SetUp() override {
        KitTest::SetUp();
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
    }
    void TearDown() override {
        KitTest::TearDown();
        engine::Display::SetRenderer(engine::RendererKind::GL);
    }
    // A UI root laid out one unit per pixel of the small screen.
    Handle<uikit::UIRenderPanel> Root() {
        auto root = MakeRoot();
        root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
        root->GetScreenRoot()->manualHeight = H;
        return root;
    }
};

// A 32 x 32 atlas drawn pixel by pixel:
//   "frame" 0,0 16x16, borders 5: a dark outline, a gold band with darker
//           corner squares (so stretched corners would show), a blue centre
//           with a lighter middle row and column;
//   "bar"   16,0 8x8: a green gradient from left to right;
//   "row"   16,8 16x8, borders 2: a grey row with a white top line;
//   "dot"   0,16 8x8: orange.
Handle<uikit::UISpriteAtlas> PaintedAtlas() {
    const int S = 32;
    auto tex = engine::Texture2D::Create(S, S);
    tex->SetFilterMode(engine::FilterMode::Point);
    tex->SetWrapMode(engine::TextureWrapMode::Clamp);
    auto put = [&](int x, int y, Color c) { tex->SetPixel(x, S - 1 - y, c); };  // y from the top
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            bool outline = x == 0 || y == 0 || x == 15 || y == 15;
            bool band = x < 5 || y < 5 || x > 10 || y > 10;
            bool corner = (x < 5 || x > 10) && (y < 5 || y > 10);
            Color c = outline                                  ? Color(0.1f, 0.08f, 0.05f, 1)
                      : corner                                 ? Color(0.75f, 0.5f, 0.1f, 1)
                      : band                                   ? Color(0.95f, 0.8f, 0.25f, 1)
                      : (x == 7 || x == 8 || y == 7 || y == 8) ? Color(0.35f, 0.5f, 0.85f, 1)
                                                               : Color(0.15f, 0.25f, 0.55f, 1);
            put(x, y, c);
        }
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) put(16 + x, y, Color(0.1f, 0.3f + 0.09f * float(x), 0.15f, 1));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) put(16 + x, 8 + y, y == 0 ? Color(1, 1, 1, 1) : Color(0.45f, 0.45f, 0.5f, 0.9f));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) put(x, 16 + y, Color(1, 0.55f, 0.1f, 1));
    tex->Apply();
    auto mat = engine::Material::Create(engine::Shader::Find("UI/Colored"));
    mat->SetMainTexture(tex);
    auto atlas = engine::GameObject::Create("atlas")->AddComponent<uikit::UISpriteAtlas>();
    atlas->SetMaterial(mat);
    auto add = [&](const char* name, int x, int y, int w, int h, int b) {
        auto r = std::make_shared<uikit::UISpriteRecord>();
        r->name = name;
        r->SetRect(x, y, w, h);
        r->SetBorder(b, b, b, b);
        atlas->sprites.push_back(r);
    };
    add("frame", 0, 0, 16, 16, 5);
    add("bar", 16, 0, 8, 8, 0);
    add("row", 16, 8, 16, 8, 2);
    add("dot", 0, 16, 8, 8, 0);
    return atlas;
}

// The frame against the golden image: the same size, and at most 0.5 % of
// the pixels differing by more than 8 in a channel. The software backend is
// the reference: only it writes the images.
void CompareWithGolden(const std::string& name) {
    ASSERT_EQ(engine::Display::frame().width(), W);
    ASSERT_EQ(engine::Display::frame().height(), H);
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", name, {8, 0.005},
                               support::GoldenWriter::SoftwareOnly);
}

}  // namespace

TEST_P(Golden, SlicedFrame) {
    auto atlas = PaintedAtlas();
    auto panel = Root();
    auto frame = UITools::AddSprite(panel->gameObject(), atlas.get(), "frame");
    ASSERT_EQ(frame->GetSpriteType(), UISpriteType::Sliced);
    frame->SetDimensions(120, 80);
    auto plain = UITools::AddSprite(panel->gameObject(), atlas.get(), "frame");
    plain->SetSpriteType(UISpriteType::Simple);
    plain->SetDimensions(16, 16);
    plain->transform()->SetLocalPosition(Vector3(-62, 44, 0));
    auto hollow = UITools::AddSprite(panel->gameObject(), atlas.get(), "frame");
    hollow->SetFillCenter(false);
    hollow->SetDimensions(40, 24);
    hollow->SetColor(Color(0.6f, 1, 0.6f, 1));
    engine::test::Step(1);
    EXPECT_EQ(panel->drawCalls.size, 1) << "one atlas, one batch";
    // The corner squares keep their 5 pixels; the middle line of the
    // centre is stretched across.
    EXPECT_EQ(Pixel(20 + 2, 20 + 2), Color32(191, 127, 25, 255));
    CompareWithGolden("sliced_frame");
}

TEST_P(Golden, FilledBars) {
    auto atlas = PaintedAtlas();
    auto panel = Root();
    auto back = UITools::AddSprite(panel->gameObject(), atlas.get(), "frame");
    back->SetDimensions(140, 26);
    back->transform()->SetLocalPosition(Vector3(0, 30, 0));
    auto bar = UITools::AddSprite(panel->gameObject(), atlas.get(), "bar");
    bar->SetSpriteType(UISpriteType::Filled);
    bar->SetFillDirection(UIFillDirection::Horizontal);
    bar->SetFillAmount(0.6f);
    bar->SetDimensions(128, 14);
    bar->transform()->SetLocalPosition(Vector3(0, 30, 0));
    auto pie = UITools::AddSprite(panel->gameObject(), atlas.get(), "dot");
    pie->SetSpriteType(UISpriteType::Filled);
    pie->SetFillDirection(UIFillDirection::Radial360);
    pie->SetFillAmount(0.65f);
    pie->SetDimensions(50, 50);
    pie->transform()->SetLocalPosition(Vector3(-40, -22, 0));
    auto half = UITools::AddSprite(panel->gameObject(), atlas.get(), "dot");
    half->SetSpriteType(UISpriteType::Filled);
    half->SetFillDirection(UIFillDirection::Radial180);
    half->SetFillAmount(0.3f);
    half->SetInvertFill(true);
    half->SetDimensions(50, 50);
    half->transform()->SetLocalPosition(Vector3(35, -22, 0));
    engine::test::Step(1);
    // The bar ends at 60 %: x from 16 to 16 + 76.8 on the 160-pixel screen.
    EXPECT_NE(Pixel(90, 90), Pixel(96, 90));
    CompareWithGolden("filled_bar");
}

TEST_P(Golden, ClippedList) {
    auto atlas = PaintedAtlas();
    auto root = Root();
    auto frame = UITools::AddSprite(root->gameObject(), atlas.get(), "frame");
    frame->SetDimensions(110, 96);
    auto listGo = UITools::AddChild(root->gameObject());
    auto list = listGo->AddComponent<uikit::UIRenderPanel>();
    list->SetDepth(1);
    list->SetClipping(PanelClipping::SoftEdge);
    list->SetBaseClipRegion(Vector4(0, 0, 96, 80));
    list->SetClipSoftness(10, 10);
    for (int i = 0; i < 8; ++i) {
        auto row = UITools::AddSprite(listGo.get(), atlas.get(), "row");
        row->SetDimensions(120, 18);
        row->transform()->SetLocalPosition(Vector3(0, 52 - 20.0f * float(i), 0));
        row->SetColor(Color(1, 1 - 0.1f * float(i), 0.6f + 0.05f * float(i), 1));
    }
    // A nested list turned a little, clipped by both panels.
    auto innerGo = UITools::AddChild(listGo.get());
    innerGo->transform()->SetLocalPosition(Vector3(30, -10, 0));
    innerGo->transform()->SetLocalEulerAngles(Vector3(0, 0, 20));
    auto inner = innerGo->AddComponent<uikit::UIRenderPanel>();
    inner->SetDepth(2);
    inner->SetClipping(PanelClipping::SoftEdge);
    inner->SetBaseClipRegion(Vector4(0, 0, 40, 40));
    inner->SetClipSoftness(4, 4);
    auto dot = UITools::AddSprite(innerGo.get(), atlas.get(), "dot");
    dot->SetDimensions(70, 70);
    engine::test::Step(2);
    EXPECT_EQ(list->GetClipCount(), 1);
    EXPECT_EQ(inner->GetClipCount(), 2);
    CompareWithGolden("clipped_list");
}

TEST_P(Golden, SoftClipFadesOverTheSoftnessAndNestedLevelsMultiply) {
    auto atlas = MakeAtlas(4, 4, {{"white", 0, 0, 4, 4}});
    auto root = Root();
    auto outerGo = UITools::AddChild(root->gameObject());
    auto outer = outerGo->AddComponent<uikit::UIRenderPanel>();
    outer->SetClipping(PanelClipping::SoftEdge);
    outer->SetBaseClipRegion(Vector4(0, 0, 100, 100));
    outer->SetClipSoftness(20, 0);
    auto s = UITools::AddSprite(outerGo.get(), atlas.get(), "white");
    s->SetDimensions(160, 120);
    engine::test::Step(2);
    // Screen x 80 is the centre; the window spans 30..130, soft over 20.
    auto red = [](int x) { return int(Pixel(x, 60).r); };
    const int grey = 127;  // the camera's clear colour
    EXPECT_EQ(red(20), grey) << "outside the window";
    EXPECT_EQ(red(80), 255) << "inside the soft band";
    EXPECT_EQ(red(50), 255) << "the softness in from the edge";
    EXPECT_NEAR(red(40), grey + (255 - grey) * 10.5 / 20, 3) << "half way through the band";
    EXPECT_GT(red(125), red(129)) << "fading toward the edge";

    // A second level 40 wide inside: both factors multiply.
    auto innerGo = UITools::AddChild(outerGo.get());
    innerGo->transform()->SetLocalPosition(Vector3(-40, 0, 0));
    auto inner = innerGo->AddComponent<uikit::UIRenderPanel>();
    inner->SetDepth(1);
    inner->SetClipping(PanelClipping::SoftEdge);
    inner->SetBaseClipRegion(Vector4(0, 0, 40, 40));
    inner->SetClipSoftness(20, 0);
    auto t = UITools::AddSprite(innerGo.get(), atlas.get(), "white");
    t->SetDimensions(160, 120);
    t->SetColor(Color(0, 0, 1, 1));
    engine::test::Step(2);
    // Screen x 35: the outer factor is 5.5 / 20 and the inner one 15.5 / 20;
    // the blue layer gets their product, not either alone.
    const double outerF = 5.5 / 20, innerF = 15.5 / 20, a = outerF * innerF;
    const double below = 255 * outerF + grey * (1 - outerF);  // the white layer under it
    const Color32 both = Pixel(35, 60);
    EXPECT_NEAR(both.r, below * (1 - a), 4) << "outer only would give " << below * (1 - outerF);
    EXPECT_NEAR(both.b, 255 * a + below * (1 - a), 4);
    const Color32 above = Pixel(40, 100);
    EXPECT_EQ(above.b, above.r) << "outside the inner window's hard top edge no blue shows";
}

// A popup over the main screen: its panel was made first at a low depth,
// the screen's panel after it holds loaded textures (each its own draw
// call, like the status icons), and each show raises the popup's depth
// above it. Where the two overlap, the panel of the higher depth shows,
// whichever was made first, and a raise takes effect by the next frames.
TEST_P(Golden, OverlappingPanelsDrawInDepthOrderAcrossTexturesAndRaises) {
    auto atlas = MakeAtlas(4, 4, {{"white", 0, 0, 4, 4}});
    auto root = Root();
    auto popupGo = UITools::AddChild(root->gameObject());
    auto popup = popupGo->AddComponent<uikit::UIRenderPanel>();
    popup->SetDepth(1);
    auto plate = UITools::AddSprite(popupGo.get(), atlas.get(), "white");
    plate->SetDimensions(60, 20);
    plate->transform()->SetLocalPosition(Vector3(-10, 0, 0));
    plate->SetColor(Color(0, 0, 1, 1));
    auto hudGo = UITools::AddChild(root->gameObject());
    auto hud = hudGo->AddComponent<uikit::UIRenderPanel>();
    hud->SetDepth(5);
    auto red = engine::Texture2D::Create(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) red->SetPixel(x, y, Color(1, 0, 0, 1));
    red->Apply();
    for (float x : {20.0f, 60.0f}) {  // two icons, two textures' draw calls
        auto icon = UITools::CreateWidget<uikit::UITextureQuad>(hudGo.get());
        icon->SetMainTexture(red.get());
        icon->SetDimensions(40, 40);
        icon->transform()->SetLocalPosition(Vector3(x, 0, 0));
    }
    engine::test::Step(2);
    // Screen x: the plate spans 40..100, the first icon 80..120.
    const Color32 plateOnly = Pixel(50, 60), iconOnly = Pixel(110, 60);
    EXPECT_TRUE(plateOnly.b == 255 && plateOnly.r == 0) << int(plateOnly.r) << "," << int(plateOnly.b);
    EXPECT_TRUE(iconOnly.r == 255 && iconOnly.b == 0) << int(iconOnly.r) << "," << int(iconOnly.b);
    EXPECT_EQ(Pixel(90, 60).r, 255) << "the icons' panel lies above the popup's";
    EXPECT_EQ(Pixel(90, 60).b, 0);

    popup->SetDepth(hud->GetDepth() + 5);
    engine::test::Step(2);
    EXPECT_EQ(Pixel(90, 60).b, 255) << "raised, the popup draws over the icons";
    EXPECT_EQ(Pixel(90, 60).r, 0);
    EXPECT_EQ(Pixel(110, 60).r, 255) << "the icon outside the plate still shows";
}

INSTANTIATE_TEST_SUITE_P(Backends, Golden, backendtest::BothBackends(), backendtest::BackendName);
