#include "framework/data/ComponentPool.h"

namespace framework {

std::unordered_map<std::type_index, ComponentPool::Pool>& ComponentPool::Pools() {
    static std::unordered_map<std::type_index, Pool> pools;
    return pools;
}

ComponentPool::Pool* ComponentPool::Find(const std::type_info& type) {
    auto& pools = Pools();
    auto it = pools.find(std::type_index(type));
    return it == pools.end() ? nullptr : &it->second;
}

void ComponentPool::RegisterType(const std::type_info& type, int32_t limit) {
    // A second registration keeps the first limit.
    Pools().try_emplace(std::type_index(type), Pool{limit, {}});
}

bool ComponentPool::RemoveFrom(const std::type_info& type, int instanceId, const void* object) {
    Pool* pool = Find(type);
    if (!pool || pool->spare.empty() || !object) return false;
    for (std::size_t i = 0; i < pool->spare.size(); ++i) {
        const auto& entry = pool->spare[i];
        if (entry.raw() == object && entry.GetInstanceID() == instanceId) {
            pool->spare.erase(pool->spare.begin() + std::ptrdiff_t(i));
            return true;
        }
    }
    return false;
}

bool ComponentPool::PutInto(const std::type_info& type, const engine::Handle<engine::Component>& component) {
    Pool* pool = Find(type);
    if (!pool || !component) return false;
    if (int32_t(pool->spare.size()) > pool->limit) return false;
    pool->spare.push_back(component);
    return true;
}

void ComponentPool::ResetForTests() { Pools().clear(); }

}  // namespace framework
