// Module05's task board window: four pages chosen by the shortcut bar's
// page group, each a list of task rows (Module05TaskCell) built from
// Module05Config's states; a row's jump link leads to the place or window
// where the task is done (GoToTask), its button claims the stage reward.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "ui/grid/ListItemView.h"
#include "ui/window/WindowBase.h"
#include "ui/window/WindowShortcutBar.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit

namespace ui {
class ItemIconCell;
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

struct Module05TaskState;

class Module05TaskCell : public ui::ListCell {
public:
    engine::Handle<uikit::UIAtlasSprite> background, iconFrame, icon;
    engine::Handle<uikit::UILabel> nameLabel, progressLabel, jumpLink;
    engine::Handle<ui::ItemIconCell> rewardCell;
    engine::Handle<ui::SpriteButton> claimButton;
    std::shared_ptr<Module05TaskState> state;
    int32_t displayState = 0;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override { SetData(item); }
    void SetData(const engine::Value& item);
    void OnGoClicked(engine::GameObject*);
    void OnClaimClicked(engine::GameObject*);
    void OnActionClicked(engine::GameObject*);
    void ApplyButtonState();
    void SetDone(bool done);
    void HookC() override;
};

class Module05Window : public ui::WindowBase, public ui::IPagedWindow {
public:
    std::unique_ptr<ui::ScrollGrid> scrollGrid;
    engine::Handle<ui::WindowShortcutBar> pageBar;
    int32_t currentPage = 1;

    // 100 + the first page (1-4) with a claimable task; 101 without one.
    static int32_t FirstPage();
    // The shortcut bar's entry (its window name) of page 1-4.
    static std::string PageEntry(int32_t page);

    Module05Window();
    ~Module05Window() override;

    void Build();
    // The shortcut bar's page entry pressed (its window name).
    void ShowPage(const std::string& entry) override { OnPageButton(entry); }
    void OnPageButton(const std::string& entry);
    void ShowPage();
    void GoToTask(int32_t id);
    static void OpenModule03Page(int32_t tab);
    void Close() override;

protected:
    void Start() override;
    void OnBuilt() override;
};

}  // namespace features
