/*
 * Holds the map from a component class's runtime type to its pool, which the header's templates
 * look up and cast back to the typed pool.
 */
#include "framework/data/ComponentPool.h"

namespace framework {

std::unordered_map<std::type_index, std::unique_ptr<ComponentPool::PoolBase>>& ComponentPool::Pools() {
    // Built on first call, so a Register run during static initialisation finds it ready.
    static std::unordered_map<std::type_index, std::unique_ptr<PoolBase>> pools;
    return pools;
}
ComponentPool::PoolBase* ComponentPool::FindType(const std::type_info& type) {
    auto& pools = Pools();
    auto it = pools.find(std::type_index(type));
    return it == pools.end() ? nullptr : it->second.get();
}

void ComponentPool::RegisterType(const std::type_info& type, std::unique_ptr<PoolBase> pool) {
    // A second registration keeps the first limit.
    Pools().try_emplace(std::type_index(type), std::move(pool));
}

void ComponentPool::ResetForTests() { Pools().clear(); }

}  // namespace framework
