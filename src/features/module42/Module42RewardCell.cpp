/*
 * Puts an item icon cell on the grid cell's own object when the cell is built, then hands it the
 * item reference that the row value carries.
 */
#include "features/module42/Module42RewardCell.h"

#include "engine/core/GameObject.h"
#include "features/module42/Module42Names.h"
#include "features/names/FeatureNames.h"
#include "ui/UIFactory.h"
#include "ui/widgets/ItemIconCell.h"

namespace features {

namespace {
namespace n = names;
}  // namespace

// ---------------------------------------------------------------- reward cell

void Module42RewardCell::Build() {
    ListCell::Build();
    icon = gameObject()->AddComponent<ui::ItemIconCell>();
    gameObject()->SetName(n::kRewardCellObjectName);
    icon->SetSize(ui::ItemIconCell::kFrameSize, ui::ItemIconCell::kFrameSize);
    icon->SetItemKey(2);
    icon->SetContextKind(n::kRewardCellContext);
}

void Module42RewardCell::SetData(const engine::Value& data) {
    if (!icon) return;
    const ui::ItemRef* item = data.TryAs<ui::ItemRef>();
    // A value that holds no item reference goes on as null, so the icon is told about an empty row
    // too.
    icon->SetOrClearData(item ? *item : nullptr);
}

}  // namespace features
