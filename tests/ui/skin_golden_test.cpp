// The development skin: every sprite name the code draws with is in the
// built skin, and a standard window with its frame, a tab bar and an item
// list drawn with it matches the golden image on both backends.
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew instead of comparing.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/io/AssetBundle.h"
#include "engine/render/Display.h"
#include "engine/render/Raster.h"
#include "engine/render/Texture.h"
#include "engine/scene/Transform.h"
#include "framework/channels/EventChannel.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ItemListView.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/TabBar.h"
#include "ui/window/ComponentRegistry.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UISpriteAtlas.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/text/UILabel.h"

using engine::Vector3;

namespace {

constexpr int SkinGoldenW = 568, SkinGoldenH = 320;

// A row of the list: its background, an icon, a bar and a button.
class RowCell : public ui::ListItemView {
public:
    void HookB(const engine::Value& v) override {
        if (built_) return;
        built_ = true;
        const int row = v.As<int32_t>();
        const char* icons[] = {ui::skin::kIconGold, ui::skin::kIconGem, ui::skin::kIconPotion};
        auto sprite = [&](const char* name, float x, float y, int w, int h, int depth) {
            auto s = ui::UIFactory::CreateButton(gameObject(), name, x, y);
            s->SetPivot(uikit::UIElementPivot::TopLeft);
            s->SetDimensions(w, h);
            s->SetDepth(depth);
            s->transform()->SetLocalPosition(Vector3(x, y, 0));
        };
        sprite(ui::skin::kListRow, 0, 0, 900, 88, 2);
        sprite(icons[row % 3], 20, -14, 60, 60, 3);
        sprite(ui::skin::kBarBackground, 110, -34, 400, 24, 3);
        sprite(ui::skin::kBarFill, 112, -36, 100 + 120 * (row % 3), 20, 4);
        sprite(ui::skin::kButtonNormal, 730, -20, 140, 48, 3);
    }

private:
    bool built_ = false;
};

template <int N>
class GoldenPage : public engine::MonoBehaviour, public ui::ITabPage {
public:
    void OnShow() override {}
    void OnHide() override {}
    bool IsAvailable() const override { return true; }
    std::string GetTitle() const override { return ""; }
    std::string GetName() const override { return "GoldenPage" + std::to_string(N); }
};

// A standard window: the frame, three tabs (the second selected) and a
// list of three rows built by the item list view.
class ListWindow : public ui::WindowBase {
public:
    ListWindow() { tipText = "背包"; }

protected:
    void Awake() override { Init(kStandardWidth, kStandardHeight); }
    void OnBuilt() override {
        auto tabs = ui::UIFactory::CreateTabBar(contentRoot.get());
        tabs->AddPage<GoldenPage<0>>();
        tabs->AddPage<GoldenPage<1>>();
        tabs->AddPage<GoldenPage<2>>();
        // Sizes and places whose edges fall on whole pixels at half size,
        // where the two backends round alike.
        tabs->firstTabX = 100;
        tabs->tabGap = 36;
        tabs->selectedTabWidth = tabs->tabWidth = 116;
        tabs->selectedTabHeight = 52;
        tabs->tabHeight = 42;
        tabs->SetPosition(0, -63);
        tabs->SetSelectedIndex(1);
        auto list = ui::UIFactory::CreateScrollList(contentRoot.get(), 30, -130);
        list->SetCellType<RowCell>();
        list->cellWidth = 900;
        list->cellHeight = 100;
        list->SetMaxPerLine(1);
        list->SetData({engine::Value(int32_t(0)), engine::Value(int32_t(1)), engine::Value(int32_t(2))});
    }
};

class Skin : public ::testing::Test {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        engine::Class<ListWindow>("GoldenListWindow").Base<ui::WindowBase>();
        engine::Screen::SetResolution(SkinGoldenW, SkinGoldenH, false);
        engine::Display::SetRasterEnabled(true);
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        ui::WindowManager::ResetForTests();
        ui::ComponentRegistry::ResetInstance();
    }
    void TearDown() override {
        ui::ComponentRegistry::ResetInstance();
        ui::WindowManager::ResetForTests();
        ui::UIRoots::Reset();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
        engine::Screen::SetResolution(1136, 640, true);
    }
};

TEST_F(Skin, EveryNameTheCodeUsesIsInTheBuiltSkin) {
    auto atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(atlas) << "no development skin under " << DEVDATA_DIR;
    for (const char* name : ui::skin::kAll) EXPECT_TRUE(atlas->GetSprite(name)) << name;
    for (const char* name :
         {ui::WindowBase::kBackgroundSprite, ui::WindowBase::kTitleBarSprite, ui::WindowBase::kCloseButtonSprite,
          ui::WindowManager::kBackdropSprite, ui::UIFactory::kMissingSpriteName})
        EXPECT_TRUE(atlas->GetSprite(name)) << name;
    EXPECT_TRUE(atlas->GetSprite(ui::skin::kWindowFrame)->HasBorder());
}

TEST_F(Skin, MissingSpritesShowAsTheMissingSprite) {
    auto atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(atlas);
    auto root = uikit::UITools::CreateUI(false);
    auto s = ui::UIFactory::CreateButton(root->gameObject(), "no such sprite", 0, 0);
    EXPECT_TRUE(ui::UIFactory::spriteMissing);
    EXPECT_EQ(s->GetSpriteName(), ui::UIFactory::kMissingSpriteName);
    EXPECT_FLOAT_EQ(s->GetAlpha(), 0.2f);
    // A given atlas without the sprite takes the same path instead of failing.
    auto other = engine::GameObject::Create("empty atlas")->AddComponent<uikit::UISpriteAtlas>();
    auto t = ui::UIFactory::CreateButton(root->gameObject(), ui::skin::kTab, 0, 0, nullptr, other.get());
    EXPECT_TRUE(ui::UIFactory::spriteMissing);
    EXPECT_EQ(t->GetSpriteName(), ui::UIFactory::kMissingSpriteName);
    auto u = ui::UIFactory::CreateButton(root->gameObject(), ui::skin::kTab, 0, 0);
    EXPECT_FALSE(ui::UIFactory::spriteMissing);
    EXPECT_EQ(u->GetSpriteType(), uikit::UISpriteType::Sliced);
    EXPECT_EQ(u->gameObject()->name(), ui::skin::kTab);
}

