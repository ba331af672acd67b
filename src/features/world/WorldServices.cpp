#include "features/world/WorldServices.h"

#include "engine/core/Service.h"
#include "features/windows/TouchBlocker.h"
#include "features/world/FlyToTargetEntity.h"
#include "features/world/TravelOffer.h"
#include "framework/mvc/Services.h"
#include "scene/services/ActionIndicator.h"

namespace features {

namespace {

// The touch blocker of the shared windows, shown while an entity flies, and
// the scene's flight target.
struct FlightHost final : IFlyToTargetHost {
    void ShowTouchBlocker() override { TouchBlocker::Instance()->Show(); }
    void CloseTouchBlocker() override { TouchBlocker::Close(); }
    std::optional<engine::Vector2> Target() override { return framework::SceneContext::FlightTarget; }
};

}  // namespace

void InstallWorldServices() {
    engine::Service<scene::ITravelOffer>::Install(&TheTravelOffer());
    static FlightHost flightHost;
    if (!engine::Service<IFlyToTargetHost>::Installed()) engine::Service<IFlyToTargetHost>::Install(&flightHost);
}

}  // namespace features
