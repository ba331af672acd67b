// What Module92 installs: the event record's host on Module20's count window.
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module20/Module20Data.h"
#include "features/module20/Module20Windows.h"
#include "features/module92/Module92.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

// The event record goes to the count window when one is there, shown a
// moment later; without one nothing is shown.
class Module92EventHost final : public IModule92EventHost {
public:
    void ShowRecord(const std::shared_ptr<Module20Record>& record) override {
        Module20View* view = Module20Runner::Existing();
        if (!view || !record) return;
        Module20Item item = ui::ItemUtil::GetItemDataFor(std::to_string(record->itemId));
        if (!item) {
            engine::Debug::LogWarning("Module92: no item " + std::to_string(record->itemId) + " for the event record");
            return;
        }
        item->shopRecord = record;
        view->InvokeLater(item);
    }
};

// Jumps 8100 and 8200 hand the shop window the key of the shop each opens.
struct JumpTarget final : IModule92JumpTarget {
    std::shared_ptr<void> ShopRecord(int32_t which) override {
        if (which != 0 && which != 1) return nullptr;
        return std::make_shared<std::string>(which == 0 ? Module92Data::ShopKey2 : Module92Data::ShopKey3);
    }
};

}  // namespace

IModule92JumpTarget& Module92JumpTarget() {
    static JumpTarget jumpTarget;
    return jumpTarget;
}

void InstallModule92Services() {
    static Module92EventHost eventHost;
    if (!engine::Service<IModule92EventHost>::Installed()) engine::Service<IModule92EventHost>::Install(&eventHost);
    if (!engine::Service<IModule92JumpTarget>::Installed())
        engine::Service<IModule92JumpTarget>::Install(&Module92JumpTarget());
}

}  // namespace features
