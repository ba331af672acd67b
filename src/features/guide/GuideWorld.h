// What the guide asks of the subsystems around it that it does not own: the
// request hub, the Module82 screen and panel, the entry detail panel, the
// route state, the hint host, the camera rig, the quest registry, the map
// assets, the main HUD, and the step classes of other sequences. Each call
// has the behaviour of a game without that subsystem: a log line, or the
// notification the subsystem would take, and steps that are not built here
// hand control back at once. The game installs its own once those exist;
// tests install fakes. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "features/guidance/GuideRecords.h"
#include "features/guidance/GuideWindowRequest.h"
#include "features/guide/GuideNames.h"

namespace features {

class IGuideWorld {
public:
    static constexpr const char* kServiceName = "features::IGuideWorld";
    using Callback = std::function<void()>;
    virtual ~IGuideWorld() = default;

    // The request hub reports the stage to the server (Msg0325): the
    // hub's notification with the boxed stage.
    virtual void ReportGuideStage(int32_t stage);
    // Module82's panel: the slot highlight (the callback when given runs
    // after the player's tap) and the removal of its marker; its screen's
    // switch; the anchor of the skip button (none: not set up).
    virtual void HighlightSlot(int32_t slot, Callback callback);
    virtual void ClearPanelGuide();
    virtual void SetModule82Hidden(bool hidden);
    virtual std::optional<engine::Vector3> SkipAnchor();
    // The main HUD object on or off; the HUD overlay panel (the model
    // scenes hide it) on or off; the action indicator's state.
    virtual void SetMainHudActive(bool active);
    virtual void SetHudOverlayActive(bool active);
    virtual void SetIndicatorState(int32_t state, bool flag);
    // The entry detail panel; the callback runs when it is done.
    virtual void ShowDetailPanel(const std::string& text, const std::string& key, const std::string& second,
                                 Callback callback);
    // The route of the shared route state is advanced (RouteState.Advance);
    // `onEnd` runs once when the guided route stage ends (at once when the
    // route is in its end mode).
    virtual void AdvanceRoute(Callback onEnd);
    // The guide session's step after the menu marker's tap
    // (GuideSession.ContinueFromMenu; fallback: the main screen's normal
    // mode).
    virtual void ContinueFromMenu();
    // Module82's tab panel: its rest position (none: no panel) and its
    // placement.
    virtual std::optional<engine::Vector2> Module82RestPosition();
    virtual void PlaceModule82Panel(int32_t z, int32_t x, int32_t y);
    // The periodic action service's enabled switch.
    virtual void SetPeriodicEnabled(bool enabled);
    // The hint host's hint.
    virtual void ShowHint();
    virtual void HideHint();
    // The camera rig's local position, and its shake.
    virtual void PlaceCameraRig(const engine::Vector3& position);
    virtual void ShakeCamera(int32_t amount, float seconds);
    // The quest registry's entry state of the quest; none when not listed.
    virtual std::optional<int32_t> QuestState(int32_t questId);
    // SceneState.LoadMapAssets.
    virtual void LoadMapAssets(int32_t mapId, int32_t index);
    // The periodic action service stops; the timed action bar ends; the
    // periodic action service's running and enabled flags.
    virtual void StopPeriodicActions();
    virtual void EndActionBar();
    virtual void HoldPeriodicActions();
    // The main scene's periodic listener that the quest-state wait pauses.
    virtual void SetMainScenePeriodic(bool on);
    // The pick-up request of a drop.
    virtual void PickUp(int64_t dropId);
    // The guide marker on the Module82 HUD's menu button (region kind 1,
    // the value the marker's delay); the callback runs after the tap.
    virtual void MarkMenuButton(float value, Callback callback);
    // Module82's hint parent (fallback: the UI root).
    virtual engine::GameObject* HintParent();
    // The shared overlay panel: open, and its closing.
    virtual bool SharedOverlayOpen();
    virtual void CloseSharedOverlay();
    // Module25's switch.
    virtual void SetModule25Enabled(bool enabled);

    // The installed service, else the fallback.
    static IGuideWorld& Get();
};

}  // namespace features
