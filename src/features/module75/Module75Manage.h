// Page 5 of Module75Window: the tidying of list 1. The own list 1 as cells
// with tick boxes, and five buttons below it: remove the unticked records
// (the ticks are inverted first), remove the ticked ones, remove all, move
// the ticked ones to list 3 and clear every tick. The removals ask first.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "features/module75/Module75Data.h"
#include "features/module75/Module75Pages.h"

namespace uikit {
class UIAtlasSprite;
}
namespace ui {
class ScrollGrid;
class SpriteButton;
}  // namespace ui

namespace features {

class Module75ListCell;

class Module75Page5 : public Module75Page {
public:
    engine::Handle<ui::SpriteButton> removeInvertedButton;
    engine::Handle<ui::SpriteButton> removeCheckedButton;
    engine::Handle<ui::SpriteButton> removeAllButton;
    engine::Handle<ui::SpriteButton> moveToList3Button;
    engine::Handle<ui::SpriteButton> clearChecksButton;
    std::unique_ptr<ui::ScrollGrid> grid;
    // The ids the last remove question asked about (kept after the request).
    std::vector<int64_t> pendingIds;
    Module75List records;
    engine::Handle<uikit::UIAtlasSprite> frame;

    Module75Page5();
    ~Module75Page5() override;

    void Build();
    void SetList(const Module75List& list) override;
    void RemoveInverted(engine::GameObject* target);
    void RemoveChecked(engine::GameObject* target);
    void RemoveAll(engine::GameObject* target);
    void MoveCheckedToList3(engine::GameObject* target);
    void ClearChecks(engine::GameObject* target);
    void ConfirmRemove(const std::vector<int64_t>& ids);
    void OnRemoveConfirmed();

    void OnPageShow() override;
    void OnPageHide() override;
    std::string GetPageTitle() const override;
    std::string GetPageName() const override;

    // The grid's cells in order, index 0 first.
    std::vector<Module75ListCell*> Cells() const;

protected:
    void Awake() override;

private:
    std::vector<int64_t> CheckedIds() const;
};

}  // namespace features
