// One marker per marked scene entity: a small prefab, loaded from its
// bundle, hung under the entity's overhead label. The hub's reply for the
// marked state adds and removes them; entities remove their own on their
// shutdown, the route planner the one of the entity it targets, and the
// map entry clears them all on maps 28100-28740.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace framework {
class LoadParam;
}

namespace features {

struct EntityAttachmentRequest {
    int64_t entityId = 0;
};

class EntityAttachment : public std::enable_shared_from_this<EntityAttachment> {
public:
    static constexpr int kRenderQueue = 3500;

    // Under the entity's overhead label; none while the entity had no
    // loaded model or no label.
    engine::Handle<engine::GameObject> holder;
    int64_t entityId = 0;

    // Creates the holder and asks for the marker's bundle.
    void Load();
    void OnPrefabLoaded(framework::LoadParam& loaded);
    // A copy of the prefab under the holder, its direct children drawn in
    // the markers' render queue.
    static engine::Handle<engine::GameObject> PlacePrefab(engine::GameObject* holder,
                                                          const engine::Handle<engine::GameObject>& prefab);
    void Destroy();
    // The marker bundle's path.
    static std::string BundlePath();
};

class EntityAttachmentRegistry {
public:
    static EntityAttachmentRegistry& Instance();

    // Nothing for an id already held, or for an entity not in the scene.
    void Add(const EntityAttachmentRequest& request);
    void Remove(int64_t entityId);
    void Clear();

    bool Has(int64_t entityId) const { return attachments.count(entityId) != 0; }
    const EntityAttachment* Find(int64_t entityId) const;
    size_t Size() const { return attachments.size(); }

private:
    std::map<int64_t, std::shared_ptr<EntityAttachment>> attachments;
};

}  // namespace features
