// A page of a scroll grid of icon cells drawn with the development skin,
// compared with a golden image on both backends: the clip window, the cell
// layout and the icon looks (normal, selected and greyed, disabled, badged).
//
// CLIENT_UPDATE_GOLDEN=1 writes the image anew from the software backend
// instead of comparing.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/BackendParam.h"
#include "../support/Golden.h"
#include "engine/core/Reflection.h"
#include "engine/core/Testing.h"
#include "engine/input/Screen.h"
#include "engine/render/Display.h"
#include "framework/channels/EventChannel.h"
#include "ui/RegisterTypes.h"
#include "ui/UIAssets.h"
#include "ui/UIFactory.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/WidgetNames.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace {

constexpr int W = 568, H = 320;
constexpr int kCell = 110;

class GoldenIconCell : public ui::ListCell {
public:
    engine::Handle<ui::IconCell> icon;

    void OnBuild() override {
        Build();
        auto frame = ui::UIFactory::CreateButton(gameObject(), ui::skin::kListRow, 0, 0);
        frame->SetDimensions(kCell - 10, kCell - 10);
        frame->SetDepth(1);
        icon = ui::UIFactory::AddChildComponent<ui::IconCell>(gameObject(), 0, 4, -1);
        icon->SetSize(64, 64);
        icon->SetDepth(3);
        HookB(data);
    }
    void HookB(const engine::Value& element) override {
        const int i = element.As<int32_t>();
        const char* sprites[] = {ui::skin::kIconGold, ui::skin::kIconGem, ui::skin::kIconPotion};
        const std::string sprite = sprites[i % 3];
        icon->SetIcon(sprite, sprite + ui::widgets::kGreyMarker, "", ui::widgets::kSharedAtlasKey);
        icon->SetSelected(i % 5 == 1);
        if (i % 7 == 6) icon->SetEnabled(false);
        icon->ShowBadge(i % 4 == 2);
    }
};

class GridGolden : public ::testing::TestWithParam<engine::RendererKind> {
protected:
    void SetUp() override {
        engine::test::Reset();
        ui::RegisterTypes();
        engine::Class<GoldenIconCell>("GoldenIconCell").Base<ui::ListCell>();
        engine::Screen::SetResolution(W, H, false);
        engine::Display::SetRasterEnabled(true);
        backendtest::UseBackend(GetParam());
        ui::UIAssets::Clear();
        framework::EventChannels::ClearAll();
    }
    void TearDown() override {
        grid.reset();
        framework::EventChannels::ClearAll();
        ui::UIAssets::Clear();
        engine::test::Shutdown();
        engine::Display::SetRenderer(engine::RendererKind::GL);
        engine::Screen::SetResolution(1136, 640, true);
    }
    std::unique_ptr<ui::ScrollGrid> grid;
};

TEST_P(GridGolden, APageOfIconCellsMatchesTheGoldenImage) {
    ASSERT_TRUE(ui::SkinAtlas::LoadDevSkin(DEVDATA_DIR));
    auto root = uikit::UITools::CreateUI(false);
    // The design screen, 1136 x 640, drawn at half size.
    root->GetScreenRoot()->scalingStyle = uikit::ScreenScalingStyle::FixedHeight;
    root->GetScreenRoot()->manualHeight = 640;
    ui::UIFactory::CreateButton(root->gameObject(), ui::skin::kWindowFrame, 0, 0)->SetDimensions(520, 470);
    auto holder = ui::UIFactory::AddChildAt(root->gameObject(), 0, 0, 0);
    grid = std::make_unique<ui::ScrollGrid>(holder.get(), ui::ScrollGrid::VERTICAL, "ItemGrid", 1.5f * kCell,
                                            -1.0f * kCell, 4.0f * kCell, 3.0f * kCell);
    grid->SetupCells<GoldenIconCell>(kCell, kCell, 4, 3, 0, 0);
    grid->SetLayout(-kCell * 3 / 2, kCell - 20, 0);
    grid->SetDepth(10);
    std::vector<engine::Value> items;
    for (int i = 0; i < 20; ++i) items.emplace_back(int32_t(i));
    grid->Reload(std::move(items));
    // One cell a frame: the list view starts, makes its 20 cells, ends the
    // build, and the last frame lays them out and draws them.
    for (int i = 0; i < 20 + 3; ++i) {
        engine::test::Step(1);
        framework::EventChannels::TickAll();
    }
    ASSERT_EQ(grid->GetList()->cells.size(), 20u);
    // At most 0.5 % of the pixels differing by more than 8 in a channel.
    support::CompareWithGolden(std::filesystem::path(CLIENT_TEST_SOURCE_DIR) / "golden", "scroll_grid_icon_cells",
                               {8, 0.005}, support::GoldenWriter::SoftwareOnly);
}

INSTANTIATE_TEST_SUITE_P(Backends, GridGolden, backendtest::BothBackends(), backendtest::BackendName);

}  // namespace
