/*
 * Update works in three stages: it takes an area from the first source that applies (the
 * container's element, panel or bounds, else the camera), turns it into a width and height
 * according to the style, and writes the result, less the padding, to the object. Awake caches the
 * sibling components that decide where the result goes, and Start finds the camera and root before
 * it makes the first pass. A run-once stretch disables itself after a completed pass, so a screen
 * resize reaches Update through ScreenSizeChanged.
 */
#include "uikit/panel/UIScreenStretch.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/render/Model.h"
#include "engine/scene/Transform.h"
#include "uikit/UIAtlasSprite.h"
#include "uikit/UIKitServices.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIRenderPanel.h"
#include "uikit/panel/UIScreenRoot.h"

namespace uikit {

using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

void UIScreenStretch::Awake() {
    animation_ = gameObject()->GetComponent<engine::Animation>();
    area = engine::Rect(0, 0, 0, 0);
    element_ = gameObject()->GetComponent<UIElement>();
    sprite_ = gameObject()->GetComponent<UIAtlasSprite>();
    panel_ = gameObject()->GetComponent<UIRenderPanel>();
    ScreenResized().Add(engine::Callback<void()>(this, &UIScreenStretch::ScreenSizeChanged));
    subscribed_ = true;
}

void UIScreenStretch::OnDestroy() {
    if (subscribed_) ScreenResized().Remove(engine::Callback<void()>(this, &UIScreenStretch::ScreenSizeChanged));
    subscribed_ = false;
}

void UIScreenStretch::ScreenSizeChanged() {
    // A stretch that isn't run-once is left to its regular Update; before Start has finished, the
    // root and camera may not be resolved yet.
    if (started && runOnlyOnce) Update();
}

void UIScreenStretch::Start() {
    // An explicit container wins; the legacy reference is moved over only when none is set, and is
    // then cleared.
    if (!container && legacyElementContainer) {
        container = legacyElementContainer->gameObject();
        legacyElementContainer = nullptr;
    }
    if (!uiCamera) uiCamera = UITools::FindCameraForLayer(gameObject()->layer());
    root_ = UITools::FindInParents<UIScreenRoot>(gameObject());
    Update();
    started = true;
}

void UIScreenStretch::Update() {
    // This and the other early returns skip the SetEnabled(false) at the end, so a run-once
    // stretch that is still enabled tries again on a later update.
    if (engine::Animation* a = animation_.get(); a != nullptr && a->isPlaying()) return;
    if (style == StretchStyle::None) return;
    engine::GameObject* c = container.get();
    engine::Handle<UIElement> ce = c != nullptr ? c->GetComponent<UIElement>() : nullptr;
    engine::Handle<UIRenderPanel> cp = c != nullptr ? c->GetComponent<UIRenderPanel>() : nullptr;
    engine::Transform* t = transform();
    float f = 1.0f;
    if (ce) {
        // Measured relative to this object's parent, so the size comes out in the same units as
        // this object's own width or scale.
        engine::Bounds b = ce->CalculateBounds(t->parent());
        area = engine::Rect(b.min().x, b.min().y, b.size().x, b.size().y);
    } else if (cp && cp->IsClipping()) {
        engine::Vector4 r = cp->GetFinalClipRegion();
        // The clip region holds its centre in x, y and its size in z, w, while Rect wants the
        // minimum corner: (0, 0, 200, 100) becomes a rect at (-100, -50) of 200 x 100.
        area = engine::Rect(r.x - r.z * 0.5f, r.y - r.w * 0.5f, r.z, r.w);
    } else if (cp) {
        // A panel that doesn't clip stands for the whole screen, centred on the origin. On a 1920
        // x 1080 screen with an active height of 720, s is 1/3 and the area spans -640..640 by
        // -360..360. Without a root, s stays 0.5 and the area is in pixels.
        float s = 0.5f;
        if (UIScreenRoot* root = root_.get())
            s = float(root->GetActiveHeight()) / float(engine::Screen::height()) * 0.5f;
        const float W = float(engine::Screen::width()), H = float(engine::Screen::height());
        area = engine::Rect::MinMaxRect(-W * s, -H * s, W * s, H * s);
    } else if (c != nullptr) {
        engine::Transform* parent = t->parent();
        engine::Bounds b = parent != nullptr ? UIMathUtil::RelativeWidgetBoundsEx(parent, c->transform(), false)
                                             : UIMathUtil::RelativeWidgetBounds(c->transform(), c->transform());
        area = engine::Rect(b.min().x, b.min().y, b.size().x, b.size().y);
    } else if (uiCamera) {
        area = uiCamera->pixelRect();
        // Only this branch changes f, because only the camera's rectangle is in pixels while a
        // root lays out in UI units.
        if (UIScreenRoot* root = root_.get()) f = root->GetPixelSizeAdjustment();
    } else {
        return;
    }
    float w = area.width, h = area.height;
    // Converts pixels to UI units by height: 1920 x 1080 with an active height of 720 gives k =
    // 2/3, so 1280 x 720. The public area keeps the pixel values.
    if (f != 1.0f && h > 1.0f) {
        const float k = float(root_ ? root_->GetActiveHeight() : 0) / h;
        w *= k;
        h *= k;
    }
    // Starts from the present size so that the axis a one-directional style doesn't touch keeps
    // its value.
    Vector3 cur = element_ ? Vector3(float(element_->width), float(element_->height), 0) : t->localScale();
    float x = cur.x, y = cur.y;
    switch (style) {
        case StretchStyle::Horizontal:
            x = w * relativeSize.x;
            break;
        case StretchStyle::Vertical:
            y = h * relativeSize.y;
            break;
        case StretchStyle::BasedOnHeight:
            x = h * relativeSize.x;
            y = h * relativeSize.y;
            break;
        case StretchStyle::FillKeepingRatio: {
            // Covers the area: the axis that would fall short is matched and the other overflows.
            // An initial size of 200 x 100 in a 100 x 100 area has i = 2 and a = 1, so the height
            // is matched and the result is 200 x 100.
            const float a = w / h, i = initialSize.x / initialSize.y;
            if (i >= a) {
                x = initialSize.x * (h / initialSize.y);
                y = h;
            } else {
                x = w;
                y = initialSize.y * (w / initialSize.x);
            }
            break;
        }
        case StretchStyle::FitInsideKeepingRatio: {
            // The opposite choice from the fill style: 200 x 100 in a 100 x 100 area matches the
            // width and gives 100 x 50, wholly inside.
            const float a = w / h, i = initialSize.x / initialSize.y;
            if (i > a) {
                x = w;
                y = initialSize.y * (w / initialSize.x);
            } else {
                x = initialSize.x * (h / initialSize.y);
                y = h;
            }
            break;
        }
        default:  // Both, and any value above the last style
            x = w * relativeSize.x;
            y = h * relativeSize.y;
            break;
    }
    Vector3 scale;
    // An atlas sprite is also an element, so it has to be tested first; otherwise its padding
    // would not be multiplied by the atlas pixel size.
    if (UIAtlasSprite* sp = sprite_.get()) {
        const float p = sp->GetAtlas() != nullptr ? sp->GetAtlas()->GetPixelSize() : 1.0f;
        if (style != StretchStyle::Vertical) sp->SetWidth(Mathf::RoundToInt(x - p * borderPadding.x));
        if (style != StretchStyle::Horizontal) sp->SetHeight(Mathf::RoundToInt(y - p * borderPadding.y));
        // The size now lives in the element's width and height, so the scale must be 1 or the
        // stretch would be applied twice.
        scale = Vector3(1, 1, 1);
    } else if (UIElement* e = element_.get()) {
        if (style != StretchStyle::Vertical) e->SetWidth(Mathf::RoundToInt(x - borderPadding.x));
        if (style != StretchStyle::Horizontal) e->SetHeight(Mathf::RoundToInt(y - borderPadding.y));
        scale = Vector3(1, 1, 1);
    } else if (UIRenderPanel* p = panel_.get()) {
        engine::Vector4 r = p->GetBaseClipRegion();
        // Only z and w, the size of the clip region, are replaced; its centre stays where it was.
        r.z = style == StretchStyle::Vertical ? r.z : x - borderPadding.x;
        r.w = style == StretchStyle::Horizontal ? r.w : y - borderPadding.y;
        p->SetBaseClipRegion(r);
        scale = Vector3(1, 1, 1);
    } else {
        if (style != StretchStyle::Vertical) x -= borderPadding.x;
        if (style != StretchStyle::Horizontal) y -= borderPadding.y;
        // With nothing else to size, the scale itself carries the width and height, and z is
        // preserved.
        scale = Vector3(x, y, cur.z);
    }
    if (t->localScale() != scale) t->SetLocalScale(scale);
    if (runOnlyOnce && engine::Application::isPlaying()) SetEnabled(false);
}

}  // namespace uikit
