// What Module20 installs: its info overlay as the view behind Module21's
// main window second button.
#include "engine/core/Service.h"
#include "features/module20/Module20.h"
#include "features/module20/Module20Windows.h"
#include "features/module21/Module21Data.h"

namespace features {

namespace {

class Module21ExtraView : public IModule21ExtraView {
public:
    void Open() override { Module20InfoOverlay::Instance(); }
};

}  // namespace

void InstallModule20Services() {
    static Module21ExtraView module21ExtraView;
    engine::Service<IModule21ExtraView>::Install(&module21ExtraView);
}

}  // namespace features
