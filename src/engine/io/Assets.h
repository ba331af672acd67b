// The engine's asset store. Assets are the engine objects that are not game
// objects or components: text assets, audio clips, bundles' contents, and
// (later) textures. The store owns every asset by shared_ptr; game code
// keeps Handle<T> as everywhere else.
//
// An asset goes away when
//   - the bundle it came from is unloaded with Unload(true),
//   - it is destroyed (Assets::Destroy, or the engine's Object::DestroyImmediate),
//   - Resources::UnloadUnusedAssets finds nothing but the store holding it.
// A handle is weak and does not count as a use; a component that refers to
// an asset (an AudioSource's clip) holds it strongly, and so can any code
// that needs an asset to survive UnloadUnusedAssets: Assets::Keep(handle).
#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace engine {

class Assets {
public:
    // Hands an asset to the store; `bundleId` is the instance id of the
    // bundle it came from (0: none).
    static void Adopt(std::shared_ptr<Object> asset, int bundleId = 0);
    template <class T>
    static Handle<T> Add(std::shared_ptr<T> asset, int bundleId = 0) {
        T* raw = asset.get();
        Adopt(std::shared_ptr<Object>(std::move(asset)), bundleId);
        return Handle<T>(raw);
    }

    // A strong reference to a live asset (empty for a dead handle).
    template <class T>
    static std::shared_ptr<T> Keep(const Handle<T>& handle) {
        if (!handle) return nullptr;
        std::shared_ptr<Object> obj = handle.weak().lock();
        if (!obj) return nullptr;
        return std::shared_ptr<T>(std::move(obj), handle.get());
    }

    // Destroys an asset at once: its handles read null from now on.
    static void Destroy(Object* asset);
    // Drops every asset that only the store holds (and every destroyed one);
    // returns how many went.
    static int UnloadUnused();
    // Assets in the store.
    static int count();

    // For bundles: destroy what came from a bundle, or let it outlive it.
    static void DestroyFromBundle(int bundleId);
    static void DetachFromBundle(int bundleId);
};

}  // namespace engine
