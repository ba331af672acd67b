// One reward item in Module42's reward grids: an item icon cell filled from
// the row's item record.
#pragma once

#include "ui/grid/ListItemView.h"

namespace ui {
class ItemIconCell;
}  // namespace ui

namespace features {

class Module42RewardCell : public ui::ListCell {
public:
    engine::Handle<ui::ItemIconCell> icon;

    void OnBuild() override { Build(); }
    void Build() override;
    void HookB(const engine::Value& data) override { SetData(data); }
    void SetData(const engine::Value& data);
};

}  // namespace features
