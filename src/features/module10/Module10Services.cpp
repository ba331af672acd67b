// What Module10 installs: jump 1401 opens its window on the item's bag
// position and slot key.
#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module10/Module10.h"
#include "features/module10/Module10Data.h"

namespace features {

namespace {

struct JumpTarget final : IModule10JumpTarget {
    void SetJumpHolder1401(int32_t index, int32_t slotKey) override {
        Module10Data::Instance().Selected = index;
        Module10Data::Instance().SlotKey = slotKey;
    }
};

}  // namespace

void InstallModule10Services() {
    static JumpTarget jumpTarget;
    if (!engine::Service<IModule10JumpTarget>::Installed()) engine::Service<IModule10JumpTarget>::Install(&jumpTarget);
}

}  // namespace features
