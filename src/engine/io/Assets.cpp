/*
 * Keeps each adopted asset in one unsorted list, with the id of the bundle it came from (0 for
 * none). An asset ends in two steps: its entry leaves the list and the object is marked destroyed.
 * No function here takes a lock.
 */
#include "engine/io/Assets.h"

#include <algorithm>
#include <vector>

#include "engine/core/EngineInternal.h"

namespace engine {
namespace {

struct Entry {
    std::shared_ptr<Object> asset;
    int bundleId = 0;
};

std::vector<Entry>& Store() {
    static std::vector<Entry> store;
    return store;
}

void MarkDestroyed(Object* o) { EngineAccess::destroyed(o) = true; }

}  // namespace

void Assets::Adopt(std::shared_ptr<Object> asset, int bundleId) {
    if (!asset) return;
    Store().push_back({std::move(asset), bundleId});
}

void Assets::Destroy(Object* asset) {
    if (asset == nullptr) return;
    auto& s = Store();
    for (auto it = s.begin(); it != s.end(); ++it) {
        if (it->asset.get() == asset) {
            MarkDestroyed(asset);
            s.erase(it);  // others holding it strongly keep the memory, not the life
            return;
        }
    }
}

int Assets::UnloadUnused() {
    auto& s = Store();
    // Take them out first: destroying one can release the last use of another.
    std::vector<std::shared_ptr<Object>> gone;
    for (auto it = s.begin(); it != s.end();) {
        // A count of one is the store's own pointer. An asset used only by another one in `gone`
        // still counts two here, so it stays until the next call.
        if (it->asset.use_count() == 1 || it->asset->IsDestroyed()) {
            gone.push_back(std::move(it->asset));
            it = s.erase(it);
        } else {
            ++it;
        }
    }
    // Marked while `gone` still holds the memory; the objects are freed on return.
    for (auto& g : gone) MarkDestroyed(g.get());
    return int(gone.size());
}

int Assets::count() { return int(Store().size()); }

void Assets::DestroyFromBundle(int bundleId) {
    // Id 0 is shared by the assets of no bundle, which must not go together.
    if (bundleId == 0) return;
    auto& s = Store();
    std::vector<std::shared_ptr<Object>> gone;
    for (auto it = s.begin(); it != s.end();) {
        if (it->bundleId == bundleId) {
            gone.push_back(std::move(it->asset));
            it = s.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& g : gone) MarkDestroyed(g.get());
}

void Assets::DetachFromBundle(int bundleId) {
    if (bundleId == 0) return;
    for (Entry& e : Store())
        if (e.bundleId == bundleId) e.bundleId = 0;
}

}  // namespace engine
