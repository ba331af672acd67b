#include "scene/entity/NearestTargetAgent.h"

#include <stdexcept>

#include "engine/core/Service.h"
#include "ui/util/EntityRegistry.h"

namespace scene {

void NearestTargetAgent::Refresh() {
    entities.emplace();
    if (auto* scene = engine::Service<ui::IAutoPlayScene>::Get()) *entities = scene->Actors();
    OnRefreshed();
}

framework::EntityPtr NearestTargetAgent::FindNearest() const {
    auto* scene = engine::Service<ui::IAutoPlayScene>::Get();
    if (scene == nullptr || !scene->HasLocalPlayer()) throw std::logic_error("no own character to find a target for");
    if (!entities) throw std::logic_error("the nearest target is looked for before the first refresh");
    const engine::Vector2 p = scene->LocalPosition();
    const ui::AutoPlayActor* best = nullptr;
    float bestDistance = 999999.0f;
    for (const ui::AutoPlayActor& e : *entities) {
        if (!e.actionable || !e.reachable) continue;
        const float d = engine::Vector2::Distance(e.position, p);
        if (d < bestDistance) {
            best = &e;
            bestDistance = d;
        }
    }
    return best ? ui::EntityRegistry::Get(best->id) : nullptr;
}

}  // namespace scene
