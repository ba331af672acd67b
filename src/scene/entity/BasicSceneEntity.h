// The plain scene entity that feature modules derive their own map objects
// from: a model the own character can walk to and interact with, without
// per-frame work (it leaves the scene channel at once; a kind that needs
// ticks subscribes again).
#pragma once

#include "engine/core/Value.h"
#include "framework/data/EntityData.h"
#include "scene/entity/SceneEntity.h"

namespace scene {

class BasicEntityData : public framework::EntityData {
public:
    // What the creating feature tells its entities apart by.
    engine::Value Tag;
};

class BasicSceneEntity : public SceneEntity {
public:
    BasicSceneEntity() { Unsubscribe(); }
    bool TicksOnChannel() const override { return false; }

    BasicEntityData* GetBasicData() const { return dynamic_cast<BasicEntityData*>(data.get()); }
    // What the own character does on arriving (nothing here).
    virtual void Interact() {}
};

}  // namespace scene
