// Scene effects: short-lived objects in the 3D scene, a prefab named by the
// effect key (loaded from the effect bundle of that key, cloned), placed at
// or on scene entities or map points, shown for a number of scene-channel
// ticks and then hidden and pooled for the next start of the same key.
// SceneEffectRegistry makes, pools and starts them; a Play that arrives
// before the prefab is replayed when it has loaded.
//
//   SceneEffectRegistry::Instance().Play(owner, "9001", 0, nullptr, 0);
//
// Configuration (the effect table, node of the key): a duration in ticks
// (default 45), a facing key (orient by the owner), an attach mode and a
// child path of the owner's model. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/resources/ResourceLoader.h"
#include "scene/effects/EffectRecords.h"
#include "scene/entity/SceneEntity.h"
#include "ui/util/WalkGrid.h"

namespace scene {

class SceneEntity;

// What an effect is played at: nothing, an anchor object, a target entity or a map point.
using EffectTarget =
    std::variant<std::monostate, engine::Handle<engine::GameObject>, std::shared_ptr<SceneEntity>, engine::Vector2>;

enum class EffectKind { Anchored, Located, Projectile, Attached, Ground, Placed, Status, TargetRoot };

class SceneEffect : public std::enable_shared_from_this<SceneEffect> {
public:
    static constexpr int32_t kDefaultLifeTicks = 45;

    explicit SceneEffect(std::string key);
    virtual ~SceneEffect() = default;
    SceneEffect(const SceneEffect&) = delete;
    SceneEffect& operator=(const SceneEffect&) = delete;

    virtual EffectKind Kind() const = 0;

    std::string key;
    engine::Handle<engine::GameObject> instance;
    std::shared_ptr<SceneEntity> owner;
    EffectTarget target;
    float scale = 1;
    int32_t attachMode = 0;
    bool playPending = false;
    int32_t lifeTicks = kDefaultLifeTicks;
    bool faceOwner = false;
    float delay = 0;
    std::optional<std::string> childPath;

    // The rest of construction: the instance from the key's template, or
    // the template's load; then the configuration.
    void Init();
    virtual void LoadTemplate();
    virtual void OnTemplateLoaded(framework::LoadParam& asset);
    virtual void Play(std::shared_ptr<SceneEntity> owner, EffectTarget target, float scale, float delay) = 0;
    virtual void Stop();
    // The instance := a hidden copy of the template, its shaders found again;
    // false when no copy was made.
    bool InstantiateTemplate(const engine::Handle<engine::GameObject>& made);

