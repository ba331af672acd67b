// What Module22 installs: Module70's bracket asks for a match's stage, and
// its history rows for an entry's details, through Module22's command.
#include <cstdint>

#include "engine/core/Service.h"
#include "engine/core/Value.h"
#include "features/module22/Module22.h"
#include "features/module70/Module70Data.h"
#include "framework/mvc/Facade.h"

namespace features {

namespace {

struct Queries final : IModule22Queries {
    void QueryStage(int32_t stage) override {
        framework::Facade::InstanceBase().SendNotification(Module22Request::Send0883, engine::Value(stage));
    }
    void RequestEntryDetail(int64_t id) override {
        framework::Facade::InstanceBase().SendNotification(Module22Request::Send0806, engine::Value(id));
    }
};

}  // namespace

void InstallModule22Services() {
    static Queries queries;
    if (!engine::Service<IModule22Queries>::Installed()) engine::Service<IModule22Queries>::Install(&queries);
}

}  // namespace features
