/*
 * Maps each entity class of the registry to a newly made scene object, returned through the
 * registry's interface. Create keeps no state and hands over an object without its record, so the
 * caller has to supply the data before loading it.
 */
#include "scene/entity/EntityFactory.h"

#include "scene/entity/ActorEntity.h"
#include "scene/entity/BasicSceneEntity.h"
#include "scene/entity/CompanionActors.h"
#include "scene/entity/ConfiguredSceneEntity.h"
#include "scene/entity/DropItemEntity.h"
#include "scene/entity/PlacedEntities.h"
#include "scene/player/PlayerEntity.h"

namespace scene {

// Uses make_shared throughout because entities such as DropItemEntity call shared_from_this, which
// fails on an object no shared_ptr owns.
std::shared_ptr<ui::IRegistryEntity> EntityFactory::Create(ui::EntityClass kind) {
    switch (kind) {
        case ui::EntityClass::Player:
            return std::make_shared<PlayerEntity>();
        case ui::EntityClass::Actor:
            return std::make_shared<ActorEntity>();
        case ui::EntityClass::ActorAlt:
            return std::make_shared<ActorEntityAlt>();
        case ui::EntityClass::PlacedActor:
            return std::make_shared<PlacedActorEntity>();
        case ui::EntityClass::PlacedModel:
            return std::make_shared<PlacedModelEntity>();
        case ui::EntityClass::Configured:
            return std::make_shared<ConfiguredSceneEntity>();
        case ui::EntityClass::Basic:
            return std::make_shared<BasicSceneEntity>();
        case ui::EntityClass::PlacedScenery:
            return std::make_shared<PlacedSceneryEntity>();
        case ui::EntityClass::PlacedMarker:
            return std::make_shared<PlacedMarkerEntity>();
        case ui::EntityClass::DropItem:
            return std::make_shared<DropItemEntity>();
        case ui::EntityClass::LinkedActorBase:
            return std::make_shared<CompanionActorEntity>();
        case ui::EntityClass::LinkedActor:
            return std::make_shared<LinkedActorEntity>();
        // The plain base class, with none of the behaviour the derived kinds add.
        case ui::EntityClass::Entity:
            return std::make_shared<SceneEntity>();
        default:
            // A class without a case yields null, so callers must check the result before using
            // it.
            return nullptr;
    }
}

}  // namespace scene
