// Components that move things with a drag: the drag mover moves a target
// transform with the pointer (cut with a drag plane fixed at the press),
// coasts on momentum and may keep the target inside its panel's window;
// the drag resizer resizes an element by one corner or edge; the draggable
// view pans a camera over a piece of UI, and the drag camera target
// forwards an object's input to the view above it.
//
// Springs on the moved transforms go through the kit's interaction service
// (its position spring), in the transform's local space.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/UIAnchoredRect.h"
#include "uikit/UIElement.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace engine {
class Camera;
}

namespace uikit {

class UIDragMover : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Transform> target;
    engine::Vector3 scrollMovement{0, 0, 0};
    bool keepInsidePanel = false;
    engine::Handle<UIAnchoredRect> contentRect;
    int dragResponse = ScrollDragResponse::MomentumSpringBack;
    float momentumGain = 35.0f;
    // Older stored wheel factor, converted into scrollMovement at enabling.
    float legacyWheelFactor = 0.0f;

    const engine::Vector3& GetDragScale() const { return dragScale_; }
    void SetDragScale(const engine::Vector3& s) { dragScale_ = s; }
    const engine::Vector3& GetMomentum() const { return momentum_; }
    bool IsPressed() const { return pressed_; }

    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);
    void OnScroll(float delta);

    void OnEnable() override;
    void OnDisable() override { dragStarted_ = false; }
    void LateUpdate() override;

private:
    void FindPanel();
    void UpdateBounds();
    void Move(const engine::Vector3& worldOffset);
    void CancelMovement();
    void CancelSpring();

    engine::Vector3 dragScale_{1, 1, 0};
    engine::Plane dragPlane_;
    engine::Vector3 targetPosition_;
    engine::Vector3 lastHitPosition_;
    engine::Handle<UIRenderPanel> panel_;
    engine::Vector3 momentum_;
    engine::Vector3 scroll_;
    engine::Bounds bounds_;
    int dragPointerId_ = 0;
    bool dragStarted_ = false;
    bool pressed_ = false;
};

class UIDragResizer : public engine::MonoBehaviour {
public:
    engine::Handle<UIElement> target;
    int pivot = 8;
    int minWidth = 100;
    int minHeight = 100;
    int maxWidth = 100000;
    int maxHeight = 100000;

    bool IsDragging() const { return dragging_; }

    void OnDragStart();
    void OnDrag(engine::Vector2 delta);
    void OnDragEnd() { dragging_ = false; }

private:
    engine::Plane dragPlane_;
    engine::Vector3 rayHitStart_;
    engine::Vector3 startLocalPosition_;
    int startWidth_ = 0;
    int startHeight_ = 0;
    bool dragging_ = false;
};

class UIDraggableView : public engine::MonoBehaviour {
public:
    engine::Handle<engine::Transform> rootForBounds;
    engine::Vector2 dragScale{1, 1};
    float wheelFactor = 0.0f;
    int dragResponse = ScrollDragResponse::MomentumSpringBack;
    bool easeDragStart = true;
    float momentumGain = 35.0f;

    const engine::Vector2& GetMomentum() const { return momentum_; }
    void SetMomentum(const engine::Vector2& m) { momentum_ = m; }
    bool IsPressed() const { return pressed_; }

    void Press(bool pressed);
    void Drag(engine::Vector2 delta);
    void Scroll(float delta);
    bool ConstrainToBounds(bool immediate);
    engine::Vector3 CalculateConstrainOffset();

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void StopSpring();

    engine::Handle<engine::Camera> cachedCamera_;
    bool pressed_ = false;
    engine::Vector2 momentum_;
    engine::Bounds bounds_;
    float scroll_ = 0.0f;
    engine::Handle<UIScreenRoot> screenRoot_;
    bool dragStarted_ = false;
};

class UIDragCameraTarget : public engine::MonoBehaviour {
public:
    engine::Handle<UIDraggableView> draggableView;

    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);
    void OnScroll(float delta);

    void Awake() override;
};

}  // namespace uikit
