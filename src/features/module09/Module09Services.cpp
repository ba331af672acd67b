// What Module09 installs: its quantity dialog for Module95's gift cells,
// limited to the count held.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "features/items/ItemCatalog.h"
#include "features/items/ItemRecords.h"
#include "features/module09/Module09.h"
#include "features/module09/Module09QuantityDialog.h"
#include "features/module95/Module95Names.h"
#include "features/module95/Module95Notes.h"
#include "features/notes/SharedNotes.h"
#include "framework/mvc/AppFacade.h"
#include "framework/mvc/Mvc.h"
#include "framework/mvc/Notifications.h"
#include "ui/util/ItemUtil.h"

namespace features {

namespace {

namespace n = names;

// The quantity window answers with a notification; this relay hands its
// count to the gift cell that asked, once.
class QuantityRelay final : public framework::Mediator {
public:
    static constexpr const char* NAME = n::kModule95QuantityRelayName;
    static constexpr framework::NotificationDef<BodyTable> Chosen{n::kModule95QuantityChosenNote};

    QuantityRelay() : framework::Mediator(NAME) {}
    std::vector<std::string> ListNotificationInterests() override { return {Chosen.Name()}; }
    void HandleNotification(framework::INotification& notification) override {
        const BodyTable* table = framework::BodyOf(Chosen, notification);
        std::function<void(int32_t)> callback = std::exchange(pending, {});
        if (!table || !callback) return;
        auto it = table->find(ItemTableKeys::Count);
        const int32_t* count = it == table->end() ? nullptr : it->second.TryAs<int32_t>();
        if (count) callback(*count);
    }

    static inline std::function<void(int32_t)> pending;
};

// The item menu's quantity dialog, limited to the count held; an item the
// tables do not know opens nothing.
class QuantityWindow final : public IQuantityWindow {
public:
    void OpenQuantityWindow(const std::string& itemId, std::function<void(int32_t)> callback) override {
        std::shared_ptr<framework::ItemData> item = ui::ItemUtil::GetItemDataFor(itemId);
        if (!item) {
            engine::Debug::LogWarning("Module95: no item " + itemId + " to ask a quantity for");
            return;
        }
        const std::optional<ItemRow> row = ItemCatalog::Instance().GetRow(itemId);
        item->count = row ? row->amount : 0;
        auto& facade = framework::AppFacade::Instance();
        if (!facade.HasMediator(QuantityRelay::NAME)) facade.RegisterMediator(std::make_shared<QuantityRelay>());
        QuantityRelay::pending = std::move(callback);
        Module09QuantityDialog::Instance()->Open(item, n::kModule95QuantityChosenNote, 0, false);
    }
};

}  // namespace

void InstallModule09Services() {
    static QuantityWindow quantities;
    if (!engine::Service<IQuantityWindow>::Installed()) engine::Service<IQuantityWindow>::Install(&quantities);
}

}  // namespace features
