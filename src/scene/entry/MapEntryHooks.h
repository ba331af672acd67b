// What the scene state and the map entry ask of the features and of the
// scene's other parts. Each group is one interface in its engine::Service
// slot, installed by the part that owns it; every operation has the body of
// a client without that part (nothing exists, nothing happens), so a part
// overrides only what it has, and a missing service is skipped.
#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace scene {

// The main scene and the own character's entity (the main scene and the
// player's parts). Fallback: no scene overlay, nothing turns.
class IMapEntryScene {
public:
    static constexpr const char* kServiceName = "scene::IMapEntryScene";
    virtual ~IMapEntryScene() = default;
    // SceneOverlayPrefab.Close of its instance.
    virtual void CloseSceneOverlay() {}
    // The local player and its attached object turned to the angle.
    virtual void TurnLocalPlayer(int32_t) {}
    // PlacedSceneryEntity's gate-visible flag set.
    virtual void SetGateVisibleFlag() {}
};

// The guide: a GuideController started (map 60100), whether a
// GuideHostView exists, GuideSession.BeforeOpen.
class IMapEntryGuide {
public:
    static constexpr const char* kServiceName = "scene::IMapEntryGuide";
    virtual ~IMapEntryGuide() = default;
    virtual void StartGuideController() {}
    virtual bool GuideHostViewExists() const { return false; }
    virtual void BeforeOpen() {}
};

// Module82's interface: the current Module82Ui (hidden, map layout) and the
// Module82Ui held by Module82Refs (expanded flag cleared, tween started).
class IModule82Hooks {
public:
    static constexpr const char* kServiceName = "scene::IModule82Hooks";
    virtual ~IModule82Hooks() = default;
    virtual void SetHidden(bool) {}
    virtual void ApplyMapLayout(bool) {}
    virtual void CollapseRefsPanel() {}
};

// The overlays and panels the entry opens or closes: the Module67 overlay,
// the map overlay, the small-map overlay, the map 21201 overlay and the
// panel of OpenPanelHolder.
class IMapEntryOverlays {
public:
    static constexpr const char* kServiceName = "scene::IMapEntryOverlays";
    virtual ~IMapEntryOverlays() = default;
    // Module67Overlay.Open (made when absent) and Module67Overlay.Close.
    virtual void OpenModule67Overlay() {}
    virtual void CloseModule67Overlay() {}
    // MapOverlay: whether it is open; Open then Close.
    virtual bool MapOverlayOpen() const { return false; }
    virtual void CloseMapOverlay() {}
    // Under the UI root at (0, 0, 0).
    virtual void CreateSmallMapOverlay() {}
    virtual void CreateMap21201Overlay() {}
    // The current panel of OpenPanelHolder closed; false when there is none.
    virtual bool CloseOpenPanel() { return false; }
};

// The request hub: the gate, its two overlays and the pending scene views.
class IRequestHubHooks {
public:
    static constexpr const char* kServiceName = "scene::IRequestHubHooks";
    virtual ~IRequestHubHooks() = default;
    // Scene entity 50 and its named object shown or hidden, WalkToGate scheduled.
    virtual void ShowGate(bool) {}
    virtual bool HubOverlayExists() const { return false; }
    // Under the UI root at (0, 0, 0).
    virtual void CreateHubOverlay() {}
    virtual bool HubCornerOverlayExists() const { return false; }
    // Under the top-right screen anchor at (-160, -58, 0).
    virtual void CreateHubCornerOverlay() {}
    // AnimatedModelView and SceneInstanceView made and shown.
    virtual void ShowAnimatedModelView() {}
    virtual void ShowSceneInstanceView() {}
};

// The state of the feature modules the entry reads: Module46's return and
// second flags, Module01's id list and Module69's value for map 30201 (so
// far only Module46 answers; the others keep these defaults).
class IMapEntryFeatures {
public:
    static constexpr const char* kServiceName = "scene::IMapEntryFeatures";
    virtual ~IMapEntryFeatures() = default;
    virtual bool Module46ReturnFlag() const = 0;
    virtual void ClearModule46ReturnFlag() = 0;
    virtual bool Module46SecondFlag() const = 0;
    virtual void ClearModule46SecondFlag() = 0;
    virtual bool Module01ListContains(int32_t) const { return false; }
    virtual int32_t Module69Value(int32_t value) const { return value; }
};

// Module44's scripted state on map 40001: its walk target, whose x the
// walk-grid choice compares the own character's cell with and which the
// own character's event step compares its place with (ending the walk
// there); its approach flag, which loading the map's variant 2 clears; and
// the point the own character's leap lands on, which picks the map's asset
// variant. None installed: nothing on the map follows Module44.
class IModule44MapState {
public:
    static constexpr const char* kServiceName = "scene::IModule44MapState";
    virtual ~IModule44MapState() = default;
    virtual float WalkTargetX() const = 0;
    virtual engine::Vector2 WalkTarget() const = 0;
    virtual bool Walking() const = 0;
    virtual void EndWalk() = 0;
    virtual void ClearApproaching() = 0;
    virtual void OnPointReached(float x, float y) = 0;
};

// Module68's arena switch, run when the own character enters maps 30101 and
// 30102; none installed: nothing switches.
class IModule68MapUpdate {
public:
    static constexpr const char* kServiceName = "scene::IModule68MapUpdate";
    virtual ~IModule68MapUpdate() = default;
    virtual void Module68UpdateForMap() = 0;
};

}  // namespace scene
