/*
 * Defines RegisterInstancePanelTypes with an empty body, so a call changes no state.
 */
#include "features/instance/InstancePanels.h"

namespace features {

void RegisterInstancePanelTypes() {}

}  // namespace features
