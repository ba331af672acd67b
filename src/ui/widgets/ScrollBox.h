// Turns an empty object into a vertically scrolling, clipped area: a clip
// object with a clipping panel that the player drags up and down, a thin
// scroll bar at the area's right edge and a drag collider that follows the
// size of the content. The parts are built when the engine starts the box;
// onBuilt then runs, and the caller puts its content under the clip object
// (the object of clipPanel) and places the bar.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/scene/Physics.h"
#include "uikit/UIPanelSpring.h"
#include "uikit/input/UIEventRelay.h"
#include "uikit/interact/UILegacyDragPanel.h"
#include "uikit/interact/UIProgressMeter.h"
#include "uikit/panel/UIRenderPanel.h"

namespace ui {

class ScrollBox : public engine::MonoBehaviour {
public:
    static constexpr const char* kScrollBarName = "BoxScrollBar";
    static constexpr const char* kClipName = "BoxClip";
    static constexpr int32_t kRefreshTicks = 30;
    static constexpr float kSpringStrength = 13.0f;

    uikit::UIObjectEventHandler onBuilt;
    engine::Handle<uikit::UIScrollBarMeter> scrollBar;
    engine::Handle<uikit::UIPanelSpring> spring;
    engine::Handle<uikit::UILegacyDragPanel> dragPanel;
    engine::Handle<uikit::UILegacyDragContents> dragContents;
    engine::Handle<uikit::UIRenderPanel> clipPanel;
    engine::Handle<engine::BoxCollider> dragCollider;
    int32_t width = 200;
    int32_t height = 300;
    int32_t depth = 1;
    bool colliderEnabled = false;
    bool scrollBarVisible = false;
    engine::Bounds lastBounds{engine::Vector3(1, 1, 1), engine::Vector3(1, 1, 1)};

    void SetSize(int32_t w, int32_t h);
    void SetScrollBarVisible(bool visible);
    void SetDepth(int32_t value);
    void SetPosition(float x, float y, float z);
    // Only once the box is built (from onBuilt on).
    void SetScrollBarPosition(float x, float y, float z);
    void Build();
    void OnDragFinished() {}
    void RefreshScrollBar();
    void ClampScroll();
    void FitDragCollider();

protected:
    void Start() override;
    void Update() override {
        ClampScroll();
        FitDragCollider();
    }
    void OnDestroy() override;
};

}  // namespace ui
