// A reward of a task row of Module24's detail pages.
#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "ui/grid/ListItemView.h"

namespace ui {
class ItemIconCell;
}  // namespace ui
namespace uikit {
class UILegacySlicedSprite;
}  // namespace uikit

namespace features {

class Module24TaskRewardCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> icon;
    std::shared_ptr<framework::ItemData> item;
    engine::Handle<uikit::UILegacySlicedSprite> marker;
    engine::Handle<engine::GameObject> effect;
    // Worked out anew by HookB for each item and read by Select.
    bool Listed = false;
    // Written by the owning row's Select. It starts true, so a cell shows its effect until a row
    // forbids it.
    bool EffectAllowed = true;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override;
    // Culling of the single cell changes only the effect's visibility; EffectAllowed keeps the
    // row's decision.
    void SetCellVisible(bool visible) override {
        Select(visible);
        ListCell::SetCellVisible(visible);
    }
    void Select(bool show);
};

}  // namespace features
