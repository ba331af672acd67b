// What Module12 installs: jump 1010 asks whether the own character's step
// allows the item, and its use preselects the item's entry in the window and
// goes out as the module's item use.
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module12/Module12.h"
#include "features/module12/Module12Data.h"
#include "features/module12/Module12Window.h"
#include "framework/mvc/AppFacade.h"

namespace features {

namespace {

struct JumpTarget final : IModule12JumpTarget {
    bool IsUnlocked(int32_t itemNumber) override {
        try {
            return Module12Config::IsUnlocked(itemNumber);
        } catch (const std::exception& e) {
            engine::Debug::LogWarning("item " + std::to_string(itemNumber) + ": " + e.what());
            return false;
        }
    }
    void UseItem(int32_t itemNumber, const ItemPtr& item) override {
        Module12Window::preselectedId = itemNumber;
        // The item's identifier and its count: the use request's second
        // field is the count Module12's server reads, not the bag position
        // the jump table hands over with the item.
        framework::Send(
            framework::AppFacade::Instance(), Module12Notes::UseItem,
            Module12ItemUse{engine::Value(item ? item->IdText : std::to_string(itemNumber)), item ? item->count : 0});
    }
};

}  // namespace

IModule12JumpTarget& Module12JumpTarget() {
    static JumpTarget jumpTarget;
    return jumpTarget;
}

void InstallModule12Services() {
    if (!engine::Service<IModule12JumpTarget>::Installed())
        engine::Service<IModule12JumpTarget>::Install(&Module12JumpTarget());
}

}  // namespace features
