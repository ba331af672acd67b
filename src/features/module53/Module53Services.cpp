// What Module53 installs: the action lock's feature switches, the panel
// set's views and replies, and the member cells' views. The panel set's
// replies take its slot after the views.
#include "features/module53/Module53.h"
#include "features/module53/Module53Data.h"
#include "features/module53/Module53PanelWindows.h"
#include "features/module53/Module53Panels.h"
#include "features/module53/PanelSetManager.h"

namespace features {

void InstallModule53Services() {
    InstallActionLockServices();
    InstallModule53PanelSetViews();
    // The member cells show their records in the panel set.
    InstallPanelSetServices();
    InstallModule53PanelServices();
    InstallModule53CellViews();
}

}  // namespace features
