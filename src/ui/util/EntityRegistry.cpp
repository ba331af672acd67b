/*
 * Keeps one process-wide entity table and runs creation, lookup, update, path, picking and removal
 * through it. Creators go through Make, which asks the hooks service for an object, initialises it
 * and adds it. Later calls find it again by the text of its id and ask by cast whether it is an
 * actor, a player or a drop item, doing nothing when it is not. TickSlice, PickAt and ApplyPath
 * also share the public statics of the class, such as the slice counter, the last pick and the
 * path buffer. Collider sizes and centres come from a configuration table and not from the
 * entities.
 */
#include "ui/util/EntityRegistry.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/OutsideNumbers.h"
#include "engine/render/Camera.h"
#include "framework/resources/ConfigTables.h"
#include "ui/util/ConfigPath.h"
#include "ui/util/NavigationFlags.h"

namespace ui {

namespace {

// Built on first use, so no other static initialiser can reach it too early. Every method works on
// this one table.
framework::EntityTable& TheTable() {
    static framework::EntityTable table;
    return table;
}

// The role interfaces are not bases of ISceneEntity, so only a dynamic cast can cross over to
// them. A null entity gives null. The result owns nothing and is good only while the table or
// another shared pointer holds the entity.
template <class T>
T* As(const framework::EntityPtr& entity) {
    return dynamic_cast<T*>(entity.get());
}

std::string KeyOf(int64_t id) { return framework::EntityTable::KeyOf(id); }

}  // namespace

// Gives null, after logging, when there is no hooks service or when it makes no object. A null
// record is tolerated only by the log text, which then shows id 0; otherwise Init gets the record
// as it is.
framework::EntityPtr EntityRegistry::Make(EntityClass kind, const RecordPtr& record, bool add) {
    IEntityRegistryHooks* hooks = engine::Service<IEntityRegistryHooks>::Get();
    std::shared_ptr<IRegistryEntity> entity = hooks != nullptr ? hooks->Create(kind) : nullptr;
    if (!entity) {
        engine::Debug::LogError("entity registry: no entity class to make entity " +
                                std::to_string(record ? record->EntityId : 0));
        return nullptr;
    }
    entity->Init(record);
    // Init has to come first, so that the table never gets an uninitialised entity from here.
    // CreateLinkedActor passes false because it has a step to do before adding.
    if (add) Add(entity);
    return entity;
}

framework::EntityPtr EntityRegistry::CreatePlayer(const RecordPtr& r) { return Make(EntityClass::Player, r, true); }
framework::EntityPtr EntityRegistry::CreateActor(const RecordPtr& r) { return Make(EntityClass::Actor, r, true); }
framework::EntityPtr EntityRegistry::CreateActorAlt(const RecordPtr& r) { return Make(EntityClass::ActorAlt, r, true); }
framework::EntityPtr EntityRegistry::CreatePlacedActor(const RecordPtr& r) {
    return Make(EntityClass::PlacedActor, r, true);
}
framework::EntityPtr EntityRegistry::CreatePlacedModel(const RecordPtr& r) {
    return Make(EntityClass::PlacedModel, r, true);
}
framework::EntityPtr EntityRegistry::CreateConfigured(const RecordPtr& r) {
    return Make(EntityClass::Configured, r, true);
}
framework::EntityPtr EntityRegistry::CreateBasic(const RecordPtr& r) { return Make(EntityClass::Basic, r, true); }
framework::EntityPtr EntityRegistry::CreatePlacedScenery(const RecordPtr& r) {
    return Make(EntityClass::PlacedScenery, r, true);
}
framework::EntityPtr EntityRegistry::CreatePlacedMarker(const RecordPtr& r) {
    return Make(EntityClass::PlacedMarker, r, true);
}
framework::EntityPtr EntityRegistry::CreateDropItem(const RecordPtr& r) { return Make(EntityClass::DropItem, r, true); }
framework::EntityPtr EntityRegistry::CreateEntity(const RecordPtr& r) { return Make(EntityClass::Entity, r, true); }

// The record must not be null, as its id is read at once. Only an entity that reports itself as
// linked is reused; with any other entity under the id a new actor is made. If the owner is
// missing or is no player, the actor is still made and returned, just not attached.
framework::EntityPtr EntityRegistry::CreateLinkedActor(const RecordPtr& record, int64_t ownerId, bool variant) {
    auto attach = [&](const framework::EntityPtr& actor) {
        framework::EntityPtr owner = Get(ownerId);
        if (auto* player = As<IPlayerEntity>(owner)) player->AttachLinkedActor(actor);
    };
    framework::EntityPtr existing = Get(record->EntityId);
    if (existing && existing->IsLinked()) {
        if (auto* e = As<IRegistryEntity>(existing)) e->Init(record);
        attach(existing);
        return existing;
    }
    // Made without adding, so that the owner gets the actor before it can be found in the table.
    framework::EntityPtr actor = Make(variant ? EntityClass::LinkedActor : EntityClass::LinkedActorBase, record, false);
    if (!actor) return nullptr;
    attach(actor);
    Add(actor);
    return actor;
}

void EntityRegistry::Add(const framework::EntityPtr& entity) { TheTable().Add(entity); }
framework::EntityPtr EntityRegistry::Get(int64_t id) { return TheTable().Get(KeyOf(id)); }
framework::EntityPtr EntityRegistry::GetByKey(int64_t id) { return TheTable().GetPlayer(KeyOf(id)); }
framework::EntityTable& EntityRegistry::Table() { return TheTable(); }
const std::unordered_map<std::string, framework::EntityPtr>& EntityRegistry::All() { return TheTable().Entities(); }
const std::unordered_map<std::string, framework::EntityPtr>& EntityRegistry::Second() { return TheTable().Players(); }

// The local shared pointer keeps the entity alive between Destroy and its removal from the table,
// even if Destroy drops other references. An unknown id does nothing.
void EntityRegistry::Remove(int64_t id) {
    framework::EntityPtr entity = Get(id);
    if (!entity) return;
    entity->Destroy();
    RemoveEntity(entity);
}

bool EntityRegistry::RemoveEntity(const framework::EntityPtr& entity) { return TheTable().Remove(entity); }

void EntityRegistry::RemoveAllExceptKept() {
    // The keys are collected first because Remove erases from the map that All returns, which
    // would invalidate the iterator of a running loop. Entities without data are passed over as
    // well.
    std::vector<std::string> keys;
    for (const auto& [key, entity] : All())
        if (entity && entity->GetData() && entity->GetData()->Kind != framework::EntityKind::Kind262)
            keys.push_back(key);
    // Relies on every key being the decimal text of an id; std::stoll throws on other text.
    for (const std::string& key : keys) Remove(std::stoll(key));
}

void EntityRegistry::Clear() {
    TheTable().Clear();
    // A set filter stays set but empty, which UpdateEntity treats like no filter, so new entities
    // are updated until ids are put in again.
    if (updateFilter) updateFilter->clear();
}

void EntityRegistry::TickSlice() {
    // The wrap is done before use, so the table sees slices 0 to 12. The 13th call leaves the
    // counter at 13 and the next one starts again at 0.
    if (slice >= kSlices) slice = 0;
    TheTable().ForEachInSlice([](framework::ISceneEntity& e) { UpdateEntity(e); }, slice);
    ++slice;
}

void EntityRegistry::UpdateEntity(framework::ISceneEntity& entity) {
    auto* e = dynamic_cast<IRegistryEntity*>(&entity);
    if (e == nullptr) return;
    // With the filter {5}, entity 5 and those of the always updated folder are placed and entity 6
    // is skipped. The folder is compared first, which saves those entities the linear search.
    if (updateFilter && !updateFilter->empty()) {
        const int64_t id = entity.GetData()->EntityId;
        if (e->GetModelFolder() != kAlwaysUpdatedFolder &&
            std::find(updateFilter->begin(), updateFilter->end(), id) == updateFilter->end())
            return;
    }
    e->ScreenDepthPosition();
}

// Works in two ways. An actor with both follow flags set gets the points to walk; otherwise it is
// put on the last point at once. The direction is used only in the second case.
void EntityRegistry::ApplyPath(int64_t id, const std::vector<engine::Vector2>& path, int32_t direction) {
    framework::EntityPtr entity = Get(id);
    auto* actor = As<IActorEntity>(entity);
    if (actor == nullptr) return;
    framework::EntityData* data = entity->GetData();
    if (!actor->FollowReadyA() || !actor->FollowReadyB()) {
        // Nowhere to jump to: the entity stays where it is.
        if (path.empty()) {
            engine::Debug::LogWarning("entity registry: an empty path for entity " + std::to_string(id) +
                                      " is ignored");
            return;
        }
        const engine::Vector2& last = path.back();
        // Only the end point counts here: a path (3,4), (7,9) leaves MapX 7 and MapY 9. The data
        // is written first, and both placement calls below read it, so record and scene agree.
        data->MapX = engine::CheckedInt<int32_t>(last.x, "entity path", "end x");
        data->MapY = engine::CheckedInt<int32_t>(last.y, "entity path", "end y");
        if (auto* e = As<IRegistryEntity>(entity)) {
            e->SetMapPosition(float(data->MapX), float(data->MapY));
            e->PlaceAt(data->MapX, data->MapY);
        }
        data->Direction = direction;
        return;
    }
    // SetPath gets a reference to this shared list, and the next call for any entity empties it.
    // An actor that needs the points later must copy them.
    pendingPath.clear();
    pendingPath.insert(pendingPath.end(), path.begin(), path.end());
    // Kind261 is left out of the clearing, so a new path reaches it with its old one still in
    // place.
    if (data->Kind != framework::EntityKind::Kind261) actor->ClearPath();
    // An empty path stops a following actor: its old path is cleared above
    // and no new one is set.
    if (!pendingPath.empty()) actor->SetPath(pendingPath);
}

// Returns true whenever an entity was found under the point, hostile or not. The last* statics are
// filled step by step, and an early return leaves the later ones from a previous pick, so read
// lastPicked only after a true result.
bool EntityRegistry::PickAt(const engine::Vector3& screenPoint) {
    if (NavigationFlags::pickSuspended) return false;
    IEntityRegistryHooks* hooks = engine::Service<IEntityRegistryHooks>::Find();
    if (hooks != nullptr && hooks->PickSuspended()) return false;
    engine::Handle<engine::Camera> camera = engine::Camera::main();
    if (!camera) throw std::logic_error("picking needs the main camera");
    lastRay = camera->ScreenPointToRay(screenPoint);
    // Infinity sets no limit on distance, and the inverted mask lets the ray hit every layer but
    // the ignored one.
    if (!engine::Physics::Raycast(lastRay, lastHit, engine::Mathf::Infinity, ~engine::Physics::IgnoreRaycastLayer))
        return false;
    lastHitObject = lastHit.collider ? engine::Handle<engine::GameObject>(lastHit.collider->gameObject()) : nullptr;
    if (!lastHitObject) return false;
    // The object's name is used directly as the table key, so the collider must sit on the object
    // that carries the id text, not on a child with another name.
    lastPicked = TheTable().Get(lastHitObject->name());
    if (!lastPicked) return false;
    const framework::EntityData* data = lastPicked->GetData();
    // Without hooks nothing counts as hostile, and the pick ends here with no further effect.
    if (hooks == nullptr || !hooks->IsHostile(*data)) return true;
    if (data->Kind == framework::EntityKind::Kind257) hooks->StopPeriodicActions();
    // Returning here keeps a drop item from becoming the local target.
    if (auto* drop = As<IDropItemEntity>(lastPicked)) {
        drop->OnPicked();
        return true;
    }
    if (data->enabledFlag) hooks->SetLocalTarget(lastPicked);
    return true;
}

void EntityRegistry::MoveActorTo(int64_t id, float x, float y) {
    if (auto* actor = As<IActorEntity>(Get(id))) actor->MoveToPoint(x, y, 200, 1);
}

void EntityRegistry::PlayEntityAnimation(const engine::Value& message) {
    if (auto* hooks = engine::Service<IEntityRegistryHooks>::Get()) hooks->PlayEntityAnimation(message);
}

void EntityRegistry::ApplyActorPair(int64_t id, int32_t a, int32_t b) {
    if (auto* actor = As<IActorEntity>(Get(id))) actor->ApplyStatePair(a, b);
}

// Returns the entity found even when it is no player, and null only when the id is unknown. A
// value below 1 takes the attachment off by rebuilding the model.
framework::EntityPtr EntityRegistry::SetPlayerAttachment(int64_t id, int32_t value) {
    framework::EntityPtr entity = Get(id);
    auto* player = As<IPlayerEntity>(entity);
    if (player == nullptr) return entity;
    if (value < 1) {
        player->ApplyAppearance();
        return entity;
    }
    auto record = std::make_shared<framework::PlayerEntryData>();
    // The number serves as both texts: 301 gives "301" for the kind and for the model name.
    record->KindText = std::to_string(value);
    record->ModelName = std::to_string(value);
    framework::PlayerData* data = player->GetPlayerData();
    // An earlier attachment is removed by a rebuild before the new one is set. Data and player
    // then get the same record.
    if (data != nullptr && data->LinkedEntry) player->ApplyAppearance();
    if (data != nullptr) data->LinkedEntry = record;
    player->SetAttachment(record);
    return entity;
}

// Unlike SetPlayerAttachment, gives null unless the entity is a player that already has a linked
// entry. The entry is updated before the player is told.
framework::EntityPtr EntityRegistry::SetAttachmentState(int64_t id, int32_t value) {
    framework::EntityPtr entity = Get(id);
    auto* player = As<IPlayerEntity>(entity);
    if (player == nullptr) return nullptr;
    framework::PlayerData* data = player->GetPlayerData();
    if (data == nullptr || !data->LinkedEntry) return nullptr;
    data->LinkedEntry->Value = value;
    player->SetAttachmentState(value);
    return entity;
}

framework::PlayerData* EntityRegistry::ClearLinkedActor(int64_t id, int64_t) {
    auto* player = As<IPlayerEntity>(Get(id));
    if (player == nullptr) return nullptr;
    framework::PlayerData* data = player->GetPlayerData();
    player->SetLinkedActorId(0);
    return data;
}

// Does not change actionBlock itself, so the caller sets the flag first. The loop runs over the
// live map, so OnActionBlockChanged must not add or remove entities.
void EntityRegistry::RefreshActionBlock() {
    for (const auto& [key, entity] : All()) {
        auto* actor = As<IActorEntity>(entity);
        if (actor == nullptr || !entity->GetData()) continue;
        if ((entity->IsPlayer() && entity->GetData()->Kind == framework::EntityKind::Kind262) ||
            actor->IsLinkedActorEntity())
            actor->OnActionBlockChanged();
    }
}

namespace {

// The model name is read as a dotted path, so a name with a '.' would be looked up as nested keys.
// A missing entry and one that is not an object both give null, which selects the default box.
const framework::JsonValue* ColliderNode(const std::string& modelName) {
    auto table = framework::ConfigTables::Instance().Get(EntityRegistry::kColliderTable);
    if (!table) return nullptr;
    // The table manager keeps its tables for the run, so the node stays valid.
    const framework::JsonValue* node = ConfigPath::GetNode(table.get(), modelName);
    return node != nullptr && node->IsObject() ? node : nullptr;
}

float FloatOf(const framework::JsonValue* node, const char* key) {
    return ConfigPath::ParseFloat(ConfigPath::GetString(node, key).value_or(""));
}

}  // namespace

engine::Vector3 EntityRegistry::ColliderSize(const std::string& modelName) {
    const framework::JsonValue* node = ColliderNode(modelName);
    if (node == nullptr) return engine::Vector3(0.8f, 1.8f, 0.8f);
    return engine::Vector3(FloatOf(node, kSizeKeys[0]), FloatOf(node, kSizeKeys[1]), FloatOf(node, kSizeKeys[2]));
}

// The default centre is half the default height of 1.8, so the box stands on the origin. The
// height rule does the same: a height of 3 gives (0, 1.5, 0).
engine::Vector3 EntityRegistry::ColliderCenter(const std::string& modelName) {
    const framework::JsonValue* node = ColliderNode(modelName);
    if (node == nullptr) return engine::Vector3(0, 0.9f, 0);
    // The centre key only tells that a centre is given; the three coordinates are read beside it,
    // from the same node.
    if (node->AsObject().Contains(kCenterKey))
        return engine::Vector3(FloatOf(node, kCenterKeys[0]), FloatOf(node, kCenterKeys[1]),
                               FloatOf(node, kCenterKeys[2]));
    return engine::Vector3(0, FloatOf(node, kHeightKey) * 0.5f, 0);
}

void EntityRegistry::ResetForTests() {
    TheTable().Clear();
    selectedEntity.reset();
    actionBlock = false;
    moved = false;
    slice = 0;
    // Unsets the filter altogether, where Clear only empties it.
    updateFilter.reset();
    pendingPath.clear();
    lastHitObject = nullptr;
    lastPicked.reset();
}

}  // namespace ui
