// Short-lived prefabs shown over the user interface one after another: a
// name is queued, the first is loaded from its asset bundle, shown a
// while and removed; the next name follows. Each shown prefab has its own
// loader object.
//
// A one-shot effect bypasses the queue: it loads at once and is shown at
// local x = offset until its own timer removes it.
//
//   auto loader = std::make_shared<scene::QueuedPrefabLoader>();
//   loader->offset = 0;
//   loader->LoadEffect("fx_gift_small");
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace framework {
class LoadParam;
}

namespace scene {

class QueuedPrefabLoader : public std::enable_shared_from_this<QueuedPrefabLoader> {
public:
    static constexpr const char* kBundleFolder = "uiprefab";
    static constexpr const char* kTimerName = "QueuedPrefabs";
    // Seconds until the next name loads, and until the shown copy goes.
    static constexpr int32_t kNextSeconds = 10;
    static constexpr int32_t kFinishSeconds = 1;
    // Seconds a one-shot effect is shown.
    static constexpr int32_t kEffectSeconds = 10;

    static void Enqueue(const std::string& name);
    static void LoadFirst();
    static void Next();
    static const std::vector<std::string>& Queue();
    // The loaders made so far (tests) and the queue emptied.
    static int32_t LoadersMade();
    static void ResetForTests();

    void Load(const std::string& prefabName);
    // Loads the prefab at once, outside the queue, and shows it once.
    void LoadEffect(const std::string& prefabName);
    void OnLoaded(framework::LoadParam& result);
    void Finish();
    void NextFromTimer() { Next(); }

    engine::Handle<engine::GameObject> instance;
    std::string name;
    int32_t height = 120;
    // The one-shot effect's local x.
    int32_t offset = 0;

private:
    std::string path_;
    bool oneShot_ = false;
};

}  // namespace scene
