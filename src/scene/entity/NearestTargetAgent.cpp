/*
 * Scans the registry's live entities in one pass for the closest reachable target, and throws
 * rather than returning none when a search cannot start.
 */
#include "scene/entity/NearestTargetAgent.h"

#include <stdexcept>

#include "engine/core/Service.h"
#include "scene/entity/ActorEntity.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/main/MainSceneHost.h"
#include "ui/util/EntityRegistry.h"

namespace scene {

void NearestTargetAgent::Refresh() {
    entityIndex = &ui::EntityRegistry::Table();
    entities = &ui::EntityRegistry::All();
    OnRefreshed();
}

framework::EntityPtr NearestTargetAgent::FindNearest() const {
    const LocalPlayer* own = LocalPlayer::Instance();
    if (!own) throw std::logic_error("no own character to find a target for");
    if (!entities) throw std::logic_error("the nearest target is looked for before the first refresh");
    const engine::Vector2 p = own->GetPosition();
    auto* navigator = engine::Service<ITargetingHost>::Get();
    framework::EntityPtr best;
    float bestDistance = 999999.0f;
    for (const auto& [key, entry] : *entities) {
        const auto* actor = dynamic_cast<const ActorEntity*>(entry.get());
        if (!actor || !actor->IsTargetable()) continue;
        // The route is asked before distances are compared, so Navigate runs for farther actors
        // too; without a registered navigator nothing qualifies and the result is null.
        if (!navigator || !navigator->Navigate(*actor)) continue;
        const float d = engine::Vector2::Distance(actor->GetPosition(), p);
        // The limit starts at 999999, so an actor at that distance or beyond is not chosen even if
        // reachable.
        if (d < bestDistance) {
            best = entry;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace scene
