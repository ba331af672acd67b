// Registers the classes of the kit's toggles, layouts, popup list, key
// navigation, triggers, tweens and springs (called from the kit's
// RegisterTypes).
#pragma once

namespace uikit {

void RegisterLayoutTypes();

}  // namespace uikit