TEST_F(Skin, AtlasDescriptionsCarryPaddingsPixelSizeAndOlderRecords) {
    // The built skin's stars are packed trimmed: drawn at their whole size,
    // with the clear margins kept as padding.
    auto atlas = ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR);
    ASSERT_TRUE(atlas);
    uikit::SpriteRecordRef star = atlas->GetSprite("star_3");
    ASSERT_TRUE(star);
    EXPECT_TRUE(star->HasPadding());
    EXPECT_EQ(star->width + star->paddingLeft + star->paddingRight, 30);
    EXPECT_EQ(star->height + star->paddingTop + star->paddingBottom, 30);
    EXPECT_LT(star->width, 30);
    auto root = uikit::UITools::CreateUI(false);
    auto s = uikit::UITools::CreateWidget<uikit::UIAtlasSprite>(root->gameObject());
    s->SetAtlas(atlas.get());
    s->SetSpriteName("star_3");
    s->MakePixelPerfect();
    EXPECT_EQ(s->GetWidth(), 30);
    EXPECT_EQ(s->GetHeight(), 30);
    const engine::Vector4 d = s->GetDrawingDimensions();
    EXPECT_FLOAT_EQ(d.x, -15.0f + float(star->paddingLeft));
    EXPECT_FLOAT_EQ(d.y, -15.0f + float(star->paddingBottom));
    EXPECT_FLOAT_EQ(d.w, 15.0f - float(star->paddingTop));

    // A description of the older form: pixel size and legacy records in
    // texture coordinates, converted on the first lookup.
    engine::Texture2D tex(64, 64);
    engine::BundleWriter w("old");
    ASSERT_TRUE(w.Add("old", engine::AssetType::Texture, tex.EncodeToPNG(), "old.png"));
    const char* desc = R"({"name": "old_atlas", "texture": "old", "sprites": [], "pixelSize": 9,
        "legacyCoordinates": 1, "legacySprites": [{"name": "panel", "outer": [0, 0.5, 0.5, 0.5],
        "inner": [0.125, 0.625, 0.25, 0.25], "padding": [0.25, 0, 0.125, 0.5]}]})";
    ASSERT_TRUE(w.Add("old_atlas", engine::AssetType::Prefab, std::vector<uint8_t>(desc, desc + std::strlen(desc))));
    engine::Handle<engine::AssetBundle> bundle = engine::AssetBundle::LoadFromMemory(w.Write());
    ASSERT_TRUE(bundle);
    auto old = ui::SkinAtlas::FromBundle(*bundle, "old_atlas");
    ASSERT_TRUE(old);
    EXPECT_EQ(old->GetPixelSize(), 4.0f) << "kept within the setter's range";
    ASSERT_EQ(old->legacySprites.size(), 1u);
    uikit::SpriteRecordRef panel = old->GetSprite("panel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(old->legacySprites.empty());
    EXPECT_EQ(std::vector<int>({panel->x, panel->y, panel->width, panel->height}), std::vector<int>({0, 0, 32, 32}));
    EXPECT_EQ(std::vector<int>({panel->borderLeft, panel->borderRight, panel->borderTop, panel->borderBottom}),
              std::vector<int>({8, 8, 8, 8}));
    EXPECT_EQ(std::vector<int>({panel->paddingLeft, panel->paddingRight, panel->paddingTop, panel->paddingBottom}),
              std::vector<int>({8, 4, 16, 0}));
}

class SkinGolden : public Skin, public ::testing::WithParamInterface<engine::RendererKind> {};

TEST_P(SkinGolden, WindowWithFrameTabsAndListMatchesTheGoldenImage) {
    backendtest::UseBackend(GetParam());
    ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
    auto root = uikit::UITools::CreateUI(false);
    // The design screen, 1136 x 640, drawn at half size.
    root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
    root->GetScreenRoot()->manualHeight = 640;
    ui::UIRoots::SetUIRoot(root->gameObject());
    ui::ComponentRegistry::Instance().AddEntry("GoldenListWindow", "GoldenListWindow");
    ui::RegisteredView* v = ui::ComponentRegistry::Instance().Get("GoldenListWindow", true);
    ASSERT_NE(v, nullptr);
    v->SetObjectName("GoldenListWindow");
    ui::WindowManager::depth = 15;
    // The cover size a main-scene start measures on the design screen.
    ui::GameGlobals::CoverWidth = 1136 + 100;
    ui::GameGlobals::CoverHeight = 640 + 100;
    v->Open(0);
    // The list builds one row a tick of the main channel.
    for (int i = 0; i < 8; ++i) {
        framework::EventChannels::TickAll();
        engine::test::Step(1);
    }

    const engine::FrameBuffer& fb = engine::Display::frame();
    ASSERT_EQ(fb.width(), SkinGoldenW);
    ASSERT_EQ(fb.height(), SkinGoldenH);
    // One image for both backends: at most 1 % of the pixels differing by
    // more than 8 in a channel (the two round a few sprite edges of the
    // centred window, which sits on half pixels at half size, differently).
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "window_frame_tabs_list",
                               {8, 0.01});
}

INSTANTIATE_TEST_SUITE_P(Backends, SkinGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
