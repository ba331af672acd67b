// What Module32 installs: Module70's table window lists its rows with the
// Msg1057 row cell.
#include "engine/core/Service.h"
#include "features/module32/Module32.h"
#include "features/module32/Module32Views.h"
#include "features/module70/Module70Data.h"
#include "ui/grid/ScrollGrid.h"

namespace features {

namespace {

struct TableCells final : IModule32TableCells {
    void SetupTableCells(ui::ScrollGrid& grid) override { grid.SetupCells<Module32Cell>(40, 725, 1, 1, 0, 170); }
};

}  // namespace

void InstallModule32Services() {
    static TableCells cells;
    if (!engine::Service<IModule32TableCells>::Installed()) engine::Service<IModule32TableCells>::Install(&cells);
}

}  // namespace features
