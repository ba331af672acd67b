// The tools that measure and move elements (UIMathUtil) and fit box
// colliders to them (UITools).
#include <algorithm>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Physics.h"
#include "uikit/UIElement.h"
#include "uikit/UIMathUtil.h"
#include "uikit/UITools.h"

namespace uikit {

using engine::Mathf;
using engine::Quaternion;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

// The same transform serves as frame and content, so the box comes out in t's own local space. A
// null t gives a zero box, because the callee tests content before it uses relativeTo.
engine::Bounds UIMathUtil::RelativeWidgetBounds(Transform* t, bool considerInactive) {
    return RelativeWidgetBoundsEx(t, t, considerInactive);
}

// Takes the world corners of each element at or below content into relativeTo's space and keeps
// their smallest and largest coordinates. Disabled elements count only with considerInactive. Once
// elements are found, relativeTo must not be null.
engine::Bounds UIMathUtil::RelativeWidgetBoundsEx(Transform* relativeTo, Transform* content, bool considerInactive) {
    if (content == nullptr) return engine::Bounds(Vector3(0, 0, 0), Vector3(0, 0, 0));
    std::vector<engine::Handle<UIElement>> elements = content->GetComponentsInChildren<UIElement>(considerInactive);
    if (elements.empty()) return engine::Bounds(Vector3(0, 0, 0), Vector3(0, 0, 0));
    const float big = std::numeric_limits<float>::max();
    // The limits start inverted, so the first corner replaces both.
    Vector3 mn(big, big, big), mx(-big, -big, -big);
    engine::Matrix4x4 m = relativeTo->worldToLocalMatrix();
    bool any = false;
    for (const engine::Handle<UIElement>& h : elements) {
        UIElement* w = h.get();
        if (w == nullptr || (!considerInactive && !w->enabled())) continue;
        any = true;
        const Vector3* c = w->GetWorldCorners();
        for (int i = 0; i < 4; ++i) {
            Vector3 v = m.MultiplyPoint3x4(c[i]);
            mn = Vector3::Min(mn, v);
            mx = Vector3::Max(mx, v);
        }
    }
    // With every element skipped the limits are still inverted, so a zero box is returned instead.
    if (!any) return engine::Bounds(Vector3(0, 0, 0), Vector3(0, 0, 0));
    engine::Bounds b(mn, Vector3(0, 0, 0));
    b.Encapsulate(mx);
    return b;
}

// Moves by whole units, rounding halves up: 2.5 becomes 3 and -2.5 becomes -2. The anchored sides'
// absolute offsets shift by the same integers as the position, otherwise the next anchor update
// would pull the rect back.
void UIMathUtil::MoveRect(UIAnchoredRect& rect, float x, float y) {
    int ix = Mathf::FloorToInt(x + 0.5f), iy = Mathf::FloorToInt(y + 0.5f);
    Transform* t = rect.GetCachedTransform();
    t->SetLocalPosition(t->localPosition() + Vector3(float(ix), float(iy), 0));
    int anchors = 0;
    if (rect.leftAnchor.target) {
        ++anchors;
        rect.leftAnchor.absolute += ix;
    }
    if (rect.rightAnchor.target) {
        ++anchors;
        rect.rightAnchor.absolute += ix;
    }
    if (rect.bottomAnchor.target) {
        ++anchors;
        rect.bottomAnchor.absolute += iy;
    }
    if (rect.topAnchor.target) {
        ++anchors;
        rect.topAnchor.absolute += iy;
    }
    if (anchors != 0) rect.UpdateAnchors();
}

void UIMathUtil::MoveElement(UIElement& element, float x, float y) { MoveRect(element, x, y); }

// Moves each edge by a signed delta along the element's own axes, then rewrites position, size and
// anchors so that they agree. A left of 10 narrows the element by 10, a right of 10 widens it by
// 10.
void UIMathUtil::AdjustElement(UIElement& w, float left, float bottom, float right, float top, int minWidth,
                               int minHeight, int maxWidth, int maxHeight) {
    Vector2 piv = w.GetPivotOffset();
    Transform* t = w.GetCachedTransform();
    Quaternion q = t->localRotation();
    int L = Mathf::FloorToInt(left + 0.5f), B = Mathf::FloorToInt(bottom + 0.5f);
    int R = Mathf::FloorToInt(right + 0.5f), T = Mathf::FloorToInt(top + 0.5f);
    // With a centred pivot and only one edge moving, the pivot travels half the delta, so the
    // delta is made even to keep that half whole. R = 5 becomes 4 and moves the pivot by 2; -3
    // becomes -4.
    if (piv.x == 0.5f && (L == 0 || R == 0)) {
        L &= -2;
        R &= -2;
    }
    if (piv.y == 0.5f && (B == 0 || T == 0)) {
        B &= -2;
        T &= -2;
    }
    auto rot = [&](int x, int y) { return q * Vector3(float(x), float(y), 0); };
    Vector3 TL = rot(L, T), TR = rot(R, T), BL = rot(L, B), BR = rot(R, B);
    Vector3 Lv = rot(L, 0), Rv = rot(R, 0), Tv = rot(0, T), Bv = rot(0, B);
    Vector3 offset;
    // The pivot point has to follow the edges it lies on: a corner takes both edge deltas in full,
    // a side takes its own edge plus the average of the two crossing ones, and the centre averages
    // both pairs.
    switch (w.pivot) {
        case UIElementPivot::TopLeft:
            offset = TL;
            break;
        case UIElementPivot::TopRight:
            offset = TR;
            break;
        case UIElementPivot::BottomLeft:
            offset = BL;
            break;
        case UIElementPivot::BottomRight:
            offset = BR;
            break;
        case UIElementPivot::Left:
            offset = Lv + (Tv + Bv) * 0.5f;
            break;
        case UIElementPivot::Right:
            offset = Rv + (Tv + Bv) * 0.5f;
            break;
        case UIElementPivot::Top:
            offset = Tv + (Lv + Rv) * 0.5f;
            break;
        case UIElementPivot::Bottom:
            offset = Bv + (Lv + Rv) * 0.5f;
            break;
        default:
            offset = (Lv + Rv + Tv + Bv) * 0.5f;
            break;
    }
    offset.z = 0;
    // The element's own minimum can raise the caller's, never lower it.
    minWidth = std::max(minWidth, w.GetMinWidth());
    minHeight = std::max(minHeight, w.GetMinHeight());
    // Moving the right edge out or the left edge out (negative L) both widen: width 100 with L =
    // -10 and R = 0 gives 110.
    int newWidth = engine::Sub32(engine::Add32(w.width, R), L);
    int newHeight = engine::Sub32(engine::Add32(w.height, T), B);
    Vector3 constraint;
    int lw = newWidth < minWidth ? minWidth : (newWidth > maxWidth ? maxWidth : newWidth);
    // When a limit changes the width, the pivot shift computed above is too large or too small by
    // a share of the difference. The correction keeps the edge that was not dragged in place. With
    // width 100, pivot x 0, L = 90 and a minimum of 20, the width goes from 10 to 20 and the shift
    // from 90 to 80, so the right edge stays at 100.
    if (lw != newWidth) {
        float d = float(lw - newWidth);
        if (L != 0)
            constraint.x -= Mathf::Lerp(d, 0.0f, piv.x);
        else
            constraint.x += Mathf::Lerp(0.0f, d, piv.x);
        newWidth = lw;
    }
    int lh = newHeight < minHeight ? minHeight : (newHeight > maxHeight ? maxHeight : newHeight);
    if (lh != newHeight) {
        float d = float(lh - newHeight);
        if (B != 0)
            constraint.y -= Mathf::Lerp(d, 0.0f, piv.y);
        else
            constraint.y += Mathf::Lerp(0.0f, d, piv.y);
        newHeight = lh;
    }
    // An even size puts both edges a whole number of units from a centred pivot; 101 drops to 100.
    if (piv.x == 0.5f) newWidth &= ~1;
    if (piv.y == 0.5f) newHeight &= ~1;
    // The constraint was worked out along unrotated axes, so it is rotated here; offset already
    // is.
    Vector3 pos = t->localPosition() + offset + q * constraint;
    t->SetLocalPosition(pos);
    w.SetDimensions(newWidth, newHeight);
    // Anchored sides are set again from the new edges, so that the anchors describe the adjusted
    // rect and not the old one. At position 50 with pivot x 0.5 and width 100, the left edge is 0
    // and the right 100.
    if (w.IsAnchored()) {
        Transform* p = t->parent();
        float x = pos.x - piv.x * float(newWidth), y = pos.y - piv.y * float(newHeight);
        if (w.leftAnchor.target) w.leftAnchor.SetHorizontal(p, x);
        if (w.rightAnchor.target) w.rightAnchor.SetHorizontal(p, x + float(newWidth));
        if (w.bottomAnchor.target) w.bottomAnchor.SetVertical(p, y);
        if (w.topAnchor.target) w.topAnchor.SetVertical(p, y + float(newHeight));
    }
}

engine::Bounds UIMathUtil::AbsoluteWidgetBounds(Transform* t) {
    if (t == nullptr) return engine::Bounds(Vector3(0, 0, 0), Vector3(0, 0, 0));
    std::vector<engine::Handle<UIElement>> elements = t->gameObject()->GetComponentsInChildren<UIElement>(false);
    // Without elements the box has no size and sits at the transform's position, not at the
    // origin.
    if (elements.empty()) return engine::Bounds(t->position(), Vector3(0, 0, 0));
    const float big = std::numeric_limits<float>::max();
    Vector3 mn(big, big, big), mx(-big, -big, -big);
    for (const engine::Handle<UIElement>& e : elements) {
        if (!e || !e->enabled()) continue;
        const Vector3* corners = e->GetWorldCorners();
        for (int i = 0; i < 4; ++i) {
            mn = Vector3::Min(mn, corners[i]);
            mx = Vector3::Max(mx, corners[i]);
        }
    }
    engine::Bounds b;
    b.SetMinMax(mn, mx);
    return b;
}

// The meaning of x and y depends on pivot: for Center they are the wanted width and height, for a
// side or corner they are the drag distance of that handle in the parent's axes.
void UIMathUtil::ResizeElement(UIElement& w, int pivot, float x, float y, int minWidth, int minHeight, int maxWidth,
                               int maxHeight) {
    if (pivot == UIElementPivot::Center) {
        int dx = Mathf::RoundToInt(x - float(w.width)), dy = Mathf::RoundToInt(y - float(w.height));
        // As unsigned values, negatives are huge, so this returns only when both differences are 0
        // or 1, too little to give each side a whole unit.
        if ((uint32_t(dx) | uint32_t(dy)) < 2u) return;
        // Each side takes half, rounded down: growing from 100 to 110 gives 5 per side, while a
        // difference of 5 gives 2 per side and adds 4.
        dx >>= 1;
        dy >>= 1;
        // A resize about the centre is bounded by the minimum size only.
        AdjustElement(w, float(-dx), float(-dy), float(dx), float(dy), minWidth, minHeight, 100000, 100000);
        return;
    }
    // Undoes the element's rotation, since AdjustElement expects deltas along the element's own
    // axes and rotates them back itself.
    Vector3 v = Quaternion::Inverse(w.GetCachedTransform()->localRotation()) * Vector3(x, y, 0);
    float l = 0, b = 0, r = 0, t = 0;
    switch (pivot) {
        case UIElementPivot::TopLeft:
            l = v.x;
            t = v.y;
            break;
        case UIElementPivot::Top:
            t = v.y;
            break;
        case UIElementPivot::TopRight:
            r = v.x;
            t = v.y;
            break;
        case UIElementPivot::Left:
            l = v.x;
            break;
        case UIElementPivot::Right:
            r = v.x;
            break;
        case UIElementPivot::BottomLeft:
            l = v.x;
            b = v.y;
            break;
        case UIElementPivot::Bottom:
            b = v.y;
            break;
        case UIElementPivot::BottomRight:
            r = v.x;
            b = v.y;
            break;
        default:
            // An unknown pivot value changes nothing.
            return;
    }
    AdjustElement(w, l, b, r, t, minWidth, minHeight, maxWidth, maxHeight);
}

// --- colliders ------------------------------------------------------------------

engine::Handle<engine::BoxCollider> UITools::AddBoxCollider(engine::GameObject* go, bool considerInactive) {
    if (go == nullptr) return {};
    engine::Handle<engine::Collider> col = go->GetComponent<engine::Collider>();
    engine::Handle<engine::BoxCollider> box = col.As<engine::BoxCollider>();
    // A collider of another kind is removed before the box is added. An existing box is kept with
    // its trigger and auto-resize settings and is only fitted again.
    if (!box) {
        if (col) {
            if (engine::Application::isPlaying())
                engine::Object::Destroy(col);
            else
                engine::Object::DestroyImmediate(col);
        }
        box = go->AddComponent<engine::BoxCollider>();
        box->SetTrigger(true);
        if (engine::Handle<UIElement> e = go->GetComponent<UIElement>()) e->autoResizeBoxCollider = true;
    }
    UpdateElementCollider(box.get(), considerInactive);
    return box;
}

// An element on the object sets the box from its drawn area; otherwise the box wraps the elements
// below, in the object's local space. Depth is zero either way.
void UITools::UpdateElementCollider(engine::BoxCollider* box, bool considerInactive) {
    if (box == nullptr) return;
    engine::GameObject* go = box->gameObject();
    Vector3 center, size;
    if (engine::Handle<UIElement> e = go->GetComponent<UIElement>()) {
        engine::Vector4 r = e->GetDrawingDimensions();
        // r holds left, bottom, right, top: (0, 0, 100, 50) gives centre (50, 25) and size 100 by
        // 50.
        center = Vector3((r.x + r.z) * 0.5f, (r.y + r.w) * 0.5f, 0);
        size = Vector3(r.z - r.x, r.w - r.y, 0);
    } else {
        engine::Bounds b = UIMathUtil::RelativeWidgetBounds(go->transform(), considerInactive);
        center = b.center;
        size = Vector3(b.size().x, b.size().y, 0);
    }
    box->SetCenter(center);
    box->SetSize(size);
}

// Refits an existing box only; unlike AddBoxCollider it never creates one.
void UITools::UpdateElementCollider(engine::GameObject* go, bool considerInactive) {
    if (go == nullptr) return;
    engine::Handle<engine::BoxCollider> box = go->GetComponent<engine::BoxCollider>();
    if (box) UpdateElementCollider(box.get(), considerInactive);
}

}  // namespace uikit
