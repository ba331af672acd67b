#include "ui/RegisterTypes.h"

#include "engine/core/Reflection.h"
#include "tween/RegisterTypes.h"
#include "ui/grid/ItemListView.h"
#include "ui/grid/ListItemView.h"
#include "ui/util/ChildUtil.h"
#include "ui/widgets/ButtonView.h"
#include "ui/widgets/FillBar.h"
#include "ui/widgets/GameSprite.h"
#include "ui/widgets/ProgressItemCell.h"
#include "ui/widgets/ScalableView.h"
#include "ui/widgets/SettingCycleButton.h"
#include "ui/widgets/SideTabBar.h"
#include "ui/widgets/SpriteButton.h"
#include "ui/widgets/SpriteStateSwitch.h"
#include "ui/widgets/StepGauge.h"
#include "ui/widgets/SwitchView.h"
#include "ui/widgets/TabBar.h"
#include "ui/widgets/UIBehaviourBase.h"
#include "ui/window/DelayedWindowOpener.h"
#include "ui/window/RegisteredView.h"
#include "ui/window/WindowBase.h"
#include "uikit/RegisterTypes.h"

namespace ui {

void RegisterTypes() {
    static bool registered = false;
    if (registered) return;
    registered = true;
    uikit::RegisterTypes();
    tween::RegisterTypes();

    engine::Class<RegisteredView>("RegisteredView")
        .Base<engine::MonoBehaviour>()
        .Method("ApplyZOffset", &RegisteredView::ApplyZOffset);
    engine::Class<WindowBase>("WindowBase").Base<RegisteredView>();
    engine::Class<DelayedWindowOpener>("DelayedWindowOpener")
        .Base<engine::MonoBehaviour>()
        .Method("ArrangePair", &DelayedWindowOpener::ArrangePair);
    engine::Class<ChildMarker>("ChildMarker").Base<engine::MonoBehaviour>();
    engine::Class<GameSprite>("GameSprite").Base<uikit::UIAtlasSprite>();
    engine::Class<FillBar>("FillBar").Base<engine::MonoBehaviour>();
    engine::Class<ScalableView>("ScalableView").Base<engine::MonoBehaviour>();
    engine::Class<StepGauge>("StepGauge").Base<engine::MonoBehaviour>();
    engine::Class<UIBehaviourBase>("UIBehaviourBase").Base<engine::MonoBehaviour>();
    engine::Class<SpriteButton>("SpriteButton").Base<UIBehaviourBase>();
    // The press and hover notifications of the event camera.
    engine::Class<SpriteStateSwitch>("SpriteStateSwitch")
        .Base<engine::MonoBehaviour>()
        .Method("OnPress", &SpriteStateSwitch::SetFirstState)
        .Method("OnHover", &SpriteStateSwitch::SetSecondState);
    engine::Class<ListItemView>("ListItemView").Base<UIBehaviourBase>();
    engine::Class<SelectableCell>("SelectableCell").Base<ListItemView>();
    engine::Class<ItemListView>("ItemListView")
        .Base<uikit::UIGridLayout>()
        .Method("BuildStep", &ItemListView::BuildStep);
    engine::Class<SwitchView>("SwitchView").Base<UIBehaviourBase>();
    engine::Class<TabBar>("TabBar").Base<engine::MonoBehaviour>();
    engine::Class<ButtonView>("ButtonView").Base<UIBehaviourBase>();
    engine::Class<ItemCellBase>("ItemCellBase").Base<ButtonView>();
    engine::Class<ProgressItemCellBase>("ProgressItemCellBase").Base<ItemCellBase>();
    engine::Class<ProgressItemCell>("ProgressItemCell").Base<ProgressItemCellBase>();
    engine::Class<SettingCycleButton>("SettingCycleButton").Base<engine::MonoBehaviour>();
    engine::Class<CounterLabel>("CounterLabel").Base<engine::MonoBehaviour>().Method("Step", &CounterLabel::Step);
    engine::Class<SideTabEntry>("SideTabEntry").Base<engine::MonoBehaviour>();
    engine::Class<SideTabBar>("SideTabBar").Base<engine::MonoBehaviour>();
}

}  // namespace ui
