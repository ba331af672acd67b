// Module64's second window: the item's rows in force as four column titles
// and up to eight rolled sets as lines of four values, one toggle per line
// (one line chosen at a time), a lock cell per column, the progress bar,
// the cost with its auto-buy option and the reroll, apply and close
// buttons. It has no mediator: Module64Window feeds it (ShowItemInfo) and
// its requests go through Module64's command.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/module64/Module64State.h"
#include "framework/resources/Json.h"
#include "ui/window/WindowBase.h"

namespace uikit {
class UIAtlasSprite;
class UILabel;
}  // namespace uikit
namespace ui {
class GroupedToggle;
class IconCell;
class RebuildWidget;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

// What Module64Window hands on: the item, the applied rows, the rolled sets
// and the progress (each may be missing).
struct Module64SecondBody {
    std::shared_ptr<framework::GeneralItemData> item;
    std::optional<Module64Set> appliedRows;
    std::optional<std::vector<Module64Set>> rowSets;
    std::optional<int32_t> progress;
};

class Module64SecondWindow : public ui::WindowBase {
public:
    static constexpr int32_t kLines = 8, kColumns = 4;

    // The window, made on first use (not through the component registry).
    static Module64SecondWindow* Instance();
    // The window when it exists and is open, else none.
    static Module64SecondWindow* OpenInstance();
    static engine::Handle<Module64SecondWindow> instance;

    const framework::JsonValue* config = nullptr;
    std::optional<Module64SecondBody> body;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<ui::SpriteButton> rerollButton, applyButton, closeButton;
    engine::Handle<ui::ValueBar> progress;
    engine::Handle<ui::GroupedToggle> autoBuy;
    engine::Handle<ui::RebuildWidget> costWidget;
    engine::Handle<uikit::UILabel> costLabel;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> columnPanels;
    std::vector<int32_t> lockedRows;
    std::vector<engine::Handle<ui::IconCell>> lockCells;
    std::vector<engine::Handle<uikit::UILabel>> columnTitles;
    std::vector<std::vector<engine::Handle<uikit::UILabel>>> lineLabels;
    std::vector<engine::Handle<ui::GroupedToggle>> lineToggles;
    std::shared_ptr<framework::GeneralItemData> item;
    bool materialsEnough = false;
    bool buyMissing = false;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> lineBars;
    std::vector<engine::Handle<uikit::UIAtlasSprite>> columnHeaders;
    int32_t progressValue = 0;
    int32_t lastShortage = 0;
    int32_t shortageCost = 0;

    void ShowItemInfo(const Module64SecondBody& value);
    void RefreshView();
    void ResetLockCells();
    void RefreshLocks();
    void OnLockClick(engine::GameObject* clicked);
    void OnLockPress(engine::GameObject* pressed, bool);
    void OnLineToggle(bool);
    void ClearLineToggles();
    void OnAutoBuyChanged(bool on);
    void OnRerollClick(engine::GameObject*);
    void OnApplyClick(engine::GameObject*);
    void OnCloseClick(engine::GameObject*);
    void RefreshCost();
    void BeforeReroll();
    void SendReroll();
    void SendApply();
    void Close() override;
    // A reopened window builds its lock cells and column panels again.
    void Show() override;

protected:
    void OnBuilt() override;

private:
    void BuildWidgets();
    void BuildLockCells();
};

}  // namespace features
