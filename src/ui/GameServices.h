// What the game-wide services of the game UI (game globals, loading overlay,
// auto travel) need of the scene and the features above them. Each need is
// a small interface held in its slot of engine::Service; the upper areas
// install their implementations in their InstallServices(). With one
// missing, the first call logs one line and the caller goes on as the
// comment beside the interface says. Tests install fakes with
// engine::ScopedService.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Service.h"
#include "framework/data/SceneMath.h"

namespace ui {

// The guide session's hooks: GuideSession.LoadSettings (each main-scene
// start), GuideSession.RunDeferredStep (after the loading overlay has faded
// out), and FeatureEntryList (Active, OnFeatureOpened) for a guided unlock
// waiting for a feature. Fallback: nothing is loaded or run, no list is
// active.
class IGuideHooks {
public:
    static constexpr const char* kServiceName = "ui::IGuideHooks";
    virtual ~IGuideHooks() = default;
    virtual void LoadSettings() = 0;
    virtual void RunDeferredStep() = 0;
    virtual bool FeatureEntryListActive() const = 0;
    virtual void OnFeatureOpened(const std::string& featureName) = 0;
};

// What the loading overlay asks of the scene: LocalPlayer.ClearTarget on
// the local player held by the scene, and Module46View.StartOnMap. Fallback:
// nothing happens.
class ILoadingSceneHooks {
public:
    static constexpr const char* kServiceName = "ui::ILoadingSceneHooks";
    virtual ~ILoadingSceneHooks() = default;
    virtual void ClearPlayerTarget() = 0;
    virtual void StartMapView() = 0;
};

// The walks auto travel starts: LocalPlayer.MoveTo of the local player held
// by the scene, with a move request or a map point and a move kind, and
// MainScene.MovePlayerTo (a walk to a chosen point, move kind 6). Each
// answers false when there is no local player or main scene. Fallback:
// nothing moves (false).
class ITravelMover {
public:
    static constexpr const char* kServiceName = "ui::ITravelMover";
    virtual ~ITravelMover() = default;
    virtual bool MoveTo(const framework::IndexPair& request, int32_t moveKind) = 0;
    virtual bool MoveToPoint(engine::Vector2 point, int32_t moveKind) = 0;
    virtual bool MovePlayerTo(float x, float y) = 0;
};

// Whether the scene services' modal message box is on screen. Fallback:
// none is.
class IMessageBoxState {
public:
    static constexpr const char* kServiceName = "ui::IMessageBoxState";
    virtual ~IMessageBoxState() = default;
    virtual bool MessageBoxShown() const = 0;
};

}  // namespace ui
