/*
 * Fills the window's hooks with functions that add pages 4 and 5 and create the record popup, so
 * the window need not include those classes. It has to run before the window calls the hooks.
 */
#include "features/module75/Module75Parts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "features/module75/Module75Manage.h"
#include "features/module75/Module75Names.h"
#include "features/module75/Module75Picker.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/module75/Module75Search.h"
#include "features/module75/Module75Window.h"
#include "framework/mvc/WindowCommands.h"
#include "ui/UIFactory.h"
#include "ui/widgets/TabBar.h"

namespace features {

void RegisterModule75Parts() {
    Module75WindowParts::addPage4 = [](ui::TabBar& bar) { bar.AddPage<Module75Page4>(); };
    Module75WindowParts::addPage5 = [](ui::TabBar& bar) { bar.AddPage<Module75Page5>(); };
    Module75WindowParts::createPopup = [](engine::GameObject* parent) -> engine::Handle<Module75PopupView> {
        return ui::UIFactory::AddChildAt(parent, 0, 0, 0)->AddComponent<Module75RecordPopup>();
    };
    // The name provided here and the class name registered below must stay the same constant,
    // since the picker is fetched from the registry by it.
    framework::WindowNames::Provide(names::kModule75PickerWindowName, "Module75");
    engine::Class<Module75View>(names::kModule75PickerWindowName).Base<ui::WindowBase>();
}

}  // namespace features
