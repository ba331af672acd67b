/*
 * Keeps scene entities under the decimal text of their id, with players held in a second map under
 * the same key. Add and Remove take the key from the entity's own data, so that id has to match
 * the key it is stored under; the two rekeying methods change both together. Lookups hand back a
 * shared reference, or null for an unknown key. Destroy is called just when Add replaces an
 * entity; the other erasures merely drop the table's reference.
 */
#include "framework/data/EntityTable.h"

#include "framework/data/DataManager.h"

namespace framework {

EntityPtr EntityTable::Get(const std::string& key) const {
    auto it = entities_.find(key);
    return it == entities_.end() ? nullptr : it->second;
}

EntityPtr EntityTable::GetPlayer(const std::string& key) const {
    auto it = players_.find(key);
    return it == players_.end() ? nullptr : it->second;
}

void EntityTable::Add(const EntityPtr& entity) {
    if (!entity || !entity->GetData()) return;
    const std::string key = KeyOf(entity->GetData()->EntityId);
    auto it = entities_.find(key);
    if (it != entities_.end() && it->second) {
        if (it->second == entity) return;  // already registered
        EntityPtr old = it->second;
        // The replaced player must not stay findable as a player.
        auto player = players_.find(key);
        if (player != players_.end() && player->second == old) players_.erase(player);
        old->Destroy();
    }
    if (entity->IsPlayer()) players_[key] = entity;
    entities_[key] = entity;
}

bool EntityTable::Remove(const EntityPtr& entity) {
    if (!entity || !entity->GetData()) return false;
    const std::string key = KeyOf(entity->GetData()->EntityId);
    if (entities_.erase(key) == 0) return false;
    if (entity->IsPlayer()) return players_.erase(key) > 0;
    return true;
}

void EntityTable::ForEachInSlice(const EntityRegistryCallback& callback, int32_t phase) const {
    for (const auto& [key, entity] : entities_) {
        if (!entity) continue;
        const EntityData* data = entity->GetData();
        if (!data) continue;
        // Id 30 leaves remainder 4 and is visited at phase 4; a negative id leaves zero or a
        // negative remainder, so -5 matches phase -5.
        if (data->Kind == EntityKind::Kind262 || data->EntityId % 13 == phase) callback(*entity);
    }
}

void EntityTable::Rekey(int64_t oldId, int64_t newId) {
    const std::string oldKey = KeyOf(oldId), newKey = KeyOf(newId);
    EntityPtr e = Get(oldKey);
    if (!e || !e->GetData()) return;
    e->GetData()->EntityId = newId;
    e->SetObjectName(newKey);
    // The local reference keeps the entity alive across both erasures, so equal ids simply store
    // it again. Another entity under the new key is dropped without Destroy.
    entities_.erase(oldKey);
    entities_.erase(newKey);
    entities_[newKey] = e;
    if (e->IsPlayer()) {
        // A renamed player is found under its new id only.
        auto old = players_.find(oldKey);
        if (old != players_.end() && old->second == e) players_.erase(old);
        players_[newKey] = e;
    }
    const auto& local = DataManager::Instance().LocalPlayer;
    if (local && local->MapId == kTrackingMapId && SetTrackedId) SetTrackedId(newId);
}

void EntityTable::RekeyLinked(int64_t oldId, int64_t newId, int64_t ownerId) {
    EntityPtr e = Get(KeyOf(oldId));
    if (!e || !e->IsLinked() || !e->GetData()) return;
    EntityPtr owner = Get(KeyOf(ownerId));
    // A non-player owner counts as none: the entity still moves to its new key, but SetOwner is
    // not called.
    if (owner && !owner->IsPlayer()) owner = nullptr;
    e->GetData()->EntityId = newId;
    if (owner) {
        e->SetOwner(owner);
        owner->AddLinked(e);
    }
    const std::string newKey = KeyOf(newId);
    e->SetObjectName(newKey);
    entities_.erase(KeyOf(oldId));
    entities_.erase(newKey);
    entities_[newKey] = e;
}

}  // namespace framework
