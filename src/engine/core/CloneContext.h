// What a component's Clone hook gets while Instantiate copies a tree of game
// objects: a way to copy itself and to point handles at the copies.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class CloneContext {
public:
    // A copy made with T's copy constructor. The engine's bases copy only
    // the name and the enabled flag; the copy is attached by the engine.
    template <class T>
    std::shared_ptr<T> Copy(const T& original) const {
        return std::make_shared<T>(original);
    }

    // After the whole tree is copied, a handle naming an object inside the
    // copied tree (a game object, its Transform, a component) is pointed at
    // that object's copy; handles to anything outside are left alone.
    template <class T>
    void Remap(Handle<T>& handle) {
        fixups_.push_back([this, &handle] {
            if (Object* copy = CopyOf(handle.GetInstanceID())) {
                if (T* typed = dynamic_cast<T*>(copy)) handle = Handle<T>(typed);
            }
        });
    }
    template <class T>
    void Remap(std::vector<Handle<T>>& handles) {
        for (Handle<T>& h : handles) Remap(h);
    }

    // The copy of the object with this instance id, or null when it is not
    // in the copied tree.
    Object* CopyOf(int originalInstanceId) const {
        auto it = copies_.find(originalInstanceId);
        return it == copies_.end() ? nullptr : it->second;
    }

private:
    friend struct EngineAccess;
    friend struct CloneAccess;
    std::unordered_map<int, Object*> copies_;
    std::vector<std::function<void()>> fixups_;
};

}  // namespace engine
