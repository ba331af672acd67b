// The links of the character, player-view, travel and HUD modules to the
// features around them: the arrival after a teleport reaches the request
// hub's attachments, Module82's skill panel, the map view, Module24's and
// Module65's overlays; Module82's map panels reach Module69's counter,
// Module01's stage list and Module03's panel; the character module's
// follow-up window and equipment effects; the player view's hiding of
// Module89's model stage and Module43's window; and the name entry window
// the feature jump opens.
#include "features/Module77To85Services.h"

#include <string>

#include "engine/core/Service.h"
#include "features/Services.h"
#include "features/itempanel/EntryDetailPanel.h"
#include "features/items/FeatureJumpDispatcher.h"
#include "features/module01/Module01Data.h"
#include "features/module03/Module03.h"
#include "features/module24/Module24.h"
#include "features/module43/Module43Windows.h"
#include "features/module65/Module65Window.h"
#include "features/module69/Module69Data.h"
#include "features/module78/Module78Data.h"
#include "features/module79/PlayerViewRequests.h"
#include "features/module82/Module82Controller.h"
#include "features/module82/Module82Hud.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module82/Module82Windows.h"
#include "features/module83/Module83.h"
#include "features/module83/Module83Names.h"
#include "features/module89/Module89Window.h"
#include "features/requesthub/EntityAttachmentRegistry.h"
#include "scene/entity/LocalPlayer.h"
#include "scene/map/MapBounds.h"
#include "ui/widgets/IconCell.h"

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

bool Module77To85CharacterHooks::HasModeSelector() const { return false; }

void Module77To85CharacterHooks::OpenAfterReply() { FeatureJumpDispatcher::Instance().OpenPagedWindow(); }

void Module77To85CharacterHooks::RefreshEquipEffects() {
    if (scene::LocalPlayer* player = scene::LocalPlayer::Instance()) player->LoadHeldItemEffects();
}

void Module77To85PlayerViewDisplays::SetOverlaysShown(bool shown) {
    if (Module89ModelStage::Current) Module89ModelStage::Current->SetVisible(shown);
    if (shown && Module43Window::isOpen) Module43Window::RestorePosition();
}

void OpenTextEntryWindow(const std::string& kind, int32_t id, const std::string& sourceWindow) {
    TextEntryWindow* window = TextEntryWindow::Instance();
    if (!window) return;
    TextEntryRequest request;
    request.kind = kind;
    request.id = id;
    request.sourceWindow = sourceWindow;
    window->SetEntry(request);
    window->Show();
}

engine::GameObject* Module77To85IntroTargets::LocateButton(const std::string& featureKey) {
    Module82Controller* controller = Module82Controller::Current();
    Module82FeatureMenu* menu = controller ? controller->GetPrimary() : nullptr;
    if (!menu) return nullptr;
    ui::IconCell* cell = menu->LocateButton(featureKey);
    return cell ? cell->gameObject() : nullptr;
}

void Module77To85OfferPanel::ShowOffer(const std::string& itemId, const std::string& caption,
                                       engine::Callback<void()> onAction, engine::Callback<void()> onClosed) {
    EntryDetailPanel* panel = EntryDetailPanel::CreateInstance();
    if (!panel) {
        IModule12Hooks::ShowOffer(itemId, caption, onAction, onClosed);
        if (onClosed) onClosed();
        return;
    }
    panel->onDismissed = [onClosed] {
        if (onClosed) onClosed();
    };
    panel->Show(
        "", itemId, caption,
        [onAction] {
            if (onAction) onAction();
        },
        true, false, false);
}

void InstallModule77To85Services() {
    static Module77To85Arrival arrival;
    static Module77To85MapPanelHooks mapPanels;
    static Module77To85CharacterHooks character;
    static Module77To85PlayerViewDisplays playerView;
    if (!engine::Service<IModule83Arrival>::Installed()) engine::Service<IModule83Arrival>::Install(&arrival);
    if (!engine::Service<IModule82MapPanelHooks>::Installed())
        engine::Service<IModule82MapPanelHooks>::Install(&mapPanels);
    if (!engine::Service<IModule78Hooks>::Installed()) engine::Service<IModule78Hooks>::Install(&character);
    if (!engine::Service<IPlayerViewDisplays>::Installed()) engine::Service<IPlayerViewDisplays>::Install(&playerView);
    static Module77To85IntroTargets introTargets;
    static Module77To85OfferPanel offerPanel;
    if (!engine::Service<IFeatureIntroTargets>::Installed())
        engine::Service<IFeatureIntroTargets>::Install(&introTargets);
    if (!engine::Service<IModule12Hooks>::Installed()) engine::Service<IModule12Hooks>::Install(&offerPanel);
}

}  // namespace features
