// A reward of an instance tier as an item icon.
#pragma once

#include "engine/core/Object.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/ItemIconCell.h"

namespace features {

// One reward of a tier (a row: item id and count) as an item icon.
class InstanceRewardCell : public ui::ListItemView {
public:
    engine::Handle<ui::ItemIconCell> icon;
    void OnBuild() override;
    void HookB(const engine::Value& data) override;  // a row node of the instance table
    void ShowRow(const framework::JsonValue& row);
};

}  // namespace features
