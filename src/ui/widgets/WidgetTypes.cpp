/*
 * Enters the widget classes in the engine's reflection, each with its name, its base class and,
 * where it has some, methods bound to a string. A call by name depends on that string and not on
 * the C++ identifier: renaming a method in C++ leaves its string as it was, and changing the
 * string means changing the callers that use it.
 */
#include "ui/widgets/WidgetTypes.h"

#include "engine/core/Reflection.h"
#include "ui/grid/ListItemView.h"
#include "ui/widgets/DropDownSelector.h"
#include "ui/widgets/IconCell.h"
#include "ui/widgets/ItemDropDown.h"
#include "ui/widgets/RebuildWidget.h"
#include "ui/widgets/ScrollBox.h"
#include "ui/widgets/SmallComponents.h"
#include "ui/widgets/TextSlot.h"
#include "ui/widgets/TextureCells.h"
#include "ui/widgets/ValueBar.h"

namespace ui {

void RegisterWidgetTypes() {
    engine::Class<ListItemView>("ListItemView").Base<UIBehaviourBase>();
    // The base given here mirrors the C++ inheritance, so a changed base class has to be changed
    // in both places.
    engine::Class<ListCell>("ListCell").Base<ListItemView>();
    // Three of the strings come from constants of IconCell and differ in source from the method
    // identifiers, such as kReleaseMethod for ReleaseLoadRecord. Editing a constant changes the
    // registration along with it.
    engine::Class<IconCell>("IconCell")
        .Base<BadgeBehaviour>()
        .Method("OnPress", &IconCell::OnPress)
        .Method(IconCell::kReleaseMethod, &IconCell::ReleaseLoadRecord)
        .Method(IconCell::kCountdownMethod, &IconCell::CountdownTick)
        .Method(IconCell::kPrefixedCountdownMethod, &IconCell::PrefixedCountdownTick);
    engine::Class<DropDownSelector>("DropDownSelector").Base<engine::MonoBehaviour>();
    engine::Class<ItemDropDown>("ItemDropDown")
        .Base<engine::MonoBehaviour>()
        .Method("OnSelect", &ItemDropDown::OnSelect);
    // No methods are bound: Start and Update are virtual overrides, not entries looked up by
    // string.
    engine::Class<ValueBar>("ValueBar").Base<engine::MonoBehaviour>();
    engine::Class<TextSlot>("TextSlot").Base<UIBehaviourBase>().Method("OnPress", &TextSlot::OnPress);
    engine::Class<ScrollBox>("ScrollBox").Base<engine::MonoBehaviour>();
    engine::Class<CellGroupView>("CellGroupView").Base<UIBehaviourBase>().Method("OnPress", &CellGroupView::OnPress);
    engine::Class<TextureIconButton>("TextureIconButton")
        .Base<BadgeBehaviour>()
        .Method("OnPress", &TextureIconButton::OnPress);
    engine::Class<RebuildWidget>("RebuildWidget").Base<engine::MonoBehaviour>();
    engine::Class<LongPressDetector>("LongPressDetector")
        .Base<engine::MonoBehaviour>()
        .Method("OnPress", &LongPressDetector::OnPress);
    engine::Class<SharedCounterState>("SharedCounterState").Base<engine::MonoBehaviour>();
    // Binds both press and click, two separate names, so each event reaches its own handler.
    engine::Class<RandomNumberReveal>("RandomNumberReveal")
        .Base<engine::MonoBehaviour>()
        .Method("OnPress", &RandomNumberReveal::OnPress)
        .Method("OnClick", &RandomNumberReveal::OnClick);
    engine::Class<CounterResetOverlay>("CounterResetOverlay")
        .Base<engine::MonoBehaviour>()
        .Method("OnGUI", &CounterResetOverlay::OnGUI);
    engine::Class<PanelScreenFit>("PanelScreenFit")
        .Base<engine::MonoBehaviour>()
        .Method(PanelScreenFit::kFitMethod, &PanelScreenFit::Fit);
    engine::Class<TickCounterOverlay>("TickCounterOverlay")
        .Base<engine::MonoBehaviour>()
        .Method("OnGUI", &TickCounterOverlay::OnGUI);
}

}  // namespace ui