    // Euler(0, -angle, 0) times the fixed tilt of the scene's facing rotations.
    static engine::Quaternion Facing(float angle);
    // The fixed yaw of effects that do not face their owner.
    static engine::Quaternion Unturned();
    static const engine::Quaternion kTilt;

protected:
    // Whether the loaded effect bundle stays loaded after the template was made.
    virtual bool KeepsBundle() const { return false; }
    // The stored Play replayed once the instance exists.
    void ReplayPending();
    // Keeps the play's owner, target and scale; without an instance yet the
    // play is kept for the replay and false is returned.
    bool BeginPlay(std::shared_ptr<SceneEntity> owner, EffectTarget target, float scale);
    // Turns, places and scales (by the play's scale) the instance and shows it.
    void ShowAt(const engine::Quaternion& rotation, const engine::Vector3& localPosition);
    // The end of an effect with a lifetime: stopped, its lifetime dropped, pooled.
    void StopTimed();
    void AddLifetime(int32_t ticks);
    void RemoveLifetime();
    SceneEntity* TargetEntity() const;
    const engine::Vector2* TargetPoint() const;

private:
    void ReadConfiguration();
    std::string BundlePath() const;
};

// On an anchor object or the owner (attach modes 1 and 2), or standing
// where the owner stands (mode 0). Played by SceneEffectRegistry::Play.
class AttachedEffect : public SceneEffect {
public:
    using SceneEffect::SceneEffect;
    static constexpr EffectKind kKind = EffectKind::Attached;
    EffectKind Kind() const override { return kKind; }
    void Play(std::shared_ptr<SceneEntity> owner, EffectTarget target, float scale, float delay) override;
    void Stop() override;
    void Detach();
};

// At the target entity's root with a fixed yaw.
class TargetRootEffect : public SceneEffect {
public:
    using SceneEffect::SceneEffect;
    static constexpr EffectKind kKind = EffectKind::TargetRoot;
    EffectKind Kind() const override { return kKind; }
    void Play(std::shared_ptr<SceneEntity> owner, EffectTarget target, float scale, float delay) override;
    void Stop() override;
};

// On the owner (selector 0) or the target entity.
class AnchoredEffect : public SceneEffect {
public:
    AnchoredEffect(std::string key, int32_t selector) : SceneEffect(std::move(key)), anchorSelector(selector) {}
    static constexpr EffectKind kKind = EffectKind::Anchored;
    EffectKind Kind() const override { return kKind; }
    int32_t anchorSelector;
    void Play(std::shared_ptr<SceneEntity> owner, EffectTarget target, float scale, float delay) override;
    void Stop() override;
};

// At the owner (selector 0), the target entity or the record's point;
// attach mode 3 under the first camera.
class LocatedEffect : public SceneEffect {
public:
    LocatedEffect(std::string key, int32_t selector, PointRecord point)
        : SceneEffect(std::move(key)), positionSelector(selector), pointRecord(point) {}
    static constexpr EffectKind kKind = EffectKind::Located;
    EffectKind Kind() const override { return kKind; }
    int32_t positionSelector;
    PointRecord pointRecord;
    void Play(std::shared_ptr<SceneEntity> owner, EffectTarget target, float scale, float delay) override;
    void Stop() override;

private:
    void RefreshSlots();
};

// Flies cell by cell along the grid line from the owner to the target
// entity (step cells a tick), once back when configured, and hands its hit
// record to the hit routine on its final arrival.
class ProjectileEffect : public SceneEffect {
public:
    ProjectileEffect(std::string key, int32_t speed, HitRecord hit)
        : SceneEffect(std::move(key)), step(speed / 30), hitRecord(std::move(hit)) {}
    static constexpr EffectKind kKind = EffectKind::Projectile;
    EffectKind Kind() const override { return kKind; }
    ui::GridLineStepper stepper;
    engine::Vector2 position;
    int32_t step;
    HitRecord hitRecord;
    bool returning = false;
    void Play(std::shared_ptr<SceneEntity> owner, EffectTarget target, float scale, float delay) override;
    void Stop() override;
    void Step();
    void Arrive();
    bool TryReturn();
};

// At a server's map point until the server removes it.
class GroundEffect : public SceneEffect {
public:
    GroundEffect(std::string key, int32_t value) : SceneEffect(std::move(key)), requestValue(value) {}
    static constexpr EffectKind kKind = EffectKind::Ground;
    EffectKind Kind() const override { return kKind; }
    int32_t requestValue;
    void Play(std::shared_ptr<SceneEntity> owner, EffectTarget target, float scale, float delay) override;
    void Stop() override;
};

// At a server's map point until its lifetime ends or its animation has finished.
class PlacedEffect : public SceneEffect {
public:
    static constexpr int32_t kWatchTicks = 60;
    PlacedEffect(std::string key, int32_t value) : SceneEffect(std::move(key)), requestValue(value) {}
    static constexpr EffectKind kKind = EffectKind::Placed;
    EffectKind Kind() const override { return kKind; }
    int32_t requestValue;
    void Play(std::shared_ptr<SceneEntity> owner, EffectTarget target, float scale, float delay) override;
    void Stop() override;
    void WatchAnimation();
};

// Keeps its object's world rotation at Euler(0, 0, 180) every frame.
class FixedRotation : public engine::MonoBehaviour {
protected:
    void Awake() override;
    void Update() override;

private:
    engine::Transform* cached_ = nullptr;
};

// A status of an entity while its record is active: attached to or placed
// at the entity, with the behaviour of its key (a growing row of stack
// objects, a fixed rotation, raised, or moved under the name label), and an
// end object shown for a second when the status ends (mode 1).
class StatusEffect : public SceneEffect {
public:
    enum Behaviour { kStacks = 0, kFixed = 1, kRaised = 2, kUnderLabel = 3, kNone = -1 };
    static constexpr int32_t kGatedKind = 42;

    StatusEffect(std::string key, StatusRecord r);
    static constexpr EffectKind kKind = EffectKind::Status;
    EffectKind Kind() const override { return kKind; }
    static Behaviour BehaviourOf(const std::string& key);

    std::optional<StatusRecord> record;
    int32_t statusMode = 0;
    engine::Handle<engine::GameObject> extraObject;
    std::shared_ptr<framework::LoadParam> keptBundle;
    int32_t shownCount = 0;

    void OnTemplateLoaded(framework::LoadParam& asset) override;
    void Play(std::shared_ptr<SceneEntity> owner, EffectTarget target, float scale, float delay) override;
    void Stop() override;
    void ShowStacks();
    void MoveUnderLabel();
    void End();

protected:
    bool KeepsBundle() const override { return statusMode == 1; }

private:
    engine::Handle<engine::GameObject> CloneExtra() const;
};

}  // namespace scene
