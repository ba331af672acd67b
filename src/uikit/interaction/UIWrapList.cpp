/*
 * Start finds the panel and scroll area, sorts and spaces the children, then hooks WrapContent to
 * the panel's clip movement. From then on each move of the clip window shifts children that fell
 * too far behind to the other end and switches distant ones off. The child pointers are gathered
 * only when a sort runs, so children added later need another sort to take part.
 */
#include "uikit/interaction/UIWrapList.h"

#include "engine/core/GameObject.h"
#include "uikit/UITools.h"
#include "uikit/input/UICamera.h"
#include "uikit/interact/UIScrollArea.h"
#include "uikit/interaction/UIGridLayout.h"
#include "uikit/panel/UIRenderPanel.h"

namespace uikit {

using engine::Transform;
using engine::Vector3;

bool UIWrapList::CacheScrollArea() {
    panel_ = UITools::FindInParents<UIRenderPanel>(gameObject());
    // On failure scrollArea_ ends up empty although panel_ may be set, so callers test the scroll
    // area. Success also overwrites horizontal.
    scrollArea_ = panel_ ? panel_->gameObject()->GetComponent<UIScrollArea>() : engine::Handle<UIScrollArea>();
    if (!scrollArea_) return false;
    if (scrollArea_->moveKind == ScrollMoveKind::Horizontal) {
        horizontal = true;
        return true;
    }
    if (scrollArea_->moveKind == ScrollMoveKind::Vertical) {
        horizontal = false;
        return true;
    }
    scrollArea_ = {};
    return false;
}

void UIWrapList::Refill(int (*compare)(const Transform*, const Transform*)) {
    children_.clear();
    Transform* me = transform();
    for (int i = 0; i < me->childCount(); ++i) children_.push_back(me->GetChild(i));
    UIGridLayout::SortBy(children_, compare);
    ResetChildPositions();
}

void UIWrapList::SortByScrollMovement() {
    // The scroll area gives the direction, so the order is chosen only once
    // it has been found.
    if (!CacheScrollArea()) return;
    Refill(horizontal ? &UIGridLayout::SortHorizontal : &UIGridLayout::SortVertical);
}

void UIWrapList::SortAlphabetically() {
    if (!CacheScrollArea()) return;
    Refill(&UIGridLayout::SortByName);
}

void UIWrapList::ResetChildPositions() {
    for (size_t i = 0; i < children_.size(); ++i) {
        // Columns grow downwards: with itemSize 100 the children sit at 0, -100 and -200.
        float d = float(i) * float(itemSize);
        children_[i]->SetLocalPosition(horizontal ? Vector3(d, 0, 0) : Vector3(0, -d, 0));
    }
}

void UIWrapList::UpdateItem(Transform*, int) {}

void UIWrapList::OnMove(UIRenderPanel*) { WrapContent(); }

void UIWrapList::Start() {
    SortByScrollMovement();
    WrapContent();
    if (scrollArea_) {
        // The panel's clip-moved callback is this list's alone.
        panel_->clipMoved.Clear();
        // The callback holds a handle, so a clip move after the list is destroyed finds it empty
        // and does nothing.
        engine::Handle<UIWrapList> self(this);
        panel_->clipMoved.Add([self](UIRenderPanel* p) {
            if (self) self->OnMove(p);
        });
        // Endless content is never held inside the panel nor pulled back.
        scrollArea_->keepInsidePanel = false;
        if (scrollArea_->dragResponse == ScrollDragResponse::MomentumSpringBack)
            scrollArea_->dragResponse = ScrollDragResponse::Momentum;
    }
}

void UIWrapList::WrapContent() {
    if (!panel_ || !scrollArea_ || children_.empty()) return;
    // Half the row's length. Five children of 100 give 250, so a child 260 before the centre moves
    // by 500 and ends 240 after it.
    float extents = float(itemSize) * float(children_.size()) * 0.5f;
    const Vector3* world = panel_->GetWorldCorners();
    Transform* me = transform();
    Vector3 corners[4];
    for (int i = 0; i < 4; ++i) corners[i] = me->InverseTransformPoint(world[i]);
    Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    int axis = horizontal ? 0 : 1;
    // The culling window is one item wider than the view on both sides, so a child is active
    // before it scrolls in.
    float lo = corners[0][axis] - float(itemSize);
    float hi = corners[2][axis] + float(itemSize);
    float clip = horizontal ? panel_->GetClipOffset().x : panel_->GetClipOffset().y;
    float own = me->localPosition()[axis];
    for (size_t i = 0; i < children_.size(); ++i) {
        Transform* t = children_[i];
        if (t == nullptr) continue;
        Vector3 p = t->localPosition();
        float d = p[axis] - centre[axis];
        if (d < -extents || d > extents) {
            p[axis] += d < -extents ? extents * 2.0f : -extents * 2.0f;
            t->SetLocalPosition(p);
            d = p[axis] - centre[axis];
            UpdateItem(t, int(i));
        }
        if (cullContent) {
            // For an unscaled list directly under a panel whose base region is centred on zero,
            // the centre equals clip minus own, so this restores the child's local position, which
            // lo and hi are measured in.
            d += clip - own;
            // A pressed child keeps its active state until a later pass finds it released.
            if (!UICamera::IsPressed(t->gameObject())) UITools::SetActive(t->gameObject(), d > lo && d < hi, false);
        }
    }
}

}  // namespace uikit
