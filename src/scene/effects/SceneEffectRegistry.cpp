/*
 * Hands out scene effects by kind and key, reusing an idle one where it can and building one
 * otherwise, and starts and stops them. The Get functions go through Take, which falls back to
 * Make; a stopped effect comes back through Recycle. Ownership rests in all_, so an effect may sit
 * in a pool, in a running list or in neither and still live. The stop functions unlist an effect
 * before they stop it, so its Stop meets lists that no longer hold it.
 */
#include "scene/effects/SceneEffectRegistry.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

#include "framework/sound/SoundFacade.h"
#include "scene/SceneNames.h"
#include "scene/entity/SceneEntity.h"

namespace scene {

SceneEffectRegistry& SceneEffectRegistry::Instance() {
    static SceneEffectRegistry registry;
    return registry;
}

// The pool works as a queue: the effect that has been idle longest goes first. The cast to T holds
// because Recycle files an effect under its own Kind(), which is T::kKind for a T. On reuse args
// are not applied, so a value that changes with each use must be set by the caller, as GetGround
// does with requestValue.
template <class T, class... Args>
std::shared_ptr<T> SceneEffectRegistry::Take(const std::string& key, Args&&... args) {
    auto& idle = pools[T::kKind];
    if (auto it = idle.find(key); it != idle.end() && !it->second.empty()) {
        auto effect = std::static_pointer_cast<T>(it->second.front());
        it->second.erase(it->second.begin());
        // A placed effect whose object was destroyed is dropped; a new one
        // is made in its place.
        if constexpr (std::is_same_v<T, PlacedEffect>) {
            if (!effect->instance) {
                std::erase(all_, std::static_pointer_cast<SceneEffect>(effect));
                return Make<T>(key, std::forward<Args>(args)...);
            }
        }
        // An instance destroyed with the object it hung under is made again
        // from the key's template (a pending load makes it when it arrives).
        if (!effect->instance)
            if (auto t = templates.find(key); t != templates.end() && t->second) effect->InstantiateTemplate(t->second);
        return effect;
    }
    return Make<T>(key, std::forward<Args>(args)...);
}

// Init runs after make_shared rather than in the constructor, because virtual calls reach the
// derived class and shared_from_this works only once the object is complete and owned.
template <class T, class... Args>
std::shared_ptr<T> SceneEffectRegistry::Make(const std::string& key, Args&&... args) {
    auto made = std::make_shared<T>(key, std::forward<Args>(args)...);
    all_.push_back(made);
    made->Init();
    return made;
}

std::shared_ptr<AttachedEffect> SceneEffectRegistry::GetAttached(const std::string& key) {
    return Take<AttachedEffect>(key);
}

std::shared_ptr<TargetRootEffect> SceneEffectRegistry::GetTargetRoot(const std::string& key) {
    return Take<TargetRootEffect>(key);
}

std::shared_ptr<AnchoredEffect> SceneEffectRegistry::GetAnchored(const std::string& key, int32_t selector) {
    return Take<AnchoredEffect>(key, selector);
}

std::shared_ptr<LocatedEffect> SceneEffectRegistry::GetLocated(const std::string& key, int32_t selector,
                                                               PointRecord point) {
    auto effect = Take<LocatedEffect>(key, selector, point);
    effect->pointRecord = point;
    return effect;
}

std::shared_ptr<ProjectileEffect> SceneEffectRegistry::GetProjectile(const std::string& key, int32_t speed,
                                                                     HitRecord hit) {
    // hit is passed as an lvalue, so Take gets a copy and the record is still whole for the move
    // below, which also covers a reused effect.
    auto effect = Take<ProjectileEffect>(key, speed, hit);
    effect->hitRecord = std::move(hit);
    return effect;
}

std::shared_ptr<GroundEffect> SceneEffectRegistry::GetGround(const std::string& key, int32_t value) {
    auto effect = Take<GroundEffect>(key, value);
    effect->requestValue = value;
    runningGround.push_back(effect);
    return effect;
}

std::shared_ptr<PlacedEffect> SceneEffectRegistry::GetPlaced(const std::string& key, int32_t value) {
    auto effect = Take<PlacedEffect>(key, value);
    effect->requestValue = value;
    return effect;
}

std::shared_ptr<StatusEffect> SceneEffectRegistry::GetStatus(const std::string& key, const StatusRecord& record) {
    auto effect = Take<StatusEffect>(key, record);
    effect->record = record;
    runningStatus.push_back(effect);
    return effect;
}

void SceneEffectRegistry::PlayStatus(const std::shared_ptr<SceneEntity>& owner, const StatusRecord& record) {
    if (!owner) return;
    const std::string key = std::to_string(record.kind);
    const bool stack = key == names::kStatusStackKey;
    // A second stack status adds no effect: the running one takes the new record and redraws its
    // row.
    if (stack && owner->stackEffect) {
        owner->stackEffect->record = record;
        owner->stackEffect->ShowStacks();
        return;
    }
    auto effect = GetStatus(key, record);
    effect->Play(owner, {}, 1.0f, 0);
    // A borrowed pointer: all_ keeps the effect alive until Reset, the entity does not.
    if (stack) owner->stackEffect = effect.get();
}

void SceneEffectRegistry::StopStatus(int64_t entityId, const std::string& key) {
    for (auto it = runningStatus.begin(); it != runningStatus.end(); ++it) {
        const auto& e = *it;
        if (e->record && e->record->ownerId == entityId && e->key == key) {
            // e refers into the list and dies with the erase, so the effect is held by a copy
            // first. Returning right after also means the spent iterator is not advanced.
            auto effect = e;
            runningStatus.erase(it);
            if (effect->statusMode == 1)
                effect->End();
            else
                effect->Stop();
            return;
        }
    }
}

void SceneEffectRegistry::StopStatusOf(int64_t entityId) {
    for (auto it = runningStatus.begin(); it != runningStatus.end(); ++it) {
        const auto& e = *it;
        if (!e->record || e->record->ownerId != entityId) continue;
        int32_t number = 0;
        // The whole key must be a number: "42" passes, "42a" stops before its end and is skipped,
        // "10001" is over the limit, and a number too big for 32 bits gives an error code.
        const auto [end, ec] = std::from_chars(e->key.data(), e->key.data() + e->key.size(), number);
        if (ec != std::errc() || end != e->key.data() + e->key.size() || number > 9999) continue;
        auto effect = e;
        runningStatus.erase(it);
        effect->Stop();
        return;
    }
}

// Collects first and stops afterwards, since a Stop that changed runningStatus inside erase_if
// would break the pass over the list.
void SceneEffectRegistry::StopAllOf(int64_t entityId) {
    std::vector<std::shared_ptr<StatusEffect>> stopped;
    std::erase_if(runningStatus, [&](const std::shared_ptr<StatusEffect>& e) {
        if (!e->record || e->record->ownerId != entityId) return false;
        stopped.push_back(e);
        return true;
    });
    for (const auto& effect : stopped) effect->Stop();
}

// The search keeps an effect from being listed twice; two entries would let Take give the same
// object to two users at once.
void SceneEffectRegistry::Recycle(SceneEffect& effect) {
    auto& idle = pools[effect.Kind()][effect.key];
    auto self = effect.shared_from_this();
    for (const auto& e : idle)
        if (e == self) return;  // already idle
    idle.push_back(self);
}

void SceneEffectRegistry::Play(std::shared_ptr<SceneEntity> owner, const std::string& key, int32_t lifetimeOverride,
                               engine::Handle<engine::GameObject> anchor, float delay) {
    auto effect = GetAttached(key);
    if (lifetimeOverride >= 1) effect->lifeTicks = lifetimeOverride;
    EffectTarget target;
    if (anchor) target = anchor;
    effect->Play(std::move(owner), target, 1.0f, delay);
}

void SceneEffectRegistry::PlayFromRequest(const EffectRequest& request) {
    const std::string key = std::to_string(request.effectId);
    auto effect = GetGround(key, request.value);
    effect->Play(nullptr, engine::Vector2(float(request.x), float(request.y)), 1.0f, 0);
    framework::SoundFacade::PlayIfFixedName(key);
}

void SceneEffectRegistry::PlayPlacedFromRequest(const EffectRequest& request) {
    auto effect = GetPlaced(std::to_string(request.effectId), request.value);
    effect->Play(nullptr, engine::Vector2(float(request.x), float(request.y)), 1.0f, 0);
}

// Value and key together name the effect. If two running effects share both, one call stops the
// one started first and the second needs another call.
void SceneEffectRegistry::StopGround(int32_t value, const std::string& key) {
    for (auto it = runningGround.begin(); it != runningGround.end(); ++it) {
        if ((*it)->requestValue == value && (*it)->key == key) {
            auto effect = *it;
            runningGround.erase(it);
            effect->Stop();
            return;
        }
    }
}

// Scene objects are destroyed while the lists still hold their handles; clearing first would leave
// them in the scene with nothing to find them by.
void SceneEffectRegistry::Reset() {
    for (auto& effect : all_)
        if (effect->instance) engine::Object::Destroy(effect->instance);
    for (auto& [key, t] : templates)
        if (t) engine::Object::Destroy(t);
    pools.clear();
    runningGround.clear();
    runningStatus.clear();
    templates.clear();
    objects.clear();
    all_.clear();
}

}  // namespace scene
