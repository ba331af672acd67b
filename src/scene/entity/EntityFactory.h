// The scene entity of each class the entity registry makes, for the
// registry's hooks (IEntityRegistryHooks::Create) to hand on:
//
//   std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind) override {
//       return scene::EntityFactory::Create(kind);
//   }
#pragma once

#include <memory>

#include "ui/util/EntityRegistry.h"

namespace scene {

class EntityFactory {
public:
    // None for a class the scene does not make yet.
    static std::shared_ptr<ui::IRegistryEntity> Create(ui::EntityClass kind);
};

}  // namespace scene
