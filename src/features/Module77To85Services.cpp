// The links of the player-view, travel and HUD modules to the features
// around them: the arrival after a teleport reaches the request hub's
// attachments, Module82's skill panel, the map view, Module24's and
// Module65's overlays; Module82's map panels reach Module69's counter,
// Module01's stage list and Module03's panel; the player view's hiding of
// Module89's model stage and Module43's window.
#include "features/Module77To85Services.h"

#include "engine/core/Service.h"
#include "features/module01/Module01Data.h"
#include "features/module03/Module03.h"
#include "features/module24/Module24.h"
#include "features/module43/Module43Windows.h"
#include "features/module65/Module65Window.h"
#include "features/module69/Module69Data.h"
#include "features/module79/PlayerViewRequests.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module83/Module83.h"
#include "features/module83/Module83Names.h"
#include "features/module89/Module89Window.h"
#include "features/requesthub/EntityAttachmentRegistry.h"
#include "scene/map/MapBounds.h"

namespace features {

namespace {

namespace n = names;

// The maps whose arrival clears the request hub's entity attachments; every
// other arrival stops the periodic action instead (the scene-backed base).
constexpr int32_t kAttachmentMapsFrom = 28100, kAttachmentMapsTo = 28740;

}  // namespace

void Module77To85Arrival::BeforePlacement(int32_t mapId) {
    if (mapId >= kAttachmentMapsFrom && mapId <= kAttachmentMapsTo)
        EntityAttachmentRegistry::Instance().Clear();
    else
        Module83Arrival::BeforePlacement(mapId);
    if (Module82Panel* panel = Module82Panel::current) panel->SetReadyAll(true);
}

void Module77To85Arrival::ChangeMap(int32_t mapId, int32_t x, int32_t y) {
    Module83Arrival::ChangeMap(mapId, x, y);
    scene::MapBounds::SetView(float(x), float(y));
}

void Module77To85Arrival::OnNearbyPoint(int32_t pointId, bool openGuide) {
    Module83Arrival::OnNearbyPoint(pointId, openGuide);
    if (pointId == n::kModule83OverlayPointA) {
        if (Module24Overlay* overlay = Module24Overlay::Instance()) overlay->Build();
    } else if (pointId == n::kModule83OverlayPointB) {
        if (Module65Overlay* overlay = Module65Overlay::Open()) overlay->SetTexts();
    }
}

std::optional<int32_t> Module77To85MapPanelHooks::AdjustModule69Counter() { return Module69Data::AdjustCounter(0); }

bool Module77To85MapPanelHooks::Module01Listed(int32_t mapId) { return Module01IdList::Contains(mapId); }

void Module77To85MapPanelHooks::CleanUpModule03Panel(engine::GameObject* panel) {
    if (!panel) return;
    // The panel's countdown listens on the main channel: it stops before
    // the panel goes.
    if (auto parts = panel->GetComponent<Module03PanelBase>()) parts->StopCountdown();
}

void Module77To85PlayerViewDisplays::SetOverlaysShown(bool shown) {
    if (Module89ModelStage::Current) Module89ModelStage::Current->SetVisible(shown);
    if (shown && Module43Window::isOpen) Module43Window::RestorePosition();
}

void InstallModule77To85Services() {
    static Module77To85Arrival arrival;
    static Module77To85MapPanelHooks mapPanels;
    static Module77To85PlayerViewDisplays playerView;
    if (!engine::Service<IModule83Arrival>::Installed()) engine::Service<IModule83Arrival>::Install(&arrival);
    if (!engine::Service<IModule82MapPanelHooks>::Installed())
        engine::Service<IModule82MapPanelHooks>::Install(&mapPanels);
    if (!engine::Service<IPlayerViewDisplays>::Installed()) engine::Service<IPlayerViewDisplays>::Install(&playerView);
}

}  // namespace features
