// The adapters that connect the character, player-view, travel and HUD
// modules (77 to 85) to the features around them, installed by
// InstallModule77To85Services (part of InstallServices).
#pragma once

#include <cstdint>
#include <optional>

#include "features/module79/PlayerViewRequests.h"
#include "features/module82/Module82MapPanels.h"
#include "features/module83/Module83.h"

namespace features {

// The arrival after a teleport in the running game: the scene-backed steps,
// and before the placement the request hub's entity attachments cleared on
// its maps (28100-28740; elsewhere the periodic action stops) and the skill
// panel's slots made ready; a map change also moves the map view to the
// arrival point; the two overlay points show Module24's button and
// Module65's overlay.
class Module77To85Arrival : public Module83Arrival {
public:
    void BeforePlacement(int32_t mapId) override;
    void ChangeMap(int32_t mapId, int32_t x, int32_t y) override;
    void OnNearbyPoint(int32_t pointId, bool openGuide) override;
};

// Module82's map panels: Module69's counter set by its adjust step,
// Module01's stage list, and Module03's panel stopped before it goes.
// Module69 has no picking panels in this client: closing them does nothing.
class Module77To85MapPanelHooks : public IModule82MapPanelHooks {
public:
    std::optional<int32_t> AdjustModule69Counter() override;
    bool Module01Listed(int32_t mapId) override;
    void CleanUpModule03Panel(engine::GameObject* panel) override;
};

// What the player view hides while it is open: Module89's model stage; on
// close Module43's window goes back to its place when it is open.
class Module77To85PlayerViewDisplays : public IPlayerViewDisplays {
public:
    void SetOverlaysShown(bool shown) override;
    // The windows have no shared root object to move in this client.
    void SetRootZ(int32_t) override {}
};

}  // namespace features
