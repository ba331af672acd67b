/*
 * Keeps one status list per entity in a process-wide registry. Add and Remove both end by calling
 * the frame's refresh, even when the list did not change.
 */
#include "features/world/EntityStatusRegistry.h"

#include <algorithm>

namespace features {

EntityStatusRegistry& EntityStatusRegistry::Instance() {
    static EntityStatusRegistry registry;
    return registry;
}

void EntityStatusRegistry::Add(int64_t entityId, int32_t statusId, int32_t value, int64_t extra) {
    std::vector<EntityStatus>& list = statuses[entityId];
    const bool known = std::any_of(list.begin(), list.end(), [&](const EntityStatus& s) { return s.id == statusId; });
    if (!known) list.push_back(EntityStatus{statusId, value, extra});
    RefreshFrame();
}

void EntityStatusRegistry::Remove(int64_t entityId, int32_t statusId) {
    // An emptied list stays in the map, so Find then returns an empty list and not null.
    if (auto it = statuses.find(entityId); it != statuses.end())
        std::erase_if(it->second, [&](const EntityStatus& s) { return s.id == statusId; });
    RefreshFrame();
}

const std::vector<EntityStatus>* EntityStatusRegistry::Find(int64_t entityId) const {
    auto it = statuses.find(entityId);
    return it == statuses.end() ? nullptr : &it->second;
}

void EntityStatusRegistry::RefreshFrame() {
    if (frameRefresh) frameRefresh();
}

// The callback is static and the lists belong to the instance, so each is cleared on its own.
void EntityStatusRegistry::ResetForTests() {
    Instance().statuses.clear();
    frameRefresh = nullptr;
}

}  // namespace features
