// The registry of everything placed in the scene. Every scene entity is
// made through one of the creators (which make the entity of its class
// through the scene's IEntityFactory, initialise it with its record and
// add it) and kept under its entity id's decimal text, the name of its game
// object too. The registry also runs the entities' placement update in 13
// slices (one per call of TickSlice, which the main scene lists on the main
// channel every third tick; the own character is placed on every call,
// every other entity once every 13 calls),
// applies the server's paths, turns a touch into the entity under it and
// forwards the messages that address one entity. Main thread only.
//
//   EntityRegistry::CreatePlayer(record);
//   EntityRegistry::ApplyPath(id, points, direction);
//   if (auto e = EntityRegistry::Get(id)) ...
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "engine/scene/Physics.h"
#include "framework/data/EntityData.h"
#include "framework/data/EntityTable.h"

namespace ui {

// What the registry asks of every entity besides the table's part.
class IRegistryEntity : public framework::ISceneEntity {
public:
    virtual void Init(const std::shared_ptr<framework::EntityData>& record) = 0;
    // The periodic placement (screen depth from the map position).
    virtual void ScreenDepthPosition() = 0;
    virtual void PlaceAt(int32_t mapX, int32_t mapY) = 0;
    virtual void SetMapPosition(float x, float y) = 0;
    // One of the model folders (by the model name's first letter).
    virtual std::string GetModelFolder() const = 0;
};

// A moving entity.
class IActorEntity {
public:
    virtual ~IActorEntity() = default;
    // Both set while the actor follows its paths step by step.
    virtual bool FollowReadyA() const = 0;
    virtual bool FollowReadyB() const = 0;
    // The registry hands the same list every time, emptied and refilled.
    virtual void SetPath(const std::vector<engine::Vector2>& path) = 0;
    virtual void ClearPath() = 0;
    virtual void MoveToPoint(float x, float y, float speed, double factor) = 0;
    virtual void ApplyStatePair(int32_t a, int32_t b) = 0;
    virtual void OnActionBlockChanged() = 0;
    // A linked actor entity (not its base class).
    virtual bool IsLinkedActorEntity() const { return false; }
};

// A player character.
class IPlayerEntity {
public:
    virtual ~IPlayerEntity() = default;
    virtual framework::PlayerData* GetPlayerData() = 0;
    // Rebuilds the model (without an attachment).
    virtual void ApplyAppearance() = 0;
    virtual void SetAttachment(const std::shared_ptr<framework::PlayerEntryData>& record) = 0;
    virtual void SetAttachmentState(int32_t state) = 0;
    virtual void AttachLinkedActor(const framework::EntityPtr& actor) = 0;
    // The linked-actor id of the entity and of its player data.
    virtual void SetLinkedActorId(int64_t id) = 0;
};

class IDropItemEntity {
public:
    virtual ~IDropItemEntity() = default;
    virtual void OnPicked() = 0;
};

// The entity classes of the creators.
enum class EntityClass {
    Player,
    Actor,
    ActorAlt,
    PlacedActor,
    PlacedModel,
    Configured,
    Basic,
    PlacedScenery,
    PlacedMarker,
    DropItem,
    Entity,
    LinkedActorBase,
    LinkedActor,
};

// What the registry needs of the scene and of the game's rules: the entity
// classes, the hostility rule, the automatic actions, the local player's
// target, the pick switch and the guide's animation step. Fallback: no
// entity is made (the creator logs and returns none), nothing is hostile,
// picking is on, the rest does nothing.
class IEntityRegistryHooks {
public:
    static constexpr const char* kServiceName = "ui::IEntityRegistryHooks";
    virtual ~IEntityRegistryHooks() = default;
    virtual std::shared_ptr<IRegistryEntity> Create(EntityClass kind) = 0;
    virtual bool IsHostile(const framework::EntityData& data) = 0;
    virtual void StopPeriodicActions() = 0;
    virtual void SetLocalTarget(const framework::EntityPtr& entity) = 0;
    virtual bool PickSuspended() = 0;
    virtual void PlayEntityAnimation(const engine::Value& message) = 0;
};

class EntityRegistry {
public:
    static constexpr int32_t kSlices = 13;
    // The model folder whose entities keep moving under an update filter.
    static constexpr const char* kAlwaysUpdatedFolder = "effect";
    // The configured kind text of actors made as the alternative class: the
    // actor-appear handler compares the record's model name with it.
    static constexpr const char* kAltActorKindText = "npc_alt";
    // The collider table: per model name a centre (by kCenterKey) or a
    // height, and a size.
    static constexpr const char* kColliderTable = "modelcollider";
    static constexpr const char* kSizeKeys[3] = {"sx", "sy", "sz"};
    static constexpr const char* kCenterKey = "center";
    static constexpr const char* kCenterKeys[3] = {"cx", "cy", "cz"};
    static constexpr const char* kHeightKey = "height";

