// A reward of Module24's detail pages as an item icon.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Value.h"
#include "ui/grid/ListItemView.h"

namespace ui {
class ItemIconCell;
}  // namespace ui
namespace uikit {
class UIAtlasSprite;
}  // namespace uikit

namespace features {

class Module24RewardCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> icon;
    engine::Handle<uikit::UIAtlasSprite> frame;
    engine::Handle<engine::GameObject> effect;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& item) override;
    void HookC() override;
    // Culling's show-or-hide step: the special effect follows it.
    void SetCellVisible(bool visible) override {
        Select(visible);
        ListCell::SetCellVisible(visible);
    }
    void Select(bool show);
};

}  // namespace features
