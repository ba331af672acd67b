// The table of the entities placed in the scene, keyed by their entity id in
// decimal, with a second table of the player entities alone. The entity
// registry owns one and drives its time-sliced update: ForEachInSlice
// visits the own character every call and every other entity in one of 13
// phases.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/data/EntityData.h"

namespace framework {

// A scene entity as the table sees it; the scene's entity classes implement it.
class ISceneEntity {
public:
    virtual ~ISceneEntity() = default;
    virtual EntityData* GetData() const = 0;
    // Destroys the entity (its game object and scene presence).
    virtual void Destroy() = 0;
    // Names the entity's game object.
    virtual void SetObjectName(const std::string& name) = 0;
    // A player character (the own character's entity included).
    virtual bool IsPlayer() const { return false; }
    // An entity owned by a player entity.
    virtual bool IsLinked() const { return false; }
    // Linked entities: the owning player entity.
    virtual void SetOwner(const std::shared_ptr<ISceneEntity>& /*owner*/) {}
    // Actors: adds the entity to their linked entities unless it is listed.
    virtual void AddLinked(const std::shared_ptr<ISceneEntity>& /*linked*/) {}
};

using EntityPtr = std::shared_ptr<ISceneEntity>;
using EntityRegistryCallback = std::function<void(ISceneEntity&)>;

class EntityTable {
public:
    static std::string KeyOf(int64_t entityId) { return std::to_string(entityId); }

    EntityPtr Get(const std::string& key) const;
    EntityPtr GetPlayer(const std::string& key) const;
    const std::unordered_map<std::string, EntityPtr>& Entities() const { return entities_; }
    const std::unordered_map<std::string, EntityPtr>& Players() const { return players_; }

    // An entity already under the key is destroyed and replaced; adding the
    // very entity that is stored there changes nothing.
    void Add(const EntityPtr& entity);
    // False when the key is not registered; the entity is not destroyed.
    bool Remove(const EntityPtr& entity);
    // Forgets every entity (none is destroyed); both counts are 0 after.
    void Clear() {
        entities_.clear();
        players_.clear();
    }
    std::size_t Count() const { return entities_.size(); }
    std::size_t PlayerCount() const { return players_.size(); }
    // The own character every time, every other entity when its id
    // remainder 13 (signed) equals the phase. Entities must not be added or
    // removed meanwhile.
    void ForEachInSlice(const EntityRegistryCallback& callback, int32_t phase) const;
    // The server renamed an entity: it moves to the new key (in the player
    // table too) and its game object takes the new name.
    void Rekey(int64_t oldId, int64_t newId);
    // The same for an entity linked to a player, which becomes its owner
    // when that player is registered.
    void RekeyLinked(int64_t oldId, int64_t newId, int64_t ownerId);

    // The map on which a re-keyed entity is the one a feature tracks, and
    // that feature's tracked id (set by the feature module).
    static constexpr int32_t kTrackingMapId = 30102;
    static inline std::function<void(int64_t newId)> SetTrackedId;

private:
    std::unordered_map<std::string, EntityPtr> entities_;
    std::unordered_map<std::string, EntityPtr> players_;
};

}  // namespace framework
