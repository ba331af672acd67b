// Scene entities for the feature tests: an actor put into the entity
// registry at a map point, and the registry's entity factory making one
// class without models.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Value.h"
#include "framework/data/EntityData.h"
#include "scene/entity/ActorEntity.h"
#include "ui/util/EntityRegistry.h"

namespace features::test {

inline std::shared_ptr<scene::ActorEntity> AddActorAt(int64_t id, float x, float y) {
    auto actor = std::make_shared<scene::ActorEntity>();
    auto data = std::make_shared<scene::ActorData>();
    data->EntityId = id;
    actor->SetEntityData(data);
    actor->SetMapPosition(x, y);
    ui::EntityRegistry::Add(actor);
    return actor;
}

// Every entity the registry makes is an Entity (its model never loads).
template <class Entity>
struct ModellessEntities : ui::IEntityRegistryHooks {
    struct Made : Entity {
        void Load() override {}
    };
    std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass) override { return std::make_shared<Made>(); }
    bool IsHostile(const framework::EntityData&) override { return false; }
    void StopPeriodicActions() override {}
    void SetLocalTarget(const framework::EntityPtr&) override {}
    bool PickSuspended() override { return false; }
    void PlayEntityAnimation(const engine::Value&) override {}
};

}  // namespace features::test
