// The scroll area: makes the content of a clipping panel scrollable. It sits
// on the panel's object; scrolling moves that object by an offset and
// shifts the panel's clip offset by the opposite amount, so the clip window
// stays on screen while the content slides through it. Input comes from the
// items inside (UIScrollDragForwarder); drags move the content along the
// allowed axes, leave momentum that brakes in real time, and the panel
// spring pulls the content back inside the window. Two optional meters act
// as scroll bars, in step with the content both ways.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "uikit/UIFastList.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {

class UIProgressMeter;
class UIRenderPanel;

struct ScrollMoveKind {
    static constexpr int Horizontal = 0, Vertical = 1, Both = 2, Custom = 3;
};
struct ScrollDragResponse {
    static constexpr int Plain = 0, Momentum = 1, MomentumSpringBack = 2;
};
struct ScrollBarVisibility {
    static constexpr int Always = 0, WhenScrollable = 1, WhileMoving = 2;
};

using ScrollAreaDragHandler = engine::Multicast<void()>;

class UIScrollArea : public engine::MonoBehaviour {
public:
    static constexpr int kNoTouch = -10;

    int moveKind = ScrollMoveKind::Horizontal;
    int dragResponse = ScrollDragResponse::MomentumSpringBack;
    bool keepInsidePanel = true;
    bool lockWhenContentFits = false;
    bool easeDragStart = true;
    bool elasticEdges = true;
    float wheelFactor = 0.25f;
    float momentumGain = 35.0f;
    engine::Handle<UIProgressMeter> horizontalBar;
    engine::Handle<UIProgressMeter> verticalBar;
    int barVisibility = ScrollBarVisibility::WhenScrollable;
    engine::Vector2 customAxes{1, 0};
    int restPivot = 0;
    ScrollAreaDragHandler dragEnded;
    // Older stored forms, converted once in Awake.
    engine::Vector3 legacyAxisScale{1, 0, 0};
    engine::Vector2 legacyResetOffset{0, 0};

    // The enabled areas.
    static UIFastList<UIScrollArea*>& activeAreas();

    UIRenderPanel* GetPanel() const { return panel_.get(); }
    bool IsDragInProgress() const { return isPressed_ && dragHasStarted_; }
    const engine::Vector3& GetMomentum() const { return momentum_; }
    void SetMomentum(const engine::Vector3& m);
    bool IsPressed() const { return isPressed_; }
    bool CanMove() const { return canMove_; }
    int GetDragTouchId() const { return dragTouchId_; }
    float GetWheelAccumulator() const { return wheelAccumulator_; }

    // Input forwarded from the items (or called by game code).
    void HandlePress(bool pressed);
    void HandleDrag();
    void HandleScroll(float delta);

    virtual engine::Bounds GetContentBounds();
    bool AllowsHorizontalMove() const;
    bool AllowsVerticalMove() const;
    virtual bool OverflowsHorizontally();
    virtual bool OverflowsVertically();
    virtual bool NeedsScrolling();
    bool ClampToPanel(bool instant) { return ClampToPanel(instant, true, true); }
    bool ClampToPanel(bool instant, bool horizontal, bool vertical);
    void StopSpring();
    virtual void SetScrollFraction(float x, float y, bool updateBars);
    void ResetToPivot();
    void OnClipRegionChanged();
    void OnScrollBarChanged();
    virtual void RefreshScrollBars(bool recalculate);
    void RefreshScrollBar(UIProgressMeter* bar, float contentMin, float contentMax, float contentSize, float viewSize,
                          bool inverted);
    virtual void MoveBy(const engine::Vector3& localOffset);
    void MoveByWorld(const engine::Vector3& worldOffset);

    // The once-a-frame step (momentum, wheel, bar fading).
    void FrameStep();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override { FrameStep(); }

private:
    void FadeBars(float dt);
    engine::Vector3 AxisVector(float s) const;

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

}  // namespace uikit
