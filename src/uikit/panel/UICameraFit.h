// Two behaviours that adjust the camera on their own object every frame:
// the orthographic fit shows one world unit per screen pixel of the
// camera's viewport (scaled by the object's world scale); the viewport
// camera draws into the screen rectangle spanned by two marker transforms as
// another camera sees them, with an orthographic size that follows the
// rectangle's height.
#pragma once

#include "engine/core/Component.h"
#include "engine/render/Camera.h"

namespace uikit {

class UIOrthoCameraFit : public engine::MonoBehaviour {
public:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::Camera> camera_;
};

class UIViewportCamera : public engine::MonoBehaviour {
public:
    // The engine's main camera when not set.
    engine::Handle<engine::Camera> sourceCamera;
    engine::Handle<engine::Transform> topLeft;
    engine::Handle<engine::Transform> bottomRight;
    float fullSize = 1.0f;

    void Start() override;
    // Without a source camera nothing is changed.
    void Update() override;

private:
    engine::Handle<engine::Camera> cachedCamera_;
};

}  // namespace uikit
