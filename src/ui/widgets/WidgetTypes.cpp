#include "ui/widgets/WidgetTypes.h"

#include "engine/core/Reflection.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/CountBadgeBase.h"
#include "ui/widgets/IconCell.h"

namespace ui {

void RegisterWidgetTypes() {
    engine::Class<ItemListView>("ItemListView").Base<uikit::UIGridLayout>();
    engine::Class<ListItemView>("ListItemView").Base<UIBehaviourBase>();
    engine::Class<ListCell>("ListCell").Base<ListItemView>();
    engine::Class<CountBadgeBase>("CountBadgeBase").Base<UIBehaviourBase>();
    engine::Class<IconCell>("IconCell")
        .Base<CountBadgeBase>()
        .Method("OnPress", &IconCell::OnPress)
        .Method(IconCell::kReleaseMethod, &IconCell::ReleaseLoadRecord)
        .Method(IconCell::kCountdownMethod, &IconCell::CountdownTick)
        .Method(IconCell::kPrefixedCountdownMethod, &IconCell::PrefixedCountdownTick);
}

}  // namespace ui
