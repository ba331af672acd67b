// The part of a scene entity that the scene's effects and the map use: its
// root object (at local (x, 0, y) of its map position), its model, its map
// position and facing, the effect attached to it and its detach callback.
// The entity kinds build on it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/mvc/Services.h"

namespace scene {

class SceneEffect;
class StatusEffect;

// A status active on an entity: its owner, its kind (the effect key is the
// kind's decimal text) and its stack count.
struct StatusRecord {
    int64_t ownerId = 0;
    int32_t kind = 0;
    int32_t stackCount = 0;
};

class SceneEntity : public std::enable_shared_from_this<SceneEntity> {
public:
    virtual ~SceneEntity() = default;

    engine::Handle<engine::GameObject> rootObject;
    engine::Handle<engine::GameObject> modelObject;
    engine::Vector2 position;
    // Invoked by the entity code to take an attached effect out of its hierarchy.
    framework::GameDelegate detachCallback;
    // The effect currently attached to it, and its stack status effect
    // (effects live as long as the effect registry).
    SceneEffect* currentEffect = nullptr;
    StatusEffect* stackEffect = nullptr;
    std::vector<StatusRecord> statusList;

    // The facing angle in degrees.
    virtual int32_t GetDirection() const { return direction_; }
    virtual void SetDirection(int32_t angle) { direction_ = angle; }
    // An actor (a moving character), which hit effects can strike.
    virtual bool IsActor() const { return false; }
    // Records the shade flag (a shade cell) and re-colours the model.
    virtual void SetShadeFlag(bool flag) { shaded = flag; }
    bool shaded = false;
    // The model's animator state (SetAnimState(state, layer value, flag)).
    virtual void SetAnimState(int32_t, int32_t, bool) {}
    // The name label's object, when the entity has one.
    virtual engine::Handle<engine::GameObject> GetNameLabel() const { return nullptr; }

private:
    int32_t direction_ = 0;
};

}  // namespace scene
