/*
 * Turns network entry lists into a static map of items keyed by each entry's index. LoadAll hands
 * the entries singly to Store, while Update and Remove announce the change once the whole list is
 * done. LoadAll and Reset send nothing, so views that are already open hear nothing from them.
 */
#include "features/module21/Module21Data.h"

#include <stdexcept>

#include "features/items/FeatureJumpDispatcher.h"
#include "framework/mvc/AppFacade.h"
#include "net/messages/Msg1014.h"
#include "net/messages/Msg1015.h"
#include "net/messages/Msg1017.h"
#include "ui/util/ItemUtil.h"

namespace features {

void Module21Data::Store(int32_t key, int32_t itemId, int32_t amount, int32_t state, const net::Msg1015* extras) {
    const std::string text = std::to_string(itemId);
    auto item = std::dynamic_pointer_cast<framework::GeneralItemData>(ui::ItemUtil::GetItemData(text));
    // The cast of a null pointer is null too, so this one test also covers a lookup that gives
    // nothing.
    if (!item) throw std::runtime_error("Module21Data: item " + text + " is no general item");
    item->Fill(text);
    item->Container = kContainer;
    item->Index = key;
    item->count = amount;
    item->State = state;
    if (extras) FeatureJumpDispatcher::FillItemExtras(*item, *extras);
    items[key] = item;
}

void Module21Data::LoadAll(const net::MessageList<net::Msg1014>& entries) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (const auto& e = entries[i]) Store(e->index, e->itemId, e->amount, e->state, e->details.get());
}

void Module21Data::Update(const net::MessageList<net::Msg1014>& entries) {
    LoadAll(entries);
    NotifyChanged();
}

void Module21Data::Remove(const net::MessageList<net::Msg1017>& entries) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (const auto& e = entries[i]) items.erase(e->index);
    NotifyChanged();
}

void Module21Data::NotifyChanged() {
    framework::Send(framework::AppFacade::Instance(), Module21DataNote::ItemsChanged);
}

int32_t Module21Data::SlotOfId(const std::optional<std::string>& idText) {
    if (!idText) return -1;
    size_t used = 0;
    const int32_t value = std::stoi(*idText, &used);
    // stoi stops at the first non-digit: "12a" gives 12 with 2 of 3 characters used, and throws
    // here.
    if (used != idText->size()) throw std::invalid_argument("Module21Data: id '" + *idText + "' is no number");
    // 4013 gives slot 2; an id ending in 0 gives -1.
    return value % 10 - 1;
}

void Module21Data::Reset() {
    items.clear();
    level = 0;
}

}  // namespace features
