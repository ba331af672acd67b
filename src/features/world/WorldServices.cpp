#include "features/world/WorldServices.h"

#include "engine/core/Service.h"
#include "features/windows/TouchBlocker.h"
#include "features/world/FlyToTargetEntity.h"
#include "features/world/TravelOffer.h"
#include "scene/services/ActionIndicator.h"

namespace features {

namespace {

// The touch blocker of the shared windows, shown while an entity flies.
struct FlightHost final : IFlyToTargetHost {
    void ShowTouchBlocker() override { TouchBlocker::Instance()->Show(); }
    void CloseTouchBlocker() override { TouchBlocker::Close(); }
};

}  // namespace

void InstallWorldServices() {
    engine::Service<scene::ITravelOffer>::Install(&TheTravelOffer());
    static FlightHost flightHost;
    if (!engine::Service<IFlyToTargetHost>::Installed()) engine::Service<IFlyToTargetHost>::Install(&flightHost);
}

}  // namespace features
