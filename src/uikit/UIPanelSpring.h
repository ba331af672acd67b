// Small components that move and fade things: the panel spring glides a
// panel's local position to a target while shifting its clip offset by the
// same amount (the clipped content scrolls, the clip window stays put); the
// alpha and colour animators copy a field onto the element (and, for alpha,
// the panel) on their object after each frame's animations.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace uikit {

class UIElement;
class UIRenderPanel;

class UIPanelSpring : public engine::MonoBehaviour {
public:
    using PanelSpringFinishedHandler = engine::Multicast<void()>;

    engine::Vector3 target;
    float strength = 10.0f;
    PanelSpringFinishedHandler onFinished;
    // Squared arrival distance; 0 means the next step computes it.
    float threshold = 0.0f;

    // The spring whose onFinished is running, else null.
    static UIPanelSpring* current();

    // The spring on `go` (added when missing), aimed at `position`, with
    // onFinished and the threshold cleared, enabled.
    static UIPanelSpring* Begin(engine::GameObject* go, const engine::Vector3& position, float strength);

    virtual void AdvanceTowardsPosition();

    void Start() override;
    void Update() override { AdvanceTowardsPosition(); }

private:
    engine::Handle<UIRenderPanel> panel_;
};

class UIAlphaAnimator : public engine::MonoBehaviour {
public:
    float alpha = 1.0f;
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Handle<UIElement> element_;
    engine::Handle<UIRenderPanel> panel_;
};

class UIColorAnimator : public engine::MonoBehaviour {
public:
    engine::Color color = engine::Color::white;
    void OnEnable() override;
    // Does nothing on an object without an element.
    void LateUpdate() override;

private:
    engine::Handle<UIElement> element_;
};

}  // namespace uikit
