/*
 * Keeps trail objects by id in two separate stores: one template per id to copy from, and a list
 * of returned objects to use again. Take reads one store or the other and never falls back between
 * them, so an empty handle means the caller has to supply an object first.
 */
#include "scene/player/TrailPool.h"

#include <algorithm>

#include "engine/core/Service.h"

namespace scene {

TrailPool& TrailPool::Instance() {
    static TrailPool pool;
    return pool;
}

// An installed service takes precedence over the built-in pool.
IModelObjectPools& ModelObjectPools() {
    IModelObjectPools* installed = engine::Service<IModelObjectPools>::Find();
    return installed ? *installed : TrailPool::Instance();
}

bool TrailPool::IsMissing(int32_t id) {
    auto it = templates_.find(id);
    if (it != templates_.end() && it->second) return false;
    // One missing id empties the templates and pools of all ids, not just its own.
    Clear();
    return true;
}

engine::Handle<engine::GameObject> TrailPool::Take(int32_t id, bool fromPool) {
    if (!fromPool) {
        auto it = templates_.find(id);
        if (it == templates_.end() || !it->second) return {};
        return engine::Object::Instantiate(it->second);
    }
    Prune(id);
    auto it = pools_.find(id);
    if (it == pools_.end() || it->second.empty()) return {};
    std::vector<engine::Handle<engine::GameObject>>& pool = it->second;
    // The front object stays behind as the source for copies. With [a] the caller gets a copy of
    // a; with [a, b, c] it gets b, leaving [a, c].
    if (pool.size() == 1) return engine::Object::Instantiate(pool.front());
    engine::Handle<engine::GameObject> taken = pool[1];
    pool.erase(pool.begin() + 1);
    return taken;
}

void TrailPool::Return(int32_t id, const engine::Handle<engine::GameObject>& object) {
    if (object) pools_[id].push_back(object);
}

void TrailPool::SetTemplate(int32_t id, const engine::Handle<engine::GameObject>& object) {
    auto it = templates_.find(id);
    // Setting the same object again must not destroy it.
    if (it != templates_.end() && it->second && it->second != object) engine::Object::Destroy(it->second);
    templates_[id] = object;
}

std::size_t TrailPool::PoolSize(int32_t id) {
    Prune(id);
    auto it = pools_.find(id);
    return it == pools_.end() ? 0 : it->second.size();
}

void TrailPool::Clear() {
    for (auto& [id, object] : templates_)
        if (object) engine::Object::Destroy(object);
    for (auto& [id, pool] : pools_)
        for (auto& object : pool)
            if (object) engine::Object::Destroy(object);
    templates_.clear();
    pools_.clear();
}

// Drops handles whose object has since been destroyed, so that Take and PoolSize see live ones
// only.
void TrailPool::Prune(int32_t id) {
    auto it = pools_.find(id);
    if (it == pools_.end()) return;
    auto& pool = it->second;
    pool.erase(std::remove_if(pool.begin(), pool.end(), [](const auto& o) { return !o; }), pool.end());
}

}  // namespace scene
