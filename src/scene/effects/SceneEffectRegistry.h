// The registry of scene effects: per kind a pool of idle effects by key,
// the running ground effects, and the loaded template of every key that
// all effects of the key clone. An effect, once made, lives as long as the
// registry; a stopped one waits in its pool for the next start of its key.
// Main thread only.
//
//   auto& effects = SceneEffectRegistry::Instance();
//   effects.Play(owner, "9001", 0, nullptr, 0);               // on an entity
//   effects.PlayFromRequest(request);                        // a server's ground effect
//   effects.StopGround(request.value, std::to_string(request.effectId));
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "scene/effects/SceneEffect.h"

namespace scene {

class SceneEffectRegistry {
public:
    static SceneEffectRegistry& Instance();

    // Idle effects by kind and key.
    std::map<EffectKind, std::unordered_map<std::string, std::vector<std::shared_ptr<SceneEffect>>>> pools;
    std::vector<std::shared_ptr<GroundEffect>> runningGround;
    // Scene objects known by a 64-bit id, in the order they were listed;
    // a text bubble for an effect object is hung under the first of its id.
    struct IdentifiedObject {
        int64_t id = 0;
        engine::Handle<engine::GameObject> object;
    };
    std::vector<IdentifiedObject> objects;
    // Loaded templates by key (never shown).
    std::unordered_map<std::string, engine::Handle<engine::GameObject>> templates;

    // An idle effect of the key with its per-use argument replaced, or a new one.
    std::shared_ptr<AttachedEffect> GetAttached(const std::string& key);
    std::shared_ptr<TargetRootEffect> GetTargetRoot(const std::string& key);
    std::shared_ptr<AnchoredEffect> GetAnchored(const std::string& key, int32_t selector);
    std::shared_ptr<LocatedEffect> GetLocated(const std::string& key, int32_t selector, PointRecord point);
    std::shared_ptr<ProjectileEffect> GetProjectile(const std::string& key, int32_t speed, HitRecord hit);
    // Also listed as running.
    std::shared_ptr<GroundEffect> GetGround(const std::string& key, int32_t value);
    std::shared_ptr<PlacedEffect> GetPlaced(const std::string& key, int32_t value);
    // Also listed as running.
    std::shared_ptr<StatusEffect> GetStatus(const std::string& key, const StatusRecord& record);
    std::vector<std::shared_ptr<StatusEffect>> runningStatus;

    // Back into the idle list of its kind and key.
    void Recycle(SceneEffect& effect);

    // An attached effect of the key on the owner; an override of at least 1
    // becomes its lifetime in ticks.
    void Play(std::shared_ptr<SceneEntity> owner, const std::string& key, int32_t lifetimeOverride,
              engine::Handle<engine::GameObject> anchor, float delay);
    void PlayFromRequest(const EffectRequest& request);
    void PlayPlacedFromRequest(const EffectRequest& request);
    // The first running ground effect of the value and key stops.
    void StopGround(int32_t value, const std::string& key);

    // The status effect of the record's kind on the owner; a stack status on
    // an owner with a stack effect adds to that one's stacks.
    void PlayStatus(const std::shared_ptr<SceneEntity>& owner, const StatusRecord& record);
    // The first running status of the entity and key ends (mode 1) or stops.
    void StopStatus(int64_t entityId, const std::string& key);
    // The first running status of the entity with a key up to 9999 stops.
    void StopStatusOf(int64_t entityId);
    // Every running status of the entity stops (its teardown).
    void StopAllOf(int64_t entityId);

    // Forgets every effect and template (tests, a new session).
    void Reset();

private:
    template <class T, class... Args>
    std::shared_ptr<T> Take(const std::string& key, Args&&... args);
    template <class T, class... Args>
    std::shared_ptr<T> Make(const std::string& key, Args&&... args);

    std::vector<std::shared_ptr<SceneEffect>> all_;
};

}  // namespace scene
