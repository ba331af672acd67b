// What Module83 installs: the arrival after a teleport in the running game:
// the scene-backed steps, and before the placement the request hub's
// entity attachments cleared on its maps (28100-28740; elsewhere the
// periodic action stops) and the skill panel's slots made ready; a map
// change also moves the map view to the arrival point; the two overlay
// points show Module24's button and Module65's overlay.
#include "engine/core/Service.h"
#include "features/module83/Module83.h"
#include "features/module83/Module83Names.h"
#include "scene/map/MapBounds.h"

namespace features {

namespace {

namespace n = names;

class GameArrival final : public Module83Arrival {
public:
    void BeforePlacement(int32_t mapId) override {
        // Elsewhere the scene-backed base stops the periodic action.
        if (mapId >= n::kModule83AttachmentMapsFrom && mapId <= n::kModule83AttachmentMapsTo) {
            if (auto* attachments = engine::Service<IArrivalAttachments>::Find()) attachments->ClearAttachments();
        } else {
            Module83Arrival::BeforePlacement(mapId);
        }
        if (auto* slots = engine::Service<IArrivalSkillSlots>::Find()) slots->MakeSlotsReady();
    }
    void ChangeMap(int32_t mapId, int32_t x, int32_t y) override { Module83Arrival::ChangeMap(mapId, x, y); }
    void SetMapBounds(int32_t x, int32_t y) override { scene::MapBounds::SetView(float(x), float(y)); }
    void OnNearbyPoint(int32_t pointId, bool openGuide) override {
        Module83Arrival::OnNearbyPoint(pointId, openGuide);
        if (pointId == n::kModule83OverlayPointA) {
            if (auto* overlay = engine::Service<IModule24ArrivalOverlay>::Find()) overlay->ShowOverlay();
        } else if (pointId == n::kModule83OverlayPointB) {
            if (auto* overlay = engine::Service<IModule65ArrivalOverlay>::Find()) overlay->ShowOverlay();
        }
    }
};

}  // namespace

void InstallModule83Services() {
    static GameArrival arrival;
    if (!engine::Service<IModule83Arrival>::Installed()) engine::Service<IModule83Arrival>::Install(&arrival);
}

}  // namespace features
