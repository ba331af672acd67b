/*
 * Shows a scroll grid whose items are plain integers: BuildWidgetsScene fills it with 0 to 19, and
 * a cell works out its icon, marks and count from its number. A driver component owns the grid and
 * counts frames; on its tenth update it opens a confirm dialog. The build loads the skin first,
 * then resets the screen, and gives the grid its cell type before its items.
 */
#include "WidgetsScene.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/scene/Transform.h"
#include "features/scenes/DesignScreen.h"
#include "features/scenes/DevData.h"
#include "framework/channels/EventChannel.h"
#include "framework/text/Texts.h"
#include "ui/UIFactory.h"
#include "ui/globals/GameGlobals.h"
#include "ui/grid/ListItemView.h"
#include "ui/grid/ScrollGrid.h"
#include "ui/popup/ConfirmDialog.h"
#include "ui/skin/SkinAtlas.h"
#include "ui/skin/SkinSprites.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/WidgetNames.h"
#include "ui/window/UIRoots.h"
#include "ui/window/WindowManager.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/panel/UIScreenRoot.h"
#include "uikit/text/UILabel.h"

namespace app {
namespace {

using engine::Vector3;

constexpr int kItems = 20;
// The pitch of the cells in both directions. The row frame is drawn 10 smaller, at 100, which
// leaves a gap between neighbours.
constexpr int kCell = 110;

// Ticks the widgets' channel once a frame, keeps the grid alive and, once
// the grid has its cells, opens a confirm dialog over it.
class WidgetsSceneDriver : public engine::MonoBehaviour {
public:
    static constexpr int kDialogFrame = 10;
    // One KEY=TEXT line for each button: OK, then Cancel.
    static constexpr const char* kDialogTexts = "101210=确定\n101211=取消\n";
    std::unique_ptr<ui::ScrollGrid> grid;

protected:
    void Update() override {
        framework::EventChannels::TickFrame();
        // Counting up and comparing for equality lets the dialog part run once; other frames end
        // here, after the channel tick.
        if (++frames_ != kDialogFrame) return;
        // Above the grid's panels; the captions of its two buttons.
        ui::WindowManager::depth = 20;
        framework::TextTable::Load(kDialogTexts);
        ui::ConfirmDialog::showSecondButton = true;
        ui::DialogCallback confirm;
        confirm += engine::Callback<void()>([] { engine::Debug::Log("widgets scene: confirmed"); });
        ui::ConfirmDialog::Instance()->Show("出售选中的物品？", std::move(confirm), "提示", {}, 0, false, 24, 400, 250);
    }
    // Releases the grid as soon as the driver is destroyed, not when the component's memory goes.
    void OnDestroy() override { grid.reset(); }

private:
    int frames_ = 0;
};

// One item: a row frame with an icon cell and its count.
class DemoIconCell : public ui::ListCell {
public:
    // Made in OnBuild; HookB needs it in place.
    engine::Handle<ui::IconCell> icon;

    void OnBuild() override {
        Build();
        auto frame = ui::UIFactory::CreateButton(gameObject(), ui::skin::kListRow, 0, 0);
        frame->SetDimensions(kCell - 10, kCell - 10);
        frame->SetDepth(1);
        icon = ui::UIFactory::AddChildComponent<ui::IconCell>(gameObject(), 0, 4, -1);
        icon->SetSize(64, 64);
        icon->SetDepth(3);
        icon->decorateText = false;
        // The item is known before the cell starts; its icon is set before
        // the icon cell starts, so that it never asks for an atlas bundle.
        HookB(data);
    }
    // The remainders by 3, 5, 7 and 4 run at different paces, so the looks mix. Item 6 gets them
    // all: 6 % 3 = 0 gives gold, 6 % 5 = 1 selected, 6 % 7 = 6 disabled, 6 % 4 = 2 a badge, and 6
    // * 3 + 1 the count "x19".
    void HookB(const engine::Value& element) override {
        const int i = element.As<int32_t>();
        const char* sprites[] = {ui::skin::kIconGold, ui::skin::kIconGem, ui::skin::kIconPotion};
        const std::string sprite = sprites[i % 3];
        icon->SetIcon(sprite, sprite + ui::widgets::kGreyMarker, "", ui::widgets::kSharedAtlasKey);
        icon->SetSelected(i % 5 == 1);
        if (i % 7 == 6) icon->SetEnabled(false);
        icon->ShowBadge(i % 4 == 2);
        icon->SetText("x" + std::to_string(i * 3 + 1), false);
        icon->SetPartPosition(22, -36, -1);
    }
};

}  // namespace

void RegisterWidgetsSceneTypes() {
    engine::Class<DemoIconCell>("DemoIconCell").Base<ui::ListCell>();
    engine::Class<WidgetsSceneDriver>("WidgetsSceneDriver").Base<engine::MonoBehaviour>();
}

void BuildWidgetsScene() {
    if (!ui::SkinAtlas::LoadDevSkin(features::scenes::DevSampleFolder()))
        engine::Debug::LogWarning("widgets scene: no development skin under " +
                                  features::scenes::DevSampleFolder().string() + "; sprites show as missing");
    engine::GameObject* root = features::scenes::ResetDesignScreen();
    auto panel = ui::UIFactory::CreateButton(root, ui::skin::kWindowFrame, 0, 0);
    panel->SetDimensions(520, 470);
    auto title = ui::UIFactory::CreateLabel(root, "物品 Items", -230, 205, 300, 30, 26);
    title->SetDepth(2);

    auto holder = ui::UIFactory::AddChildAt(root, 0, 0, 0);
    holder->SetName("WidgetsContent");
    auto driver = engine::GameObject::Create("WidgetsScene")->AddComponent<WidgetsSceneDriver>();
    // The driver holds the grid because it has to live on after this function returns. The last
    // two numbers, 440 and 330, are room for four by three cells of 110; 20 items at four a row
    // need 550, so there is something to scroll.
    driver->grid = std::make_unique<ui::ScrollGrid>(holder.get(), ui::ScrollGrid::VERTICAL, "ItemGrid", 1.5f * kCell,
                                                    -1.0f * kCell, 4.0f * kCell, 3.0f * kCell);
    ui::ScrollGrid& grid = *driver->grid;
    grid.SetupCells<DemoIconCell>(kCell, kCell, 4, 3, 0, 0);
    grid.SetLayout(-int32_t(1.5 * kCell), int32_t(1.0 * kCell) - 20, 0);
    // Below the 20 that the driver sets before it opens the dialog.
    grid.SetDepth(10);
    grid.SetScrollBarVisible(true);
    std::vector<engine::Value> items;
    // Stored as int32_t, the type HookB reads back.
    for (int i = 0; i < kItems; ++i) items.emplace_back(int32_t(i));
    grid.Reload(std::move(items));
    engine::Debug::Log("widgets scene: a grid of " + std::to_string(kItems) + " icon cells");
}

}  // namespace app
