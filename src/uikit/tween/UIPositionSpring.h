// Pulls its object toward a target point, covering a fixed share of the
// remaining distance per millisecond, and stops by itself once close enough
// (snapping to the target, calling its finish handler, disabling itself).
//
//   UIPositionSpring::Begin(cell, Vector3(0, -120, 0), 15)->onFinished = ...;
//
// UIPositionSpringSteering is what the panels below the interaction layer
// reach through IUIInteraction (BeginPositionSpring / StopPositionSpring).
// Main thread only.
#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/interact/UIScrollArea.h"

namespace uikit {

class UIPositionSpring : public engine::MonoBehaviour {
public:
    using PositionSpringFinishedHandler = engine::Callback<void()>;

    engine::Vector3 target;
    float strength = 10.0f;
    bool worldSpace = false;
    bool useRealTime = false;
    // Keep the bars of the scroll area above (found at start) in step while
    // moving.
    bool updateScrollView = false;
    PositionSpringFinishedHandler onFinished;
    engine::Handle<engine::GameObject> legacyReceiver;
    std::string legacyMessage;
    // Squared arrival distance; 0 means the next step computes it.
    float threshold = 0.0f;

    // The spring whose arrival is being announced, else null.
    static UIPositionSpring* current();

    // The object's spring (added when it has none) aimed at `position` with
    // `strength`; the finish handler is cleared; a disabled spring gets a
    // fresh threshold and is enabled. Null object: null.
    static UIPositionSpring* Begin(engine::GameObject* go, const engine::Vector3& position, float strength);

    void Finish();
    void Start() override;
    void Update() override;

private:
    engine::Handle<UIScrollArea> scrollArea_;
};

// Begins and stops springs for the layers below (IUIInteraction's spring
// half): local position, real time, not world space.
class UIPositionSpringSteering {
public:
    void BeginPositionSpring(engine::Transform& target, const engine::Vector3& localPosition, float strength);
    // World space, real time.
    void BeginWorldPositionSpring(engine::Transform& target, const engine::Vector3& worldPosition, float strength);
    void StopPositionSpring(engine::Transform& target);
};

}  // namespace uikit
