// What Module20 installs: its info overlay as the view behind Module21's
// main window second button, and its count window for the guide, which
// closes it before a guide starts.
#include "engine/core/Service.h"
#include "features/guidance/GuideSession.h"
#include "features/module20/Module20.h"
#include "features/module20/Module20Windows.h"
#include "features/module21/Module21Data.h"

namespace features {

namespace {

class Module21ExtraView : public IModule21ExtraView {
public:
    void Open() override { Module20InfoOverlay::Instance(); }
};

class CountView : public IGuideCountView {
public:
    void CloseCountView() override {
        if (Module20Runner::Existing()) Module20Runner::Instance()->Close();
    }
};

}  // namespace

void InstallModule20Services() {
    static Module21ExtraView module21ExtraView;
    engine::Service<IModule21ExtraView>::Install(&module21ExtraView);
    static CountView countView;
    engine::Service<IGuideCountView>::Install(&countView);
}

}  // namespace features
