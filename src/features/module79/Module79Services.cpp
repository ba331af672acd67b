// What the player view installs: Module75's record popup sets its target
// before its window opens.
#include <cstdint>

#include "engine/core/Service.h"
#include "features/module75/Module75RecordPopup.h"
#include "features/module79/Module79.h"
#include "features/module79/PlayerViewTarget.h"

namespace features {

namespace {

struct Target final : IModule79Target {
    void SetModule79Target(int64_t id, int32_t mode) override {
        PlayerViewTarget::TargetId = id;
        PlayerViewTarget::ViewKind = mode;
    }
};

}  // namespace

void InstallModule79Services() {
    static Target target;
    if (!engine::Service<IModule79Target>::Installed()) engine::Service<IModule79Target>::Install(&target);
}

}  // namespace features
