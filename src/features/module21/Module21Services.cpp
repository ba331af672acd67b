// What Module21 installs: the game-wide top-up switch for Module99's
// shortfalls.
#include "engine/core/Service.h"
#include "features/module21/Module21.h"
#include "features/module21/Module21PayNotes.h"
#include "features/module99/Module99.h"

namespace features {

namespace {

// Module99's shortfalls open the top-up window only while the game-wide
// top-up switch is on.
struct Module99Host final : IModule99Neighbours {
    bool TopUpAllowed() override { return Module21PayEntry::Enabled; }
};

}  // namespace

void InstallModule21Services() {
    static Module99Host module99Host;
    if (!engine::Service<IModule99Neighbours>::Installed())
        engine::Service<IModule99Neighbours>::Install(&module99Host);
}

}  // namespace features
