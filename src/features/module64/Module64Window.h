// Module64's window: the selected worn item, its attribute rows in force
// (left) and the rolled rows (right) with one lock cell per row, the
// progress bar, the material cost with the auto-buy option, two tip labels
// and the reroll, apply and second-window buttons.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/module64/Module64.h"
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
class ItemIconCell;
class RebuildWidget;
class ScalableView;
class SpriteButton;
class ValueBar;
}  // namespace ui

namespace features {

class ItemListPanel;

// The material cost of a reroll: the cost text, the total price of what is
// missing, the shortage of the last material counted and whether it is
// held; the two material ids.
struct Module64Cost {
    std::string text;
    int32_t shortageCost = 0;
    int32_t lastShortage = 0;
    bool materialsEnough = false;
    std::string materialId, lockMaterialId;
};
Module64Cost ComputeModule64Cost(const framework::JsonValue* config, const framework::GeneralItemData& item,
                                 size_t lockedCount, uikit::UILabel* label);
// A row on a label: its quality's colour and "stat name, separator, value".
void ShowModule64Row(uikit::UILabel* label, const Module64Row& row);
// A tap on a lock cell of either window: past the limit of locks (one row
// fewer than the rows in force) the tapped cell is released with a notice;
// then the locked rows (1-based) and the shared lock flags are taken from
// the cells.
void ApplyModule64LockTap(engine::GameObject* clicked, const std::vector<engine::Handle<ui::IconCell>>& cells,
                          std::vector<int32_t>& lockedRows);
// A press keeps a lock cell's state as it is.
void KeepModule64LockState(engine::GameObject* pressed);

class Module64Window : public ui::WindowBase {
public:
    static constexpr int32_t kDebounceMs = 300;

    std::shared_ptr<Module64Mediator> mediator;
    const framework::JsonValue* config = nullptr;
    engine::Handle<ItemListPanel> itemPanel;
    engine::Handle<uikit::UIAtlasSprite> background;
    engine::Handle<ui::ItemIconCell> itemCell;
    engine::Handle<uikit::UIAtlasSprite> mark;
    engine::Handle<ui::ValueBar> progress;
    engine::Handle<uikit::UILabel> costLabel;
    engine::Handle<ui::GroupedToggle> autoBuy;
    engine::Handle<uikit::UILabel> materialsTip, helpTip;
    engine::Handle<engine::GameObject> rightGroup, leftGroup, cellGroup;
    std::vector<engine::Handle<uikit::UILabel>> pendingLabels, currentLabels;
    engine::Handle<ui::SpriteButton> rerollButton, applyButton, secondButton;
    engine::Handle<ui::RebuildWidget> costWidget;
    std::vector<engine::Handle<ui::IconCell>> lockCells;
    std::vector<int32_t> lockedRows;
    bool progressFull = false;
    bool materialsEnough = false;
    bool buyMissing = false;
    std::shared_ptr<framework::GeneralItemData> item;
    std::optional<Module64RerollResultBody> rerollBody;
    std::optional<Module64Set> currentSet, pendingSet;
    std::string materialIdText, lockMaterialIdText;
    engine::Handle<ui::ScalableView> effect;
    int32_t lastShortage = 0;
    int32_t shortageCost = 0;
    // Set when the window's first request went out (the first eligible part).
    int32_t firstPart = 0;

    void Build();
    void GuideStep();
    void Close() override;

    void ShowItemInfo(const Module64ItemInfoBody& body);
    void ShowRerollResult(const Module64RerollResultBody& body);
    void ShowApplyResult(const Module64ApplyResultBody& body);
    void RefreshLocks();
    void RefreshCost();
    void OnRerollClick(engine::GameObject*);
    void OnApplyClick(engine::GameObject*);
    void OnSecondClick(engine::GameObject*);
    void OnLockClick(engine::GameObject* clicked);
    void OnLockPress(engine::GameObject* pressed, bool);
    void OnAutoBuyChanged(bool on);
    void OnTipClick(engine::GameObject* clicked);
    bool HasValuablePending() const;
    void BeforeReroll();
    void SendReroll();
    void SendApply();

protected:
    void OnBuilt() override;

private:
    void ShowProgress(int32_t p);
};

}  // namespace features