    static inline framework::EntityPtr selectedEntity;
    // The server's own-path mode (Module103's switch message): while set the
    // server walks the own character (its paths are applied), the player may
    // not act and the entities that refresh their visibility hide their
    // roots (RefreshActionBlock does it for the own character and the
    // linked actors).
    static inline bool actionBlock = false;
    // The scene's flag the HUD reads: while set, the second phase of a
    // Module33 match opens Module33's window.
    static inline bool sceneFlag = false;
    // Set whenever an actor steps.
    static inline bool moved = false;
    static inline int32_t slice = 0;
    static inline std::optional<std::vector<int64_t>> updateFilter;
    static inline std::vector<engine::Vector2> pendingPath;
    static inline engine::Ray lastRay{};
    static inline engine::RaycastHit lastHit{};
    static inline engine::Handle<engine::GameObject> lastHitObject;
    static inline framework::EntityPtr lastPicked;

    using RecordPtr = std::shared_ptr<framework::EntityData>;
    static framework::EntityPtr CreatePlayer(const RecordPtr& record);
    static framework::EntityPtr CreateActor(const RecordPtr& record);
    static framework::EntityPtr CreateActorAlt(const RecordPtr& record);
    static framework::EntityPtr CreatePlacedActor(const RecordPtr& record);
    static framework::EntityPtr CreatePlacedModel(const RecordPtr& record);
    static framework::EntityPtr CreateConfigured(const RecordPtr& record);
    static framework::EntityPtr CreateBasic(const RecordPtr& record);
    static framework::EntityPtr CreatePlacedScenery(const RecordPtr& record);
    static framework::EntityPtr CreatePlacedMarker(const RecordPtr& record);
    static framework::EntityPtr CreateDropItem(const RecordPtr& record);
    static framework::EntityPtr CreateEntity(const RecordPtr& record);
    // An owner id of the record is the player the actor attaches to. A
    // linked actor already under the id is initialised again, not replaced.
    static framework::EntityPtr CreateLinkedActor(const RecordPtr& record, int64_t ownerId, bool variant);

    static void Add(const framework::EntityPtr& entity);
    static framework::EntityPtr Get(int64_t id);
    static framework::EntityPtr GetByKey(int64_t id);
    static framework::EntityTable& Table();
    static const std::unordered_map<std::string, framework::EntityPtr>& All();
    static const std::unordered_map<std::string, framework::EntityPtr>& Second();
    static void Remove(int64_t id);
    static bool RemoveEntity(const framework::EntityPtr& entity);
    // Every entity but the own character (kind 262) is destroyed and removed.
    static void RemoveAllExceptKept();
    // Forgets every entity (without destroying them) and empties a set filter.
    static void Clear();

    static void TickSlice();
    static void UpdateEntity(framework::ISceneEntity& entity);
    // An empty path is logged and ignored.
    static void ApplyPath(int64_t id, const std::vector<engine::Vector2>& path, int32_t direction);
    static bool PickAt(const engine::Vector3& screenPoint);
    static void MoveActorTo(int64_t id, float x, float y);
    static void PlayEntityAnimation(const engine::Value& message);
    static void ApplyActorPair(int64_t id, int32_t a, int32_t b);
    static framework::EntityPtr SetPlayerAttachment(int64_t id, int32_t value);
    static framework::EntityPtr SetAttachmentState(int64_t id, int32_t value);
    static framework::PlayerData* ClearLinkedActor(int64_t id, int64_t);
    static void RefreshActionBlock();
    static engine::Vector3 ColliderSize(const std::string& modelName);
    static engine::Vector3 ColliderCenter(const std::string& modelName);

    // Empties the table and the statics (tests, and a new session).
    static void ResetForTests();

private:
    static framework::EntityPtr Make(EntityClass kind, const RecordPtr& record, bool add);
};

}  // namespace ui
