// The adapters that connect the character, player-view, travel and HUD
// modules (77 to 85) to the features around them, installed by
// InstallModule77To85Services (part of InstallServices).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "features/guidance/FeatureIntroOverlay.h"
#include "features/module12/Module12Data.h"
#include "features/module78/Module78Data.h"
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

// The character module's neighbours: the feature jump's follow-up window
// after the first payload-less reply and the own entity's equipment
// effects. The client has no mode selector, so the mode reply is ignored.
class Module77To85CharacterHooks : public IModule78Hooks {
public:
    bool HasModeSelector() const override;
    void ResetModeSelector() override {}
    void ApplyMode(int32_t) override {}
    void ClearSelectedTarget() override {}
    void OpenAfterReply() override;
    void RefreshEquipEffects() override;
};

// What the player view hides while it is open: Module89's model stage; on
// close Module43's window goes back to its place when it is open.
class Module77To85PlayerViewDisplays : public IPlayerViewDisplays {
public:
    void SetOverlaysShown(bool shown) override;
    // The windows have no shared root object to move in this client.
    void SetRootZ(int32_t) override {}
};

// The introduction overlay flies into the function button of its feature
// on the main screen's feature menu (revealed when hidden).
class Module77To85IntroTargets : public IFeatureIntroTargets {
public:
    engine::GameObject* LocateButton(const std::string& featureKey) override;
};

// Module12's item offer shown in the entry detail panel: no title, the
// offer's caption, a close button, no countdown; the offer's close callback
// runs when the panel goes without its action.
class Module77To85OfferPanel : public IModule12Hooks {
public:
    void ShowOffer(const std::string& itemId, const std::string& caption, engine::Callback<void()> onAction,
                   engine::Callback<void()> onClosed) override;
};

// The name entry window for a feature jump's entry (its kind text and id),
// the entry list's window toggled away while it is open.
void OpenTextEntryWindow(const std::string& kind, int32_t id, const std::string& sourceWindow);

}  // namespace features
