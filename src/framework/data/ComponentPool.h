// Spare engine components kept for reuse, one pool per component class. A
// class is registered once with a limit; Put accepts a component while the
// pool holds no more than the limit (so it can hold limit + 1), Peek hands
// out the oldest spare one without taking it, and Remove takes it. Nothing
// here touches the components themselves. Main thread only.
//
// The engine may destroy a spare's object while it waits (a scene unload):
// it stays in the pool, Peek hands it out as it is (a handle that keeps its
// identity and tests as destroyed), and Remove takes it like any other.
//
//   ComponentPool::Register<Label>(160);
//   engine::Handle<Label> spare = ComponentPool::Peek<Label>();
//   while (spare.GetInstanceID() != 0 && !spare) {  // a destroyed spare
//       ComponentPool::Remove(spare);
//       spare = ComponentPool::Peek<Label>();
//   }
//   if (spare) ComponentPool::Remove(spare);
#pragma once

#include <cstdint>
#include <memory>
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
        RegisterType(typeid(T), std::make_unique<Pool<T>>(limit));
    }
    // The oldest spare component (it stays in the pool), under the handle
    // it was put in with; an empty handle (instance id 0) when the class is
    // not registered or its pool is empty.
    template <class T>
    static engine::Handle<T> Peek() {
        Pool<T>* pool = Find<T>();
        if (!pool || pool->spare.empty()) return {};
        return pool->spare.front();
    }
    // Takes the first entry that is this component, destroyed or not.
    template <class T>
    static bool Remove(const engine::Handle<T>& component) {
        Pool<T>* pool = Find<T>();
        if (!pool || !component.raw()) return false;
        auto& spare = pool->spare;
        for (auto it = spare.begin(); it != spare.end(); ++it) {
            if (it->raw() == component.raw() && it->GetInstanceID() == component.GetInstanceID()) {
                spare.erase(it);
                return true;
            }
        }
        return false;
    }
    // False for an unregistered class, a null or destroyed component, or a
    // pool that holds more than its limit.
    template <class T>
    static bool Put(const engine::Handle<T>& component) {
        Pool<T>* pool = Find<T>();
        if (!pool || !component) return false;
        if (int32_t(pool->spare.size()) > pool->limit) return false;
        pool->spare.push_back(component);
        return true;
    }
    // Empties the pool (the components are not destroyed).
    template <class T>
    static void Clear() {
        if (Pool<T>* pool = Find<T>()) pool->spare.clear();
    }
    // Spare components of the class, -1 when it is not registered.
    template <class T>
    static int32_t Count() {
        Pool<T>* pool = Find<T>();
        return pool ? int32_t(pool->spare.size()) : -1;
    }
    // Forgets every class (tests).
    static void ResetForTests();

private:
    struct PoolBase {
        explicit PoolBase(int32_t l) : limit(l) {}
        virtual ~PoolBase() = default;
        int32_t limit;
    };
    // The spares of one class, oldest first, under their own handles.
    template <class T>
    struct Pool final : PoolBase {
        using PoolBase::PoolBase;
        std::vector<engine::Handle<T>> spare;
    };
    template <class T>
    static Pool<T>* Find() {
        // The pool of typeid(T) was made by Register<T>.
        return static_cast<Pool<T>*>(FindType(typeid(T)));
    }
    static std::unordered_map<std::type_index, std::unique_ptr<PoolBase>>& Pools();
    static PoolBase* FindType(const std::type_info& type);
    static void RegisterType(const std::type_info& type, std::unique_ptr<PoolBase> pool);
};

}  // namespace framework
