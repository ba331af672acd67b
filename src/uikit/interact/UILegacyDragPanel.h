// The older scroll component kept beside the scroll area: it drags the
// content of a clipping panel with momentum, spring-back and scroll bars,
// but moves per axis by a scale vector, shifts the window by moving the
// panel's clip range, always has elastic edges, and tells when a drag
// begins. The drag contents component forwards its items' input to it.
//
// It measures against the panel's final clip region (the clip range plus
// the clip offset that a panel spring shifts), so that bars, overflow tests
// and scroll fractions stay right after a spring-back.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/text/UILocalizedText.h"

namespace uikit {

using DragPanelFinishedHandler = engine::Multicast<void()>;
using DragPanelNotifyHandler = engine::Multicast<void()>;

class UILegacyDragPanel : public UIRealTimeBehaviour {
public:
    static constexpr int kNoTouch = -10;

    bool keepInsidePanel = true;
    bool lockWhenContentFits = false;
    int dragResponse = ScrollDragResponse::MomentumSpringBack;
    bool easeDragStart = true;
    engine::Vector3 axisScale{1, 1, 1};
    float wheelFactor = 0.0f;
    float momentumGain = 35.0f;
    // Rest position as fractions: x 0 the left edge, y 0 the top edge.
    engine::Vector2 resetOffset{0, 0};
    bool resetPending = false;
    engine::Handle<UIScrollBarMeter> horizontalBar;
    engine::Handle<UIScrollBarMeter> verticalBar;
    int barVisibility = ScrollBarVisibility::WhenScrollable;
    DragPanelFinishedHandler dragFinished;
    DragPanelNotifyHandler dragBegan;

    UIRenderPanel* GetPanel() const { return panel_.get(); }
    engine::Bounds GetContentBounds();
    bool OverflowsHorizontally();
    bool OverflowsVertically();
    bool NeedsScrolling();
    const engine::Vector3& GetMomentum() const { return momentum_; }
    void SetMomentum(const engine::Vector3& m);
    bool ClampToPanel(bool instant);
    void StopSpring();
    void RefreshScrollBars(bool recalculate);
    void SetScrollFraction(float x, float y, bool updateBars);
    void ResetToOffset();
    void OnHorizontalBarChanged() { OnBarChanged(); }
    void OnVerticalBarChanged() { OnBarChanged(); }
    void MoveBy(const engine::Vector3& localOffset);
    void MoveByWorld(const engine::Vector3& worldOffset);
    void HandlePress(bool pressed);
    void HandleDrag();
    void HandleScroll(float delta);
    void FrameStep();

    bool IsPressed() const { return isPressed_; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override { FrameStep(); }

private:
    void OnBarChanged();
    // The window the content is measured against.
    engine::Vector4 Window();
    // Places the window's centre at (x, y), keeping its size.
    void SetWindowCenter(float x, float y);

    engine::Handle<UIRenderPanel> panel_;
    engine::Plane dragPlane_;
    engine::Vector3 lastDragPoint_;
    bool isPressed_ = false;
    engine::Vector3 momentum_;
    float wheelAccumulator_ = 0.0f;
    engine::Bounds contentBounds_;
    bool boundsValid_ = false;
    bool canMove_ = false;
    bool ignoreBarEvents_ = false;
    int dragTouchId_ = kNoTouch;
    engine::Vector2 dragStartShift_;
    bool dragHasStarted_ = false;
};

class UILegacyDragContents : public engine::MonoBehaviour {
public:
    engine::Handle<UILegacyDragPanel> dragPanel;
    // Older stored reference to the panel component.
    engine::Handle<UIRenderPanel> legacyPanel;

    void OnPress(bool pressed);
    void OnDrag(engine::Vector2 delta);
    void OnScroll(float delta);

    void Awake() override;
    void Start() override;
};

}  // namespace uikit
