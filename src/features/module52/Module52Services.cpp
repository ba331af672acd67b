// What Module52 installs: its name dialog, opened by the feature jump of an
// item and closed when Module65's proxy hears that the name is taken and
// when the item module's delayed refresh comes.
#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module52/Module52.h"
#include "features/module65/Module65Records.h"
#include "features/module88/Module88.h"

namespace features {

namespace {

struct NamePanel final : IModule52NamePanel, IModule52Popup, IModule52NameJumpTarget {
    void OpenNameDialog(const std::string& kind, int64_t number) override {
        Module52NameDialog* dialog = Module52NameDialog::Instance();
        dialog->item = Module52NameItem{kind, number};
        dialog->ShowDialog();
    }
    void CloseModule52Panel() override {
        if (Module52NameDialog* panel = Module52NameDialog::instance.get()) panel->CloseDialog();
    }
    void CloseModule52Popup() override { CloseModule52Panel(); }
};

}  // namespace

void InstallModule52Services() {
    static NamePanel namePanel;
    if (!engine::Service<IModule52NamePanel>::Installed()) engine::Service<IModule52NamePanel>::Install(&namePanel);
    if (!engine::Service<IModule52Popup>::Installed()) engine::Service<IModule52Popup>::Install(&namePanel);
    if (!engine::Service<IModule52NameJumpTarget>::Installed())
        engine::Service<IModule52NameJumpTarget>::Install(&namePanel);
}

}  // namespace features
