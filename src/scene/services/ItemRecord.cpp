/*
 * Keeps the views showing each item id and copies configured counts into their records on request.
 * Ids gather through AddPending() until ApplyPending() handles them in one run. The view pointers
 * are not owned, so a view must be removed before it is destroyed.
 */
#include "scene/services/ItemRecord.h"

#include <algorithm>
#include <array>

#include "engine/core/Service.h"

namespace scene {

ItemViewRegistry& ItemViewRegistry::Instance() {
    static ItemViewRegistry instance;
    return instance;
}

void ItemViewRegistry::Add(int64_t id, ItemView* view) {
    auto& list = views_[id];
    if (std::find(list.begin(), list.end(), view) == list.end()) list.push_back(view);
}

void ItemViewRegistry::Remove(int64_t id, ItemView* view) {
    auto it = views_.find(id);
    if (it == views_.end()) return;
    auto& list = it->second;
    // The emptied list stays under its id, so ViewsOf() then gives an empty list, not null.
    list.erase(std::remove(list.begin(), list.end(), view), list.end());
}

const std::vector<ItemView*>* ItemViewRegistry::ViewsOf(int64_t id) const {
    auto it = views_.find(id);
    return it == views_.end() ? nullptr : &it->second;
}

void ItemViewRegistry::ApplyPending() {
    if (pending_.empty()) return;
    // Ids added while a view refreshes wait for the next run.
    const std::vector<int64_t> ids = std::move(pending_);
    pending_ = {};
    auto* rows = engine::Service<IItemRowSource>::Find();
    for (int64_t id : ids) {
        auto it = views_.find(id);
        if (it == views_.end() || it->second.empty() || !rows) continue;
        const std::optional<std::array<int32_t, 4>> row = rows->GetRow(id);
        if (!row) continue;
        // Iterating over a copy keeps the loop valid if Refresh() adds or removes views.
        for (ItemView* view : std::vector<ItemView*>(it->second)) {
            ItemRecord* record = view ? view->GetRecord() : nullptr;
            if (!record) continue;
            // The row holds the amount, then B, then A; the record is filled before Refresh()
            // reads it.
            record->SetAmount((*row)[0]);
            record->SetNumberB((*row)[1]);
            record->SetNumberA((*row)[2]);
            view->Refresh();
        }
    }
}

void ItemViewRegistry::Reset() {
    views_.clear();
    pending_.clear();
}

}  // namespace scene
