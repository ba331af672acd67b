/*
 * Ties a rect's edges to other objects and decides when those ties are evaluated again.
 * ResetAnchors resolves each target to a rect or a camera; Update then lets the targets' rects
 * update first and calls OnAnchor, which derived classes supply. Rects also form a tree: OnInit
 * and ParentHasChanged enter a rect in its parent's children list, OnDisable takes it out, and
 * Invalidate walks that list downwards. Parent, screen root and anchor camera are looked up on
 * first use and kept behind flags, so a move or a new target needs the matching flag cleared.
 */
#include "uikit/UIAnchoredRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "uikit/UITools.h"
#include "uikit/panel/UIScreenRoot.h"

namespace uikit {

using engine::Mathf;
using engine::Transform;
using engine::Vector3;

namespace {

Vector3 g_sides[4];

// Halves go up, not to the even number: 2.5 gives 3 and -2.5 gives -2.
int FloorHalf(float v) { return Mathf::FloorToInt(v + 0.5f); }

}  // namespace

// --- UIAnchorPoint ------------------------------------------------------------

void UIAnchorPoint::Set(float relativeFactor, float absoluteOffset) {
    relative = relativeFactor;
    absolute = FloorHalf(absoluteOffset);
}

void UIAnchorPoint::SetToNearest(float r0, float r1, float r2, float a0, float a1, float a2) {
    float f0 = std::fabs(a0), f1 = std::fabs(a1), f2 = std::fabs(a2);
    if (f0 < f1 && f0 < f2)
        Set(r0, a0);
    else if (f1 < f0 && f1 < f2)
        Set(r1, a1);
    else
        Set(r2, a2);
}

// Solves for the offset. With target sides at 100 and 300 and a factor of 0.5 the base is 200, so
// localX 212.4 stores 12. A target that resolved to no rect counts as a single point, and the
// factor plays no part.
void UIAnchorPoint::SetHorizontal(Transform* parent, float localX) {
    float x;
    if (UIAnchoredRect* rect = resolvedRect.get()) {
        const Vector3* sides = rect->GetSides(parent);
        x = Mathf::Lerp(sides[0].x, sides[2].x, relative);
    } else {
        Vector3 p = target->position();
        if (parent != nullptr) p = parent->InverseTransformPoint(p);
        x = p.x;
    }
    absolute = FloorHalf(localX - x);
}

void UIAnchorPoint::SetVertical(Transform* parent, float localY) {
    float y;
    if (UIAnchoredRect* rect = resolvedRect.get()) {
        const Vector3* sides = rect->GetSides(parent);
        y = Mathf::Lerp(sides[3].y, sides[1].y, relative);
    } else {
        Vector3 p = target->position();
        if (parent != nullptr) p = parent->InverseTransformPoint(p);
        y = p.y;
    }
    absolute = FloorHalf(localY - y);
}

const Vector3* UIAnchorPoint::GetSides(Transform* relativeTo) const {
    Transform* t = target.get();
    if (t == nullptr) return nullptr;
    // A rect on the target wins over a camera there. The rect is the one found at the last reset,
    // so a target changed by hand needs ResetAnchors first.
    if (UIAnchoredRect* rect = resolvedRect.get()) return rect->GetSides(relativeTo);
    if (engine::Handle<engine::Camera> cam = t->gameObject()->GetComponent<engine::Camera>())
        return UITools::GetCameraSides(*cam, relativeTo);
    return nullptr;
}

// --- UIAnchoredRect -----------------------------------------------------------

UIAnchoredRect::UIAnchoredRect() = default;

UIAnchoredRect::UIAnchoredRect(const UIAnchoredRect& other)
    : engine::MonoBehaviour(other),
      leftAnchor(other.leftAnchor),
      rightAnchor(other.rightAnchor),
      bottomAnchor(other.bottomAnchor),
      topAnchor(other.topAnchor),
      updateMode(other.updateMode) {
    // The copied anchors still carry what the source resolved. With these cleared and
    // anchorsCached_ starting false, the copy resolves its own on first use, after RemapAnchors
    // has redirected the targets.
    for (UIAnchorPoint* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) {
        a->resolvedRect = nullptr;
        a->targetCamera = nullptr;
    }
}

void UIAnchoredRect::RemapAnchors(engine::CloneContext& ctx) {
    for (UIAnchorPoint* a : {&leftAnchor, &rightAnchor, &bottomAnchor, &topAnchor}) ctx.Remap(a->target);
}
UIAnchoredRect::~UIAnchoredRect() = default;

engine::Camera* UIAnchoredRect::GetAnchorCamera() {
    if (!anchorsCached_) ResetAnchors();
    return anchorCamera_.get();
}

bool UIAnchoredRect::IsFullyAnchored() const {
    return leftAnchor.target && rightAnchor.target && bottomAnchor.target && topAnchor.target;
}

bool UIAnchoredRect::IsAnchored() const {
    return (leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target) && CanBeAnchored();
}

bool UIAnchoredRect::IsAnchoredHorizontally() const { return leftAnchor.target || rightAnchor.target; }
bool UIAnchoredRect::IsAnchoredVertically() const { return bottomAnchor.target || topAnchor.target; }

UIAnchoredRect* UIAnchoredRect::GetParentRect() {
    if (!parentFound_) {
        // Set before the search, so that finding no parent is remembered too and a top rect does
        // not search on each call.
        parentFound_ = true;
        parentRect_ = UITools::FindInParentsOfTransform<UIAnchoredRect>(transform()->parent());
    }
    return parentRect_.get();
}

UIScreenRoot* UIAnchoredRect::GetScreenRoot() {
    // The question goes up the chain, so the root is searched for and kept by the topmost rect.
    if (UIAnchoredRect* p = GetParentRect()) return p->GetScreenRoot();
    if (!rootFound_) {
        rootFound_ = true;
        screenRoot_ = UITools::FindInParents<UIScreenRoot>(gameObject());
    }
    return screenRoot_.get();
}

void UIAnchoredRect::Invalidate(bool includeChildren) {
    changed = true;
    if (!includeChildren) return;
    for (int i = 0; i < children.size; ++i)
        if (UIAnchoredRect* c = children.buffer[size_t(i)].get()) c->Invalidate(true);
}

const Vector3* UIAnchoredRect::GetSides(Transform* relativeTo) {
    if (engine::Camera* cam = GetAnchorCamera()) return UITools::GetCameraSides(*cam, relativeTo);
    Vector3 p = transform()->position();
    // Without a camera the rect has no extent here: all four points are its position, and every
    // factor yields the same edge.
    for (Vector3& s : g_sides) s = relativeTo != nullptr ? relativeTo->InverseTransformPoint(p) : p;
    return g_sides;
}

void UIAnchoredRect::UpdateAnchors() {
    if (IsAnchored()) OnAnchor();
}

// Factors and offsets stay as they are. Null unties the rect: IsAnchored then fails and OnAnchor
// is not called.
void UIAnchoredRect::SetAnchor(Transform* t) {
    engine::Handle<Transform> h(t);
    leftAnchor.target = h;
    rightAnchor.target = h;
    bottomAnchor.target = h;
    topAnchor.target = h;
    ResetAnchors();
    UpdateAnchors();
}

void UIAnchoredRect::SetAnchor(engine::GameObject* go) { SetAnchor(go != nullptr ? go->transform() : nullptr); }

// Stretches the rect over the target, with offsets in the order left, bottom, right, top: 10, 5,
// -10, -5 insets it by 10 at the sides and 5 at bottom and top.
void UIAnchoredRect::SetAnchor(engine::GameObject* go, int left, int bottom, int right, int top) {
    engine::Handle<Transform> h(go != nullptr ? go->transform() : nullptr);
    leftAnchor.target = h;
    rightAnchor.target = h;
    bottomAnchor.target = h;
    topAnchor.target = h;
    leftAnchor.relative = 0.0f;
    rightAnchor.relative = 1.0f;
    bottomAnchor.relative = 0.0f;
    topAnchor.relative = 1.0f;
    leftAnchor.absolute = left;
    rightAnchor.absolute = right;
    bottomAnchor.absolute = bottom;
    topAnchor.absolute = top;
    ResetAnchors();
    UpdateAnchors();
}

void UIAnchoredRect::ResetAnchors() {
    anchorsCached_ = true;
    // All rects are resolved before the cameras, because FindAnchorCamera reads resolvedRect to
    // tell which targets need one.
    for (UIAnchorPoint* a : {&leftAnchor, &bottomAnchor, &rightAnchor, &topAnchor}) {
        Transform* t = a->target.get();
        a->resolvedRect = t != nullptr ? t->gameObject()->GetComponent<UIAnchoredRect>() : nullptr;
    }
    anchorCamera_ = UITools::FindCameraForLayer(gameObject()->layer());
    for (UIAnchorPoint* a : {&leftAnchor, &bottomAnchor, &rightAnchor, &topAnchor}) FindAnchorCamera(*a);
    // Makes the next evaluation happen even in OnEnable mode, where Update otherwise skips the
    // anchors.
    anchorUpdateRequested_ = true;
}

void UIAnchoredRect::FindAnchorCamera(UIAnchorPoint& anchor) {
    Transform* t = anchor.target.get();
    if (t == nullptr || anchor.resolvedRect) {
        anchor.targetCamera = nullptr;
        return;
    }
    anchor.targetCamera = UITools::FindCameraForLayer(t->gameObject()->layer());
}

void UIAnchoredRect::Update() {
    if (!anchorsCached_) ResetAnchors();
    const int frame = engine::Time::frameCount();
    if (frame == updateFrame) return;
    if (updateMode == AnchorUpdateMode::OnUpdate || anchorUpdateRequested_) {
        // Stamped before the targets are visited: if two rects are anchored to each other, the
        // second sees the stamp and does not call back, which ends the recursion.
        updateFrame = frame;
        anchorUpdateRequested_ = false;
        bool anchored = false;
        for (UIAnchorPoint* a : {&leftAnchor, &bottomAnchor, &rightAnchor, &topAnchor}) {
            if (!a->target) continue;
            anchored = true;
            if (UIAnchoredRect* r = a->resolvedRect.get(); r != nullptr && r->updateFrame != frame) r->Update();
        }
        if (anchored) OnAnchor();
    }
    OnUpdate();
}

void UIAnchoredRect::OnEnable() {
    anchorsCached_ = false;
    if (updateMode == AnchorUpdateMode::OnEnable) anchorUpdateRequested_ = true;
    // Before Start has run, OnInit is left to it; on later enables it must run here to rejoin the
    // parent's children list that OnDisable left.
    if (started_) OnInit();
}

void UIAnchoredRect::Start() {
    started_ = true;
    OnInit();
    OnStart();
}

void UIAnchoredRect::OnInit() {
    changed = true;
    rootFound_ = false;
    parentFound_ = false;
    if (UIAnchoredRect* p = GetParentRect()) p->children.Add(engine::Handle<UIAnchoredRect>(this));
}

void UIAnchoredRect::OnDisable() {
    // Reads the kept handle, not GetParentRect, which might search and find a rect whose list this
    // one never joined.
    if (UIAnchoredRect* p = parentRect_.get()) p->children.Remove(engine::Handle<UIAnchoredRect>(this));
    rootFound_ = false;
    parentFound_ = false;
    screenRoot_ = nullptr;
    parentRect_ = nullptr;
}

void UIAnchoredRect::ParentHasChanged() {
    // The next GetParentRect searches again: a later move of this rect
    // that nothing reports is still found.
    parentFound_ = false;
    engine::Handle<UIAnchoredRect> found = UITools::FindInParentsOfTransform<UIAnchoredRect>(transform()->parent());
    // The lists are touched only when the nearest rect above really differs, so a move beneath the
    // same parent rect costs just the search.
    if (found != parentRect_) {
        if (UIAnchoredRect* old = parentRect_.get()) old->children.Remove(engine::Handle<UIAnchoredRect>(this));
        parentRect_ = found;
        if (UIAnchoredRect* p = parentRect_.get()) p->children.Add(engine::Handle<UIAnchoredRect>(this));
        rootFound_ = false;
    }
}

Vector3 UIAnchoredRect::GetAnchorLocalPosition(const UIAnchorPoint& anchor, Transform* relativeTo) {
    if (!anchorsCached_) ResetAnchors();
    engine::Camera* mine = anchorCamera_.get();
    engine::Camera* theirs = anchor.targetCamera.get();
    // Without both cameras there is no way to map the point, and the rect's present position is
    // returned, so it stays put.
    if (mine == nullptr || theirs == nullptr || !anchor.target) return transform()->localPosition();
    // Goes from world to the target camera's viewport and back to world through this rect's
    // camera, so both coincide on screen even when different cameras draw them. Only x and y are
    // rounded; z is kept.
    Vector3 vp = theirs->WorldToViewportPoint(anchor.target->position());
    Vector3 p = mine->ViewportToWorldPoint(vp);
    if (relativeTo != nullptr) p = relativeTo->InverseTransformPoint(p);
    return Vector3(Mathf::Floor(p.x + 0.5f), Mathf::Floor(p.y + 0.5f), p.z);
}

}  // namespace uikit
