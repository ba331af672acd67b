// Spare engine components kept for reuse, one pool per component class. A
// class is registered once with a limit; Put accepts a component while the
// pool holds no more than the limit (so it can hold limit + 1), Peek hands
// out the oldest spare one without taking it, and Remove takes it. Nothing
// here touches the components themselves. Main thread only.
//
//   ComponentPool::Register<Label>(160);
//   if (auto spare = ComponentPool::Peek<Label>()) ComponentPool::Remove<Label>(spare);
#pragma once

#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"

namespace framework {

class ComponentPool {
public:
    template <class T>
    static void Register(int32_t limit) {
        RegisterType(typeid(T), limit);
    }
    // The oldest spare component (it stays in the pool); none when the
    // class is not registered or its pool is empty. It may be one whose
    // object was destroyed meanwhile.
    template <class T>
    static engine::Handle<T> Peek() {
        Pool* pool = Find(typeid(T));
        if (!pool || pool->spare.empty()) return {};
        return engine::Handle<T>(pool->spare.front().template As<T>());
    }
    template <class T>
    static bool Remove(const engine::Handle<T>& component) {
        return RemoveFrom(typeid(T), component.GetInstanceID(), component.raw());
    }
    template <class T>
    static bool Put(const engine::Handle<T>& component) {
        return PutInto(typeid(T), engine::Handle<engine::Component>(component));
    }
    // Empties the pool (the components are not destroyed).
    template <class T>
    static void Clear() {
        if (Pool* pool = Find(typeid(T))) pool->spare.clear();
    }
    // Spare components of the class, -1 when it is not registered.
    template <class T>
    static int32_t Count() {
        Pool* pool = Find(typeid(T));
        return pool ? int32_t(pool->spare.size()) : -1;
    }
    // Forgets every class (tests).
    static void ResetForTests();

private:
    struct Pool {
        int32_t limit = 0;
        std::vector<engine::Handle<engine::Component>> spare;
    };
    static Pool* Find(const std::type_info& type);
    static std::unordered_map<std::type_index, Pool>& Pools();
    static void RegisterType(const std::type_info& type, int32_t limit);
    static bool RemoveFrom(const std::type_info& type, int instanceId, const void* object);
    static bool PutInto(const std::type_info& type, const engine::Handle<engine::Component>& component);
};

}  // namespace framework
