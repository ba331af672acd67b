// What Module52 installs: its name dialog, closed when Module65's proxy
// hears that the name is taken.
#include "engine/core/Service.h"
#include "features/module52/Module52.h"
#include "features/module65/Module65Records.h"

namespace features {

namespace {

struct NamePanel final : IModule52NamePanel {
    void CloseModule52Panel() override {
        if (Module52NameDialog* panel = Module52NameDialog::instance.get()) panel->CloseDialog();
    }
};

}  // namespace

void InstallModule52Services() {
    static NamePanel namePanel;
    if (!engine::Service<IModule52NamePanel>::Installed()) engine::Service<IModule52NamePanel>::Install(&namePanel);
}

}  // namespace features
