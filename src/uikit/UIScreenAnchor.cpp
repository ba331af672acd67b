/*
 * Computes a point on a reference rectangle and moves the object there in world space. Start
 * resolves the container, screen root and camera and makes the first placement. Update works in
 * three steps: choose the rectangle, pick the side's point and add the offsets, then convert it to
 * world space by the route that fits the rectangle's source. With runOnlyOnce the component
 * disables itself in play mode, and later placements come through ScreenSizeChanged, which Awake
 * subscribes and OnDestroy removes.
 */
#include "uikit/UIScreenAnchor.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "uikit/UIElement.h"
#include "uikit/UIKitServices.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace uikit {

using engine::Mathf;
using engine::Vector3;

namespace {

engine::Rect FromBounds(const engine::Bounds& b) {
    Vector3 mn = b.min(), sz = b.size();
    return engine::Rect(mn.x, mn.y, sz.x, sz.y);
}
}  // namespace

void UIScreenAnchor::Awake() {
    cachedTransform = transform();
    cachedAnimation = GetComponent<engine::Animation>();
    ScreenResized().Add(engine::Callback<void()>(this, &UIScreenAnchor::ScreenSizeChanged));
    subscribed_ = true;
}

void UIScreenAnchor::OnDestroy() {
    if (subscribed_) ScreenResized().Remove(engine::Callback<void()>(this, &UIScreenAnchor::ScreenSizeChanged));
    subscribed_ = false;
}

void UIScreenAnchor::ScreenSizeChanged() {
    // A run-once anchor is disabled by now and gets no Update of its own, so it is called
    // directly; one that runs each frame picks up the new size itself.
    if (started && runOnlyOnce) Update();
}

void UIScreenAnchor::Start() {
    if (!container && legacyContainer) {
        container = legacyContainer->gameObject();
        legacyContainer = nullptr;
    }
    screenRoot = UITools::FindInParents<UIScreenRoot>(gameObject());
    if (!uiCamera) uiCamera = UITools::FindCameraForLayer(gameObject()->layer());
    Update();
    started = true;
}

void UIScreenAnchor::Update() {
    if (engine::Animation* a = cachedAnimation.get(); a != nullptr && a->enabled() && a->isPlaying()) return;
    engine::GameObject* c = container.get();
    engine::Handle<UIElement> element = c != nullptr ? c->GetComponent<UIElement>() : nullptr;
    engine::Handle<UIRenderPanel> panel = (c != nullptr && !element) ? c->GetComponent<UIRenderPanel>() : nullptr;
    bool cameraMode = false;
    if (element) {
        rect = FromBounds(element->CalculateBounds(c->transform()->parent()));
    } else if (panel && panel->clipping == PanelClipping::None) {
        float ratio = 0.5f;
        // The ratio is half the virtual units per screen pixel: a 1920x1080 screen with active
        // height 720 gives 1/3 and a rectangle from (-640, -360) to (640, 360).
        if (UIScreenRoot* root = screenRoot.get())
            ratio = float(root->GetActiveHeight()) / float(engine::Screen::height()) * 0.5f;
        float l = -float(engine::Screen::width()) * ratio, b = -float(engine::Screen::height()) * ratio;
        rect = engine::Rect::MinMaxRect(l, b, -l, -b);
    } else if (panel) {
        engine::Vector4 r = panel->GetFinalClipRegion();
        // The clip region holds centre and size: (10, 20, 200, 100) gives a lower corner of (-90,
        // -30).
        rect = engine::Rect(r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.z, r.w);
    } else if (c != nullptr) {
        engine::Transform* parent = c->transform()->parent();
        rect = FromBounds(parent != nullptr ? UIMathUtil::RelativeWidgetBoundsEx(parent, c->transform())
                                            : UIMathUtil::RelativeWidgetBounds(c->transform()));
    } else if (uiCamera) {
        cameraMode = true;
        rect = uiCamera->pixelRect();
    } else {
        // With nothing to measure against, the object stays put and the component stays enabled,
        // so the next frame tries again.
        return;
    }
    const float cx = (rect.xMin() + rect.xMax()) * 0.5f, cy = (rect.yMin() + rect.yMax()) * 0.5f;
    Vector3 v(cx, cy, 0);
    if (side != UIScreenAnchorSide::Center) {
        switch (side) {
            case UIScreenAnchorSide::BottomLeft:
            case UIScreenAnchorSide::Left:
            case UIScreenAnchorSide::TopLeft:
                v.x = rect.xMin();
                break;
            case UIScreenAnchorSide::TopRight:
            case UIScreenAnchorSide::Right:
            case UIScreenAnchorSide::BottomRight:
                v.x = rect.xMax();
                break;
            default:
                v.x = cx;
                break;
        }
        switch (side) {
            case UIScreenAnchorSide::BottomLeft:
            case UIScreenAnchorSide::BottomRight:
            case UIScreenAnchorSide::Bottom:
                v.y = rect.yMin();
                break;
            case UIScreenAnchorSide::TopLeft:
            case UIScreenAnchorSide::Top:
            case UIScreenAnchorSide::TopRight:
                v.y = rect.yMax();
                break;
            default:
                v.y = cy;
                break;
        }
    }
    // relativeOffset is a fraction of the rectangle's size: -0.1 with a width of 200 moves the
    // point 20 to the left.
    v.x += pixelOffset.x + relativeOffset.x * rect.width;
    v.y += pixelOffset.y + relativeOffset.y * rect.height;
    engine::Transform* t = cachedTransform ? cachedTransform.get() : transform();
    if (cameraMode) {
        engine::Camera* cam = uiCamera.get();
        if (cam->orthographic()) {
            v.x = Mathf::Round(v.x);
            v.y = Mathf::Round(v.y);
        }
        // ScreenToWorldPoint needs a depth; taking the object's own keeps its distance from the
        // camera.
        v.z = cam->WorldToScreenPoint(t->position()).z;
        v = cam->ScreenToWorldPoint(v);
    } else {
        v.x = Mathf::Round(v.x);
        v.y = Mathf::Round(v.y);
        // The rectangle is in the space of the panel or of the container's parent, and each needs
        // its own transform to reach world space; without a parent v is used as it stands.
        if (panel)
            v = panel->GetCachedTransform()->TransformPoint(v);
        else if (engine::Transform* parent = c->transform()->parent())
            v = parent->TransformPoint(v);
        // Only x and y are anchored here; the object keeps its world depth.
        v.z = t->position().z;
    }
    if (t->position() != v) t->SetPosition(v);
    // Outside play mode the component stays enabled and keeps following the rectangle.
    if (runOnlyOnce && engine::Application::isPlaying()) SetEnabled(false);
}

}  // namespace uikit
